/*
 * On Unix the file is opened non-blocking and checked with fstat on the same descriptor. It is
 * then read into a buffer sized from the reported size and capped at maxBytes, and a one-byte
 * probe at the end tells whether more data follows. Elsewhere QFileInfo and QFile do the checks
 * and the read, and one extra byte is read to set longer. A read error discards any partial bytes
 * and reports AccessDenied.
 */
#include "common/regular_file.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
using Failure = RegularFileRead::Failure;

RegularFileRead failed(Failure failure)
{
    RegularFileRead result;
    result.failure = failure;
    return result;
}

#ifdef Q_OS_UNIX
ssize_t readSome(int fd, char *into, size_t size)
{
    ssize_t n = 0;
    // Retries reads that a signal interrupted.
    do
        n = ::read(fd, into, size);
    while (n < 0 && errno == EINTR);
    return n;
}
#endif
} // namespace

RegularFileRead readRegularFile(const QString &path, qint64 maxBytes)
{
    // A negative limit reads nothing but still reports whether the file has content.
    maxBytes = std::max<qint64>(maxBytes, 0);
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return failed(errno == ENOENT ? Failure::NotFound : Failure::AccessDenied);
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return failed(Failure::AccessDenied);
    if (!S_ISREG(info.st_mode))
        return failed(Failure::NotRegular);

    RegularFileRead result;
    // Sized by what the file says it holds; grown only once a byte beyond shows up.
    result.bytes.resize(qsizetype(std::min<qint64>(std::max<qint64>(info.st_size, 0), maxBytes)));
    qsizetype got = 0;
    for (;;) {
        if (got == result.bytes.size()) {
            char next = 0;
            const ssize_t n = readSome(fd, &next, 1);
            if (n < 0)
                return failed(Failure::AccessDenied);
            if (n == 0)
                break;
            // A byte beyond the limit only marks the file as longer; it is never stored.
            if (got == maxBytes) {
                result.longer = true;
                break;
            }
            // The file grew past its reported size. The buffer doubles, to at least 4096 bytes and
            // never beyond the limit: 0 becomes 4096, then 8192.
            result.bytes.resize(qsizetype(std::min<qint64>(std::max<qint64>(2 * qint64(got), 4096), maxBytes)));
            result.bytes[got++] = next;
            continue;
        }
        const ssize_t n = readSome(fd, result.bytes.data() + got, size_t(result.bytes.size() - got));
        if (n < 0)
            return failed(Failure::AccessDenied);
        if (n == 0)
            break;
        got += n;
    }
    result.bytes.truncate(got);
    return result;
#else
    const QFileInfo info(path);
    if (!info.exists())
        return failed(Failure::NotFound);
    if (!info.isFile())
        return failed(Failure::NotRegular);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(Failure::AccessDenied);
    RegularFileRead result;
    result.bytes = file.read(maxBytes);
    if (file.error() != QFileDevice::NoError)
        return failed(Failure::AccessDenied);
    result.longer = !file.read(1).isEmpty();
    return result;
#endif
}

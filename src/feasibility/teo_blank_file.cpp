#include "feasibility/teo_blank_file.h"

#include "feasibility/teo_blank_codec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

void saveBlankFile(const QString &path, const TTeoBlank &blank)
{
    const QByteArray record = encodeBlank(blank);
    // Only a regular file is replaced: a device, FIFO or socket of that name
    // stays as it is (a symbolic link counts as what it points to).
    if (const QFileInfo target(path); target.exists() && !target.isFile())
        throw BlankFileError(notRegularFileText);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (!QFileInfo(path).absoluteDir().exists())
            throw BlankFileError("Path not found");
        throw BlankFileError("File access denied");
    }
    // QSaveFile::commit() does not notice a failed flush of its buffer (Qt 6.4)
    // and would put a truncated file in place of the old one: flush first.
    if (file.write(record) != record.size() || !file.flush()) {
        file.cancelWriting(); // the temporary file goes, the old blank stays
        throw BlankFileError("Disk full");
    }
    if (!file.commit())
        throw BlankFileError("Disk full");
}

namespace {
// A FIFO, socket or device is no blank: opening a FIFO for reading would wait
// for a writer for good. The file is opened without waiting and checked on the
// opened descriptor, so nothing can be swapped in between.
QByteArray readRecord(const QString &path)
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT)
            throw BlankFileError("File not found");
        throw BlankFileError("File access denied");
    }
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        throw BlankFileError("File access denied");
    if (!S_ISREG(info.st_mode))
        throw BlankFileError(notRegularFileText);
    QByteArray record(blankRecordSize, '\0');
    qsizetype got = 0;
    while (got < record.size()) {
        const ssize_t n = ::read(fd, record.data() + got, size_t(record.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw BlankFileError("File access denied");
        if (n == 0)
            break;
        got += n;
    }
    if (got < record.size())
        throw BlankFileError("Read beyond end of file");
    return record;
#else
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (!QFileInfo::exists(path))
            throw BlankFileError("File not found");
        throw BlankFileError("File access denied");
    }
    const QByteArray record = file.read(blankRecordSize);
    if (record.size() < blankRecordSize) {
        if (file.error() != QFileDevice::NoError)
            throw BlankFileError("File access denied");
        throw BlankFileError("Read beyond end of file");
    }
    return record;
#endif
}
} // namespace

TTeoBlank loadBlankFile(const QString &path) { return decodeBlank(readRecord(path)); }

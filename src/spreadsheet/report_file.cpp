#include "spreadsheet/report_file.h"

#include "spreadsheet/spreadsheet_error.h"
#include "spreadsheet/xlsx_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace spreadsheet {

namespace {
constexpr int MaxAttempts = 1000;
constexpr int KeptDays = 30;

QString shown(const QString &path) { return QDir::toNativeSeparators(path); }

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// A file descriptor, closed with the object.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(Descriptor &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    Descriptor &operator=(Descriptor &&) = delete;
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }

private:
    int m_fd;
};

// Why a folder must not be written through, from what fstat or lstat says of
// it; an empty text when it may. Others must not be able to add, remove or
// swap files in it, so it is a real folder (not a symbolic link), this user's
// own, and not writable by its group or by others.
QString folderProblem(const QString &folder, const struct stat &st)
{
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("Папка отчетов «%1» — символическая ссылка; книги в нее не записываются")
            .arg(shown(folder));
    if (!S_ISDIR(st.st_mode))
        return QStringLiteral("Папка отчетов «%1» — не папка; книги в нее не записываются").arg(shown(folder));
    if (st.st_uid != ::geteuid())
        return QStringLiteral("Папка отчетов «%1» принадлежит другому пользователю; книги в нее не записываются")
            .arg(shown(folder));
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return QStringLiteral("Папку отчетов «%1» могут изменять другие пользователи; книги в нее не записываются")
            .arg(shown(folder));
    return {};
}

// Opens the folder for writing through, after the checks above: the opened
// folder itself is checked, so a path swapped meanwhile cannot redirect a
// write. Returns an invalid descriptor and the reason when it must not be used.
Descriptor openCheckedFolder(const QString &folder, QString &problem)
{
    const QByteArray path = QFile::encodeName(folder);
    struct stat st {};
    // lstat first only to name a symbolic link as such.
    if (::lstat(path.constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
        problem = folderProblem(folder, st);
        return Descriptor();
    }
    Descriptor dir(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!dir.valid()) {
        const int error = errno;
        if (error == ELOOP || error == ENOTDIR) {
            st.st_mode = error == ELOOP ? S_IFLNK : S_IFREG;
            problem = folderProblem(folder, st);
        } else {
            problem =
                QStringLiteral("Не удалось открыть папку отчетов «%1»: %2").arg(shown(folder), systemReason(error));
        }
        return Descriptor();
    }
    if (::fstat(dir.get(), &st) != 0) {
        problem = QStringLiteral("Не удалось открыть папку отчетов «%1»: %2").arg(shown(folder), systemReason(errno));
        return Descriptor();
    }
    problem = folderProblem(folder, st);
    if (!problem.isEmpty())
        return Descriptor();
    return dir;
}

// Creates the folder, and every missing folder above it, for this user alone.
// What an existing folder is, is checked when it is opened.
void makeFolder(const QString &folder)
{
    const QByteArray path = QFile::encodeName(QDir::cleanPath(folder));
    struct stat st {};
    if (::lstat(path.constData(), &st) == 0)
        return;
    for (qsizetype i = 1; i < path.size(); ++i) {
        if (path.at(i) == '/')
            ::mkdir(path.left(i).constData(), 0700); // an existing one is left as it is
    }
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        throw SpreadsheetError(QStringLiteral("Не удалось создать папку отчетов «%1»").arg(shown(folder)));
}

// The workbook under a temporary name in the opened folder, made by this
// process alone (never an existing file or a link); removed again with the
// object unless it became the report.
class PartialFile {
public:
    PartialFile(int dir, const QString &folder) : m_dir(dir)
    {
        static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
            QByteArray name = ".partial-XXXXXX.xlsx";
            for (qsizetype i = 9; i < 15; ++i)
                name[i] = Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))];
            const int fd = ::openat(dir, name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd >= 0) {
                m_fd = fd;
                m_name = name;
                return;
            }
            if (errno != EEXIST)
                throw SpreadsheetError(QStringLiteral("Не удалось записать книгу в папку «%1»: %2")
                                           .arg(shown(folder), systemReason(errno)));
        }
        throw SpreadsheetError(
            QStringLiteral("Не удалось подобрать имя файла для книги в папке «%1»").arg(shown(folder)));
    }
    ~PartialFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_name.isEmpty())
            ::unlinkat(m_dir, m_name.constData(), 0);
    }
    PartialFile(const PartialFile &) = delete;
    PartialFile &operator=(const PartialFile &) = delete;

    // A name that opens this very file, whatever happens to the folder's path.
    QString ownPath() const { return QStringLiteral("/proc/self/fd/%1").arg(m_fd); }
    QByteArray name() const { return m_name; }
    int descriptor() const { return m_fd; }
    void keep() { m_name.clear(); }

private:
    int m_dir;
    int m_fd = -1;
    QByteArray m_name;
};

enum class Placing { Done, NameTaken, Failed };

// Gives the written file its report name in one step that never replaces a
// file: a name taken meanwhile stays as it is. Both names are taken in the
// opened folder.
Placing placeWithoutReplacing(int dir, const QByteArray &from, const QByteArray &to, int &error)
{
#ifdef RENAME_NOREPLACE
    if (::renameat2(dir, from.constData(), dir, to.constData(), RENAME_NOREPLACE) == 0)
        return Placing::Done;
    if (errno == EEXIST)
        return Placing::NameTaken;
    if (errno != EINVAL && errno != ENOSYS) {
        error = errno;
        return Placing::Failed;
    }
#endif
    // Where the file system has no such rename, a hard link refuses a taken name.
    if (::linkat(dir, from.constData(), dir, to.constData(), 0) == 0) {
        ::unlinkat(dir, from.constData(), 0);
        return Placing::Done;
    }
    if (errno == EEXIST)
        return Placing::NameTaken;
    error = errno;
    return Placing::Failed;
}

// XDG_RUNTIME_DIR when it is usable: an absolute path to a real folder of
// this user's that nobody else may enter.
QString runtimeFolder()
{
    const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return {};
    struct stat st {};
    if (::lstat(QFile::encodeName(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()
        || (st.st_mode & 077) != 0)
        return {};
    return folder;
}

bool isReportFileName(const QString &name)
{
    // "<sheet name> yyyy-MM-dd HH-mm-ss[ (n)].xlsx" (a sheet name never makes
    // a leading dot), and what an interrupted write leaves.
    static const QRegularExpression report(
        QStringLiteral("^[^.].* \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d(?: \\(\\d+\\))?\\.xlsx$"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression partial(QStringLiteral("^\\.partial-[A-Za-z0-9]{6}\\.xlsx$"));
    return report.match(name).hasMatch() || partial.match(name).hasMatch();
}
} // namespace

QString defaultReportsFolder()
{
    const QString runtime = runtimeFolder();
    if (!runtime.isEmpty())
        return QDir(runtime).filePath(QStringLiteral("podbor-reports"));
    // Without a home folder the cache location would be under the root folder.
    if (!QDir::isAbsolutePath(qEnvironmentVariable("XDG_CACHE_HOME"))
        && !QDir::isAbsolutePath(qEnvironmentVariable("HOME")))
        return {};
    // The cache location is named after the program; without a name it would
    // be the user's whole cache.
    const QString cache = QCoreApplication::applicationName().isEmpty()
        ? QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
              .filePath(QStringLiteral("podbor"))
        : QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return QDir::isAbsolutePath(cache) ? QDir(cache).filePath(QStringLiteral("reports")) : QString();
}

QString reportFileName(const QString &sheetName, const QDateTime &time, int attempt)
{
    // A valid sheet name has no slash or control character; a leading dot
    // would hide the file.
    QString stem = sheetName;
    stem.replace(u'/', u'_');
    if (stem.startsWith(u'.'))
        stem[0] = u'_';
    stem += u' ' + time.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    if (attempt > 1)
        stem += QStringLiteral(" (%1)").arg(attempt);
    return stem + QStringLiteral(".xlsx");
}

QString saveReportWorkbook(const Worksheet &sheet, const QString &folder, const QDateTime &time)
{
    Workbook book;
    book.sheets << sheet;
    book.hidden << false;
    return saveReportWorkbook(book, folder, time);
}

QString saveReportWorkbook(const Workbook &book, const QString &folder, const QDateTime &time)
{
    const Worksheet &sheet = book.first();
    // A relative folder would put the report wherever the program was started.
    if (folder.isEmpty())
        throw SpreadsheetError(
            QStringLiteral("Не найдена папка для отчетов: не заданы ни XDG_RUNTIME_DIR, ни домашняя папка"));
    if (!QDir::isAbsolutePath(folder))
        throw SpreadsheetError(
            QStringLiteral("Папка отчетов «%1» задана не полным путем; книга не записана").arg(shown(folder)));

    makeFolder(folder);
    QString problem;
    const Descriptor dir = openCheckedFolder(folder, problem);
    if (!dir.valid())
        throw SpreadsheetError(problem);

    PartialFile partial(dir.get(), folder);
    try {
        // The library opens the file by name; this name is the file made above.
        writeXlsx(book, partial.ownPath());
    } catch (const SpreadsheetError &e) {
        throw SpreadsheetError(
            QStringLiteral("Не удалось записать книгу в папку «%1»: %2").arg(shown(folder), e.text()));
    }

    for (int attempt = 1; attempt <= MaxAttempts; ++attempt) {
        const QString fileName = reportFileName(sheet.name(), time, attempt);
        const QString path = QDir(folder).filePath(fileName);
        int error = 0;
        switch (placeWithoutReplacing(dir.get(), partial.name(), QFile::encodeName(fileName), error)) {
        case Placing::Done:
            partial.keep();
            return path;
        case Placing::NameTaken:
            continue;
        case Placing::Failed:
            throw SpreadsheetError(
                QStringLiteral("Не удалось записать книгу в файл «%1»: %2").arg(shown(path), systemReason(error)));
        }
    }
    throw SpreadsheetError(QStringLiteral("Не удалось подобрать имя файла для книги в папке «%1»").arg(shown(folder)));
}

void saveWorkbookAs(const Workbook &book, const QString &path)
{
    if (path.isEmpty())
        throw SpreadsheetError(QStringLiteral("Не задан файл для книги"));
    QFileInfo target(QFileInfo(path).absoluteFilePath());
    // A link is followed, as a save through it would be: the file it names is replaced.
    if (target.isSymLink() && target.exists())
        target = QFileInfo(target.canonicalFilePath());
    if (target.exists() && !target.isFile())
        throw SpreadsheetError(
            QStringLiteral("«%1» — не обычный файл; книга не записана").arg(shown(target.filePath())));
    const QString folder = target.absolutePath();
    const Descriptor dir(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.valid())
        throw SpreadsheetError(
            QStringLiteral("Не удалось открыть папку «%1»: %2").arg(shown(folder), systemReason(errno)));

    PartialFile partial(dir.get(), folder);
    try {
        writeXlsx(book, partial.ownPath());
    } catch (const SpreadsheetError &e) {
        throw SpreadsheetError(
            QStringLiteral("Не удалось записать книгу в файл «%1»: %2").arg(shown(target.filePath()), e.text()));
    }
    // The new file takes the old one's permissions, or the usual ones of a new file.
    struct stat old {};
    mode_t mode = 0;
    if (::fstatat(dir.get(), QFile::encodeName(target.fileName()).constData(), &old, AT_SYMLINK_NOFOLLOW) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(partial.descriptor(), mode);
    if (::fsync(partial.descriptor()) != 0
        || ::renameat(dir.get(), partial.name().constData(), dir.get(),
                      QFile::encodeName(target.fileName()).constData())
            != 0)
        throw SpreadsheetError(QStringLiteral("Не удалось записать книгу в файл «%1»: %2")
                                   .arg(shown(target.filePath()), systemReason(errno)));
    partial.keep();
}

void removeOldReports(const QString &folder, const QDateTime &now) noexcept
{
    try {
        if (!QDir::isAbsolutePath(folder) || !now.isValid())
            return;
        QString problem;
        const Descriptor dir = openCheckedFolder(folder, problem);
        if (!dir.valid())
            return;
        const int listedFd = ::dup(dir.get());
        if (listedFd < 0)
            return;
        const std::unique_ptr<DIR, int (*)(DIR *)> entries(::fdopendir(listedFd), &::closedir);
        if (!entries) {
            ::close(listedFd);
            return;
        }
        const qint64 limit = now.addDays(-KeptDays).toSecsSinceEpoch();
        while (const dirent *entry = ::readdir(entries.get())) {
            if (!isReportFileName(QFile::decodeName(entry->d_name)))
                continue;
            struct stat st {};
            if (::fstatat(dir.get(), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            // Only plain files: never a link, a folder or anything else.
            if (S_ISREG(st.st_mode) && st.st_mtime < limit)
                ::unlinkat(dir.get(), entry->d_name, 0);
        }
    } catch (...) {
        // Tidying up is never worth a failed start.
    }
}

} // namespace spreadsheet

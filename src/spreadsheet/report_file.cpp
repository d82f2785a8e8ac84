#include "spreadsheet/report_file.h"

#include "spreadsheet/spreadsheet_error.h"
#include "spreadsheet/xlsx_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace sheet {

namespace {
constexpr int MaxAttempts = 1000;

QString shown(const QString &path) { return QDir::toNativeSeparators(path); }

// The folder is made for this user alone; on a shared temporary location the
// user id keeps users apart.
QString reportsFolderName()
{
#ifdef Q_OS_UNIX
    return QStringLiteral("podbor-reports-%1").arg(::getuid());
#else
    return QStringLiteral("podbor-reports");
#endif
}

enum class Placing { Done, NameTaken, Failed };

// Gives the written file its report name in one step that never replaces a
// file: a name taken meanwhile stays as it is.
Placing placeWithoutReplacing(const QString &from, const QString &to, QString &reason)
{
#ifdef Q_OS_UNIX
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return Placing::Done;
    if (errno == EEXIST)
        return Placing::NameTaken;
    const bool unsupported = errno == EINVAL || errno == ENOSYS;
    if (!unsupported) {
        reason = QString::fromLocal8Bit(std::strerror(errno));
        return Placing::Failed;
    }
#endif
    // Where the file system has no such rename, a hard link refuses a taken name.
    if (::link(source.constData(), target.constData()) == 0) {
        ::unlink(source.constData());
        return Placing::Done;
    }
    if (errno == EEXIST)
        return Placing::NameTaken;
    reason = QString::fromLocal8Bit(std::strerror(errno));
    return Placing::Failed;
#else
    QFile file(from);
    if (file.rename(to))
        return Placing::Done;
    if (QFileInfo::exists(to))
        return Placing::NameTaken;
    reason = file.errorString();
    return Placing::Failed;
#endif
}

void makeFolder(const QString &folder)
{
    const QFileInfo info(folder);
    if (info.isDir())
        return;
    if (!QDir().mkpath(folder))
        throw SpreadsheetError(QStringLiteral("Не удалось создать папку отчетов «%1»").arg(shown(folder)));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
} // namespace

QString defaultReportsFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation)).filePath(reportsFolderName());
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
    makeFolder(folder);

    // Removed again by its destructor unless it became the report.
    QTemporaryFile partial(QDir(folder).filePath(QStringLiteral(".partial-XXXXXX.xlsx")));
    if (!partial.open()) {
        throw SpreadsheetError(QStringLiteral("Не удалось записать книгу в папку «%1»: %2")
                                   .arg(shown(folder), partial.errorString()));
    }
    partial.close();
    try {
        writeXlsx(sheet, partial.fileName());
    } catch (const SpreadsheetError &e) {
        throw SpreadsheetError(QStringLiteral("Не удалось записать книгу в папку «%1»: %2").arg(shown(folder), e.text()));
    }

    for (int attempt = 1; attempt <= MaxAttempts; ++attempt) {
        const QString path = QDir(folder).filePath(reportFileName(sheet.name(), time, attempt));
        QString reason;
        switch (placeWithoutReplacing(partial.fileName(), path, reason)) {
        case Placing::Done:
            partial.setAutoRemove(false);
            return path;
        case Placing::NameTaken:
            continue;
        case Placing::Failed:
            throw SpreadsheetError(QStringLiteral("Не удалось записать книгу в файл «%1»: %2").arg(shown(path), reason));
        }
    }
    throw SpreadsheetError(QStringLiteral("Не удалось подобрать имя файла для книги в папке «%1»").arg(shown(folder)));
}

} // namespace sheet

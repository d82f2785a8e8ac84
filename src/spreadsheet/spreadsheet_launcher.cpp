#include "spreadsheet/spreadsheet_launcher.h"

#include "spreadsheet/spreadsheet_error.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

namespace spreadsheet {

namespace {
DesktopOpener &desktopOpener()
{
    static DesktopOpener opener;
    return opener;
}

bool startCalc(const QString &xlsxPath)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        return false;
    QProcess process;
    process.setProgram(soffice);
    process.setArguments({QStringLiteral("--calc"), QStringLiteral("-n"), xlsxPath});
    // Its chatter is not the program's output.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached();
}
} // namespace

void setDesktopOpener(DesktopOpener opener) { desktopOpener() = std::move(opener); }

void openInSpreadsheetApplication(const QString &xlsxPath)
{
    if (startCalc(xlsxPath))
        return;
    if (desktopOpener() && desktopOpener()(xlsxPath))
        return;
    throw SpreadsheetError(QStringLiteral("Не удалось открыть программу электронных таблиц. Книга записана в файл «%1»")
                               .arg(QDir::toNativeSeparators(xlsxPath)));
}

} // namespace spreadsheet

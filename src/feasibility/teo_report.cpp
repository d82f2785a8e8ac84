#include "feasibility/teo_report.h"

#include "common/one_line_text.h"

namespace {
constexpr int headerRows = 4;
}

sheet::SheetReport teoReport(const QStringList &paneLines, const QString &objectName)
{
    sheet::SheetReport report;
    report.sheetName = QStringLiteral("ТЭО") + oneLineText(objectName);
    for (qsizetype i = 0; i < paneLines.size(); ++i) {
        const QString row = QString::number(i + 1);
        const QString first = QStringLiteral("A") + row;
        const QString last = QStringLiteral("E") + row;
        report.ops << sheet::Op::write(first, paneLines[i]) << sheet::Op::merge(first, last)
                   << sheet::Op::alignRange(first, last, i < headerRows ? sheet::HAlign::Center : sheet::HAlign::Left);
    }
    return report;
}

/*
 * Turns the window's texts into a list of spreadsheet operations for one sheet. The list holds the
 * title, the timestamp, a fixed block of inputs in rows 6 to 10, and the result lines from row 13
 * down. Nothing is written to a file here; the operations are only collected, and the column
 * widths and title merges are appended after every write. The inputs are copied as text rather
 * than reparsed, so the sheet shows exactly what was typed.
 */
#include "selection/sizing_report.h"

#include <QLocale>

namespace selection {

namespace {
using spreadsheet::HAlign;
using spreadsheet::Op;

// cell('A', 13) gives "A13"; the column is a single Latin-1 letter, so only columns A to Z can be
// named this way.
QString cell(char column, qsizetype row) { return QLatin1Char(column) + QString::number(row); }

// Writes a cell and sets its alignment right after.
void writeAligned(QList<Op> &ops, const QString &cellName, const QString &text, HAlign align)
{
    ops << Op::write(cellName, text) << Op::alignRange(cellName, cellName, align);
}
} // namespace

spreadsheet::SheetReport buildSizingReport(const SizingReportSources &s)
{
    // The default locale supplies the short date format, so the date follows the system settings
    // while the time always has the fixed HH:mm:ss shape.
    const QLocale locale;
    // The Russian long time format would print the time zone as well.
    const QString date = locale.toString(s.madeAt.date(), QLocale::ShortFormat);
    const QString time = locale.toString(s.madeAt.time(), QStringLiteral("HH:mm:ss"));

    spreadsheet::SheetReport report;
    report.sheetName = QStringLiteral("Подбор ЭВ");
    QList<Op> &ops = report.ops;

    ops << Op::write(QStringLiteral("A1"), s.caption);
    ops << Op::write(QStringLiteral("A2"),
                     QStringLiteral("Дата подбора ") + date + QStringLiteral(" время подбора ") + time);
    ops << Op::write(QStringLiteral("A4"), QStringLiteral("Исходные параметры: "));

    ops << Op::write(QStringLiteral("A6"), QStringLiteral("Давление на входе системы: "));
    writeAligned(ops, QStringLiteral("B6"), s.inletPressure, HAlign::Center);
    writeAligned(ops, QStringLiteral("C6"), s.inletPressureUnit, HAlign::Left);

    ops << Op::write(QStringLiteral("A7"), QStringLiteral("Давление на выходе системы: "));
    writeAligned(ops, QStringLiteral("B7"), s.outletPressure, HAlign::Center);
    writeAligned(ops, QStringLiteral("C7"), s.outletPressureUnit, HAlign::Left);

    ops << Op::write(QStringLiteral("A8"), QStringLiteral("Температурный график: "));
    // Both temperatures share one cell, joined by a slash, e.g. "150/70".
    writeAligned(ops, QStringLiteral("B8"), s.supplyTemperature + u'/' + s.returnTemperature, HAlign::Center);

    ops << Op::write(QStringLiteral("A9"), QStringLiteral("Тепловая нагрузка: "));
    writeAligned(ops, QStringLiteral("B9"), s.load, HAlign::Center);
    writeAligned(ops, QStringLiteral("C9"), s.loadUnit, HAlign::Left);

    ops << Op::write(QStringLiteral("A10"), QStringLiteral("Сопротивление системы: "));
    writeAligned(ops, QStringLiteral("B10"), s.resistance, HAlign::Center);
    writeAligned(ops, QStringLiteral("C10"), s.resistanceUnit, HAlign::Left);

    ops << Op::write(QStringLiteral("A12"), QStringLiteral("Промежуточные расчеты: "));

    // One result line per row from row 13, each across columns A to C.
    for (qsizetype k = 0; k < s.resultLines.size(); ++k) {
        const QString first = cell('A', 13 + k);
        const QString last = cell('C', 13 + k);
        ops << Op::write(first, s.resultLines[k]) << Op::merge(first, last)
            << Op::alignRange(first, last, HAlign::Left);
    }

    // Column A is set to width 31 and column C to 20; column B keeps its default width.
    ops << Op::columnWidth(QStringLiteral("A1"), QStringLiteral("A1"), 31);
    ops << Op::alignRange(QStringLiteral("A1"), QStringLiteral("A1"), HAlign::Center);
    // The title and the timestamp are each centred in their own cell and then merged across
    // columns A to C.
    ops << Op::merge(QStringLiteral("A1"), QStringLiteral("C1"));
    ops << Op::alignRange(QStringLiteral("A2"), QStringLiteral("A2"), HAlign::Center);
    ops << Op::merge(QStringLiteral("A2"), QStringLiteral("C2"));
    ops << Op::columnWidth(QStringLiteral("C1"), QStringLiteral("C1"), 20);
    return report;
}

} // namespace selection

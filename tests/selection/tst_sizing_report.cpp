// The sizing sheet as a list of operations: cells in their order with their
// alignments, the result rows, the finishing layout, the sheet name.

#include "selection/sizing_report.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;
using spreadsheet::HAlign;
using spreadsheet::Op;

namespace {

// Each value is a string exactly as typed, with comma decimals. madeAt is fixed so the date line
// can be compared verbatim.
SizingReportSources typicalSources()
{
    SizingReportSources s;
    s.caption = u"Регулирующий гидроэлеватор"_s;
    s.inletPressure = u"4"_s;
    s.inletPressureUnit = u"кг/см2"_s;
    s.outletPressure = u"3,8"_s;
    s.outletPressureUnit = u"Бар"_s;
    s.supplyTemperature = u"115"_s;
    s.returnTemperature = u"70"_s;
    s.load = u"0,08"_s;
    s.loadUnit = u"Гкал/час"_s;
    s.resistance = u"1"_s;
    s.resistanceUnit = u"М.в,стб."_s;
    s.madeAt = QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9));
    return s;
}

// The sheet's fixed part, cell by cell as the report is laid out.
QList<Op> fixedPart(const SizingReportSources &s, const QString &dateLine)
{
    // A value in column B gets a write and then a centring op on its own cell. A unit in column C
    // is left-aligned the same way, and labels in column A get no alignment op.
    const auto centre = [](const QString &c, const QString &t) {
        return QList<Op>{Op::write(c, t), Op::alignRange(c, c, HAlign::Center)};
    };
    const auto left = [](const QString &c, const QString &t) {
        return QList<Op>{Op::write(c, t), Op::alignRange(c, c, HAlign::Left)};
    };
    QList<Op> ops;
    // Rows 3, 5 and 11 receive no op.
    ops << Op::write(u"A1"_s, s.caption) << Op::write(u"A2"_s, dateLine)
        << Op::write(u"A4"_s, u"Исходные параметры: "_s);
    ops << Op::write(u"A6"_s, u"Давление на входе системы: "_s) << centre(u"B6"_s, s.inletPressure)
        << left(u"C6"_s, s.inletPressureUnit);
    ops << Op::write(u"A7"_s, u"Давление на выходе системы: "_s) << centre(u"B7"_s, s.outletPressure)
        << left(u"C7"_s, s.outletPressureUnit);
    // The temperature schedule is one cell joining supply and return with a slash, e.g. "115/70".
    ops << Op::write(u"A8"_s, u"Температурный график: "_s)
        << centre(u"B8"_s, s.supplyTemperature + u"/"_s + s.returnTemperature);
    ops << Op::write(u"A9"_s, u"Тепловая нагрузка: "_s) << centre(u"B9"_s, s.load) << left(u"C9"_s, s.loadUnit);
    ops << Op::write(u"A10"_s, u"Сопротивление системы: "_s) << centre(u"B10"_s, s.resistance)
        << left(u"C10"_s, s.resistanceUnit);
    ops << Op::write(u"A12"_s, u"Промежуточные расчеты: "_s);
    return ops;
}

// Comes after the result rows: widths for A and C, centring of the caption and date rows, and
// merging each across A to C. The comparison is element by element, so this order is required.
QList<Op> finishingLayout()
{
    return {Op::columnWidth(u"A1"_s, u"A1"_s, 31), Op::alignRange(u"A1"_s, u"A1"_s, HAlign::Center),
            Op::merge(u"A1"_s, u"C1"_s),           Op::alignRange(u"A2"_s, u"A2"_s, HAlign::Center),
            Op::merge(u"A2"_s, u"C2"_s),           Op::columnWidth(u"C1"_s, u"C1"_s, 20)};
}

// Puts every field into the text so a mismatch prints the differing op readably, with kind and
// align as integers.
QString describe(const Op &op)
{
    return QStringLiteral("%1 %2:%3 '%4' %5 %6")
        .arg(int(op.kind))
        .arg(op.first, op.last, op.text)
        .arg(int(op.align))
        .arg(op.width);
}

QStringList described(const QList<Op> &ops)
{
    QStringList list;
    for (const Op &op : ops)
        list << describe(op);
    return list;
}

} // namespace

class TestSizingReport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void layout_data();
    void layout();
    void sheetNameIsTheSameForEveryVariant_data();
    void sheetNameIsTheSameForEveryVariant();
    void unchosenUnitAndNoLines();
};

void TestSizingReport::layout_data()
{
    QTest::addColumn<QStringList>("resultLines");
    QTest::newRow("no lines") << QStringList();
    QTest::newRow("one line") << QStringList{u"Расход сетевой воды = 1,77 т/час"_s};
    QTest::newRow("nine lines with blanks")
        << QStringList{u"Расход сетевой воды на отопление = 1,77 т/час"_s,
                       u"Расчетный коэффициент смешения = 0,80"_s,
                       u"Распологаемый перепад на вводе = 2,00 м"_s,
                       u"Диаметр горловины (камеры смешения) = 15,18 мм"_s,
                       u"Диаметр сопла (воронки) = 10,75 мм"_s,
                       QString(),
                       u"Результат подбора:"_s,
                       QString(),
                       u"Для Ваших параметров регулирующий гидроэлеватор не подходит"_s};
}

void TestSizingReport::layout()
{
    QFETCH(QStringList, resultLines);
    SizingReportSources s = typicalSources();
    s.resultLines = resultLines;

    // The date line renders madeAt as dd.MM.yyyy, then hh:mm:ss.
    QList<Op> expected = fixedPart(s, u"Дата подбора 05.03.2024 время подбора 07:08:09"_s);
    // Row 13 + k holds line k, merged across A to C and left-aligned.
    for (qsizetype k = 0; k < resultLines.size(); ++k) {
        // Line k goes to row 13 + k, so nine lines take rows 13 to 21.
        const QString a = u"A"_s + QString::number(13 + k);
        const QString c = u"C"_s + QString::number(13 + k);
        expected << Op::write(a, resultLines[k]) << Op::merge(a, c) << Op::alignRange(a, c, HAlign::Left);
    }
    expected << finishingLayout();

    const spreadsheet::SheetReport report = selection::buildSizingReport(s);
    // The sheet name stays the same whatever the caption or lines.
    QCOMPARE(report.sheetName, u"Подбор ЭВ"_s);
    // Comparing the described lists pins the order of the ops as well as their content.
    QCOMPARE(described(report.ops), described(expected));
}

void TestSizingReport::sheetNameIsTheSameForEveryVariant_data()
{
    QTest::addColumn<QString>("caption");
    for (const QString &caption : {u"Регулирующий гидроэлеватор"_s, u"Запорно-регулирующий клапан"_s,
                                   u"Клапан смесительный трехходовой"_s, u"Регулятор давления и перепада"_s})
        QTest::newRow(qPrintable(caption)) << caption;
}

void TestSizingReport::sheetNameIsTheSameForEveryVariant()
{
    QFETCH(QString, caption);
    SizingReportSources s = typicalSources();
    s.caption = caption;
    s.resultLines = QStringList{u"Вам подходит ЖН-32.10.1.1 Kvy= 10,00"_s};
    const spreadsheet::SheetReport report = selection::buildSizingReport(s);
    QCOMPARE(report.sheetName, u"Подбор ЭВ"_s);
    // The variant shows in A1 and nowhere else.
    QStringList cellsWithCaption;
    // Collects every cell written with text containing the caption; only A1 is expected.
    for (const Op &op : report.ops)
        if (op.kind == Op::Kind::Write && op.text.contains(caption))
            cellsWithCaption << op.first;
    QCOMPARE(cellsWithCaption, QStringList{u"A1"_s});
}

void TestSizingReport::unchosenUnitAndNoLines()
{
    SizingReportSources s = typicalSources();
    // The placeholder shown for an unchosen unit is still written, as text, to C10.
    s.resistanceUnit = u"Выберите величину"_s;
    s.inletPressure = u"=1+1"_s; // written as typed, never evaluated
    const spreadsheet::SheetReport report = selection::buildSizingReport(s);
    QString c10;
    QString b6;
    for (const Op &op : report.ops) {
        if (op.kind == Op::Kind::Write && op.first == u"C10")
            c10 = op.text;
        if (op.kind == Op::Kind::Write && op.first == u"B6")
            b6 = op.text;
        // The row comes from the cell name after its one-letter column. With no result lines, no
        // op, finishing ones included, may touch a row below 12.
        const int row = op.first.mid(1).toInt();
        QVERIFY2(row <= 12, qPrintable(describe(op)));
    }
    QCOMPARE(c10, u"Выберите величину"_s);
    QCOMPARE(b6, u"=1+1"_s);
}

PODBOR_CORE_TEST_MAIN(TestSizingReport)
#include "tst_sizing_report.moc"

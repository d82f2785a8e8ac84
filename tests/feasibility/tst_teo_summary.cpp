// The summary study over blanks: each blank studied as both systems from its
// stored fields, figures checked against values worked out by hand from the
// study's formulas; blanks that cannot be studied keep their row with the
// reason; the totals sum only the rows with figures.

#include "feasibility/teo_summary.h"
#include "support/test_main.h"
#include "teo_fixtures.h"

#include <QTest>
#include <cmath>
#include <limits>

using namespace feasibility;

using namespace Qt::StringLiterals;

// Lets these types serve as data columns.
Q_DECLARE_METATYPE(SummarySource)
Q_DECLARE_METATYPE(SummaryFigures)

namespace {
// Only the heating set-back is switched off. The expected heating saving drops from about 248,8 to
// 119,4 Gcal, the hot-water figures stay the same and the payback grows to about 1,99.
TTeoBlank noHeatingSetback()
{
    TTeoBlank b = workedExampleBlank();
    b.NightSetback = false;
    return b;
}

// Another building: other price, loads and temperatures, a hot-water
// set-back off, night hours and holidays of its own.
TTeoBlank otherBuilding()
{
    TTeoBlank b = workedExampleBlank();
    b.ObjectName = u"Школа № 3"_s;
    b.GkalPrice = 2100;
    b.CostTotal = 900;
    b.Days = 214;
    b.LoadOt = 0.4;
    b.TempExist = 24;
    b.TempReq = 20;
    b.TempNight = 15;
    b.TempOutMean = -3.1;
    b.NightHours = 10;
    b.Holidays = 12;
    b.LoadGvs = 0.2;
    b.TempHot = 60;
    b.TempColdSummer = 12;
    b.TempColdWinter = 4;
    b.NightSetbackGvs = false;
    return b;
}

// The note for a blank whose stored fields hold NaN or infinity, the same wording as for
// unreadable input.
const QString commaMessage = u"Неправильный ввод данных. Дробные числа вводяться через запятую!!!"_s;

// A readable source: the blank is present and the read error is empty.
SummarySource source(const QString &file, const TTeoBlank &blank) { return {file, blank, {}}; }

// The tolerance is relative, 1e-9 of the expected value, with a floor of 1e-9 absolute near zero.
// For 573,82 that allows a difference of about 5,7e-7.
void compareFigure(double actual, double expected, const char *what)
{
    QVERIFY2(
        std::abs(actual - expected) <= 1e-9 * std::max(1.0, std::abs(expected)),
        qPrintable(
            u"%1: %2, expected %3"_s.arg(QString::fromLatin1(what)).arg(actual, 0, 'g', 17).arg(expected, 0, 'g', 17)));
}
} // namespace

class TestTeoSummary : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void figures_data();
    void figures();
    void rowsWithoutFigures_data();
    void rowsWithoutFigures();
    void totalsSumOnlyRowsWithFigures();
    void noRowWithFiguresHasNoPayback();
};

void TestTeoSummary::figures_data()
{
    QTest::addColumn<TTeoBlank>("blank");
    QTest::addColumn<SummaryFigures>("expected");
    // heating Gcal, heating money, hot-water Gcal, hot-water money, total money, cost, payback
    QTest::newRow("worked example: payback 1,16")
        << workedExampleBlank() << SummaryFigures{248.78117647058818, 399.6147159529411, 60.03359999999999,
                                                  96.43137134399998,  496.0460872969411, 573.82,
                                                  1.1567876749655768};
    QTest::newRow("heating without night set-back")
        << noHeatingSetback() << SummaryFigures{119.3694117647058, 191.74189242352926, 60.03359999999999,
                                                96.43137134399998, 288.17326376752925, 573.82,
                                                1.9912326095001764};
    // The payback here is 900 / 1260,52 ≈ 0,714.
    QTest::newRow("other building, hot water without set-back")
        << otherBuilding() << SummaryFigures{585.5012841328413,  1229.5526966789666, 14.748342857142859,
                                             30.971520000000005, 1260.5242166789667, 900,
                                             0.7139886628843833};
}

void TestTeoSummary::figures()
{
    QFETCH(TTeoBlank, blank);
    QFETCH(SummaryFigures, expected);
    // The row number is passed through unchanged, and 4 makes that visible.
    const SummaryRow row = feasibility::studyForSummary(4, source(u"дом.teo"_s, blank));
    QCOMPARE(row.number, 4);
    QCOMPARE(row.objectName, blank.ObjectName);
    QCOMPARE(row.fileName, u"дом.teo"_s);
    // A row with figures carries no note.
    QCOMPARE(row.note, QString());
    QVERIFY(row.figures);
    const SummaryFigures &f = *row.figures;
    compareFigure(f.heatingGcal, expected.heatingGcal, "heating Gcal");
    compareFigure(f.heatingMoney, expected.heatingMoney, "heating money");
    compareFigure(f.hotWaterGcal, expected.hotWaterGcal, "hot-water Gcal");
    compareFigure(f.hotWaterMoney, expected.hotWaterMoney, "hot-water money");
    compareFigure(f.totalMoney, expected.totalMoney, "total money");
    compareFigure(f.cost, expected.cost, "cost");
    compareFigure(f.payback, expected.payback, "payback");
}

void TestTeoSummary::rowsWithoutFigures_data()
{
    QTest::addColumn<SummarySource>("source");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("note");
    // The read error becomes the note with a full stop appended. The name stays empty because
    // there is no blank.
    QTest::newRow("short file") << SummarySource{u"short.teo"_s, std::nullopt, u"Read beyond end of file"_s}
                                << QString() << u"Read beyond end of file."_s;
    TTeoBlank nan = workedExampleBlank();
    nan.LoadGvs = std::numeric_limits<double>::quiet_NaN();
    // A non-finite stored value gives no figures but keeps the object name and the comma message.
    QTest::newRow("NaN stored") << source(u"nan.teo"_s, nan) << nan.ObjectName << commaMessage;
    TTeoBlank infinite = workedExampleBlank();
    infinite.GkalPrice = std::numeric_limits<double>::infinity();
    QTest::newRow("infinity stored") << source(u"inf.teo"_s, infinite) << infinite.ObjectName << commaMessage;
    TTeoBlank flat = workedExampleBlank();
    flat.TempExist = flat.TempOutMean; // the heating share divides by their difference
    // A division by zero during the study is reported as the note, and the name is kept.
    QTest::newRow("division by zero") << source(u"flat.teo"_s, flat) << flat.ObjectName
                                      << u"Floating point division by zero."_s;
    TTeoBlank free = workedExampleBlank();
    free.GkalPrice = 0; // nothing saved in money: the payback divides by zero
    QTest::newRow("zero price") << source(u"free.teo"_s, free) << free.ObjectName
                                << u"Floating point division by zero."_s;
}

void TestTeoSummary::rowsWithoutFigures()
{
    QFETCH(SummarySource, source);
    QFETCH(QString, name);
    QFETCH(QString, note);
    // Even without figures, the row keeps its number and file name.
    const SummaryRow row = feasibility::studyForSummary(2, source);
    QCOMPARE(row.number, 2);
    QCOMPARE(row.fileName, source.fileName);
    QCOMPARE(row.objectName, name);
    QVERIFY(!row.figures);
    QCOMPARE(row.note, note);
}

void TestTeoSummary::totalsSumOnlyRowsWithFigures()
{
    // studyBlanks numbers rows from 1 in source order, so the unreadable second source keeps row 2
    // with its note.
    const QList<SummaryRow> rows = feasibility::studyBlanks(
        {source(u"a.teo"_s, workedExampleBlank()), SummarySource{u"b.teo"_s, std::nullopt, u"File not found"_s},
         source(u"c.teo"_s, otherBuilding())});
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[1].number, 2);
    QCOMPARE(rows[1].note, u"File not found."_s);
    // The unreadable row adds nothing, so only two rows count toward the totals.
    const SummaryTotals totals = feasibility::summaryTotals(rows);
    QCOMPARE(totals.rowsWithFigures, 2);
    compareFigure(totals.heatingGcal, 248.78117647058818 + 585.5012841328413, "heating Gcal");
    compareFigure(totals.heatingMoney, 399.6147159529411 + 1229.5526966789666, "heating money");
    compareFigure(totals.hotWaterGcal, 60.03359999999999 + 14.748342857142859, "hot-water Gcal");
    compareFigure(totals.hotWaterMoney, 96.43137134399998 + 30.971520000000005, "hot-water money");
    compareFigure(totals.totalMoney, 496.0460872969411 + 1260.5242166789667, "total money");
    compareFigure(totals.cost, 573.82 + 900, "cost");
    QVERIFY(totals.payback);
    // The total payback is total cost over total money, not a sum of the rows' paybacks: 1473,82 /
    // 1756,57 ≈ 0,839.
    compareFigure(*totals.payback, (573.82 + 900) / (496.0460872969411 + 1260.5242166789667), "payback");
}

void TestTeoSummary::noRowWithFiguresHasNoPayback()
{
    // A single unreadable source yields one row without figures.
    const SummaryTotals none = feasibility::summaryTotals(
        feasibility::studyBlanks({SummarySource{u"x.teo"_s, std::nullopt, u"File access denied"_s}}));
    QCOMPARE(none.rowsWithFigures, 0);
    // With no row with figures, there is no payback at all instead of a division of zero by zero.
    QVERIFY(!none.payback);
    QCOMPARE(none.cost, 0.0);
}

PODBOR_CORE_TEST_MAIN(TestTeoSummary)
#include "tst_teo_summary.moc"

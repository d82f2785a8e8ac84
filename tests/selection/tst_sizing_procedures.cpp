// The sizing procedures as pure functions: result lines, failing steps and
// the lines that stay, the capacity-table rule, the model tables.

#include "common/checked.h"
#include "selection/hydro_elevator_sizing.h"
#include "selection/regulator_sizing.h"
#include "selection/unit_conversion.h"
#include "selection/valve_sizing.h"
#include "support/test_main.h"

#include <QTest>
#include <cmath>

using namespace Qt::StringLiterals;

using Outcome = SizingResult::Outcome;
// Registering SizingInputs and Outcome as metatypes lets them serve as QTest data columns and pass
// through QFETCH.
Q_DECLARE_METATYPE(SizingInputs)
Q_DECLARE_METATYPE(SizingResult::Outcome)

namespace {

// Fills T1, T2, Q, P1, P2 and H in that order, the brace order of SizingInputs.
SizingInputs inputs(double t1, double t2, double q, double p1, double p2, double h) { return {t1, t2, q, p1, p2, h}; }
// The window's defaults in working units: 115/70, 0,08 Gcal/h, 4 and 3,8 kgf/cm², 1 m.
SizingInputs defaults() { return inputs(115, 70, 0.08, 4, 3.8, 1); }
// Only the load changes. For example, defaultsWith(0.05) gives flow 1,11 and required capacity
// 4,20, which the valve and regulator cases reuse.
SizingInputs defaultsWith(double q) { return inputs(115, 70, q, 4, 3.8, 1); }

// Hydro-elevator lines as the program writes them: the given numbers in
// order, then the verdict block when a verdict is given.
QStringList elevatorLines(const QStringList &numbers, const QString &model = {}, bool verdict = true)
{
    // Labels and units are indexed in parallel with numbers, so numbers may hold at most five
    // entries. A failing case passes fewer, to get only the lines written before the failing step.
    const QString labels[] = {
        QStringLiteral("Расход сетевой воды на отопление = "), QStringLiteral("Расчетный коэффициент смешения = "),
        QStringLiteral("Распологаемый перепад на вводе = "), QStringLiteral("Диаметр горловины (камеры смешения) = "),
        QStringLiteral("Диаметр сопла (воронки) = ")};
    const QString units[] = {QStringLiteral(" т/час"), QString(), QStringLiteral(" м"), QStringLiteral(" мм"),
                             QStringLiteral(" мм")};
    QStringList lines;
    for (qsizetype i = 0; i < numbers.size(); ++i)
        lines << labels[i] + numbers[i] + units[i];
    // With verdict false the lines model a sizing that stopped early: no blank line, no result
    // heading and no model line.
    if (verdict)
        lines << QString() << QStringLiteral("Результат подбора:") << QString()
              << (model.isEmpty()
                      ? QStringLiteral("Для Ваших параметров регулирующий гидроэлеватор не подходит")
                      : QStringLiteral("Для Ваших параметров подходит регулирующий гидроэлеватор ") + model);
    return lines;
}

// Header lines of the valve and regulator sizings (as many as numbers given;
// the empty fifth line once all four are there).
QStringList headerLines(const QString &device, const QStringList &numbers)
{
    // Any device text other than "клапан" gets the regulator wording.
    const bool valve = device == u"клапан";
    const QString labels[] = {QStringLiteral("Расход сетевой воды = "),
                              valve ? QStringLiteral("Перепад давления на клапане с учетом падения давления = ")
                                    : QStringLiteral("Перепад давления на регуляторе с учетом падения давления = "),
                              valve ? QStringLiteral("Пропускная способность клапана = ")
                                    : QStringLiteral("Пропускная способность регулятора = "),
                              valve ? QStringLiteral("Условная пропускная способность клапана = ")
                                    : QStringLiteral("Условная пропускная способность регулятора = ")};
    const QString units[] = {QStringLiteral(" т/час"), QStringLiteral(" кгс/см2"), QStringLiteral(" м3/час"),
                             QStringLiteral(" м3/час")};
    QStringList lines;
    for (qsizetype i = 0; i < numbers.size(); ++i)
        lines << labels[i] + numbers[i] + units[i];
    // The blank fifth line follows the conditional capacity only. A case that fails after the drop
    // expects two lines and no blank.
    if (numbers.size() == 4)
        lines << QString();
    return lines;
}

// No space follows the final '=', unlike after "Kvy=", so the expected line matches the program's
// text exactly.
QString valveProposal(const QString &model, const QString &kvy, const QString &authority)
{
    return QStringLiteral("Вам подходит ") + model + QStringLiteral(" Kvy= ") + kvy + QStringLiteral(" \"авторитет\" =")
        + authority;
}

// These are what defaults() yields: flow 1,77 t/h, drop 0,10, capacity 5,60 and, times 1.2,
// conditional capacity 6,72.
QStringList defaultHeader(const QString &device)
{
    return headerLines(
        device, {QStringLiteral("1,77"), QStringLiteral("0,10"), QStringLiteral("5,60"), QStringLiteral("6,72")});
}

// Written independently of the program: steps S1 to S3 in plain doubles.
double flowOf(const SizingInputs &in) { return in.Q * 1000000 * 1.163 * 3.6 / ((in.T1 - in.T2) * 4.2) / 1000; }
// The drop is (P1 - P2) - H/10. With defaults that is 0.2 - 0.1 = 0.1, sqrt 0.316, and 1.772 /
// 0.316 = 5.60; times 1.2 gives 6.72.
double requiredKvyOf(const SizingInputs &in) { return 1.2 * (flowOf(in) / std::sqrt((in.P1 - in.P2) - in.H / 10)); }

// Inputs whose required capacity is exactly the given value: a pressure drop
// of exactly 1 and a load searched ulp by ulp.
SizingInputs inputsWithRequiredKvy(double kvy)
{
    // Pressures 2 and 1 with H = 0 make the square root exactly 1, so required capacity is just
    // 1.2 times flow and the load can be solved for directly.
    SizingInputs in = inputs(115, 70, 0, 2, 1, 0);
    const double g = kvy / 1.2;
    // Inverts flowOf. Rounding can leave the result a few ulps off, hence stepping back one ulp
    // and then searching upward.
    double q = g * 1000 * (in.T1 - in.T2) * 4.2 / (1000000 * 1.163 * 3.6);
    q = std::nextafter(q, 0.0);
    // Tries 64 consecutive doubles from one ulp below the estimate. The first whose recomputed
    // capacity equals kvy bitwise is returned.
    for (int i = 0; i < 64; ++i, q = std::nextafter(q, 1e9)) {
        in.Q = q;
        if (requiredKvyOf(in) == kvy)
            return in;
    }
    // qFatal aborts the whole run, so a capacity no load reaches exactly shows up as a crash
    // rather than as a test that checks other inputs.
    qFatal("no load gives the required capacity exactly");
}

// Inputs under which the valve of the given capacity fits the required one
// and the sum in its authority, D + 0.0980665 * H, is exactly 0 (H negative).
SizingInputs inputsWithZeroAuthorityDenominator(double rowKvy, double requiredKvy)
{
    // Starts from defaults so the flow g is 1,77; only H, P1 and P2 are reshaped.
    SizingInputs in = defaults();
    const double g = flowOf(in);
    // d is the drop across a valve of capacity rowKvy at flow g: (g / rowKvy) squared.
    const double d = g * g / (rowKvy * rowKvy);
    double h = -d / 0.0980665;
    // Steps h one ulp at a time until the sum is exactly zero. It moves towards more negative
    // while the sum is positive and towards zero otherwise, with 64 steps as the bound.
    for (int i = 0; i < 64 && d + 0.0980665 * h != 0; ++i)
        h = std::nextafter(h, d + 0.0980665 * h > 0 ? -1e9 : 0.0);
    if (d + 0.0980665 * h != 0)
        qFatal("no resistance cancels the valve drop exactly");
    in.H = h;
    // The drop at which the required capacity comes out as requiredKvy, from requiredKvy = 1.2 g /
    // sqrt(drop).
    const double dropWanted = std::pow(1.2 * g / requiredKvy, 2);
    in.P2 = 0;
    // The procedure's drop is P1 - P2 - H/10, so adding h/10 with P2 = 0 leaves dropWanted after
    // subtraction.
    in.P1 = dropWanted + h / 10;
    return in;
}

} // namespace

// Exercises the pure selection functions: unit translation, the hydro-elevator, valve and
// regulator procedures, the capacity-table choice and regulator model names.
class TestSizingProcedures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void translate_data();
    void translate();
    void translateOverflowIsAMathError();

    void hydroElevator_data();
    void hydroElevator();
    void hydroElevatorBands_data();
    void hydroElevatorBands();

    void valve_data();
    void valve();
    void proposedRows_data();
    void proposedRows();
    void requiredCapacityEqualToTableValueProposesNothing();
    void valveAuthorityWithZeroDenominatorFailsAfterHeader();

    void regulator_data();
    void regulator();
    void regulatorNameComposition_data();
    void regulatorNameComposition();
};

// Kind 1 is pressure: unitIndex 1 multiplies by 1.019716, index 2 by 10.19716, and index 3 leaves
// the value as is. Kind 2 is load: index 1 multiplies by 0.8598 and index 2 leaves it.
void TestSizingProcedures::translate_data()
{
    QTest::addColumn<int>("unitIndex");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    QTest::newRow("4 bar") << 1 << 1 << 4.0 << 4.078864;
    QTest::newRow("0,4 MPa") << 2 << 1 << 0.4 << 4.078864;
    QTest::newRow("kgf/cm2 unchanged") << 3 << 1 << 3.8 << 3.8;
    QTest::newRow("0,1 MW") << 1 << 2 << 0.1 << 0.08598;
    QTest::newRow("Gcal/h unchanged") << 2 << 2 << 0.08 << 0.08;
    // A negative value is converted by the same factor, not rejected: -2 × 1.019716 = -2.039432.
    QTest::newRow("negative bar") << 1 << 1 << -2.0 << -2.039432;
}

void TestSizingProcedures::translate()
{
    QFETCH(int, unitIndex);
    QFETCH(int, kind);
    QFETCH(double, value);
    QFETCH(double, expected);
    // QCOMPARE on doubles compares fuzzily, so six-digit expectations need not match bitwise.
    QCOMPARE(selection::Translate(unitIndex, kind, value), expected);
}

void TestSizingProcedures::translateOverflowIsAMathError()
{
    // 1e308 × 10.19716 exceeds the largest double, so Translate throws MathError instead of
    // returning infinity. The next line overflows on the negative side the same way: -1.77e308 ×
    // 1.019716 ≈ -1.805e308.
    QVERIFY_THROWS_EXCEPTION(MathError, selection::Translate(2, selection::PressureUnit, 1e308));
    QVERIFY_THROWS_EXCEPTION(MathError, selection::Translate(1, selection::PressureUnit, -1.77e308));
    // The load factor is below 1, so the same magnitude stays finite and no error is raised.
    QCOMPARE(selection::Translate(1, selection::LoadUnit, 1e308), 0.8598e308);
}

void TestSizingProcedures::hydroElevator_data()
{
    QTest::addColumn<SizingInputs>("in");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<Outcome>("outcome");

    const auto done = Outcome::Completed;
    const auto failed = Outcome::MathFailed;
    // Head is (4 - 3.8) × 10 = 2 m, below the open head band (6, 40), so no model is named. The
    // ratio 0,80 fits (115 - 95) / (95 - 70).
    QTest::newRow("defaults: head 2 m, no model")
        << defaults() << elevatorLines({u"1,77"_s, u"0,80"_s, u"2,00"_s, u"15,18"_s, u"10,75"_s}) << done;
    QTest::newRow("ЭВ-03") << inputs(130, 70, 0.5, 6, 3, 1.5)
                           << elevatorLines({u"8,31"_s, u"1,40"_s, u"30,00"_s, u"34,29"_s, u"11,82"_s},
                                            QStringLiteral("ЭВ-03"))
                           << done;
    // The nozzle, 13,47, lies in ЭВ-04's band, but a head of exactly 40 is outside the band, so
    // the verdict names no model.
    QTest::newRow("head exactly 40: nozzle in ЭВ-04 band but no model")
        << inputs(150, 70, 1, 8, 4, 10) << elevatorLines({u"12,46"_s, u"2,20"_s, u"40,00"_s, u"30,18"_s, u"13,47"_s})
        << done;
    QTest::newRow("head exactly 6: no model")
        << inputs(115, 70, 0.08, 0.6, 0, 1) << elevatorLines({u"1,77"_s, u"0,80"_s, u"6,00"_s, u"15,18"_s, u"8,17"_s})
        << done;
    // Head 6,10 falls inside (6, 40), and the nozzle, 8,13, falls in ЭВ-02's band (8, 10].
    QTest::newRow("head just above 6: ЭВ-02")
        << inputs(115, 70, 0.08, 0.61, 0, 1)
        << elevatorLines({u"1,77"_s, u"0,80"_s, u"6,10"_s, u"15,18"_s, u"8,13"_s}, QStringLiteral("ЭВ-02")) << done;
    // Zero load gives diameters 0, below every nozzle band, since the first band starts just above
    // 0; the outcome is still Completed.
    QTest::newRow("zero load: diameters 0, no model")
        << inputs(115, 70, 0, 4, 3, 1) << elevatorLines({u"0,00"_s, u"0,80"_s, u"10,00"_s, u"0,00"_s, u"0,00"_s})
        << done;
    // The ratio is (90 - 95) / 25 = -0,20. It is used unchanged, and the nozzle of 10,78 lands in
    // ЭВ-03.
    QTest::newRow("supply below 95: negative ratio used unchanged")
        << inputs(90, 70, 0.08, 4, 3, 1)
        << elevatorLines({u"3,99"_s, u"-0,20"_s, u"10,00"_s, u"15,18"_s, u"10,78"_s}, QStringLiteral("ЭВ-03")) << done;

    // Equal temperatures divide by zero in the flow, the first step, so no line is written at all.
    QTest::newRow("T1 = T2 fails at the flow, no line") << inputs(70, 70, 0.08, 4, 3.8, 1) << QStringList() << failed;
    // Only the flow line (3,99) survives, because the ratio's denominator 95 - T2 is zero.
    QTest::newRow("T2 = 95 fails at the ratio")
        << inputs(115, 95, 0.08, 4, 3.8, 1) << elevatorLines({u"3,99"_s}, {}, false) << failed;
    // The flow, ratio and head lines are written; the throat step then fails on zero resistance.
    QTest::newRow("H = 0 fails at the throat")
        << inputs(115, 70, 0.08, 4, 3.8, 0) << elevatorLines({u"1,77"_s, u"0,80"_s, u"2,00"_s}, {}, false) << failed;
    QTest::newRow("H < 0 fails at the throat")
        << inputs(115, 70, 0.08, 4, 3.8, -1) << elevatorLines({u"1,77"_s, u"0,80"_s, u"2,00"_s}, {}, false) << failed;
    // Zero head still gives a throat line; the nozzle step fails next.
    QTest::newRow("P1 = P2 fails at the nozzle")
        << inputs(115, 70, 0.08, 4, 4, 1) << elevatorLines({u"1,77"_s, u"0,80"_s, u"0,00"_s, u"15,18"_s}, {}, false)
        << failed;
    // A negative head of -10,00 is printed unchanged before the nozzle step fails.
    QTest::newRow("P1 < P2 fails at the nozzle")
        << inputs(115, 70, 0.08, 3, 4, 1) << elevatorLines({u"1,77"_s, u"0,80"_s, u"-10,00"_s, u"15,18"_s}, {}, false)
        << failed;
    // 1e308 overflows the flow product, so the first step fails and no line is written.
    QTest::newRow("overflowing load fails at the flow") << inputs(115, 70, 1e308, 4, 3.8, 1) << QStringList() << failed;
}

void TestSizingProcedures::hydroElevator()
{
    QFETCH(SizingInputs, in);
    QFETCH(QStringList, lines);
    QFETCH(Outcome, outcome);
    const SizingResult result = selection::PodborEV(in);
    QCOMPARE(result.lines, lines);
    QCOMPARE(result.outcome, outcome);
    // The error text is filled exactly when the outcome is MathFailed, and empty otherwise.
    QCOMPARE(result.mathErrorText.isEmpty(), outcome != Outcome::MathFailed);
}

void TestSizingProcedures::hydroElevatorBands_data()
{
    QTest::addColumn<double>("nozzle");
    QTest::addColumn<double>("head");
    QTest::addColumn<QString>("model");
    // Each band runs from just above the previous upTo to its own upTo inclusive. Both edges of
    // each band are checked.
    const struct {
        double upTo;
        const char16_t *model;
    } bands[] = {{6, u"ЭВ-00"},  {8, u"ЭВ-01"},  {10, u"ЭВ-02"}, {12, u"ЭВ-03"},
                 {14, u"ЭВ-04"}, {16, u"ЭВ-05"}, {18, u"ЭВ-06"}};
    // Starting at 0 makes the first row ЭВ-00 just above zero.
    double previous = 0;
    for (const auto &band : bands) {
        const QString model = QString::fromUtf16(band.model);
        // nextafter towards 100 gives the smallest double above the previous bound. Head 20 lies
        // inside the head band so only the nozzle decides.
        QTest::addRow("%s just above %g", qPrintable(model), previous)
            << std::nextafter(previous, 100.0) << 20.0 << model;
        QTest::addRow("%s exactly %g", qPrintable(model), band.upTo) << band.upTo << 20.0 << model;
        previous = band.upTo;
    }
    QTest::newRow("nozzle 0") << 0.0 << 20.0 << QString();
    QTest::newRow("nozzle just above 18") << std::nextafter(18.0, 100.0) << 20.0 << QString();
    QTest::newRow("negative nozzle") << -5.0 << 20.0 << QString();
    // These rows hold the nozzle at 11, inside ЭВ-03, to show that the head band (6, 40) is open
    // at both ends.
    QTest::newRow("head exactly 6") << 11.0 << 6.0 << QString();
    QTest::newRow("head just above 6") << 11.0 << std::nextafter(6.0, 100.0) << QStringLiteral("ЭВ-03");
    QTest::newRow("head just below 40") << 11.0 << std::nextafter(40.0, 0.0) << QStringLiteral("ЭВ-03");
    QTest::newRow("head exactly 40") << 11.0 << 40.0 << QString();
}

void TestSizingProcedures::hydroElevatorBands()
{
    QFETCH(double, nozzle);
    QFETCH(double, head);
    QFETCH(QString, model);
    QCOMPARE(selection::chooseHydroElevator(nozzle, head), model);
}

void TestSizingProcedures::valve_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<SizingInputs>("in");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<Outcome>("outcome");

    const QString valve = QStringLiteral("клапан");
    const auto done = Outcome::Completed;
    const auto failed = Outcome::MathFailed;
    // The four headers reused by several rows: the defaults, required 4,20 and required 14,29.
    const QStringList header = defaultHeader(valve);
    const QStringList kvy420 = headerLines(valve, {u"1,11"_s, u"0,10"_s, u"3,50"_s, u"4,20"_s});
    const QStringList kvy1429 = headerLines(valve, {u"3,77"_s, u"0,10"_s, u"11,91"_s, u"14,29"_s});

    // Required 6,72 is above 6,3, so the 8,40 row is proposed. Its authority is 0,31: d = 1.772² /
    // 8.4² ≈ 0.0445, and 0.0445 / (0.0445 + 0.0981) ≈ 0.31.
    QTest::newRow("ДМН defaults") << u"ДМН"_s << defaults()
                                  << header + QStringList{valveProposal(u"ДМН-25/24.5"_s, u"8,40"_s, u"0,31"_s)}
                                  << done;
    // Every row sharing the chosen capacity gets its own line, with the same authority.
    QTest::newRow("ДМН two rows of 6,3") << u"ДМН"_s << defaultsWith(0.05)
                                         << kvy420
            + QStringList{valveProposal(u"ДМН-25/17"_s, u"6,30"_s, u"0,24"_s),
                          valveProposal(u"ДМН-32/16"_s, u"6,30"_s, u"0,24"_s)}
                                         << done;
    QTest::newRow("ДМН 14,29") << u"ДМН"_s << defaultsWith(0.17)
                               << kvy1429 + QStringList{valveProposal(u"ДМН-32/29"_s, u"16,00"_s, u"0,36"_s)} << done;
    // The drop is 0,30 with H = 0, so the resistance term vanishes and the authority is exactly
    // 1,00.
    QTest::newRow("ДМН no resistance: authority 1") << u"ДМН"_s << inputs(115, 70, 0.08, 4, 3.7, 0)
                                                    << headerLines(valve, {u"1,77"_s, u"0,30"_s, u"3,24"_s, u"3,88"_s})
            + QStringList{valveProposal(u"ДМН-25/12"_s, u"4,00"_s, u"1,00"_s)}
                                                    << done;
    // Required 0,84 lies below the smallest capacity, so the first row (1,00) is proposed.
    QTest::newRow("ДМН below 1") << u"ДМН"_s << defaultsWith(0.01)
                                 << headerLines(valve, {u"0,22"_s, u"0,10"_s, u"0,70"_s, u"0,84"_s})
            + QStringList{valveProposal(u"ДМН-15.Б-1"_s, u"1,00"_s, u"0,33"_s)}
                                 << done;
    // Required 252,19 lies beyond the last capacity, so only the header lines are written, yet the
    // outcome is Completed.
    QTest::newRow("ДМН 250 and above") << u"ДМН"_s << defaultsWith(3)
                                       << headerLines(valve, {u"66,46"_s, u"0,10"_s, u"210,16"_s, u"252,19"_s}) << done;
    QTest::newRow("ДМН zero load") << u"ДМН"_s << defaultsWith(0)
                                   << headerLines(valve, {u"0,00"_s, u"0,10"_s, u"0,00"_s, u"0,00"_s}) << done;
    // A return hotter than supply makes the flow and capacities negative. No row is proposed and
    // no error is raised.
    QTest::newRow("ДМН return hotter than supply: negative flow, nothing")
        << u"ДМН"_s << inputs(70, 115, 0.08, 4, 3.8, 1)
        << headerLines(valve, {u"-1,77"_s, u"0,10"_s, u"-5,60"_s, u"-6,72"_s}) << done;

    QTest::newRow("ЛВМ defaults") << u"ЛВМ"_s << defaults()
                                  << header + QStringList{valveProposal(u"ЛВМ-32/23"_s, u"8,40"_s, u"0,31"_s)} << done;
    QTest::newRow("ЛВМ 4,20") << u"ЛВМ"_s << defaultsWith(0.05)
                              << kvy420 + QStringList{valveProposal(u"ЛВМ-50/14"_s, u"5,00"_s, u"0,33"_s)} << done;
    QTest::newRow("ЛВМ three rows of 16") << u"ЛВМ"_s << defaultsWith(0.17)
                                          << kvy1429
            + QStringList{valveProposal(u"ЛВМ-32/31.5"_s, u"16,00"_s, u"0,36"_s),
                          valveProposal(u"ЛВМ-50/28"_s, u"16,00"_s, u"0,36"_s),
                          valveProposal(u"ЛВМ-50/26"_s, u"16,00"_s, u"0,36"_s)}
                                          << done;
    QTest::newRow("ЛВМ 65 and above") << u"ЛВМ"_s << defaultsWith(1)
                                      << headerLines(valve, {u"22,15"_s, u"0,10"_s, u"70,05"_s, u"84,06"_s}) << done;

    // The failing cases read the same for both series.
    for (const char *series : {"ДМН", "ЛВМ"}) {
        QTest::addRow("%s T1 = T2: no line", series)
            << QString::fromUtf8(series) << inputs(70, 70, 0.08, 4, 3.8, 1) << QStringList() << failed;
        // (4 - 3) - 10/10 = 0, so the capacity step fails after the flow and drop lines.
        QTest::addRow("%s drop 0: flow and drop stay", series)
            << QString::fromUtf8(series) << inputs(115, 70, 0.08, 4, 3, 10)
            << headerLines(valve, {u"1,77"_s, u"0,00"_s}) << failed;
        // The drop is (3 - 4) - 0.1 = -1,10, printed before the capacity step fails.
        QTest::addRow("%s drop below 0: flow and drop stay", series)
            << QString::fromUtf8(series) << inputs(115, 70, 0.08, 3, 4, 1)
            << headerLines(valve, {u"1,77"_s, u"-1,10"_s}) << failed;
    }
}

void TestSizingProcedures::valve()
{
    QFETCH(QString, series);
    QFETCH(SizingInputs, in);
    QFETCH(QStringList, lines);
    QFETCH(Outcome, outcome);
    // Any series other than ДМН runs PodborLVM.
    const SizingResult result = series == u"ДМН" ? selection::PodborDMN(in) : selection::PodborLVM(in);
    QCOMPARE(result.lines, lines);
    QCOMPARE(result.outcome, outcome);
}

// These rows pin the table rule. The first capacity strictly above the required value is chosen,
// with every row sharing it. A value equal to a capacity, zero, negative or beyond the last row
// yields nothing.
void TestSizingProcedures::proposedRows_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<double>("required");
    QTest::addColumn<QStringList>("models");
    QTest::newRow("ДМН just above 0") << u"ДМН"_s << 1e-9 << QStringList{u"ДМН-15.Б-1"_s};
    QTest::newRow("ДМН 1,6 group") << u"ДМН"_s << 1.2 << QStringList{u"ДМН-15.Б-1,6"_s, u"ДМН-25/6.5"_s};
    QTest::newRow("ДМН 10 group") << u"ДМН"_s << 9.0 << QStringList{u"ДМН-32/23"_s, u"ДМН-50/17.5"_s};
    QTest::newRow("ДМН 36 group") << u"ДМН"_s << 30.0 << QStringList{u"ДМН-50/40"_s, u"ДМН-80/37"_s};
    QTest::newRow("ДМН 40 group") << u"ДМН"_s << 39.0 << QStringList{u"ДМН-50/49.5"_s, u"ДМН-80/40"_s};
    // 249.9 lies just under the last capacity, 250, which only this row carries.
    QTest::newRow("ДМН relieved plug") << u"ДМН"_s << 249.9 << QStringList{u"ДМНс-150/145"_s};
    QTest::newRow("ДМН equal to 4") << u"ДМН"_s << 4.0 << QStringList();
    QTest::newRow("ДМН equal to a group's 6,3") << u"ДМН"_s << 6.3 << QStringList();
    QTest::newRow("ДМН equal to the last") << u"ДМН"_s << 250.0 << QStringList();
    QTest::newRow("ДМН zero") << u"ДМН"_s << 0.0 << QStringList();
    QTest::newRow("ДМН negative") << u"ДМН"_s << -3.0 << QStringList();
    QTest::newRow("ЛВМ 16 group of three")
        << u"ЛВМ"_s << 12.5 << QStringList{u"ЛВМ-32/31.5"_s, u"ЛВМ-50/28"_s, u"ЛВМ-50/26"_s};
    QTest::newRow("ЛВМ between the group and 24") << u"ЛВМ"_s << 16.5 << QStringList{u"ЛВМ-50/34"_s};
    QTest::newRow("ЛВМ last") << u"ЛВМ"_s << 64.9 << QStringList{u"ЛВМ-100/65"_s};
    QTest::newRow("ЛВМ equal to 16") << u"ЛВМ"_s << 16.0 << QStringList();
    QTest::newRow("ЛВМ above the last") << u"ЛВМ"_s << 70.0 << QStringList();
}

void TestSizingProcedures::proposedRows()
{
    QFETCH(QString, series);
    QFETCH(double, required);
    QFETCH(QStringList, models);
    const selection::CapacityTable &table =
        series == u"ДМН" ? selection::shutOffValveTable() : selection::mixingValveTable();
    QStringList proposed;
    // proposedRows returns indices into the table, so each is turned into its row's model name.
    for (const qsizetype i : selection::proposedRows(table, required))
        proposed << table[i].name;
    QCOMPARE(proposed, models);
}

void TestSizingProcedures::requiredCapacityEqualToTableValueProposesNothing()
{
    // For each table value, inputs are built whose required capacity equals it bitwise. All three
    // procedures then stop at the five header lines.
    for (const double kvy : {4.0, 10.0, 16.0}) {
        const SizingInputs exact = inputsWithRequiredKvy(kvy);
        // Formats the value the way the program does, two decimals with a comma: 10 becomes
        // "10,00".
        const QString kvyText = QString::number(kvy, 'f', 2).replace(u'.', u',');
        const SizingResult dmn = selection::PodborDMN(exact);
        QCOMPARE(dmn.outcome, Outcome::Completed);
        QCOMPARE(dmn.lines.size(), 5);
        QVERIFY2(dmn.lines[3].endsWith(u"= " + kvyText + u" м3/час"), qPrintable(dmn.lines[3]));
        QCOMPARE(selection::PodborLVM(exact).lines.size(), 5);
        QCOMPARE(selection::PodborZhN(exact, 1, 1).lines.size(), 5);
    }
    // A hair above a capacity proposes the next row.
    SizingInputs above = inputsWithRequiredKvy(4.0);
    // One ulp plus a relative 1e-9 lifts the required capacity just above 4. ДМН then proposes its
    // two 6,3 rows (5 + 2 lines), and the regulator proposes ЖН-32.6,3.1.1.
    above.Q = std::nextafter(above.Q, 1.0) * (1 + 1e-9);
    QCOMPARE(selection::PodborDMN(above).lines.size(), 7);
    QCOMPARE(selection::PodborZhN(above, 1, 1).lines.value(5), QStringLiteral("Вам подходит ЖН-32.6,3.1.1 Kvy= 6,30"));
}

void TestSizingProcedures::valveAuthorityWithZeroDenominatorFailsAfterHeader()
{
    // The 8,4 valve fits required 7,35, but its authority denominator is zero. The four header
    // lines and the blank remain, and the outcome is MathFailed.
    const SizingResult dmn = selection::PodborDMN(inputsWithZeroAuthorityDenominator(8.4, 7.35));
    QCOMPARE(dmn.outcome, Outcome::MathFailed);
    QCOMPARE(dmn.lines.size(), 5);
    QVERIFY2(dmn.lines[3].endsWith(u"= 7,35 м3/час"), qPrintable(dmn.lines[3]));

    // The same holds for ЛВМ with its 16 row and required 14.
    const SizingResult lvm = selection::PodborLVM(inputsWithZeroAuthorityDenominator(16, 14));
    QCOMPARE(lvm.outcome, Outcome::MathFailed);
    QCOMPARE(lvm.lines.size(), 5);
}

void TestSizingProcedures::regulator_data()
{
    QTest::addColumn<SizingInputs>("in");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("range");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<Outcome>("outcome");

    const QString regulator = QStringLiteral("регулятор");
    const auto done = Outcome::Completed;
    // Required 6,72 picks the 10,00 row, and type 1 with range 1 composes ЖН-32.10.1.1.
    QTest::newRow("defaults ЖН 0,04-0,16")
        << defaults() << 1 << 1 << defaultHeader(regulator) + QStringList{u"Вам подходит ЖН-32.10.1.1 Kvy= 10,00"_s}
        << done;
    // Type 2 and range 3 on required 1,68 give the 2,5 row as ЛУ-А-25.2,5.3.1; regulator lines
    // carry no authority.
    QTest::newRow("below 2,5") << defaultsWith(0.02) << 2 << 3
                               << headerLines(regulator, {u"0,44"_s, u"0,10"_s, u"1,40"_s, u"1,68"_s})
            + QStringList{u"Вам подходит ЛУ-А-25.2,5.3.1 Kvy= 2,50"_s}
                               << done;
    QTest::newRow("63 and above") << defaultsWith(1) << 1 << 1
                                  << headerLines(regulator, {u"22,15"_s, u"0,10"_s, u"70,05"_s, u"84,06"_s}) << done;
    QTest::newRow("zero load") << defaultsWith(0) << 1 << 1
                               << headerLines(regulator, {u"0,00"_s, u"0,10"_s, u"0,00"_s, u"0,00"_s}) << done;
    // Index 0 for type or range means not chosen. Nothing is computed and no line is written.
    QTest::newRow("type not chosen") << defaults() << 0 << 1 << QStringList() << Outcome::NotChosen;
    QTest::newRow("range not chosen") << defaults() << 3 << 0 << QStringList() << Outcome::NotChosen;
    // The choice is checked before any arithmetic: inputs with T1 = T2 still give NotChosen, not
    // MathFailed.
    QTest::newRow("neither chosen, inputs that would fail")
        << inputs(70, 70, 0.08, 4, 3.8, 1) << 0 << 0 << QStringList() << Outcome::NotChosen;
    QTest::newRow("T1 = T2") << inputs(70, 70, 0.08, 4, 3.8, 1) << 1 << 1 << QStringList() << Outcome::MathFailed;
    // The drop is (4 - 3) - 1 = 0, so only the flow and drop lines stay.
    QTest::newRow("drop 0") << inputs(115, 70, 0.08, 4, 3, 10) << 1 << 1
                            << headerLines(regulator, {u"1,77"_s, u"0,00"_s}) << Outcome::MathFailed;
    // The drop is (3.8 - 4) - 0.1 = -0,30.
    QTest::newRow("drop below 0") << inputs(115, 70, 0.08, 3.8, 4, 1) << 1 << 1
                                  << headerLines(regulator, {u"1,77"_s, u"-0,30"_s}) << Outcome::MathFailed;
}

void TestSizingProcedures::regulator()
{
    QFETCH(SizingInputs, in);
    QFETCH(int, type);
    QFETCH(int, range);
    QFETCH(QStringList, lines);
    QFETCH(Outcome, outcome);
    const SizingResult result = selection::PodborZhN(in, type, range);
    QCOMPARE(result.lines, lines);
    QCOMPARE(result.outcome, outcome);
}

void TestSizingProcedures::regulatorNameComposition_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("range");
    QTest::addColumn<QString>("model");
    // series is indexed by type - 1 and suffixes by range - 1; for example, type 3 with range 2
    // expects ЛУ-В-32.10.2.1.
    const char16_t *series[] = {u"ЖН", u"ЛУ-А", u"ЛУ-В"};
    const char16_t *suffixes[] = {u".1.1", u".2.1", u".3.1"};
    for (int type = 1; type <= 3; ++type)
        for (int range = 1; range <= 3; ++range)
            QTest::addRow("type %d range %d", type, range)
                << type << range
                << QString::fromUtf16(series[type - 1]) + u"-32.10" + QString::fromUtf16(suffixes[range - 1]);
}

void TestSizingProcedures::regulatorNameComposition()
{
    QFETCH(int, type);
    QFETCH(int, range);
    QFETCH(QString, model);
    const SizingResult result = selection::PodborZhN(defaults(), type, range);
    // value(5) is the line after the four header lines and the blank. It is empty if the result is
    // shorter, so the comparison fails instead of crashing.
    QCOMPARE(result.lines.value(5), QStringLiteral("Вам подходит ") + model + QStringLiteral(" Kvy= 10,00"));
}

PODBOR_CORE_TEST_MAIN(TestSizingProcedures)
#include "tst_sizing_procedures.moc"

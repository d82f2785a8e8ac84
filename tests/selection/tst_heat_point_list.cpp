// Sizing over a list: reading the list (encodings, separators, quoting, the
// header, bad rows), the lines of each device against what the selection
// window's action gives for the same typed values, the figures against values
// worked independently, and the engineering notes.

#include "common/checked.h"
#include "selection/heat_point_list.h"
#include "selection/list_sizing.h"
#include "selection/selection_variant.h"
#include "selection/sizing_action.h"
#include "support/test_main.h"

#include <QStringEncoder>
#include <QTest>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using selection::HeatPointRow;
using selection::HeatPointSizing;
using selection::ListEncoding;
using selection::ListReadResult;

namespace {

// The list header as the template writes it: twelve titles joined by ';'. Typed::fields and listOf
// follow this column order, and the tests that re-split it or swap in ',' rely on no title
// containing ';' or ','.
const QString kHeader = u"Объект;P1;Ед. P1;P2;Ед. P2;T1;T2;Q;Ед. Q;H;Регулятор;Диапазон"_s;

// One heat point as typed into the list, in the header's column order.
struct Typed {
    // The defaults are the window's start values from resetInputs. Typed() is therefore a row the
    // reader accepts, and several tests place it as a neighbour they expect to size to
    // ДМН-25/24.5.
    QString name = u"ИТП"_s;
    QString p1 = u"4"_s;
    QString p1Unit = u"кг/см2"_s;
    QString p2 = u"3,8"_s;
    QString p2Unit = u"кг/см2"_s;
    QString t1 = u"115"_s;
    QString t2 = u"70"_s;
    QString q = u"0,08"_s;
    QString qUnit = u"Гкал/час"_s;
    QString h = u"1"_s;
    // Empty regulator and range cells ask for no regulator; regulatorCells expects the reader to
    // turn them into type 0 and range 0.
    QString regulator;
    QString range;

    // Twelve cells in kHeader's order. badRows compares a row's stored cells with this list, so
    // this order and kHeader must change together.
    QStringList fields() const { return {name, p1, p1Unit, p2, p2Unit, t1, t2, q, qUnit, h, regulator, range}; }
    // Joins without quoting, so a field holding the separator splits into extra cells; tests that
    // need quoted cells write the line text themselves.
    QString line(QChar separator = u';') const { return fields().join(separator); }
};

// Turns a working value into cell text the reader parses back to the same double.
QString decimal(double value)
{
    // Shortest round-trip digits, then the decimal comma: 0.08 gives "0,08" and 3.8 gives "3,8".
    // requiredKvyOnTableEdges relies on this round trip when it compares the read Q with *q
    // exactly.
    return QString::number(value, 'g', QLocale::FloatingPointShortest).replace(u'.', u',');
}

// A heat point in working units (kgf/cm², Gcal/h), typed with the decimal comma.
Typed point(double t1, double t2, double q, double p1, double p2, double h, const QString &regulator = {},
            const QString &range = {})
{
    // Starts from Typed's defaults, so the name and the units stay ИТП, кг/см2 and Гкал/час. Only
    // the six numbers and the two regulator cells are replaced. The arguments run T1, T2, Q, P1,
    // P2, H, not in column order.
    Typed t;
    t.t1 = decimal(t1);
    t.t2 = decimal(t2);
    t.q = decimal(q);
    t.p1 = decimal(p1);
    t.p2 = decimal(p2);
    t.h = decimal(h);
    t.regulator = regulator;
    t.range = range;
    return t;
}

QByteArray listOf(const QList<Typed> &rows)
{
    // The header, then one line per row, each ending in '\n', encoded as UTF-8 without a
    // byte-order mark.
    QString text = kHeader + u'\n';
    for (const Typed &row : rows)
        text += row.line() + u'\n';
    return text.toUtf8();
}

// A list of one data row; callers check rows.size() before using first().
ListReadResult readOne(const Typed &row) { return selection::readHeatPointList(listOf({row})); }

// The window's list positions, as the user picks them.
int pressureIndex(const QString &unit)
{
    // Positions count from 1, as the window's unit lists do.
    const QStringList items{u"Бар"_s, u"Мпа"_s, u"кг/см2"_s};
    // indexOf gives -1 for an unlisted spelling, which maps to 0. For example, "Мпа" sits at 1 and
    // gives 2, while "атм" gives 0.
    return int(items.indexOf(unit)) + 1;
}
// The load list has its own order: МВт is 1 and Гкал/час is 2. Any other text, including a
// different letter case, gives 0.
int loadIndex(const QString &unit) { return unit == u"МВт" ? 1 : unit == u"Гкал/час" ? 2 : 0; }
int regulatorIndex(const QString &series)
{
    // ЖН is 1, ЛУ-А is 2, ЛУ-В is 3, and empty or unknown text is 0. These are the regulatorType
    // values that regulatorCells expects the reader to produce.
    const QStringList items{u"ЖН"_s, u"ЛУ-А"_s, u"ЛУ-В"_s};
    return int(items.indexOf(series)) + 1;
}

// The selection window's values for the same heat point.
SelectionFormValues windowValues(const Typed &t, SelectionVariant variant)
{
    // Fills the window's form from the same cell texts the list row came from, so the window and
    // the list parse identical strings.
    SelectionFormValues v;
    // Each device runs under its own variant's caption; linesAsTheWindowShows calls this once per
    // device.
    v.caption = selection::captionOf(variant);
    v.inletPressure = t.p1;
    v.outletPressure = t.p2;
    v.supplyTemperature = t.t1;
    v.returnTemperature = t.t2;
    v.load = t.q;
    v.resistance = t.h;
    // The resistance unit is fixed at the first entry; the list has no unit column for H.
    v.resistanceUnit = 1;
    v.inletPressureUnit = pressureIndex(t.p1Unit);
    v.outletPressureUnit = pressureIndex(t.p2Unit);
    v.loadUnit = loadIndex(t.qUnit);
    v.regulatorType = regulatorIndex(t.regulator);
    // toInt gives 0 for an empty or non-numeric range cell, which is the window's "no range".
    v.regulatorRange = t.range.toInt();
    return v;
}

// Written independently of the program, in plain doubles.
double flowOf(const SizingInputs &in) { return in.Q * 1000000 * 1.163 * 3.6 / ((in.T1 - in.T2) * 4.2) / 1000; }
// Pressures are in kgf/cm², and H is brought to the same scale by dividing by 10. For the
// defaults: (4 - 3,8) - 1/10 = 0,1.
double dropOf(const SizingInputs &in) { return (in.P1 - in.P2) - in.H / 10; }
// Traced for the defaults: flowOf = 0,08·10⁶·1,163·3,6 / (45·4,2) / 1000 ≈ 1,7722, and drop is
// 0,1, so 1,2·1,7722/√0,1 ≈ 6,725. For Q = 1 the same formula gives ≈ 84,06, the figure in that
// row's notes.
double requiredKvyOf(const SizingInputs &in) { return 1.2 * flowOf(in) / std::sqrt(dropOf(in)); }
double authorityOf(const SizingInputs &in, double valveKvy)
{
    // The drop across a valve of capacity valveKvy at the computed flow, (G/Kvy)². For the
    // defaults with 8,4: 1,7722²/70,56 ≈ 0,04451.
    const double valveDrop = flowOf(in) * flowOf(in) / (valveKvy * valveKvy);
    // Continuing the defaults: 0,04451 / (0,04451 + 0,0980665·1) ≈ 0,312, shown as "0,31". With H
    // = 0 the authority is exactly 1.
    return valveDrop / (valveDrop + 0.0980665 * in.H);
}
// Same argument order as point(), so a data row can repeat the six numbers it typed. The brace
// list fills SizingInputs in its member order.
SizingInputs working(double t1, double t2, double q, double p1, double p2, double h) { return {t1, t2, q, p1, p2, h}; }

// Relative tolerance 1e-12, which becomes an absolute 1e-12 when |b| < 1. This allows rounding
// from a differently ordered computation, but a changed constant still fails.
bool near(double a, double b) { return std::fabs(a - b) <= 1e-12 * std::max(1.0, std::fabs(b)); }

// A load under which the required capacity is exactly kvy: 115/70 °C, a
// pressure drop of exactly 1 (3 - 1 - 10/10), searched ulp by ulp.
std::optional<double> loadForRequiredKvy(double kvy)
{
    // With P1 3, P2 1 and H 10 the drop is (3 - 1) - 10/10 = 1, so √drop is 1 and the required Kvy
    // is just 1,2·flow.
    SizingInputs in = working(115, 70, 0, 3, 1, 10);
    // Inverts flowOf algebraically. Rounding can leave this a few ulps from the load whose
    // computed Kvy equals kvy exactly.
    double q = kvy / 1.2 * 1000 * (in.T1 - in.T2) * 4.2 / (1000000 * 1.163 * 3.6);
    // Steps 32 ulps toward zero so that the upward scan starts below the estimate.
    for (int i = 0; i < 32; ++i)
        q = std::nextafter(q, 0.0);
    // Scans 64 consecutive doubles upward, from 32 below the estimate to 31 above it, and keeps
    // the first one whose independently computed Kvy equals kvy bit for bit.
    for (int i = 0; i < 64; ++i, q = std::nextafter(q, 1e9)) {
        in.Q = q;
        if (requiredKvyOf(in) == kvy)
            return q;
    }
    // No double in the scanned window hits kvy exactly; the caller then fails with a message
    // instead of testing a nearby value.
    return std::nullopt;
}

// The note expected first for rows with P1 4 and P2 3,8 in kgf/cm². It must match the program's
// text character for character, including the decimal comma.
const QString elevatorHeadNote =
    u"гидроэлеватор не подходит: располагаемый перепад 2,00 м, нужен больше 6 и меньше 40 м"_s;

// Takes the error text from MathError itself, so the expected notes follow any change to its
// wording.
QString mathErrorText(MathError::Kind kind) { return MathError(kind).text(); }

// Produces list bytes the reader is expected to recognise as Windows-1251 rather than UTF-8.
QByteArray windows1251(const QString &text)
{
    // The codec is looked up by name through Qt's QStringEncoder.
    QStringEncoder encoder("windows-1251");
    return encoder.encode(text);
}

} // namespace

// Registers the types so QTest::addColumn and QFETCH can carry them through data rows.
Q_DECLARE_METATYPE(Typed)
Q_DECLARE_METATYPE(SizingInputs)
Q_DECLARE_METATYPE(ListEncoding)

class TestHeatPointList : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The first eight slots size rows and check figures, notes and math errors against the window
    // and against independent formulas.
    void linesAsTheWindowShows_data();
    void linesAsTheWindowShows();
    void figuresAndNotes_data();
    void figuresAndNotes();
    void requiredKvyOnTableEdges_data();
    void requiredKvyOnTableEdges();
    void mathErrors_data();
    void mathErrors();

    // The remaining slots check how the list is read: units, regulator cells, encodings,
    // separators, quoting, the header, bad rows and large or unusual input.
    void unitSpellings_data();
    void unitSpellings();
    void regulatorCells_data();
    void regulatorCells();
    void encodingsSeparatorsLineEnds_data();
    void encodingsSeparatorsLineEnds();
    void decimalPoint_data();
    void decimalPoint();
    void semicolonPreferredWhenBothSplitTheHeader();
    void quotedFields();
    void unclosedQuote();
    void badRows_data();
    void badRows();
    void header_data();
    void header();
    void emptyRowsSkipped();
    void templateReadsBackAndSizes();
    void hostileInput();
    void hundredThousandRows();
};

void TestHeatPointList::linesAsTheWindowShows_data()
{
    // Each row is one heat point. It is sized from the list and, separately, by the window's
    // action on the same typed texts.
    QTest::addColumn<Typed>("typed");

    QTest::newRow("window defaults, ЖН 0,04-0,16") << point(115, 70, 0.08, 4, 3.8, 1, u"ЖН"_s, u"1"_s);
    QTest::newRow("ДМН two rows of 6,3") << point(115, 70, 0.05, 4, 3.8, 1);
    QTest::newRow("ЛВМ three rows of 16, ЛУ-А") << point(115, 70, 0.17, 4, 3.8, 1, u"ЛУ-А"_s, u"3"_s);
    QTest::newRow("ЭВ-03, ЛУ-В") << point(130, 70, 0.5, 6, 3, 1.5, u"ЛУ-В"_s, u"2"_s);
    // P1 0,61 and P2 0 put the row just above the head bound that the row name states, so both
    // paths must pick ЭВ-02 at the edge.
    QTest::newRow("head just above 6: ЭВ-02") << point(115, 70, 0.08, 0.61, 0, 1);
    QTest::newRow("supply below 95") << point(90, 70, 0.08, 4, 3, 1, u"ЖН"_s, u"1"_s);
    QTest::newRow("no resistance: valve authority 1") << point(115, 70, 0.08, 4, 3.7, 0);
    QTest::newRow("above every range") << point(115, 70, 3, 4, 3.8, 1, u"ЖН"_s, u"2"_s);
    QTest::newRow("return hotter than supply") << point(70, 115, 0.08, 4, 3.8, 1, u"ЖН"_s, u"1"_s);
    QTest::newRow("T1 = T2: every procedure fails") << point(70, 70, 0.08, 4, 3.8, 1, u"ЖН"_s, u"1"_s);
    // The drop is (4 - 3) - 10/10 = 0, which the row name says makes the valves fail after two
    // lines.
    QTest::newRow("drop 0: valves fail after two lines") << point(115, 70, 0.08, 4, 3, 10, u"ЖН"_s, u"1"_s);
    QTest::newRow("H = 0: elevator fails at the throat") << point(115, 70, 0.08, 4, 3.8, 0);

    // Bar on both pressure columns, with the ЛУ-В series and range 3.
    Typed bar = point(115, 70, 0.08, 4, 3.8, 1, u"ЛУ-В"_s, u"3"_s);
    bar.p1Unit = bar.p2Unit = u"Бар"_s;
    QTest::newRow("bar") << bar;
    // Starts from defaults, so T2 stays 70 and the regulator cells stay empty.
    Typed megapascal;
    megapascal.p1 = u"0,6"_s;
    megapascal.p2 = u"0,45"_s;
    megapascal.p1Unit = megapascal.p2Unit = u"Мпа"_s;
    megapascal.q = u"0,5"_s;
    megapascal.qUnit = u"МВт"_s;
    megapascal.t1 = u"130"_s;
    megapascal.h = u"1,5"_s;
    QTest::newRow("MPa and MW") << megapascal;
    // A copy of the MPa row with P1 typed as 6 bar, so each pressure column must convert with its
    // own unit.
    Typed mixed = megapascal;
    mixed.p1Unit = u"Бар"_s;
    mixed.p1 = u"6"_s;
    mixed.regulator = u"ЖН"_s;
    mixed.range = u"2"_s;
    QTest::newRow("bar in, MPa out") << mixed;
}

void TestHeatPointList::linesAsTheWindowShows()
{
    QFETCH(Typed, typed);
    // The single row must read with no list-level error before the window comparison means
    // anything.
    const ListReadResult list = readOne(typed);
    QCOMPARE(list.error, QString());
    QCOMPARE(list.rows.size(), 1);
    const HeatPointSizing sized = selection::sizeHeatPoint(list.rows.first());

    // The four device results are gathered so that each gets the same checks against the window.
    const selection::DeviceSizing *devices[] = {&sized.elevatorSizing, &sized.twoWay, &sized.threeWay,
                                                &sized.regulator};
    for (const selection::DeviceSizing *device : devices) {
        // The caption must be the one captionOf gives for the variant, the same caption
        // windowValues passes to the window.
        QCOMPARE(device->caption, selection::captionOf(device->variant));
        const SizingActionResult window = selection::runSizingAction(windowValues(typed, device->variant));
        // An unsized device is accepted only when it is the regulator and the window answers with
        // its no-regulator message; any other unsized device fails the variant comparison.
        if (!device->sized) {
            QCOMPARE(device->variant, SelectionVariant::Regulator);
            QCOMPARE(window.message, selection::regulatorNotChosenMessage());
            continue;
        }
        // Compared line for line, so the list's text for a device must equal what the window
        // shows.
        QCOMPARE(device->lines, window.lines);
        // The window reports a math error by its message; the list by the error's text.
        QCOMPARE(window.message == selection::mathErrorMessage(), device->mathError.has_value());
        // Together with the check above: the window's message must be empty when there is no error
        // and the math-error message when there is one. Any other text fails one of the two
        // checks.
        QCOMPARE(window.message.isEmpty(), !device->mathError.has_value());
    }
}

void TestHeatPointList::figuresAndNotes_data()
{
    QTest::addColumn<Typed>("typed");
    // The same six numbers as typed, in working units, for the independent formulas. It must be
    // kept in step with the typed column by hand.
    QTest::addColumn<SizingInputs>("in");
    QTest::addColumn<QString>("elevator");
    QTest::addColumn<QStringList>("twoWay");
    QTest::addColumn<double>("twoWayKvy"); // capacity of the proposed group, for its authority
    QTest::addColumn<QString>("twoWayAuthority");
    QTest::addColumn<QStringList>("threeWay");
    QTest::addColumn<double>("threeWayKvy");
    QTest::addColumn<QString>("regulator");
    QTest::addColumn<QStringList>("notes");

    // Defaults: required Kvy ≈ 6,725, ДМН-25/24.5 of 8,4 with authority ≈ 0,312 shown as "0,31".
    // Only the elevator note appears.
    QTest::newRow("window defaults") << point(115, 70, 0.08, 4, 3.8, 1, u"ЖН"_s, u"1"_s)
                                     << working(115, 70, 0.08, 4, 3.8, 1) << u"не подходит"_s
                                     << QStringList{u"ДМН-25/24.5"_s} << 8.4 << u"0,31"_s << QStringList{u"ЛВМ-32/23"_s}
                                     << 8.4 << u"ЖН-32.10.1.1"_s << QStringList{elevatorHeadNote};
    QTest::newRow("Q 0,05: two valves of 6,3, low authority")
        << point(115, 70, 0.05, 4, 3.8, 1) << working(115, 70, 0.05, 4, 3.8, 1) << u"не подходит"_s
        << QStringList{u"ДМН-25/17"_s, u"ДМН-32/16"_s} << 6.3 << u"0,24"_s << QStringList{u"ЛВМ-50/14"_s} << 5.0
        << QString() << QStringList{elevatorHeadNote, u"низкий авторитет ДМН: 0,24"_s};
    // The note follows the authority as shown: 0,2978 shows as 0,30.
    QTest::newRow("authority just below 0,3 shown as 0,30: no note")
        << point(115, 70, 0.08, 4, 3.8, 1.07) << working(115, 70, 0.08, 4, 3.8, 1.07) << u"не подходит"_s
        << QStringList{u"ДМН-25/24.5"_s} << 8.4 << u"0,30"_s << QStringList{u"ЛВМ-32/23"_s} << 8.4 << QString()
        << QStringList{elevatorHeadNote};
    QTest::newRow("authority 0,29: both valves noted")
        << point(115, 70, 0.08, 4, 3.8, 1.1115) << working(115, 70, 0.08, 4, 3.8, 1.1115) << u"не подходит"_s
        << QStringList{u"ДМН-25/24.5"_s} << 8.4 << u"0,29"_s << QStringList{u"ЛВМ-32/23"_s} << 8.4 << QString()
        << QStringList{elevatorHeadNote, u"низкий авторитет ДМН: 0,29"_s, u"низкий авторитет ЛВМ: 0,29"_s};
    QTest::newRow("Q 0,17: three mixing valves of 16, ЛУ-А")
        << point(115, 70, 0.17, 4, 3.8, 1, u"ЛУ-А"_s, u"3"_s) << working(115, 70, 0.17, 4, 3.8, 1) << u"не подходит"_s
        << QStringList{u"ДМН-32/29"_s} << 16.0 << u"0,36"_s
        << QStringList{u"ЛВМ-32/31.5"_s, u"ЛВМ-50/28"_s, u"ЛВМ-50/26"_s} << 16.0 << u"ЛУ-А-50.16.3.1"_s
        << QStringList{elevatorHeadNote};
    QTest::newRow("ЭВ-03, ЛУ-В") << point(130, 70, 0.5, 6, 3, 1.5, u"ЛУ-В"_s, u"2"_s)
                                 << working(130, 70, 0.5, 6, 3, 1.5) << u"ЭВ-03"_s
                                 << QStringList{u"ДМН-25/17"_s, u"ДМН-32/16"_s} << 6.3 << u"0,92"_s
                                 << QStringList{u"ЛВМ-25/17"_s} << 6.3 << u"ЛУ-В-32.6,3.2.1"_s << QStringList();
    // Q 1 gives required Kvy ≈ 84,06. ДМН-80/76 of 100 is the proposal, while the mixing valves
    // and the regulators give notes instead of models.
    QTest::newRow("Kvy 84,06: above the mixing valves and the regulators")
        << point(115, 70, 1, 4, 3.8, 1, u"ЖН"_s, u"1"_s) << working(115, 70, 1, 4, 3.8, 1) << u"не подходит"_s
        << QStringList{u"ДМН-80/76"_s} << 100.0 << u"0,33"_s << QStringList() << 0.0 << QString()
        << QStringList{elevatorHeadNote, u"Kvy 84,06 выше ряда ЛВМ"_s, u"Kvy 84,06 выше ряда ЖН"_s};
    // Q 3 gives a flow of ≈ 66,46 and required Kvy ≈ 252,19. No range offers a model, so every
    // authority is absent.
    QTest::newRow("Kvy 252,19: above every range")
        << point(115, 70, 3, 4, 3.8, 1, u"ЛУ-В"_s, u"1"_s) << working(115, 70, 3, 4, 3.8, 1) << u"не подходит"_s
        << QStringList() << 0.0 << QString() << QStringList() << 0.0 << QString()
        << QStringList{elevatorHeadNote, u"Kvy 252,19 выше ряда ДМН"_s, u"Kvy 252,19 выше ряда ЛВМ"_s,
                       u"Kvy 252,19 выше ряда ЛУ-В"_s};
    // With no load every capacity is 0. The expected notes show the elevator's nozzle at 0,00 mm,
    // and each other table notes that no model is offered.
    QTest::newRow("zero load: nozzle 0, nothing proposed")
        << point(115, 70, 0, 4, 3, 1, u"ЖН"_s, u"3"_s) << working(115, 70, 0, 4, 3, 1) << u"не подходит"_s
        << QStringList() << 0.0 << QString() << QStringList() << 0.0 << QString()
        << QStringList{u"гидроэлеватор не подходит: диаметр сопла 0,00 мм вне ряда ЭВ"_s,
                       u"Kvy 0,00 не больше нуля — модель ДМН не предлагается"_s,
                       u"Kvy 0,00 не больше нуля — модель ЛВМ не предлагается"_s,
                       u"Kvy 0,00 не больше нуля — модель ЖН не предлагается"_s};
    // The drop is (4 - 1) - 0,1 = 2,9. ДМН of 16 gives 22,152²/256 ≈ 1,9168, and 1,9168/(1,9168 +
    // 0,0981) ≈ 0,951, shown as "0,95".
    QTest::newRow("nozzle above 18 mm") << point(115, 70, 1, 4, 1, 1) << working(115, 70, 1, 4, 1, 1)
                                        << u"не подходит"_s << QStringList{u"ДМН-32/29"_s} << 16.0 << u"0,95"_s
                                        << QStringList{u"ЛВМ-32/31.5"_s, u"ЛВМ-50/28"_s, u"ЛВМ-50/26"_s} << 16.0
                                        << QString()
                                        << QStringList{
                                               u"гидроэлеватор не подходит: диаметр сопла 19,31 мм вне ряда ЭВ"_s};
}

void TestHeatPointList::figuresAndNotes()
{
    QFETCH(Typed, typed);
    QFETCH(SizingInputs, in);
    QFETCH(QString, elevator);
    QFETCH(QStringList, twoWay);
    QFETCH(double, twoWayKvy);
    QFETCH(QString, twoWayAuthority);
    QFETCH(QStringList, threeWay);
    QFETCH(double, threeWayKvy);
    QFETCH(QString, regulator);
    QFETCH(QStringList, notes);

    const ListReadResult list = readOne(typed);
    QCOMPARE(list.rows.size(), 1);
    const HeatPointSizing sized = selection::sizeHeatPoint(list.rows.first());
    // A row whose devices all finish without a math error must not be marked failed, even when it
    // carries notes.
    QVERIFY(!sized.failed);
    QCOMPARE(sized.name, typed.name);

    // The flow, drop and required Kvy must be present and agree with the independent formulas
    // within near's tolerance.
    QVERIFY(sized.flow && near(*sized.flow, flowOf(in)));
    QVERIFY(sized.pressureDrop && near(*sized.pressureDrop, dropOf(in)));
    QVERIFY(sized.requiredKvy && near(*sized.requiredKvy, requiredKvyOf(in)));

    QCOMPARE(sized.elevator, elevator);
    // The elevator text "не подходит" means no elevator model; any other text is the single model.
    QCOMPARE(sized.elevatorSizing.models, elevator == u"не подходит" ? QStringList() : QStringList{elevator});
    QCOMPARE(sized.twoWay.models, twoWay);
    // An authority is present exactly when a model is proposed.
    QCOMPARE(sized.twoWay.authority.has_value(), !twoWay.isEmpty());
    if (!twoWay.isEmpty()) {
        QVERIFY(near(*sized.twoWay.authority, authorityOf(in, twoWayKvy)));
        // The shown text uses two decimals and a comma; this is the value the low-authority note
        // is judged by.
        QCOMPARE(QString::number(*sized.twoWay.authority, 'f', 2).replace(u'.', u','), twoWayAuthority);
    }
    QCOMPARE(sized.threeWay.models, threeWay);
    QCOMPARE(sized.threeWay.authority.has_value(), !threeWay.isEmpty());
    if (!threeWay.isEmpty())
        QVERIFY(near(*sized.threeWay.authority, authorityOf(in, threeWayKvy)));
    QCOMPARE(sized.regulator.models, regulator.isEmpty() ? QStringList() : QStringList{regulator});
    // The regulator counts as sized whenever a series was typed, even when no model fits.
    QCOMPARE(sized.regulator.sized, !typed.regulator.isEmpty());
    QCOMPARE(sized.notes, notes);
    // note() joins the notes in order with "; ".
    QCOMPARE(sized.note(), notes.join(u"; "));
}

void TestHeatPointList::requiredKvyOnTableEdges_data()
{
    QTest::addColumn<double>("kvy");
    QTest::addColumn<QStringList>("twoWay");
    QTest::addColumn<QStringList>("threeWay");
    QTest::addColumn<QString>("regulator");
    QTest::addColumn<QStringList>("notes");

    // Builds the note for a required Kvy that equals a table value; the number is passed already
    // formatted with two decimals and a comma.
    const auto equal = [](const char *kvy, const char *series) -> QString {
        return u"Kvy равна "_s + QString::fromUtf8(kvy) + u" — табличное значение ряда "_s + QString::fromUtf8(series)
            + u", модель не предлагается"_s;
    };
    // With Kvy exactly 4, no table proposes a model, and each gives the equality note.
    QTest::newRow("4: every table") << 4.0 << QStringList() << QStringList() << QString()
                                    << QStringList{equal("4,00", "ДМН"), equal("4,00", "ЛВМ"), equal("4,00", "ЖН")};
    QTest::newRow("16: every table") << 16.0 << QStringList() << QStringList() << QString()
                                     << QStringList{equal("16,00", "ДМН"), equal("16,00", "ЛВМ"), equal("16,00", "ЖН")};
    // 8,4 is a value of the valve tables only, so the regulator table still proposes ЖН-32.10.1.1.
    QTest::newRow("8,4: valves only") << 8.4 << QStringList() << QStringList() << u"ЖН-32.10.1.1"_s
                                      << QStringList{equal("8,40", "ДМН"), equal("8,40", "ЛВМ")};
    // Here the nozzle (G = Kvy / 1,2 over a head of 20 m) is beyond the elevators too.
    QTest::newRow("63: a valve and the regulators' last")
        << 63.0 << QStringList() << QStringList{u"ЛВМ-100/65"_s} << QString()
        << QStringList{u"гидроэлеватор не подходит: диаметр сопла 32,89 мм вне ряда ЭВ"_s, equal("63,00", "ДМН"),
                       equal("63,00", "ЖН")};
    // 65 ends the ЛВМ table. ДМН proposes a model at low authority, and ЖН notes that 65 lies
    // above its range.
    QTest::newRow("65: the mixing valves' last")
        << 65.0 << QStringList{u"ДМН-80/76"_s} << QStringList() << QString()
        << QStringList{u"гидроэлеватор не подходит: диаметр сопла 33,41 мм вне ряда ЭВ"_s,
                       u"низкий авторитет ДМН: 0,23"_s, equal("65,00", "ЛВМ"), u"Kvy 65,00 выше ряда ЖН"_s};
}

void TestHeatPointList::requiredKvyOnTableEdges()
{
    QFETCH(double, kvy);
    QFETCH(QStringList, twoWay);
    QFETCH(QStringList, threeWay);
    QFETCH(QString, regulator);
    QFETCH(QStringList, notes);

    // Finds a load whose computed Kvy equals kvy bit for bit. The row uses P1 3, P2 1 and H 10 to
    // match the search.
    const std::optional<double> q = loadForRequiredKvy(kvy);
    QVERIFY2(q, "no load gives the required capacity exactly");
    const Typed typed = point(115, 70, *q, 3, 1, 10, u"ЖН"_s, u"1"_s);
    const ListReadResult list = readOne(typed);
    QCOMPARE(list.rows.size(), 1);
    // Equality confirms that decimal() and the reader round-trip the load without losing a bit.
    QCOMPARE(list.rows.first().inputs.Q, *q);
    const HeatPointSizing sized = selection::sizeHeatPoint(list.rows.first());
    QVERIFY(sized.requiredKvy);
    // An exact comparison: the program's Kvy must equal the independent formula at this load, or
    // the table-edge cases would not be reached.
    QCOMPARE(*sized.requiredKvy, kvy);
    QCOMPARE(sized.twoWay.models, twoWay);
    QCOMPARE(sized.threeWay.models, threeWay);
    QCOMPARE(sized.regulator.models, regulator.isEmpty() ? QStringList() : QStringList{regulator});
    QCOMPARE(sized.notes, notes);
    QVERIFY(!sized.failed);
}

void TestHeatPointList::mathErrors_data()
{
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<bool>("hasFlow");
    QTest::addColumn<bool>("hasDrop");
    QTest::addColumn<QStringList>("notes");

    const QString byZero = mathErrorText(MathError::Kind::DivisionByZero);
    const QString invalid = mathErrorText(MathError::Kind::InvalidOperation);
    const QString overflow = mathErrorText(MathError::Kind::Overflow);
    // Builds the expected note for a device that fails, naming the device and the error text in
    // brackets.
    const auto failing = [](const char *device, const QString &error) -> QString {
        return QString::fromUtf8(device) + u": ошибка расчета (" + error + u")";
    };

    // T1 - T2 = 0 divides by zero in the flow, so no flow is kept. The drop needs no temperatures,
    // so it is still present.
    QTest::newRow("T1 = T2: every device") << point(70, 70, 0.08, 4, 3.8, 1, u"ЖН"_s, u"1"_s) << false << true
                                           << QStringList{failing("гидроэлеватор", byZero), failing("ДМН", byZero),
                                                          failing("ЛВМ", byZero), failing("ЖН", byZero)};
    // Zero load over a zero difference is 0/0, an invalid operation. There are no regulator cells,
    // so only three devices fail.
    QTest::newRow("T1 = T2, no load: 0/0")
        << point(70, 70, 0, 4, 3.8, 1) << false << true
        << QStringList{failing("гидроэлеватор", invalid), failing("ДМН", invalid), failing("ЛВМ", invalid)};
    // The drop is (4 - 3) - 10/10 = 0, so dividing by its root fails for the valves and the
    // regulator, while the elevator sizes.
    QTest::newRow("drop 0: valves and regulator")
        << point(115, 70, 0.08, 4, 3, 10, u"ЛУ-А"_s, u"2"_s) << true << true
        << QStringList{failing("ДМН", byZero), failing("ЛВМ", byZero), failing("ЛУ-А", byZero)};
    // The drop is (3 - 4) - 0,1 = -1,1, and its square root is an invalid operation. The expected
    // notes name only the elevator and the two valves; there are no regulator cells.
    QTest::newRow("drop below 0: square root")
        << point(115, 70, 0.08, 3, 4, 1) << true << true
        << QStringList{failing("гидроэлеватор", invalid), failing("ДМН", invalid), failing("ЛВМ", invalid)};
    // H 0 breaks only the elevator, by division by zero. The valves still size, and in this case
    // their authority is 1.
    QTest::newRow("H = 0: elevator only")
        << point(115, 70, 0.08, 4, 3.8, 0) << true << true << QStringList{failing("гидроэлеватор", byZero)};
    // 1e308 Gcal/h times 10⁶ in the flow overflows, so no flow is kept.
    QTest::newRow("overflowing load") << point(115, 70, 1e308, 4, 3.8, 1) << false << true
                                      << QStringList{failing("гидроэлеватор", overflow), failing("ДМН", overflow),
                                                     failing("ЛВМ", overflow)};

    // 1e308 MPa times 10,19716 overflows during unit conversion, so no figures are computed at
    // all.
    Typed p1 = point(115, 70, 0.08, 1e308, 3.8, 1);
    p1.p1Unit = u"Мпа"_s;
    QTest::newRow("P1 overflows in conversion")
        << p1 << false << false << QStringList{u"P1: ошибка расчета при пересчете единиц ("_s + overflow + u")"};
    Typed q = point(115, 70, 1e308, 4, 3.8, 1);
    // In MW the load becomes 1e308·0,8598 ≈ 0,86e308, which fits. P2 then gives -1,77e308·1,019716
    // ≈ -1,805e308, which does not fit in a double.
    q.qUnit = u"МВт"_s; // 0,8598e308 fits
    q.p2 = u"-1,77e308"_s;
    q.p2Unit = u"Бар"_s;
    QTest::newRow("P2 overflows after Q converts")
        << q << false << false << QStringList{u"P2: ошибка расчета при пересчете единиц ("_s + overflow + u")"};
}

void TestHeatPointList::mathErrors()
{
    QFETCH(Typed, typed);
    QFETCH(bool, hasFlow);
    QFETCH(bool, hasDrop);
    QFETCH(QStringList, notes);

    // A default row follows the failing one to show that a failure stops at its own row.
    const ListReadResult list = selection::readHeatPointList(listOf({typed, Typed()}));
    QCOMPARE(list.rows.size(), 2);
    const QList<HeatPointSizing> sized = selection::sizeHeatPoints(list);
    QCOMPARE(sized.size(), 2);
    const HeatPointSizing &row = sized.first();
    QVERIFY(row.failed);
    QCOMPARE(row.notes, notes);
    QCOMPARE(row.flow.has_value(), hasFlow);
    QCOMPARE(row.pressureDrop.has_value(), hasDrop);

    // A row with a conversion error has no sized devices, so device->sized must follow whether
    // conversion succeeded.
    const bool converted = list.rows.first().mathError.isEmpty();
    QCOMPARE(list.rows.first().readError, QString());
    QCOMPARE(list.rows.first().readable(), converted);
    for (const selection::DeviceSizing *device : {&row.elevatorSizing, &row.twoWay, &row.threeWay}) {
        QCOMPARE(device->sized, converted);
        // Whether a device failed is taken from the expected notes, by the device name at the
        // start of a note.
        const bool failedHere = std::any_of(notes.cbegin(), notes.cend(), [device](const QString &note) {
            return note.startsWith((device->variant == SelectionVariant::HydroElevator ? u"гидроэлеватор"_s
                                        : device->variant == SelectionVariant::ShutOffValve ? u"ДМН"_s
                                                                                            : u"ЛВМ"_s)
                                   + u": ошибка");
        });
        // A device must carry a math error exactly when an expected note names it.
        QCOMPARE(device->mathError.has_value(), failedHere);
        if (failedHere)
            QVERIFY(device->models.isEmpty() && !device->authority);
    }
    // The rows after it go on.
    QVERIFY(!sized.last().failed);
    // The default row still sizes to its usual valve.
    QCOMPARE(sized.last().twoWay.models, QStringList{u"ДМН-25/24.5"_s});
}

void TestHeatPointList::unitSpellings_data()
{
    QTest::addColumn<QString>("pressureUnit");
    QTest::addColumn<double>("pressureFactor");
    QTest::addColumn<QString>("loadUnit");
    QTest::addColumn<double>("loadFactor");

    // Factors to kgf/cm² and Gcal/h. Every spelling in a row, whatever its case or surrounding
    // blanks, must give the same factor.
    QTest::newRow("Бар, МВт") << u"Бар"_s << 1.019716 << u"МВт"_s << 0.8598;
    QTest::newRow("бар, мвт") << u"бар"_s << 1.019716 << u"мвт"_s << 0.8598;
    QTest::newRow("БАР, МВТ") << u"БАР"_s << 1.019716 << u"МВТ"_s << 0.8598;
    QTest::newRow("blanks around") << u"  бАр\t"_s << 1.019716 << u" Мвт "_s << 0.8598;
    QTest::newRow("Мпа, Гкал/час") << u"Мпа"_s << 10.19716 << u"Гкал/час"_s << 1.0;
    QTest::newRow("МПа, гкал/час") << u"МПа"_s << 10.19716 << u"гкал/час"_s << 1.0;
    QTest::newRow("мпа, ГКАЛ/ЧАС") << u"мпа"_s << 10.19716 << u"ГКАЛ/ЧАС"_s << 1.0;
    QTest::newRow("кг/см2") << u"кг/см2"_s << 1.0 << u"Гкал/Час"_s << 1.0;
    QTest::newRow("КГ/СМ2") << u"КГ/СМ2"_s << 1.0 << u"МВт"_s << 0.8598;
    QTest::newRow("Кг/См2 with blanks") << u" Кг/См2 "_s << 1.0 << u"МВт"_s << 0.8598;
}

void TestHeatPointList::unitSpellings()
{
    QFETCH(QString, pressureUnit);
    QFETCH(double, pressureFactor);
    QFETCH(QString, loadUnit);
    QFETCH(double, loadFactor);

    Typed typed;
    typed.p1 = u"2,5"_s;
    typed.p2 = u"1,5"_s;
    typed.q = u"0,1"_s;
    typed.p1Unit = typed.p2Unit = pressureUnit;
    typed.qUnit = loadUnit;
    const ListReadResult list = readOne(typed);
    QCOMPARE(list.rows.size(), 1);
    const HeatPointRow &row = list.rows.first();
    QCOMPARE(row.readError, QString());
    // An exact comparison: the reader must form exactly the product 2,5·factor, not a value
    // rounded in some other order.
    QCOMPARE(row.inputs.P1, 2.5 * pressureFactor);
    QCOMPARE(row.inputs.P2, 1.5 * pressureFactor);
    QCOMPARE(row.inputs.Q, 0.1 * loadFactor);
    QCOMPARE(row.inputs.T1, 115.0);
    QCOMPARE(row.inputs.T2, 70.0);
    QCOMPARE(row.inputs.H, 1.0);
    // The cells keep the texts as given.
    QCOMPARE(row.cell(selection::HeatPointColumn::P1Unit), pressureUnit);
    QCOMPARE(row.cell(selection::HeatPointColumn::QUnit), loadUnit);
}

void TestHeatPointList::regulatorCells_data()
{
    QTest::addColumn<QString>("regulator");
    QTest::addColumn<QString>("range");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("rangeIndex");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("note");

    // Both cells empty, or only blanks: no regulator and no note.
    QTest::newRow("neither: not sized, no note") << QString() << QString() << 0 << 0 << QString() << QString();
    QTest::newRow("blanks only") << u"  "_s << u" "_s << 0 << 0 << QString() << QString();
    QTest::newRow("ЖН 1") << u"ЖН"_s << u"1"_s << 1 << 1 << u"ЖН-32.10.1.1"_s << QString();
    QTest::newRow("жн 3, blanks") << u" жн "_s << u" 3 "_s << 1 << 3 << u"ЖН-32.10.3.1"_s << QString();
    QTest::newRow("лу-а 2") << u"лу-а"_s << u"2"_s << 2 << 2 << u"ЛУ-А-32.10.2.1"_s << QString();
    QTest::newRow("Лу-В 1") << u"Лу-В"_s << u"1"_s << 3 << 1 << u"ЛУ-В-32.10.1.1"_s << QString();
    QTest::newRow("series without range")
        << u"ЖН"_s << QString() << 1 << 0 << QString() << u"регулятор не подобран: не указан диапазон"_s;
    // The range is kept as read (2) even though the missing series stops the sizing.
    QTest::newRow("range without series")
        << QString() << u"2"_s << 0 << 2 << QString() << u"регулятор не подобран: не указана серия"_s;
}

void TestHeatPointList::regulatorCells()
{
    QFETCH(QString, regulator);
    QFETCH(QString, range);
    QFETCH(int, type);
    QFETCH(int, rangeIndex);
    QFETCH(QString, model);
    QFETCH(QString, note);

    Typed typed;
    typed.regulator = regulator;
    typed.range = range;
    const ListReadResult list = readOne(typed);
    QCOMPARE(list.rows.size(), 1);
    QCOMPARE(list.rows.first().readError, QString());
    // The type follows regulatorIndex's scheme and is case-insensitive, as the lower-case
    // spellings show.
    QCOMPARE(list.rows.first().regulatorType, type);
    QCOMPARE(list.rows.first().regulatorRange, rangeIndex);
    const HeatPointSizing sized = selection::sizeHeatPoint(list.rows.first());
    QCOMPARE(sized.regulator.sized, !model.isEmpty());
    QCOMPARE(sized.regulator.models, model.isEmpty() ? QStringList() : QStringList{model});
    QCOMPARE(sized.notes.contains(note), !note.isEmpty());
    // Typed() has P1 4 and P2 3,8, so the elevator note comes first, and the regulator note, if
    // any, follows it.
    QCOMPARE(sized.notes, (note.isEmpty() ? QStringList{elevatorHeadNote} : QStringList{elevatorHeadNote, note}));
    QVERIFY(!sized.failed);
}

void TestHeatPointList::encodingsSeparatorsLineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<ListEncoding>("encoding");

    // Two separators, three line-end styles and three encodings: 18 data rows in all.
    for (const QChar separator : {QChar(u';'), QChar(u',')}) {
        // Numbers with a decimal comma are quoted where the comma separates.
        const auto number = [separator](const QString &text) -> QString {
            // With ',' separating cells, a number holding a decimal comma has to be quoted, as a
            // user's spreadsheet would write it.
            return separator == u',' && text.contains(u',') ? u'"' + text + u'"' : text;
        };
        QStringList header = kHeader.split(u';');
        // Names with «» and Ё check that the non-ASCII text survives each encoding.
        QStringList first{u"ИТП «Заря»"_s, u"4"_s,   u"кг/см2"_s, number(u"3,8"_s),
                          u"кг/см2"_s,     u"115"_s, u"70"_s,     number(u"0,08"_s),
                          u"Гкал/час"_s,   u"1"_s,   u"ЖН"_s,     u"1"_s};
        // The second row uses MPa and MW and leaves the regulator cells empty.
        QStringList second{u"Ёлкино"_s, number(u"0,6"_s), u"Мпа"_s, number(u"0,45"_s), u"Мпа"_s,  u"130"_s,
                           u"70"_s,     number(u"0,5"_s), u"МВт"_s, number(u"1,5"_s),  QString(), QString()};
        for (const char *eol : {"\n", "\r\n", "\r"}) {
            const QString lineEnd = QString::fromLatin1(eol);
            const QString text =
                header.join(separator) + lineEnd + first.join(separator) + lineEnd + second.join(separator) + lineEnd;
            // Row names show the line ends as LF and CR so that the test names stay printable.
            const QByteArray eolName = QByteArray(eol).replace('\n', "LF").replace('\r', "CR");
            const char sep = char(separator.unicode());
            QTest::addRow("'%c' %s UTF-8", sep, eolName.constData())
                << text.toUtf8() << separator << ListEncoding::Utf8;
            // The three bytes EF BB BF are the UTF-8 byte-order mark, which the reader must report
            // as its own encoding and not read as part of the first title.
            QTest::addRow("'%c' %s UTF-8 BOM", sep, eolName.constData())
                << QByteArray("\xEF\xBB\xBF") + text.toUtf8() << separator << ListEncoding::Utf8WithBom;
            QTest::addRow("'%c' %s Windows-1251", sep, eolName.constData())
                << windows1251(text) << separator << ListEncoding::Windows1251;
        }
    }
}

void TestHeatPointList::encodingsSeparatorsLineEnds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QChar, separator);
    QFETCH(ListEncoding, encoding);

    const ListReadResult list = selection::readHeatPointList(bytes);
    QCOMPARE(list.error, QString());
    QCOMPARE(list.separator, separator);
    QCOMPARE(list.encoding, encoding);
    QCOMPARE(list.rows.size(), 2);
    const HeatPointRow &first = list.rows[0];
    const HeatPointRow &second = list.rows[1];
    QCOMPARE(first.lineNumber, 2);
    QCOMPARE(second.lineNumber, 3);
    QCOMPARE(first.name, u"ИТП «Заря»"_s);
    QCOMPARE(second.name, u"Ёлкино"_s);
    QCOMPARE(first.readError, QString());
    QCOMPARE(second.readError, QString());
    QCOMPARE(first.inputs.P1, 4.0);
    QCOMPARE(first.inputs.P2, 3.8);
    QCOMPARE(first.inputs.Q, 0.08);
    QCOMPARE(first.regulatorType, 1);
    QCOMPARE(first.regulatorRange, 1);
    // MPa and MW are converted with the same factors as in unitSpellings.
    QCOMPARE(second.inputs.P1, 0.6 * 10.19716);
    QCOMPARE(second.inputs.P2, 0.45 * 10.19716);
    QCOMPARE(second.inputs.Q, 0.5 * 0.8598);
    QCOMPARE(second.inputs.H, 1.5);
    QCOMPARE(second.regulatorType, 0);
    // The last cell of a row ends at the line end, not beyond it.
    QCOMPARE(first.cell(selection::HeatPointColumn::Range), u"1"_s);
}

void TestHeatPointList::decimalPoint_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<double>("p2");
    QTest::addColumn<QString>("readError");

    // The same twelve titles, separated by ','.
    const QString commaHeader = QString(kHeader).replace(u';', u',');
    // With ';' as separator, a decimal point and a decimal comma are both accepted.
    QTest::newRow("';': point taken") << (kHeader + u"\nА;4;кг/см2;3.8;кг/см2;115;70;0.08;Гкал/час;1;;\n").toUtf8()
                                      << 3.8 << QString();
    QTest::newRow("';': comma taken") << (kHeader + u"\nА;4;кг/см2;3,8;кг/см2;115;70;0,08;Гкал/час;1;;\n").toUtf8()
                                      << 3.8 << QString();
    // Mixing the two marks in one number is refused, and the cell is quoted in the reason.
    QTest::newRow("';': point and comma in one number")
        << (kHeader + u"\nА;4;кг/см2;3,8.1;кг/см2;115;70;0,08;Гкал/час;1;;\n").toUtf8() << 0.0
        << u"P2: не число «3,8.1»"_s;
    QTest::newRow("',': quoted comma taken")
        << (commaHeader + u"\nА,4,кг/см2,\"3,8\",кг/см2,115,70,\"0,08\",Гкал/час,1,,\n").toUtf8() << 3.8 << QString();
    // With ',' as separator, an unquoted point is refused even though the text would parse as 3,8.
    QTest::newRow("',': point refused")
        << (commaHeader + u"\nА,4,кг/см2,3.8,кг/см2,115,70,\"0,08\",Гкал/час,1,,\n").toUtf8() << 0.0
        << u"P2: не число «3.8»"_s;
    // The unquoted "3,8" becomes two cells and shifts every later cell one column right. The
    // reason lists each resulting bad cell in column order, ending with the extra-field count.
    QTest::newRow("',': unquoted comma splits the number")
        << (commaHeader + u"\nА,4,кг/см2,3,8,кг/см2,115,70,\"0,08\",Гкал/час,1,,\n").toUtf8() << 0.0
        << u"Ед. P2: неизвестная единица «8»; T1: не число «кг/см2»; Ед. Q: неизвестная единица «0,08»; "
           u"H: не число «Гкал/час»; Регулятор: неизвестная серия «1»; в строке больше полей, чем в заголовке"_s;
}

void TestHeatPointList::decimalPoint()
{
    QFETCH(QByteArray, bytes);
    QFETCH(double, p2);
    QFETCH(QString, readError);

    const ListReadResult list = selection::readHeatPointList(bytes);
    QCOMPARE(list.error, QString());
    QCOMPARE(list.rows.size(), 1);
    QCOMPARE(list.rows.first().readError, readError);
    // The numbers are checked only when the row read cleanly.
    if (readError.isEmpty()) {
        QCOMPARE(list.rows.first().inputs.P2, p2);
        QCOMPARE(list.rows.first().inputs.Q, 0.08);
    }
}

void TestHeatPointList::semicolonPreferredWhenBothSplitTheHeader()
{
    // Split by ";" the header has every column (and one unknown); split by
    // "," as well (the first field unknown, the last empty).
    const QString bothWays = kHeader + u";,Объект,P1,Ед. P1,P2,Ед. P2,T1,T2,Q,Ед. Q,H,";
    // One data row of defaults after the ambiguous header; the test expects the reader to pick
    // ';'.
    const ListReadResult list = selection::readHeatPointList((bothWays + u'\n' + Typed().line() + u'\n').toUtf8());
    QCOMPARE(list.error, QString());
    QCOMPARE(list.separator, QChar(u';'));
    QCOMPARE(list.rows.size(), 1);
    QCOMPARE(list.rows.first().readError, QString());
    QCOMPARE(list.rows.first().inputs.P2, 3.8);
}

void TestHeatPointList::quotedFields()
{
    // A ten-column header with quoted titles, doubled quotes inside a name, a name spanning CRLF
    // and LF, an empty quoted name, and a quoted number.
    const QString text = u"\"Объект\";\"P1\";Ед. P1;P2;Ед. P2;T1;T2;Q;Ед. Q;H\r\n"
                         u"\"ИТП \"\"Северный\"\"; корпус 2\";4;кг/см2;\"3,8\";кг/см2;115;70;0,08;Гкал/час;1\r\n"
                         u"\"Котельная\r\nул. Мира\nдом 1\";4;\"кг/см2\";3,8;кг/см2;115;70;0,08;Гкал/час;\"1\"\r\n"
                         u"\"\";4;кг/см2;3,8;кг/см2;115;70;0,08;Гкал/час;1\r\n"
                         u"После;\"4\";кг/см2;3,8;кг/см2;115;70;0,08;Гкал/час;1\r\n"_s;
    const ListReadResult list = selection::readHeatPointList(text.toUtf8());
    QCOMPARE(list.error, QString());
    QCOMPARE(list.separator, QChar(u';'));
    // The empty quoted name still makes a row, because its other cells are filled.
    QCOMPARE(list.rows.size(), 4);
    QCOMPARE(list.rows[0].name, u"ИТП \"Северный\"; корпус 2"_s);
    QCOMPARE(list.rows[0].inputs.P2, 3.8);
    QCOMPARE(list.rows[1].name, u"Котельная\r\nул. Мира\nдом 1"_s);
    QCOMPARE(list.rows[1].inputs.H, 1.0);
    // An empty name is not a read error.
    QCOMPARE(list.rows[2].name, QString());
    // Line numbers count the line breaks inside quotes.
    QCOMPARE(list.rows[0].lineNumber, 2);
    QCOMPARE(list.rows[1].lineNumber, 3);
    QCOMPARE(list.rows[2].lineNumber, 6);
    QCOMPARE(list.rows[3].lineNumber, 7);
    for (const HeatPointRow &row : list.rows)
        QCOMPARE(row.readError, QString());

    // A quoted comma in a list separated by ",".
    const QString commas = u"Объект,P1,Ед. P1,P2,Ед. P2,T1,T2,Q,Ед. Q,H\n"
                           u"\"ул. Ленина, 5\",4,кг/см2,\"3,8\",кг/см2,115,70,\"0,08\",Гкал/час,1\n"_s;
    const ListReadResult commaList = selection::readHeatPointList(commas.toUtf8());
    // A quoted comma inside a name must not throw off the choice of ','.
    QCOMPARE(commaList.separator, QChar(u','));
    QCOMPARE(commaList.rows.size(), 1);
    QCOMPARE(commaList.rows[0].name, u"ул. Ленина, 5"_s);
    QCOMPARE(commaList.rows[0].readError, QString());
    QCOMPARE(commaList.rows[0].inputs.P2, 3.8);
}

void TestHeatPointList::unclosedQuote()
{
    // The third line opens a quote in P1 that is never closed.
    const QString text = kHeader + u"\n" + Typed().line() + u"\nА;\"4;кг/см2;3,8;кг/см2;115;70;0,08;Гкал/час;1;;\n"
        + Typed().line() + u"\n";
    const ListReadResult list = selection::readHeatPointList(text.toUtf8());
    QCOMPARE(list.error, QString());
    // The quote runs to the end of the text, taking the last row with it.
    QCOMPARE(list.rows.size(), 2);
    // The row before the open quote reads cleanly.
    QCOMPARE(list.rows[0].readError, QString());
    // The reason starts with the missing closing quote, then shows the swallowed text as a bad P1
    // number.
    QVERIFY2(list.rows[1].readError.startsWith(u"P1: нет закрывающей кавычки; P1: не число «4;кг/см2"),
             qPrintable(list.rows[1].readError));
    // The broken row keeps the line number where it began.
    QCOMPARE(list.rows[1].lineNumber, 3);
    // A row with a read error sizes as failed.
    QVERIFY(selection::sizeHeatPoint(list.rows[1]).failed);
}

void TestHeatPointList::badRows_data()
{
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QString>("readError");

    // Changes one copy of the default row, so each case differs from a good row only where its
    // name says.
    const auto with = [](auto change) {
        Typed t;
        change(t);
        return t;
    };
    QTest::newRow("two decimal commas") << with([](Typed &t) { t.p1 = u"4,5,6"_s; }) << u"P1: не число «4,5,6»"_s;
    QTest::newRow("unknown load unit") << with([](Typed &t) { t.qUnit = u"кВт"_s; })
                                       << u"Ед. Q: неизвестная единица «кВт»"_s;
    QTest::newRow("unknown pressure unit")
        << with([](Typed &t) { t.p2Unit = u"атм"_s; }) << u"Ед. P2: неизвестная единица «атм»"_s;
    QTest::newRow("resistance unit typed into H") << with([](Typed &t) { t.h = u"1 м"_s; }) << u"H: не число «1 м»"_s;
    QTest::newRow("empty T1") << with([](Typed &t) { t.t1 = u"  "_s; }) << u"T1: не указано"_s;
    QTest::newRow("empty unit") << with([](Typed &t) { t.p1Unit.clear(); }) << u"Ед. P1: не указана единица"_s;
    QTest::newRow("infinity") << with([](Typed &t) { t.t2 = u"inf"_s; }) << u"T2: не число «inf»"_s;
    QTest::newRow("beyond a double") << with([](Typed &t) { t.q = u"1e400"_s; }) << u"Q: не число «1e400»"_s;
    // The reasons are joined with "; " in column order, not in the order the fields were changed.
    QTest::newRow("every bad field, in column order") << with([](Typed &t) {
        t.qUnit = u"кВт"_s;
        t.p1 = u"abc"_s;
        t.h = QString();
    }) << u"P1: не число «abc»; Ед. Q: неизвестная единица «кВт»; H: не указано"_s;
    QTest::newRow("unknown series") << with([](Typed &t) {
        t.regulator = u"ЖНХ"_s;
        t.range = u"1"_s;
    }) << u"Регулятор: неизвестная серия «ЖНХ»"_s;
    QTest::newRow("range 4") << with([](Typed &t) {
        t.regulator = u"ЖН"_s;
        t.range = u"4"_s;
    }) << u"Диапазон: нет диапазона «4» (1, 2 или 3)"_s;
    // Range 0 is refused even without a series, so the range check does not depend on the
    // regulator cell.
    QTest::newRow("range 0") << with([](Typed &t) { t.range = u"0"_s; })
                             << u"Диапазон: нет диапазона «0» (1, 2 или 3)"_s;
    QTest::newRow("range 1,0") << with([](Typed &t) { t.range = u"1,0"_s; })
                               << u"Диапазон: нет диапазона «1,0» (1, 2 или 3)"_s;
    // A long text is cut to its first 40 characters and an ellipsis in the reason.
    QTest::newRow("long text cut") << with([](Typed &t) { t.p1 = QString(100, u'x'); })
                                   << u"P1: не число «"_s + QString(40, u'x') + u"…»";
    // The tab and U+0001 are each shown as a blank, so the reason stays on one printable line.
    QTest::newRow("control characters shown as blanks")
        << with([](Typed &t) { t.p1 = u"4\t\u00015"_s; }) << u"P1: не число «4  5»"_s;
}

void TestHeatPointList::badRows()
{
    QFETCH(Typed, typed);
    QFETCH(QString, readError);

    const ListReadResult list = selection::readHeatPointList(listOf({Typed(), typed, Typed()}));
    QCOMPARE(list.error, QString());
    QCOMPARE(list.rows.size(), 3);
    const HeatPointRow &bad = list.rows[1];
    QCOMPARE(bad.lineNumber, 3);
    QCOMPARE(bad.readError, readError);
    QVERIFY(!bad.readable());
    // The cells keep the raw texts, so the reader stores each cell before it judges it.
    QCOMPARE(bad.cells, typed.fields());

    const QList<HeatPointSizing> sized = selection::sizeHeatPoints(list);
    QCOMPARE(sized.size(), 3);
    QVERIFY(sized[1].failed);
    // A failed row's only note is its read reason.
    QCOMPARE(sized[1].notes, QStringList{readError});
    QCOMPARE(sized[1].lineNumber, 3);
    for (const selection::DeviceSizing *device :
         {&sized[1].elevatorSizing, &sized[1].twoWay, &sized[1].threeWay, &sized[1].regulator})
        QVERIFY(!device->sized && device->lines.isEmpty());
    QVERIFY(!sized[1].flow && !sized[1].requiredKvy);
    // The rows around the bad one size as usual.
    for (const qsizetype good : {0, 2}) {
        QVERIFY(!sized[good].failed);
        QCOMPARE(sized[good].twoWay.models, QStringList{u"ДМН-25/24.5"_s});
    }
}

void TestHeatPointList::header_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("error");

    const QString row = Typed().line();
    QTest::newRow("as in the template") << kHeader << row << QString();
    // The regulator and range columns may be left out of the header.
    QTest::newRow("without the regulator's columns")
        << u"Объект;P1;Ед. P1;P2;Ед. P2;T1;T2;Q;Ед. Q;H"_s << u"ИТП;4;кг/см2;3,8;кг/см2;115;70;0,08;Гкал/час;1"_s
        << QString();
    QTest::newRow("case and blanks") << u" объект ;p1;ЕД. p1\t; P2;ед. P2;t1;T2 ;q;ЕД. Q;h;РЕГУЛЯТОР;  диапазон"_s
                                     << row << QString();
    // The columns may come in any order, and unknown titles are ignored. The data follow the
    // header's order.
    QTest::newRow("another order, unknown columns")
        << u"№;H;Ед. Q;Q;T2;T1;Ед. P2;P2;Ед. P1;P1;Объект;Примечание"_s
        << u"7;1;Гкал/час;0,08;70;115;кг/см2;3,8;кг/см2;4;ИТП;что угодно"_s << QString();
    // Blank lines and a row of bare separators may come before the header.
    QTest::newRow("after blank lines") << u"\n;;;\n  \n"_s + kHeader << row << QString();
    QTest::newRow("P2 missing") << u"Объект;P1;Ед. P1;Ед. P2;T1;T2;Q;Ед. Q;H"_s << row
                                << u"В заголовке списка нет столбца «P2»"_s;
    QTest::newRow("two missing") << u"Объект;P1;Ед. P1;P2;Ед. P2;T1;T2;Q;Регулятор"_s << row
                                 << u"В заголовке списка нет столбцов «Ед. Q», «H»"_s;
    QTest::newRow("title spelled otherwise")
        << u"Объект;P1;Ед.P1;P2;Ед. P2;T1;T2;Q;Ед. Q;H"_s << row << u"В заголовке списка нет столбца «Ед. P1»"_s;
    // Titles are matched without regard to case, so "p1" repeats P1.
    QTest::newRow("a column twice") << kHeader + u";p1" << row << u"В заголовке списка дважды указан столбец «P1»"_s;
    // A data row read as the header matches none of the ten required titles; the two optional
    // titles are not listed.
    QTest::newRow("a data row first")
        << row << row
        << u"В заголовке списка нет столбцов «Объект», «P1», «Ед. P1», «P2», «Ед. P2», «T1», «T2», «Q», «Ед. Q», «H»"_s;
    QTest::newRow("comma list missing a column")
        << u"Объект,P1,Ед. P1,P2,Ед. P2,T1,T2,Q,Ед. Q"_s << QString() << u"В заголовке списка нет столбца «H»"_s;
    // An empty text and one of blanks only give the same message.
    QTest::newRow("nothing") << QString() << QString() << u"Список пуст: в нем нет ни заголовка, ни строк"_s;
    QTest::newRow("blank lines only") << u"\r\n  \n\t\r"_s << QString()
                                      << u"Список пуст: в нем нет ни заголовка, ни строк"_s;
}

void TestHeatPointList::header()
{
    QFETCH(QString, header);
    QFETCH(QString, row);
    QFETCH(QString, error);

    const ListReadResult list = selection::readHeatPointList((header + u'\n' + row + u'\n').toUtf8());
    QCOMPARE(list.error, error);
    // A header error leaves no rows.
    if (!error.isEmpty()) {
        QVERIFY(list.rows.isEmpty());
        return;
    }
    QCOMPARE(list.rows.size(), 1);
    const HeatPointRow &read = list.rows.first();
    QCOMPARE(read.readError, QString());
    QCOMPARE(read.name, u"ИТП"_s);
    QCOMPARE(read.inputs.P1, 4.0);
    QCOMPARE(read.inputs.P2, 3.8);
    QCOMPARE(read.inputs.T1, 115.0);
    QCOMPARE(read.inputs.T2, 70.0);
    QCOMPARE(read.inputs.Q, 0.08);
    QCOMPARE(read.inputs.H, 1.0);
}

void TestHeatPointList::emptyRowsSkipped()
{
    const QString text = kHeader + u"\n\n" + Typed().line() + u"\n;;;;;;;;;;;\n   ;\t;  \n\"\";\"  \"\n\r\n"
        + Typed().line() + u"\n\n\n";
    const ListReadResult list = selection::readHeatPointList(text.toUtf8());
    QCOMPARE(list.error, QString());
    QCOMPARE(list.rows.size(), 2);
    QCOMPARE(list.rows[0].lineNumber, 3);
    QCOMPARE(list.rows[1].lineNumber, 8);
    QCOMPARE(selection::sizeHeatPoints(list).size(), 2);
}

void TestHeatPointList::templateReadsBackAndSizes()
{
    // The template must read back with ';' into rows that size, each proposing both valves.
    const QString text = selection::heatPointListTemplate();
    QVERIFY(text.startsWith(kHeader + u'\n'));
    const ListReadResult list = selection::readHeatPointList(text.toUtf8());
    QCOMPARE(list.error, QString());
    QCOMPARE(list.separator, QChar(u';'));
    QCOMPARE(list.rows.size(), 2);
    for (const HeatPointRow &row : list.rows) {
        // On failure, the message shows both the read reason and the conversion error.
        QVERIFY2(row.readable(), qPrintable(row.readError + row.mathError));
        QVERIFY(!row.name.isEmpty());
    }
    const QList<HeatPointSizing> sized = selection::sizeHeatPoints(list);
    QCOMPARE(sized.size(), 2);
    for (const HeatPointSizing &row : sized) {
        QVERIFY2(!row.failed, qPrintable(row.note()));
        QVERIFY(!row.twoWay.models.isEmpty());
        QVERIFY(!row.threeWay.models.isEmpty());
    }
}

void TestHeatPointList::hostileInput()
{
    const QByteArray good = Typed().line().toUtf8();
    const QByteArray header = kHeader.toUtf8();

    // NUL bytes inside fields are text like any other.
    const QByteArray nulByte(1, '\0');
    // NUL bytes in the name and in P1. The test expects each one to read as a single character,
    // shown as a blank in the reason.
    const QByteArray nul =
        header + "\n" + good + "\nИТП" + nulByte + ";4" + nulByte + ";кг/см2;3,8;кг/см2;115;70;0,08;Гкал/час;1;;\n";
    ListReadResult list = selection::readHeatPointList(nul);
    QCOMPARE(list.rows.size(), 2);
    QCOMPARE(list.rows[1].readError, u"P1: не число «4 »"_s);

    // A field of 10 MB: the reason stays short.
    const QByteArray huge =
        header + "\nИТП;" + QByteArray(10 * 1024 * 1024, '7') + "x;кг/см2;3,8;кг/см2;115;70;0,08;Гкал/час;1;;\n";
    // A 10 MiB P1 cell must still read as one row, with a reason of under 100 characters.
    list = selection::readHeatPointList(huge);
    QCOMPARE(list.rows.size(), 1);
    QVERIFY(list.rows[0].readError.startsWith(u"P1: не число «777"));
    QVERIFY(list.rows[0].readError.size() < 100);
    QVERIFY(selection::sizeHeatPoints(list).first().failed);

    // Bytes that are not UTF-8 are read as Windows-1251, whatever they hold.
    QByteArray noise;
    // Every byte value from 0 to 255, on one line between a Windows-1251 header and a good row.
    for (int i = 0; i < 256; ++i)
        noise += char(i);
    list =
        selection::readHeatPointList(windows1251(kHeader) + "\n" + noise + "\n" + windows1251(Typed().line()) + "\n");
    QCOMPARE(list.encoding, ListEncoding::Windows1251);
    // At least the trailing good row survives the noise line.
    QVERIFY(!list.rows.isEmpty());
    QCOMPARE(list.rows.last().readError, QString());
    // The sizing only has to complete; its results are not checked.
    selection::sizeHeatPoints(list);

    // Separators, quotes and line ends alone.
    const QList<QByteArray> odd{QByteArray("\""),         QByteArray("\"\"\""),       QByteArray(";;;;"),
                                QByteArray(",\r\r\n\","), QByteArray("\xEF\xBB\xBF"), QByteArray("\xEF\xBB"),
                                header + "\n\"",          header + "\n;\"\n\"\"\""};
    // Fragments of separators, quotes, line ends and byte-order marks. Each must give a list-level
    // error or at most one row, and then size without failing to complete.
    for (const QByteArray &bytes : odd) {
        list = selection::readHeatPointList(bytes);
        QVERIFY(!list.error.isEmpty() || list.rows.size() <= 1);
        selection::sizeHeatPoints(list);
    }
}

void TestHeatPointList::hundredThousandRows()
{
    constexpr int count = 100000;
    const QByteArray row = (Typed().line() + u'\n').toUtf8();
    QByteArray bytes = (kHeader + u'\n').toUtf8();
    // One allocation for the whole text, so building it does not dominate the test's time.
    bytes.reserve(bytes.size() + row.size() * count);
    for (int i = 0; i < count; ++i)
        bytes += row;
    const ListReadResult list = selection::readHeatPointList(bytes);
    QCOMPARE(list.rows.size(), count);
    QCOMPARE(list.rows.last().lineNumber, count + 1);
    const QList<HeatPointSizing> sized = selection::sizeHeatPoints(list);
    QCOMPARE(sized.size(), count);
    // The last row sizes like the first, so nothing drifts across many rows.
    QCOMPARE(sized.last().twoWay.models, QStringList{u"ДМН-25/24.5"_s});
}

// Expands to the test runner's main for this class. The .moc include that follows is needed
// because the Q_OBJECT class is declared in this .cpp file.
PODBOR_CORE_TEST_MAIN(TestHeatPointList)
#include "tst_heat_point_list.moc"

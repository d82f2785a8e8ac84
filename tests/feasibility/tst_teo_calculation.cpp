// The heating and hot-water calculations, the combined payback and the input
// listing, against the worked examples and their zero divisors.

#include "feasibility/teo_calculation.h"
#include "feasibility/teo_listing.h"
#include "support/test_main.h"
#include "teo_fixtures.h"

#include <functional>

using namespace feasibility;

using namespace Qt::StringLiterals;

namespace {

// The payback lines have fixed prefixes. The tables look a line up by its prefix, because choice 3
// leaves it out.
const QString heatingPaybackStart = QStringLiteral(
    "4.     Срок окупаемости комплекса работ  по внедрению регуляторов расхода тепловой энергии в системе отопления: ");
const QString hotWaterPaybackStart = QStringLiteral(
    "4.     Срок окупаемости комплекса работ  по внедрению регуляторов расхода тепловой энергии в системе ГВС: ");

// Builds one line of step 3. `kind` picks the required or night wording, and the temperature,
// saving and percent are passed as already-formatted text.
QString savingLine(const QString &kind, const QString &temperature, const QString &saving, const QString &percent)
{
    return QStringLiteral("      Снизив температуру в помещении до ") + kind + u' ' + temperature
        + QStringLiteral(" C получим экономию тепловой энергии: ") + saving
        + QStringLiteral(" Гкал/год что составляет ") + percent + QStringLiteral(" %");
}

// Returns the first line with this prefix, or a null QString. A missing payback line then compares
// equal to an empty expected value.
QString lineStartingWith(const QStringList &lines, const QString &start)
{
    for (const QString &line : lines)
        if (line.startsWith(start))
            return line;
    return QString();
}

using Change = std::function<void(TTeoBlank &)>;

} // namespace

// These declarations let a std::function and the error enum serve as QTest data columns and be
// passed through QFETCH.
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(MathError::Kind)

class TestTeoCalculation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void heatingWorkedExampleInFull();
    void heatingAmounts_data();
    void heatingAmounts();
    void hotWaterWorkedExampleInFull();
    void hotWaterAmounts_data();
    void hotWaterAmounts();
    void combinedPaybackOfTheWorkedExample();
    void zeroDivisorsKeepTheLinesBefore_data();
    void zeroDivisorsKeepTheLinesBefore();
    void inputListings_data();
    void inputListings();
    void headerLines();
};

void TestTeoCalculation::heatingWorkedExampleInFull()
{
    // Choice 1 means heating alone, so the payback line is listed. The yearly amount is 24 h * 220
    // days * 0.15 = 792. The lowered hours are 158 * 16 + 78 * 24 = 4400, which leaves 880 day
    // hours.
    const CalculationLines result = teoOt(workedExampleBlank(), 1);
    // Required saving: 0.15 * 880 * (26 - 22) / (26 + 4.6) = 17,255. Night saving: 0.15 * 4400 *
    // 10 / 30.6 = 215,686. These are 2.2% and 27.2% of 792, and adding the fixed 2% gives 31.4%.
    const QStringList expected = {
        QStringLiteral("ОТОПЛЕНИЕ."),
        QStringLiteral(
            "1. Экономический эффект от внедрения регуляторов расхода тепловой энергии на отопление в жилом доме "
            "г. Город  ул. Улица д. 10 имеет следующие составляющие:"),
        QStringLiteral(
            " -   экономия тепловой энергии за счет поддержания комфортной температуры воздуха в помещениях путём "
            "соблюдения заданного графика зависимости температуры теплоносителя, поступающего в систему "
            "отопления, от температуры наружного воздуха;"),
        QStringLiteral(" -   ликвидация весенне-осенних перетопов зданий;"),
        QStringLiteral(" -   ограничение температуры теплоносителя, возвращаемого в тепловую сеть"),
        QStringLiteral(" -   ночное снижение температуры теплоносителя;"),
        QStringLiteral("2.   При работе без системы регулирования данное здание потребляет за отопительный период : "
                       "792,00 Гкал/год"),
        QStringLiteral("3.    Расчет годовой экономии тепловой энергии."),
        savingLine(QStringLiteral("требуемой"), QStringLiteral("22,00"), QStringLiteral("17,255"),
                   QStringLiteral("2,2")),
        savingLine(QStringLiteral("ночной"), QStringLiteral("16,00"), QStringLiteral("215,686"),
                   QStringLiteral("27,2")),
        QStringLiteral(
            "             Кроме того, экономия тепловой энергии за счет поддержания комфортной температуры воздуха "
            "в помещении путем соблюдения заданного графика зависимости температуры теплоносителя от температуры"),
        QStringLiteral("наружного воздуха составит минимум 2% (принимается на основании практических наработок)"),
        QStringLiteral(
            "             Таки образом, суммарный эффект от установки регулятора на объекте составит 31,4% экономии "
            "тепловой энергии"),
        QStringLiteral("    Годовая экономия денежных средств составит:399,61 тыс. руб."),
        heatingPaybackStart + QStringLiteral("1,44 лет."),
        QString(),
    };
    QCOMPARE(result.lines, expected);
    QVERIFY(!result.error);
    // 17.255 + 215.686 + 2% of 792 (15.84) = 248.78 Gcal. Times 1606.29 per Gcal, that is 399.61
    // thousand, and 573.82 / 399.61 gives a payback of 1.44 years.
    QVERIFY(qAbs(result.saving - 248.78) < 0.005);
}

void TestTeoCalculation::heatingAmounts_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("yearly");
    QTest::addColumn<QString>("requiredLine");
    QTest::addColumn<QString>("nightLine"); // empty: none
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("money");
    QTest::addColumn<QString>("payback"); // empty: not listed
    QTest::addColumn<double>("saving");

    const QString req = QStringLiteral("требуемой");
    const QString night = QStringLiteral("ночной");
    QTest::newRow("set-back on, heating alone")
        << Change([](TTeoBlank &) {}) << 1 << u"792,00"_s << savingLine(req, u"22,00"_s, u"17,255"_s, u"2,2"_s)
        << savingLine(night, u"16,00"_s, u"215,686"_s, u"27,2"_s) << u"31,4"_s << u"399,61"_s << u"1,44"_s << 248.78;
    // With no set-back, all 5280 hours count toward the required saving: 792 * 4 / 30.6 = 103.529.
    // Adding 15.84 gives a saving of 119.37.
    QTest::newRow("set-back off, heating alone") << Change([](TTeoBlank &b) { b.NightSetback = false; }) << 1
                                                 << u"792,00"_s << savingLine(req, u"22,00"_s, u"103,529"_s, u"13,1"_s)
                                                 << QString() << u"15,1"_s << u"191,74"_s << u"2,99"_s << 119.37;
    // Choice 3 produces the same amounts as choice 1 but drops the heating payback line, which is
    // left to combinedPayback.
    QTest::newRow("set-back on, both systems: no payback line")
        << Change([](TTeoBlank &) {}) << 3 << u"792,00"_s << savingLine(req, u"22,00"_s, u"17,255"_s, u"2,2"_s)
        << savingLine(night, u"16,00"_s, u"215,686"_s, u"27,2"_s) << u"31,4"_s << u"399,61"_s << QString() << 248.78;
    // 0,15 MW: every amount scales by 0.8598, the per cents stay.
    QTest::newRow("load typed in MW") << Change([](TTeoBlank &b) { b.LoadOt = 0.15 * 0.8598; }) << 1 << u"680,96"_s
                                      << savingLine(req, u"22,00"_s, u"14,836"_s, u"2,2"_s)
                                      << savingLine(night, u"16,00"_s, u"185,447"_s, u"27,2"_s) << u"31,4"_s
                                      << u"343,59"_s << u"1,67"_s << 213.90;
    // With no temperature drop, only the fixed 2% remains: 15.84 Gcal, 25.44 thousand, and 573.82
    // / 25.44 = 22.55 years.
    QTest::newRow("required equals existing, no set-back") << Change([](TTeoBlank &b) {
        b.NightSetback = false;
        b.TempReq = 26;
    }) << 1 << u"792,00"_s << savingLine(QStringLiteral("требуемой"), u"26,00"_s, u"0,000"_s, u"0,0"_s)
                                                           << QString() << u"2,0"_s << u"25,44"_s << u"22,55"_s
                                                           << 15.84;
    // 200 holidays: Hlow = 158 * 16 + (62 + 200) * 24 = 8816 h, above 24 * 220.
    QTest::newRow("lowered hours beyond the period give a negative day saving")
        << Change([](TTeoBlank &b) { b.Holidays = 200; }) << 1 << u"792,00"_s
        << savingLine(req, u"22,00"_s, u"-69,333"_s, u"-8,8"_s)
        << savingLine(night, u"16,00"_s, u"432,157"_s, u"54,6"_s) << u"47,8"_s << u"608,24"_s << u"0,94"_s << 378.66;
}

void TestTeoCalculation::heatingAmounts()
{
    QFETCH(Change, change);
    QFETCH(int, choice);
    TTeoBlank blank = workedExampleBlank();
    change(blank);
    const CalculationLines result = teoOt(blank, choice);

    QFETCH(QString, yearly);
    QFETCH(QString, requiredLine);
    QFETCH(QString, nightLine);
    QFETCH(QString, total);
    QFETCH(QString, money);
    QFETCH(QString, payback);
    QFETCH(double, saving);
    QVERIFY(!result.error);
    QVERIFY(result.lines.contains(
        QStringLiteral("2.   При работе без системы регулирования данное здание потребляет за отопительный период : ")
        + yearly + QStringLiteral(" Гкал/год")));
    // The required line must sit at index 8. Index 9 holds the night line when there is a
    // set-back; otherwise it must not mention the night.
    const qsizetype at = result.lines.indexOf(requiredLine);
    QVERIFY2(at == 8, qPrintable(result.lines.value(8)));
    if (nightLine.isEmpty())
        QVERIFY(!result.lines[9].contains(QStringLiteral("ночной")));
    else
        QCOMPARE(result.lines[9], nightLine);
    QVERIFY(result.lines.contains(
        QStringLiteral("             Таки образом, суммарный эффект от установки регулятора на объекте составит ")
        + total + QStringLiteral("% экономии тепловой энергии")));
    QVERIFY(result.lines.contains(QStringLiteral("    Годовая экономия денежных средств составит:") + money
                                  + QStringLiteral(" тыс. руб.")));
    QCOMPARE(lineStartingWith(result.lines, heatingPaybackStart),
             payback.isEmpty() ? QString() : heatingPaybackStart + payback + QStringLiteral(" лет."));
    QCOMPARE(result.lines.last(), QString());
    // This tolerance is wider than the printed 0.005, to cover rounding in the row values.
    QVERIFY2(qAbs(result.saving - saving) < 0.01, qPrintable(QString::number(result.saving)));
}

void TestTeoCalculation::hotWaterWorkedExampleInFull()
{
    // The hot-water bullets use nine non-breaking spaces after the dash, not ordinary spaces.
    const QString nbsp9(9, QChar(0x00A0));
    // Choice 2 means hot water alone. The ratio is (55 - 15) / (55 - 5) = 0.8, and the effective
    // days are 220 + 0.8 * 130 * 0.8 = 303.2. Then 24 * 0.11 * 0.5 * 303.2 = 400.22.
    const CalculationLines result = teoGvs(workedExampleBlank(), 2);
    // With the set-back on, the saving is 15% of 400.22 = 60.03 Gcal. That is 96.43 thousand, and
    // 573.82 / 96.43 gives 5.95 years.
    const QStringList expected = {
        QStringLiteral("ГОРЯЧЕЕ ВОДОСНАБЖЕНИЕ."),
        QStringLiteral(
            "1.  Экономический эффект от внедрения регуляторов расхода тепловой энергии на горячее водоснабжение в "
            "жилом доме г. Город  ул. Улица д. 10 имеет следующие составляющие:"),
        QStringLiteral(" -") + nbsp9
            + QStringLiteral(
                " экономия тепловой энергии за счет поддержание требуемой температуры горячей воды в системе ГВС;"),
        QStringLiteral(" -") + nbsp9
            + QStringLiteral(" автоматическое снижение температуры горячей воды в ночное время."),
        QStringLiteral(
            "2.   Годовой расход теплоты на нужды горячего водоснабжения на объекте г. Город  ул. Улица д. 10  "
            "составляет :400,22 Гкал/год"),
        QStringLiteral("3.    Расчет годовой экономии тепловой энергии."),
        QStringLiteral("    Годовая экономия тепловой энергии составит:60,03 Гкал"),
        QStringLiteral("    Годовая экономия денежных средств составит:96,43 тыс. руб."),
        hotWaterPaybackStart + QStringLiteral("5,95 лет."),
        QString(),
    };
    QCOMPARE(result.lines, expected);
    QVERIFY(!result.error);
    QVERIFY(qAbs(result.saving - 60.03) < 0.005);
}

void TestTeoCalculation::hotWaterAmounts_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("yearly");
    QTest::addColumn<QString>("saving");
    QTest::addColumn<QString>("money");
    QTest::addColumn<QString>("payback"); // empty: not listed

    QTest::newRow("set-back on") << Change([](TTeoBlank &) {}) << 2 << u"400,22"_s << u"60,03"_s << u"96,43"_s
                                 << u"5,95"_s;
    // With the set-back off, only 2% is saved: 8.00 Gcal, 12.86 thousand and 44.63 years.
    QTest::newRow("set-back off") << Change([](TTeoBlank &b) { b.NightSetbackGvs = false; }) << 2 << u"400,22"_s
                                  << u"8,00"_s << u"12,86"_s << u"44,63"_s;
    // Choice 3 keeps the hot-water amounts and leaves out only the payback line.
    QTest::newRow("both systems: no payback")
        << Change([](TTeoBlank &) {}) << 3 << u"400,22"_s << u"60,03"_s << u"96,43"_s << QString();
    // 24 * 0.11 * 0.5 * 350: no days outside the heating period.
    QTest::newRow("350 days drop the summer term")
        << Change([](TTeoBlank &b) { b.Days = 350; }) << 2 << u"462,00"_s << u"69,30"_s << u"111,32"_s << u"5,15"_s;
    // Ratio 1: 220 + 0.8 * 130 = 324 days.
    QTest::newRow("summer and winter mains alike") << Change([](TTeoBlank &b) { b.TempColdSummer = 5; }) << 2
                                                   << u"427,68"_s << u"64,15"_s << u"103,05"_s << u"5,57"_s;
    // 400 days: the summer term is negative, 24 * 0.11 * 0.5 * (400 - 0.8 * 50 * 40 / 50) = 485,76.
    QTest::newRow("a period beyond 350 days is not limited")
        << Change([](TTeoBlank &b) { b.Days = 400; }) << 2 << u"485,76"_s << u"72,86"_s << u"117,04"_s << u"4,90"_s;
}

void TestTeoCalculation::hotWaterAmounts()
{
    QFETCH(Change, change);
    QFETCH(int, choice);
    QFETCH(QString, yearly);
    QFETCH(QString, saving);
    QFETCH(QString, money);
    QFETCH(QString, payback);
    TTeoBlank blank = workedExampleBlank();
    change(blank);
    const CalculationLines result = teoGvs(blank, choice);

    QVERIFY(!result.error);
    QVERIFY2(result.lines.value(4).endsWith(QStringLiteral("составляет :") + yearly + QStringLiteral(" Гкал/год")),
             qPrintable(result.lines.value(4)));
    QCOMPARE(result.lines.value(6),
             QStringLiteral("    Годовая экономия тепловой энергии составит:") + saving + QStringLiteral(" Гкал"));
    QCOMPARE(result.lines.value(7),
             QStringLiteral("    Годовая экономия денежных средств составит:") + money + QStringLiteral(" тыс. руб."));
    QCOMPARE(lineStartingWith(result.lines, hotWaterPaybackStart),
             payback.isEmpty() ? QString() : hotWaterPaybackStart + payback + QStringLiteral(" лет."));
    QCOMPARE(result.lines.size(), payback.isEmpty() ? 9 : 10);
    QCOMPARE(result.lines.last(), QString());
}

// The savings from the two choice-3 runs are combined and priced together: (248.78 + 60.03) *
// 1.60629 = 496.04 thousand. CostTotal 573.82 divided by that gives 1.16 years.
void TestTeoCalculation::combinedPaybackOfTheWorkedExample()
{
    const TTeoBlank blank = workedExampleBlank();
    const CalculationLines heating = teoOt(blank, 3);
    const CalculationLines hotWater = teoGvs(blank, 3);
    const CalculationLines total = combinedPayback(blank, heating.saving, hotWater.saving);
    QVERIFY(!total.error);
    QCOMPARE(total.lines,
             QStringList({QStringLiteral("ОБЩИЙ ИТОГ."),
                          QStringLiteral(" Срок окупаемости комплекса работ  по внедрению регуляторов расхода тепловой "
                                         "энергии: 1,16 лет."),
                          QString()}));
}

// Each row breaks one division. It records the error kind, how many lines came out before it, and
// the start of the last of them.
void TestTeoCalculation::zeroDivisorsKeepTheLinesBefore_data()
{
    using Calculation = std::function<CalculationLines(const TTeoBlank &)>;
    QTest::addColumn<Calculation>("calculation");
    QTest::addColumn<Change>("change");
    QTest::addColumn<MathError::Kind>("error");
    QTest::addColumn<int>("linesKept");
    QTest::addColumn<QString>("lastLineStart");

    const Calculation heating1 = [](const TTeoBlank &b) { return teoOt(b, 1); };
    const Calculation heating3 = [](const TTeoBlank &b) { return teoOt(b, 3); };
    const Calculation hotWater2 = [](const TTeoBlank &b) { return teoGvs(b, 2); };
    // Savings of 100 and -100 add up to zero, so the combined division has a zero divisor.
    const Calculation both = [](const TTeoBlank &b) { return combinedPayback(b, 100, -100); };
    const auto div0 = MathError::Kind::DivisionByZero;
    const auto invalid = MathError::Kind::InvalidOperation;
    const QString step5 = QStringLiteral("3.    Расчет годовой экономии");
    const QString moneyLine = QStringLiteral("    Годовая экономия денежных средств составит:0,00");

    // 26 - (-4.6) becomes -4.6 - (-4.6) = 0. The run stops after step 3's heading, with 8 lines.
    QTest::newRow("heating: existing equals outdoor")
        << heating1 << Change([](TTeoBlank &b) { b.TempExist = -4.6; }) << div0 << 8 << step5;
    // Both the temperature drop and its divisor are now zero. A 0/0 is reported as an invalid
    // operation, not a division by zero.
    QTest::newRow("heating: all three temperatures equal") << heating1 << Change([](TTeoBlank &b) {
        b.TempExist = -4.6;
        b.TempReq = -4.6;
    }) << invalid << 8 << step5;
    // A zero load makes both the yearly amount and the saving zero, so the percentage is 0/0.
    QTest::newRow("heating: zero load, no set-back") << heating1 << Change([](TTeoBlank &b) {
        b.LoadOt = 0;
        b.NightSetback = false;
    }) << invalid << 8 << step5;
    // Zero days make the yearly amount zero while the lowered hours stay non-zero. The percentage
    // of a non-zero saving then has a zero divisor.
    QTest::newRow("heating: zero days with set-back")
        << heating1 << Change([](TTeoBlank &b) { b.Days = 0; }) << div0 << 8 << step5;
    QTest::newRow("heating: zero price, heating alone")
        << heating1 << Change([](TTeoBlank &b) { b.GkalPrice = 0; }) << div0 << 14 << moneyLine;
    // Choice 3 still fails at the same point, even though its payback line would not be listed.
    QTest::newRow("heating: zero price, both systems")
        << heating3 << Change([](TTeoBlank &b) { b.GkalPrice = 0; }) << div0 << 14 << moneyLine;
    // With both the cost and the money zero, the payback becomes 0/0.
    QTest::newRow("heating: zero price and zero cost") << heating1 << Change([](TTeoBlank &b) {
        b.GkalPrice = 0;
        b.CostOt = 0;
    }) << invalid << 14 << moneyLine;
    // With the hot water at winter-mains temperature, the ratio's divisor 55 - 5 becomes 0. Only
    // the 4 lines up to the second bullet are kept.
    QTest::newRow("hot water: hot equals winter mains")
        << hotWater2 << Change([](TTeoBlank &b) { b.TempHot = 5; }) << div0 << 4
        << QString(QStringLiteral(" -") + QString(9, QChar(0x00A0)) + QStringLiteral(" автоматическое"));
    // At 350 days with all three temperatures equal, the ratio is 0/0.
    QTest::newRow("hot water: all at 350 days, ratio 0/0") << hotWater2 << Change([](TTeoBlank &b) {
        b.Days = 350;
        b.TempHot = 5;
        b.TempColdSummer = 5;
    }) << invalid << 4 << QString(QStringLiteral(" -") + QString(9, QChar(0x00A0)) + QStringLiteral(" автоматическое"));
    QTest::newRow("hot water: zero price")
        << hotWater2 << Change([](TTeoBlank &b) { b.GkalPrice = 0; }) << div0 << 8 << moneyLine;
    QTest::newRow("hot water: zero load")
        << hotWater2 << Change([](TTeoBlank &b) { b.LoadGvs = 0; }) << div0 << 8 << moneyLine;
    QTest::newRow("both: savings summing to zero")
        << both << Change([](TTeoBlank &) {}) << div0 << 1 << QStringLiteral("ОБЩИЙ ИТОГ.");
    QTest::newRow("both: zero total cost over zero saving")
        << both << Change([](TTeoBlank &b) { b.CostTotal = 0; }) << invalid << 1 << QStringLiteral("ОБЩИЙ ИТОГ.");
}

// Starts from the worked example and applies only the row's change, so each row tests one divisor.
void TestTeoCalculation::zeroDivisorsKeepTheLinesBefore()
{
    using Calculation = std::function<CalculationLines(const TTeoBlank &)>;
    QFETCH(Calculation, calculation);
    QFETCH(Change, change);
    QFETCH(MathError::Kind, error);
    QFETCH(int, linesKept);
    QFETCH(QString, lastLineStart);
    TTeoBlank blank = workedExampleBlank();
    change(blank);
    const CalculationLines result = calculation(blank);
    QVERIFY(result.error.has_value());
    QCOMPARE(*result.error, error);
    QCOMPARE(result.lines.size(), linesKept);
    QVERIFY2(result.lines.last().startsWith(lastLineStart), qPrintable(result.lines.last()));
}

void TestTeoCalculation::inputListings_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("setBack");
    QTest::addColumn<QStringList>("expected");

    const QStringList heatingOn = {
        QStringLiteral("ИСХОДНЫЕ ПАРАМЕТРЫ ОТОПЛЕНИЯ"),
        QStringLiteral("Среднечасовой расход тепла за отопительный период 0,15 Гкал/час"),
        QStringLiteral("Существующая температура внутреннего воздуха отапливаемых зданий 26,00 C"),
        QStringLiteral("Требуемая температура внутреннего воздуха отапливаемых зданий 22,00 C"),
        QStringLiteral("Температура внутреннего воздуха в ночной период 16,00 C"),
        QStringLiteral("Средняя температура наружного воздуха за отопительный период -4,60 C"),
        QStringLiteral("Средняя температуры воздуха наиболее холодной пятидневки -27,00 C"),
        QStringLiteral("С автоматическим снижением температуры теплоносителя в ночной период"),
    };
    QStringList heatingOff = heatingOn;
    // Without a set-back, the night temperature line at index 4 is dropped, and the closing line
    // switches to the "without" wording.
    heatingOff.removeAt(4);
    heatingOff.last() = QStringLiteral("Без автоматического снижения температуры теплоносителя в ночной период");
    const QStringList hotWaterOn = {
        QStringLiteral("ИСХОДНЫЙ ПАРАМЕТРЫ ГОРЯЧЕГО ВОДОСНАБЖЕНИЯ"),
        QStringLiteral("Среднечасовой расход тепла за отопительный период 0,11 Гкал/час"),
        QStringLiteral("Температура горячей воды 55,00 C"),
        QStringLiteral("Температура холодной (водопроводной) воды в летний период 15,00 C"),
        QStringLiteral("Температура холодной (водопроводной) воды в зимний период 5,00 C"),
        QStringLiteral("С автоматическим снижением температуры горячей воды в ночной период"),
    };
    QStringList hotWaterOff = hotWaterOn;
    hotWaterOff.last() = QStringLiteral("Без автоматического снижения температуры горячей воды в ночной период");
    const QString h8 =
        QStringLiteral("Стоимость работ по установке системы регулирования отопления (тыс. руб.)573,82 тыс. руб.");
    const QString w6 =
        QStringLiteral("Стоимость работ по установке системы регулирования ГВС (тыс. руб.)573,82 тыс. руб.");
    const QString t = QStringLiteral(
        "Стоимость работ по установке системы регулирования ОТОМЛЕНИЯ И ГВС (тыс. руб.)573,82 тыс. руб.");

    // With heating alone, the closing heading is spelled "Расчет ТЭО."; both other choices use
    // "РАСЧЕТ ТЭО.".
    QTest::newRow("heating, set-back on")
        << 1 << true << (heatingOn + QStringList{h8, QString(), QStringLiteral("Расчет ТЭО.")});
    QTest::newRow("heating, set-back off")
        << 1 << false << (heatingOff + QStringList{h8, QString(), QStringLiteral("Расчет ТЭО.")});
    QTest::newRow("hot water, set-back on")
        << 2 << true << (hotWaterOn + QStringList{w6, QString(), QStringLiteral("РАСЧЕТ ТЭО.")});
    QTest::newRow("hot water, set-back off")
        << 2 << false << (hotWaterOff + QStringList{w6, QString(), QStringLiteral("РАСЧЕТ ТЭО.")});
    // Choice 3 lists the heating block, an empty line and the hot-water block, then one shared
    // cost line taken from CostTotal.
    QTest::newRow("both") << 3 << true
                          << (heatingOn + QStringList{QString()} + hotWaterOn
                              + QStringList{t, QString(), QStringLiteral("РАСЧЕТ ТЭО.")});
}

void TestTeoCalculation::inputListings()
{
    QFETCH(int, choice);
    QFETCH(bool, setBack);
    QFETCH(QStringList, expected);
    TTeoBlank blank = workedExampleBlank();
    // Both flags follow the row, so each row sets the wording for whichever block its choice
    // lists.
    blank.NightSetback = setBack;
    blank.NightSetbackGvs = setBack;
    QCOMPARE(inputListing(blank, choice), expected);
}

void TestTeoCalculation::headerLines()
{
    // The three arguments appear unchanged, spaces included, after a fixed title. The price is
    // given as ready-made text, and an empty line closes the header.
    QCOMPARE(studyHeader(QStringLiteral("Система отопления"), QStringLiteral(" дом "), QStringLiteral("1606,290")),
             QStringList({QStringLiteral("Технико-экономическое обоснование реконструкции ИТП"),
                          QStringLiteral("Система отопления"), QStringLiteral(" дом "),
                          QStringLiteral("при стоимости одной Гкал 1606,290"), QString()}));
}

PODBOR_CORE_TEST_MAIN(TestTeoCalculation)
#include "tst_teo_calculation.moc"

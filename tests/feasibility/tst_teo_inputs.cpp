// Reading the feasibility inputs: the reading order per system choice, the
// first unreadable text ending the reading, night hours and load units.

#include "feasibility/teo_inputs.h"
#include "support/test_main.h"
#include "teo_fixtures.h"

#include <functional>

using namespace feasibility;

using namespace Qt::StringLiterals;

namespace {

// One input as the reading sees it: the text it reads (none for a check box)
// and the field it fills.
struct Field {
    // Label used to name data rows, to pick the field to spoil and to match a field against the
    // list of fields that were read.
    QString name;
    // Points at the text the reading parses for this field. It is null for the two check boxes, so
    // no data row spoils them. NightHours points at nightStart only, so spoiling it changes just
    // the start hour.
    QString TeoInputTexts::*text;
    // Pulls this field out of a TTeoBlank as a QVariant, so the tests can compare any field, read
    // or left alone, in one loop over allFields().
    std::function<QVariant(const TTeoBlank &)> value;
};

// The fields in the order they are read for each choice.
QList<Field> readingOrder(int choice)
{
    // Read first for every choice. For choice 0 they are the only fields, which the test takes as
    // the first three of the full list.
    const QList<Field> general = {
        {u"ObjectName"_s, &TeoInputTexts::objectName, [](const TTeoBlank &b) { return QVariant(b.ObjectName); }},
        {u"GkalPrice"_s, &TeoInputTexts::gkalPrice, [](const TTeoBlank &b) { return QVariant(b.GkalPrice); }},
        {u"Days"_s, &TeoInputTexts::days, [](const TTeoBlank &b) { return QVariant(b.Days); }},
    };
    // Read for choice 1 and for the both-systems case, after the general fields and in this order.
    // A spoiled text stops the reading at its position in this order.
    const QList<Field> heating = {
        {u"LoadOt"_s, &TeoInputTexts::loadOt, [](const TTeoBlank &b) { return QVariant(b.LoadOt); }},
        {u"TempExist"_s, &TeoInputTexts::tempExist, [](const TTeoBlank &b) { return QVariant(b.TempExist); }},
        {u"TempReq"_s, &TeoInputTexts::tempReq, [](const TTeoBlank &b) { return QVariant(b.TempReq); }},
        {u"TempNight"_s, &TeoInputTexts::tempNight, [](const TTeoBlank &b) { return QVariant(b.TempNight); }},
        {u"Holidays"_s, &TeoInputTexts::holidays, [](const TTeoBlank &b) { return QVariant(b.Holidays); }},
        {u"TempOutMean"_s, &TeoInputTexts::tempOutMean, [](const TTeoBlank &b) { return QVariant(b.TempOutMean); }},
        {u"TempOutCold"_s, &TeoInputTexts::tempOutCold, [](const TTeoBlank &b) { return QVariant(b.TempOutCold); }},
        {u"NightSetback"_s, nullptr, [](const TTeoBlank &b) { return QVariant(b.NightSetback); }},
        {u"NightHours"_s, &TeoInputTexts::nightStart, [](const TTeoBlank &b) { return QVariant(b.NightHours); }},
        {u"CostOt"_s, &TeoInputTexts::costOt, [](const TTeoBlank &b) { return QVariant(b.CostOt); }},
    };
    // Hot-water fields, read after the general fields for choice 2 and after the heating fields
    // for the both-systems case.
    const QList<Field> hotWater = {
        {u"LoadGvs"_s, &TeoInputTexts::loadGvs, [](const TTeoBlank &b) { return QVariant(b.LoadGvs); }},
        {u"TempHot"_s, &TeoInputTexts::tempHot, [](const TTeoBlank &b) { return QVariant(b.TempHot); }},
        {u"TempColdSummer"_s, &TeoInputTexts::tempColdSummer,
         [](const TTeoBlank &b) { return QVariant(b.TempColdSummer); }},
        {u"TempColdWinter"_s, &TeoInputTexts::tempColdWinter,
         [](const TTeoBlank &b) { return QVariant(b.TempColdWinter); }},
        {u"NightSetbackGvs"_s, nullptr, [](const TTeoBlank &b) { return QVariant(b.NightSetbackGvs); }},
        {u"CostGvs"_s, &TeoInputTexts::costGvs, [](const TTeoBlank &b) { return QVariant(b.CostGvs); }},
    };
    // The total cost is read only in the default case, last of all.
    const Field total = {u"CostTotal"_s, &TeoInputTexts::costTotal,
                         [](const TTeoBlank &b) { return QVariant(b.CostTotal); }};
    // Any choice other than 1 or 2 takes the full list, choice 0 included, so callers that mean
    // "general only" must cut it down themselves.
    switch (choice) {
    case 1:
        return general + heating;
    case 2:
        return general + hotWater;
    default:
        return general + heating + hotWater + QList<Field>{total};
    }
}

// The default case lists every field once: 3 general, 10 heating, 6 hot-water and the total, 20 in
// all.
QList<Field> allFields() { return readingOrder(3); }

// Every text readable, each number distinct from the old record's.
TeoInputTexts validTexts()
{
    // Every test expects these texts to read, so each one must stay readable for every choice.
    TeoInputTexts t;
    t.objectName = u"Школа № 5"_s;
    // A comma is the decimal separator that reads. The spoiling test swaps in a point to make a
    // text unreadable.
    t.gkalPrice = u"1606,29"_s;
    // The spaces around the number must not stop the reading, since the record then holds the
    // worked example's day count.
    t.days = u" 220 "_s;
    t.costTotal = u"3"_s;
    t.loadOt = u"0,15"_s;
    // Unit 1 multiplies the typed load by 0.8598, which is why validRecord holds 0.15 * 0.8598.
    t.loadOtUnit = 1; // MW
    t.tempExist = u"26"_s;
    t.tempReq = u"22"_s;
    t.tempNight = u"16"_s;
    t.tempOutMean = u"-4,6"_s;
    t.tempOutCold = u"-27"_s;
    t.nightSetback = true;
    // Start 23 and end 01 cross midnight and give 2 night hours, as validRecord expects.
    t.nightStart = u"23"_s;
    t.nightEnd = u"01"_s;
    t.holidays = u"16"_s;
    t.costOt = u"573,82"_s;
    t.loadGvs = u"0,11"_s;
    t.loadGvsUnit = 0; // nothing chosen: taken as typed
    t.tempHot = u"55"_s;
    t.tempColdSummer = u"15"_s;
    t.tempColdWinter = u"5"_s;
    t.nightSetbackGvs = true;
    // An exponent is accepted in a money text: 1,5E2 reads as 150. The day count rejects the same
    // form.
    t.costGvs = u"1,5E2"_s;
    return t;
}

// What validTexts() reads into every field: the worked example's values but
// for these five.
TTeoBlank validRecord()
{
    // Only five fields differ from the worked example, so every other text above must equal the
    // worked example's value. Changing one side alone breaks everyFieldOfTheChoiceIsRead.
    TTeoBlank b = workedExampleBlank();
    b.ObjectName = u"Школа № 5"_s;
    b.CostTotal = 3;
    b.LoadOt = 0.15 * 0.8598;
    b.NightHours = 2;
    b.CostGvs = 150;
    return b;
}

// Every field holds 999 and the name differs, so a field the reading leaves alone can be told from
// one it wrote. The check boxes keep their default values.
TTeoBlank oldRecord()
{
    TTeoBlank b;
    b.ObjectName = u"старое"_s;
    b.GkalPrice = b.CostTotal = b.LoadOt = b.TempExist = b.TempReq = b.TempNight = b.TempOutMean = b.TempOutCold =
        b.NightHours = b.Holidays = b.CostOt = b.LoadGvs = b.TempHot = b.TempColdSummer = b.TempColdWinter = b.CostGvs =
            999;
    b.Days = 999;
    return b;
}

} // namespace

class TestTeoInputs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nightHoursAcrossMidnight_data();
    void nightHoursAcrossMidnight();
    void loadUnits_data();
    void loadUnits();
    void everyFieldOfTheChoiceIsRead_data();
    void everyFieldOfTheChoiceIsRead();
    void firstUnreadableTextEndsTheReading_data();
    void firstUnreadableTextEndsTheReading();
    void daysMustBeWhole_data();
    void daysMustBeWhole();
    void objectNameIsCutTo100Characters();
};

void TestTeoInputs::nightHoursAcrossMidnight_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<double>("hours");
    // The night runs from 17 to midnight (7 hours) and then on to 09 (9 hours), giving 16.
    QTest::newRow("defaults 17 to 09") << u"17"_s << u"09"_s << 16.0;
    QTest::newRow("23 to 01") << u"23"_s << u"01"_s << 2.0;
    // The start is before the end, so there is no wrap: 23 - 1 = 22.
    QTest::newRow("01 to 23") << u"01"_s << u"23"_s << 22.0;
    // Equal hours give no night at all, not a full 24 hours.
    QTest::newRow("equal hours") << u"05"_s << u"05"_s << 0.0;
}

void TestTeoInputs::nightHoursAcrossMidnight()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(double, hours);
    TeoInputTexts texts = validTexts();
    texts.nightStart = start;
    texts.nightEnd = end;
    TTeoBlank blank;
    // Choice 1 reads the heating fields, which include the night hours.
    QVERIFY(readTeoInputs(texts, 1, blank));
    QCOMPARE(blank.NightHours, hours);
}

void TestTeoInputs::loadUnits_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("gcalPerHour");
    // Units 0 and 2 keep the typed value. Only unit 1 converts it.
    QTest::newRow("nothing chosen: as typed") << 0 << 0.15;
    QTest::newRow("МВт") << 1 << 0.15 * 0.8598;
    QTest::newRow("Гкал/час") << 2 << 0.15;
}

void TestTeoInputs::loadUnits()
{
    QFETCH(int, unit);
    QFETCH(double, gcalPerHour);
    // translateLoad is checked on its own and again through the reading, for both loads.
    QCOMPARE(translateLoad(unit, 0.15), gcalPerHour);
    TeoInputTexts texts = validTexts();
    texts.loadOtUnit = unit;
    texts.loadGvsUnit = unit;
    TTeoBlank blank;
    QVERIFY(readTeoInputs(texts, 3, blank));
    QCOMPARE(blank.LoadOt, gcalPerHour);
    // The hot-water load is typed as 0,11 and goes through the same unit. Scaling the 0.15 result
    // by 0.11/0.15 gives, for unit 1, 0.11 * 0.8598.
    QCOMPARE(blank.LoadGvs, 0.11 / 0.15 * gcalPerHour);
}

void TestTeoInputs::everyFieldOfTheChoiceIsRead_data()
{
    QTest::addColumn<int>("choice");
    QTest::newRow("no system: the general fields") << 0;
    QTest::newRow("heating") << 1;
    QTest::newRow("hot water") << 2;
    QTest::newRow("both") << 3;
}

void TestTeoInputs::everyFieldOfTheChoiceIsRead()
{
    QFETCH(int, choice);
    QStringList read;
    for (const Field &f : readingOrder(choice))
        read << f.name;
    // readingOrder(0) returns the full list, so only its first three names, the general fields,
    // count as read.
    if (choice == 0)
        read = read.mid(0, 3);

    // Starting from the old record shows that fields outside the choice are not overwritten.
    TTeoBlank blank = oldRecord();
    QVERIFY(readTeoInputs(validTexts(), choice, blank));
    const TTeoBlank expected = validRecord();
    const TTeoBlank old = oldRecord();
    for (const Field &f : allFields()) {
        // A read field must hold validRecord's value. Any other field must still hold the old 999
        // or the old name.
        const QVariant wanted = read.contains(f.name) ? f.value(expected) : f.value(old);
        // Doubles are compared fuzzily, because a converted load such as 0.15 * 0.8598 may differ
        // in its last bits. Other types must match exactly.
        if (f.value(blank).typeId() == QMetaType::Double)
            QVERIFY2(qFuzzyCompare(f.value(blank).toDouble(), wanted.toDouble()), qPrintable(f.name));
        else
            QVERIFY2(f.value(blank) == wanted, qPrintable(f.name));
    }
}

void TestTeoInputs::firstUnreadableTextEndsTheReading_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("spoiled");
    // One row for each text field of each choice. Check boxes have no text to spoil. ObjectName is
    // skipped because "0.15" is a valid name and would not stop the reading.
    for (int choice = 1; choice <= 3; ++choice)
        for (const Field &f : readingOrder(choice))
            if (f.text && f.name != u"ObjectName"_s)
                QTest::addRow("choice %d, %s", choice, qPrintable(f.name)) << choice << f.name;
    // Disabled inputs of the other system are not read for choices 1 and 2.
    QTest::newRow("choice 1 ignores the hot-water load") << 1 << u"LoadGvs"_s;
    // These names are not in their choice's order, so the reading succeeds and leaves their fields
    // at the old values.
    QTest::newRow("choice 1 ignores the total cost") << 1 << u"CostTotal"_s;
    QTest::newRow("choice 2 ignores the heating load") << 2 << u"LoadOt"_s;
    QTest::newRow("choice 2 ignores the heating cost") << 2 << u"CostOt"_s;
}

void TestTeoInputs::firstUnreadableTextEndsTheReading()
{
    QFETCH(int, choice);
    QFETCH(QString, spoiled);
    TeoInputTexts texts = validTexts();
    // Only the text of the spoiled field changes. Every other text stays readable.
    for (const Field &f : allFields())
        if (f.name == spoiled)
            texts.*f.text = u"0.15"_s; // a point instead of the comma

    const QList<Field> order = readingOrder(choice);
    // If the spoiled field is not in this choice's order, stop stays at the end and everything is
    // read.
    qsizetype stop = order.size();
    for (qsizetype i = 0; i < order.size(); ++i)
        if (order[i].name == spoiled)
            stop = i;

    TTeoBlank blank = oldRecord();
    // The reading reports success only when it reached the end without meeting the spoiled text.
    QCOMPARE(readTeoInputs(texts, choice, blank), stop == order.size());

    const TTeoBlank fresh = validRecord();
    const TTeoBlank old = oldRecord();
    QStringList readBefore;
    // Only fields before the spoiled one hold fresh values. The spoiled field and every later one
    // keep the old record, so the reading leaves no partial value behind.
    for (qsizetype i = 0; i < stop; ++i)
        readBefore << order[i].name;
    for (const Field &f : allFields()) {
        const QVariant wanted = readBefore.contains(f.name) ? f.value(fresh) : f.value(old);
        const QVariant got = f.value(blank);
        const bool same =
            got.typeId() == QMetaType::Double ? qFuzzyCompare(got.toDouble(), wanted.toDouble()) : got == wanted;
        QVERIFY2(same, qPrintable(f.name + u": "_s + got.toString() + u" instead of "_s + wanted.toString()));
    }
}

void TestTeoInputs::daysMustBeWhole_data()
{
    QTest::addColumn<QString>("days");
    QTest::addColumn<bool>("readable");
    QTest::newRow("whole") << u"220"_s << true;
    // A negative whole number still counts as readable.
    QTest::newRow("negative") << u"-7"_s << true;
    QTest::newRow("with a fraction") << u"220,5"_s << false;
    QTest::newRow("with an exponent") << u"2E2"_s << false;
    // 3000000000 exceeds the 32-bit maximum of 2147483647, so it is refused even though it is
    // whole.
    QTest::newRow("beyond 32 bits") << u"3000000000"_s << false;
    QTest::newRow("empty") << QString() << false;
}

void TestTeoInputs::daysMustBeWhole()
{
    QFETCH(QString, days);
    QFETCH(bool, readable);
    TeoInputTexts texts = validTexts();
    texts.days = days;
    TTeoBlank blank;
    // The day count is a general field, so choice 1 reads it and the result depends on it alone.
    QCOMPARE(readTeoInputs(texts, 1, blank), readable);
}

void TestTeoInputs::objectNameIsCutTo100Characters()
{
    TeoInputTexts texts = validTexts();
    texts.objectName = QString(99, u'д') + u"😀й"_s; // the emoji is the 100th character, two code units
    TTeoBlank blank;
    // Choice 0 reads only the general fields, and those are enough for the name.
    QVERIFY(readTeoInputs(texts, 0, blank));
    QCOMPARE(blank.ObjectName, QString(99, u'д') + u"😀"_s);

    texts.objectName = QString(150, u'ж');
    QVERIFY(readTeoInputs(texts, 0, blank));
    // A plain name of 150 characters keeps its first 100.
    QCOMPARE(blank.ObjectName, QString(100, u'ж'));
}

PODBOR_CORE_TEST_MAIN(TestTeoInputs)
#include "tst_teo_inputs.moc"

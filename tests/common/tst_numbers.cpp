/*
 * Tests the locale-aware number helpers readNumber, readInteger, formatFixed and formatGeneral.
 * Called without a locale, they use the default one, and the rows here expect a comma as the
 * decimal separator. Called with QLocale::c() or an English locale, they use a point. The readers
 * accept one plain decimal form, with an optional ASCII sign, an exponent and surrounding blanks,
 * and return an empty optional for anything else. The general format keeps fifteen significant
 * digits, and readNumber must take its output back.
 */
#include "common/numbers.h"
#include "support/test_main.h"

#include <QTest>
#include <cmath>
#include <limits>
#include <optional>

// Registering the optionals lets a row give "no value" as its expected result.
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<int>)

class TestNumbers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readNumberRussian_data();
    void readNumberRussian();
    void readNumberPointLocale_data();
    void readNumberPointLocale();
    void readInteger_data();
    void readInteger();
    void formatFixed_data();
    void formatFixed();
    void formatGeneral_data();
    void formatGeneral();
    void formatGeneralReadsBack();
};

using OptD = std::optional<double>;
using OptI = std::optional<int>;

void TestNumbers::readNumberRussian_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<OptD>("expected");

    QTest::newRow("comma") << u"3,8"_qs << OptD(3.8);
    QTest::newRow("whole") << u"115"_qs << OptD(115);
    QTest::newRow("blanks around") << u"  0,08 "_qs << OptD(0.08);
    QTest::newRow("tab around") << u"\t4\t"_qs << OptD(4);
    QTest::newRow("plus sign") << u"+4"_qs << OptD(4);
    QTest::newRow("minus sign") << u"-4,5"_qs << OptD(-4.5);
    QTest::newRow("exponent") << u"1,5E3"_qs << OptD(1500);
    QTest::newRow("small exponent") << u"2e-3"_qs << OptD(0.002);
    QTest::newRow("signed exponent") << u"2E+2"_qs << OptD(200);
    QTest::newRow("leading separator") << u",5"_qs << OptD(0.5);
    QTest::newRow("trailing separator") << u"5,"_qs << OptD(5);
    QTest::newRow("largest double range") << u"1e308"_qs << OptD(1e308);
    // 1e-400 lies below the smallest denormal, so it rounds to zero and is accepted, while 1e400
    // is refused.
    QTest::newRow("underflow is zero, not an error") << u"1e-400"_qs << OptD(0.0);
    // The sign of zero is kept, as signbit checks below.
    QTest::newRow("negative zero") << u"-0"_qs << OptD(-0.0);

    QTest::newRow("empty") << QString() << OptD();
    QTest::newRow("blanks only") << u"   "_qs << OptD();
    // With the comma locale, a point is refused rather than read as a separator.
    QTest::newRow("point under comma") << u"3.8"_qs << OptD();
    QTest::newRow("two separators") << u"3,8,1"_qs << OptD();
    // Grouping blanks are refused, so "1 000" never reads as 1000.
    QTest::newRow("grouping blank") << u"1 000"_qs << OptD();
    QTest::newRow("grouping no-break space") << u"1\u00a0000"_qs << OptD();
    QTest::newRow("inf") << u"inf"_qs << OptD();
    QTest::newRow("nan") << u"nan"_qs << OptD();
    QTest::newRow("Infinity") << u"Infinity"_qs << OptD();
    QTest::newRow("hex") << u"0x10"_qs << OptD();
    QTest::newRow("pascal hex") << u"$10"_qs << OptD();
    QTest::newRow("too large") << u"1e400"_qs << OptD();
    QTest::newRow("too large negative") << u"-1e400"_qs << OptD();
    // Only the ASCII minus counts as a sign, and only ASCII digits count as digits.
    QTest::newRow("unicode minus") << u"\u22124"_qs << OptD();
    QTest::newRow("sign only") << u"-"_qs << OptD();
    QTest::newRow("two signs") << u"--4"_qs << OptD();
    QTest::newRow("separator only") << u","_qs << OptD();
    QTest::newRow("exponent without digits") << u"1e"_qs << OptD();
    QTest::newRow("exponent sign only") << u"1e-"_qs << OptD();
    QTest::newRow("exponent alone") << u"e5"_qs << OptD();
    QTest::newRow("decimal exponent") << u"1e2,5"_qs << OptD();
    QTest::newRow("letters after") << u"4abc"_qs << OptD();
    QTest::newRow("blank inside") << u"4 5"_qs << OptD();
    QTest::newRow("arabic-indic digit") << u"\u0664"_qs << OptD();
    QTest::newRow("fullwidth digit") << u"\uff14"_qs << OptD();
    QTest::newRow("control character") << u"4\u0001"_qs << OptD();
}

void TestNumbers::readNumberRussian()
{
    QFETCH(QString, text);
    QFETCH(OptD, expected);
    const OptD actual = readNumber(text);
    QCOMPARE(actual.has_value(), expected.has_value());
    if (expected) {
        QCOMPARE(*actual, *expected);
        // -0.0 and 0.0 compare equal, so signbit is needed to tell them apart.
        QCOMPARE(std::signbit(*actual), std::signbit(*expected));
    }
}

void TestNumbers::readNumberPointLocale_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<OptD>("expected");
    QTest::newRow("point") << u"3.8"_qs << OptD(3.8);
    QTest::newRow("comma refused") << u"3,8"_qs << OptD();
    // The comma, which groups digits in this locale, is refused too.
    QTest::newRow("grouping refused") << u"1,000.5"_qs << OptD();
    QTest::newRow("exponent") << u"-2.5e1"_qs << OptD(-25);
}

void TestNumbers::readNumberPointLocale()
{
    QFETCH(QString, text);
    QFETCH(OptD, expected);
    const OptD actual = readNumber(text, QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(actual.has_value(), expected.has_value());
    if (expected)
        QCOMPARE(*actual, *expected);
}

void TestNumbers::readInteger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<OptI>("expected");
    QTest::newRow("plain") << u"5"_qs << OptI(5);
    QTest::newRow("blanks and sign") << u" -12 "_qs << OptI(-12);
    QTest::newRow("plus") << u"+7"_qs << OptI(7);
    // The full int range is accepted, and one step past either bound gives no value rather than
    // wrapping around.
    QTest::newRow("largest") << u"2147483647"_qs << OptI(2147483647);
    QTest::newRow("smallest") << u"-2147483648"_qs << OptI(std::numeric_limits<int>::min());
    QTest::newRow("too large") << u"2147483648"_qs << OptI();
    QTest::newRow("far too large") << u"99999999999999999999999"_qs << OptI();
    QTest::newRow("too small") << u"-2147483649"_qs << OptI();
    QTest::newRow("empty") << QString() << OptI();
    QTest::newRow("fraction") << u"5,5"_qs << OptI();
    QTest::newRow("exponent") << u"1e2"_qs << OptI();
    QTest::newRow("hex") << u"$10"_qs << OptI();
    QTest::newRow("sign only") << u"-"_qs << OptI();
}

void TestNumbers::readInteger()
{
    QFETCH(QString, text);
    QFETCH(OptI, expected);
    // The :: prefix calls the free function, not the slot of the same name.
    QCOMPARE(::readInteger(text), expected);
}

void TestNumbers::formatFixed_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");
    // Rounds to the given number of decimals and keeps trailing zeros (-4,50 and 0,00). It never
    // groups digits and never switches to an exponent, even for 1e20.
    QTest::newRow("two decimals") << 1.006 << 2 << u"1,01"_qs;
    QTest::newRow("three decimals") << 0.08598 << 3 << u"0,086"_qs;
    QTest::newRow("one decimal") << 1.16 << 1 << u"1,2"_qs;
    QTest::newRow("negative") << -4.5 << 2 << u"-4,50"_qs;
    QTest::newRow("no grouping") << 1234567.891 << 2 << u"1234567,89"_qs;
    QTest::newRow("huge") << 1e20 << 2 << u"100000000000000000000,00"_qs;
    QTest::newRow("zero") << 0.0 << 2 << u"0,00"_qs;
}

void TestNumbers::formatFixed()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    QCOMPARE(::formatFixed(value, decimals), expected);
    // The separator follows the regional settings.
    QCOMPARE(::formatFixed(value, decimals, QLocale::c()), QString(expected).replace(u',', u'.'));
}

void TestNumbers::formatGeneral_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    // Up to fifteen significant digits, with trailing zeros dropped. 123456789012345 has fifteen
    // digits and stays fixed, while a sixteen-digit value switches to an exponent rounded to
    // fifteen digits. 0.00001 is still fixed, while 0.000001 prints as 1E-6. The exponent has no
    // plus sign and no leading zeros.
    QTest::newRow("fraction") << 1606.29 << u"1606,29"_qs;
    QTest::newRow("negative") << -4.6 << u"-4,6"_qs;
    QTest::newRow("whole") << 220.0 << u"220"_qs;
    QTest::newRow("zero") << 0.0 << u"0"_qs;
    QTest::newRow("load product") << 0.15 * 0.8598 << u"0,12897"_qs;
    QTest::newRow("third") << 1.0 / 3.0 << u"0,333333333333333"_qs;
    QTest::newRow("fifteen digits") << 123456789012345.0 << u"123456789012345"_qs;
    QTest::newRow("sixteen digits go scientific") << 1234567890123456.0 << u"1,23456789012346E15"_qs;
    QTest::newRow("large") << 1.5e20 << u"1,5E20"_qs;
    QTest::newRow("smallest fixed") << 0.00001 << u"0,00001"_qs;
    QTest::newRow("below smallest fixed") << 0.000001 << u"1E-6"_qs;
    QTest::newRow("small negative") << -1.25e-7 << u"-1,25E-7"_qs;
    // 0.1 + 0.2 is stored as 0.30000000000000004, and rounding to fifteen digits turns it into
    // 0,3.
    QTest::newRow("rounding to fifteen digits") << 0.1 + 0.2 << u"0,3"_qs;
    // The nearest fifteen digits would lie beyond the largest double and not read back.
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << u"1,79769313486231E308"_qs;
    // The smallest denormal is printed as fifteen digits of its exact value.
    QTest::newRow("denormal") << 5e-324 << u"4,94065645841247E-324"_qs;
}

void TestNumbers::formatGeneral()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(::formatGeneral(value), expected);
    QCOMPARE(::formatGeneral(value, QLocale::c()), QString(expected).replace(u',', u'.'));
}

// What the general format writes, the number reader takes back, within the
// fifteen digits the format keeps.
void TestNumbers::formatGeneralReadsBack()
{
    // The values cover both signs, tiny and huge magnitudes, and fractions that have no short
    // decimal form.
    const double values[] = {1606.29, -4.6, 0.15 * 0.8598, 1e-7, 3.5e200, 1.0 / 7.0, -123456.789};
    for (double v : values) {
        const OptD back = readNumber(::formatGeneral(v));
        QVERIFY2(back.has_value(), qPrintable(::formatGeneral(v)));
        // Fifteen significant digits leave a relative error of at most about 5e-15, so a tolerance
        // of 1e-14 of the value covers it.
        QVERIFY(std::fabs(*back - v) <= std::fabs(v) * 1e-14);
    }
}

PODBOR_CORE_TEST_MAIN(TestNumbers)
#include "tst_numbers.moc"

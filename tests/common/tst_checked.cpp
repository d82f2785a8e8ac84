/*
 * Tests Checked, a double wrapper whose arithmetic and sqrt throw MathError instead of yielding
 * infinity or NaN. Division by zero, invalid operations and overflow each carry their own message,
 * while underflow quietly becomes zero. Each case is a Step closure, so the throw happens inside
 * the test's try block.
 */
#include "common/checked.h"
#include "support/test_main.h"

#include <QTest>
#include <functional>
#include <limits>

// Registering the closure type lets data rows carry a Step.
Q_DECLARE_METATYPE(std::function<Checked()>)

class TestChecked : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void errors_data();
    void errors();
    void passes_data();
    void passes();
    void failingStepIsTheOneThatThrows();
};

using Step = std::function<Checked()>;
constexpr double kMax = std::numeric_limits<double>::max();

void TestChecked::errors_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QString>("message");
    const QString div = u"Floating point division by zero"_qs;
    const QString invalid = u"Invalid floating point operation"_qs;
    const QString overflow = u"Floating point overflow"_qs;

    QTest::newRow("x / 0") << Step([] { return Checked(5) / 0.0; }) << div;
    QTest::newRow("-x / 0") << Step([] { return Checked(-5) / 0.0; }) << div;
    // A negative zero divisor also counts as division by zero.
    QTest::newRow("x / -0") << Step([] { return Checked(5) / -0.0; }) << div;
    // 0/0 is reported as invalid, not as division by zero.
    QTest::newRow("0 / 0") << Step([] { return Checked(0) / 0.0; }) << invalid;
    // Even a tiny negative argument is refused.
    QTest::newRow("sqrt of negative") << Step([] { return sqrt(Checked(-1e-300)); }) << invalid;
    QTest::newRow("product overflows") << Step([] { return Checked(1e308) * 10.0; }) << overflow;
    // kMax + kMax lies beyond the double range.
    QTest::newRow("sum overflows") << Step([] { return Checked(kMax) + kMax; }) << overflow;
    QTest::newRow("difference overflows") << Step([] { return Checked(-kMax) - kMax; }) << overflow;
    QTest::newRow("quotient overflows") << Step([] { return Checked(1e300) / 1e-300; }) << overflow;
    QTest::newRow("compound") << Step([] {
        Checked x = 1e200;
        x *= 1e200;
        return x;
    }) << overflow;
}

void TestChecked::errors()
{
    QFETCH(Step, step);
    QFETCH(QString, message);
    try {
        step();
        QFAIL("no math error");
    } catch (const MathError &e) {
        QCOMPARE(e.text(), message);
    }
}

void TestChecked::passes_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<double>("expected");
    // Products and quotients below the smallest double give 0 rather than an error.
    QTest::newRow("underflow is zero") << Step([] { return Checked(1e-300) * 1e-300; }) << 0.0;
    QTest::newRow("tiny quotient") << Step([] { return Checked(1e-300) / 1e300; }) << 0.0;
    QTest::newRow("sqrt of zero") << Step([] { return sqrt(Checked(0)); }) << 0.0;
    QTest::newRow("sqrt") << Step([] { return sqrt(Checked(2.25)); }) << 1.5;
    QTest::newRow("0 / x") << Step([] { return Checked(0) / 3.0; }) << 0.0;
    // 1/3 equals plain double division, so Checked adds no rounding of its own.
    QTest::newRow("rounding") << Step([] { return Checked(1) / 3.0; }) << 1.0 / 3.0;
}

void TestChecked::passes()
{
    QFETCH(Step, step);
    QFETCH(double, expected);
    QCOMPARE(step().value(), expected);
}

// A formula stops at the operation that fails: later operations never run.
void TestChecked::failingStepIsTheOneThatThrows()
{
    int stepsRun = 0;
    // Counts each call and passes the value through unchanged.
    const auto step = [&stepsRun](Checked v) {
        ++stepsRun;
        return v;
    };
    try {
        Checked a = step(4.0);
        Checked b = step(a - 4.0);
        // b is 0, so a / b throws before step is called again. The count stays at 2, from the
        // calls for a and b.
        Checked c = step(a / b);
        step(c * 2.0);
        QFAIL("no math error");
    } catch (const MathError &e) {
        QCOMPARE(e.kind(), MathError::Kind::DivisionByZero);
    }
    QCOMPARE(stepsRun, 2);
}

PODBOR_CORE_TEST_MAIN(TestChecked)
#include "tst_checked.moc"

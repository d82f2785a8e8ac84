// The feasibility report's operations: one pane line per row, merged over A:E,
// the four header rows centred, the rest left-aligned.

#include "feasibility/teo_report.h"
#include "support/test_main.h"

using namespace Qt::StringLiterals;
using sheet::HAlign;
using sheet::Op;

class TestTeoReport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sheetNameFollowsTheObjectName();
    void rowsOfAPane_data();
    void rowsOfAPane();
};

void TestTeoReport::sheetNameFollowsTheObjectName()
{
    QCOMPARE(teoReport({u"x"_s}, u"г. Город  ул. Улица д. 10"_s).sheetName, u"ТЭОг. Город  ул. Улица д. 10"_s);
    QCOMPARE(teoReport({u"x"_s}, QString()).sheetName, u"ТЭО"_s);
}

void TestTeoReport::rowsOfAPane_data()
{
    QTest::addColumn<int>("lineCount");
    QTest::newRow("a stopped calculation: header and an empty line") << 5;
    QTest::newRow("40 lines") << 40;
    QTest::newRow("a single line") << 1;
}

void TestTeoReport::rowsOfAPane()
{
    QFETCH(int, lineCount);
    QStringList lines;
    for (int i = 1; i <= lineCount; ++i)
        lines << (i % 5 == 0 ? QString() : u"строка %1"_s.arg(i));

    const sheet::SheetReport report = teoReport(lines, u"Дом"_s);
    QList<Op> expected;
    for (int row = 1; row <= lineCount; ++row) {
        const QString a = u"A"_s + QString::number(row);
        const QString e = u"E"_s + QString::number(row);
        expected << Op::write(a, lines[row - 1]) << Op::merge(a, e)
                 << Op::alignRange(a, e, row <= 4 ? HAlign::Center : HAlign::Left);
    }
    QCOMPARE(report.ops.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        QVERIFY2(report.ops[i] == expected[i], qPrintable(u"operation %1 (%2)"_s.arg(i).arg(expected[i].first)));
}

PODBOR_CORE_TEST_MAIN(TestTeoReport)
#include "tst_teo_report.moc"

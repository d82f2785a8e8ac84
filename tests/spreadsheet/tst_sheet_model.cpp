// The worksheet held in memory: A1-style cell names and the spreadsheet's
// rules the report operations follow.

#include "spreadsheet/cell_address.h"
#include "spreadsheet/spreadsheet_error.h"
#include "spreadsheet/worksheet.h"
#include "support/test_main.h"

#include <QtTest>
#include <limits>

using spreadsheet::CellAddress;
using spreadsheet::HAlign;
using spreadsheet::Op;

// Registers Op with Qt's metatype system, so that refusedOperations_data can put Op values in a
// test data column and QFETCH can read them back.
Q_DECLARE_METATYPE(spreadsheet::Op)

class TestSheetModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row gives a name, whether parsing must succeed, and the expected zero-based row and
    // column. For example, "C13" is row 13-1=12 and column 2, counting A as 0. "AA1" gives column
    // 26 because two letters continue past Z. Invalid rows carry 0 and 0, which are never read.
    void cellNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("A1") << QStringLiteral("A1") << true << 0 << 0;
        QTest::newRow("C13") << QStringLiteral("C13") << true << 12 << 2;
        QTest::newRow("Z1") << QStringLiteral("Z1") << true << 0 << 25;
        QTest::newRow("AA1") << QStringLiteral("AA1") << true << 0 << 26;
        QTest::newRow("AZ2") << QStringLiteral("AZ2") << true << 1 << 51;
        // XFD is column 16383 and 1048576 is the last row, so this is the largest cell accepted.
        // "XFE1" and "A1048577" below are each one step past a limit.
        QTest::newRow("last cell") << QStringLiteral("XFD1048576") << true << 1048575 << 16383;
        QTest::newRow("lower case") << QStringLiteral("b7") << true << 6 << 1;
        QTest::newRow("absolute") << QStringLiteral("$B$7") << true << 6 << 1;
        QTest::newRow("empty") << QString() << false << 0 << 0;
        QTest::newRow("row 0") << QStringLiteral("A0") << false << 0 << 0;
        QTest::newRow("leading zero") << QStringLiteral("A01") << false << 0 << 0;
        QTest::newRow("no row") << QStringLiteral("AB") << false << 0 << 0;
        QTest::newRow("no column") << QStringLiteral("12") << false << 0 << 0;
        QTest::newRow("reversed") << QStringLiteral("1A") << false << 0 << 0;
        QTest::newRow("column past XFD") << QStringLiteral("XFE1") << false << 0 << 0;
        QTest::newRow("four letters") << QStringLiteral("AAAA1") << false << 0 << 0;
        QTest::newRow("row past the sheet") << QStringLiteral("A1048577") << false << 0 << 0;
        QTest::newRow("huge row") << QStringLiteral("A99999999999") << false << 0 << 0;
        QTest::newRow("blank around") << QStringLiteral(" A1") << false << 0 << 0;
        QTest::newRow("range") << QStringLiteral("A1:B2") << false << 0 << 0;
        QTest::newRow("Cyrillic letter") << QStringLiteral("А1") << false << 0 << 0;
        QTest::newRow("sign") << QStringLiteral("A-1") << false << 0 << 0;
    }
    // For a valid name the test also checks the round trip: cellName must give the name back
    // upper-cased and without '$', so "b7" and "$B$7" both come back as "B7".
    void cellNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        const auto cell = spreadsheet::parseCellAddress(name);
        QCOMPARE(cell.has_value(), valid);
        // Row and column are fetched only for valid names, because invalid rows hold placeholder
        // zeros.
        if (!valid)
            return;
        QFETCH(int, row);
        QFETCH(int, column);
        QCOMPARE(cell->row, row);
        QCOMPARE(cell->column, column);
        QCOMPARE(spreadsheet::cellName(*cell), name.toUpper().remove(u'$'));
    }

    // formatAllCells must override the earlier range alignment and column width. A1 and B2 both
    // end up right aligned, and column B's width goes from 70 to 14. A1's text is kept, and
    // cells() still holds one entry, so B2 gets no entry of its own from the alignment.
    void formattingAllCellsReplacesEarlierFormats()
    {
        spreadsheet::Worksheet ws;
        ws.apply(Op::write(QStringLiteral("A1"), QStringLiteral("текст")));
        ws.apply(Op::alignRange(QStringLiteral("A1"), QStringLiteral("B2"), HAlign::Left));
        ws.apply(Op::columnWidth(QStringLiteral("B1"), QStringLiteral("B1"), 70));
        ws.formatAllCells(true, HAlign::Right, 14);

        QVERIFY(ws.bold());
        // alignOf takes {row, column}. {1, 1} is B2, which holds no text yet still reports the
        // sheet-wide alignment.
        QCOMPARE(ws.alignOf({0, 0}), std::optional(HAlign::Right));
        QCOMPARE(ws.alignOf({1, 1}), std::optional(HAlign::Right));
        QCOMPARE(ws.columnWidth(1), 14.0);
        QCOMPARE(ws.textOf({0, 0}), QStringLiteral("текст"));
        QCOMPARE(ws.cells().size(), std::size_t(1)); // only the text is left to write
    }

    // Operations apply in order. B2's text, written before the merge of A2:C2, is lost. C2's text,
    // written after the merge, also reads empty. The top-left cell A2 keeps its text, and A3 below
    // the block is untouched.
    void mergedBlockHoldsOnlyTheTopLeftText()
    {
        const spreadsheet::Worksheet ws =
            spreadsheet::buildWorksheet({QStringLiteral("Лист"),
                                         {
                                             Op::write(QStringLiteral("B2"), QStringLiteral("пропадет")),
                                             Op::write(QStringLiteral("A2"), QStringLiteral("остается")),
                                             Op::merge(QStringLiteral("A2"), QStringLiteral("C2")),
                                             Op::write(QStringLiteral("C2"), QStringLiteral("не видна")),
                                             Op::write(QStringLiteral("A3"), QStringLiteral("ниже")),
                                         }});
        // {1, 0} is A2, {1, 1} is B2, {1, 2} is C2 and {2, 0} is A3.
        QCOMPARE(ws.textOf({1, 0}), QStringLiteral("остается"));
        QCOMPARE(ws.textOf({1, 1}), QString());
        QCOMPARE(ws.textOf({1, 2}), QString());
        QCOMPARE(ws.textOf({2, 0}), QStringLiteral("ниже"));
    }

    // Writing an empty QString removes the cell's entry instead of storing empty text, so cells()
    // ends up empty.
    void writingNothingEmptiesTheCell()
    {
        spreadsheet::Worksheet ws =
            spreadsheet::buildWorksheet({QStringLiteral("Лист"),
                                         {
                                             Op::write(QStringLiteral("A1"), QStringLiteral("было")),
                                             Op::write(QStringLiteral("A1"), QString()),
                                         }});
        QCOMPARE(ws.textOf({0, 0}), QString());
        QVERIFY(ws.cells().empty());
    }

    // Each row holds one operation that apply must throw on. The cases are a cell or range end
    // that does not parse, widths of -1, 256 and NaN, and an alignment or merge over the whole
    // A1:XFD1048576 range.
    void refusedOperations_data()
    {
        QTest::addColumn<Op>("op");
        QTest::newRow("bad cell") << Op::write(QStringLiteral("A0"), QStringLiteral("x"));
        QTest::newRow("bad range end") << Op::merge(QStringLiteral("A1"), QStringLiteral("C"));
        QTest::newRow("negative width") << Op::columnWidth(QStringLiteral("A1"), QStringLiteral("A1"), -1);
        QTest::newRow("width past 255") << Op::columnWidth(QStringLiteral("A1"), QStringLiteral("A1"), 256);
        QTest::newRow("width not a number")
            << Op::columnWidth(QStringLiteral("A1"), QStringLiteral("A1"), std::numeric_limits<double>::quiet_NaN());
        QTest::newRow("aligning the whole sheet")
            << Op::alignRange(QStringLiteral("A1"), QStringLiteral("XFD1048576"), HAlign::Left);
        QTest::newRow("merging the whole sheet") << Op::merge(QStringLiteral("A1"), QStringLiteral("XFD1048576"));
    }
    void refusedOperations()
    {
        QFETCH(Op, op);
        // The sheet starts with text in B2 and a merge of B2:C2. After the throw the test checks
        // that nothing changed: the text, the single merge, column A's width of 14 when nothing
        // set it, and the single cell entry.
        spreadsheet::Worksheet ws =
            spreadsheet::buildWorksheet({QStringLiteral("Лист"),
                                         {
                                             Op::write(QStringLiteral("B2"), QStringLiteral("было")),
                                             Op::merge(QStringLiteral("B2"), QStringLiteral("C2")),
                                         }});
        // Only the exception's type is checked, not its message.
        QVERIFY_THROWS_EXCEPTION(SpreadsheetError, ws.apply(op));
        // The sheet is as it was.
        QCOMPARE(ws.textOf({1, 1}), QStringLiteral("было"));
        QCOMPARE(ws.merges().size(), 1);
        QCOMPARE(ws.columnWidth(0), 14.0);
        QCOMPARE(ws.cells().size(), std::size_t(1));
    }
};

PODBOR_CORE_TEST_MAIN(TestSheetModel)
#include "tst_sheet_model.moc"

// The workbooks a report produces, read back with an independent reader
// (openpyxl): texts, merges, bold, alignment, column widths, sheet name.

#include "spreadsheet/excel_application.h"
#include "support/report_capture.h"
#include "support/test_main.h"
#include "support/xlsx_reader.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include "spreadsheet/report_file.h"
#include "spreadsheet/worksheet.h"

using spreadsheet::HAlign;
using spreadsheet::Op;

namespace {

// A stored column width: the spreadsheet keeps the width plus the padding of
// a digit-width-7 font (5 pixels), in 1/256 steps.
double storedWidth(double width) { return std::floor((width * 7 + 5) / 7 * 256) / 256; }

QJsonObject cellOf(const QJsonObject &sheet, const QString &cell)
{
    return sheet.value(QStringLiteral("cells")).toObject().value(cell).toObject();
}

// Gives the horizontal alignment name the reader reported for the cell, such as "left", "center"
// or "right", or "" when the cell is absent.
QString alignOf(const QJsonObject &sheet, const QString &cell)
{
    return cellOf(sheet, cell).value(QStringLiteral("align")).toString();
}

// Collects the merged ranges as "A1:C1" strings, keeping the order of the reader's "merged" array,
// because the tests compare the whole list, order included.
QStringList mergedOf(const QJsonObject &sheet)
{
    QStringList merged;
    for (const auto &v : sheet.value(QStringLiteral("merged")).toArray())
        merged << v.toString();
    return merged;
}

} // namespace

// Qt Test runs each private slot as a test function. A slot named X_data supplies the rows that
// QFETCH reads in slot X.
class TestXlsxWorkbook : public QObject {
    Q_OBJECT

    // Writes the report through the connection and reads back its workbook.
    QJsonObject written(const spreadsheet::SheetReport &report)
    {
        // The capture must exist before writeReport, so the written file goes to its temporary
        // folder and its path is recorded instead of being opened. The file is read back inside
        // this function because the folder goes away when the capture is destroyed.
        ReportCapture capture;
        TExcelApplication xl;
        xl.writeReport(report);
        // Anything other than exactly one recorded launch gives an empty object. Each test checks
        // for that before its comparisons.
        if (capture.launched.size() != 1)
            return {};
        return readFirstSheet(capture.launched.first());
    }

private Q_SLOTS:
    // Rebuilds a small selection report and checks, cell by cell, the text, type, bold, alignment,
    // merges and column widths that come back.
    void reportLayoutReadsBack()
    {
        const QString caption = QStringLiteral("Регулирующий гидроэлеватор");
        const QString resultLine = QStringLiteral("Расход сетевой воды: 12,35 т/ч");
        // A1's merge is listed after A13's, and the merged list expected below follows that same
        // order.
        const spreadsheet::SheetReport report{
            QStringLiteral("Подбор ЭВ"),
            {
                Op::write(QStringLiteral("A1"), caption),
                Op::write(QStringLiteral("A4"), QStringLiteral("Исходные параметры: ")),
                Op::write(QStringLiteral("B6"), QStringLiteral("3,8")),
                Op::alignRange(QStringLiteral("B6"), QStringLiteral("B6"), HAlign::Center),
                Op::write(QStringLiteral("C6"), QStringLiteral("Бар")),
                Op::alignRange(QStringLiteral("C6"), QStringLiteral("C6"), HAlign::Left),
                Op::write(QStringLiteral("A13"), resultLine),
                Op::merge(QStringLiteral("A13"), QStringLiteral("C13")),
                Op::alignRange(QStringLiteral("A13"), QStringLiteral("C13"), HAlign::Left),
                Op::columnWidth(QStringLiteral("A1"), QStringLiteral("A1"), 31),
                Op::alignRange(QStringLiteral("A1"), QStringLiteral("A1"), HAlign::Center),
                Op::merge(QStringLiteral("A1"), QStringLiteral("C1")),
                Op::columnWidth(QStringLiteral("C1"), QStringLiteral("C1"), 20),
            }};
        const QJsonObject sheet = written(report);
        QVERIFY2(!sheet.isEmpty(), "the workbook could not be read back");

        QCOMPARE(sheet.value(QStringLiteral("name")).toString(), QStringLiteral("Подбор ЭВ"));
        QCOMPARE(cellText(sheet, QStringLiteral("A1")), caption);
        QCOMPARE(cellText(sheet, QStringLiteral("A4")), QStringLiteral("Исходные параметры: "));
        QCOMPARE(cellText(sheet, QStringLiteral("B6")), QStringLiteral("3,8"));
        // "3,8" reads as a number with a decimal comma under the Russian locale. It must still be
        // stored as text, and openpyxl reports text cells with type "s".
        QCOMPARE(cellOf(sheet, QStringLiteral("B6")).value(QStringLiteral("type")).toString(), QStringLiteral("s"));
        QCOMPARE(cellText(sheet, QStringLiteral("C6")), QStringLiteral("Бар"));
        QCOMPARE(cellText(sheet, QStringLiteral("A13")), resultLine);

        // No op asks for bold, yet every written cell is expected to be bold. qPrintable(cell)
        // names the cell that fails.
        for (const QString &cell : QStringList{QStringLiteral("A1"), QStringLiteral("A4"), QStringLiteral("B6"),
                                               QStringLiteral("C6"), QStringLiteral("A13")})
            QVERIFY2(cellOf(sheet, cell).value(QStringLiteral("bold")).toBool(), qPrintable(cell));
        // A4 has no alignment op, so "right" is the alignment written text is expected to get by
        // default.
        QCOMPARE(alignOf(sheet, QStringLiteral("A4")), QStringLiteral("right"));
        QCOMPARE(alignOf(sheet, QStringLiteral("B6")), QStringLiteral("center"));
        QCOMPARE(alignOf(sheet, QStringLiteral("C6")), QStringLiteral("left"));
        QCOMPARE(alignOf(sheet, QStringLiteral("A13")), QStringLiteral("left"));
        // A1 was centred before A1:C1 was merged, and the alignment must survive the merge.
        QCOMPARE(alignOf(sheet, QStringLiteral("A1")), QStringLiteral("center"));

        // Only the two explicit merges are expected, with A13:C13 first as listed in the ops.
        QCOMPARE(mergedOf(sheet), (QStringList{QStringLiteral("A13:C13"), QStringLiteral("A1:C1")}));

        const QJsonObject widths = sheet.value(QStringLiteral("widths")).toObject();
        // For the stored width, 31 gives (31*7+5)/7 = 31.714…, then ×256 = 8118.857, floored to
        // 8118, then /256 = 31.7109375.
        QCOMPARE(widths.value(QStringLiteral("A")).toDouble(), storedWidth(31));
        // Column B never gets a width op, so it is expected to carry the sheet-wide width of 14,
        // the same as column D below.
        QCOMPARE(widths.value(QStringLiteral("B")).toDouble(), storedWidth(14));
        QCOMPARE(widths.value(QStringLiteral("C")).toDouble(), storedWidth(20));
        // Every further column keeps the width all cells were given.
        QCOMPARE(widths.value(QStringLiteral("D")).toDouble(), storedWidth(14));
    }

    // Each row is a text that a spreadsheet could take as a formula, number, date or boolean, or
    // that needs escaping in XML. Every one must come back unchanged as a text cell.
    void textIsStoredAsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("formula") << QStringLiteral("=1+2");
        QTest::newRow("formula with a reference") << QStringLiteral("=SUM(A1:A3)");
        QTest::newRow("user's object name") << QStringLiteral("=ШКОЛА №5");
        QTest::newRow("decimal comma") << QStringLiteral("0,08");
        QTest::newRow("decimal point") << QStringLiteral("1.5");
        QTest::newRow("exponent") << QStringLiteral("1E5");
        QTest::newRow("date-like") << QStringLiteral("01.07.2013");
        QTest::newRow("boolean-like") << QStringLiteral("TRUE");
        QTest::newRow("apostrophe first") << QStringLiteral("'текст");
        QTest::newRow("blanks around") << QStringLiteral("  Тепловая нагрузка:  ");
        QTest::newRow("line break and tab") << QStringLiteral("строка 1\nстрока\t2");
        QTest::newRow("markup characters") << QStringLiteral("<b>&amp;\"'</b>");
        // The emoji takes two UTF-16 units in a QString, so this row checks that a surrogate pair
        // is written as one character.
        QTest::newRow("non-BMP character") << QStringLiteral("котельная \U0001F525");
    }
    void textIsStoredAsText()
    {
        QFETCH(QString, text);
        // The braces build a SheetReport from a sheet name and a list of ops.
        const QJsonObject sheet = written({QStringLiteral("Лист"), {Op::write(QStringLiteral("B3"), text)}});
        QVERIFY2(!sheet.isEmpty(), "the workbook could not be read back");
        QCOMPARE(cellText(sheet, QStringLiteral("B3")), text);
        QCOMPARE(cellOf(sheet, QStringLiteral("B3")).value(QStringLiteral("type")).toString(), QStringLiteral("s"));
    }

    // B2 is written before the merge and C2 after it. The test checks only that A2 keeps its text
    // and that D2, outside the block, is untouched.
    void mergedBlockKeepsTopLeftText()
    {
        const QJsonObject sheet = written({QStringLiteral("Лист"),
                                           {
                                               Op::write(QStringLiteral("B2"), QStringLiteral("пропадет")),
                                               Op::write(QStringLiteral("A2"), QStringLiteral("остается")),
                                               Op::merge(QStringLiteral("A2"), QStringLiteral("C2")),
                                               Op::write(QStringLiteral("C2"), QStringLiteral("не видна")),
                                               Op::write(QStringLiteral("D2"), QStringLiteral("рядом")),
                                           }});
        QVERIFY2(!sheet.isEmpty(), "the workbook could not be read back");
        QCOMPARE(mergedOf(sheet), QStringList{QStringLiteral("A2:C2")});
        QCOMPARE(cellText(sheet, QStringLiteral("A2")), QStringLiteral("остается"));
        QCOMPARE(cellText(sheet, QStringLiteral("D2")), QStringLiteral("рядом"));
    }

    // Ranges given as two corners in any order, including the lowercase "e1", must be treated as
    // the rectangle they span.
    void rangesAreBlocksWhateverTheCornerOrder()
    {
        const QJsonObject sheet =
            written({QStringLiteral("Лист"),
                     {
                         Op::write(QStringLiteral("A1"), QStringLiteral("угол")),
                         Op::merge(QStringLiteral("B2"), QStringLiteral("A1")), // corners given the other way round
                         Op::merge(QStringLiteral("B2"), QStringLiteral("C3")), // overlaps: the blocks join
                         Op::merge(QStringLiteral("E5"), QStringLiteral("E5")), // one cell: nothing to merge
                         Op::alignRange(QStringLiteral("F2"), QStringLiteral("e1"), HAlign::Left),
                     }});
        QVERIFY2(!sheet.isEmpty(), "the workbook could not be read back");
        // A1:B2 and B2:C3 share B2 and are expected to join into their bounding block A1:C3. The
        // one-cell E5 merge must not appear at all.
        QCOMPARE(mergedOf(sheet), QStringList{QStringLiteral("A1:C3")});
        QCOMPARE(cellText(sheet, QStringLiteral("A1")), QStringLiteral("угол"));
        // F2 and e1 span E1:F2, so all four of its cells are expected to be left-aligned.
        for (const QString &cell :
             QStringList{QStringLiteral("E1"), QStringLiteral("F1"), QStringLiteral("E2"), QStringLiteral("F2")})
            QCOMPARE(alignOf(sheet, cell), QStringLiteral("left"));
    }

    void columnWidthCoversTheRangesColumns()
    {
        // The first op covers columns B to D whatever its rows are. The second, later op overrides
        // column C alone.
        const QJsonObject sheet = written({QStringLiteral("Лист"),
                                           {
                                               Op::columnWidth(QStringLiteral("B1"), QStringLiteral("D7"), 20),
                                               Op::columnWidth(QStringLiteral("C5"), QStringLiteral("C5"), 70),
                                           }});
        QVERIFY2(!sheet.isEmpty(), "the workbook could not be read back");
        const QJsonObject widths = sheet.value(QStringLiteral("widths")).toObject();
        // Columns A and E lie outside both ranges and keep the default width of 14.
        QCOMPARE(widths.value(QStringLiteral("A")).toDouble(), storedWidth(14));
        QCOMPARE(widths.value(QStringLiteral("B")).toDouble(), storedWidth(20));
        QCOMPARE(widths.value(QStringLiteral("C")).toDouble(), storedWidth(70));
        QCOMPARE(widths.value(QStringLiteral("D")).toDouble(), storedWidth(20));
        QCOMPARE(widths.value(QStringLiteral("E")).toDouble(), storedWidth(14));
    }

    // Each row pairs a requested sheet name with the name the workbook must end up with.
    void sheetNameIsMadeValid_data()
    {
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QString>("expected");
        const QString thirtyOne = QStringLiteral("ТЭО Средняя общеобразовательная");
        // The literal must be exactly 31 UTF-16 units for the rows built from it to mean anything:
        // 3 + 1 + 7 + 1 + 19 characters.
        QVERIFY(thirtyOne.size() == 31);
        QTest::newRow("plain") << QStringLiteral("Подбор ЭВ") << QStringLiteral("Подбор ЭВ");
        QTest::newRow("31 characters") << thirtyOne << thirtyOne;
        QTest::newRow("longer: cut to 31") << thirtyOne + QStringLiteral(" школа №5") << thirtyOne;
        QTest::newRow("refused characters")
            << QStringLiteral("ТЭО [1]: A*B? c/d\\e") << QStringLiteral("ТЭО _1__ A_B_ c_d_e");
        // The tab and the line break are each replaced by an underscore, just like the refused
        // characters.
        QTest::newRow("control characters") << QStringLiteral("ТЭО\tдом\n2") << QStringLiteral("ТЭО_дом_2");
        // Apostrophes are dropped only at the ends, as the next row keeps one inside the name.
        QTest::newRow("apostrophes at the ends") << QStringLiteral("'Школа'") << QStringLiteral("Школа");
        QTest::newRow("apostrophe inside kept") << QStringLiteral("ТЭО д'Артаньян") << QStringLiteral("ТЭО д'Артаньян");
        // "ТЭО " is 4 characters plus 26 ж, making 30, so the apostrophe is the 31st. Cutting to
        // 31 leaves it at the end, where it is then dropped, leaving 30 characters.
        QTest::newRow("apostrophe at the cut") << QStringLiteral("ТЭО ") + QString(26, u'ж') + QStringLiteral("'хвост")
                                               << QStringLiteral("ТЭО ") + QString(26, u'ж');
        // Thirty ж plus a two-unit emoji makes 32 units. Cutting at 31 would split the surrogate
        // pair, so the whole emoji is expected to go.
        QTest::newRow("character outside the BMP at the cut")
            << QString(30, u'ж') + QStringLiteral("\U0001F525") << QString(30, u'ж');
        // A name that is empty, or becomes empty once blanks or end apostrophes are removed, falls
        // back to "Лист1", as the next two rows show.
        QTest::newRow("empty") << QString() << QStringLiteral("Лист1");
        QTest::newRow("blanks only") << QStringLiteral("   ") << QStringLiteral("Лист1");
        QTest::newRow("apostrophes only") << QStringLiteral("'''") << QStringLiteral("Лист1");
        // "history" is expected to get an underscore appended.
        QTest::newRow("reserved name") << QStringLiteral("history") << QStringLiteral("history_");
    }
    void sheetNameIsMadeValid()
    {
        QFETCH(QString, requested);
        QFETCH(QString, expected);
        // One written cell gives the sheet some content; the test compares only the name read
        // back.
        const QJsonObject sheet = written({requested, {Op::write(QStringLiteral("A1"), QStringLiteral("x"))}});
        QVERIFY2(!sheet.isEmpty(), "the workbook could not be read back");
        QCOMPARE(sheet.value(QStringLiteral("name")).toString(), expected);
    }

    // Numbers stay numbers at full precision with their display format; a
    // hidden data sheet follows the first; a chart on the first sheet draws
    // from it by the data sheet's name.
    void numbersExtraSheetsAndCharts()
    {
        // A workbook report adds extra sheets and charts to the first sheet's name and ops.
        spreadsheet::WorkbookReport report;
        report.first.sheetName = QStringLiteral("Сводное ТЭО");
        report.first.ops << Op::write(QStringLiteral("A1"), QStringLiteral("Срок"))
                         << Op::numberCell(QStringLiteral("B1"), 1.1567876749655768)
                         << Op::numberCell(QStringLiteral("B2"), -2.5e-7, QStringLiteral("0.000"));
        spreadsheet::ExtraSheet data;
        data.name = QStringLiteral("Данные");
        data.hidden = true;
        data.ops << Op::write(QStringLiteral("A1"), QStringLiteral("Год"))
                 << Op::numberCell(QStringLiteral("A2"), 0, QStringLiteral("0"))
                 << Op::numberCell(QStringLiteral("A3"), 1, QStringLiteral("0"))
                 << Op::numberCell(QStringLiteral("B2"), 10) << Op::numberCell(QStringLiteral("B3"), 20);
        report.extraSheets << data;
        spreadsheet::Chart chart;
        chart.title = QStringLiteral("Окупаемость");
        chart.categoryAxisTitle = QStringLiteral("Год");
        chart.valueAxisTitle = QStringLiteral("тыс. руб.");
        chart.anchor = QStringLiteral("D2");
        chart.type = spreadsheet::Chart::Type::Line;
        // The series takes its categories from A2:A3 and its values from B2:B3 of the data sheet;
        // the chart XML must cite both ranges by that sheet's name.
        chart.series << spreadsheet::ChartSeries{QStringLiteral("Экономия"), 1,
                                                 QStringLiteral("A2"),       QStringLiteral("A3"),
                                                 QStringLiteral("B2"),       QStringLiteral("B3")};
        report.charts << chart;

        ReportCapture capture;
        TExcelApplication xl;
        // The written path is returned and must be the only one handed to the launcher.
        const QString path = xl.writeWorkbookReport(report);
        QCOMPARE(capture.launched, QStringList{path});
        const QJsonObject book = readWorkbook(capture.launched.value(0));
        const QJsonArray sheets = book.value(QStringLiteral("sheets")).toArray();
        // Exactly two sheets are expected: the first and the single extra one.
        QCOMPARE(sheets.size(), 2);
        const QJsonObject first = sheets[0].toObject();
        QCOMPARE(first.value(QStringLiteral("state")).toString(), QStringLiteral("visible"));
        QCOMPARE(cellOf(first, QStringLiteral("B1")).value(QStringLiteral("value")).toDouble(), 1.1567876749655768);
        QCOMPARE(cellOf(first, QStringLiteral("B1")).value(QStringLiteral("type")).toString(), QStringLiteral("n"));
        QCOMPARE(cellOf(first, QStringLiteral("B1")).value(QStringLiteral("numberFormat")).toString(),
                 QStringLiteral("0.00"));
        // The value read back is the stored number, not the one rounded for display by "0.000".
        QCOMPARE(cellOf(first, QStringLiteral("B2")).value(QStringLiteral("value")).toDouble(), -2.5e-7);
        QCOMPARE(cellOf(first, QStringLiteral("B2")).value(QStringLiteral("numberFormat")).toString(),
                 QStringLiteral("0.000"));
        const QJsonObject second = sheets[1].toObject();
        QCOMPARE(second.value(QStringLiteral("name")).toString(), QStringLiteral("Данные"));
        QCOMPARE(second.value(QStringLiteral("state")).toString(), QStringLiteral("hidden"));
        QCOMPARE(cellOf(second, QStringLiteral("B3")).value(QStringLiteral("value")).toDouble(), 20.0);

        const QJsonObject charts = book.value(QStringLiteral("charts")).toObject();
        // Exactly one chart part is expected in the package.
        QCOMPARE(charts.keys(), QStringList{QStringLiteral("xl/charts/chart1.xml")});
        const QString xml = charts.value(QStringLiteral("xl/charts/chart1.xml")).toString();
        QVERIFY(xml.contains(QStringLiteral("<c:lineChart>")));
        // The sheet's name may come quoted.
        QVERIFY2(xml.contains(QRegularExpression(QStringLiteral("'?Данные'?!\\$B\\$2:\\$B\\$3"))), qPrintable(xml));
        // The category range must be cited as well, quoted or not.
        QVERIFY(xml.contains(QRegularExpression(QStringLiteral("'?Данные'?!\\$A\\$2:\\$A\\$3"))));
        QVERIFY(xml.contains(QStringLiteral("Окупаемость")));
    }

    // Only buildWorkbook runs here, so names are checked on the built workbook and no file is
    // written.
    void extraSheetNamesAreMadeUnique()
    {
        spreadsheet::WorkbookReport report;
        report.first.sheetName = QStringLiteral("Лист");
        report.extraSheets << spreadsheet::ExtraSheet{QStringLiteral("лист"), false, {}}
                           << spreadsheet::ExtraSheet{QStringLiteral("a/b"), false, {}};
        const spreadsheet::Workbook book = spreadsheet::buildWorkbook(report);
        QCOMPARE(book.sheets.size(), 3);
        // "лист" differs from "Лист" only in case and gets " (2)", so the clash check ignores
        // case.
        QCOMPARE(book.sheets[1].name(), QStringLiteral("лист (2)"));
        // The slash is replaced just as in a requested first-sheet name.
        QCOMPARE(book.sheets[2].name(), QStringLiteral("a_b"));
    }

    void chartOfAMissingSheetIsRefused()
    {
        spreadsheet::WorkbookReport report;
        report.first.sheetName = QStringLiteral("Лист");
        spreadsheet::Chart chart;
        chart.anchor = QStringLiteral("A1");
        // Here the series has 3 where the working chart passes 1, and the workbook holds only its
        // first sheet; buildWorkbook must throw SpreadsheetError.
        chart.series << spreadsheet::ChartSeries{
            {}, 3, QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("B1"), QStringLiteral("B2")};
        report.charts << chart;
        QVERIFY_THROWS_EXCEPTION(SpreadsheetError, spreadsheet::buildWorkbook(report));
    }

    // A workbook the user names replaces the old file in one step and keeps
    // its permissions; a folder of that name is refused and left alone.
    void savedAsReplacesTheFileAtomically()
    {
        // The temporary folder and everything in it are removed when the test function ends.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("итог.xlsx"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        // The owner-read, owner-write and group-read bits are set on the old file; the new file
        // must end up with the same bits.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        spreadsheet::SheetReport report;
        report.sheetName = QStringLiteral("Лист");
        report.ops << Op::numberCell(QStringLiteral("A1"), 42);
        spreadsheet::saveWorkbookAs(spreadsheet::buildWorkbook(report), path);
        QCOMPARE(cellOf(readFirstSheet(path), QStringLiteral("A1")).value(QStringLiteral("value")).toDouble(), 42.0);
        // The mask keeps only the bits being checked, so ReadOther must still be off after the
        // replacement.
        QCOMPARE(QFile::permissions(path)
                     & (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        // Only the target file is left in the folder, with no temporary or hidden file beside it
        // after the save.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("итог.xlsx")});

        const QString folder = dir.filePath(QStringLiteral("папка.xlsx"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("папка.xlsx")));
        // Saving onto a path that is a folder must throw instead of replacing it.
        QVERIFY_THROWS_EXCEPTION(SpreadsheetError,
                                 spreadsheet::saveWorkbookAs(spreadsheet::buildWorkbook(report), folder));
        // The folder must survive the refused save.
        QVERIFY(QFileInfo(folder).isDir());
        // A refused save must leave no stray file behind either.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("итог.xlsx")});
    }
};

// Runs the slots under a QCoreApplication with the Russian default locale, so no windows are
// needed.
PODBOR_CORE_TEST_MAIN(TestXlsxWorkbook)
#include "tst_xlsx_workbook.moc"

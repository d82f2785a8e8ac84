// The workbook of a sizing over a list: the table's header, figures as numeric
// cells at full precision, device cells, authorities and notes, rows that were
// not read, the "Результаты" sheet's lines against the procedures' own, the
// file read back by an independent reader; and the list file's refusals.

#include "selection/heat_point_list.h"
#include "selection/list_file.h"
#include "selection/list_report.h"
#include "selection/list_sizing.h"
#include "spreadsheet/report_file.h"
#include "spreadsheet/worksheet.h"
#include "support/test_main.h"
#include "support/xlsx_reader.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/types.h>

using namespace Qt::StringLiterals;
using selection::HeatPointSizing;

namespace {

// The twelve-column header every list in these tests starts with, so each row must give its fields
// in this order. The "noHeader" refusal drops columns from it.
const QString kHeader = u"Объект;P1;Ед. P1;P2;Ед. P2;T1;T2;Q;Ед. Q;H;Регулятор;Диапазон"_s;
// A fixed moment of sizing, so the date line in A2 of the table can be compared with a constant
// text.
const QDateTime kMadeAt(QDate(2026, 3, 7), QTime(9, 5, 3));

// Builds a whole list file in memory (header, the rows joined by newlines, a closing newline, as
// UTF-8), then reads it and sizes it. A read error only produces a warning, so a test still gets
// whatever the sizing returns, and it can check that count itself.
QList<HeatPointSizing> sizedList(const QStringList &rows)
{
    const selection::ListReadResult list =
        selection::readHeatPointList((kHeader + u'\n' + rows.join(u'\n') + u'\n').toUtf8());
    if (!list.error.isEmpty())
        qWarning() << list.error;
    return selection::sizeHeatPoints(list);
}

// Dereferences the parsed address without a check, so the name must be a valid cell address.
// Returns null both for a missing cell and for a cell that holds nothing, so the tests treat a
// blank written cell as absent.
const spreadsheet::Worksheet::Cell *cellAt(const spreadsheet::Worksheet &sheet, const QString &name)
{
    const auto it = sheet.cells().find(*spreadsheet::parseCellAddress(name));
    return it == sheet.cells().end() || !it->second.holdsSomething() ? nullptr : &it->second;
}

// Gives an empty text for a missing cell and also for a numeric one, so a number can never pass as
// an expected text.
QString textAt(const spreadsheet::Worksheet &sheet, const QString &name)
{
    const auto *cell = cellAt(sheet, name);
    return cell && !cell->number ? cell->text : QString();
}

// The rows of a one-column sheet from a row on, blank rows as empty texts.
QStringList columnA(const spreadsheet::Worksheet &sheet, int firstRow, int count)
{
    QStringList texts;
    // Reads rows firstRow to firstRow + count - 1. For example, columnA(results, 1, 3) reads A1,
    // A2 and A3.
    for (int row = firstRow; row < firstRow + count; ++row)
        texts << textAt(sheet, u"A" + QString::number(row));
    return texts;
}

// Address of a heat point's row, counted from 0: heat point 0 sits on row listReportFirstRow. The
// read-back test expects that to be row 5, just below the header on row 4.
QString rowCell(char column, int heatPoint)
{
    return QLatin1Char(column) + QString::number(selection::listReportFirstRow + heatPoint);
}

} // namespace

// A Qt test class in which each private slot is one test. A *_data slot supplies the rows that the
// test of the same name takes with QFETCH.
class TestListReport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void titleDateAndHeader();
    void heatPointRows_data();
    void heatPointRows();
    void unreadRowsHoldOnlyTheirReason();
    void namesOnOneLineAndAsText();
    void resultsAreTheProceduresLines();
    void resultsStopAtTheirBudget();
    void writtenWorkbookReadsBack();
    void listFileRefusals_data();
    void listFileRefusals();
    void listFileOfExactlyTheLimit();
};

void TestListReport::titleDateAndHeader()
{
    const spreadsheet::Workbook book = spreadsheet::buildWorkbook(
        selection::listSizingReport(sizedList({u"ИТП;4;кг/см2;3,8;кг/см2;115;70;0,08;Гкал/час;1;;"_s}), kMadeAt));
    QCOMPARE(book.sheets.size(), 2);
    const spreadsheet::Worksheet &table = book.first();
    QCOMPARE(table.name(), u"Подбор по списку"_s);
    QCOMPARE(book.sheets[1].name(), u"Результаты"_s);
    QCOMPARE(textAt(table, u"A1"_s), u"Подбор оборудования по списку тепловых пунктов"_s);
    QCOMPARE(textAt(table, u"A2"_s), u"Дата подбора 07.03.2026 время подбора 09:05:03"_s);
    const QStringList expected{u"№"_s,
                               u"Объект"_s,
                               u"G, т/час"_s,
                               u"ΔP, кгс/см2"_s,
                               u"Kvy требуемая, м3/час"_s,
                               u"Гидроэлеватор"_s,
                               u"Запорно-регулирующий клапан"_s,
                               u"Авторитет"_s,
                               u"Клапан смесительный трехходовой"_s,
                               u"Авторитет"_s,
                               u"Регулятор"_s,
                               u"Примечание"_s};
    // Column 0 maps to 'A' and column 11 to 'L', so the twelve expected texts cover A4 through L4.
    for (int column = 0; column < expected.size(); ++column)
        QCOMPARE(textAt(table, QLatin1Char(char('A' + column)) + u"4"_s), expected[column]);
    QCOMPARE(textAt(table, u"M4"_s), QString());
    // Names, models and notes read whole.
    for (const int column : {1, 6, 8, 11})
        QVERIFY2(table.columnWidth(column) >= 25, qPrintable(QString::number(column)));
}

// Each case is one list row together with the texts expected in its device and note columns. An
// empty QString means the cell must be blank or absent, because textAt gives the same empty text
// for both.
void TestListReport::heatPointRows_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("elevator");
    QTest::addColumn<QString>("twoWay");
    QTest::addColumn<QString>("threeWay");
    QTest::addColumn<QString>("regulator");
    QTest::addColumn<QString>("note");

    // The elevator refusal shared by most cases; other notes for the same heat point follow it,
    // joined with "; ".
    const QString headNote = u"гидроэлеватор не подходит: располагаемый перепад 2,00 м, нужен больше 6 и меньше 40 м"_s;
    QTest::newRow("window defaults with ЖН")
        << u"ИТП;4;кг/см2;3,8;кг/см2;115;70;0,08;Гкал/час;1;ЖН;1"_s << u"не подходит"_s << u"ДМН-25/24.5"_s
        << u"ЛВМ-32/23"_s << u"ЖН-32.10.1.1"_s << headNote;
    QTest::newRow("two valves of 6,3, low authority")
        << u"ИТП;4;кг/см2;3,8;кг/см2;115;70;0,05;Гкал/час;1;;"_s << u"не подходит"_s << u"ДМН-25/17, ДМН-32/16"_s
        << u"ЛВМ-50/14"_s << QString() << headNote + u"; низкий авторитет ДМН: 0,24";
    QTest::newRow("three mixing valves, ЛУ-А")
        << u"ИТП;4;кг/см2;3,8;кг/см2;115;70;0,17;Гкал/час;1;ЛУ-А;3"_s << u"не подходит"_s << u"ДМН-32/29"_s
        << u"ЛВМ-32/31.5, ЛВМ-50/28, ЛВМ-50/26"_s << u"ЛУ-А-50.16.3.1"_s << headNote;
    QTest::newRow("ЭВ-03, ЛУ-В, no notes")
        << u"ИТП;6;кг/см2;3;кг/см2;130;70;0,5;Гкал/час;1,5;ЛУ-В;2"_s << u"ЭВ-03"_s << u"ДМН-25/17, ДМН-32/16"_s
        << u"ЛВМ-25/17"_s << u"ЛУ-В-32.6,3.2.1"_s << QString();
    // Q of 3 Gcal/h gives a Kvy above every series, so no device cell is filled and each series
    // adds its own "выше ряда" note.
    QTest::newRow("above every range") << u"ИТП;4;кг/см2;3,8;кг/см2;115;70;3;Гкал/час;1;ЛУ-В;1"_s << u"не подходит"_s
                                       << QString() << QString() << QString()
                                       << headNote
            + u"; Kvy 252,19 выше ряда ДМН; Kvy 252,19 выше ряда ЛВМ; Kvy 252,19 выше ряда ЛУ-В";
    QTest::newRow("regulator without its range")
        << u"ИТП;6;кг/см2;3;кг/см2;130;70;0,5;Гкал/час;1,5;ЖН;"_s << u"ЭВ-03"_s << u"ДМН-25/17, ДМН-32/16"_s
        << u"ЛВМ-25/17"_s << QString() << u"регулятор не подобран: не указан диапазон"_s;
    // Equal T1 and T2 make the sizing fail, so every device column is expected blank and the note
    // comes from the sizing itself.
    QTest::newRow("T1 = T2: math errors")
        << u"ИТП;4;кг/см2;3,8;кг/см2;70;70;0,08;Гкал/час;1;ЖН;1"_s << QString() << QString() << QString() << QString()
        << QString(); // the note is the procedures' own, checked below against the sizing
}

void TestListReport::heatPointRows()
{
    QFETCH(QString, row);
    QFETCH(QString, elevator);
    QFETCH(QString, twoWay);
    QFETCH(QString, threeWay);
    QFETCH(QString, regulator);
    QFETCH(QString, note);

    // The row second, after a plain one, so its place in the table counts.
    const QList<HeatPointSizing> sized = sizedList({u"Первый;4;кг/см2;3,8;кг/см2;115;70;0,08;Гкал/час;1;;"_s, row});
    // Both rows must survive reading; otherwise index 1 would point at the wrong heat point or
    // beyond the list.
    QCOMPARE(sized.size(), 2);
    const HeatPointSizing &point = sized[1];
    const spreadsheet::Worksheet table =
        spreadsheet::buildWorkbook(selection::listSizingReport(sized, kMadeAt)).first();

    // Returns one of three results: nullopt when the cell is absent or blank; the sentinel -1e300
    // when the cell is a text, or carries text beside its number, so that any comparison with a
    // real figure fails; otherwise the number. Comparing with an optional figure from the sizing
    // therefore also checks that an absent figure leaves the cell absent.
    const auto number = [&](char column) -> std::optional<double> {
        const auto *cell = cellAt(table, rowCell(column, 1));
        if (!cell)
            return std::nullopt;
        if (!cell->number || !cell->text.isEmpty())
            return -1e300; // a text where a number belongs
        return cell->number;
    };
    // Dereferences the cell without a check, so it is only called after number() has shown that
    // the cell exists.
    const auto format = [&](char column) { return cellAt(table, rowCell(column, 1))->numberFormat; };

    // The second heat point is numbered 2 and shown as a whole number.
    QCOMPARE(number('A'), 2.0);
    QCOMPARE(format('A'), u"0"_s);
    QCOMPARE(textAt(table, rowCell('B', 1)), u"ИТП"_s);
    // The figures at full precision, shown with two decimals.
    QCOMPARE(number('C'), point.flow);
    QCOMPARE(number('D'), point.pressureDrop);
    QCOMPARE(number('E'), point.requiredKvy);
    // Formats are checked only where a number exists, because for a failed sizing columns C–E stay
    // empty.
    for (const char column : {'C', 'D', 'E'})
        if (number(column))
            QCOMPARE(format(column), u"0.00"_s);
    QCOMPARE(textAt(table, rowCell('F', 1)), elevator);
    QCOMPARE(textAt(table, rowCell('G', 1)), twoWay);
    QCOMPARE(number('H'), point.twoWay.authority);
    // The authority cell must exist exactly when a two-way valve is expected. This rules out a
    // stray authority being written beside an empty model cell.
    QCOMPARE(number('H').has_value(), !twoWay.isEmpty());
    QCOMPARE(textAt(table, rowCell('I', 1)), threeWay);
    QCOMPARE(number('J'), point.threeWay.authority);
    QCOMPARE(number('J').has_value(), !threeWay.isEmpty());
    for (const char column : {'H', 'J'})
        if (number(column))
            QCOMPARE(format(column), u"0.00"_s);
    QCOMPARE(textAt(table, rowCell('K', 1)), regulator);
    // For a failed sizing the expected note is not in the data table; it is the sizing's own note,
    // which must name a calculation error.
    if (point.failed) {
        QVERIFY(point.note().contains(u"ошибка расчета"));
        QCOMPARE(textAt(table, rowCell('L', 1)), point.note());
    } else {
        QCOMPARE(textAt(table, rowCell('L', 1)), note);
    }
    // M stays empty (no thirteenth column), and nothing is written on a third data row beyond the
    // two heat points.
    QCOMPARE(textAt(table, rowCell('M', 1)), QString());
    QCOMPARE(cellAt(table, rowCell('A', 2)), nullptr);
}

// A row with two bad fields still gets its number and name. Its reasons go into L, joined with ";
// " in column order, and C through K stay absent.
void TestListReport::unreadRowsHoldOnlyTheirReason()
{
    const QList<HeatPointSizing> sized = sizedList({u"Плохой;4,5,6;кг/см2;3,8;кг/см2;115;70;0,08;кВт;1;;"_s,
                                                    u"Хороший;4;кг/см2;3,8;кг/см2;115;70;0,08;Гкал/час;1;;"_s});
    const spreadsheet::Worksheet table =
        spreadsheet::buildWorkbook(selection::listSizingReport(sized, kMadeAt)).first();
    QCOMPARE(cellAt(table, rowCell('A', 0))->number, 1.0);
    QCOMPARE(textAt(table, rowCell('B', 0)), u"Плохой"_s);
    QCOMPARE(textAt(table, rowCell('L', 0)), u"P1: не число «4,5,6»; Ед. Q: неизвестная единица «кВт»"_s);
    // Walks 'C' to 'K' inclusive, which is nine columns, none of which may hold anything.
    for (char column = 'C'; column <= 'K'; ++column)
        QVERIFY2(!cellAt(table, rowCell(column, 0)), qPrintable(rowCell(column, 0)));
    // The next row is sized as usual.
    QCOMPARE(textAt(table, rowCell('G', 1)), u"ДМН-25/24.5"_s);

    // Builds the workbook a second time, only to reach the "Результаты" sheet at index 1.
    const spreadsheet::Worksheet results =
        spreadsheet::buildWorkbook(selection::listSizingReport(sized, kMadeAt)).sheets[1];
    QCOMPARE(columnA(results, 1, 3),
             (QStringList{u"1. Плохой"_s,
                          u"Строка 2 списка не рассчитана: P1: не число «4,5,6»; Ед. Q: неизвестная единица «кВт»"_s,
                          QString()}));
    QCOMPARE(textAt(results, u"A5"_s), u"2. Хороший"_s);
}

// The quoted name holds a newline, a NUL and U+FFFF, and starts with '='. The newline and the NUL
// must become spaces, U+FFFF is kept, and the leading '=' must come back as plain text rather than
// a formula, both in the table and in the results heading.
void TestListReport::namesOnOneLineAndAsText()
{
    QString name = u"\"=СУММ(A1)\nкорпус\u00002\uFFFF\""_s;
    const QList<HeatPointSizing> sized = sizedList({name + u";4;кг/см2;3,8;кг/см2;115;70;0,08;Гкал/час;1;;"});
    QCOMPARE(sized.size(), 1);
    const spreadsheet::Workbook book = spreadsheet::buildWorkbook(selection::listSizingReport(sized, kMadeAt));
    const QString shown = u"=СУММ(A1) корпус 2\uFFFF"_s;
    QCOMPARE(textAt(book.first(), rowCell('B', 0)), shown);
    QCOMPARE(textAt(book.sheets[1], u"A1"_s), u"1. " + shown);
}

// Walks the results sheet in step with the sizing. Each heat point gets a heading "i. name". Each
// sized device gets its caption, its own lines, an optional "Ошибка расчета" line and a blank row,
// and a blank row follows each heat point. An unsized device adds rows only in the missing-range
// case: caption, message, blank.
void TestListReport::resultsAreTheProceduresLines()
{
    const QList<HeatPointSizing> sized = sizedList({
        u"Первый;4;кг/см2;3,8;кг/см2;115;70;0,08;Гкал/час;1;ЖН;1"_s,
        u"Без регулятора;6;кг/см2;3;кг/см2;130;70;0,5;Гкал/час;1,5;;"_s,
        u"Ошибки;4;кг/см2;3;кг/см2;115;70;0,08;Гкал/час;10;ЖН;1"_s, // drop 0: the valves stop on a math error
        u"Без диапазона;6;кг/см2;3;кг/см2;130;70;0,5;Гкал/час;1,5;ЛУ-А;"_s,
    });
    QCOMPARE(sized.size(), 4);
    // Guards the case: without a real math error on the third row, the error-line branch below
    // would never run.
    QVERIFY(sized[2].twoWay.mathError.has_value());
    const spreadsheet::Worksheet results =
        spreadsheet::buildWorkbook(selection::listSizingReport(sized, kMadeAt)).sheets[1];

    int row = 1;
    for (qsizetype i = 0; i < sized.size(); ++i) {
        const HeatPointSizing &point = sized[i];
        QCOMPARE(textAt(results, u"A" + QString::number(row++)), QString::number(i + 1) + u". " + point.name);
        for (const selection::DeviceSizing *device :
             {&point.elevatorSizing, &point.twoWay, &point.threeWay, &point.regulator}) {
            if (!device->sized) {
                if (point.note().contains(u"регулятор не подобран: не указан диапазон")) {
                    QCOMPARE(columnA(results, row, 3),
                             (QStringList{device->caption, u"Регулятор не подобран: не указан диапазон"_s, QString()}));
                    row += 3;
                }
                continue;
            }
            QCOMPARE(textAt(results, u"A" + QString::number(row++)), device->caption);
            QVERIFY(!device->lines.isEmpty());
            QCOMPARE(columnA(results, row, int(device->lines.size())), device->lines);
            row += int(device->lines.size());
            if (device->mathError)
                QCOMPARE(textAt(results, u"A" + QString::number(row++)), u"Ошибка расчета: " + *device->mathError);
            QCOMPARE(textAt(results, u"A" + QString::number(row++)), QString());
        }
        QCOMPARE(textAt(results, u"A" + QString::number(row++)), QString());
    }
    // After the last heat point the counter stands three rows past the last text (two blanks
    // follow it). The last stored cell, whose zero-based row is raised by 1, must be that text, so
    // blank rows are not stored as cells.
    QCOMPARE(results.cells().rbegin()->first.row + 1, row - 3);
}

void TestListReport::resultsStopAtTheirBudget()
{
    // Every heat point takes as many rows as the first: the budget holds a known number of them.
    const QString row = u"ИТП;4;кг/см2;3,8;кг/см2;115;70;0,08;Гкал/час;1;ЖН;1"_s;
    const QList<HeatPointSizing> one = sizedList({row});
    const spreadsheet::Worksheet single =
        spreadsheet::buildWorkbook(selection::listSizingReport(one, kMadeAt)).sheets[1];
    // The rows one heat point fills, plus the device's and the heat point's trailing blanks. Every
    // copy below is identical, so each takes exactly this many rows.
    const qsizetype rowsEach = single.cells().rbegin()->first.row + 1 + 2; // its rows and the two blanks after
    // One budget row is kept for the closing message. For example, with a budget of 1000 and 20
    // rows each, 999 / 20 = 49 heat points fit.
    const qsizetype fitting = (selection::listResultsRowBudget - 1) / rowsEach;
    // Three more heat points than fit, so the overflow message must appear and must name a range
    // of several heat points.
    const qsizetype total = fitting + 3;

    QList<HeatPointSizing> sized(total, one.first());
    const spreadsheet::WorkbookReport report = selection::listSizingReport(sized, kMadeAt);
    // Checks the recorded operations rather than a built sheet, so the very last operation is
    // known to be the message.
    const QList<spreadsheet::Op> &ops = report.extraSheets.first().ops;
    QCOMPARE(ops.last().text,
             u"Строки тепловых пунктов с № " + QString::number(fitting + 1) + u" по № " + QString::number(total)
                 + u" сюда не поместились; их подбор — на листе «Подбор по списку»");
    // The message sits right after the fitted heat points; with 49 fitting and 20 rows each it
    // lands in A981, still within the budget.
    QCOMPARE(ops.last().first, u"A" + QString::number(fitting * rowsEach + 1));
    QVERIFY(fitting * rowsEach + 1 <= selection::listResultsRowBudget);
    // The table has every heat point.
    const auto last = std::find_if(report.first.ops.crbegin(), report.first.ops.crend(), [](const spreadsheet::Op &op) {
        return op.kind == spreadsheet::Op::Kind::Number && op.first.startsWith(u'A');
    });
    QCOMPARE(last->number, double(total));
}

// Saves the workbook as xlsx, reads it back with a separate reader into JSON, and checks the sheet
// names and visibility. It also checks cell types ("n" for numbers, "s" for texts), that figures
// are stored at full precision with a two-decimal format, and the reason and blank figures of the
// row missing P1.
void TestListReport::writtenWorkbookReadsBack()
{
    const QList<HeatPointSizing> sized = sizedList({u"ИТП;4;кг/см2;3,8;кг/см2;115;70;0,05;Гкал/час;1;ЖН;1"_s,
                                                    u"Плохой;;кг/см2;3,8;кг/см2;115;70;0,08;Гкал/час;1;;"_s});
    // The folder and the saved file are removed when dir leaves scope.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"список.xlsx"_s);
    spreadsheet::saveWorkbookAs(spreadsheet::buildWorkbook(selection::listSizingReport(sized, kMadeAt)), path);
    const QJsonArray sheets = readWorkbook(path).value(u"sheets"_s).toArray();
    QCOMPARE(sheets.size(), 2);
    const QJsonObject table = sheets[0].toObject();
    QCOMPARE(table.value(u"name"_s).toString(), u"Подбор по списку"_s);
    QCOMPARE(sheets[1].toObject().value(u"name"_s).toString(), u"Результаты"_s);
    QCOMPARE(sheets[1].toObject().value(u"state"_s).toString(), u"visible"_s);
    const QJsonObject cells = table.value(u"cells"_s).toObject();
    const auto cell = [&](const QString &name) { return cells.value(name).toObject(); };
    QCOMPARE(cell(u"E4"_s).value(u"value"_s).toString(), u"Kvy требуемая, м3/час"_s);
    QCOMPARE(cell(u"D4"_s).value(u"value"_s).toString(), u"ΔP, кгс/см2"_s);
    QCOMPARE(cell(u"C5"_s).value(u"type"_s).toString(), u"n"_s);
    QCOMPARE(cell(u"C5"_s).value(u"value"_s).toDouble(), *sized[0].flow);
    QCOMPARE(cell(u"C5"_s).value(u"numberFormat"_s).toString(), u"0.00"_s);
    QCOMPARE(cell(u"H5"_s).value(u"value"_s).toDouble(), *sized[0].twoWay.authority);
    QCOMPARE(cell(u"H5"_s).value(u"numberFormat"_s).toString(), u"0.00"_s);
    QCOMPARE(cell(u"G5"_s).value(u"value"_s).toString(), u"ДМН-25/17, ДМН-32/16"_s);
    QCOMPARE(cell(u"G5"_s).value(u"type"_s).toString(), u"s"_s);
    QCOMPARE(cell(u"L6"_s).value(u"value"_s).toString(), u"P1: не указано"_s);
    // A missing figure may be omitted or present with a null value; both count as empty.
    QVERIFY(cell(u"C6"_s).value(u"value"_s).isNull() || cell(u"C6"_s).isEmpty());
    QCOMPARE(cell(u"A6"_s).value(u"value"_s).toDouble(), 2.0);
    QVERIFY(table.value(u"widths"_s).toObject().value(u"L"_s).toDouble() > 50);

    const QJsonObject results = sheets[1].toObject().value(u"cells"_s).toObject();
    QCOMPARE(results.value(u"A2"_s).toObject().value(u"value"_s).toString(), sized[0].elevatorSizing.caption);
    QCOMPARE(results.value(u"A3"_s).toObject().value(u"value"_s).toString(), sized[0].elevatorSizing.lines.first());
}

// Each kind names how listFileRefusals prepares the path; the error is the exact message expected
// from readListFile.
void TestListReport::listFileRefusals_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("error");
    QTest::newRow("missing") << u"missing"_s << u"Файл не найден"_s;
    QTest::newRow("folder") << u"folder"_s << u"Это не файл, а папка, канал или устройство"_s;
    QTest::newRow("FIFO, without waiting for a writer") << u"fifo"_s << u"Это не файл, а папка, канал или устройство"_s;
    QTest::newRow("one byte beyond the limit") << u"big"_s << u"Файл больше 16 МБ — это не список тепловых пунктов"_s;
    QTest::newRow("unreadable") << u"unreadable"_s << u"Файл не удается прочитать: нет доступа"_s;
    QTest::newRow("header only") << u"header"_s << u"В списке нет ни одного теплового пункта"_s;
    QTest::newRow("refused as a whole") << u"noHeader"_s << u"В заголовке списка нет столбца «Ед. Q»"_s;
    // The counts are expected with U+00A0 as the thousands separator.
    QTest::newRow("more heat points than sized at a time")
        << u"tooMany"_s
        << u"В списке 100\u00A0001 тепловых пунктов, а за один раз подбирается не больше 100\u00A0000: разделите список"_s;
}

void TestListReport::listFileRefusals()
{
    QFETCH(QString, kind);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"list.csv"_s);
    // The QFile is closed when the lambda returns, so the bytes are on disk before readListFile
    // opens the path.
    const auto write = [&](const QByteArray &bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // The "missing" kind prepares nothing, so the path does not exist.
    if (kind == u"folder") {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == u"fifo") {
        // Opening a FIFO for reading blocks until a writer appears, so this case would hang unless
        // the reader refuses it by its type before opening.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == u"big") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Resizing yields a file one byte over the limit without writing its contents.
        QVERIFY(file.resize(selection::maxListFileBytes + 1));
    } else if (kind == u"unreadable") {
        // Permission bits do not stop root from reading, so the case cannot fail as expected
        // there.
        if (::geteuid() == 0)
            QSKIP("root reads every file");
        write((kHeader + u"\nИТП;4;кг/см2;3,8;кг/см2;115;70;0,08;Гкал/час;1;;\n").toUtf8());
        // Leaves only the owner's write permission, so opening the file for reading is refused.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    } else if (kind == u"header") {
        // A row of bare separators and an empty line follow the header; neither counts as a heat
        // point.
        write((kHeader + u"\n;;;\n\n").toUtf8());
    } else if (kind == u"noHeader") {
        // The header lacks "Ед. Q", so the whole list is refused rather than row by row.
        write(u"Объект;P1;Ед. P1;P2;Ед. P2;T1;T2;Q;H\nИТП;4;кг/см2;3,8;кг/см2;115;70;0,08;1\n"_s.toUtf8());
    } else if (kind == u"tooMany") {
        const QByteArray row = "a;4;бар;3;бар;115;70;1;МВт;1;;\n";
        // Writes one heat point more than the limit; the refusal reports both numbers.
        write((kHeader + u'\n').toUtf8() + row.repeated(selection::maxListHeatPoints + 1));
    }
    const selection::ListFile file = selection::readListFile(path);
    QCOMPARE(file.error, error);
    // Every refusal leaves the list without rows.
    QCOMPARE(file.list.rows.size(), 0);
}

// A file of exactly maxListFileBytes is accepted, the boundary one byte below the "big" refusal.
void TestListReport::listFileOfExactlyTheLimit()
{
    // A list padded with blank lines to exactly the limit is read.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"list.csv"_s);
    QByteArray bytes = (kHeader + u"\nИТП;4;кг/см2;3,8;кг/см2;115;70;0,08;Гкал/час;1;;\n").toUtf8();
    // Pads with newlines up to the exact limit; blank lines are not heat points, so only one row
    // is read.
    bytes += QByteArray(selection::maxListFileBytes - bytes.size(), '\n');
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // Confirms the whole size reached the file, so the case really tests the boundary.
    QCOMPARE(out.write(bytes), selection::maxListFileBytes);
    // Closing flushes the data before readListFile measures and reads the file.
    out.close();
    const selection::ListFile file = selection::readListFile(path);
    QCOMPARE(file.error, QString());
    QCOMPARE(file.list.rows.size(), 1);
    QCOMPARE(file.list.rows.first().name, u"ИТП"_s);
}

PODBOR_CORE_TEST_MAIN(TestListReport)
#include "tst_list_report.moc"

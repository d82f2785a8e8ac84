#pragma once
// Reading a list of heat points saved by a spreadsheet as delimited text
// ("CSV"): one header row naming the columns, then one heat point per row with
// the selection window's inputs as typed, units spelled as in its lists.
//
// - Encoding: UTF-8 (a byte-order mark is dropped) when the bytes are valid
//   UTF-8, otherwise Windows-1251.
// - Separator: ";" or ",", whichever splits the header into the required
//   columns (";" when both do). Fields may be quoted ("..."): a doubled quote
//   inside is a quote, and the separator and line breaks are taken literally.
//   Line ends are \n, \r\n or \r.
// - Header: the first row that is not empty; titles match without regard to
//   case or blanks around; columns in any order, unknown columns ignored.
//   "Регулятор" and "Диапазон" may be absent; any other missing column refuses
//   the whole list.
// - Numbers: the windows' strict grammar with the decimal comma; in a list
//   separated by ";" a decimal point is taken as well.
// - A row whose fields are all blank is skipped. A row that cannot be read
//   keeps its place and says which field and why.
//
// Linear in the size of the input.

#include "selection/sizing_inputs.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace selection {

// The list's columns, in the order of the template.
enum class HeatPointColumn { Name, P1, P1Unit, P2, P2Unit, T1, T2, Q, QUnit, H, Regulator, Range };
inline constexpr int heatPointColumnCount = 12;

// The column's title in the header: "Объект", "P1", "Ед. P1", ...
QString heatPointColumnTitle(HeatPointColumn column);

struct HeatPointRow {
    qsizetype lineNumber = 0; // line of the file where the row begins, from 1
    QStringList cells;        // the row's texts as given, indexed by HeatPointColumn; empty when absent
    QString name;             // "Объект", blanks around removed
    SizingInputs inputs;      // in working units, once read and converted
    int regulatorType = 0;    // item index in regulatorTypes(), 0 when not given
    int regulatorRange = 0;   // item index in regulatorRanges(), 0 when not given
    // Why the row could not be read, every bad field in column order:
    // «P1: не число «4,5,6»; Ед. Q: неизвестная единица «кВт»». Empty when read.
    QString readError;
    // Read, but a conversion to working units overflowed:
    // «P1: ошибка расчета при пересчете единиц (Floating point overflow)».
    QString mathError;

    QString cell(HeatPointColumn column) const { return cells.value(int(column)); }
    bool readable() const { return readError.isEmpty() && mathError.isEmpty(); }
};

enum class ListEncoding { Utf8, Utf8WithBom, Windows1251 };

struct ListReadResult {
    QList<HeatPointRow> rows; // the rows after the header that are not empty, in file order
    QString error;            // why the whole list is refused (then there are no rows); empty when read
    QChar separator;          // ';' or ','; null when no header row splits into the columns
    ListEncoding encoding = ListEncoding::Utf8;
};

ListReadResult readHeatPointList(const QByteArray &fileBytes);

// A header and two example rows, ";" separated with the decimal comma, each
// line ending in "\n".
QString heatPointListTemplate();

} // namespace selection

#pragma once
// The workbook of a sizing over a list.
//
// First sheet "Подбор по списку": a title, the date and time of the sizing, a
// header row, then one row per heat point in list order: its number, name
// (on one line), G, ΔP and the required Kvy (numeric, two decimals shown), the
// elevator's model or «не подходит», for each valve kind the proposed group's
// models joined by ", " and its authority (numeric), the regulator's model,
// and the notes joined by "; ". A device cell is empty when nothing is
// proposed; a row that was not read holds only its number, name and note.
//
// Second sheet "Результаты": per heat point its number and name, then per
// device that was sized its caption and its lines exactly as the selection
// window shows them, one per row, so they can be copied into a project's
// documents; a device that stopped on a math error is followed by the error,
// one the list asked for but could not size by why. One blank row between
// heat points. Heat points whose lines no longer fit in its row budget
// (below) are left out, and its last row says which.

#include "selection/list_sizing.h"
#include "spreadsheet/sheet_report.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

namespace selection {

// The first sheet's header, left to right.
QStringList listReportHeader();
// Rows of the first sheet above the heat points: title, date, a blank, the header.
inline constexpr int listReportFirstRow = 5;

// Rows the "Результаты" sheet gives the heat points' lines, about 6,000 heat
// points: enough for any project, and a list of a hundred thousand still
// fits in memory.
inline constexpr qsizetype listResultsRowBudget = 250000;

// Builds the workbook heat point by heat point, so a long list need not be
// held sized all at once.
class ListReportBuilder {
public:
    explicit ListReportBuilder(const QDateTime &madeAt, qsizetype expectedHeatPoints = 0);
    void add(const HeatPointSizing &point);
    // The workbook, once every heat point is added.
    spreadsheet::WorkbookReport finish();

private:
    spreadsheet::WorkbookReport m_report;
    qsizetype m_count = 0;
    qsizetype m_resultsRow = 1;
    qsizetype m_firstLeftOut = 0; // number of the first heat point left off "Результаты"; 0 while all fit
};

spreadsheet::WorkbookReport listSizingReport(const QList<HeatPointSizing> &sized, const QDateTime &madeAt);

// A read list sized row by row into its workbook.
struct ListSizingOutcome {
    spreadsheet::WorkbookReport report;
    qsizetype heatPoints = 0;
    QList<qsizetype> failedLines; // lines of the list whose rows were not read or sized (HeatPointSizing::failed)
};
ListSizingOutcome sizeListIntoReport(const ListReadResult &list, const QDateTime &madeAt);

} // namespace selection

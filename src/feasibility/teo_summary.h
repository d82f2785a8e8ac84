#pragma once
// The summary study over saved blanks: every blank studied as heating and
// hot water together, from every field stored in it, with the formulas of
// "Рассчитать ТЭО"; one row of figures per blank, and the totals.

#include "feasibility/teo_blank.h"

#include <QList>
#include <QString>
#include <optional>

namespace feasibility {

// A blank as it came from its file: the record, or why it could not be read.
struct SummarySource {
    QString fileName; // the file's name, without its folder
    std::optional<TTeoBlank> blank;
    QString readError; // as the error report words it, when blank is empty
};

struct SummaryFigures {
    double heatingGcal = 0;  // yearly heat saved by heating control, Gcal
    double heatingMoney = 0; // what it is worth, thousand roubles
    double hotWaterGcal = 0;
    double hotWaterMoney = 0;
    double totalMoney = 0; // both together
    double cost = 0;       // the stored cost of the works, thousand roubles
    double payback = 0;    // years
};

struct SummaryRow {
    int number = 0;     // from 1, in the order chosen
    QString objectName; // as stored; empty when the blank could not be read
    QString fileName;
    std::optional<SummaryFigures> figures;
    QString note; // why there are no figures
};

struct SummaryTotals {
    double heatingGcal = 0;
    double heatingMoney = 0;
    double hotWaterGcal = 0;
    double hotWaterMoney = 0;
    double totalMoney = 0;
    double cost = 0;
    std::optional<double> payback; // total cost over total money; none when that cannot be computed
    int rowsWithFigures = 0;
};

SummaryRow studyForSummary(int number, const SummarySource &source);
QList<SummaryRow> studyBlanks(const QList<SummarySource> &sources);
// Sums of the rows with figures only.
SummaryTotals summaryTotals(const QList<SummaryRow> &rows);

} // namespace feasibility

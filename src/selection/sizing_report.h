#pragma once
// The sizing sheet: the variant, the date and time of the report, the inputs
// exactly as typed with their units, and the result lines one per row.

#include "spreadsheet/sheet_report.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

struct SizingReportSources {
    QString caption;            // the variant, as the window's caption
    QString inletPressure;      // Edit1
    QString inletPressureUnit;  // ComboBox2, its current item text
    QString outletPressure;     // Edit2
    QString outletPressureUnit; // ComboBox3
    QString supplyTemperature;  // Edit3
    QString returnTemperature;  // Edit4
    QString load;               // Edit5
    QString loadUnit;           // ComboBox4
    QString resistance;         // Edit6
    QString resistanceUnit;     // ComboBox1
    QStringList resultLines;    // Memo2, first line first
    QDateTime madeAt;
};

namespace selection {
spreadsheet::SheetReport buildSizingReport(const SizingReportSources &sources);
}

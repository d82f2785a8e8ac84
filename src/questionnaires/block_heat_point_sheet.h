#pragma once
// The block heat-point questionnaire ("Опросник БТП").

#include "questionnaires/customer_entries.h"
#include "spreadsheet/sheet_report.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace questionnaires {

// Texts as entered; a drop-down gives the text of its selected entry.
struct BlockHeatPointEntries {
    CustomerEntries customer;
    QString heatingLoad;
    QString heatingLoadUnit;
    QString hotWaterLoad;
    QString hotWaterLoadUnit;
    QString heatingMedium;
    QString supplyTemperature;
    QString returnTemperature;
    QString supplyPressure;
    QString supplyPressureUnit;
    QString returnPressure;
    QString returnPressureUnit;
    QString heatingSystem;     // independent or dependent
    QString heatingSystemType; // with an elevator or with mixing pumps
    QString hotWaterSystem;
    QString hotWaterTemperature;
    QString waterMainPressure;
    QString waterMainPressureUnit;
    QString circulation;
    bool meterInstalled = true;
    QString meterMaker;
    bool heatingControl = true;
    bool offHoursSetback = true;
    bool hotWaterTemperatureControl = true;
    bool circulationPumpSchedule = true;
    QString roomLength;
    QString roomWidth;
    QString roomHeight;
    QString openingWidth;
    QString openingHeight;
    QStringList requirements; // additional requirements, line by line
};

spreadsheet::SheetReport blockHeatPointSheet(const BlockHeatPointEntries &entries, const QDateTime &filledAt);

} // namespace questionnaires

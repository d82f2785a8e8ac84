#pragma once
// The individual heat-point questionnaire ("Опросник ИТП"): what the panel of
// the questionnaire window holds and the rows it gives on the sheet.

#include "questionnaires/customer_entries.h"
#include "spreadsheet/sheet_report.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace questionnaires {

// Texts as entered; a drop-down gives the text of its selected entry.
struct IndividualHeatPointEntries {
    CustomerEntries customer;
    QString flats;
    QString floors;
    QString entrances;
    int objectKindIndex = 0; // the object kind list; "Другое" takes the typed kind
    QString objectKind;
    QString otherObjectKind;
    QString carrier;
    int sourceKindIndex = 0; // the heat source list; "Другое" takes the typed source
    QString sourceKind;
    QString otherSourceKind;
    QString supplyTemperature;
    QString returnTemperature;
    QString differentialPressure;
    QString differentialPressureUnit;
    QString heatingSystem;
    QString staticPressure;
    QString outdoorTemperature;
    QString heatingPipeSize;
    QString hotWaterSystem;
    QString hotWaterTemperature;
    QString circulation;
    QString waterMainPressure;
    QString waterMainPressureUnit;
    QString hotWaterPipeSize;
    bool meterInstalled = true;
    QString meterMaker;
    bool pcMonitoring = true;
    QString roomLength;
    QString roomWidth;
    QString roomHeight;
    QString openingWidth;
    QString openingHeight;
    QStringList proposal; // the customer's proposal, line by line
};

spreadsheet::SheetReport individualHeatPointSheet(const IndividualHeatPointEntries &entries, const QDateTime &filledAt);

} // namespace questionnaires

#pragma once
// The plate heat-exchanger questionnaire ("Опросник теплообменник").

#include "questionnaires/customer_entries.h"
#include "spreadsheet/sheet_report.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace questionnaires {

// Texts as entered; a drop-down gives the text of its selected entry.
struct PlateExchangerEntries {
    CustomerEntries customer;
    QString heatingLoad;
    QString heatingLoadUnit;
    QString hotWaterLoad;
    QString hotWaterLoadUnit;
    QString heatingSupplyTemperature; // heating medium
    QString heatingReturnTemperature;
    QString heatingHeadLoss;
    QString heatingHeadLossUnit;
    QString heatedStartTemperature; // heated medium
    QString heatedEndTemperature;
    QString heatedHeadLoss;
    QString heatedHeadLossUnit;
    QString hotWaterConnection;
    QString maxPressure;
    QString maxPressureUnit;
    QString maxTemperature;
    QString surfaceMargin;
    QStringList requirements; // additional requirements, line by line
};

spreadsheet::SheetReport plateExchangerSheet(const PlateExchangerEntries &entries, const QDateTime &filledAt);

} // namespace questionnaires

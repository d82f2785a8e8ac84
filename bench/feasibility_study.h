#pragma once
// The feasibility study of heating and hot water together (choice 3), through
// the action the window runs on "Рассчитать ТЭО", from the window's default
// inputs with both loads in Gcal/h.

#include "feasibility/teo_blank.h"
#include "feasibility/teo_inputs.h"
#include "feasibility/teo_study.h"

#include <QStringList>

using namespace feasibility;

inline TeoInputTexts defaultTeoTexts()
{
    TeoInputTexts t;
    t.objectName = QStringLiteral("г. Город  ул. Улица д. 10");
    t.gkalPrice = QStringLiteral("1606,29");
    t.days = QStringLiteral("220");
    t.costTotal = QStringLiteral("573,82");
    t.loadOt = QStringLiteral("0,15");
    t.loadOtUnit = 2; // Гкал/час
    t.tempExist = QStringLiteral("26");
    t.tempReq = QStringLiteral("22");
    t.tempNight = QStringLiteral("16");
    t.tempOutMean = QStringLiteral("-4,6");
    t.tempOutCold = QStringLiteral("-27");
    t.nightSetback = true;
    t.nightStart = QStringLiteral("17");
    t.nightEnd = QStringLiteral("09");
    t.holidays = QStringLiteral("16");
    t.costOt = QStringLiteral("573,82");
    t.loadGvs = QStringLiteral("0,11");
    t.loadGvsUnit = 2;
    t.tempHot = QStringLiteral("55");
    t.tempColdSummer = QStringLiteral("15");
    t.tempColdWinter = QStringLiteral("5");
    t.nightSetbackGvs = true;
    t.costGvs = QStringLiteral("573,82");
    return t;
}

// The pane's lines, or an empty list when an input is not a number or a
// calculation fails (neither happens with the defaults).
inline QStringList feasibilityStudyBoth(const TeoInputTexts &texts, TTeoBlank &blank)
{
    const TeoStudyResult study = feasibility::runTeoStudy(
        {texts, HeatingAndHotWater, QStringLiteral("Система отопления и горячего водоснабжения")}, blank);
    blank = study.record;
    if (!study.paneLines || !study.message.isEmpty() || study.error)
        return {};
    return *study.paneLines;
}

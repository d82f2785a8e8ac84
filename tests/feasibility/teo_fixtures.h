#pragma once
// The record of the worked examples: the window's default inputs with both
// loads in Gcal/h and both night set-backs on.

#include "feasibility/teo_blank.h"

inline TTeoBlank workedExampleBlank()
{
    TTeoBlank b;
    b.ObjectName = QStringLiteral("г. Город  ул. Улица д. 10");
    b.GkalPrice = 1606.29;
    b.CostTotal = 573.82;
    b.Days = 220;
    b.LoadOt = 0.15;
    b.TempExist = 26;
    b.TempReq = 22;
    b.TempNight = 16;
    b.TempOutMean = -4.6;
    b.TempOutCold = -27;
    b.NightSetback = true;
    b.NightHours = 16;
    b.Holidays = 16;
    b.CostOt = 573.82;
    b.LoadGvs = 0.11;
    b.TempHot = 55;
    b.TempColdSummer = 15;
    b.TempColdWinter = 5;
    b.NightSetbackGvs = true;
    b.CostGvs = 573.82;
    return b;
}

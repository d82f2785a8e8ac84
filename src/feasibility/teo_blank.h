#pragma once
// The feasibility inputs of one building as last read from the window or
// loaded from a blank file. Loads are in Gcal/h, temperatures in °C, money in
// roubles per Gcal and thousands of roubles for work costs.

#include <QString>

struct TTeoBlank {
    QString ObjectName;           // at most maxObjectNameLength characters
    double GkalPrice = 0;         // price of one Gcal with VAT
    double CostTotal = 0;         // regulation works for heating and hot water together
    int Days = 0;                 // length of the heating period
    double LoadOt = 0;            // mean hourly heat consumption of heating
    double TempExist = 0;         // existing indoor air temperature
    double TempReq = 0;           // required indoor air temperature
    double TempNight = 0;         // lowered (night) indoor air temperature
    double TempOutMean = 0;       // mean outdoor temperature of the heating period
    double TempOutCold = 0;       // coldest five-day period; listed and stored only
    bool NightSetback = false;    // automatic night set-back of heating
    double NightHours = 0;        // hours per day at the lowered temperature
    double Holidays = 0;          // holidays in the heating period
    double CostOt = 0;            // heating regulation works
    double LoadGvs = 0;           // mean hourly heat consumption of hot water
    double TempHot = 0;           // hot-water temperature
    double TempColdSummer = 0;    // mains water in summer
    double TempColdWinter = 0;    // mains water in winter
    bool NightSetbackGvs = false; // automatic night set-back of hot water
    double CostGvs = 0;           // hot-water regulation works

    friend bool operator==(const TTeoBlank &, const TTeoBlank &) = default;
};

namespace feasibility {

inline constexpr int maxObjectNameLength = 100;

// The first maxObjectNameLength characters of a typed name (a character
// outside the basic plane counts as one and is never split).
QString cutObjectName(const QString &name);

} // namespace feasibility

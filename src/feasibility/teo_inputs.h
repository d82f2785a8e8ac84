#pragma once
// Reading the feasibility window's inputs into the blank record.

#include "feasibility/teo_blank.h"

#include <QString>

namespace feasibility {

// What the window's controls show, as typed. Unit indexes are those of the
// load unit lists: 0 nothing chosen, 1 "МВт", 2 "Гкал/час".
struct TeoInputTexts {
    QString objectName; // Edit2
    QString gkalPrice;  // Edit3
    QString days;       // Edit4, an integer
    QString costTotal;  // Edit14

    QString loadOt;            // Edit11
    int loadOtUnit = 0;        // ComboBox4
    QString tempExist;         // Edit16
    QString tempReq;           // Edit17
    QString tempNight;         // Edit8
    QString tempOutMean;       // Edit9
    QString tempOutCold;       // Edit10
    bool nightSetback = false; // CheckBox2
    QString nightStart;        // ComboBox2, an hour "01".."23"
    QString nightEnd;          // ComboBox5
    QString holidays;          // Edit15
    QString costOt;            // Edit13

    QString loadGvs;              // Edit12
    int loadGvsUnit = 0;          // ComboBox1
    QString tempHot;              // Edit1
    QString tempColdSummer;       // Edit5
    QString tempColdWinter;       // Edit6
    bool nightSetbackGvs = false; // CheckBox1
    QString costGvs;              // Edit7
};

// System choices of the feasibility study.
enum TeoChoice { NoSystem = 0, Heating = 1, HotWater = 2, HeatingAndHotWater = 3 };

// A load typed in the unit with the given index, in Gcal/h. With no unit
// chosen the value is returned as typed.
double translateLoad(int unitIndex, double value);

// Hours per day at the lowered temperature for a set-back from the start hour
// to the end hour, across midnight when the start is later.
double nightHours(double startHour, double endHour);

// Reads the general inputs and those of the chosen systems into the record, in
// the window's reading order. The first text that is not a number ends the
// reading with false: fields read before it keep their new values, the rest
// their old ones.
bool readTeoInputs(const TeoInputTexts &texts, int choice, TTeoBlank &blank);

} // namespace feasibility

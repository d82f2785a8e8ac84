#pragma once
// What every sizing procedure works from: the six operating parameters in
// working units, and what a procedure gives back.

#include <QString>
#include <QStringList>

struct SizingInputs {
    double T1 = 0; // supply temperature of the network, °C
    double T2 = 0; // return temperature of the network, °C
    double Q = 0;  // heat load, Gcal/h
    double P1 = 0; // pressure at the system inlet, kgf/cm²
    double P2 = 0; // pressure at the system outlet, kgf/cm²
    double H = 0;  // resistance of the heating system, metres of water column
};

struct SizingResult {
    enum class Outcome {
        Completed,  // every line written
        MathFailed, // a step failed; lines holds what was written before it
        NotChosen,  // the regulator type or setting range is still on its prompt
    };

    Outcome outcome = Outcome::Completed;
    QStringList lines;
    QString mathErrorText; // the failing step's error, when MathFailed
};

#pragma once
// What "Подобрать" does with the selection window's values: check that every
// unit is chosen, read the numbers, convert them to working units and run the
// sizing of the caption's variant. The window shows the lines and the message.

#include "common/input_messages.h"

#include <QString>
#include <QStringList>

struct SelectionFormValues {
    QString caption;
    // Texts of the edit boxes.
    QString inletPressure;     // Edit1
    QString outletPressure;    // Edit2
    QString supplyTemperature; // Edit3
    QString returnTemperature; // Edit4
    QString load;              // Edit5
    QString resistance;        // Edit6
    // Item indices of the lists, 0 = the prompt.
    int resistanceUnit = 0;     // ComboBox1
    int inletPressureUnit = 0;  // ComboBox2
    int outletPressureUnit = 0; // ComboBox3
    int loadUnit = 0;           // ComboBox4
    int regulatorType = 0;      // ComboBox5
    int regulatorRange = 0;     // ComboBox6
};

struct SizingActionResult {
    QStringList lines; // what the result pane holds afterwards
    QString message;   // a message to show after filling the pane; empty when none
};

namespace selection {
SizingActionResult runSizingAction(const SelectionFormValues &values);

// The fixed messages of the action.
QString resistanceUnitMessage();
QString pressureUnitMessage();
QString mathErrorMessage();
QString regulatorNotChosenMessage();
} // namespace selection

#pragma once
// What "Рассчитать ТЭО" does with the feasibility window's values, as one pure
// action: the window copies its controls in, shows the pane lines, then the
// message or the error, and keeps the record.

#include "common/checked.h"
#include "feasibility/teo_blank.h"
#include "feasibility/teo_inputs.h"

#include "common/input_messages.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace feasibility {

struct TeoStudyInputs {
    TeoInputTexts texts;
    int choice = NoSystem; // ComboBox3's index
    QString choiceText;    // ComboBox3's text, the pane's second line
};

// What the study found for the system chosen, for the payback chart: the
// cost of the works, what they save a year and the years to pay them back.
struct TeoPaybackFigures {
    double cost = 0;        // thousand roubles
    double yearlyMoney = 0; // thousand roubles a year
    double payback = 0;     // years

    friend bool operator==(const TeoPaybackFigures &, const TeoPaybackFigures &) = default;
};

struct TeoStudyResult {
    // What the result pane holds afterwards; nullopt leaves it as it was.
    std::optional<QStringList> paneLines;
    // A message box to show after filling the pane; empty when none.
    QString message;
    // The math error that stopped a calculation, for the error report; the
    // pane keeps the lines listed before it.
    std::optional<MathError::Kind> error;
    // The record after reading: a field read before a bad one keeps its new value.
    TTeoBlank record;
    // The payback of the system chosen; none when the study stopped before it.
    std::optional<TeoPaybackFigures> payback;
};

TeoStudyResult runTeoStudy(const TeoStudyInputs &inputs, const TTeoBlank &record);

// The fixed messages of the action.
QString noSystemMessage();

} // namespace feasibility

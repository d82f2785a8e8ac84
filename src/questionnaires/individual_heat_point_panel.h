/*
 * Declares the individual heat point panel, whose widgets are public raw pointers, each one
 * assigned in the constructor. Holders of the panel can reach any field or button directly,
 * besides entries() and dropDownIndices().
 */
#pragma once
// The questionnaire window's panel for an individual heat point (Panel3).

#include "questionnaires/individual_heat_point_sheet.h"

#include <QFrame>
#include <QList>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class IndividualHeatPointPanel : public QFrame {
    Q_OBJECT
public:
    explicit IndividualHeatPointPanel(QWidget *parent);

    questionnaires::IndividualHeatPointEntries entries() const;
    QList<int> dropDownIndices() const;

    // Grouped roughly by section; Edit45 and Edit46 are the free-text alternatives to ComboBox17
    // and ComboBox19.
    QLineEdit *Edit38, *Edit39, *Edit40, *Edit41;
    QLineEdit *Edit48, *Edit49, *Edit42, *Edit43, *Edit44, *Edit45;
    QComboBox *ComboBox17;
    QComboBox *ComboBox18, *ComboBox19, *ComboBox20;
    QLineEdit *Edit46, *Edit47, *Edit50, *Edit51;
    QCheckBox *CheckBox6, *CheckBox7;
    QLineEdit *Edit52, *Edit53, *Edit54, *Edit55, *Edit56, *Edit57;
    QComboBox *ComboBox21, *ComboBox22, *ComboBox23, *ComboBox24;
    QLineEdit *Edit58, *Edit59, *Edit60, *Edit61, *Edit62, *Edit63;
    QPlainTextEdit *Memo3;
    QPushButton *Button3, *BitBtn3;
};

/*
 * Declares the plate heat-exchanger panel. Its widgets are public pointers so that TOprList can
 * wire Button2 and BitBtn2. entries() reads the texts for the sheet, and dropDownIndices() lists
 * the six drop-down selections for the completeness check.
 */
#pragma once
// The questionnaire window's panel for a plate heat exchanger (Panel2).

#include "questionnaires/plate_exchanger_sheet.h"

#include <QFrame>
#include <QList>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class PlateExchangerPanel : public QFrame {
    Q_OBJECT
public:
    explicit PlateExchangerPanel(QWidget *parent);

    questionnaires::PlateExchangerEntries entries() const;
    QList<int> dropDownIndices() const;

    QLineEdit *Edit21, *Edit22, *Edit23, *Edit24, *Edit25, *Edit26;
    QLineEdit *Edit27, *Edit28;
    QComboBox *ComboBox11, *ComboBox12;
    QLineEdit *Edit29, *Edit30, *Edit31;
    QComboBox *ComboBox13;
    QLineEdit *Edit34, *Edit33, *Edit32;
    QComboBox *ComboBox14;
    QComboBox *ComboBox15, *ComboBox16;
    QLineEdit *Edit35, *Edit36, *Edit37;
    QPlainTextEdit *Memo2;
    QPushButton *Button2, *BitBtn2;
};

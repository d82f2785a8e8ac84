/*
 * Declares the block heat point panel, whose widgets are public raw pointers, each one assigned in
 * the constructor. Code that holds the panel can reach any field or button directly, besides the
 * entries() and dropDownIndices() readers.
 */
#pragma once
// The questionnaire window's panel for a block heat point (Panel1).

#include "questionnaires/block_heat_point_sheet.h"

#include <QFrame>
#include <QList>

// Forward declarations are enough here, because the header stores only pointers to these widgets.
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class BlockHeatPointPanel : public QFrame {
    Q_OBJECT
public:
    explicit BlockHeatPointPanel(QWidget *parent);

    questionnaires::BlockHeatPointEntries entries() const;
    QList<int> dropDownIndices() const;

    // Numbered names follow no section order; the .cpp shows which label each field sits under.
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6;
    QLineEdit *Edit7, *Edit8, *Edit9, *Edit10, *Edit11, *Edit12, *Edit13, *Edit14;
    QComboBox *ComboBox1, *ComboBox2, *ComboBox3, *ComboBox4, *ComboBox5;
    QComboBox *ComboBox6, *ComboBox7, *ComboBox8, *ComboBox9, *ComboBox10;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5;
    QLineEdit *Edit15, *Edit16, *Edit17, *Edit18, *Edit19, *Edit20;
    QPlainTextEdit *Memo1;
    QPushButton *Button1, *BitBtn1;
};

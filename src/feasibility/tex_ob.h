#pragma once
// The feasibility window: the inputs of one building, the calculation of the
// heating and hot-water savings into the result pane, the blank files that
// keep the inputs, and the report of the pane.

#include "feasibility/teo_blank.h"
#include "feasibility/teo_inputs.h"
#include "feasibility/teo_study.h"
#include "spreadsheet/excel_application.h"

#include <optional>

#include <QMainWindow>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;

// The inputs as last read by a calculation or a save, or last loaded.
extern TTeoBlank TeoBlank;

class TTexOb : public QMainWindow {
    Q_OBJECT
public:
    explicit TTexOb(QWidget *parent = nullptr);

    void ComboBox3Change();
    bool ReadData();
    double TranslateLoad(int unitIndex, double value) const;
    void Button1Click();
    void Button2Click();
    void N2Click();
    void N3Click();
    void N5Click();
    // The summary study over blanks chosen in the dialog, as a new workbook.
    void N6Click();

private:
    void createMenu();
    void createLeftColumn(QWidget *client);
    void createHeatingGroup(QWidget *client);
    void createHotWaterGroup(QWidget *client);

    feasibility::TeoInputTexts inputTexts() const;
    void appendLines(const QStringList &lines);
    QStringList paneLines() const;
    void setChoiceQuietly(int choice);
    void fillControls(const TTeoBlank &blank);

    QMenu *N1 = nullptr;
    QAction *N2 = nullptr;
    QAction *N3 = nullptr;
    QAction *N4 = nullptr;
    QAction *N5 = nullptr;
    QAction *N6 = nullptr;

    QLineEdit *Edit2 = nullptr;
    QLineEdit *Edit3 = nullptr;
    QLineEdit *Edit4 = nullptr;
    QLabel *Label14 = nullptr;
    QLineEdit *Edit14 = nullptr;
    QComboBox *ComboBox3 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;

    QGroupBox *GroupBox1 = nullptr;
    QLineEdit *Edit11 = nullptr;
    QComboBox *ComboBox4 = nullptr;
    QLineEdit *Edit16 = nullptr;
    QLineEdit *Edit17 = nullptr;
    QLineEdit *Edit8 = nullptr;
    QLineEdit *Edit9 = nullptr;
    QLineEdit *Edit10 = nullptr;
    QCheckBox *CheckBox2 = nullptr;
    QComboBox *ComboBox2 = nullptr;
    QComboBox *ComboBox5 = nullptr;
    QLineEdit *Edit15 = nullptr;
    QLabel *Label12 = nullptr;
    QLineEdit *Edit13 = nullptr;

    QGroupBox *GroupBox2 = nullptr;
    QLineEdit *Edit12 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLineEdit *Edit5 = nullptr;
    QLineEdit *Edit6 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QLabel *Label6 = nullptr;
    QLineEdit *Edit7 = nullptr;

    TExcelApplication XLApp;
    // The payback of the study the pane shows, for the report's chart.
    std::optional<feasibility::TeoPaybackFigures> m_shownPayback;
};

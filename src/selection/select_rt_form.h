#pragma once
// The equipment selection window: six operating parameters with their units,
// the sizing of the variant the hub named in the caption, its result lines,
// and the sizing sheet.

#include "spreadsheet/excel_application.h"

#include <QMainWindow>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QAction;
struct SelectionFormValues;

class TSelectRtForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TSelectRtForm(QWidget *parent = nullptr);

    void FormShow();
    void FormClose();
    void N4Click();
    void Button1Click();
    void Button2Click();

    TExcelApplication XLApp;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls(QWidget *client);
    void createLabels(QWidget *client);
    void chainTabOrder();
    // The description pane of the current caption's variant, null for none.
    QPlainTextEdit *variantPane() const;
    void hideDescriptionPanes();
    // The regulator lists take input only where no description pane covers them.
    void updateRegulatorLists();
    SelectionFormValues formValues() const;
    QStringList resultLines() const;

    QPushButton *BitBtn1 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QComboBox *ComboBox2 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QComboBox *ComboBox3 = nullptr;
    QLineEdit *Edit3 = nullptr;
    QLineEdit *Edit4 = nullptr;
    QLineEdit *Edit5 = nullptr;
    QComboBox *ComboBox4 = nullptr;
    QLineEdit *Edit6 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPlainTextEdit *Memo2 = nullptr;
    QPushButton *Button2 = nullptr;
    QPlainTextEdit *Memo3 = nullptr;
    QPlainTextEdit *Memo4 = nullptr;
    QPlainTextEdit *Memo5 = nullptr;
    QComboBox *ComboBox5 = nullptr;
    QComboBox *ComboBox6 = nullptr;
    QAction *N4 = nullptr;
};

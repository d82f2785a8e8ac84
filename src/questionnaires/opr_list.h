#pragma once
// The questionnaire window: three stacked panels, one per questionnaire; the
// caption the hub sets says which one is presented. Each panel's action
// button checks that every drop-down of the panel is chosen and writes the
// filled questionnaire into a new workbook.

#include "spreadsheet/excel_application.h"

#include <QDialog>
#include <QList>
#include <functional>

class BlockHeatPointPanel;
class IndividualHeatPointPanel;
class PlateExchangerPanel;
class QCheckBox;

class TOprList : public QDialog {
    Q_OBJECT
public:
    explicit TOprList(QWidget *parent = nullptr);

    // The captions the hub opens the window with.
    static QString individualHeatPointCaption();
    static QString blockHeatPointCaption();
    static QString plateExchangerCaption();

    void FormShow();
    void CheckBox1Click(QCheckBox *sender);
    void ComboBox17Change();
    void ComboBox19Change();
    void Button1Click();
    void Button2Click();
    void Button3Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void writeQuestionnaire(const QList<int> &dropDownIndices,
                            const std::function<spreadsheet::SheetReport()> &buildReport);

    BlockHeatPointPanel *Panel1;
    PlateExchangerPanel *Panel2;
    IndividualHeatPointPanel *Panel3;
    TExcelApplication XLApp;
};

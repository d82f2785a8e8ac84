#pragma once
// The questionnaire window (being built).

#include <QDialog>

class TOprList : public QDialog {
    Q_OBJECT
public:
    explicit TOprList(QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;
};

#pragma once
// The equipment selection window (being built).

#include <QMainWindow>

class TSelectRtForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TSelectRtForm(QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;
};

#pragma once
// The feasibility window (being built).

#include <QMainWindow>

class TTexOb : public QMainWindow {
    Q_OBJECT
public:
    explicit TTexOb(QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;
};

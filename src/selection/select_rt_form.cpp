#include "selection/select_rt_form.h"

#include "app/windows.h"

#include <QCloseEvent>

TSelectRtForm::TSelectRtForm(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("SelectRtForm"));
    setWindowTitle(QStringLiteral("Запорно-регулирующий клапан"));
    resize(946, 445);
}

void TSelectRtForm::closeEvent(QCloseEvent *event)
{
    enableHub();
    QMainWindow::closeEvent(event);
}

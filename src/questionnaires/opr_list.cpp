#include "questionnaires/opr_list.h"

#include "app/windows.h"

#include <QCloseEvent>

TOprList::TOprList(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("OprList"));
    setWindowTitle(QStringLiteral("Опросный лист"));
    resize(987, 441);
}

void TOprList::closeEvent(QCloseEvent *event)
{
    enableHub();
    QDialog::closeEvent(event);
}

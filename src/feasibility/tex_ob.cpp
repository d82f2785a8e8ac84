#include "feasibility/tex_ob.h"

#include "app/windows.h"

#include <QCloseEvent>

TTexOb::TTexOb(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("TexOb"));
    setWindowTitle(QStringLiteral("Технико-экономическое обоснование"));
    resize(946, 445);
}

void TTexOb::closeEvent(QCloseEvent *event)
{
    enableHub();
    QMainWindow::closeEvent(event);
}

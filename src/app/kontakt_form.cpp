#include "app/kontakt_form.h"

#include "app/fixed_texts.h"
#include "app/placement.h"
#include "app/reference_pane.h"
#include "app/window_look.h"
#include "app/windows.h"

#include <QCloseEvent>
#include <QPlainTextEdit>

TKontakt::TKontakt(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setUpSecondaryWindow(this, QStringLiteral("Kontakt"), QStringLiteral("Контакты"), Qt::Window);
    // 756 x 480 outside, less the frame and the title bar of a usual desktop.
    resize(748, 453);

    makeReferencePane(QStringLiteral("Memo1"), FixedTexts::resourceText(QStringLiteral("contacts_departments")), true, this)
        ->setGeometry(0, 0, 369, 441);
    makeReferencePane(QStringLiteral("Memo2"), FixedTexts::resourceText(QStringLiteral("contacts_offices")), true, this)
        ->setGeometry(376, 0, 361, 441);
}

void TKontakt::showEvent(QShowEvent *event)
{
    if (!event->spontaneous())
        centerOver(this, hubWidget());
    QWidget::showEvent(event);
}

void TKontakt::closeEvent(QCloseEvent *event)
{
    FormClose();
    QWidget::closeEvent(event);
}

void TKontakt::FormClose() { enableHub(); }

/*
 * Builds the contacts window: two read-only panes side by side, each filled from its own resource
 * text. Unlike the information window it only gets an initial size, so the user can resize it.
 */
#include "app/kontakt_form.h"

#include "ui/fixed_texts.h"
#include "ui/placement.h"
#include "ui/reference_pane.h"
#include "ui/task_window.h"
#include "ui/window_look.h"

#include <QCloseEvent>
#include <QPlainTextEdit>

TKontakt::TKontakt(QWidget *parent) : QWidget(parent, Qt::Window)
{
    ui::setUpSecondaryWindow(this, QStringLiteral("Kontakt"), QStringLiteral("Контакты"), Qt::Window);
    // 756 x 480 outside, less the frame and the title bar of a usual desktop.
    resize(748, 453);
    ui::installTaskWindowRoutine(this);

    ui::makeReferencePane(QStringLiteral("Memo1"), ui::FixedTexts::resourceText(QStringLiteral("contacts_departments")),
                          true, this)
        ->setGeometry(0, 0, 369, 441);
    // Starts at 376, leaving a 7 px gap after the first pane's 369 px.
    ui::makeReferencePane(QStringLiteral("Memo2"), ui::FixedTexts::resourceText(QStringLiteral("contacts_offices")),
                          true, this)
        ->setGeometry(376, 0, 361, 441);
}

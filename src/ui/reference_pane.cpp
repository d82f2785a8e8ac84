/*
 * Builds a read-only, unwrapped QPlainTextEdit parented to the given widget, whose text the user
 * can select with mouse or keyboard.
 */
#include "ui/reference_pane.h"

namespace ui {

QPlainTextEdit *makeReferencePane(const QString &objectName, const QString &text, bool verticalScrollBar,
                                  QWidget *parent)
{
    auto *pane = new QPlainTextEdit(parent);
    pane->setObjectName(objectName);
    pane->setPlainText(text);
    pane->setReadOnly(true);
    pane->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    pane->setLineWrapMode(QPlainTextEdit::NoWrap);
    // With verticalScrollBar false both bars stay hidden and only what fits is visible.
    pane->setVerticalScrollBarPolicy(verticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    pane->setHorizontalScrollBarPolicy(verticalScrollBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    return pane;
}

} // namespace ui

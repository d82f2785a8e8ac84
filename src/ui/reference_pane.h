#pragma once
#include <QPlainTextEdit>

namespace ui {

// A read-only text pane whose text can be selected and copied.
QPlainTextEdit *makeReferencePane(const QString &objectName, const QString &text, bool verticalScrollBar,
                                  QWidget *parent);

} // namespace ui

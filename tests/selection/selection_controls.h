#pragma once
// The selection window's controls as the window tests reach them.

#include "app/windows.h"
#include "selection/select_rt_form.h"
#include "support/find_control.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>

namespace selection_window {

template <typename T>
T *control(const QString &name)
{
    return findControl<T>(SelectRtForm, name);
}

inline QLineEdit *edit(int n) { return control<QLineEdit>(QStringLiteral("Edit%1").arg(n)); }
inline QComboBox *list(int n) { return control<QComboBox>(QStringLiteral("ComboBox%1").arg(n)); }

// The window's start values in every edit box, every unit list on its prompt.
inline void resetInputs()
{
    const char16_t *defaults[] = {u"4", u"3,8", u"115", u"70", u"0,08", u"1"};
    for (int n = 1; n <= 6; ++n) {
        edit(n)->setText(QString::fromUtf16(defaults[n - 1]));
        list(n)->setCurrentIndex(0);
    }
}

// The lines of the result pane, none when it is empty.
inline QStringList resultLines()
{
    const QString text = control<QPlainTextEdit>(QStringLiteral("Memo2"))->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

} // namespace selection_window

/*
 * Makes the windows' controls with one recipe: create the widget under its parent, which then owns
 * it, name it through named(), apply the settings of its kind, and place it. Placing sets the
 * geometry only when a Place was given, so controls meant for layouts keep theirs. placeLabels
 * builds a row of fixed labels that share one font and, optionally, one palette.
 */
#include "ui/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace ui {

void place(QWidget *control, const Place &where)
{
    // A default Place leaves the geometry alone for a layout to set.
    if (where.given)
        control->setGeometry(where.rect);
}

QLineEdit *makeEdit(QWidget *parent, const char *name, const QString &text, const Place &where)
{
    auto *edit = named(new QLineEdit(text, parent), name);
    place(edit, where);
    return edit;
}

QComboBox *makePickList(QWidget *parent, const char *name, const QStringList &items, const Place &where, int selected)
{
    auto *list = named(new QComboBox(parent), name);
    list->setEditable(false);
    list->addItems(items);
    // The current index is set after the items are added, so it refers to an existing item.
    list->setCurrentIndex(selected);
    place(list, where);
    return list;
}

QPlainTextEdit *makePane(QWidget *parent, const char *name, const QString &text, bool readOnly, const Place &where)
{
    auto *pane = named(new QPlainTextEdit(parent), name);
    pane->setPlainText(text);
    pane->setReadOnly(readOnly);
    pane->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    place(pane, where);
    return pane;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &text, const Place &where)
{
    auto *button = named(new QPushButton(text, parent), name);
    place(button, where);
    return button;
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const Place &where, bool wrap)
{
    auto *label = named(new QLabel(text, parent), name);
    label->setWordWrap(wrap);
    place(label, where);
    return label;
}

QCheckBox *makeCheckBox(QWidget *parent, const char *name, const QString &text, const Place &where)
{
    auto *box = named(new QCheckBox(text, parent), name);
    // Every box starts checked; callers uncheck it afterwards if needed.
    box->setChecked(true);
    place(box, where);
    return box;
}

QList<QLabel *> placeLabels(QWidget *parent, std::span<const LabelAt> labels, const QFont &font,
                            const std::optional<QColor> &colour)
{
    QList<QLabel *> made;
    // One palette is built from the parent's and then given to every label. Without a colour, the
    // labels keep the palette they inherit.
    QPalette palette = parent->palette();
    if (colour)
        palette.setColor(QPalette::WindowText, *colour);
    for (const LabelAt &entry : labels) {
        auto *label = named(new QLabel(QString::fromUtf16(entry.text), parent), entry.name);
        label->setFont(font);
        if (colour)
            label->setPalette(palette);
        // The label is moved before adjustSize, so only its size changes and it becomes as wide as
        // its text. Labels created later are stacked above earlier siblings.
        label->move(entry.left, entry.top);
        label->adjustSize();
        made << label;
    }
    return made;
}

} // namespace ui

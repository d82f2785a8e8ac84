#pragma once
// The one way the windows make their controls: each gets the object name it
// is known by (tests and the accessibility tree find it by that name) and,
// in the windows laid out at fixed places, its place in the client area.
// Windows laid out by layouts leave the place out.

#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace ui {

// Where a control stands in its window's client area; none for controls
// that a layout places.
struct Place {
    Place() = default;
    Place(int left, int top, int width, int height) : rect(left, top, width, height), given(true) {}
    Place(const QRect &r) : rect(r), given(true) {} // NOLINT: a rectangle is a place
    QRect rect;
    bool given = false;
};

template <typename W>
W *named(W *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Gives a control its place, when it has one.
void place(QWidget *control, const Place &where);

QLineEdit *makeEdit(QWidget *parent, const char *name, const QString &text, const Place &where = {});
// Pick-only, on the given item (the prompt, item 0, unless told otherwise).
QComboBox *makePickList(QWidget *parent, const char *name, const QStringList &items, const Place &where = {},
                        int selected = 0);
// Wraps its lines at the pane's width.
QPlainTextEdit *makePane(QWidget *parent, const char *name, const QString &text, bool readOnly,
                         const Place &where = {});
QPushButton *makeButton(QWidget *parent, const char *name, const QString &text, const Place &where = {});
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const Place &where = {}, bool wrap = false);
// Checked, as every check box of the program starts.
QCheckBox *makeCheckBox(QWidget *parent, const char *name, const QString &text, const Place &where = {});

// Labels standing at fixed points, each as wide as its text, in one font (and
// colour, when given); in the order given, the last on top.
struct LabelAt {
    const char *name;
    const char16_t *text;
    int left, top;
};
QList<QLabel *> placeLabels(QWidget *parent, std::span<const LabelAt> labels, const QFont &font,
                            const std::optional<QColor> &colour = std::nullopt);

} // namespace ui

#pragma once
// Building blocks of the questionnaire panels: the controls as the panels use
// them (pick-only drop-downs starting on their prompt, checked check boxes,
// wrapping multi-line fields), the recurring unit lists, the sample customer
// entries, and a group box that lays out "label: fields" rows compactly.

#include "questionnaires/customer_entries.h"

#include <QGroupBox>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace questionnaires {

QStringList loadUnits();
QStringList pressureUnits();
QStringList headUnits();

// The customer and object fields start with these neutral samples on every panel.
CustomerEntries sampleCustomer();

QLineEdit *makeEdit(QWidget *parent, const char *name, const QString &text, int fixedWidth = 0);
QComboBox *makeDropDown(QWidget *parent, const char *name, const QStringList &entries);
QCheckBox *makeCheckBox(QWidget *parent, const char *name, const QString &text);
QPlainTextEdit *makeMemo(QWidget *parent, const char *name, const QString &text);
QPushButton *makeButton(QWidget *parent, const char *name, const QString &text);

// Lays a panel out in two columns: the left one of the given width, the right
// one with the group that takes the spare height, then the two buttons.
void arrangePanel(QWidget *panel, int leftWidth, std::initializer_list<QWidget *> left,
                  std::initializer_list<QWidget *> right, QWidget *stretchingRight, QPushButton *action,
                  QPushButton *exit);

// A titled group whose rows are a label on the left and one or more fields
// on the right; "/" between fields is a plain label. Labels keep to one line
// unless the group is given a label width, at which they wrap.
class FormGroup : public QGroupBox {
public:
    FormGroup(const QString &title, QWidget *parent);

    void setWrappedLabelWidth(int width) { m_labelWidth = width; }

    void addRow(const QString &label, std::initializer_list<QWidget *> fields);
    // Labelled fields side by side, each label just before its field, and
    // optionally an unlabelled field taking the rest of the row.
    void addPairsRow(std::initializer_list<std::pair<QString, QWidget *>> pairs, QWidget *rest = nullptr);
    // Fields separated by "/", as for a temperature schedule or room sizes.
    void addSlashRow(const QString &label, std::initializer_list<QWidget *> fields);
    // The same with the fields right after the label, for labels longer than
    // the group's label column can take.
    void addInlineSlashRow(const QString &label, std::initializer_list<QWidget *> fields);
    // Fields across the whole group, without a label.
    void addWideRow(std::initializer_list<QWidget *> fields);
    // A field that takes the rest of the group's height.
    void addStretchRow(QWidget *field);

private:
    QWidget *makeLabel(const QString &text);
    void addFields(int row, int column, int span, std::initializer_list<QWidget *> fields, bool slashes);
    QGridLayout *m_grid;
    int m_rows = 0;
    int m_labelWidth = 0;
};

} // namespace questionnaires

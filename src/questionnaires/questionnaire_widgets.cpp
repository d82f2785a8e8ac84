/*
 * Shared building blocks for the questionnaire panels: the unit lists, the sample customer,
 * compact control factories, the two-column panel arrangement and FormGroup. A FormGroup is a
 * titled box over one grid, with labels in column 0 and fields in column 1. Each add call fills
 * grid row m_rows and then advances it, so rows appear in call order. The factories set the size
 * policies that FormGroup reads, and arrangePanel places the finished groups and the two buttons.
 */
#include "questionnaires/questionnaire_widgets.h"

#include "common/units.h"
#include "ui/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace questionnaires {

namespace {
// Compact rows, so that every panel fits the window's fixed height.
constexpr int kControlHeight = 20;
} // namespace

// The same unit lists as the selection window's.
QStringList loadUnits() { return units::load().items(); }
QStringList pressureUnits() { return units::pressure().items(); }
// Head-loss drop-downs use the resistance unit list.
QStringList headUnits() { return units::resistance().items(); }

// Fixed sample values used as the starting text of the customer fields.
CustomerEntries sampleCustomer()
{
    return {
        QStringLiteral("ООО \"Тепловой образец\""),
        QStringLiteral("Иванов Иван Иванович"),
        QStringLiteral("Петров Петр Петрович, главный инженер"),
        QStringLiteral("(000) 111-22-33, (000) 111-22-34"),
        QStringLiteral("Жилой дом"),
        QStringLiteral("г. Образцово, ул. Примерная, д. 1"),
    };
}

QLineEdit *makeEdit(QWidget *parent, const char *name, const QString &text, int fixedWidth)
{
    QLineEdit *edit = ui::makeEdit(parent, name, text);
    edit->setFixedHeight(kControlHeight);
    // A positive width also fixes the horizontal policy, which addFields reads to decide on a
    // trailing stretch; zero or less keeps the control's own policy.
    if (fixedWidth > 0) {
        edit->setFixedWidth(fixedWidth);
        edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    return edit;
}

QComboBox *makeDropDown(QWidget *parent, const char *name, const QStringList &entries)
{
    QComboBox *box = ui::makePickList(parent, name, entries);
    // The box sizes itself to its longest entry.
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box->setFixedHeight(kControlHeight);
    return box;
}

QCheckBox *makeCheckBox(QWidget *parent, const char *name, const QString &text)
{
    return ui::makeCheckBox(parent, name, text);
}

QPlainTextEdit *makeMemo(QWidget *parent, const char *name, const QString &text)
{
    QPlainTextEdit *memo = ui::makePane(parent, name, text, false);
    // The scroll bar is always shown, so the memo's text area keeps its width when the text
    // outgrows it.
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return memo;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &text)
{
    QPushButton *button = ui::makeButton(parent, name, text);
    // Enter in a field must not send the questionnaire off by itself.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

void arrangePanel(QWidget *panel, int leftWidth, std::initializer_list<QWidget *> left,
                  std::initializer_list<QWidget *> right, QWidget *stretchingRight, QPushButton *action,
                  QPushButton *exit)
{
    auto *leftColumn = new QWidget(panel);
    // The left column has a fixed width, and its trailing stretch keeps its groups packed at the
    // top.
    leftColumn->setFixedWidth(leftWidth);
    auto *leftLayout = new QVBoxLayout(leftColumn);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(2);
    for (QWidget *group : left)
        leftLayout->addWidget(group);
    leftLayout->addStretch(1);

    auto *rightLayout = new QVBoxLayout;
    rightLayout->setSpacing(2);
    for (QWidget *group : right)
        rightLayout->addWidget(group, group == stretchingRight ? 1 : 0);
    auto *buttons = new QHBoxLayout;
    // The leading stretch pushes the action and exit buttons to the right edge, with the action
    // button first.
    buttons->addStretch(1);
    buttons->addWidget(action);
    buttons->addWidget(exit);
    rightLayout->addLayout(buttons);

    auto *columns = new QHBoxLayout(panel);
    columns->setContentsMargins(4, 2, 4, 4);
    columns->setSpacing(6);
    columns->addWidget(leftColumn);
    // The right column has stretch 1, so it takes all the width the fixed left column leaves.
    columns->addLayout(rightLayout, 1);
}

FormGroup::FormGroup(const QString &title, QWidget *parent) : QGroupBox(title, parent), m_grid(new QGridLayout(this))
{
    m_grid->setContentsMargins(4, 0, 4, 2);
    m_grid->setHorizontalSpacing(4);
    m_grid->setVerticalSpacing(1);
    // Column 1 stretches, so labels keep their width and the fields take the rest.
    m_grid->setColumnStretch(1, 1);
}

QWidget *FormGroup::makeLabel(const QString &text)
{
    auto *label = new QLabel(text, this);
    // When a label width is set, long labels wrap inside it; otherwise the label takes its natural
    // width.
    if (m_labelWidth > 0) {
        label->setWordWrap(true);
        label->setFixedWidth(m_labelWidth);
    }
    return label;
}

void FormGroup::addFields(int row, int column, int span, std::initializer_list<QWidget *> fields, bool slashes)
{
    auto *line = new QHBoxLayout;
    line->setSpacing(3);
    bool first = true;
    bool anyExpanding = false;
    for (QWidget *field : fields) {
        // Example: three fields with slashes give field / field / field.
        if (slashes && !first)
            line->addWidget(new QLabel(QStringLiteral("/"), this));
        line->addWidget(field);
        // One expanding field is enough to skip the trailing stretch.
        anyExpanding = anyExpanding || (field->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag);
        first = false;
    }
    // Fields of their own width stay together on the left.
    if (!anyExpanding)
        line->addStretch(1);
    m_grid->addLayout(line, row, column, 1, span);
}

void FormGroup::addRow(const QString &label, std::initializer_list<QWidget *> fields)
{
    m_grid->addWidget(makeLabel(label), m_rows, 0);
    addFields(m_rows, 1, 1, fields, false);
    ++m_rows;
}

void FormGroup::addSlashRow(const QString &label, std::initializer_list<QWidget *> fields)
{
    m_grid->addWidget(makeLabel(label), m_rows, 0);
    addFields(m_rows, 1, 1, fields, true);
    ++m_rows;
}

void FormGroup::addInlineSlashRow(const QString &label, std::initializer_list<QWidget *> fields)
{
    // Label and fields share one line across both grid columns, so this label does not line up
    // with the label column of other rows; a stretch always ends the line.
    auto *line = new QHBoxLayout;
    line->setSpacing(3);
    line->addWidget(new QLabel(label, this));
    line->addSpacing(4);
    bool first = true;
    for (QWidget *field : fields) {
        if (!first)
            line->addWidget(new QLabel(QStringLiteral("/"), this));
        line->addWidget(field);
        first = false;
    }
    line->addStretch(1);
    m_grid->addLayout(line, m_rows, 0, 1, 2);
    ++m_rows;
}

void FormGroup::addPairsRow(std::initializer_list<std::pair<QString, QWidget *>> pairs, QWidget *rest)
{
    auto *line = new QHBoxLayout;
    line->setSpacing(4);
    for (const auto &[label, field] : pairs) {
        line->addWidget(new QLabel(label, this));
        line->addWidget(field);
        line->addSpacing(8);
    }
    // A rest widget takes the remaining width; without one, a stretch does.
    if (rest)
        line->addWidget(rest, 1);
    else
        line->addStretch(1);
    m_grid->addLayout(line, m_rows, 0, 1, 2);
    ++m_rows;
}

void FormGroup::addWideRow(std::initializer_list<QWidget *> fields)
{
    // Starts at column 0 and spans both columns, leaving no label cell.
    addFields(m_rows, 0, 2, fields, false);
    ++m_rows;
}

void FormGroup::addStretchRow(QWidget *field)
{
    m_grid->addWidget(field, m_rows, 0, 1, 2);
    // Row stretch 1 gives this row the group's spare height.
    m_grid->setRowStretch(m_rows, 1);
    ++m_rows;
}

} // namespace questionnaires

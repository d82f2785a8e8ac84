/*
 * Builds the fixed-size window that presents the maker: a picture at the top left, three slogan
 * lines under it, a read-only prose pane on the right and a full-width close button along the
 * bottom. Every child is placed by absolute geometry inside the 937 x 441 client area, so moving
 * one box means checking its neighbours by hand. The slogan's font is shrunk per line by
 * fittingFont before the label gets its box.
 */
#include "app/info_form.h"

#include "ui/fixed_texts.h"
#include "ui/picture_box.h"
#include "ui/placement.h"
#include "ui/reference_pane.h"
#include "ui/task_window.h"
#include "ui/window_look.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {
// The slogan's boxes were measured for a narrower face than the one that
// stands in for it here: step the size down until the line fits its box.
QFont fittingFont(QFont font, const QString &text, int width)
{
    // Needs a pixel-sized font: one set by point size reports -1 and comes back unchanged. A line
    // wider than its box at 21 px is tried at 20, 19 and so on, stopping once it fits or at 8 px,
    // where it may still overflow.
    while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}
} // namespace

TInfoForm::TInfoForm(QWidget *parent) : QWidget(parent, Qt::Window)
{
    ui::setUpSecondaryWindow(this, QStringLiteral("InfoForm"), QStringLiteral("Информация о заводе"), Qt::Dialog);
    ui::setFixedClientSize(this, 937, 441);
    ui::installTaskWindowRoutine(this);

    auto *picture = new ui::PictureBox(QStringLiteral("Image1"), QStringLiteral(":/pictures/office.jpg"),
                                       ui::PictureBox::Scaling::Fit, this);
    picture->setGeometry(0, 0, 417, 281);

    // Resolved through the font substitutions that prepareApplication installs.
    QFont labelFont(QStringLiteral("MS Sans Serif"));
    labelFont.setPixelSize(21);
    struct LabelEntry {
        const char *name;
        const char16_t *text;
        int left, top, width, height;
    };
    // Each width is both the label's box and the limit its text is fitted to; the height stays 24,
    // so only the width matters.
    const LabelEntry labels[] = {
        {"Label1", u"Мы системно решаем вопросы экономного", 16, 296, 391, 24},
        {"Label2", u"теплоснабжения и диспчеризации", 56, 336, 313, 24},
        {"Label3", u"на Ваших объектах", 120, 376, 171, 24},
    };
    for (const LabelEntry &entry : labels) {
        auto *label = new QLabel(QString::fromUtf16(entry.text), this);
        label->setObjectName(QString::fromLatin1(entry.name));
        label->setFont(fittingFont(labelFont, label->text(), entry.width));
        label->setGeometry(entry.left, entry.top, entry.width, entry.height);
    }

    ui::makeReferencePane(QStringLiteral("Memo1"), ui::FixedTexts::resourceText(QStringLiteral("about")), false, this)
        ->setGeometry(424, 0, 513, 417);

    // Closing goes through QWidget::close, so the window's close event runs as with the title
    // bar's button.
    auto *close = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("BitBtn1"));
    close->setGeometry(0, 424, 937, 17);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

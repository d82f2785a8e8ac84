/*
 * Gives fixed texts: one literal, and others read from compiled-in resources.
 */
#include "ui/fixed_texts.h"

#include <QFile>

namespace ui {

QString FixedTexts::slogan()
{
    return QStringLiteral(
        "   Мы системно решаем вопросы экономного теплоснабжения и диспетчиризации на Ваших объектах.");
}

QString FixedTexts::resourceText(const QString &name)
{
    QFile file(QStringLiteral(":/texts/") + name + QStringLiteral(".txt"));
    // A missing resource yields an empty string, not an error.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    // Every trailing line feed is removed, so "a\n\n" gives "a"; a "\r" before it stays.
    while (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

} // namespace ui

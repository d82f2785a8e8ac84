/*
 * Copies the text and replaces each control, line-separator or paragraph-separator code unit with
 * a space.
 */
#include "common/one_line_text.h"

QString oneLineText(const QString &text)
{
    QString line = text;
    for (QChar &c : line) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph)
            c = u' ';
    }
    return line;
}

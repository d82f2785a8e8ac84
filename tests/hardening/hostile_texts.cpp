/*
 * Draws every test text from one seeded QRandomGenerator, so a seed replays the same texts as long
 * as the calls come in the same order. forField keeps a box's usual text or swaps in either a
 * well-formed comma number from number or a hostile text. A hostile text is a fixed sample, a
 * short random mix of alphabet characters, or one of the 100,000-character texts from veryLong.
 * printable turns any of these into a short, escaped form for failure reports.
 */
#include "hostile_texts.h"

using namespace Qt::StringLiterals;

namespace {
// Length of each long text veryLong builds, far more digits than any double can carry.
constexpr qsizetype kLong = 100'000;

// Characters a short random text is made of: digits weigh most, then the
// parts of a number, then what other locales and scripts put in numbers.
const QString &alphabet()
{
    static const QString chars = u"0123456789012345678901234567890123456789,,,,..eeE++--  \t"
                                 u"\u00A0\u202F\u066B\u066C\u2212\u0660\u0663\uFF11\u2009"
                                 u"aZЖя%'_\n\r\u0000\u0007\u001B\u200B\uFEFF"_s;
    return chars;
}
} // namespace

const QStringList &hostileSamples()
{
    // Built once on first call and returned by reference; tests index it by press number, so the
    // order of the entries decides which press sees which text. The QChar(0xD800) and
    // QChar(0xDC00) entries are lone surrogates, which a string literal cannot hold.
    static const QStringList samples = {
        // Nothing, or only blanks.
        u""_s,
        u" "_s,
        u"\t"_s,
        u"     "_s,
        // Extreme magnitudes.
        u"1e308"_s,
        u"-1e308"_s,
        u"1,7976931348623157e308"_s,
        u"1,7976931348623159e308"_s,
        u"1,8e308"_s,
        u"2,2250738585072014E-308"_s,
        u"4,9e-324"_s,
        u"1e-400"_s,
        u"-1e-400"_s,
        u"1e99999"_s,
        u"-1e99999"_s,
        u"1e-99999"_s,
        u"0e99999"_s,
        u"1e+308"_s,
        u"1E+5"_s,
        u"9e9"_s,
        // Broken exponents and separators.
        u"1e"_s,
        u"1e+"_s,
        u"1e-"_s,
        u"e5"_s,
        u"E"_s,
        u","_s,
        u",,"_s,
        u"1,,2"_s,
        u"1,2,3"_s,
        u",e5"_s,
        u"12e3,4"_s,
        u"1e5e5"_s,
        u"0,"_s,
        u",0"_s,
        u"-,5"_s,
        // Signs.
        u"+"_s,
        u"-"_s,
        u"+-1"_s,
        u"--1"_s,
        u"- 1"_s,
        u"1-"_s,
        u"\u22125"_s,
        u"-0"_s,
        u"+0,0"_s,
        // Separators and digits of other regional settings.
        u"3.8"_s,
        u"3.8e1"_s,
        u"3 800"_s,
        u"3\u00A0800"_s,
        u"3\u202F800"_s,
        u"3\u066B8"_s,
        u"3\u066C800"_s,
        u"1'000"_s,
        u"1_000"_s,
        u"\u0661\u0662\u0663"_s,
        u"\u0663\u066B\u0665"_s,
        u"\uFF11\uFF12"_s,
        // Not-a-number and infinity spellings, other notations.
        u"NaN"_s,
        u"nan"_s,
        u"-nan"_s,
        u"inf"_s,
        u"-inf"_s,
        u"+inf"_s,
        u"Inf"_s,
        u"INF"_s,
        u"Infinity"_s,
        u"1#INF"_s,
        u"0x1A"_s,
        u"0x1p3"_s,
        u"1/2"_s,
        u"5%"_s,
        u"5 кг"_s,
        u"пять"_s,
        // Control and invisible characters, line breaks.
        u"5\n"_s,
        u"\n5"_s,
        u"5\r\n"_s,
        u"\u0000"_s,
        u"5\u0000"_s,
        u"\u0007"_s,
        u"\u001B[2J"_s,
        u"\u200B5"_s,
        u"\uFEFF5"_s,
        u"5\u2028"_s,
        u"\t5\t"_s,
        u" 5 "_s,
        // Integers at the edges of 32 bits and beyond.
        u"2147483647"_s,
        u"2147483648"_s,
        u"-2147483648"_s,
        u"-2147483649"_s,
        u"4294967296"_s,
        u"99999999999999999999"_s,
        u"000000000000000000000001"_s,
        // Broken UTF-16 and characters outside the basic plane.
        QString(QChar(0xD800)),
        QString(QChar(0xDC00)) + u"5"_s,
        u"\U0001F600"_s,
        u"1\U0001F600"_s,
    };
    return samples;
}

// Returns item 0 one time in ten, otherwise a uniform item from 1 to itemCount-1; e.g. itemCount 4
// gives 1, 2 or 3. itemCount must be at least 2, because below needs a positive bound.
int HostileTexts::listIndex(int itemCount) { return chance(0.1) ? 0 : 1 + below(itemCount - 1); }

double HostileTexts::pressHostility()
{
    // With 0.05 most presses leave every box usual (0.95^6 ≈ 0.74 for six boxes); with 0.5 about
    // half the boxes change.
    static const double levels[] = {0.05, 0.2, 0.5};
    return levels[below(3)];
}

QString HostileTexts::forField(const QString &usual, double otherChance)
{
    // Two draws: first whether to deviate at all, then an even split between a readable number and
    // a hostile text.
    if (!chance(otherChance))
        return usual;
    return chance(0.5) ? number() : hostile();
}

QString HostileTexts::digits(int count)
{
    QString text;
    text.reserve(count);
    for (int i = 0; i < count; ++i)
        text += QChar(u'0' + below(10));
    return text;
}

QString HostileTexts::number()
{
    QString text;
    if (chance(0.1))
        text += QString(below(3) + 1, chance(0.5) ? u' ' : u'\t');
    if (chance(0.25))
        text += chance(0.8) ? u'-' : u'+';
    QString mantissa = digits(below(7));
    if (chance(0.6))
        mantissa += u',' + digits(below(7));
    // A mantissa must hold a digit: an empty one or a lone comma gets a digit from 1 to 9, e.g.
    // "," becomes ",4". A mantissa like "12," stays as it is, and the grammar accepts it.
    if (mantissa.isEmpty() || mantissa == u",")
        mantissa += QChar(u'1' + below(9));
    text += mantissa;
    if (chance(0.3)) {
        text += chance(0.5) ? u'e' : u'E';
        if (chance(0.5))
            text += chance(0.6) ? u'-' : u'+';
        // Ranges are inclusive. 0-20 gives ordinary values, the middle two lie around the
        // exponents where a double overflows or underflows, and the last is far beyond any double.
        static const int exponentRanges[][2] = {{0, 20}, {290, 330}, {300, 420}, {99990, 100000}};
        const auto &range = exponentRanges[below(4)];
        // The +1 makes the upper end reachable: {290, 330} gives 290 + below(41), so 290 to 330.
        text += QString::number(range[0] + below(range[1] - range[0] + 1));
    }
    if (chance(0.1))
        text += QString(below(3) + 1, u' ');
    return text;
}

QString HostileTexts::shortMix()
{
    const QString &chars = alphabet();
    QString text;
    // 0 to 12 characters drawn with replacement; a draw of 0 gives an empty text.
    for (int n = below(13); n > 0; --n)
        text += chars[below(static_cast<int>(chars.size()))];
    return text;
}

QString HostileTexts::veryLong()
{
    // Seven shapes chosen evenly: cases 0-5 are fixed texts, and the default is 100,000 random
    // alphabet characters.
    switch (below(7)) {
    case 0:
        return QString(kLong, u'9');
    case 1:
        // A nonzero value far below the smallest double, which the grammar reads as zero.
        return u"0,"_s + QString(kLong, u'0') + u"1"_s;
    case 2:
        // A 1 followed by 100,000 zeros overflows any double, so the grammar refuses it.
        return u"1"_s + QString(kLong, u'0');
    case 3:
        return QString(kLong, u' ') + u"5"_s;
    case 4:
        // An exponent of 100,000 nines; boundedExponent caps it so it is judged as far too large.
        return u"1e"_s + QString(kLong, u'9');
    case 5:
        // Commas only, no digit.
        return QString(kLong, u',');
    default: {
        const QString &chars = alphabet();
        QString text;
        text.reserve(kLong);
        for (qsizetype i = 0; i < kLong; ++i)
            text += chars[below(static_cast<int>(chars.size()))];
        return text;
    }
    }
}

QString HostileTexts::hostile()
{
    // One draw splits three ways: below 0.5 a fixed sample, below 0.97 a short mix, and the last
    // 0.03 a very long text.
    const double pick = m_random.generateDouble();
    if (pick < 0.5)
        return hostileSamples()[below(static_cast<int>(hostileSamples().size()))];
    if (pick < 0.97)
        return shortMix();
    return veryLong();
}

QString printable(const QString &text)
{
    QString shown;
    for (const QChar c : QStringView(text).left(40)) {
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0) || c.isSurrogate()
            || c.category() == QChar::Other_Format || (c.category() == QChar::Separator_Space && c != u' ')
            || c.category() == QChar::Separator_Line)
            shown += u"\\u"_s + QString::number(c.unicode(), 16).rightJustified(4, u'0');
        else
            shown += c;
    }
    // Longer texts end with an ellipsis and their full length, so a cut 100,000-character text
    // still shows its size.
    if (text.size() > 40)
        shown += u"… ("_s + QString::number(text.size()) + u" characters)"_s;
    return u'"' + shown + u'"';
}

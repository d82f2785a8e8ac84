#pragma once
// Random texts for edit boxes, from a seed: ordinary values, numbers of any
// size, and hostile texts (empty, huge, extreme exponents, control characters,
// very long strings, other locales' separators and digits, NaN and infinity
// spellings, letters, lone surrogates).

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

class HostileTexts {
public:
    explicit HostileTexts(quint32 seed) : m_random(seed) {}

    // A text for a box whose ordinary content is `usual`: something else with
    // the given probability (a number of any size or a hostile text), so that
    // at a low one most presses get through to a calculation.
    QString forField(const QString &usual, double otherChance);
    // A probability for forField, the same for every box of one press: a
    // press now touches one box or two, now many.
    double pressHostility();

    // A well-formed number with the comma, from tiny to far beyond a double.
    QString number();
    // Something a number reader must refuse or survive.
    QString hostile();
    // One of the very long texts (100,000 characters).
    QString veryLongText() { return veryLong(); }

    bool chance(double probability) { return m_random.generateDouble() < probability; }
    // An item index of a list whose item 0 is its prompt, the prompt now and then.
    int listIndex(int itemCount);
    int below(int bound) { return static_cast<int>(m_random.bounded(bound)); }

private:
    QString digits(int count);
    QString shortMix();
    QString veryLong();

    QRandomGenerator m_random;
};

// The fixed hostile texts: the edge cases of reading a number.
const QStringList &hostileSamples();

// A text shown in a failure report: control characters escaped, long ones cut.
QString printable(const QString &text);

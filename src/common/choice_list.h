#pragma once
// A pick list whose entries stand for something: a unit and its factor, a
// regulator type and its series. One table gives both the texts the list
// shows and what each choice means, so the two cannot drift apart. Index 0
// is the prompt ("Выберите ..."), meaning nothing chosen; the entries follow
// from index 1 in the order shown.

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

template <typename Meaning>
struct ChoiceList {
    QString prompt;
    QList<std::pair<QString, Meaning>> entries;

    // The list's items as shown: the prompt, then the entries.
    QStringList items() const
    {
        QStringList shown{prompt};
        for (const auto &entry : entries)
            shown << entry.first;
        return shown;
    }

    // What the item at a list index means; null for the prompt or an index
    // the list does not have.
    const Meaning *meaningAt(int index) const
    {
        return index >= 1 && index <= entries.size() ? &entries[index - 1].second : nullptr;
    }

    // The list index of an entry's text, or -1.
    int indexOf(QStringView text, Qt::CaseSensitivity cs = Qt::CaseSensitive) const
    {
        for (qsizetype i = 0; i < entries.size(); ++i)
            if (QStringView(entries[i].first).compare(text, cs) == 0)
                return int(i) + 1;
        return -1;
    }
};

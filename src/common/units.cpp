/*
 * Each unit list is built once as a function-local static and returned by reference; its factor
 * turns a typed value into the working unit.
 */
#include "common/units.h"

namespace units {

namespace {
const QString prompt = QStringLiteral("Выберите величину");
}

const ChoiceList<double> &pressure()
{
    static const ChoiceList<double> list{
        prompt,
        {{QStringLiteral("Бар"), 1.019716}, {QStringLiteral("Мпа"), 10.19716}, {QStringLiteral("кг/см2"), 1.0}}};
    return list;
}

const ChoiceList<double> &load()
{
    static const ChoiceList<double> list{prompt, {{QStringLiteral("МВт"), 0.8598}, {QStringLiteral("Гкал/час"), 1.0}}};
    return list;
}

const ChoiceList<double> &resistance()
{
    static const ChoiceList<double> list{prompt, {{QStringLiteral("М.в,стб."), 1.0}}};
    return list;
}

int workingUnitIndex(const ChoiceList<double> &list)
{
    // Returns the first entry whose factor is exactly 1, counted from list index 1 (3 for
    // pressure), or 0, the prompt, if there is none.
    for (qsizetype i = 0; i < list.entries.size(); ++i)
        if (list.entries[i].second == 1.0)
            return int(i) + 1;
    return 0;
}

} // namespace units

/*
 * Supplies the regulator's capacity table and the window's type and range lists, and sizes a
 * regulator from them. The two chosen list indices are turned into a series and a suffix. The
 * procedure then runs under runProcedure, which writes the Kvy header lines and one "Вам подходит"
 * line for each table row that rowFits accepts. Each proposed name joins the series, the row's
 * size part and the suffix.
 */
#include "selection/regulator_sizing.h"

#include "common/numbers.h"

namespace selection {

const CapacityTable &regulatorTable()
{
    // Row 0, "-" with capacity 0, is a placeholder. The sizing loop starts at row 1 so it is never
    // proposed.
    static const CapacityTable table = {
        {QStringLiteral("-"), 0},         {QStringLiteral("-25.2,5"), 2.5}, {QStringLiteral("-25.4"), 4},
        {QStringLiteral("-32.6,3"), 6.3}, {QStringLiteral("-32.10"), 10},   {QStringLiteral("-50.16"), 16},
        {QStringLiteral("-50.25"), 25},   {QStringLiteral("-80.63"), 63},
    };
    return table;
}

const ChoiceList<QString> &regulatorTypes()
{
    static const ChoiceList<QString> list{
        QStringLiteral("Выберите регулятор давления и перепада"),
        {{QStringLiteral("РЕГУЛЯТОР ПЕРЕПАДА ДАВЛЕНИЯ ПРЯМОГО ДЕЙСТВИЯ ЖН"), QStringLiteral("ЖН")},
         {QStringLiteral("РЕГУЛЯТОР ДАВЛЕНИЯ ПРЯМОГО ДЕЙСТВИЯ \"ПОСЛЕ СЕБЯ\" ЛУ-А"), QStringLiteral("ЛУ-А")},
         {QStringLiteral("РЕГУЛЯТОР ДАВЛЕНИЯ ПРЯМОГО ДЕЙСТВИЯ \"ДО СЕБЯ\" ЛУ-В"), QStringLiteral("ЛУ-В")}}};
    return list;
}

const ChoiceList<QString> &regulatorRanges()
{
    static const ChoiceList<QString> list{QStringLiteral("Выберите диапазон настройки"),
                                          {{QStringLiteral("от 0,04 МПа до 0,16 МПа"), QStringLiteral(".1.1")},
                                           {QStringLiteral("от 0,1 МПа до 0,4 МПа"), QStringLiteral(".2.1")},
                                           {QStringLiteral("от 0,3 МПа до 0,7 МПа"), QStringLiteral(".3.1")}}};
    return list;
}

QString regulatorSeries(int typeIndex)
{
    // meaningAt gives null for an index outside the list, including 0, the prompt item. The empty
    // result is what sizeRegulator tests for NotChosen.
    const QString *series = regulatorTypes().meaningAt(typeIndex);
    return series ? *series : QString();
}

QString regulatorRangeSuffix(int rangeIndex)
{
    const QString *suffix = regulatorRanges().meaningAt(rangeIndex);
    return suffix ? *suffix : QString();
}

SizingResult PodborZhN(const SizingInputs &in, int typeIndex, int rangeIndex)
{
    // Passes no model list; only the lines are wanted.
    return sizeRegulator(in, typeIndex, rangeIndex, nullptr);
}

SizingResult sizeRegulator(const SizingInputs &in, int typeIndex, int rangeIndex, QStringList *models)
{
    const QString series = regulatorSeries(typeIndex);
    const QString suffix = regulatorRangeSuffix(rangeIndex);
    // Either list still on its prompt or out of range ends here, before any line is written.
    if (series.isEmpty() || suffix.isEmpty()) {
        SizingResult notChosen;
        notChosen.outcome = SizingResult::Outcome::NotChosen;
        return notChosen;
    }
    return runProcedure([&](QStringList &lines) {
        const Checked kvy =
            capacityHeader(in, {QStringLiteral("регуляторе"), QStringLiteral("регулятора")}, lines).requiredCapacity;

        const CapacityTable &table = regulatorTable();
        QStringList proposed;
        for (qsizetype i = 1; i < table.size(); ++i)
            if (rowFits(table, i, kvy.value())) {
                proposed << series + table[i].name + suffix;
                lines << QStringLiteral("Вам подходит ") + proposed.last() + QStringLiteral(" Kvy= ")
                        + formatFixed(table[i].capacity, 2);
            }
        // Written only after the loop has run, so a math error thrown inside capacityHeader leaves
        // *models untouched.
        if (models)
            *models = proposed;
    });
}

} // namespace selection

#include "selection/regulator_sizing.h"

#include "common/numbers.h"

namespace sizing {

const CapacityTable &regulatorTable()
{
    static const CapacityTable table = {
        {QStringLiteral("-"), 0},
        {QStringLiteral("-25.2,5"), 2.5},
        {QStringLiteral("-25.4"), 4},
        {QStringLiteral("-32.6,3"), 6.3},
        {QStringLiteral("-32.10"), 10},
        {QStringLiteral("-50.16"), 16},
        {QStringLiteral("-50.25"), 25},
        {QStringLiteral("-80.63"), 63},
    };
    return table;
}

QString regulatorSeries(int typeIndex)
{
    switch (typeIndex) {
    case 1: return QStringLiteral("ЖН");
    case 2: return QStringLiteral("ЛУ-А");
    case 3: return QStringLiteral("ЛУ-В");
    default: return {};
    }
}

QString regulatorRangeSuffix(int rangeIndex)
{
    switch (rangeIndex) {
    case 1: return QStringLiteral(".1.1"); // 0,04 to 0,16 MPa
    case 2: return QStringLiteral(".2.1"); // 0,1 to 0,4 MPa
    case 3: return QStringLiteral(".3.1"); // 0,3 to 0,7 MPa
    default: return {};
    }
}

SizingResult PodborZhN(const SizingInputs &in, int typeIndex, int rangeIndex)
{
    const QString series = regulatorSeries(typeIndex);
    const QString suffix = regulatorRangeSuffix(rangeIndex);
    if (series.isEmpty() || suffix.isEmpty()) {
        SizingResult notChosen;
        notChosen.outcome = SizingResult::Outcome::NotChosen;
        return notChosen;
    }
    return runProcedure([&](QStringList &lines) {
        const Checked kvy =
            capacityHeader(in, {QStringLiteral("регуляторе"), QStringLiteral("регулятора")}, lines).requiredCapacity;

        const CapacityTable &table = regulatorTable();
        for (qsizetype i = 1; i < table.size(); ++i)
            if (rowFits(table, i, kvy.value()))
                lines << QStringLiteral("Вам подходит ") + series + table[i].name + suffix + QStringLiteral(" Kvy= ")
                             + formatFixed(table[i].capacity, 2);
    });
}

} // namespace sizing

/*
 * Maps each of the four variants to the exact caption text the window carries, and maps captions
 * back. The reverse lookup compares against captionOf for every variant, so the two directions
 * cannot drift apart.
 */
#include "selection/selection_variant.h"

namespace selection {

QString captionOf(SelectionVariant variant)
{
    switch (variant) {
    case SelectionVariant::HydroElevator:
        return QStringLiteral("Регулирующий гидроэлеватор");
    case SelectionVariant::ShutOffValve:
        return QStringLiteral("Запорно-регулирующий клапан");
    case SelectionVariant::MixingValve:
        return QStringLiteral("Клапан смесительный трехходовой");
    case SelectionVariant::Regulator:
        return QStringLiteral("Регулятор давления и перепада");
    }
    // Reached only for a value outside the four enumerators.
    return {};
}

std::optional<SelectionVariant> variantOfCaption(const QString &caption)
{
    for (const SelectionVariant v : {SelectionVariant::HydroElevator, SelectionVariant::ShutOffValve,
                                     SelectionVariant::MixingValve, SelectionVariant::Regulator})
        if (caption == captionOf(v))
            return v;
    // A caption that differs in any character, including case or spacing, gives nullopt.
    return std::nullopt;
}

} // namespace selection

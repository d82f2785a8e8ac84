#pragma once
// The four kinds of equipment the selection window sizes. The hub names the
// kind by the caption it gives the window; only these exact texts count.

#include <QString>
#include <optional>

enum class SelectionVariant { HydroElevator, ShutOffValve, MixingValve, Regulator };

namespace selection {
QString captionOf(SelectionVariant variant);
// The variant whose caption equals the text exactly (case-sensitive).
std::optional<SelectionVariant> variantOfCaption(const QString &caption);
} // namespace selection

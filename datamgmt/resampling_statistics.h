// What the resampling tool can save of each sample: the 27 items of its check list
// ("Muestras", the samples themselves, then 26 statistics) and the value of a statistic.
#pragma once

#include <array>

#include "core/resource_strings.h"

namespace corvana {

class TvectorReal;

inline constexpr int NumeroDeItemsGuardar = 27;
// Item 0 saves the samples themselves instead of statistics.
inline constexpr int ItemMuestras = 0;
inline constexpr int ItemMedia = 1;

// The texts of CheckListGuardar, in item order.
const std::array<IdTexto, NumeroDeItemsGuardar>& ItemsDeGuardar();

// Statistic `item` (1..26) of the sample's valid values; MissingValue when it cannot be
// computed.
double EstadisticoDeMuestra(int item, const TvectorReal& muestra);

}  // namespace corvana

// The criteria that turn a variable into successes and failures: "mayores que la media",
// ..., "distinto que ...". Each names where its threshold comes from and the comparison
// that makes a value a success, as TvectorReal::dicotomizar codes it.
#pragma once

#include <array>

#include "core/resource_strings.h"

namespace corvana {

class TvectorReal;

enum class TFuenteDeUmbral { Media, Mediana, Tecleado };

struct TCriterioDeExito {
  IdTexto texto;
  TFuenteDeUmbral fuente;
  int comparacion;  // dicotomizar: 0 >, 1 >=, 2 <, 3 <=, 4 =, 5 <>
};

inline constexpr int NumeroDeCriteriosDeExito = 14;

// In the order of the radio groups that offer them (0-based).
const std::array<TCriterioDeExito, NumeroDeCriteriosDeExito>& CriteriosDeExito();
// Item 1 .. 14, as the two-proportion dialog numbers them.
const TCriterioDeExito& CriterioDeExito(int item);

// The threshold of a criterion for these values: their mean, their median or `tecleado`.
double UmbralDeExito(const TCriterioDeExito& c, const TvectorReal& valores, double tecleado);

}  // namespace corvana

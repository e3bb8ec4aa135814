/*
 * Looks up the d2, d3 and c4 factors by subgroup size in three fixed tables of 25 entries. The
 * public functions differ only in the table they pass to ConstanteDeControl, which holds the range
 * rules for them all.
 */
#include "stats/timeseries/control_chart_constants.h"

#include <algorithm>
#include <array>

#include "core/missing_value.h"

namespace corvana {

namespace {

// Rows n = 1..25; the missing code where the table has no entry.
constexpr std::array<double, 25> kD2{1,     1.128, 1.693, 2.059, 2.326, 2.534, 2.704, 2.847, 2.970,
                                     3.078, 3.173, 3.258, 3.336, 3.407, 3.472, 3.532, 3.588, 3.640,
                                     3.689, 3.735, 3.778, 3.819, 3.858, 3.895, 3.931};
constexpr std::array<double, 25> kD3{MissingValue, 0.853, 0.888, 0.880, 0.864, 0.848, 0.833,
                                     0.820,        0.808, 0.797, 0.787, 0.778, 0.770, 0.763,
                                     0.756,        0.750, 0.744, 0.739, 0.734, 0.729, 0.724,
                                     0.720,        0.716, 0.712, 0.708};
constexpr std::array<double, 25> kC4{MissingValue, 0.7979, 0.8862, 0.9213, 0.9400, 0.9515, 0.9594,
                                     0.9650,       0.9693, 0.9727, 0.9754, 0.9776, 0.9794, 0.9810,
                                     0.9823,       0.9835, 0.9845, 0.9854, 0.9862, 0.9869, 0.9876,
                                     0.9882,       0.9887, 0.9892, 0.9896};

// Entry n sits at index n - 1, so c4 for n = 5 is element 4, 0.9400, and n = 30 reads element 24.
// Sizes below 1 must return before the subtraction, since a negative index cast to size_t would
// run far past the table.
double ConstanteDeControl(const std::array<double, 25>& tabla, int n) {
  if (n < 1) return MissingValue;
  return tabla[static_cast<std::size_t>(std::min(n, 25) - 1)];
}

}  // namespace

double ListaCod_d2(int n) { return ConstanteDeControl(kD2, n); }
double ListaCod_d3(int n) { return ConstanteDeControl(kD3, n); }
double ListaCod_c4(int n) { return ConstanteDeControl(kC4, n); }

}  // namespace corvana

// Made by interval_categories_reference.R from R's own functions; do not edit by hand.
#pragma once

#include <limits>

namespace corvana::prueba::referencia_intervalos {

inline constexpr double NA = std::numeric_limits<double>::quiet_NaN();
inline constexpr double X[47] = {2.8571428571428568, 8.7142857142857135, 0.14285714285714279, 6, -2.5714285714285716, 3.2857142857142856, 9.1428571428571423, 0.57142857142857162, 6.4285714285714288, NA, 3.7142857142857144, 9.5714285714285712, 1, 6.8571428571428577, -1.7142857142857142, 4.1428571428571432, 10, 1.4285714285714288, 7.2857142857142865, NA, 4.5714285714285712, 10.428571428571429, 1.8571428571428568, 7.7142857142857135, -0.85714285714285721, 5, 10.857142857142858, 2.2857142857142856, 8.1428571428571423, NA, 5.4285714285714288, 11.285714285714286, 2.7142857142857144, 8.5714285714285712, 0, 5.8571428571428577, -2.7142857142857144, 3.1428571428571432, 9, NA, 6.2857142857142865, -2.2857142857142856, 3.5714285714285712, 9.4285714285714288, 0.85714285714285721, 6.7142857142857135, -1.8571428571428572};
// Fijos5: the upper limits, each value's class (0 for a missing value), the counts.
inline constexpr double LimitesFijos5[5] = {0.08571428571428541, 2.8857142857142852, 5.6857142857142859, 8.485714285714284, 11.285714285714286};
inline constexpr int CodigosFijos5[47] = {2, 5, 2, 4, 1, 3, 5, 2, 4, 0, 3, 5, 2, 4, 1, 3, 5, 2, 4, 0, 3, 5, 2, 4, 1, 3, 5, 2, 4, 0, 3, 5, 2, 5, 1, 4, 1, 3, 5, 0, 4, 1, 3, 5, 2, 4, 1};
inline constexpr int CuentasFijos5[5] = {7, 9, 8, 9, 10};
// Fijos3: the upper limits, each value's class (0 for a missing value), the counts.
inline constexpr double LimitesFijos3[3] = {1.9523809523809526, 6.6190476190476195, 11.285714285714286};
inline constexpr int CodigosFijos3[47] = {2, 3, 1, 2, 1, 2, 3, 1, 2, 0, 2, 3, 1, 3, 1, 2, 3, 1, 3, 0, 2, 3, 1, 3, 1, 2, 3, 2, 3, 0, 2, 3, 2, 3, 1, 2, 1, 2, 3, 0, 2, 1, 2, 3, 1, 3, 1};
inline constexpr int CuentasFijos3[3] = {13, 15, 15};
// Cuantiles4: the upper limits, each value's class (0 for a missing value), the counts.
inline constexpr double LimitesCuantiles4[4] = {1, 4.5714285714285712, 8.1428571428571423, 11.285714285714286};
inline constexpr int CodigosCuantiles4[47] = {2, 4, 1, 3, 1, 2, 4, 1, 3, 0, 2, 4, 1, 3, 1, 2, 4, 2, 3, 0, 2, 4, 2, 3, 1, 3, 4, 2, 3, 0, 3, 4, 2, 4, 1, 3, 1, 2, 4, 0, 3, 1, 2, 4, 1, 3, 1};
inline constexpr int CuentasCuantiles4[4] = {11, 11, 11, 10};
// Cuantiles3: the upper limits, each value's class (0 for a missing value), the counts.
inline constexpr double LimitesCuantiles3[3] = {2.7142857142857144, 6.7142857142857135, 11.285714285714286};
inline constexpr int CodigosCuantiles3[47] = {2, 3, 1, 2, 1, 2, 3, 1, 2, 0, 2, 3, 1, 3, 1, 2, 3, 1, 3, 0, 2, 3, 1, 3, 1, 2, 3, 1, 3, 0, 2, 3, 1, 3, 1, 2, 1, 2, 3, 0, 2, 1, 2, 3, 1, 2, 1};
inline constexpr int CuentasCuantiles3[3] = {15, 14, 14};
// Cuantiles10: the upper limits, each value's class (0 for a missing value), the counts.
inline constexpr double LimitesCuantiles10[10] = {-1.7142857142857142, 0.57142857142857162, 1.8571428571428568, 3.2857142857142856, 4.5714285714285712, 6, 7.2857142857142865, 8.7142857142857135, 9.5714285714285712, 11.285714285714286};
inline constexpr int CodigosCuantiles10[47] = {4, 8, 2, 6, 1, 4, 9, 2, 7, 0, 5, 9, 3, 7, 1, 5, 10, 3, 7, 0, 5, 10, 3, 8, 2, 6, 10, 4, 8, 0, 6, 10, 4, 8, 2, 6, 1, 4, 9, 0, 7, 1, 5, 9, 3, 7, 1};
inline constexpr int CuentasCuantiles10[10] = {5, 4, 4, 5, 4, 4, 5, 4, 4, 4};

}  // namespace corvana::prueba::referencia_intervalos

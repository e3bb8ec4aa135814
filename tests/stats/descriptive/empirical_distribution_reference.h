// Made by empirical_distribution_reference.R from R; do not edit by hand.
#pragma once

#include <limits>

namespace corvana::prueba::referencia_empirica {

inline constexpr double kFaltante = std::numeric_limits<double>::quiet_NaN();

// A data set (NaN a missing cell) and the X and Y of the corners in drawing order.
struct CasoEmpirico {
  const char* nombre;
  int celdas;
  const double* valores;
  int puntos;
  const double* x;
  const double* y;
};

inline constexpr double UnoDosDosCuatroValores[] = {1, 2, 2, 4};
inline constexpr double UnoDosDosCuatroX[] = {0.80000000000000004, 1, 1, 2, 2, 4, 4, 4.2000000000000002};
inline constexpr double UnoDosDosCuatroY[] = {0, 0, 0.25, 0.25, 0.75, 0.75, 1, 1};
inline constexpr double ConFaltantesValores[] = {3.5, kFaltante, 1.25, 3.5, 7, 2, 3.5, 10, kFaltante};
inline constexpr double ConFaltantesX[] = {0.25, 1.25, 1.25, 2, 2, 3.5, 3.5, 7, 7, 10, 10, 11};
inline constexpr double ConFaltantesY[] = {0, 0, 0.14285714285714285, 0.14285714285714285, 0.2857142857142857, 0.2857142857142857, 0.7142857142857143, 0.7142857142857143, 0.8571428571428571, 0.8571428571428571, 1, 1};
inline constexpr double UnValorValores[] = {4.2000000000000002};
inline constexpr double UnValorX[] = {4.2000000000000002, 4.2000000000000002, 4.2000000000000002, 4.2000000000000002};
inline constexpr double UnValorY[] = {0, 0, 1, 1};
inline constexpr double IgualesValores[] = {6, 6, 6};
inline constexpr double IgualesX[] = {6, 6, 6, 6};
inline constexpr double IgualesY[] = {0, 0, 1, 1};

inline constexpr CasoEmpirico Casos[] = {
    {"UnoDosDosCuatro", 4, UnoDosDosCuatroValores, 8, UnoDosDosCuatroX, UnoDosDosCuatroY},
    {"ConFaltantes", 9, ConFaltantesValores, 12, ConFaltantesX, ConFaltantesY},
    {"UnValor", 1, UnValorValores, 4, UnValorX, UnValorY},
    {"Iguales", 3, IgualesValores, 4, IgualesX, IgualesY},
};

}  // namespace corvana::prueba::referencia_empirica

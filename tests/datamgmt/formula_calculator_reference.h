// Made by formula_calculator_reference.R from R's own arithmetic; do not edit by hand.
#pragma once

#include <limits>

namespace corvana::prueba::referencia_calculadora {

inline constexpr double NA = std::numeric_limits<double>::quiet_NaN();
inline constexpr int Filas = 10;
inline constexpr double Peso[Filas] = {70.5, 82.25, NA, 55.125, 93.75, 61.5, 77, 0.5, 68.25, 101.375};
inline constexpr double Altura[Filas] = {1.75, 1.8049999999999999, 1.6000000000000001, NA, 1.9199999999999999, 1.5800000000000001, 0, 1.7010000000000001, 1.6599999999999999, 1.883};
inline constexpr double A[Filas] = {1.5, NA, 3.25, 4.125, NA, -2.5, 7.75, 0.125, 10.5, 3};
inline constexpr double B[Filas] = {2.75, 5.5, NA, 1.0625, NA, 4.5, -1.25, 9.375, 0.29999999999999999, 6};
inline constexpr double C[Filas] = {NA, 3.5, 8.125, 2.5, NA, 0.75, 12.5, -3.125, 4.2000000000000002, 1};
// peso/altura^2
inline constexpr double Imc[Filas] = {23.020408163265305, 25.245355698621097, NA, NA, 25.431315104166668, 24.635475084121129, NA, 0.17280701845337026, 24.767745681521266, 28.591058042597645};
// log(peso) + sqrt(altura)
inline constexpr double Y[Filas] = {5.578488365350518, 5.7532662738999214, NA, NA, 5.9262723109056221, 5.3760176838101259, 4.3438054218536841, 0.6110767265971041, 5.5115873067375816, 5.9910509838687318};
// rowMeans(cbind(a, b, c), na.rm = TRUE)
inline constexpr double M[Filas] = {2.125, 4.5, 5.6875, 2.5625, NA, 0.91666666666666663, 6.333333333333333, 2.125, 5, 3.3333333333333335};

}  // namespace corvana::prueba::referencia_calculadora

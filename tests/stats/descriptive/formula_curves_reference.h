// R's values of the formula curves (tests/stats/descriptive/formula_curves_reference.R).
#pragma once

namespace corvana::prueba::referencia_curvas {

// 100 points from 1 to 4: the points 1, 2, 34, 67 and 100 (counted from 1).
inline constexpr int Puntos[] = {1, 2, 34, 67, 100};
inline constexpr double X[] = {1.0, 1.03, 1.99, 2.98, 3.9699999999999998};
inline constexpr double Ln[] = {0.0, 0.029558802241544429, 0.688134638736401016,
                                1.091923300517313011, 1.378766094699098943};
inline constexpr double Cuadrado[] = {0.25, 0.22089999999999999, 0.24009999999999998,
                                      2.19039999999999990, 6.10089999999999844};
// sqrt(x) + exp(-x).
inline constexpr double RaizMasExp[] = {1.3678794411714423, 1.3718961170783692,
                                        1.5473690234121125, 1.7770604840281052,
                                        2.0113593176522788};
// x^2 over 0 .. 5 with 100 points inside a Y axis 0 .. 10.
inline constexpr int CuadradosHastaDiez = 64;
// ln(x) over -1 .. 1 with 100 points: the points with a value and the first of them.
inline constexpr int LnPositivos = 49;
inline constexpr double LnPrimero = -3.9120230054281451;

}  // namespace corvana::prueba::referencia_curvas

// Made by rank_tests_reference.R from R's own functions; do not edit by hand.
#pragma once

namespace corvana::prueba::referencia_rangos {

// P(R = k), k = 0 .. 9, for 5 and 4 elements, by enumeration.
inline constexpr double Rachas54[10] = {0, 0, 0.015873015873015872, 0.055555555555555552, 0.19047619047619047, 0.23809523809523808, 0.2857142857142857, 0.14285714285714285, 0.063492063492063489, 0.0079365079365079361};
inline constexpr double PDosColas0000011111 = 0.015873015873015872;
inline constexpr double PDosColas0101010101 = 0.015873015873015872;
inline constexpr double PDosColas01010101 = 0.057142857142857141;
inline constexpr int R3030 = 42;
inline constexpr double S3030 = 0.99878941715945846;
inline constexpr double M315 = 9.6111111111111107;
inline constexpr double Z315 = 5.5619676258467869;
inline constexpr double P315 = 2.6674978670371274e-08;
inline constexpr double PCapada = 0;
inline constexpr double WilcoxonExacta123 = 0.10000000000000001;
inline constexpr double WilcoxonNormal123 = 0.049534613435626734;
inline constexpr double WilcoxonExactaEmpates = 0.1111111111111111;
inline constexpr double WilcoxonNormalEmpates = 0.059451093311553647;
inline constexpr double WilcoxonNormal10y10 = 0.015564411386633824;
inline constexpr double W5y3 = 10;
inline constexpr double WilcoxonExacta5y3 = 0.39285714285714285;

}  // namespace corvana::prueba::referencia_rangos

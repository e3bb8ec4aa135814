// Made by two_proportions_reference.R from R's own functions; do not edit by hand.
#pragma once

namespace corvana::prueba::referencia_proporciones {

inline constexpr double Fisher0de4y4de4 = 0.028571428571428581;
inline constexpr double Fisher3de10y8de10 = 0.069778518694927336;
inline constexpr double Fisher0de3y3de3 = 0.10000000000000003;
inline constexpr double Fisher0de3y2de7 = 1;
inline constexpr double Diferencia0de3y2de7 = 0.53333333333333333;
inline constexpr double Diferencia0de3y3de6 = 0.46428571428571425;
inline constexpr double Diferencia5000de10000y10150de20000 = 0.22529792601191356;
inline constexpr double Normal5001y5200de10001 = 0.004873706132161303;

}  // namespace corvana::prueba::referencia_proporciones

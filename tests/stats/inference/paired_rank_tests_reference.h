// Made by paired_rank_tests_reference.R from R's own functions; do not edit by hand.
#pragma once

namespace corvana::prueba::referencia_apareadas {

inline constexpr double PSigno5 = 0.62500000000000011;
inline constexpr double PSigno60y40 = 0.045500263896358424;
inline constexpr double PSigno40y59 = 0.069900573694946441;
inline constexpr double ZSigno41y59 = -1.8;
inline constexpr double PSigno41y59 = 0.071860638225851606;
// Resampled by the re-implementation of the program's procedure.
inline constexpr double PWilcoxon5 = 0.33000000000000007;
inline constexpr double PWilcoxon6 = 0.37260000000000004;
inline constexpr double PWilcoxon40 = 0.0043999999999999595;
inline constexpr double SRWilcoxon40 = 625;
// wilcox.test(paired = TRUE, exact = FALSE, correct = FALSE).
inline constexpr double VWilcoxon41 = 663.5;
inline constexpr double PWilcoxon41 = 0.0024122168726803065;
inline constexpr double FriedmanT1 = 4.5;
inline constexpr double FriedmanT2 = 3.8571428571428572;
inline constexpr double FriedmanP = 0.083740234375;
inline constexpr double FriedmanDMS = 5.285933739710571;
inline constexpr double FriedmanEmpatesT1 = 6.7058823529411766;
inline constexpr double FriedmanEmpatesT2 = 8.1428571428571441;
inline constexpr double FriedmanEmpatesP = 0.011774878174351411;

}  // namespace corvana::prueba::referencia_apareadas

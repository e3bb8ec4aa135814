// Made by contingency_tables_reference.R from R's own functions; do not edit by hand.
#pragma once

namespace corvana::prueba::referencia_tablas {

// The 2 x 3 table 5 3 2 / 4 6 10: each display row by row, every row ending in its
// margin, then the column margins and the grand total.
inline constexpr double Absolutas[] = {5, 3, 2, 10, 4, 6, 10, 20, 9, 9, 12, 30};
inline constexpr double PorFila[] = {0.5, 0.29999999999999999, 0.20000000000000001, 1, 0.20000000000000001, 0.29999999999999999, 0.5, 1, 0.29999999999999999, 0.29999999999999999, 0.40000000000000002, 1};
inline constexpr double PorColumna[] = {0.55555555555555558, 0.33333333333333331, 0.16666666666666666, 0.33333333333333331, 0.44444444444444442, 0.66666666666666663, 0.83333333333333337, 0.66666666666666663, 1, 1, 1, 1};
inline constexpr double AlTotal[] = {0.16666666666666666, 0.10000000000000001, 0.066666666666666666, 0.33333333333333331, 0.13333333333333333, 0.20000000000000001, 0.33333333333333331, 0.66666666666666663, 0.29999999999999999, 0.30000000000000004, 0.39999999999999997, 1};
inline constexpr double Esperadas[] = {3, 3, 4, 10, 6, 6, 8, 20, 9, 9, 12, 30};
inline constexpr double Desvios[] = {2, 0, -2, 0, -2, 0, 2, 0, 0, 0, 0, 0};
inline constexpr double Estandarizados[] = {1.1547005383792517, 0, -1, -0.81649658092772615, 0, 0.70710678118654746};
inline constexpr double Ajustados[] = {1.6903085094570331, 0, -1.5811388300841895, 0.10916967937284361, -1.6903085094570331, 0, 1.5811388300841895, -0.10916967937284361, 0, 0, 0, 0};
inline constexpr double Chi2x3 = 3.5;
inline constexpr double PChi2x3 = 0.17377394345044514;

// The 3 x 3 table 8 2 3 / 1 9 2 / 4 3 7.
inline constexpr double Cramer3x3 = 0.44732346673240014;
inline constexpr double Kappa3x3 = 0.42421259842519693;
inline constexpr double Pearson3x3 = 0.53461627483475438;

// HairEyeColor summed over Sex, one cell a record: hair, eyes and count.
inline constexpr const char* PeloDeCelda[] = {"Black", "Black", "Black", "Black", "Brown", "Brown", "Brown", "Brown", "Red", "Red", "Red", "Red", "Blond", "Blond", "Blond", "Blond"};
inline constexpr const char* OjosDeCelda[] = {"Brown", "Blue", "Hazel", "Green", "Brown", "Blue", "Hazel", "Green", "Brown", "Blue", "Hazel", "Green", "Brown", "Blue", "Hazel", "Green"};
inline constexpr double CuentaDeCelda[] = {68, 20, 15, 5, 119, 84, 54, 29, 26, 17, 14, 14, 7, 94, 10, 16};
inline constexpr double CramerPeloOjos = 0.27904462334265839;

// The counts 3, 5, 2 of one row variable.
inline constexpr double ChiUna = 1.3999999999999999;
inline constexpr double PChiUna = 0.49658530379140953;

}  // namespace corvana::prueba::referencia_tablas

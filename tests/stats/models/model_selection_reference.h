// Made by model_selection_reference.R from R loops over lm, drop1 and add1 and a brute
// force over combn; do not edit by hand.
#pragma once

#include <string>
#include <vector>

namespace corvana::prueba::referencia_seleccion {

// Swiss
inline const std::vector<double> Swiss_Fertility = {80.2, 83.1, 92.5, 85.8, 76.9, 76.1, 83.8, 92.4, 82.4, 82.9, 87.1, 64.1, 66.9, 68.9, 61.7, 68.3, 71.7, 55.7, 54.3, 65.1, 65.5, 65, 56.6, 57.4, 72.5, 74.2, 72, 60.5, 58.3, 65.4, 75.5, 69.3, 77.3, 70.5, 79.4, 65, 92.2, 79.3, 70.4, 65.7, 72.7, 64.4, 77.6, 67.6, 35, 44.7, 42.8};
inline const std::vector<double> Swiss_Agriculture = {17, 45.1, 39.7, 36.5, 43.5, 35.3, 70.2, 67.8, 53.3, 45.2, 64.5, 62, 67.5, 60.7, 69.3, 72.6, 34, 19.4, 15.2, 73, 59.8, 55.1, 50.9, 54.1, 71.2, 58.1, 63.5, 60.8, 26.8, 49.5, 85.9, 84.9, 89.7, 78.2, 64.9, 75.9, 84.6, 63.1, 38.4, 7.7, 16.7, 17.6, 37.6, 18.7, 1.2, 46.6, 27.7};
inline const std::vector<double> Swiss_Examination = {15, 6, 5, 12, 17, 9, 16, 14, 12, 16, 14, 21, 14, 19, 22, 18, 17, 26, 31, 19, 22, 14, 22, 20, 12, 14, 6, 16, 25, 15, 3, 7, 5, 12, 7, 9, 3, 13, 26, 29, 22, 35, 15, 25, 37, 16, 22};
inline const std::vector<double> Swiss_Education = {12, 9, 5, 7, 15, 7, 7, 8, 7, 13, 6, 12, 7, 12, 5, 2, 8, 28, 20, 9, 10, 3, 12, 6, 1, 8, 3, 10, 19, 8, 2, 6, 2, 6, 3, 9, 3, 13, 12, 11, 13, 32, 7, 7, 53, 29, 29};
inline const std::vector<double> Swiss_Catholic = {9.96, 84.84, 93.4, 33.77, 5.16, 90.57, 92.85, 97.16, 97.67, 91.38, 98.61, 8.52, 2.27, 4.43, 2.82, 24.2, 3.3, 12.11, 2.15, 2.84, 5.23, 4.52, 15.14, 4.2, 2.4, 5.23, 2.56, 7.72, 18.46, 6.1, 99.71, 99.68, 100, 98.96, 98.22, 99.06, 99.46, 96.83, 5.62, 13.79, 11.22, 16.92, 4.97, 8.65, 42.34, 50.43, 58.33};
inline const std::vector<double> Swiss_Infant_Mortality = {22.2, 22.2, 20.2, 20.3, 20.6, 26.6, 23.6, 24.9, 21, 24.4, 24.5, 16.5, 19.1, 22.7, 18.7, 21.2, 20, 20.2, 10.8, 20, 18, 22.4, 16.7, 15.3, 21, 23.8, 18, 16.3, 20.9, 22.5, 15.1, 19.8, 18.3, 19.4, 20.2, 17.8, 16.3, 18.1, 20.3, 20.5, 18.9, 23, 20, 19.5, 18, 18.2, 19.3};
inline const std::vector<std::string> Swiss_Regresoras = {"Agriculture", "Examination", "Education", "Catholic", "Infant.Mortality"};
inline const std::vector<std::vector<std::string>> Swiss_Seleccion1 = {{"Agriculture", "Education", "Catholic", "Infant.Mortality"}, {"Education", "Catholic", "Infant.Mortality", "Agriculture"}, {"Education", "Catholic", "Infant.Mortality", "Agriculture"}};
inline const std::vector<std::vector<std::string>> Swiss_Seleccion2 = {{"Agriculture", "Education", "Catholic", "Infant.Mortality"}, {"Education", "Catholic", "Infant.Mortality", "Agriculture"}, {"Education", "Catholic", "Infant.Mortality", "Agriculture"}};
// Mtcars
inline const std::vector<double> Mtcars_mpg = {21, 21, 22.8, 21.4, 18.7, 18.1, 14.3, 24.4, 22.8, 19.2, 17.8, 16.4, 17.3, 15.2, 10.4, 10.4, 14.7, 32.4, 30.4, 33.9, 21.5, 15.5, 15.2, 13.3, 19.2, 27.3, 26, 30.4, 15.8, 19.7, 15, 21.4};
inline const std::vector<double> Mtcars_cyl = {6, 6, 4, 6, 8, 6, 8, 4, 4, 6, 6, 8, 8, 8, 8, 8, 8, 4, 4, 4, 4, 8, 8, 8, 8, 4, 4, 4, 8, 6, 8, 4};
inline const std::vector<double> Mtcars_disp = {160, 160, 108, 258, 360, 225, 360, 146.7, 140.8, 167.6, 167.6, 275.8, 275.8, 275.8, 472, 460, 440, 78.7, 75.7, 71.1, 120.1, 318, 304, 350, 400, 79, 120.3, 95.1, 351, 145, 301, 121};
inline const std::vector<double> Mtcars_hp = {110, 110, 93, 110, 175, 105, 245, 62, 95, 123, 123, 180, 180, 180, 205, 215, 230, 66, 52, 65, 97, 150, 150, 245, 175, 66, 91, 113, 264, 175, 335, 109};
inline const std::vector<double> Mtcars_drat = {3.9, 3.9, 3.85, 3.08, 3.15, 2.76, 3.21, 3.69, 3.92, 3.92, 3.92, 3.07, 3.07, 3.07, 2.93, 3, 3.23, 4.08, 4.93, 4.22, 3.7, 2.76, 3.15, 3.73, 3.08, 4.08, 4.43, 3.77, 4.22, 3.62, 3.54, 4.11};
inline const std::vector<double> Mtcars_wt = {2.62, 2.875, 2.32, 3.215, 3.44, 3.46, 3.57, 3.19, 3.15, 3.44, 3.44, 4.07, 3.73, 3.78, 5.25, 5.424, 5.345, 2.2, 1.615, 1.835, 2.465, 3.52, 3.435, 3.84, 3.845, 1.935, 2.14, 1.513, 3.17, 2.77, 3.57, 2.78};
inline const std::vector<double> Mtcars_qsec = {16.46, 17.02, 18.61, 19.44, 17.02, 20.22, 15.84, 20, 22.9, 18.3, 18.9, 17.4, 17.6, 18, 17.98, 17.82, 17.42, 19.47, 18.52, 19.9, 20.01, 16.87, 17.3, 15.41, 17.05, 18.9, 16.7, 16.9, 14.5, 15.5, 14.6, 18.6};
inline const std::vector<double> Mtcars_vs = {0, 0, 1, 1, 0, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1};
inline const std::vector<double> Mtcars_am = {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1};
inline const std::vector<double> Mtcars_gear = {4, 4, 4, 3, 3, 3, 3, 4, 4, 4, 4, 3, 3, 3, 3, 3, 3, 4, 4, 4, 3, 3, 3, 3, 3, 4, 5, 5, 5, 5, 5, 4};
inline const std::vector<double> Mtcars_carb = {4, 4, 1, 1, 2, 1, 4, 2, 2, 4, 4, 3, 3, 3, 4, 4, 4, 1, 2, 1, 1, 2, 2, 4, 2, 1, 2, 2, 4, 6, 8, 2};
inline const std::vector<std::string> Mtcars_Regresoras = {"cyl", "disp", "hp", "drat", "wt", "qsec", "vs", "am", "gear", "carb"};
inline const std::vector<std::vector<std::string>> Mtcars_Seleccion1 = {{"wt", "qsec", "am"}, {"wt", "cyl", "hp"}, {"wt", "cyl", "hp"}};
inline const std::vector<std::vector<std::string>> Mtcars_Seleccion2 = {{"wt", "qsec", "am"}, {"wt", "cyl"}, {"wt", "cyl"}};
inline constexpr double Limites[] = {0.15, 0.05};
// EnElPaso
inline const std::vector<double> EnElPaso_x1 = {-1.31, -0.79, 3.89, 3.62, 0.21, 1.26, -0.85, 0.9, -1.02, -0.84, 0.74, 0.34, 2.12, -0.76, -2.64, -2, 1.53, -0.81, 0.09, 2.51, -1.24, -1.08, 3.41, -1.53, -0.26};
inline const std::vector<double> EnElPaso_x2 = {-0.01, -0.6, 0.89, 1.43, 0, 0.3, -1.35, 0.9, -0.07, -1.32, 1.54, -1.43, 0.17, -0.04, -0.73, 0.24, 1.72, -0.92, -0.6, 2.46, 0.41, -1.35, 1.95, -1.31, -0.03};
inline const std::vector<double> EnElPaso_x3 = {-1.22, -0.76, 2.62, 1.32, -1.06, -0.62, 0.77, -1.47, -0.91, 1.48, 0.04, 1.04, 1.92, -0.2, -2.06, -1.18, -0.26, -0.18, 0.23, 0.46, -1.16, -0.24, 1.28, 0.31, 0.25};
inline const std::vector<double> EnElPaso_x4 = {0.08, 0.15, -0.16, 2.13, -1.13, 1.27, -2.18, -1.2, -0.09, -0.41, 1.08, -0.04, -0.73, -1.79, -0.64, 0.23, 0.63, -1.46, -0.95, 1.66, -0.13, -1.15, 0.99, -1.19, -0.22};
inline const std::vector<double> EnElPaso_y = {-0.55, -0.86, 1.78, 4.35, -1.8, -0.06, -2.25, -1.22, -2.26, -0.87, 2.24, 0, 2.15, -0.88, -1.13, -0.12, 1.39, -2.49, -1.29, 2.55, 0.34, -3.19, 4.39, -1.48, 0.4};
inline const std::vector<std::string> EnElPaso_Regresoras = {"x1", "x2", "x3", "x4"};
inline const std::vector<std::vector<std::string>> EnElPaso_Seleccion = {{"x1", "x4"}};
inline const std::vector<std::vector<std::string>> EnElPaso_SinQuitarEnElPaso = {{"x2", "x4", "x3"}};
// Dependiente
inline const std::vector<double> Dependiente_x1 = {4.94, 1.99, 0.58, 0.35, 1.22, 3.96, 1.7, 4.86, 0.83, 2.3, 0.86, 1.16, 3.86, 0.48, 2.27, 0.42, 2.8, 0.04, 4.93, 1.58};
inline const std::vector<double> Dependiente_xc = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
inline const std::vector<double> Dependiente_x3 = {3.2, 1.48, 4.98, 4.53, 4.94, 0.33, 3.14, 2.45, 4.86, 1.81, 3.4, 1.32, 0.93, 0.93, 1.9, 4.24, 2.49, 3.95, 4.19, 2.28};
inline const std::vector<double> Dependiente_x4 = {0.84, 0.71, 1.31, -1.39, 1.27, 0.18, 0.75, 0.59, -0.98, -0.28, -0.87, 0.72, 0.11, -0.08, -0.42, -0.56, 1, -1.11, -0.14, 0.31};
inline const std::vector<double> Dependiente_y = {20.7, 7.72, 15.81, 12.98, 16.87, 8.51, 14.17, 17.66, 16.34, 10.96, 11.66, 6.27, 10.88, 5.46, 10.96, 14.04, 11.5, 12.25, 22.6, 9.1};
inline const std::vector<std::string> Dependiente_Regresoras = {"x1", "xc", "x3", "x4"};
inline const std::vector<std::vector<std::string>> Dependiente_Seleccion = {{"x3", "x1"}, {"x3", "x1"}};
// Ruido
inline const std::vector<double> Ruido_x1 = {-0.9, 0.18, 1.59, -1.13, -0.08, 0.13, 0.71, -0.24, 1.98, -0.14, 0.42, 0.98, -0.39, -1.04, 1.78};
inline const std::vector<double> Ruido_x2 = {-2.31, 0.88, 0.04, 1.01, 0.43, 2.09, -1.2, 1.59, 1.95, 0, -2.45, 0.48, -0.6, 0.79, 0.29};
inline const std::vector<double> Ruido_y = {0.74, 0.32, 1.08, -0.28, -0.78, -0.6, -1.73, -0.9, -0.56, -0.25, -0.38, -1.96, -0.84, 1.9, 0.62};
inline const std::vector<std::string> Ruido_Regresoras = {"x1", "x2"};
inline const std::vector<std::vector<std::string>> Ruido_Seleccion = {{}};
inline const std::vector<std::vector<std::string>> Mtcars_Mejores0 = {{"disp", "hp", "wt", "qsec", "am"}, {"hp", "wt", "qsec", "am"}, {"wt", "qsec", "am", "carb"}, {"disp", "hp", "drat", "wt", "qsec", "am"}, {"disp", "hp", "wt", "qsec", "am", "gear"}, {"drat", "wt", "qsec", "am", "carb"}, {"hp", "wt", "qsec", "am", "carb"}, {"cyl", "disp", "hp", "wt", "qsec", "am"}, {"wt", "qsec", "am"}, {"wt", "qsec", "am", "gear", "carb"}};
inline const std::vector<double> Mtcars_Valores0 = {5.9014540962484272, 5.9283874144748054, 5.9722216895649938, 6.0037302132312433, 6.0184164844261394, 6.0289211246463603, 6.0322796117809201, 6.0396445347584384, 6.0459260549161424, 6.0909326738672016};
inline const std::vector<std::vector<std::string>> Mtcars_Mejores1 = {{"disp", "hp", "wt", "qsec", "am"}, {"hp", "wt", "qsec", "am"}, {"wt", "qsec", "am", "carb"}, {"disp", "hp", "drat", "wt", "qsec", "am"}, {"disp", "hp", "wt", "qsec", "am", "gear"}, {"drat", "wt", "qsec", "am", "carb"}, {"hp", "wt", "qsec", "am", "carb"}, {"cyl", "disp", "hp", "wt", "qsec", "am"}, {"wt", "qsec", "am"}, {"wt", "qsec", "am", "gear", "carb"}};
inline const std::vector<double> Mtcars_Valores1 = {0.83753338313479753, 0.83679191077530313, 0.83558515626014573, 0.83471772881616602, 0.83431341680145144, 0.83402422479383242, 0.83393176587885354, 0.83372901006645284, 0.8335560802576043, 0.83231705119828003};
inline const std::vector<std::vector<std::string>> Mtcars_Mejores2 = {{"cyl", "wt"}, {"cyl", "wt", "carb"}, {"cyl", "hp", "wt"}, {"hp", "wt", "qsec", "am"}, {"wt", "qsec", "am"}, {"wt", "qsec", "am", "carb"}, {"hp", "wt"}, {"hp", "wt", "am"}, {"hp", "wt", "gear"}, {"cyl", "wt", "vs"}};
inline const std::vector<double> Mtcars_Valores2 = {8.139532082320013, 8.1573176795098981, 8.2170264264475499, 8.2531172761775089, 8.2608391139225734, 8.4462347331866869, 8.5002158288197212, 8.5314300395182148, 8.5652724125369524, 8.5839947192209358};
inline const std::vector<std::vector<std::string>> Mtcars_Mejores3 = {{"wt", "qsec", "am"}, {"hp", "wt", "qsec", "am"}, {"wt", "qsec", "am", "carb"}, {"disp", "hp", "wt", "qsec", "am"}, {"cyl", "hp", "wt"}, {"disp", "wt", "qsec", "am"}, {"cyl", "wt", "carb"}, {"drat", "wt", "qsec", "am", "carb"}, {"hp", "wt", "qsec", "am", "carb"}, {"cyl", "wt", "qsec", "am"}};
inline const std::vector<double> Mtcars_Valores3 = {154.11937086890117, 154.32736860132036, 154.56310496308413, 154.97396733339195, 155.47662851025837, 155.49402704485789, 155.6174620425931, 155.65778490858787, 155.67560595201996, 155.83436152716524};
inline const std::vector<std::vector<std::string>> Mtcars_Mejores4 = {{"wt", "qsec", "am"}, {"cyl", "wt"}, {"hp", "wt"}, {"wt", "qsec"}, {"cyl", "hp", "wt"}, {"cyl", "wt", "carb"}, {"hp", "wt", "qsec", "am"}, {"wt", "qsec", "am", "carb"}, {"hp", "wt", "am"}, {"cyl", "wt", "qsec"}};
inline const std::vector<double> Mtcars_Valores4 = {161.44805038289979, 161.87300868246163, 162.51528243684029, 162.58343955142593, 162.80530802425699, 162.94614155659173, 163.12178401811872, 163.35752037988249, 163.46352025930332, 163.51911575734101};
inline const std::vector<double> Mtcars_Pesos = {2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3};
inline const std::vector<std::vector<std::string>> MtcarsPonderado_Mejores2 = {{"cyl", "wt", "carb"}, {"cyl", "wt"}, {"cyl", "disp", "wt"}, {"cyl", "wt", "gear"}, {"wt", "qsec", "am"}, {"cyl", "hp", "wt"}, {"cyl", "disp", "wt", "carb"}, {"cyl", "wt", "vs", "carb"}, {"wt", "qsec"}, {"cyl", "disp", "hp", "wt"}};
inline const std::vector<double> MtcarsPonderado_Valores2 = {17.735855347928087, 17.820456526957791, 18.319601088269803, 18.384528920654102, 18.503442528765351, 18.619753695257277, 18.631085618926054, 18.779091957025578, 18.822174975826503, 18.830451982608867};

}  // namespace corvana::prueba::referencia_seleccion

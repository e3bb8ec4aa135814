// Made by anova_run_reference.R from R's car::Anova, anova, aov, lm and emmeans; do
// not edit by hand.
#pragma once

#include <string>
#include <vector>

namespace corvana::prueba::referencia_anava {

// Supplies data sets and expected results for several analyses of variance: a two-way layout with
// unequal cells, a nested design, a covariate, a split plot, a layout with an empty cell and a
// blocked factorial. The data are parallel vectors in which element i of each factor and of the
// response is one observation, so a change in one vector alone breaks the pairing. Results are
// vectors with one entry per term or contrast, in the same order for sums of squares, degrees of
// freedom, F and p. Being inline, the constants can be included in several sources without
// duplicate definitions.
inline const std::vector<std::string> A = {"a1", "a1", "a1", "a1", "a1", "a1", "a1", "a2", "a2", "a2", "a2", "a2", "a2", "a2", "a3", "a3", "a3", "a3", "a3", "a3", "a3"};
inline const std::vector<std::string> B = {"b1", "b1", "b1", "b2", "b2", "b2", "b2", "b1", "b1", "b2", "b2", "b2", "b2", "b2", "b1", "b1", "b1", "b2", "b2", "b2", "b2"};
inline const std::vector<double> Y = {10.7, 9.28, 8.95, 9.16, 9.52, 10.44, 10.56, 13.14, 11.76, 9.97, 9.56, 10.31, 11.11, 10.56, 12.19, 13.16, 11.85, 11.17, 9.47, 12.84, 10.68};
// Entries are A, B and A*B. Each F further down is the sum of squares over its degrees of freedom,
// divided by CME: 14.458 / 2 / 0.817 = 8.848 for A.
inline const std::vector<double> TipoIIISC = {14.458080224089617, 5.5936688095238161, 4.8979995518207069};
inline const std::vector<int> TipoIIIGL = {2, 1, 2};
inline const std::vector<double> TipoIIIF = {8.8483128184976643, 6.8466256463667774, 2.9975647905979099};
inline const std::vector<double> TipoIIIP = {0.0028967594448200268, 0.019445052379655457, 0.08031473804026204};
// Sequential sums depend on the order of entry: A entered first gets 11.805 against 14.458 in type
// III. The interaction enters last, so its 4.898 is the same in both.
inline const std::vector<double> TipoISC = {11.804999999999984, 4.9952537815126163, 4.8979995518207087};
inline const std::vector<double> TipoIF = {7.2246336445364383, 6.1141683240853819, 2.9975647905979108};
inline const std::vector<double> TipoIP = {0.0063478366038337919, 0.025861528992244101, 0.080314738040261999};
inline constexpr double SCE = 12.254946666666694;
// 21 observations less 6 cell means leave 15; CME is 12.2549 / 15.
inline constexpr double GLE = 15;
inline constexpr double CME = 0.81699644444444641;
inline constexpr double R2 = 0.63906357378195033;
// Adjusts R2 for degrees of freedom: 1 - (1 - 0.63906) * 20 / 15 = 0.51875.
inline constexpr double R2Aj = 0.51875143170926719;
// A percentage: 100 times the square root of CME over the general mean, 90.388 / 10.78 = 8.385.
inline constexpr double CV = 8.384773249051122;
inline const std::vector<double> Residuos = {1.0566666666666755, -0.36333333333333717, -0.69333333333333824, -0.76000000000000034, -0.40000000000000024, 0.51999999999999935, 0.64000000000000079, 0.69000000000000072, -0.69000000000000017, -0.33199999999999963, -0.74199999999999955, 0.0080000000000002569, 0.80799999999999927, 0.25800000000000023, -0.21000000000000027, 0.76000000000000034, -0.55000000000000004, 0.12999999999999975, -1.5699999999999996, 1.7999999999999996, -0.36000000000000054};
// Each residual is divided by its own standard error, the root of CME * (1 - 1/n) with n the size
// of its cell. The first is 1.05667 / 0.73801 = 1.4318.
inline const std::vector<double> REstud = {1.4317709739048079, -0.49231241689471411, -0.93945855701009351, -0.97089636998505136, -0.5109980894658166, 0.66429751630556033, 0.81759694314530706, 1.0795779491531752, -1.0795779491531743, -0.4106605712673192, -0.91780163819382832, 0.009895435452224887, 0.99943898067468073, 0.31912779333424268, -0.28454754370978624, 1.0297911105687494, -0.74524356685896309, 0.16607437907638997, -2.0056675011533285, 2.2994914025961726, -0.45989828051923531};
// With the interaction in the model these are the cell means, so equal cells repeat a value. The
// repeats differ in their last digits, which calls for a tolerance when comparing.
inline const std::vector<double> Predichos = {9.6433333333333238, 9.6433333333333362, 9.643333333333338, 9.9199999999999999, 9.9199999999999999, 9.9199999999999999, 9.9199999999999999, 12.449999999999999, 12.449999999999999, 10.302, 10.302, 10.302, 10.302, 10.302, 12.4, 12.4, 12.4, 11.040000000000001, 11.040000000000001, 11.040000000000001, 11.040000000000001};
// The values match coefficients 1 -1 0 and 1 1 -2 on MediasA: 9.7817 - 11.376 = -1.5943, and
// 9.7817 + 11.376 - 2 * 11.72 = -2.2823.
inline const std::vector<double> ContrasteValor = {-1.5943333333333318, -2.2823333333333324};
inline const std::vector<double> ContrasteEE = {0.51197626174715682, 0.85947713864410258};
// The square of value over standard error: (-1.5943 / 0.51198)^2 = 9.697. Multiplied by CME it
// gives the sum of squares, 7.923.
inline const std::vector<double> ContrasteF = {9.697473519200976, 7.0516295280056864};
inline const std::vector<double> ContrasteP = {0.0071097887913334759, 0.017992835689996482};
inline const std::vector<double> ContrasteSC = {7.9228013852813701, 5.7611562519201156};
// The joint test of both contrasts is the type III test of A, but this F carries only three
// decimals, 8.848 against 8.84831, so it cannot be matched more closely than that. The p-value has
// full precision.
inline constexpr double ContrasteTotalF = 8.8480000000000008;
inline constexpr double ContrasteTotalP = 0.0028967594448200498;
// Averages of the cell means with equal weight, not raw means: a1 is (9.6433 + 9.92) / 2 = 9.7817,
// while its seven observations average 9.8014.
inline const std::vector<double> MediasA = {9.7816666666666698, 11.376000000000003, 11.720000000000002};
inline const std::vector<std::string> AAnidado = {"a1", "a1", "a1", "a1", "a1", "a1", "a1", "a2", "a2", "a2", "a2", "a2", "a2", "a2", "a2", "a3", "a3", "a3", "a3", "a3", "a3"};
// Labels 1 and 2 start again within each level of A and stand for different groups there, hence 3
// * (2 - 1) = 3 degrees of freedom for the nested term.
inline const std::vector<std::string> BAnidado = {"1", "1", "1", "2", "2", "2", "2", "1", "1", "1", "1", "1", "2", "2", "2", "1", "1", "2", "2", "2", "2"};
inline const std::vector<double> YAnidado = {7.67, 5.92, 5.53, 8.07, 7.47, 8.18, 8.39, 6.76, 7.22, 8.95, 8.09, 7.88, 10.07, 9.56, 8.94, 10.07, 10.86, 13.59, 12.18, 12.47, 11.79};
inline const std::vector<double> AnidadoSC = {55.939074889157581, 15.951673214285709};
inline const std::vector<int> AnidadoGL = {2, 3};
// Both terms are tested against the residual mean square, about 0.576; A is not tested against the
// nested term.
inline const std::vector<double> AnidadoF = {48.546238004738179, 9.2290136005880221};
inline const std::vector<double> AnidadoP = {2.811000837130752e-07, 0.0010556118759413625};
inline const std::vector<std::string> Dosis = {"d1", "d1", "d1", "d1", "d1", "d2", "d2", "d2", "d2", "d2", "d2", "d3", "d3", "d3", "d3", "d3"};
// The numeric covariate, not to be confused with the factor Dosis above; it takes one degree of
// freedom and leaves 16 - 3 - 1 = 12 for the error.
inline const std::vector<double> Dos = {128.6, 160, 110.7, 192.7, 195.8, 189, 181.7, 101.8, 131.8, 169.2, 164.8, 120.7, 115, 138.5, 193.4, 130.5};
inline const std::vector<double> YCovariable = {27.41, 31.18, 27.72, 34.08, 32.69, 36.25, 36.36, 30.84, 31.52, 33.16, 33.94, 35.01, 35.1, 36.11, 39.26, 33.25};
inline const std::vector<double> CovariableSC = {95.556864302408442, 69.441095895390106};
inline const std::vector<int> CovariableGL = {2, 1};
inline const std::vector<double> CovariableF = {46.352222779549123, 67.36824550485025};
inline const std::vector<double> CovariableP = {2.2661922383772842e-06, 2.8888944890197581e-06};
// The common slope within doses: the response rises by about 0.0676 per unit of Dos.
inline constexpr double CoefDos = 0.067586164328068465;
inline const std::vector<std::string> BloqueParcela = {"k1", "k1", "k1", "k1", "k1", "k1", "k2", "k2", "k2", "k2", "k2", "k2", "k3", "k3", "k3", "k3", "k3", "k3", "k4", "k4", "k4", "k4", "k4", "k4"};
inline const std::vector<std::string> AParcela = {"a1", "a1", "a1", "a2", "a2", "a2", "a1", "a1", "a1", "a2", "a2", "a2", "a1", "a1", "a1", "a2", "a2", "a2", "a1", "a1", "a1", "a2", "a2", "a2"};
inline const std::vector<std::string> BParcela = {"b1", "b2", "b3", "b1", "b2", "b3", "b1", "b2", "b3", "b1", "b2", "b3", "b1", "b2", "b3", "b1", "b2", "b3", "b1", "b2", "b3", "b1", "b2", "b3"};
inline const std::vector<double> YParcela = {31.65, 33.59, 33.86, 34.78, 36.48, 36.59, 30.45, 31.88, 34.17, 36.77, 39.53, 39.04, 32.13, 35.58, 36.88, 35.4, 36.82, 39.17, 32.7, 35.32, 34.7, 30.98, 31.61, 34.48};
// A is tested against block by A, not the residual: 34.416 / (50.529 / 3) = 2.043, with 1 and 3
// degrees of freedom.
inline constexpr double ParcelaFA = 2.0433523752225082;
inline constexpr double ParcelaPA = 0.24821565535454848;
// The order is block, A, block by A, B and A*B, as the degrees of freedom 3, 1, 3, 2, 2 show.
inline const std::vector<double> ParcelaSC = {24.215699999999966, 34.416149999999782, 50.528949999999988, 37.380408333333072, 0.53807499999997521};
inline const std::vector<int> ParcelaGL = {3, 1, 3, 2, 2};
// Here block and block by A are pooled as the error of A: (24.216 + 50.529) / 6 = 12.457, and
// 34.416 / 12.457 = 2.763.
inline constexpr double ParcelaFAPool = 2.7626980660154112;
inline constexpr double ParcelaPAPool = 0.14754794860122017;
inline const std::vector<std::string> AVacia = {"a1", "a1", "a1", "a1", "a1", "a1", "a1", "a2", "a2", "a3", "a3", "a3", "a3", "a3", "a3", "a3"};
// No observation combines a2 with b2. Five filled cells leave 5 - 1 - 2 - 1 = 1 degree of freedom
// for the interaction instead of 2.
inline const std::vector<std::string> BVacia = {"b1", "b1", "b1", "b2", "b2", "b2", "b2", "b1", "b1", "b1", "b1", "b1", "b2", "b2", "b2", "b2"};
inline const std::vector<double> YVacia = {10.7, 9.28, 8.95, 9.16, 9.52, 10.44, 10.56, 13.14, 11.76, 12.19, 13.16, 11.85, 11.17, 9.47, 12.84, 10.68};
inline const std::vector<double> VaciaSC = {16.896865178571439, 1.0059523809523785, 2.2960095238095271};
inline const std::vector<int> VaciaGL = {2, 1, 1};
inline const std::vector<std::string> NpkBloque = {"1", "1", "1", "1", "2", "2", "2", "2", "3", "3", "3", "3", "4", "4", "4", "4", "5", "5", "5", "5", "6", "6", "6", "6"};
inline const std::vector<std::string> NpkN = {"0", "1", "0", "1", "1", "1", "0", "0", "0", "1", "1", "0", "1", "1", "0", "0", "1", "0", "1", "0", "1", "1", "0", "0"};
inline const std::vector<std::string> NpkP = {"1", "1", "0", "0", "0", "1", "0", "1", "1", "1", "0", "0", "0", "1", "0", "1", "1", "0", "0", "1", "0", "1", "1", "0"};
inline const std::vector<std::string> NpkK = {"1", "0", "0", "1", "0", "1", "1", "0", "0", "1", "0", "1", "0", "1", "1", "0", "0", "0", "1", "1", "1", "0", "1", "0"};
inline const std::vector<double> NpkRendimiento = {49.5, 62.8, 46.8, 57, 59.8, 58.5, 55.5, 56, 62.8, 55.8, 69.5, 55, 62, 48.8, 45.5, 44.2, 52, 51.5, 49.8, 48.8, 57.2, 59, 53.2, 56};
// The order is block, N, P, K, N*P, N*K and P*K. The three-way interaction has no entry because
// each block holds only four of the eight combinations, which ties that interaction to the blocks.
inline const std::vector<double> NpkSC = {343.29499999999979, 189.2816666666665, 8.4016666666666584, 95.201666666666554, 21.281666666666727, 33.134999999999991, 0.48166666666666996};
inline const std::vector<int> NpkGL = {5, 1, 1, 1, 1, 1, 1};
inline constexpr double NpkCME = 15.440555555555553;
inline constexpr double NpkGLE = 12;
inline const std::vector<double> NpkMediasBloque = {54.024999999999999, 57.450000000000003, 60.774999999999999, 50.125, 50.524999999999999, 56.350000000000001};
// The root of CME over the observations per mean: 15.4406 / 4 for a block, 15.4406 / 12 for a
// level of N.
inline constexpr double NpkEEBloque = 1.9647236164124684;
inline const std::vector<double> NpkMediasN = {52.066666666666663, 57.68333333333333};
inline constexpr double NpkEEN = 1.1343337088189536;

}  // namespace corvana::prueba::referencia_anava

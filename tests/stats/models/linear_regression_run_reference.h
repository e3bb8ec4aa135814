// Made by linear_regression_run_reference.R from R's lm and its summaries; do not
// edit by hand.
#pragma once

#include <vector>

namespace corvana::prueba::referencia_regresion_lineal {

// Element k - 1 is case k in both vectors. The tests lay varieties A, B, C in turn over this order
// and give the first six cases to block I, the last six to block II, so reordering the values
// changes the fits and the case numbers below.
inline const std::vector<double> Dosis = {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6};
inline const std::vector<double> Rend = {2.1, 3.9, 5.2, 6.8, 7.1, 8.6, 2.5, 4.4, 4.9, 6.1, 8, 7.7};
inline constexpr double EnsayoR2 = 0.97319775104689754;
// Weighs both sums of squares by their degrees of freedom: 1 - (1.33875 / 7) / (49.94917 / 11) =
// 0.95788.
inline constexpr double EnsayoR2Aj = 0.95788218021655325;
inline constexpr double EnsayoECMP = 0.56041261622992578;
// The error variance counts as a parameter beside the five coefficients: 12 ln(2π * 1.33875 / 12)
// + 12 = 7.7365, and 2 * 6 more gives 19.7365. BIC adds 6 ln 12 = 14.9094 instead.
inline constexpr double EnsayoAIC = 19.736481112814037;
inline constexpr double EnsayoBIC = 22.64592101154204;
// Coefficients come in the order const, Dosis, Dosis^2, A, B, with C as the reference category;
// the errors, limits, T and p-values that follow share these positions.
inline const std::vector<double> EnsayoEst = {0.48749999999999427, 1.7958333333333349, -0.087500000000000161, 0.14166666666666491, 0.34583333333333294};
inline const std::vector<double> EnsayoEE = {0.63750000000000184, 0.37045861217325488, 0.051538820320220884, 0.35207716957129392, 0.32459911172603917};
// The 95% limits use the t quantile with 7 degrees of freedom, 2.3646: 0.4875 - 2.3646 * 0.6375 =
// -1.0199.
inline const std::vector<double> EnsayoLI = {-1.0199479603904102, 0.91983791477705068, -0.20936994442767742, -0.69086354693376184, -0.42172159829953487};
inline const std::vector<double> EnsayoLS = {1.9949479603903988, 2.6718287518896191, 0.034369944427677115, 0.97419688026709172, 1.1133882649662008};
inline const std::vector<double> EnsayoT = {0.76470588235293002, 4.8475950465782818, -1.6977493752543298, 0.40237390808147272, 1.0654167582110188};
inline const std::vector<double> EnsayoP = {0.46943653115828998, 0.0018614508206668172, 0.13336447210024238, 0.69941267518688122, 0.32205067060851711};
inline constexpr double EnsayoFModelo = 63.543028322439874;
inline constexpr double EnsayoPModelo = 1.3888737163061448e-05;
inline constexpr double EnsayoSCE = 1.3387500000000043;
// The 5 x 5 matrix row by row, entry (i, j) at i * 5 + j. Its diagonal holds the squared standard
// errors, 0.6375² = 0.40640625. The entries near 1e-17 are zeros with rounding left in, which only
// an absolute tolerance can compare.
inline const std::vector<double> EnsayoVcov = {0.40640625000000236, -0.19921875000000117, 0.023906250000000146, -0.11156250000000024, -0.055781250000000164, -0.19921875000000117, 0.13723958333333403, -0.018593750000000093, 0.014166666666666635, -0.011510416666666691, 0.023906250000000146, -0.018593750000000093, 0.0026562500000000123, 9.9529759434169612e-18, 0.0026562500000000058, -0.11156250000000024, 0.014166666666666635, 9.9529759434169612e-18, 0.12395833333333364, 0.061979166666666821, -0.055781250000000164, -0.011510416666666691, 0.0026562500000000058, 0.061979166666666821, 0.10536458333333364};
// The constant has no entry here or in the VIF, so coefficient j is read at j - 1. Each value
// belongs to the model without that coefficient and equals T² + 3: for Dosis, 4.8476² + 3 =
// 26.499.
inline const std::vector<double> EnsayoCp = {26.499177735610292, 5.882352941176471, 3.1619047619047569, 4.1351128686768774};
inline const std::vector<double> EnsayoVIF = {25.115740740740762, 24.856481481481577, 1.7283950617283952, 1.4691358024691357};
// Dosis, Dosis^2, then Variedad, each adjusted for the terms before it. The three add up to the
// model's sum of squares, 49.9492 - 1.3388 = 48.6104.
inline const std::vector<double> EnsayoSCTipoI = {47.677785714285697, 0.70720238095238197, 0.22542857142857137};
inline const std::vector<double> EnsayoFTipoI = {249.29561157796363, 3.6977902272019856, 0.58935574229691667};
inline const std::vector<double> EnsayoPTipoI = {9.9048430426458293e-07, 0.095910495661846604, 0.58002409032667135};
inline const std::vector<double> EnsayoSCTipoIII = {38.358749999999965, 0.22542857142856887};
inline const std::vector<double> EnsayoFTipoIII = {100.28431372548978, 0.58935574229691023};
inline const std::vector<double> EnsayoPTipoIII = {7.0433154980187915e-06, 0.58002409032667457};
inline constexpr double EnsayoSCT = 49.949166666666663;
// Extremes are listed from the most extreme inwards, and the matching CasoMin or CasoMax vector
// gives their case numbers, counted from 1.
inline const std::vector<double> EnsayoRSMin = {-1.4702940882294104, -1.2816138016780159};
inline const std::vector<double> EnsayoRSCasoMin = {5, 12};
inline const std::vector<double> EnsayoRSMax = {1.5146344928922013, 1.2039402379399575};
inline const std::vector<double> EnsayoRSCasoMax = {6, 4};
// The residual rescaled by an error variance that excludes its own case: -1.4703 * sqrt(6 / (7 -
// 1.4703²)) = -1.6373. The scaling keeps the order, so the cases are those of the RS vectors.
inline const std::vector<double> EnsayoREXSMin = {-1.6373304687294461, -1.3562916452691938};
inline const std::vector<double> EnsayoREXSCasoMin = {5, 12};
inline const std::vector<double> EnsayoREXSMax = {1.7102631376487023, 1.2517379222852354};
inline const std::vector<double> EnsayoREXSCasoMax = {6, 4};
inline const std::vector<double> EnsayoLevMin = {0.33333333333333337, 0.33333333333333337};
inline const std::vector<double> EnsayoLevCasoMin = {2, 11};
// These two leverages are equal but for rounding in the last digits, so the case numbers below
// depend on how the tie falls.
inline const std::vector<double> EnsayoLevMax = {0.4583333333333347, 0.45833333333333343};
inline const std::vector<double> EnsayoLevCasoMax = {7, 6};
inline const std::vector<double> EnsayoCookMin = {0.020675252349460244, 0.024019607843137163};
inline const std::vector<double> EnsayoCookCasoMin = {3, 2};
inline const std::vector<double> EnsayoCookMax = {0.3882352941176459, 0.27796728158719003};
inline const std::vector<double> EnsayoCookCasoMax = {6, 12};
// Measured against the uncorrected total: 1 - 1.80057 / 427.39 = 0.99579.
inline constexpr double SinConstanteR2 = 0.99578705819876789;
inline constexpr double SinConstanteR2Aj = 0.99494446983852147;
inline constexpr double SinConstanteECMP = 0.28837718508953003;
inline constexpr double SinConstanteAIC = 17.292879021293725;
inline constexpr double SinConstanteBIC = 18.747598970657727;
inline const std::vector<double> SinConstanteEst = {2.2231584821428578, -0.14536830357142863};
inline const std::vector<double> SinConstanteEE = {0.12777991298248104, 0.025555982596496205};
inline const std::vector<double> SinConstanteLI = {1.9384470935231666, -0.20231058129536689};
inline const std::vector<double> SinConstanteLS = {2.5078698707625491, -0.088426025847490375};
inline const std::vector<double> SinConstanteT = {17.398340867923885, -5.6882298703458591};
inline const std::vector<double> SinConstanteP = {8.3428469290219046e-09, 0.00020154421862930466};
inline constexpr double SinConstanteFModelo = 1181.8191482108214;
inline constexpr double SinConstantePModelo = 1.3271722686753966e-12;
inline constexpr double SinConstanteSCE = 1.8005691964285708;
inline const std::vector<double> SinConstanteVcov = {0.016327706161810424, -0.0031650630405970969, -0.0031650630405970969, 0.00065310824647241681};
inline constexpr double SinConstanteSCT = 427.38999999999999;
// Powers of Dosis - 3.5, without Variedad. The constant is thus the fitted response at the mean
// dose, not at dose zero.
inline const std::vector<double> CentradaEst = {5.8921875000000004, 1.1671428571428568, -0.097321428571428517};
inline const std::vector<double> CentradaEE = {0.18516018995707598, 0.070467341786840512, 0.048245690830098685};
inline const std::vector<double> FaltaX = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
inline const std::vector<double> FaltaY = {1.2, 1, 2.3, 2.9, 3.1, 3.6, 3.8, 4.6, 4.9, 4.7};
// Five doses less two coefficients leave 3 degrees of freedom, and F = (0.504 / 3) / (0.665 / 5) =
// 1.26316.
inline constexpr double FaltaSC = 0.50399999999999889;
inline constexpr double FaltaGl = 3;
inline constexpr double FaltaF = 1.2631578947368387;
inline constexpr double FaltaP = 0.38120260308329679;
// Half the squared difference of each pair, summed: (0.04 + 0.36 + 0.25 + 0.64 + 0.04) / 2 =
// 0.665, with one degree of freedom per pair.
inline constexpr double PuroSC = 0.66500000000000026;
inline constexpr double PuroGl = 5;
// Dosis = 1, A = B, then both jointly. The joint value is not the sum of the other two, because
// the estimates are correlated.
inline const std::vector<double> HipotesisSC = {0.90750000000000164, 0.15840517241379415, 1.3587500000000037};
inline const std::vector<double> HipotesisP = {0.08566920755833872, 0.43658893854786096, 0.11454655879495361};
inline constexpr double HipotesisCME = 0.23625000000000074;
inline constexpr double HipotesisGlE = 8;
inline const std::vector<double> CarsSpeed = {4, 4, 7, 7, 8, 9, 10, 10, 10, 11, 11, 12, 12, 12, 12, 13, 13, 13, 13, 14, 14, 14, 14, 15, 15, 15, 16, 16, 17, 17, 17, 18, 18, 18, 18, 19, 19, 19, 20, 20, 20, 20, 20, 22, 23, 24, 24, 24, 24, 25};
inline const std::vector<double> CarsDist = {2, 10, 4, 22, 16, 10, 18, 26, 34, 17, 28, 14, 20, 24, 28, 26, 34, 34, 46, 26, 36, 60, 80, 20, 26, 54, 32, 40, 32, 40, 50, 42, 56, 76, 84, 36, 46, 68, 32, 48, 52, 56, 64, 66, 54, 70, 92, 93, 120, 85};
inline const std::vector<double> AtkinsonEst = {15.194545547121216, 3.2904976180166581, 0.88980023040227607};
inline const std::vector<double> AtkinsonT = {2.1186482896912402, 10.170095804451373, 6.3759432235636657};
// The -1 in case 8 marks a missing weight; the test turns it into NaN before filling the column.
inline const std::vector<double> Pesos = {1, 2, 1, 1, 2, 1, 1, -1, 2, 1, 1, 2};
inline const std::vector<double> PonderadoEst = {1.5173913043478242, 1.1381987577639754};
inline const std::vector<double> PonderadoEE = {0.33056960309422417, 0.080650724943555255};
// The -1e300 stands for the missing value of case 5, whose dose the test removes. Elsewhere the
// value is the residual plus the slope times the dose's distance from its mean over the 11 fitted
// cases: -0.4344 + 1.2271 * (1 - 3.3636) = -3.3348 for case 1.
inline const std::vector<double> ParcialDosis = {-3.334753787878789, -1.9795454545454541, -0.0055871212121216263, 1.3652462121212121, -1.0000000000000001e+300, 3.3944128787878785, -2.9347537878787873, -1.4795454545454549, -0.30558712121212117, 0.66524621212121204, 2.1204545454545447, 2.494412878787879};
inline const std::vector<double> ParcialEst = {1.078125, 1.2270833333333333, 0.22916666666666596, 0.67395833333333355};
inline const std::vector<double> BloqueIEst = {1.2466666666666666, 1.2485714285714284};
inline const std::vector<double> BloqueIP = {0.03337046373766088, 0.00024136189399652614};
inline constexpr double BloqueIECM = 0.17676190476190468;
// Squared leave-one-out residuals, e / (1 - h), summed and divided by the error degrees of freedom
// rather than by the number of cases: 1.6577 / 4 = 0.4144.
inline constexpr double BloqueIECMP = 0.41443459734419019;
inline constexpr double BloqueIR2 = 0.97473777339197454;
inline const std::vector<double> BloqueIIEst = {1.8000000000000016, 1.0857142857142856};
inline const std::vector<double> BloqueIIP = {0.028533501665621686, 0.0014073353069012804};
inline constexpr double BloqueIIECM = 0.33285714285714241;
inline constexpr double BloqueIIECMP = 0.98192030055137969;
inline constexpr double BloqueIIR2 = 0.93937028363257868;

}  // namespace corvana::prueba::referencia_regresion_lineal

// Made by linear_regression_run_reference.R from R's lm and its summaries; do not
// edit by hand.
#pragma once

#include <vector>

namespace corvana::prueba::referencia_regresion_lineal {

inline const std::vector<double> Dosis = {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6};
inline const std::vector<double> Rend = {2.1, 3.9, 5.2, 6.8, 7.1, 8.4, 2.5, 4.4, 4.9, 6.1, 7.9, 7.7};
inline constexpr double EnsayoR2 = 0.97736288375301816;
inline constexpr double EnsayoR2Aj = 0.96442738875474288;
inline constexpr double EnsayoECMP = 0.45518755283178514;
inline constexpr double EnsayoAIC = 17.310990903732424;
inline constexpr double EnsayoBIC = 20.220430802460427;
inline const std::vector<double> EnsayoEst = {0.43749999999999661, 1.837500000000001, -0.095833333333333492, 0.15833333333333152, 0.34583333333333349};
inline const std::vector<double> EnsayoEE = {0.57622152858080711, 0.33484898475670066, 0.04658474953124573, 0.31823442326082263, 0.29339764130941165};
inline const std::vector<double> EnsayoLI = {-0.92504740077204461, 1.045707970023084, -0.20598876182929274, -0.59417150160085253, -0.34794184466702222};
inline const std::vector<double> EnsayoLS = {1.800047400772038, 2.6292920299769182, 0.014322095162625753, 0.91083816826751562, 1.0396085113336893};
inline const std::vector<double> EnsayoT = {0.75925660236528858, 5.4875483685133997, -2.0571825392998049, 0.49753678973805632, 1.1787188601445646};
inline const std::vector<double> EnsayoP = {0.47248719514090942, 0.00091858222142637955, 0.078691687987828315, 0.63405650301956062, 0.27701967517291631};
inline constexpr double EnsayoFModelo = 75.556666666666402;
inline constexpr double EnsayoPModelo = 7.7156369322849546e-06;
inline constexpr double EnsayoSCE = 1.0937500000000036;
inline const std::vector<double> EnsayoVcov = {0.33203125000000194, -0.16276041666666766, 0.019531250000000125, -0.091145833333333537, -0.045572916666666803, -0.16276041666666766, 0.11212384259259317, -0.0151909722222223, 0.011574074074074049, -0.0094039351851852061, 0.019531250000000125, -0.0151909722222223, 0.0021701388888888994, 8.1315162936413094e-18, 0.0021701388888888942, -0.091145833333333537, 0.011574074074074049, 8.1315162936413094e-18, 0.10127314814814842, 0.050636574074074209, -0.045572916666666803, -0.0094039351851852061, 0.0021701388888888942, 0.050636574074074209, 0.08608217592592618};
inline const std::vector<double> EnsayoCp = {33.113187096774077, 7.2319999999999869, 3.247542857142852, 4.3893781512605017};
inline const std::vector<double> EnsayoVIF = {25.115740740740762, 24.856481481481577, 1.7283950617283952, 1.4691358024691357};
inline const std::vector<double> EnsayoSCTipoI = {46.172571428571374, 0.828809523809525, 0.22153571428571492};
inline const std::vector<double> EnsayoFTipoI = {295.50445714285587, 5.3043809523809431, 0.7089142857142855};
inline const std::vector<double> EnsayoPTipoI = {5.535547759934564e-07, 0.054738523134311726, 0.52437607696153032};
inline const std::vector<double> EnsayoSCTipoIII = {37.411249999999981, 0.2215357142857155};
inline const std::vector<double> EnsayoFTipoIII = {119.71599999999955, 0.70891428571428738};
inline const std::vector<double> EnsayoPTipoIII = {3.8628094399156838e-06, 0.52437607696152932};
inline constexpr double EnsayoSCT = 48.31666666666667;
inline const std::vector<double> EnsayoRSMin = {-1.4717336715588203, -1.074172311059147};
inline const std::vector<double> EnsayoRSCasoMin = {5, 12};
inline const std::vector<double> EnsayoRSMax = {1.3319736657133459, 1.3319736657133447};
inline const std::vector<double> EnsayoRSCasoMax = {4, 6};
inline const std::vector<double> EnsayoREXSMin = {-1.6396514155710673, -1.0882143751650146};
inline const std::vector<double> EnsayoREXSCasoMin = {5, 12};
inline const std::vector<double> EnsayoREXSMax = {1.4272266734441619, 1.4272266734441599};
inline const std::vector<double> EnsayoREXSCasoMax = {4, 6};
inline const std::vector<double> EnsayoLevMin = {0.33333333333333337, 0.33333333333333337};
inline const std::vector<double> EnsayoLevCasoMin = {2, 11};
inline const std::vector<double> EnsayoLevMax = {0.4583333333333347, 0.45833333333333343};
inline const std::vector<double> EnsayoLevCasoMax = {7, 6};
inline const std::vector<double> EnsayoCookMin = {0.02530650887573932, 0.029399999999999316};
inline const std::vector<double> EnsayoCookCasoMin = {3, 2};
inline const std::vector<double> EnsayoCookMax = {0.30024142011834326, 0.30024142011834309};
inline const std::vector<double> EnsayoCookCasoMax = {4, 6};
inline constexpr double SinConstanteR2 = 0.99638840976731602;
inline constexpr double SinConstanteR2Aj = 0.99566609172077924;
inline constexpr double SinConstanteECMP = 0.23242605848110259;
inline constexpr double SinConstanteAIC = 15.303792636596684;
inline constexpr double SinConstanteBIC = 16.758512585960688;
inline const std::vector<double> SinConstanteEst = {2.2395089285714289, -0.15066964285714288};
inline const std::vector<double> SinConstanteEE = {0.1176166673768399, 0.023523333475367978};
inline const std::vector<double> SinConstanteLI = {1.9774426623479453, -0.20308289610183958};
inline const std::vector<double> SinConstanteLS = {2.5015751947949125, -0.098256389612446177};
inline const std::vector<double> SinConstanteT = {19.040744636949427, -6.4051144373272519};
inline const std::vector<double> SinConstanteP = {3.4681095188322644e-09, 7.7813725029522647e-05};
inline constexpr double SinConstanteFModelo = 1379.4316984665797;
inline constexpr double SinConstantePModelo = 6.1445820687126026e-13;
inline constexpr double SinConstanteSCE = 1.5255357142857153;
inline const std::vector<double> SinConstanteVcov = {0.013833680444834195, -0.002681605747767859, -0.002681605747767859, 0.00055334721779336769};
inline constexpr double SinConstanteSCT = 422.40000000000003;
inline const std::vector<double> CentradaEst = {5.890625, 1.1485714285714281, -0.10535714285714269};
inline const std::vector<double> CentradaEE = {0.16979093631160475, 0.064618187873706504, 0.044241048904419794};
inline const std::vector<double> FaltaX = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
inline const std::vector<double> FaltaY = {1.2, 1, 2.3, 2.9, 3.1, 3.6, 3.8, 4.6, 4.9, 4.7};
inline constexpr double FaltaSC = 0.50399999999999889;
inline constexpr double FaltaGl = 3;
inline constexpr double FaltaF = 1.2631578947368387;
inline constexpr double FaltaP = 0.38120260308329679;
inline constexpr double PuroSC = 0.66500000000000026;
inline constexpr double PuroGl = 5;
inline const std::vector<double> HipotesisSC = {0.74999999999999611, 0.14948275862069124, 1.1549999999999978};
inline const std::vector<double> HipotesisP = {0.10163239038114978, 0.43302838488799722, 0.13229289710937647};
inline constexpr double HipotesisCME = 0.21937500000000043;
inline constexpr double HipotesisGlE = 8;
inline const std::vector<double> CarsSpeed = {4, 4, 7, 7, 8, 9, 10, 10, 10, 11, 11, 12, 12, 12, 12, 13, 13, 13, 13, 14, 14, 14, 14, 15, 15, 15, 16, 16, 17, 17, 17, 18, 18, 18, 18, 19, 19, 19, 20, 20, 20, 20, 20, 22, 23, 24, 24, 24, 24, 25};
inline const std::vector<double> CarsDist = {2, 10, 4, 22, 16, 10, 18, 26, 34, 17, 28, 14, 20, 24, 28, 26, 34, 34, 46, 26, 36, 60, 80, 20, 26, 54, 32, 40, 32, 40, 50, 42, 56, 76, 84, 36, 46, 68, 32, 48, 52, 56, 64, 66, 54, 70, 92, 93, 120, 85};
inline const std::vector<double> AtkinsonEst = {15.194545547121216, 3.2904976180166581, 0.88980023040227607};
inline const std::vector<double> AtkinsonT = {2.1186482896912402, 10.170095804451373, 6.3759432235636657};
inline const std::vector<double> Pesos = {1, 2, 1, 1, 2, 1, 1, -1, 2, 1, 1, 2};
inline const std::vector<double> PonderadoEst = {1.5478260869565195, 1.1246894409937891};
inline const std::vector<double> PonderadoEE = {0.31552779747636545, 0.076980900143618775};
inline const std::vector<double> ParcialDosis = {-3.3167613636363624, -1.9386363636363628, 0.020738636363635987, 1.383238636363636, -1.0000000000000001e+300, 3.2207386363636354, -2.9167613636363625, -1.4386363636363637, -0.27926136363636389, 0.68323863636363569, 2.0613636363636352, 2.5207386363636353};
inline const std::vector<double> ParcialEst = {1.121875000000002, 1.2062499999999996, 0.23749999999999938, 0.65937500000000027};
inline const std::vector<double> BloqueIEst = {1.3133333333333319, 1.2200000000000002};
inline const std::vector<double> BloqueIP = {0.033153355337676202, 0.00032120482230556572};
inline constexpr double BloqueIECM = 0.19533333333333358;
inline constexpr double BloqueIECMP = 0.48359843190068669;
inline constexpr double BloqueIR2 = 0.97087656084984775;
inline const std::vector<double> BloqueIIEst = {1.813333333333335, 1.077142857142857};
inline const std::vector<double> BloqueIIP = {0.023169765425914566, 0.0011604498610408814};
inline constexpr double BloqueIIECM = 0.29604761904761862;
inline constexpr double BloqueIIECMP = 0.88351774941225292;
inline constexpr double BloqueIIR2 = 0.94489146934660018;

}  // namespace corvana::prueba::referencia_regresion_lineal

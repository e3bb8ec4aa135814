// Made by qq_plot_reference.R from R; do not edit by hand.
#pragma once

#include <limits>

namespace corvana::prueba::referencia_qq {

inline constexpr double kFaltante = std::numeric_limits<double>::quiet_NaN();

// A data set (NaN a missing cell), its sorted valid values, the fitted law's parameters
// and log-likelihood (NaN where R fits nothing), R's quantiles at the plotting positions
// and the statistics line R's correlation gives.
struct CasoQQ {
  const char* datos;
  int distribucion;  // the dialog's item: 0 normal ... 5 beta
  int n;
  const double* valores;
  const double* ordenados;
  const double* posiciones;
  const double* cuantiles;
  double a, b;
  double logVerosimilitud;
  const char* linea;
};

inline constexpr double UnoACuatroValores[] = {1, 2, 3, 4};
inline constexpr double UnoACuatroOrdenados[] = {1, 2, 3, 4};
inline constexpr double UnoACuatroPosiciones[] = {0.14705882352941177, 0.38235294117647056, 0.61764705882352944, 0.8529411764705882};
inline constexpr double UnoACuatroNormalCuantiles[] = {1.145577189234078, 2.1135964401205589, 2.8864035598794411, 3.854422810765922};
inline constexpr double UnoACuatroChiCuadradoCuantiles[] = {0.31812938925937473, 0.96367617378547676, 1.922822334309249, 3.8338452243641221};
inline constexpr double UnoACuatroExponencialCuantiles[] = {0.39766173657421844, 1.2045952172318457, 2.4035279178865618, 4.7923065304551518};
inline constexpr double UnoACuatroWeibullCuantiles[] = {1.3369835056354449, 2.1005431051550394, 2.7837176062390214, 3.688003464695635};
inline constexpr double UnoACuatroGumbelCuantiles[] = {1.2963390159945669, 1.9832790540095078, 2.6709356532194413, 3.7741991476567689};
inline constexpr int UnoACuatroCeldas = 4;

inline constexpr double EmpatesValores[] = {2.5, 1, 4, 2.5, 6, 2.5, 3};
inline constexpr double EmpatesOrdenados[] = {1, 2.5, 2.5, 2.5, 3, 4, 6};
inline constexpr double EmpatesPosiciones[] = {0.086206896551724144, 0.22413793103448276, 0.36206896551724138, 0.5, 0.63793103448275867, 0.77586206896551724, 0.91379310344827591};
inline constexpr double EmpatesNormalCuantiles[] = {0.93462832105423255, 1.8839363859426808, 2.5187311373655472, 3.0714285714285716, 3.624126005491596, 4.2589207569144625, 5.2082288218029111};
inline constexpr double EmpatesChiCuadradoCuantiles[] = {0.52307662478283368, 1.1050212718961749, 1.6955165249369324, 2.3659738843753377, 3.1981687342158809, 4.3704832459592842, 6.5892891337186077};
inline constexpr double EmpatesExponencialCuantiles[] = {0.27689265505391381, 0.77946874238373454, 1.3806842292710271, 2.1289520545769749, 3.1203274736706326, 4.5933019344749964, 7.5280870870592675};
inline constexpr double EmpatesWeibullCuantiles[] = {1.1952492221034159, 1.8917810158429036, 2.4379555207037211, 2.9543544883868234, 3.5004408727160401, 4.1554839420345715, 5.1738011834714301};
inline constexpr double EmpatesGumbelCuantiles[] = {1.3592751159407772, 1.9352824007190341, 2.3860937413691361, 2.8318297740580056, 3.3367269836146001, 4.0033020613496877, 5.2099965758173665};
inline constexpr int EmpatesCeldas = 7;

inline constexpr double UnicoValores[] = {5};
inline constexpr double UnicoOrdenados[] = {5};
inline constexpr double UnicoPosiciones[] = {0.5};
inline constexpr double UnicoNormalCuantiles[] = {kFaltante};
inline constexpr double UnicoChiCuadradoCuantiles[] = {4.3514601910955264};
inline constexpr double UnicoExponencialCuantiles[] = {3.4657359027997265};
inline constexpr int UnicoCeldas = 1;

inline constexpr double ConstanteValores[] = {3, 3, 3};
inline constexpr double ConstanteOrdenados[] = {3, 3, 3};
inline constexpr double ConstantePosiciones[] = {0.19230769230769232, 0.5, 0.80769230769230771};
inline constexpr double ConstanteNormalCuantiles[] = {kFaltante, kFaltante, kFaltante};
inline constexpr double ConstanteChiCuadradoCuantiles[] = {0.97338216760280161, 2.3659738843753377, 4.7344440505186736};
inline constexpr double ConstanteExponencialCuantiles[] = {0.64072230089417714, 2.0794415416798357, 4.9459758767621445};
inline constexpr int ConstanteCeldas = 3;

inline constexpr double FaltanteValores[] = {1.5, kFaltante, 0.5, 4, 2};
inline constexpr double FaltanteOrdenados[] = {0.5, 1.5, 2, 4};
inline constexpr double FaltantePosiciones[] = {0.14705882352941177, 0.38235294117647056, 0.61764705882352944, 0.8529411764705882};
inline constexpr double FaltanteNormalCuantiles[] = {0.45572039597099567, 1.5594321568546383, 2.4405678431453617, 3.5442796040290041};
inline constexpr double FaltanteChiCuadradoCuantiles[] = {0.31812938925937473, 0.96367617378547676, 1.922822334309249, 3.8338452243641221};
inline constexpr double FaltanteExponencialCuantiles[] = {0.31812938925937473, 0.96367617378547665, 1.9228223343092494, 3.8338452243641217};
inline constexpr double FaltanteWeibullCuantiles[] = {0.71703456801461163, 1.4242609095600327, 2.1845487858710411, 3.3491944298659702};
inline constexpr double FaltanteGumbelCuantiles[] = {0.75216707430481733, 1.4428984272127592, 2.1343502961137548, 3.2437028508560424};
inline constexpr int FaltanteCeldas = 5;

inline constexpr double Media36Valores[] = {1, 2, 5, 6.4000000000000004, 3.6000000000000001};
inline constexpr double Media36Ordenados[] = {1, 2, 3.6000000000000001, 5, 6.4000000000000004};
inline constexpr double Media36Posiciones[] = {0.11904761904761904, 0.30952380952380953, 0.5, 0.69047619047619047, 0.88095238095238093};
inline constexpr double Media36NormalCuantiles[] = {1.0206633627373107, 2.5129598959636397, 3.6000000000000001, 4.6870401040363605, 6.1793366372626899};
inline constexpr double Media36ChiCuadradoCuantiles[] = {1.1826161356167224, 2.2467711406280562, 3.356693980033322, 4.7900681035077568, 7.3384495186439409};
inline constexpr double Media36ExponencialCuantiles[] = {0.45630614030091776, 1.3333456378688193, 2.495329850015803, 4.2217929389585924, 7.6616341410573634};
inline constexpr double Media36WeibullCuantiles[] = {1.3904125700839571, 2.4266800433919533, 3.3603184455163775, 4.4156130832850167, 6.0175486711832553};
inline constexpr double Media36GumbelCuantiles[] = {1.3537405364276967, 2.3656125171335796, 3.2584189430100032, 4.322524604534534, 6.1431215239760153};
inline constexpr int Media36Celdas = 5;

inline constexpr double ProporcionesValores[] = {0.12, 0.34999999999999998, 0.34999999999999998, 0.5, 0.60999999999999999, 0.80000000000000004, kFaltante, 0.27000000000000002};
inline constexpr double ProporcionesOrdenados[] = {0.12, 0.27000000000000002, 0.34999999999999998, 0.34999999999999998, 0.5, 0.60999999999999999, 0.80000000000000004};
inline constexpr double ProporcionesPosiciones[] = {0.086206896551724144, 0.22413793103448276, 0.36206896551724138, 0.5, 0.63793103448275867, 0.77586206896551724, 0.91379310344827591};
inline constexpr double ProporcionesNormalCuantiles[] = {0.11907716835758059, 0.2565749982114563, 0.3485187032652326, 0.42857142857142855, 0.50862415387762461, 0.60056785893140074, 0.73806568878527656};
inline constexpr double ProporcionesExponencialCuantiles[] = {0.038636184426127498, 0.1087630803326141, 0.19265361338665493, 0.29706307738283366, 0.43539453120985561, 0.64092585132209245, 1.0504307563338511};
inline constexpr double ProporcionesBetaCuantiles[] = {0.15124628361710676, 0.25519482721902437, 0.34025400396078748, 0.42124882936460006, 0.50528492601623631, 0.60088829708673286, 0.73135523227095489};
inline constexpr int ProporcionesCeldas = 8;

inline constexpr CasoQQ Casos[] = {
    {"UnoACuatro", 0, 4, UnoACuatroValores, UnoACuatroOrdenados, UnoACuatroPosiciones, UnoACuatroNormalCuantiles, 2.5, 1.6666666666666667, kFaltante, "n= 4 r= 0.999 (x)"},
    {"UnoACuatro", 1, 4, UnoACuatroValores, UnoACuatroOrdenados, UnoACuatroPosiciones, UnoACuatroChiCuadradoCuantiles, 2, kFaltante, kFaltante, "n= 4 r= 0.970 (x)"},
    {"UnoACuatro", 2, 4, UnoACuatroValores, UnoACuatroOrdenados, UnoACuatroPosiciones, UnoACuatroExponencialCuantiles, 0.40000000000000002, kFaltante, kFaltante, "n= 4 r= 0.970 (x)"},
    {"UnoACuatro", 3, 4, UnoACuatroValores, UnoACuatroOrdenados, UnoACuatroPosiciones, UnoACuatroWeibullCuantiles, 2.4531789898911316, 2.8287332059978847, -5.9955841623021948, "n= 4 r= 0.998 (x)"},
    {"UnoACuatro", 4, 4, UnoACuatroValores, UnoACuatroOrdenados, UnoACuatroPosiciones, UnoACuatroGumbelCuantiles, 1.9441046790278769, 0.99545822163994391, -6.2155143927907934, "n= 4 r= 0.992 (x)"},
    {"Empates", 0, 7, EmpatesValores, EmpatesOrdenados, EmpatesPosiciones, EmpatesNormalCuantiles, 3.0714285714285716, 2.4523809523809526, kFaltante, "n= 7 r= 0.937 (x)"},
    {"Empates", 1, 7, EmpatesValores, EmpatesOrdenados, EmpatesPosiciones, EmpatesChiCuadradoCuantiles, 3, kFaltante, kFaltante, "n= 7 r= 0.968 (x)"},
    {"Empates", 2, 7, EmpatesValores, EmpatesOrdenados, EmpatesPosiciones, EmpatesExponencialCuantiles, 0.32558139534883718, kFaltante, kFaltante, "n= 7 r= 0.968 (x)"},
    {"Empates", 3, 7, EmpatesValores, EmpatesOrdenados, EmpatesPosiciones, EmpatesWeibullCuantiles, 2.2540588433263693, 3.4759975051863905, -12.158520257533864, "n= 7 r= 0.949 (x)"},
    {"Empates", 4, 7, EmpatesValores, EmpatesOrdenados, EmpatesPosiciones, EmpatesGumbelCuantiles, 2.4045094549675206, 1.165907926007951, -12.078619085542604, "n= 7 r= 0.964 (x)"},
    {"Unico", 0, 1, UnicoValores, UnicoOrdenados, UnicoPosiciones, UnicoNormalCuantiles, 5, kFaltante, kFaltante, "n= 1 r= sd (x)"},
    {"Unico", 1, 1, UnicoValores, UnicoOrdenados, UnicoPosiciones, UnicoChiCuadradoCuantiles, 5, kFaltante, kFaltante, "n= 1 r= sd (x)"},
    {"Unico", 2, 1, UnicoValores, UnicoOrdenados, UnicoPosiciones, UnicoExponencialCuantiles, 0.20000000000000001, kFaltante, kFaltante, "n= 1 r= sd (x)"},
    {"Constante", 0, 3, ConstanteValores, ConstanteOrdenados, ConstantePosiciones, ConstanteNormalCuantiles, 3, 0, kFaltante, "n= 3 r= sd (x)"},
    {"Constante", 1, 3, ConstanteValores, ConstanteOrdenados, ConstantePosiciones, ConstanteChiCuadradoCuantiles, 3, kFaltante, kFaltante, "n= 3 r= sd (x)"},
    {"Constante", 2, 3, ConstanteValores, ConstanteOrdenados, ConstantePosiciones, ConstanteExponencialCuantiles, 0.33333333333333331, kFaltante, kFaltante, "n= 3 r= sd (x)"},
    {"Faltante", 0, 4, FaltanteValores, FaltanteOrdenados, FaltantePosiciones, FaltanteNormalCuantiles, 2, 2.1666666666666665, kFaltante, "n= 4 r= 0.972 (x)"},
    {"Faltante", 1, 4, FaltanteValores, FaltanteOrdenados, FaltantePosiciones, FaltanteChiCuadradoCuantiles, 2, kFaltante, kFaltante, "n= 4 r= 0.992 (x)"},
    {"Faltante", 2, 4, FaltanteValores, FaltanteOrdenados, FaltantePosiciones, FaltanteExponencialCuantiles, 0.5, kFaltante, kFaltante, "n= 4 r= 0.992 (x)"},
    {"Faltante", 3, 4, FaltanteValores, FaltanteOrdenados, FaltantePosiciones, FaltanteWeibullCuantiles, 1.614924340228054, 2.2384366388074906, -6.1861428266231435, "n= 4 r= 0.987 (x)"},
    {"Faltante", 4, 4, FaltanteValores, FaltanteOrdenados, FaltantePosiciones, FaltanteGumbelCuantiles, 1.4035078435621431, 1.0009522900770813, -6.3875035102758666, "n= 4 r= 0.988 (x)"},
    {"Media36", 0, 5, Media36Valores, Media36Ordenados, Media36Posiciones, Media36NormalCuantiles, 3.6000000000000001, 4.7800000000000002, kFaltante, "n= 5 r= 0.993 (x)"},
    {"Media36", 1, 5, Media36Valores, Media36Ordenados, Media36Posiciones, Media36ChiCuadradoCuantiles, 4, kFaltante, kFaltante, "n= 5 r= 0.982 (x)"},
    {"Media36", 2, 5, Media36Valores, Media36Ordenados, Media36Posiciones, Media36ExponencialCuantiles, 0.27777777777777779, kFaltante, kFaltante, "n= 5 r= 0.965 (x)"},
    {"Media36", 3, 5, Media36Valores, Media36Ordenados, Media36Posiciones, Media36WeibullCuantiles, 1.9253676687030516, 4.0649266932044119, -10.191221299701912, "n= 5 r= 0.993 (x)"},
    {"Media36", 4, 5, Media36Valores, Media36Ordenados, Media36Posiciones, Media36GumbelCuantiles, 2.6361275132856963, 1.6978703744924355, -10.485355150022819, "n= 5 r= 0.988 (x)"},
    {"Proporciones", 0, 7, ProporcionesValores, ProporcionesOrdenados, ProporcionesPosiciones, ProporcionesNormalCuantiles, 0.42857142857142855, 0.051447619047619055, kFaltante, "n= 7 r= 0.985 (x)"},
    {"Proporciones", 2, 7, ProporcionesValores, ProporcionesOrdenados, ProporcionesPosiciones, ProporcionesExponencialCuantiles, 2.3333333333333335, kFaltante, kFaltante, "n= 7 r= 0.976 (x)"},
    {"Proporciones", 5, 7, ProporcionesValores, ProporcionesOrdenados, ProporcionesPosiciones, ProporcionesBetaCuantiles, 2.0975691235672294, 2.7651440194861907, 1.4449017452947399, "n= 7 r= 0.987 (x)"},
};

}  // namespace corvana::prueba::referencia_qq

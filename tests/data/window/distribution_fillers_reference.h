// Made by distribution_fillers_reference.R from R's own functions; do not edit by hand.
#pragma once

namespace corvana::prueba::referencia_rellenos {

struct Fila {
  const char* clase;
  const char* parametros[4];  // P1 to P4
  const char* celda;          // the cell's text before the fill
  const char* expresionR;
  double deR;
  double tolerancia;  // absolute
};

inline constexpr Fila Tabla[] = {
    {"TFillUniformDF", {"1", "3", "", ""}, "2.5", "punif(2.5, 1, 3)", 0.75, 9.9999999999999998e-13},
    {"TFillNormalDF", {"0", "1", "", ""}, "1.96", "pnorm(1.96)", 0.97500210485177963, 9.9999999999999995e-08},
    {"TFillNormalDF", {"1", "4", "", ""}, "2.5", "pnorm(2.5, 1, sqrt(4))", 0.77337264762313174, 9.9999999999999995e-08},
    {"TFillTStudentDF", {"3.7", "", "", ""}, "1.5", "pt(1.5, 4)", 0.89600000000000013, 1.0000000000000001e-09},
    {"TFillChiSquareDF", {"3.7", "1.5", "5", ""}, "9", "pchisq(5, 3, ncp = 3)", 0.49007134573953437, 9.9999999999999995e-08},
    {"TFillFSnedecorDF", {"3.9", "10.2", "0", "2.5"}, "9", "pf(2.5, 3, 10)", 0.88096043734172191, 1e-08},
    {"TFillFSnedecorDF", {"4", "12", "2", "3"}, "9", "patnaik(3, 4, 12, 2)", 0.73970674092744559, 1e-08},
    {"TFillExponentialDF", {"2", "", "", ""}, "0.7", "pexp(0.7, 2)", 0.75340303605839354, 9.9999999999999998e-13},
    {"TFillGammaDF", {"0.5", "2", "", ""}, "3", "pgamma(3, shape = 2, rate = 0.5)", 0.44217459962892536, 1e-08},
    {"TFillBetaDF", {"2", "5", "", ""}, "0.3", "pbeta(0.3, 2, 5)", 0.57982500000000015, 1e-08},
    {"TFillWeibullDF", {"1.5", "2", "", ""}, "1.2", "pweibull(1.2, shape = 1.5, scale = 2)", 0.37171286869100184, 9.9999999999999998e-13},
    {"TFillLogisticaDF", {"0.5", "2", "", ""}, "1.2", "plogis(1.2, 0.5, 2)", 0.58661757891733013, 9.9999999999999998e-13},
    {"TFillParetoDF", {"1", "3", "", ""}, "2", "1 - (1 / 2)^3", 0.875, 9.9999999999999998e-13},
    {"TFillGumbelDF", {"1", "1.5", "", ""}, "2", "exp(-exp(-(2 - 1) / 1.5))", 0.59844711585507249, 9.9999999999999998e-13},
    {"TFillPoissonDF", {"2.5", "", "", ""}, "3.7", "ppois(3, 2.5)", 0.75757613313306593, 9.9999999999999998e-13},
    {"TFillBinomialDF", {"10", "0.3", "", ""}, "4", "pbinom(4, 10, 0.3)", 0.84973166740000017, 9.9999999999999998e-13},
    {"TFillGeometricaDF", {"0.3", "", "", ""}, "2.6", "pgeom(3, 0.3)", 0.75990000000000002, 9.9999999999999998e-13},
    {"TFillHipergeometricaDF", {"50", "10", "5", ""}, "2", "phyper(2, 10, 40, 5)", 0.951739696803791, 9.9999999999999998e-13},
    {"TFillHipergeometricaDF", {"50", "10", "5", ""}, "2.6", "phyper(3, 10, 40, 5)", 0.99591647945024442, 9.9999999999999998e-13},
    {"TFillHipergeometricaDF", {"50", "3", "5", ""}, "4", "phyper(4, 3, 47, 5)", 1, 9.9999999999999998e-13},
    {"TFillNegativeBinomialDF", {"3", "2", "", ""}, "4", "pnbinom(4, size = 2, mu = 3)", 0.76672000000000007, 1e-10},
    {"TFillInverseUniformDF", {"1", "3", "", ""}, "0.25", "qunif(0.25, 1, 3)", 1.5, 9.9999999999999998e-13},
    {"TFillInverseNormalDF", {"10", "4", "", ""}, "0.975", "qnorm(0.975, 10, sqrt(4))", 13.919927969080106, 9.9999999999999995e-08},
    {"TFillInverseTStudentDF", {"9.6", "", "", ""}, "0.975", "qt(0.975, 10)", 2.2281388519862739, 1.0000000000000001e-05},
    {"TFillInverseChiSquareDF", {"4.9", "1", "0.9", ""}, "9", "qchisq(0.9, 4, ncp = 2)", 11.391022209808686, 1.0000000000000001e-05},
    {"TFillInverseFSnedecorDF", {"3.9", "10", "0", "0.9"}, "9", "qf(0.9, 3, 10)", 2.7276731411650688, 9.9999999999999995e-07},
    {"TFillInverseExponentialDF", {"0.5", "", "", ""}, "0.9", "qexp(0.9, 0.5)", 4.6051701859880918, 1.0000000000000001e-05},
    {"TFillInverseGammaDF", {"0.5", "2", "", ""}, "0.2", "qgamma(0.2, shape = 2, rate = 0.5)", 1.6487766180659691, 1.0000000000000001e-05},
    {"TFillInverseBetaDF", {"2", "5", "", ""}, "0.4", "qbeta(0.4, 2, 5)", 0.22258353361542385, 1.0000000000000001e-05},
    {"TFillInverseWeibullDF", {"1.5", "2", "", ""}, "0.5", "qweibull(0.5, shape = 1.5, scale = 2)", 1.5664395375493028, 0.0001},
    {"TFillInverseLogisticaDF", {"3", "1.5", "", ""}, "0.8", "qlogis(0.8, 3, 1.5)", 5.0794415416798362, 1.0000000000000001e-05},
    {"TFillInverseParetoDF", {"1", "3", "", ""}, "0.875", "1 * (1 - 0.875)^(-1 / 3)", 2, 0.0001},
    {"TFillInverseGumbelDF", {"1", "1.5", "", ""}, "0.9", "1 - 1.5 * log(-log(0.9))", 4.3755509909686676, 1.0000000000000001e-05},
    {"TFillInversePoissonDF", {"2.5", "", "", ""}, "0.8", "qpois(0.8, 2.5)", 4, 0},
    {"TFillInverseBinomialDF", {"10", "0.3", "", ""}, "0.5", "qbinom(0.5, 10, 0.3)", 3, 0},
    {"TFillInverseGeometricaDF", {"0.3", "", "", ""}, "0.7", "qgeom(0.7, 0.3)", 3, 0},
    {"TFillInverseHipergeometricaDF", {"50", "10", "5", ""}, "0.9", "qhyper(0.9, 10, 40, 5)", 2, 0},
    {"TFillInverseNegativeBinomialDF", {"3", "2", "", ""}, "0.6", "qnbinom(0.6, size = 2, mu = 3)", 3, 0},
    {"TFillUniformDensityF", {"1", "3", "", ""}, "2", "dunif(2, 1, 3)", 0.5, 9.9999999999999998e-13},
    {"TFillUniformDensityF", {"1", "3", "", ""}, "4", "dunif(4, 1, 3)", 0, 0},
    {"TFillNormalDensityF", {"1", "4", "", ""}, "2", "dnorm(2, 1, sqrt(4))", 0.17603266338214976, 9.9999999999999998e-13},
    {"TFillTStudentDensityF", {"2.5", "", "", ""}, "-2", "dt(-2, 2.5)", 0.06796349050979468, 1e-10},
    {"TFillChiSquareDensityF", {"2.6", "0", "", ""}, "2", "dchisq(2, 3)", 0.20755374871029733, 1e-08},
    {"TFillChiSquareDensityF", {"2", "0.5", "", ""}, "3", "dchisq(3, 2, ncp = 1)", 0.12876542477554564, 1.0000000000000001e-09},
    {"TFillFSnedecorDensityF", {"4.6", "9.6", "0", ""}, "1.5", "df(1.5, 5, 10)", 0.28645862666105676, 1e-10},
    {"TFillFSnedecorDensityF", {"4", "10", "1.5", ""}, "2", "df(2, 4, 10, ncp = 3)", 0.24119386132416251, 1e-10},
    {"TFillExponentialDensityF", {"3", "", "", ""}, "0.7", "dexp(0.7, 3)", 0.36736928475894576, 9.9999999999999998e-13},
    {"TFillGammaDensityF", {"0.5", "2", "", ""}, "3", "dgamma(3, shape = 2, rate = 0.5)", 0.1673476201113224, 1e-10},
    {"TFillBetaDensityF", {"2", "5", "", ""}, "0.3", "dbeta(0.3, 2, 5)", 2.1608999999999998, 1.0000000000000001e-09},
    {"TFillWeibullDensityF", {"1.5", "2", "", ""}, "1.2", "dweibull(1.2, shape = 1.5, scale = 2)", 0.36500183942942738, 9.9999999999999998e-13},
    {"TFillLogisticaDensityF", {"0.5", "2", "", ""}, "-1", "dlogis(-1, 0.5, 2)", 0.10894749688090699, 9.9999999999999998e-13},
    {"TFillParetoDensityF", {"1", "3", "", ""}, "2", "(3 / 1) * (1 / 2)^4", 0.1875, 9.9999999999999998e-13},
    {"TFillGumbelDensityF", {"1", "1.5", "", ""}, "2", "exp(-((2 - 1) / 1.5 + exp(-(2 - 1) / 1.5))) / 1.5", 0.2048353294104501, 9.9999999999999998e-13},
    {"TFillPoissonDensityF", {"2.5", "", "", ""}, "3", "dpois(3, 2.5)", 0.21376301724973648, 9.9999999999999998e-13},
    {"TFillBinomialDensityF", {"9.6", "0.3", "", ""}, "4", "dbinom(4, 10, 0.3)", 0.20012094900000008, 9.9999999999999998e-13},
    {"TFillGeometricaDensityF", {"0.3", "", "", ""}, "2", "dgeom(2, 0.3)", 0.14699999999999996, 9.9999999999999998e-13},
    {"TFillHipergeometricaDensityF", {"49.6", "9.6", "4.6", ""}, "2", "dhyper(2, 10, 40, 5)", 0.20983971757065445, 9.9999999999999998e-13},
    {"TFillNegativeBinomialDensityF", {"3", "2", "", ""}, "4", "dnbinom(4, size = 2, mu = 3)", 0.10367999999999999, 1e-10},
};

}  // namespace corvana::prueba::referencia_rellenos

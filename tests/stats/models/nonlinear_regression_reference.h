// Values printed by nonlinear_regression_reference.R (R 4.2, nls and minpack.lm 1.2-3).
#pragma once

namespace corvana::prueba::referencia_no_lineal {

// Both arrays hold three elements. The two-parameter Puromycin fits give two values, so the third
// is zero and means nothing. A comparison must therefore be told how many parameters to read, as
// CompararConR is through p.
struct Ajuste {
  double b[3], ee[3];
  // cme is sce over records minus parameters: 1195.4488 / (12 - 2) = 119.54488 for Puromycin,
  // 0.00478957 / (16 - 3) = 0.000368428 for DNase.
  double sce, cme;
};

// Puromycin, treated: rate ~ alfa*conc/(beta+conc).
inline constexpr Ajuste PuromycinNls = {{212.6836299398498795, 0.0641211053162351},
                                        {6.94714885035609697, 0.00828093058226172},
                                        1195.44881448836,
                                        119.544881448836};
// nlsLM stops at a slightly different point from nls: alfa differs in the seventh decimal, far
// inside the relative 1e-5 the tests allow.
inline constexpr Ajuste PuromycinNlsLM = {{212.6836300888836320, 0.0641211054614114},
                                          {6.94714887523499325, 0.00828093066221719},
                                          1195.44881448828,
                                          119.544881448828};
// The same with weights 1, 2, 1, 2, ...
inline constexpr Ajuste PuromycinPesos = {{213.2533087226510986, 0.0645751352230472},
                                          {6.39230051222953577, 0.00763668976493392},
                                          1511.24307750142,
                                          151.124307750142};
// DNase run 1: density ~ alfa/(1+beta*exp(-gamma*log(conc))).
inline constexpr Ajuste DNaseNls = {{2.345181570847148, 4.153937890210662, 0.960194672778807},
                                    {0.0781540952527831, 0.1762888307218798, 0.0297528507104491},
                                    0.00478956897028043,
                                    0.000368428382329264};
// Here beta differs from the nls value by about 1.1e-6 of its size, which the relative 1e-5 still
// covers.
inline constexpr Ajuste DNaseNlsLM = {{2.345179546493785, 4.153933231215769, 0.960195304050539},
                                      {0.0781538685638279, 0.1762883732212622, 0.0297528629815236},
                                      0.00478956896995239,
                                      0.00036842838230403};

// Paired by position with PuromycinRate, two replicates per concentration. The denominator test
// takes its two and three records from index 4 on, so reordering either array changes those
// samples.
inline constexpr double PuromycinConc[12] = {0.02, 0.02, 0.06, 0.06, 0.11, 0.11,
                                             0.22, 0.22, 0.56, 0.56, 1.10, 1.10};
inline constexpr double PuromycinRate[12] = {76,  47,  97,  107, 123, 139,
                                             159, 152, 191, 201, 207, 200};
// Stored untransformed. The test takes the logarithm before fitting, so the values must stay
// positive.
inline constexpr double DNaseConc[16] = {0.04882812, 0.04882812, 0.19531250,  0.19531250,
                                         0.39062500, 0.39062500, 0.78125000,  0.78125000,
                                         1.56250000, 1.56250000, 3.12500000,  3.12500000,
                                         6.25000000, 6.25000000, 12.50000000, 12.50000000};
// The response at index i belongs to the concentration at index i of DNaseConc.
inline constexpr double DNaseDensity[16] = {0.017, 0.018, 0.121, 0.124, 0.206, 0.215, 0.377, 0.374,
                                            0.614, 0.609, 1.019, 1.001, 1.334, 1.364, 1.730, 1.710};

// nls and nlsLM on the NIST sets, from the first and the second certified start.
struct AjusteNist {
  const char* nombre;
  // nlsLM1 comes from the first start and nlsLM2 from the second. Two-parameter sets leave the
  // third element zero.
  double nls[3], nlsLM1[3], nlsLM2[3];
};
// The order must be that of ConjuntosNoLineales(): the NIST test walks both lists with one counter
// and does not compare the names, and a fourth set there would read past this array.
inline constexpr AjusteNist Nist[3] = {
    {"Misra1a",
     {2.38942094070e+02, 5.50156523853e-04},
     {2.38942128442e+02, 5.50156433786e-04},
     {2.38942129491e+02, 5.50156430968e-04}},
    {"DanWood",
     {0.768862254262, 3.860405608542},
     {0.768862254139, 3.860405608889},
     {0.768862261162, 3.860405588864}},
    {"Chwirut2",
     {0.16657440415497, 0.00516529427123, 0.01215009410609},
     {0.16657655989219, 0.00516532765783, 0.01215001093878},
     {0.16657645430174, 0.00516532620229, 0.01215001477184}},
};

// The logistic's starting values on a response from 10 to 20 over x = 1..11.
inline constexpr double LogisticoY[11] = {10,   10.5, 11.2, 12.4, 13.9, 15.3,
                                          16.8, 18.1, 19.0, 19.6, 20};
inline constexpr double LogisticoBeta = 5.21531268529, LogisticoGamma = 0.595578023142;

// lm(y ~ x) with x = 1, 2, NA, 4, 5, 6, 7 and y = 2.1, 3.9, 6.2, NA, 9.8, 12.2, 13.8.
inline constexpr double RectaAlfa = 0.0320895522388064, RectaBeta = 1.9828358208955221;

}  // namespace corvana::prueba::referencia_no_lineal

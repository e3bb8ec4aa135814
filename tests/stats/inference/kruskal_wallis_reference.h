// Made by kruskal_wallis_reference.R from R's kruskal.test, pchisq and qchisq; do not edit
// by hand.
#pragma once

namespace corvana::prueba::referencia_kruskal_wallis {

inline constexpr double YEmpates[21] = {12, 10, 6, 9, 8, 10, 10, 14, 10, 13, 10, 9, 14, 12, 17, 17, 16, 16, 16, 13, 14};

inline constexpr double HChico = 4.57142857142857;
inline constexpr int ConfiguracionesChico = 90;
inline constexpr double PExactaChico = 0.0666666666666667;
inline constexpr double PChiCuadradoChico = 0.101701392304227;
inline constexpr double HAtado = 5.23523206751055;
inline constexpr double PExactaAtado = 0.0571428571428571;
inline constexpr double HEmpates = 13.7684729064039;
inline constexpr double CEmpates = 0.979220779220779;
inline constexpr double EkEmpates = 13.4823747680891;
inline constexpr double PEmpates = 0.00102379757435328;
inline constexpr double Corte05 = 3.84145882069412;
inline constexpr double HVariedades = 9.30545774647887;
inline constexpr double CVariedades = 0.993006993006993;
inline constexpr double PExactaVariedades = 0.000692640692640693;
inline constexpr double HContrasteVariedades = 6.97909330985915;
inline constexpr double PContrasteVariedades = 0.00824673789986075;

struct Par {
  int i, j;
  double K, p;
};
inline constexpr Par ParesChico[3] = {
    {1, 2, 1.14285714285714, 0.285049407402613},
    {1, 3, 4.57142857142857, 0.0325094446457196},
    {2, 3, 1.14285714285714, 0.285049407402613},
};
inline constexpr Par ParesEmpates[3] = {
    {1, 2, 1.95964749536178, 0.161551023218422},
    {1, 3, 13.2472170686456, 0.000272984845141933},
    {2, 3, 5.01669758812616, 0.0251040034326946},
};
inline constexpr Par ParesVariedades[3] = {
    {1, 2, 2.31009615384615, 0.128536098580446},
    {1, 3, 2.31009615384615, 0.128536098580446},
    {2, 3, 9.24038461538461, 0.00236735224146334},
};

}  // namespace corvana::prueba::referencia_kruskal_wallis

// Made by modified_shapiro_wilk_reference.R from R's qnorm, dnorm and rnorm; do not edit
// by hand.
#pragma once

namespace corvana::prueba::referencia_shapiro_wilk {

// tipo: 0 normal (12 uniforms - 6), 1 uniform, 2 -log(uniform).
struct Muestra {
  int tipo, n, semilla;
  double W;
};

inline constexpr Muestra Estadisticos[12] = {
    {0, 3, 3001, 0.900240783247728},  // normal
    {1, 3, 3008, 0.834007393250779},  // uniforme
    {2, 3, 3015, 0.811960090698247},  // asimetrica
    {0, 10, 10001, 0.924149542826859},  // normal
    {1, 10, 10008, 0.869395569904933},  // uniforme
    {2, 10, 10015, 0.810492391555762},  // asimetrica
    {0, 50, 50001, 0.959391778141626},  // normal
    {1, 50, 50008, 0.92737823833243},  // uniforme
    {2, 50, 50015, 0.868572734566084},  // asimetrica
    {0, 5000, 5000001, 0.998824578465756},  // normal
    {1, 5000, 5000008, 0.954046766972912},  // uniforme
    {2, 5000, 5000015, 0.81461737786288},  // asimetrica
};

// P: the share of 100,000 simulated standard normal samples with W at or below the sample's.
struct MuestraSimulada {
  int tipo, n, semilla;
  double W, P;
};

inline constexpr MuestraSimulada ValoresP[3] = {
    {0, 20, 20001, 0.908829017640622, 0.15171},  // normal
    {1, 30, 30008, 0.953452186364844, 0.50979},  // uniforme
    {2, 50, 50015, 0.868572734566084, 0.00004},  // asimetrica
};

}  // namespace corvana::prueba::referencia_shapiro_wilk

// Operating-characteristic curves of attribute control charts: for a grid of true process
// values, the probability beta that a sample statistic falls inside the given control limits
// (lower count < X <= upper count, counts rounded halves to even), its table and its graph.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvana {

class TGraficos;
class TResultado;

// The curve kind, in the order of the dialog's radio group.
enum TFCOperset : std::uint8_t { fco_p, fco_np, fco_c, fco_u, fco_M, fco_R, fco_S };

// The kinds whose first field is the sample size n (c reads the largest true mean there).
bool FcoConTamanoDeMuestra(TFCOperset tipo);
// The kinds that have a curve; the mean, range and standard-deviation kinds compute nothing.
bool FcoConCurva(TFCOperset tipo);

struct TCurvaFCO {
  std::vector<double> x, beta;
};

// The curve with `puntos` points from the first field (n, or c_max for c) and the limits:
//   p:  p_i = (i - 1)/puntos, B(round(n LSC); n, p_i) - B(round(n LIC); n, p_i);
//   np: the same abscissae, B(round(LSC); n, p_i) - B(round(LIC); n, p_i);
//   c:  lambda_i = i c_max/puntos, Q(trunc(LSC); lambda_i) - Q(round(LIC); lambda_i);
//   u:  u_i = i 2 LSC/puntos, Q(round(n LSC); n u_i) - Q(round(n LIC); n u_i);
// B and Q the binomial and Poisson distribution functions; a beta below 1e-12 becomes 0.
// Empty for the kinds without a curve.
TCurvaFCO CalcularFCO(TFCOperset tipo, double primerCampo, double lic, double lsc, int puntos);

// The result tables; `textoDeN` is the sample-size field as typed.
void MostrarTabla(TResultado& r, TFCOperset tipo, const std::string& textoDeN,
                  const TCurvaFCO& curva);
// The graph of beta, added to the collection.
void Graficar(TGraficos& graficos, TFCOperset tipo, const std::string& textoDeN,
              const TCurvaFCO& curva);

}  // namespace corvana

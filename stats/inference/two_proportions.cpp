#include "stats/inference/two_proportions.h"

#include <algorithm>
#include <cmath>

#include "core/missing_value.h"
#include "core/numeric/normal_distribution.h"
#include "core/numeric/real_vector.h"
#include "core/services/arithmetic_helpers.h"
#include "texts/inference.h"

namespace corvana {

namespace {

// The exact road serves while either sample has at most this many cases.
constexpr int LimiteExactoDosProporciones = 10000;
// A table whose difference is this close to the observed one is as extreme.
constexpr double Tolerancia = 1e-7;

// Both proportions and the two-sided p of the normal approximation.
void Normal(double n1, double n2, double& p1, double& p2, double& delta, double& p, double& z) {
  p1 /= n1;
  p2 /= n2;
  delta = p1 - p2;
  z = delta / std::sqrt(p1 * (1 - p1) / n1 + p2 * (1 - p2) / n2);
  p = 2 * (1 - NormalDFunction(std::fabs(z), 0, 1));
}

}  // namespace

void ProbExacDifProp(int n1, int n2, double& p1, double& p2, double& delta, double& p) {
  const int m = std::min(n1, n2);
  const int M = std::max(n1, n2);
  const int N = m + M;
  const int t = static_cast<int>(std::trunc(p1 + p2));
  const int k = std::min(t, m);
  p1 /= n1;
  p2 /= n2;
  delta = p1 - p2;
  const double observada = std::fabs(delta) - Tolerancia;
  // Every possible table (i successes in the smaller sample) at least as far from equal
  // proportions as the observed one, both mirror images included. The log probability of
  // the first table comes from the log binomial coefficients; each next one from the ratio
  // of neighbouring hypergeometric terms, so the walk stays linear.
  const int primera = std::max(0, t - M);
  double logp = lnCombinatoria(t, primera) + lnCombinatoria(N - t, m - primera) -
                lnCombinatoria(N, m);
  long double suma = 0;
  for (int i = primera; i <= k; ++i) {
    if (i > primera)
      logp += std::log(static_cast<double>(t - i + 1) * (m - i + 1)) -
              std::log(static_cast<double>(i) * (N - t - m + i));
    const double diferencia = std::fabs(static_cast<double>(i) / m - static_cast<double>(t - i) / M);
    if (diferencia >= observada) suma += std::exp(logp);
  }
  p = std::min(1.0, static_cast<double>(suma));
}

void ProbDifProp(int n1, int n2, double& p1, double& p2, double& delta, double& pbilateral,
                 double& puizq, double& puder) {
  if (n1 <= 0 || n2 <= 0) {
    p1 = n1 > 0 ? p1 / n1 : 0;
    p2 = n2 > 0 ? p2 / n2 : 0;
    delta = pbilateral = puizq = puder = MissingValue;
    return;
  }
  if (n1 > LimiteExactoDosProporciones && n2 > LimiteExactoDosProporciones) {
    double z = 0;
    Normal(n1, n2, p1, p2, delta, pbilateral, z);
    puizq = NormalDFunction(std::fabs(z), 0, 1);
    puder = 1 - puizq;
    return;
  }
  ProbExacDifProp(n1, n2, p1, p2, delta, pbilateral);
}

void IrwinFisher(const TvectorReal& y, int& nn1, int& nn2, double& p1, double& p2, double& delta,
                 double& p, bool& error, std::string& errorMessage) {
  error = false;
  const double media = y.Media();
  double exitos[2] = {0, 0};
  double fracasos[2] = {0, 0};
  for (int i = 1; i <= y.Count(); ++i) {
    const double v = y.Getvalue(i);
    const auto grupo = y.GetCaso(i);
    if (!EsValido(v) || (grupo != 0 && grupo != 1)) continue;
    (v > media ? exitos : fracasos)[grupo] += y.GetFreq(i);
  }
  nn1 = static_cast<int>(std::trunc(exitos[0] + fracasos[0]));
  nn2 = static_cast<int>(std::trunc(exitos[1] + fracasos[1]));
  if (nn1 >= 2 && nn2 >= 2 && y.rango() != 0) {
    p1 = exitos[0];
    p2 = exitos[1];
    double pIzquierda = 0, pDerecha = 0;
    ProbDifProp(nn1, nn2, p1, p2, delta, p, pIzquierda, pDerecha);
    return;
  }
  p1 = p2 = delta = p = MissingValue;
  error = true;
  if (nn1 < 2 || nn2 < 2)
    errorMessage = Formatear(Texto::NoHaySuficientesObservacionesEnAlgunaMuestra, 2);
  else
    errorMessage = TextoDe(Texto::LaVariableSeComportaComoUnaConstante);
}

}  // namespace corvana

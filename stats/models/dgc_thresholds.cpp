/*
 * Simulates the root height of the clustering tree for k equal means and turns the heights into
 * thresholds. The heights of one k are sorted once and serve every n: they act as an empirical
 * distribution that is averaged over the density of the estimated standard deviation, and the
 * quantile is found by bisection. The table repeats this for each cell.
 */
#include "stats/models/dgc_thresholds.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/numeric/gauss_legendre_panels.h"
#include "core/numeric/normal_distribution.h"
#include "core/numeric/random_generator.h"
#include "core/numeric/stat_matrix.h"
#include "stats/multivariate/average_linkage_tree.h"

namespace corvana {

std::int32_t SemillaDGC(int k) { return 104729 + 7919 * k; }

std::vector<double> AlturasDeRaizSimuladas(int k, int repeticiones, std::int32_t semilla) {
  TRandGen azar;
  azar.SetRandSeed(semilla);
  TStatMatrix datos;
  datos.dim(k, 1);
  std::vector<double> alturas;
  alturas.reserve(static_cast<std::size_t>(repeticiones));
  for (int r = 0; r < repeticiones; ++r) {
    for (int i = 1; i <= k; ++i) {
      // A draw of 0 has no finite normal quantile, so it is drawn again.
      double u = 0;
      while (u <= 0) u = azar.Ran3();
      datos.Setvalue(i, 1, InverseNormalDFunction(u, 0, 1));
    }
    TArbolDePromedios promedios(datos);
    alturas.push_back(promedios.arbol.rootnodedistance());
  }
  // The quantile search needs ascending order, both for its binary search and for taking the last
  // height as the largest.
  std::sort(alturas.begin(), alturas.end());
  return alturas;
}

double UmbralDGC(const std::vector<double>& alturas, int k, int n, double alfa) {
  const double nu = static_cast<double>(k) * (n - 1);
  const double total = static_cast<double>(alturas.size());
  // The density of S = sqrt(chi-square(nu) / nu), from its logarithm.
  const double constante = std::log(2 * nu) + (nu / 2 - 1) * std::log(nu) -
                           (nu / 2) * std::log(2.0) - std::lgamma(nu / 2);
  const auto densidad = [&](double s) {
    if (s <= 0) return 0.0;
    return std::exp(constante + (nu - 1) * std::log(s) - nu * s * s / 2);
  };
  // S has a standard deviation near 1 / sqrt(2 nu), so this reaches about 17 of them to each side.
  // For nu = 9900 the range is 0.879 to 1.121; for nu = 3 the lower end is held at 0.
  const double desde = std::max(0.0, 1 - 12 / std::sqrt(nu));
  const double hasta = 1 + 12 / std::sqrt(nu);
  constexpr int kPaneles = 16;
  // Dividing by the mass found with the same panels makes the probabilities reach 1 despite the
  // cut range.
  const double masa = IntegrarPorPaneles(densidad, desde, hasta, kPaneles);
  const auto probabilidad = [&](double q) {
    const auto integrando = [&](double s) {
      // Counts the heights not above q·s, which over the total is the chance that H / s stays
      // within q.
      const auto hasta = std::upper_bound(alturas.begin(), alturas.end(), q * s);
      return densidad(s) * static_cast<double>(hasta - alturas.begin()) / total;
    };
    return IntegrarPorPaneles(integrando, desde, hasta, kPaneles) / masa;
  };
  // The root is bracketed first, doubling the upper end as needed; sixty halvings then narrow the
  // bracket to the resolution of a double. `alturas` must not be empty.
  double abajo = 0;
  double arriba = alturas.back();
  while (probabilidad(arriba) < 1 - alfa) arriba *= 2;
  for (int i = 0; i < 60; ++i) {
    const double medio = (abajo + arriba) / 2;
    (probabilidad(medio) < 1 - alfa ? abajo : arriba) = medio;
  }
  return (abajo + arriba) / 2;
}

std::string TablaDGC(const std::vector<std::vector<double>>& alturas, double alfa) {
  std::string texto = "n";
  for (int k = 3; k <= 100; ++k) texto += "\t" + std::to_string(k);
  texto += "\n";
  char campo[32];
  for (int n = 2; n <= 100; ++n) {
    texto += std::to_string(n);
    for (int k = 3; k <= 100; ++k) {
      std::snprintf(campo, sizeof campo, "\t%.4f",
                    UmbralDGC(alturas[static_cast<std::size_t>(k - 3)], k, n, alfa));
      texto += campo;
    }
    texto += "\n";
  }
  return texto;
}

}  // namespace corvana

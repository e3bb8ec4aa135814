/*
 * Turns a distance matrix into the coordinates of its points. EscalarDistancias rewrites the lower
 * triangle in place, and once the caller has centred the matrix, DescomponerLocalmente or RSVD
 * fills a TDescomposicionACoorP with signed eigenvalues and their vectors. CoordenadasPrincipales
 * then scales the vectors of the positive eigenvalues. These steps rest on the decreasing order of
 * lambda, because the positive axes are taken from the front.
 */
#include "stats/multivariate/principal_coordinates.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <utility>

#include "core/missing_value.h"
#include "core/resource_strings.h"
#include "core/services/progress_window.h"
#include "core/ui_services.h"
#include "r/data_from_r.h"
#include "r/data_to_r.h"
#include "r/r_connector.h"
#include "stats/multivariate/distance_matrix.h"
#include "texts/multivariate.h"

namespace corvana {

int TDescomposicionACoorP::Positivos() const {
  // Eigenvalues 6, 3, 0 and -1 give 2: the count ends at the first value not above kAutovalorNulo,
  // so lambda must already be sorted.
  int m = 0;
  while (m < lambda.Count() && lambda.Getvalue(m + 1) > kAutovalorNulo) ++m;
  return m;
}

double TDescomposicionACoorP::SumaPositivos() const {
  long double suma = 0;
  for (int c = 1; c <= Positivos(); ++c) suma += lambda.Getvalue(c);
  return static_cast<double>(suma);
}

void EscalarDistancias(TDistancia& distancias, bool inversa) {
  const int n = distancias.GetRows();
  TBarradeProgreso progreso;
  progreso.setCaption(std::string(TextoDe(Texto::ACoorPEscalando)));
  progreso.setmin(0);
  // The total is worked out in 64 bits and capped, since n = 65536 already gives 2147516416
  // entries, more than a 32-bit int holds.
  progreso.setmax(static_cast<int>(
      std::min<std::int64_t>(std::int64_t{n} * (n + 1) / 2, std::int64_t{2147483647})));
  progreso.setposicion(0);
  progreso.Show();
  std::int64_t hechas = 0;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= i; ++j) {
      const double D = distancias.Getvalue(i, j);
      if (!EsValido(D)) continue;
      // A distance of 2 becomes -2, or 1/3 when inversa is on.
      distancias.Setvalue(i, j, inversa ? 1 / (1 + D) : -0.5 * D * D);
    }
    hechas += i;
    progreso.setposicion(static_cast<int>(std::min<std::int64_t>(hechas, progreso.getmax())));
  }
  progreso.cerrar();
}

void DescomponerLocalmente(const TStatMatrix& B, TDescomposicionACoorP& d) {
  TStatMatrix copia;
  B.CopiarEn(copia);
  copia.ResetearFlags();
  copia.svd();
  const int n = copia.FW.Count();
  const int filas = copia.FU.GetRows();
  // B = U diag(w) V' with B symmetric: an eigenvector of eigenvalue l is both a left and a
  // right vector when l > 0, and the left one is minus the right one when l < 0.
  std::vector<double> firmados(static_cast<std::size_t>(n));
  for (int c = 1; c <= n; ++c) {
    const auto u = copia.FU.Valores(c);
    const auto v = copia.FV.Valores(c);
    long double producto = 0;
    for (int r = 0; r < filas; ++r)
      producto +=
          static_cast<long double>(u[static_cast<std::size_t>(r)]) * v[static_cast<std::size_t>(r)];
    const double w = copia.FW.Getvalue(c);
    firmados[static_cast<std::size_t>(c - 1)] = producto < 0 ? -w : w;
  }
  std::vector<int> orden(static_cast<std::size_t>(n));
  std::iota(orden.begin(), orden.end(), 1);
  // Giving signs breaks an order by magnitude: 5, -3, 1 has to be taken as columns 1, 3, 2.
  // Eigenvalues and vectors are both copied through orden, which keeps them paired.
  std::stable_sort(orden.begin(), orden.end(), [&firmados](int a, int b) {
    return firmados[static_cast<std::size_t>(a - 1)] > firmados[static_cast<std::size_t>(b - 1)];
  });
  d.lambda.dim(n);
  d.U.dim(filas, n);
  for (int c = 1; c <= n; ++c) {
    const int desde = orden[static_cast<std::size_t>(c - 1)];
    d.lambda.Setvalue(c, firmados[static_cast<std::size_t>(desde - 1)]);
    const auto u = copia.FU.Valores(desde);
    std::copy(u.begin(), u.end(), d.U.Valores(c).begin());
  }
  d.U.ResetearFlags();
}

std::vector<std::string> CodigoRSVD(int k) {
  // All the eigenvalues are kept but just k vectors, so k must lie between 1 and the order of the
  // matrix. drop = FALSE keeps u a matrix when k is 1, which ncol needs.
  return {"e <- eigen(as.matrix(miMatrizDeDistancias), symmetric = TRUE)",
          "misvd <- list(d = e$values, u = e$vectors[, 1:" + std::to_string(k) + ", drop = FALSE])",
          "rm(e)",
          "for (i in (1:ncol(misvd$u))) if (abs(min(misvd$u[,i]))>abs(max(misvd$u[,i]))) "
          "misvd$u[,i]<-misvd$u[,i]*(-1)"};
}

void RSVD(const TStatMatrix& B, int k, TDescomposicionACoorP& d) {
  pasarMatrizCorvanaAR(B, "miMatrizDeDistancias");
  const CursorOcupadoGuard reloj;
  for (const std::string& orden : CodigoRSVD(k)) RCon->ENR(orden);
  pasarMatrizRaCorvana(d.U, "misvd$u");
  pasarVectorRaCorvana(d.lambda, "misvd$d");
  d.U.ResetearFlags();
}

void CoordenadasPrincipales(const TDescomposicionACoorP& d, TStatMatrix& Q) {
  const int filas = d.U.GetRows();
  // Both counts limit the axes: 5 positive eigenvalues with the 2 vectors R was asked for give 2
  // columns.
  const int m = std::min(d.Positivos(), d.U.GetColumns());
  Q.dim(filas, m);
  for (int f = 1; f <= m; ++f) {
    // An entry of 0.5 in a vector of eigenvalue 4 becomes a coordinate of 1.
    const double raiz = std::sqrt(d.lambda.Getvalue(f));
    const auto u = d.U.Valores(f);
    auto q = Q.Valores(f);
    for (int c = 0; c < filas; ++c)
      q[static_cast<std::size_t>(c)] = u[static_cast<std::size_t>(c)] * raiz;
  }
  Q.ResetearFlags();
  // The case numbers sit on the first column, which does not exist when no eigenvalue is positive.
  if (m > 0)
    for (int c = 1; c <= filas; ++c) Q.GetCol(1).SetCaso(c, c);
}

}  // namespace corvana

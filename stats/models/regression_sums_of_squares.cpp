/*
 * Gets the sums of squares by triangularizing p-by-p factors again in another column order,
 * without going back to the rows of data. One reordering of the fitted factor gives the sequential
 * sums; each group then takes one more, with its columns moved to the end, for its marginal sum.
 * Both read squared elements of Q'b and skip columns that fail the same independence test.
 */
#include "stats/models/regression_sums_of_squares.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "stats/models/givens_qr.h"

namespace corvana {

namespace {

using Largo = FactorQR::Largo;

// The pivot is measured against the column's own length, so scale does not matter; the strict
// comparison makes a column of zeros dependent.
bool Independiente(const FactorQR& qr, std::size_t k) {
  return std::fabs(qr.R(k, k)) > FactorQR::kDependencia * std::sqrt(qr.Norma2(k));
}

// The factor of the columns `orden` (0-based positions in the factor `base`), fed with the
// rows of base's triangle and its Q'b: the same factor as the data's in that column order.
FactorQR Reordenado(const FactorQR& base, const std::vector<std::size_t>& orden) {
  const std::size_t p = orden.size();
  FactorQR qr(p);
  std::vector<Largo> fila(p);
  for (std::size_t i = 0; i < base.Columnas(); ++i) {
    for (std::size_t k = 0; k < p; ++k) fila[k] = orden[k] >= i ? base.R(i, orden[k]) : 0;
    qr.Agregar(fila, base.Qb(i));
  }
  return qr;
}

}  // namespace

TSumasDeCuadradosDeRegresion SumasDeCuadradosPorEntrada(
    const TLinearRegressionModel& modelo, int atkinson,
    const std::vector<std::vector<int>>& grupos) {
  const int p = modelo.GetP();
  const auto P = static_cast<std::size_t>(p);
  // The pivot order, as 1-based design columns.
  std::vector<int> orden;
  if (modelo.getConstant()) orden.push_back(1);
  if (atkinson > 0) orden.push_back(atkinson);
  // orden must end as a permutation of 1..p, so groups may not share columns: constant, Atkinson
  // 4, groups {2} and {3}, p = 5 give 1, 4, 2, 3, 5.
  for (const std::vector<int>& g : grupos) orden.insert(orden.end(), g.begin(), g.end());
  for (int j = 1; j <= p; ++j)
    if (std::find(orden.begin(), orden.end(), j) == orden.end()) orden.push_back(j);

  TSumasDeCuadradosDeRegresion s;
  s.secuencial.assign(P, 0);
  s.glSecuencial.assign(P, 0);
  s.marginal.assign(grupos.size(), 0);
  s.glMarginal.assign(grupos.size(), 0);
  const FactorQR* ajuste = modelo.FactorDelAjuste();
  if (ajuste == nullptr || ajuste->Columnas() != P) return s;
  std::vector<std::size_t> pivotes;
  for (int j : orden) pivotes.push_back(static_cast<std::size_t>(j - 1));
  const FactorQR qr = Reordenado(*ajuste, pivotes);

  for (std::size_t k = 0; k < P; ++k) {
    if (!Independiente(qr, k)) continue;
    const auto j = static_cast<std::size_t>(orden[k] - 1);
    // The square is the fall in the error sum of squares as this column enters, filed under its
    // design column, not its pivot position.
    s.secuencial[j] = static_cast<double>(qr.Qb(k) * qr.Qb(k));
    s.glSecuencial[j] = 1;
    if (!(modelo.getConstant() && orden[k] == 1)) ++s.glModelo;
  }

  // Each group last in turn: what its columns add after all the others.
  for (std::size_t e = 0; e < grupos.size(); ++e) {
    const std::vector<int>& g = grupos[e];
    std::vector<std::size_t> posiciones;
    // These are positions in qr, not design columns: order 1, 4, 2, 3, 5 and group {2} give 0, 1,
    // 3, 4, then 2, with otras = 4.
    for (std::size_t k = 0; k < P; ++k)
      if (std::find(g.begin(), g.end(), orden[k]) == g.end()) posiciones.push_back(k);
    const std::size_t otras = posiciones.size();
    for (int j : g)
      posiciones.push_back(
          static_cast<std::size_t>(std::find(orden.begin(), orden.end(), j) - orden.begin()));
    const FactorQR r = Reordenado(qr, posiciones);
    Largo sc = 0;
    int gl = 0;
    for (std::size_t k = otras; k < P; ++k) {
      if (!Independiente(r, k)) continue;
      sc += r.Qb(k) * r.Qb(k);
      ++gl;
    }
    s.marginal[e] = static_cast<double>(sc);
    s.glMarginal[e] = gl;
  }
  return s;
}

}  // namespace corvana

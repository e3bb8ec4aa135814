#include "charts/smoother.h"

#include <algorithm>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "charts/smoother_rows.h"
#include "core/missing_value.h"
#include "core/numeric/radix_sort.h"

namespace corvana {

bool TSuavizador::PrepararDatos() {
  if (!Data || Data->GetColumns() < 2) return false;
  TStatMatrix& m = *Data;
  const bool depurar = m.GetColumns() == 2;
  std::vector<int> orden;
  int conservadas = 0;
  bool utiles = true;
  {
    // Whether every row is usable is found here, where the rows are read anyway.
    const TFilasSuavizador filas(m, false);
    const int n = filas.n();

    // A matrix already in order with nothing to delete, as a series smoothed before hands it
    // over, stays as it is. The usual one, in order with every row usable, is known by
    // comparisons alone: the first X valid (and so every X, each at least the one before it;
    // the two zeros compare equal, as the order takes them) and every Y valid.
    bool enOrden = n == 0 || (EsValido(filas.X(0)) & EsValido(filas.Y(0)));
    for (int k = 1; k < n && enOrden; ++k)
      enOrden = (filas.X(k - 1) <= filas.X(k)) & EsValido(filas.Y(k));
    if (!enOrden && !depurar) {
      // Any other wider one is read again, whether every row is usable being wanted even out
      // of order (two columns out of it lose what is not). Every value that is not valid, a
      // NaN too, reads as the missing-value code, below the valid ones (the comparisons are
      // those that the compiler turns into minima and maxima).
      enOrden = true;
      double anterior = MissingValue;
      double menor = std::numeric_limits<double>::infinity();
      for (int k = 0; k < n; ++k) {
        const double xk = filas.X(k);
        const double yk = filas.Y(k);
        const double x = xk > MissingValue ? xk : MissingValue;
        const double y = yk > MissingValue ? yk : MissingValue;
        const double util = x < y ? x : y;
        menor = util < menor ? util : menor;
        enOrden &= anterior <= x;
        anterior = x;
      }
      utiles = EsValido(menor);
    }
    if (!enOrden) {
      const auto clave = [&filas](int k) {
        const double x = filas.X(k);
        // -0 meets +0 in the order, as they compare equal.
        return !EsValido(x) ? -std::numeric_limits<double>::infinity() : x == 0 ? 0.0 : x;
      };
      const auto sobra = [&](int k) { return depurar && !filas.Util(k); };
      // The rows in their new order (1-based): the kept ones by X, then those to be deleted.
      std::vector<std::pair<double, int>> porX;
      std::vector<int> borradas;
      porX.reserve(static_cast<std::size_t>(n));
      for (int k = 0; k < n; ++k) {
        if (sobra(k)) {
          borradas.push_back(k + 1);
        } else {
          porX.emplace_back(clave(k), k + 1);
        }
      }
      OrdenarPorClave(porX);
      for (const auto& [x, fila] : porX) orden.push_back(fila);
      orden.insert(orden.end(), borradas.begin(), borradas.end());
      conservadas = static_cast<int>(porX.size());
    }
  }
  if (!orden.empty()) {
    Permutar(m, orden);
    for (int k = m.GetRows(); k > conservadas; --k) m.DeleteRow(k);
  }
  ColumnaFaltante(3);
  todasUtiles_ = depurar || utiles;
  return true;
}

void TSuavizador::Permutar(TStatMatrix& m, const std::vector<int>& orden) {
  // Column by column, whole elements (values, frequencies and case numbers) gathered into
  // their new places: each element is read once, where a cycle of exchanges of rows would
  // visit the rows out of order.
  const std::size_t n = orden.size();
  for (int j = 1; j <= m.GetColumns(); ++j)
    if (static_cast<std::size_t>(m.GetCol(j).Count()) < n) throw ErrorDeIndice(j);
  std::vector<double> valores(n);
  std::vector<std::intptr_t> casos(n);
  std::vector<std::int32_t> frecuencias(n);
  for (int j = 1; j <= m.GetColumns(); ++j) {
    TvectorReal& columna = m.GetCol(j);
    const std::span<const double> antes = std::as_const(m).Valores(j);
    bool conCasos = false;
    bool conFrecuencias = false;
    for (std::size_t k = 0; k < n; ++k) {
      const int desde = orden[k];
      valores[k] = antes[static_cast<std::size_t>(desde - 1)];
      casos[k] = columna.GetCaso(desde);
      frecuencias[k] = columna.GetFreq(desde);
      conCasos = conCasos || casos[k] != 0;
      conFrecuencias = conFrecuencias || frecuencias[k] != 1;
    }
    std::copy(valores.begin(), valores.end(), m.Valores(j).begin());
    for (std::size_t k = 0; k < n && conCasos; ++k)
      columna.SetCaso(static_cast<int>(k) + 1, casos[k]);
    for (std::size_t k = 0; k < n && conFrecuencias; ++k)
      columna.SetFreq(static_cast<int>(k) + 1, frecuencias[k]);
  }
  m.ResetearFlags();
}

void TSuavizador::ColumnaFaltante(int j) {
  TStatMatrix& m = *Data;
  if (m.GetColumns() >= j) {
    // Written through the column's array, with the matrix told once, as every writer of
    // results here; a shorter column is lengthened to the rows.
    const auto filas = static_cast<std::size_t>(m.GetRows());
    const std::span<double> v = m.Valores(j);
    std::fill(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(std::min(v.size(), filas)),
              MissingValue);
    TvectorReal& columna = m.GetCol(j);
    for (int i = columna.Count() + 1; i <= m.GetRows(); ++i) columna.Setvalue(i, MissingValue);
    m.ResetearFlags();
  }
  // A new column is missing throughout.
  while (m.GetColumns() < j) m.AddColumn();
}

}  // namespace corvana

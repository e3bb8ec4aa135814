#include "charts/smoother.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>
#include <vector>

#include "core/missing_value.h"

namespace corvana {

bool TSuavizador::PrepararDatos() {
  if (!Data || Data->GetColumns() < 2) return false;
  TStatMatrix& m = *Data;
  const int n = m.GetRows();
  const TvectorReal& columnaY = m.GetCol(1);
  const TvectorReal& columnaX = m.GetCol(2);
  const bool depurar = m.GetColumns() == 2;
  const auto clave = [&columnaX](int i) {
    const double x = columnaX.Getvalue(i);
    return EsValido(x) ? x : -std::numeric_limits<double>::infinity();
  };
  const auto sobra = [&](int i) {
    return depurar && !(EsValido(columnaX.Getvalue(i)) && EsValido(columnaY.Getvalue(i)));
  };

  // A matrix already in order with nothing to delete, as a series smoothed before hands it
  // over, stays as it is.
  bool enOrden = true;
  for (int i = 1; i <= n && enOrden; ++i)
    enOrden = !sobra(i) && (i == 1 || clave(i - 1) <= clave(i));
  if (!enOrden) {
    // The rows in their new order: the kept ones by X, then those to be deleted.
    std::vector<std::pair<double, int>> conservadas;
    std::vector<int> borradas;
    conservadas.reserve(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
      if (sobra(i)) {
        borradas.push_back(i);
      } else {
        conservadas.emplace_back(clave(i), i);
      }
    }
    std::stable_sort(conservadas.begin(), conservadas.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> orden;
    orden.reserve(static_cast<std::size_t>(n));
    for (const auto& c : conservadas) orden.push_back(c.second);
    orden.insert(orden.end(), borradas.begin(), borradas.end());
    Permutar(m, orden);
    for (int k = n; k > static_cast<int>(conservadas.size()); --k) m.DeleteRow(k);
  }
  ColumnaFaltante(3);
  return true;
}

void TSuavizador::Permutar(TStatMatrix& m, const std::vector<int>& orden) {
  // By exchanges of whole rows, so that values, frequencies and case numbers move together:
  // at most n - 1 exchanges.
  const std::size_t n = orden.size();
  std::vector<int> filaEn(n + 1);   // the original row at a place
  std::vector<int> lugarDe(n + 1);  // the place of an original row
  std::iota(filaEn.begin(), filaEn.end(), 0);
  std::iota(lugarDe.begin(), lugarDe.end(), 0);
  for (std::size_t k = 1; k <= n; ++k) {
    const int original = orden[k - 1];
    const int lugar = lugarDe[static_cast<std::size_t>(original)];
    if (static_cast<std::size_t>(lugar) == k) continue;
    m.ExchangeRows(static_cast<int>(k), lugar);
    const int desplazada = filaEn[k];
    filaEn[static_cast<std::size_t>(lugar)] = desplazada;
    lugarDe[static_cast<std::size_t>(desplazada)] = lugar;
    filaEn[k] = original;
    lugarDe[static_cast<std::size_t>(original)] = static_cast<int>(k);
  }
}

void TSuavizador::ColumnaFaltante(int j) {
  TStatMatrix& m = *Data;
  if (m.GetColumns() >= j) {
    // Written through the column, with the matrix told once, as every writer of results here.
    TvectorReal& columna = m.GetCol(j);
    for (int i = 1; i <= m.GetRows(); ++i) columna.Setvalue(i, MissingValue);
    m.ResetearFlags();
  }
  // A new column is missing throughout.
  while (m.GetColumns() < j) m.AddColumn();
}

}  // namespace corvana

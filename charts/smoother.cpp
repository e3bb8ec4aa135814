#include "charts/smoother.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <vector>

#include "core/missing_value.h"

namespace corvana {

bool TSuavizador::PrepararDatos() {
  if (!Data || Data->GetColumns() < 2) return false;
  TStatMatrix& m = *Data;
  const int n = m.GetRows();
  const bool depurar = m.GetColumns() == 2;

  // The rows in their new order: the kept ones by X, then those to be deleted.
  std::vector<int> orden;
  std::vector<int> borradas;
  std::vector<double> clave(static_cast<std::size_t>(n) + 1);
  orden.reserve(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) {
    const double x = m.Getvalue(i, 2);
    const bool completa = EsValido(x) && EsValido(m.Getvalue(i, 1));
    if (depurar && !completa) {
      borradas.push_back(i);
      continue;
    }
    clave[static_cast<std::size_t>(i)] = EsValido(x) ? x : -std::numeric_limits<double>::infinity();
    orden.push_back(i);
  }
  std::stable_sort(orden.begin(), orden.end(), [&clave](int a, int b) {
    return clave[static_cast<std::size_t>(a)] < clave[static_cast<std::size_t>(b)];
  });
  const int conservadas = static_cast<int>(orden.size());
  orden.insert(orden.end(), borradas.begin(), borradas.end());

  // The permutation applied by exchanges of whole rows, so that values, frequencies and case
  // numbers move together: at most n - 1 exchanges.
  std::vector<int> filaEn(static_cast<std::size_t>(n) + 1);   // the original row at a place
  std::vector<int> lugarDe(static_cast<std::size_t>(n) + 1);  // the place of an original row
  std::iota(filaEn.begin(), filaEn.end(), 0);
  std::iota(lugarDe.begin(), lugarDe.end(), 0);
  for (int k = 1; k <= n; ++k) {
    const int original = orden[static_cast<std::size_t>(k - 1)];
    const int lugar = lugarDe[static_cast<std::size_t>(original)];
    if (lugar == k) continue;
    m.ExchangeRows(k, lugar);
    const int desplazada = filaEn[static_cast<std::size_t>(k)];
    filaEn[static_cast<std::size_t>(lugar)] = desplazada;
    lugarDe[static_cast<std::size_t>(desplazada)] = lugar;
    filaEn[static_cast<std::size_t>(k)] = original;
    lugarDe[static_cast<std::size_t>(original)] = k;
  }
  for (int k = n; k > conservadas; --k) m.DeleteRow(k);

  ColumnaFaltante(3);
  return true;
}

void TSuavizador::ColumnaFaltante(int j) {
  TStatMatrix& m = *Data;
  while (m.GetColumns() < j) m.AddColumn();
  // Written through the column, with the matrix told once, as every writer of results here.
  TvectorReal& columna = m.GetCol(j);
  for (int i = 1; i <= m.GetRows(); ++i) columna.Setvalue(i, MissingValue);
  m.ResetearFlags();
}

}  // namespace corvana

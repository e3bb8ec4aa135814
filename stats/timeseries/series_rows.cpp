/*
 * Converts between positions in a fitted series and table rows; the two functions undo each other
 * for rows holding a partition record or lying past the table's end.
 */
#include "stats/timeseries/series_rows.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "analysis/analysis_operator.h"
#include "data/table/grilla.h"

namespace corvana {

namespace {

int UltimaFilaDeLaTablaDeSeries(const TOperGen& op) {
  return op.FuenteDatos() ? op.FuenteDatos()->LeerNroRegistros() : 0;
}

}  // namespace

int FilaDePosicion(const TOperGen& op, int primero, int t) {
  const int registro = primero + t - 1;
  const int n = op.RegistrosDe.Count();
  if (registro <= n) return op.RegistrosDe.Getvalue(registro);
  return UltimaFilaDeLaTablaDeSeries(op) + registro - n;
}

int PosicionDeFila(const TOperGen& op, int primero, int fila) {
  const std::span<const std::int32_t> registros = op.RegistrosDe.Elementos();
  const int ultima = UltimaFilaDeLaTablaDeSeries(op);
  // The records keep the table's order.
  int antes = static_cast<int>(std::lower_bound(registros.begin(), registros.end(), fila) -
                               registros.begin());
  // With 10 records, a 50-row table and primero 3, row 52 gives antes = 11 and position 10, which
  // FilaDePosicion takes back through record 12 to row 52.
  if (fila > ultima) antes = static_cast<int>(registros.size()) + fila - ultima - 1;
  return antes + 1 - primero + 1;
}

}  // namespace corvana

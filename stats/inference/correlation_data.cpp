/*
 * Copies the chosen Y and Z values of the operator's records into one matrix and returns which
 * rows take part. Incomplete records are stored too; soloCompletos only leaves their numbers out
 * of the list, so callers must go through the returned rows rather than the whole matrix.
 */
#include "stats/inference/correlation_data.h"

#include <cstddef>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/numeric/matrix.h"
#include "core/services/progress_window.h"

namespace corvana {

std::vector<int> CargarDatosDeCorrelacion(const TOperGen& op,
                                          const std::vector<VariableDeCorrelacion>& variables,
                                          bool soloCompletos, Tmatriz& m,
                                          TBarradeProgreso* progreso) {
  const int n = op.RegistrosDe.Count();
  const auto k = static_cast<int>(variables.size());
  m.dim(n, k);
  std::vector<TvectorReal*> columnas;
  // Taken after dim, which sizes the matrix; the pointers stay in use for the whole fill.
  for (int c = 1; c <= k; ++c) columnas.push_back(&m.GetCol(c));
  std::vector<int> filas;
  filas.reserve(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) {
    bool completo = true;
    for (int c = 0; c < k; ++c) {
      const VariableDeCorrelacion& v = variables[static_cast<std::size_t>(c)];
      const double x = v.z ? op.LeerDatosZ(i, v.j) : op.LeerDatosY(i, v.j);
      columnas[static_cast<std::size_t>(c)]->Setvalue(i, x);
      completo = completo && EsValido(x);
    }
    if (completo || !soloCompletos) filas.push_back(i);
    if (progreso) progreso->next();
  }
  m.ResetearFlags();
  return filas;
}

}  // namespace corvana

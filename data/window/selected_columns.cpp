#include "data/window/selected_columns.h"

#include <algorithm>

#include "data/table/grilla.h"

namespace corvana {

std::vector<int> ColumnasVisiblesSeleccionadas(const TGrilla& tabla) {
  const TGridRect s = tabla.getSelection();
  const int desde = std::max(1, std::min(s.Left, s.Right));
  const int hasta = std::min(tabla.LeerNroCampos(), std::max(s.Left, s.Right));
  std::vector<int> columnas;
  for (int j = desde; j <= hasta; ++j)
    if (tabla.getvisible(j)) columnas.push_back(j);
  return columnas;
}

}  // namespace corvana

/*
 * Joins the visible columns of a full-height selection into a new last column, and hands any other
 * selection to the crossing operator, which runs on lastdata rather than on the table passed in.
 */
#include "data/window/column_join.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/services/text_helpers.h"
#include "core/ui_services.h"
#include "data/data_management_services.h"
#include "data/table/grilla.h"
#include "data/window/data_tool_launchers.h"
#include "data/window/selected_columns.h"

namespace corvana {

void ActionCruzarColumnasExecute(TGrilla& tabla) {
  const TGridRect s = tabla.getSelection();
  const int filas = tabla.LeerNroRegistros();
  // With no data rows this is false, since the smaller edge cannot be 1 while the larger is 0.
  const bool columnasEnteras =
      std::min(s.Top, s.Bottom) == 1 && std::max(s.Top, s.Bottom) == filas;
  if (!columnasEnteras || std::abs(s.Right - s.Left) < 1) {
    EjecutarConOperador(HerramientaDeDatos::TFCruzarCaterogiasDialog, lastdata);
    return;
  }
  const std::vector<int> columnas = ColumnasVisiblesSeleccionadas(tabla);
  int nueva = 0;
  {
    CursorOcupadoGuard reloj;
    std::string etiqueta;
    for (const int j : columnas) etiqueta += tabla.LeerEtiqueta(j);
    tabla.AgregarColumna(tdIndefinido);
    // Read after AgregarColumna, so that the count is the new column's own index.
    nueva = tabla.LeerNroCampos();
    tabla.GrabarEtiqueta(nueva, etiqueta);
    for (int i = 1; i <= filas; ++i) {
      std::string celda;
      for (const int j : columnas) celda += SacarEspacio(tabla.FormatearCelda(Row{i}, Col{j}, false));
      tabla.GrabarCelda(Row{i}, Col{nueva}, celda);
    }
  }
  tabla.AjustarAnchoColumna(nueva);
  tabla.AjustarAnchoVentana();
}

}  // namespace corvana

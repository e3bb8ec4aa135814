// The data window's search command and the status line's minimum and maximum buttons.
#include "core/ui/dialog_queries.h"
#include "data/data_management_services.h"
#include "data/ui/data_window.h"
#include "data/window/search_replace.h"

namespace corvana {

void TDatos::ConectarBusqueda() {
  Conectar("ItemBuscar", [this](int) {
    // Without a dialog the command does nothing.
    if (DialogoBuscarReemplazar* dialogo = BuscarReemplazar())
      ItemBuscar1Click(*LaTabla(), *dialogo, [this] { ActualizarBarraEstado(); });
  });
  Conectar("ActionBuscarMinimo", [this](int) { ActionBuscarMinimoExecute(); });
  Conectar("ActionBuscarMaximo", [this](int) { ActionBuscarMaximoExecute(); });
}

void TDatos::ActionBuscarMinimoExecute() {
  // The row index and the state of Ctrl are read when the command runs, so a tool-bar click and a
  // double click on the summary both use the current ones.
  IrAFilaExtrema(*LaTabla(), indiceminimo(), isCtrlDown());
}

void TDatos::ActionBuscarMaximoExecute() {
  IrAFilaExtrema(*LaTabla(), indicemaximo(), isCtrlDown());
}

}  // namespace corvana

// The graph window's undo: G goes back to the snapshot taken before its last drawing.
#include <QtGui/QAction>

#include "charts/graph_collection.h"
#include "charts/ui/graph_tools_link.h"
#include "charts/ui/graph_window.h"
#include "core/errors.h"
#include "core/ui/my_edit.h"
#include "core/ui_services.h"

namespace corvana {

void TGraphForm::ItemDeshacerClick() {
  ActionDeshacer->setEnabled(false);
  {
    const CursorOcupadoGuard reloj;
    if (Edcomodin->Fobject) EdComodinExit();
    if (G && Graficos && G->listaundofiles.size() > 1) {
      G->eliminardelalistaundofiles(static_cast<int>(G->listaundofiles.size()) - 1);
      try {
        Graficos->cargargrafico(*G, G->listaundofiles.back());
      } catch (const ErrorCorvana& e) {
        // A snapshot that cannot be read leaves the graph as far as it was read; it says so.
        Ui().Error(e.what());
      }
      G->Setundoactivo(false);
      TabSetClick();
      // The pie and star options lay the items out again; that redraw's snapshot is not one
      // to go back to.
      const TSerie* primera = G ? G->getSerie(0) : nullptr;
      EnlaceConHerramientasDeGrafico* h = HerramientasDeGrafico();
      if (primera && h && (primera->FTipo == stPiePlot || primera->FTipo == ststarplot)) {
        const std::size_t antes = G->listaundofiles.size();
        if (primera->FTipo == stPiePlot)
          h->AplicarOpcionesDeTortas();
        else
          h->AplicarOpcionesDeEstrellas();
        // Only a snapshot that redraw took goes: the one reloaded stays to undo further.
        if (G && G->listaundofiles.size() > antes)
          G->eliminardelalistaundofiles(static_cast<int>(G->listaundofiles.size()) - 1);
      }
    }
  }
  ActionDeshacer->setEnabled(true);
}

}  // namespace corvana

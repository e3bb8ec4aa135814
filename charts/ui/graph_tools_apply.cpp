// Apply (ActualizarClick): writes the edit fields of the graph tools window into G in one
// pass, then redraws it once.
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>

#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/ui/graph_tools_window.h"
#include "core/ui/qt_text.h"

namespace corvana {

void TGraphToolsForm::ActualizarClick() {
  if (!G) return;
  // The graph title: an empty title is released so that it takes the edit's text.
  TTituloGrafico& titulo = *G->Titulo;
  if (titulo.FText.empty()) titulo.setEditado(false);
  titulo.SetText(Utf8DesdeQ(edTitulo->text()));
  titulo.SetVisible(cbTituloVisible->isChecked());
  Redibujar();
}

}  // namespace corvana

// Renaming a tab of the graph window and adding the series marked in the tools window to the
// current graph.
#include <QtGui/QAction>
#include <QtWidgets/QTabBar>

#include "charts/graph_collection.h"
#include "charts/series_copy.h"
#include "charts/ui/graph_tools_window.h"
#include "charts/ui/graph_window.h"
#include "core/errors.h"
#include "core/ui/name_entry_dialog.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "texts/shared.h"

namespace corvana {

void TGraphForm::PopupMenuTabSetPopup() { ItemRenombrar->setEnabled(TabSet->count() > 0); }

void TGraphForm::RenombrarClick() {
  const int i = TabSet->currentIndex();
  if (i < 0) return;
  const std::string actual = Utf8DesdeQ(TabSet->tabText(i));
  // Any text is a caption; cancelling gives back the caption as it was.
  const std::string nombre = IngresarNombre(
      std::string(TextoDe(Texto::ItemRenombrar)) + Formatear(Texto::RenombrarPestana, actual),
      actual);
  TabSet->setTabText(i, QDesdeUtf8(nombre));
  if (Graficos && i < Graficos->Count()) Graficos->GetGrafico(i)->setcaption(nombre);
}

void TGraphForm::AgregarSeriesMarcadasClick() {
  auto* herramientas = dynamic_cast<TGraphToolsForm*>(HerramientasDeGrafico());
  if (!G || !herramientas) return;
  // A copy of the list: the marked series of G itself grow G while it is walked.
  const std::vector<TSerie*> marcadas = herramientas->ListaDeSeriesACopiar;
  try {
    for (const TSerie* serie : marcadas) CopiarSerieAlGrafico(*serie, *G);
  } catch (const ErrorCorvana& e) {
    // The series copied before the failure stay; the message names what went wrong.
    Ui().Error(e.what());
  }
  TabSetClick();
}

}  // namespace corvana

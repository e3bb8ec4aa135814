// The format items of the graph window's main popup: copying another graph's format into G,
// following it, stopping, and G's copy options and followers.
#include <QtGui/QAction>
#include <QtWidgets/QMenu>

#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/ui/format_copy_dialog.h"
#include "charts/ui/graph_window.h"
#include "core/ui/qt_text.h"
#include "texts/charts.h"

namespace corvana {

namespace {

// The command is connected without a test for emptiness, so it must be callable. The action
// belongs to dueno and still has to be put into a menu.
QAction* Orden(QObject* dueno, const char* nombre, IdTexto texto,
               const std::function<void()>& orden) {
  auto* a = new QAction(QTexto(texto), dueno);
  a->setObjectName(QString::fromLatin1(nombre));
  QObject::connect(a, &QAction::triggered, dueno, orden);
  return a;
}

// Having a parent gives the submenu an owner but no place in a menu; insertMenu does that below.
QMenu* Submenu(QWidget* dueno, const char* nombre, IdTexto texto) {
  auto* m = new QMenu(QTexto(texto), dueno);
  m->setObjectName(QString::fromLatin1(nombre));
  return m;
}

}  // namespace

// Must run after CrearMenus, since it uses MainGraphPopUpMenu and ItemAnimar. The two submenus get
// no entries here.
void TGraphForm::CrearMenuDeFormato() {
  CopiarFormatodelGrafico1 =
      Submenu(this, "CopiarFormatodelGrafico1", Texto::MenuCopiarFormatoDesde);
  Subscribiralformatodelgrafico1 =
      Submenu(this, "Subscribiralformatodelgrafico1", Texto::MenuSubscribirAlFormato);
  ItemCancelarsubscripciondeformato =
      Orden(this, "ItemCancelarsubscripciondeformato", Texto::ItemCancelarSubscripcion,
            [this] { ItemCancelarsubscripciondeformatoClick(); });
  ItemPreferenciasdecopiaysubscripcion = Orden(
      this, "ItemPreferenciasdecopiaysubscripcion", Texto::ItemPreferenciasDeCopiaYSubscripcion,
      [this] { ItemPreferenciasdecopiaysubscripcionClick(); });
  // Before the animation and panel items, as the menu lists them.
  MainGraphPopUpMenu->insertMenu(ItemAnimar, CopiarFormatodelGrafico1);
  // Each insertion lands directly before ItemAnimar and so after the one made earlier: the order
  // of these calls is the order in the menu.
  MainGraphPopUpMenu->insertMenu(ItemAnimar, Subscribiralformatodelgrafico1);
  MainGraphPopUpMenu->insertAction(ItemAnimar, ItemCancelarsubscripciondeformato);
  MainGraphPopUpMenu->insertAction(ItemAnimar, ItemPreferenciasdecopiaysubscripcion);
}

// The index is a position in the collection. One out of range, or no current graph, leaves
// everything unchanged.
void TGraphForm::CopiarFormatodelGrafico1Click(int i) {
  if (!G || !Graficos || i < 0 || i >= Graficos->Count()) return;
  G->CopiarFormatoDelGrafico(Graficos->GetGrafico(i));
  TabSetClick();
  // G is tested again because TabSetClick may have changed the current graph.
  if (!G) return;
  // The flag has to be set before Show, which is the call that uses it to redraw.
  G->FNeedRepaint = true;
  G->Show();
}

// Follows the same steps as the copy, but subscribes G to the other graph's format until
// ItemCancelarsubscripciondeformatoClick cancels it.
void TGraphForm::Subscribiralformatodelgrafico1Click(int i) {
  if (!G || !Graficos || i < 0 || i >= Graficos->Count()) return;
  G->SubsCribirAlFormatoDe(Graficos->GetGrafico(i));
  TabSetClick();
  if (!G) return;
  G->FNeedRepaint = true;
  G->Show();
}

void TGraphForm::ItemCancelarsubscripciondeformatoClick() {
  if (!G) return;
  G->CancelarSubscripcion();
  TabSetClick();
}

void TGraphForm::ItemPreferenciasdecopiaysubscripcionClick() {
  if (!G) return;
  // The dialog works on G itself by reference, and exec keeps this method waiting until it closes,
  // so the graph must outlive the call.
  TFormatodeGraficoDlg dialogo(*G, this);
  dialogo.exec();
}

}  // namespace corvana

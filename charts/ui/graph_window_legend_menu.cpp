// The popup menu of the selected legend, on its floating picture: position, border, number of
// columns, font, colour, background and hiding, each command followed by a full repaint of G.
// While G follows another graph's format, the items of the attributes it takes from there
// are locked.
#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <optional>
#include <utility>

#include "charts/format_inheritance_link.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/palette.h"
#include "charts/ui/chart_font_dialog.h"
#include "charts/ui/graph_picture.h"
#include "charts/ui/graph_window.h"
#include "core/ui/qt_text.h"
#include "texts/charts.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The submenu holds eleven entries, 0 to 10, and the entry 0 stands for the automatic number.
constexpr int kColumnasMaximasDeLeyenda = 10;
// The background item's tag: 1 while it offers the transparent background, 0 the solid one.
constexpr int kOfreceTransparente = 1;
constexpr int kOfreceSolido = 0;
constexpr const char* kTagDeLeyenda = "Tag";

// The menu owns the action it returns. The connection is tied to dueno, so the command can no
// longer run once that object is destroyed.
QAction* Item(QMenu& menu, const QString& texto, QObject* dueno,
              const std::function<void()>& orden) {
  QAction* a = menu.addAction(texto);
  QObject::connect(a, &QAction::triggered, dueno, orden);
  return a;
}

// The caller keeps the returned submenu to fill it; locking it later goes through its
// menuAction(), the item shown in the parent menu.
QMenu* Submenu(QMenu& menu, IdTexto texto, const char* nombre) {
  QMenu* sub = menu.addMenu(QTexto(texto));
  sub->setObjectName(QString::fromLatin1(nombre));
  return sub;
}

}  // namespace

// Builds the menu once and keeps in members the items whose state changes. What depends on the
// current graph is left to PopupMenu2Popup, which runs at each opening.
void TGraphForm::CrearMenuDeLeyenda() {
  PopupMenu2 = new QMenu(this);
  PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
  QMenu& m = *PopupMenu2;
  MenuPosicionLeyenda = Submenu(m, Texto::MenuPosicion, "MenuPosicionLeyenda");
  const std::pair<IdTexto, Tposicion> posiciones[] = {{Texto::DatosDerecha, derecha},
                                                    {Texto::DatosIzquierda, izquierda},
                                                    {Texto::HintArriba, arriba},
                                                    {Texto::HintAbajo, abajo},
                                                    {Texto::PosicionLibre, libre}};
  for (const auto& [texto, posicion] : posiciones) {
    // A plain copy for the lambda to capture: a structured binding cannot be captured before
    // C++20.
    const Tposicion p = posicion;
    Item(*MenuPosicionLeyenda, QTexto(texto), this, [this, p] { LeyendaPosicionClick(p); });
  }
  MenuBordeLeyenda = Submenu(m, Texto::MenuBorde, "MenuBordeLeyenda");
  Item(*MenuBordeLeyenda, QTexto(Texto::BordeVisible), this, [this] { LeyendaBordeClick(true); });
  Item(*MenuBordeLeyenda, QTexto(Texto::BordeInvisible), this,
       [this] { LeyendaBordeClick(false); });
  MenuColumnasLeyenda = Submenu(m, Texto::MenuNumeroDeColumnas, "MenuColumnasLeyenda");
  // The entries are appended in order from 0, so an entry's index in ItemsColumnasLeyenda is its
  // number of columns. PopupMenu2Popup relies on this to check the right one.
  for (int n = 0; n <= kColumnasMaximasDeLeyenda; ++n) {
    QAction* a =
        Item(*MenuColumnasLeyenda, n == 0 ? QTexto(Texto::HistAutomatico) : QString::number(n),
             this, [this, n] { LeyendaColumnasClick(n); });
    a->setCheckable(true);
    ItemsColumnasLeyenda.push_back(a);
  }
  ItemTipografiaLeyenda =
      Item(m, QTexto(Texto::ItemTipografia), this, [this] { LeyendaTipografiaClick(); });
  MenuColorLeyenda = Submenu(m, Texto::CajaColor, "MenuColorLeyenda");
  // The entries come from a default palette, but the handler receives only the index and looks it
  // up in the current graph's own palette.
  TPaleta().ActualizarMenu(*MenuColorLeyenda, [this](int indice) { LeyendaColorClick(indice); });
  ItemFondoLeyenda =
      Item(m, QTexto(Texto::LeyendaFondoTransparente), this, [this] { LeyendaFondoClick(); });
  ItemFondoLeyenda->setObjectName(QStringLiteral("ItemFondoLeyenda"));
  ItemFondoLeyenda->setProperty(kTagDeLeyenda, kOfreceTransparente);
  ItemOcultarLeyenda = Item(m, QTexto(Texto::ItemOcultar), this, [this] { LeyendaOcultarClick(); });
  connect(PopupMenu2, &QMenu::aboutToShow, this, [this] { PopupMenu2Popup(); });
}

// Starts with everything unlocked and takes permissions away only when G has a format link. With a
// link, hiding is locked whatever its marks say, while the other groups are locked mark by mark.
void TGraphForm::PopupMenu2Popup() {
  bool generales = true;
  bool columnas = true;
  bool posicion = true;
  bool ocultar = true;
  if (G)
    if (const std::optional<HerenciaDeFormato> herencia = HerenciaDeFormatoDe(*G)) {
      ocultar = false;
      generales = !herencia->Marcada("CbLeyendaAtribGenerales");
      columnas = !herencia->Marcada("cbLeyendaNroColumnas");
      posicion = !herencia->Marcada("cbLeyendaPosicon");
    }
  ItemOcultarLeyenda->setEnabled(ocultar);
  // Colour, background, font and border share the one mark of the general attributes, so they are
  // locked or freed together.
  for (QAction* a : {MenuColorLeyenda->menuAction(), ItemFondoLeyenda, ItemTipografiaLeyenda,
                     MenuBordeLeyenda->menuAction()})
    a->setEnabled(generales);
  MenuColumnasLeyenda->menuAction()->setEnabled(columnas);
  MenuPosicionLeyenda->menuAction()->setEnabled(posicion);
  // The entries are checkable but in no exclusive group, and a click toggles the clicked one by
  // itself. All are cleared here so that just the legend's present number ends up checked.
  for (QAction* a : ItemsColumnasLeyenda) a->setChecked(false);
  if (G) {
    const TLeyenda& leyenda = *G->Leyenda;
    // Automatic columns select entry 0 whatever FColumnas holds. With 3 fixed columns entry 3 is
    // checked; a number outside the list, such as 12, checks none.
    const int marcada = leyenda.FColumnasAutomaticas ? 0 : leyenda.FColumnas;
    if (marcada >= 0 && marcada < static_cast<int>(ItemsColumnasLeyenda.size()))
      ItemsColumnasLeyenda[marcada]->setChecked(true);
  }
  ItemFondoLeyenda->setText(QTexto(ItemFondoLeyenda->property(kTagDeLeyenda).toInt() == kOfreceTransparente
                                       ? Texto::LeyendaFondoTransparente
                                       : Texto::LeyendaFondoSolido));
}

// The common end of the commands: the floating picture is hidden even without a graph, and the
// repaint flag is raised before Show is called.
void TGraphForm::TerminarOrdenDeLeyenda() {
  Image3->hide();
  if (!G) return;
  G->FNeedRepaint = true;
  G->Show();
}

void TGraphForm::LeyendaPosicionClick(Tposicion posicion) {
  if (!G) return;
  G->Leyenda->SetPosicion(posicion);
  // Drops the moved mark that a drag in Image3MouseMove sets, so the chosen position replaces the
  // dragged one.
  G->Leyenda->SetMovida(false);
  TerminarOrdenDeLeyenda();
}

void TGraphForm::LeyendaBordeClick(bool visible) {
  if (!G) return;
  G->Leyenda->BordeVisible = visible;
  TerminarOrdenDeLeyenda();
}

void TGraphForm::LeyendaColumnasClick(int columnas) {
  if (!G) return;
  TLeyenda& leyenda = *G->Leyenda;
  // Automatic leaves FColumnas as it was: after choosing 3 and then automatic, the field still
  // holds 3 and only the flag tells that it is not in force.
  if (columnas == 0) {
    leyenda.FColumnasAutomaticas = true;
  } else {
    leyenda.FColumnas = columnas;
    leyenda.FColumnasAutomaticas = false;
  }
  leyenda.SetMovida(false);
  TerminarOrdenDeLeyenda();
}

void TGraphForm::LeyendaTipografiaClick() {
  if (!G) return;
  // Also reached by a double click on the floating legend. When ElegirFuente returns false the
  // picture stays in view, yet the graph is repainted all the same, which is why
  // TerminarOrdenDeLeyenda is not used here.
  if (ElegirFuente(G->Leyenda->Font, this)) Image3->hide();
  G->FNeedRepaint = true;
  G->Show();
}

void TGraphForm::LeyendaColorClick(int indice) {
  if (!G) return;
  G->Leyenda->brush.Color = G->Paleta->Getcolor(indice, G->Leyenda->brush.Color);
  TerminarOrdenDeLeyenda();
}

void TGraphForm::LeyendaFondoClick() {
  if (!G) return;
  TLeyenda& leyenda = *G->Leyenda;
  // The tag names what the item offers, not what the legend has. With tag 1 a click clears the
  // brush and leaves tag 0, so the next opening offers the solid background.
  if (ItemFondoLeyenda->property(kTagDeLeyenda).toInt() == kOfreceSolido) {
    leyenda.brush.Style = bsSolid;
    ItemFondoLeyenda->setProperty(kTagDeLeyenda, kOfreceTransparente);
  } else {
    leyenda.brush.Style = bsClear;
    ItemFondoLeyenda->setProperty(kTagDeLeyenda, kOfreceSolido);
  }
  leyenda.Exit();
  TerminarOrdenDeLeyenda();
}

void TGraphForm::LeyendaOcultarClick() {
  if (!G) return;
  // MainGraphPopUpMenuPopup reads this same flag, and its legend item then offers to show the
  // legend again.
  G->Leyenda->visible = false;
  TerminarOrdenDeLeyenda();
}

}  // namespace corvana

// The overlay over a picked item with its colour popup: the item takes a palette colour as its
// own brush, or its series' brush again, and only its body is redrawn.
#include <QtGui/QAction>
#include <QtWidgets/QMenu>

#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/palette.h"
#include "charts/ui/graph_picture.h"
#include "charts/ui/graph_window.h"
#include "core/ui/qt_text.h"
#include "texts/charts.h"

namespace corvana {

namespace {

// One property name serves two objects: on Image4 it holds the item's index, on the popup the
// index of its series.
constexpr const char* kTagDeItem = "Tag";

}  // namespace

void TGraphForm::CrearMenuDeItem() {
  PopupMenuItemGrafico = new QMenu(this);
  PopupMenuItemGrafico->setObjectName(QStringLiteral("PopupMenuItemGrafico"));
  QMenu* colores = PopupMenuItemGrafico->addMenu(QTexto(Texto::MenuColorDelItemGrafico));
  colores->setObjectName(QStringLiteral("ColorDelItemGrafico"));
  TPaleta().ActualizarMenu(*colores, [this](int indice) { ColorDelItemClick(indice); });
}

// Stores indices instead of pointers, so ColorDelItemClick looks the item up afresh and can refuse
// it if it has gone.
void TGraphForm::MostrarSobreItem(const TRect& marco, int item, int serie) {
  // The sizes are differences of the edges: Left 10 and Right 50 give a width of 40.
  Image4->setGeometry(marco.Left, marco.Top, marco.Right - marco.Left, marco.Bottom - marco.Top);
  Image4->setProperty(kTagDeItem, item);
  PopupMenuItemGrafico->setProperty(kTagDeItem, serie);
  Image4->show();
  Image4->raise();
}

void TGraphForm::ColorDelItemClick(int indice) {
  if (!G) return;
  TSerie* serie = G->getSerie(PopupMenuItemGrafico->property(kTagDeItem).toInt());
  const int i = Image4->property(kTagDeItem).toInt();
  // The graph may have changed since the overlay was placed. With five items, index 5 is refused.
  if (!serie || i < 0 || i >= serie->Count()) return;
  TItemGrafico& item = *serie->GetItem(i);
  if (indice == TPaleta::ColorDeLaSerie) {
    // Only the flag is cleared; the item's own brush keeps its colour.
    item.usomibrush = false;
  } else {
    // Read before the flag changes, so Getcolor receives the colour the item had until now.
    const TColor actual = item.GetBrush().Color;
    item.usomibrush = true;
    item.MiBrushPropio().Color = G->Paleta->Getcolor(indice, actual);
  }
  Image4->resize(0, 0);
  Image4->hide();
  Image4->lower();
  // Painting comes first, then ActualizarImagen, so that the refreshed picture includes the new
  // colour.
  G->Pintar([&item](TCanvas& canvas) { item.cuerpo.Show(canvas); });
  G->ActualizarImagen();
}

}  // namespace corvana

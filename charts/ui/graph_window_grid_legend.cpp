// The grid, the legend's show/hide and the text tool of the graph window's popup and tool bar.
#include <QtGui/QAction>
#include <QtWidgets/QMenu>

#include "charts/graph_collection.h"
#include "charts/ui/graph_picture.h"
#include "charts/ui/graph_window.h"
#include "core/ui/my_edit.h"
#include "core/ui/qt_text.h"
#include "texts/charts.h"

namespace corvana {

namespace {

// Entry 29 stands for a series' own colour, which the grid has not.
constexpr int kEntradasDeColorDeGrilla = 29;

void RedibujarCompleto(TGrafico& g) {
  g.FNeedRepaint = true;
  g.Show();
}

}  // namespace

void TGraphForm::GrillaPopup() {
  ItemGrillaVisible->setText(
      QTexto(G && G->LaGrilla.visible ? Texto::ItemOcultarGrilla : Texto::ItemMostrarGrilla));
}

void TGraphForm::GrillaClick() {
  ItemGrillaVisible->setChecked(!ItemGrillaVisible->isChecked());
  if (!G) return;
  G->LaGrilla.visible = ItemGrillaVisible->isChecked();
  RedibujarCompleto(*G);
}

void TGraphForm::GrillaEspesorClick(int espesor) {
  if (!G) return;
  G->LaGrilla.Pen.Width = espesor;
  RedibujarCompleto(*G);
}

void TGraphForm::GrillaColorClick(int indice) {
  if (!G || indice < 0 || indice >= kEntradasDeColorDeGrilla) return;
  G->LaGrilla.Pen.Color = G->Paleta->Getcolor(indice, G->LaGrilla.Pen.Color);
  RedibujarCompleto(*G);
}

void TGraphForm::LeyendaClick() {
  if (!G) return;
  const int tag = ItemLeyenda->data().toInt();
  TLeyenda& leyenda = *G->Leyenda;
  leyenda.visible = tag == 0;
  ItemLeyenda->setData((tag + 1) % 2);
  if (leyenda.visible && leyenda.GetPosicion() == none) leyenda.SetPosicion(derecha);
  RedibujarCompleto(*G);
}

void TGraphForm::AgregarTextoClick() {
  if (Edcomodin->Fobject) EdComodinExit();
  Image1->setCursor(Qt::IBeamCursor);
  if (G) G->FHerramientaActiva = htTextInsertion;
}

}  // namespace corvana

// The graph window's main popup as it opens: what the current graph allows of its items.
#include <QtGui/QAction>
#include <QtWidgets/QMenu>

#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/ui/graph_window.h"
#include "core/ui/qt_text.h"
#include "texts/charts.h"

namespace corvana {

void TGraphForm::MainGraphPopUpMenuPopup() {
  const TSerie* primera = G ? G->getSerie(0) : nullptr;
  Grilla->menuAction()->setEnabled(
      !(primera && (primera->FTipo == stPiePlot || primera->FTipo == ststarplot)));
  // A drawing through the translucent road has no plain vector or transparent copy.
  const bool d2d = G && G->ContieneLlamadasaD2D;
  ItemCopiarConFondoTransparente->setEnabled(!d2d);
  GuardarComoEMF->menuAction()->setEnabled(!d2d);
  GuardarComoPNG->menuAction()->setEnabled(true);
  GuardarComoJPG->menuAction()->setEnabled(true);
  const bool leyendaVisible = G && G->Leyenda->visible;
  ItemLeyenda->setText(
      QTexto(leyendaVisible ? Texto::ItemOcultarLeyenda : Texto::ItemMostrarLeyenda));
  ItemLeyenda->setData(leyendaVisible ? 1 : 0);

  // A followed graph may not follow another; a following one takes its legend and
  // background from the graph it follows.
  const bool seguido = G && !G->FSubscriptoresdeFormato.empty();
  const bool seguidor = G && G->FEditorDeFormato;
  const bool propio = seguido || !seguidor;
  ItemLeyenda->setEnabled(propio);
  ColorDeFondo->menuAction()->setEnabled(propio);
  CopiarFormatodelGrafico1->menuAction()->setEnabled(!seguido && !seguidor);
  Subscribiralformatodelgrafico1->menuAction()->setEnabled(!seguido);
  ItemCancelarsubscripciondeformato->setEnabled(!seguido && seguidor);
  ItemPreferenciasdecopiaysubscripcion->setEnabled(propio);

  CopiarFormatodelGrafico1->clear();
  Subscribiralformatodelgrafico1->clear();
  const int n = Graficos ? Graficos->Count() : 0;
  for (int i = 0; i < n; ++i) {
    TGrafico* g = Graficos->GetGrafico(i);
    QAction* copiar = CopiarFormatodelGrafico1->addAction(QString::number(i));
    copiar->setData(i);
    connect(copiar, &QAction::triggered, this, [this, i] { CopiarFormatodelGrafico1Click(i); });
    if (g->FEditorDeFormato || g == G) continue;
    QAction* seguir = Subscribiralformatodelgrafico1->addAction(QString::number(i));
    seguir->setData(i);
    seguir->setCheckable(true);
    seguir->setChecked(G && G->FEditorDeFormato == g);
    connect(seguir, &QAction::triggered, this,
            [this, i] { Subscribiralformatodelgrafico1Click(i); });
  }
}

}  // namespace corvana

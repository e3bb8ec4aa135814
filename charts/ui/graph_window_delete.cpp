// Deleting graphs from the graph window: the graph of the selected tab, it and those before
// or after it, or every graph. The tabs follow the collection; when no graph is left both the
// graph window and the tools window close disabled.
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QTabBar>

#include "charts/graph_collection.h"
#include "charts/ui/graph_tools_window.h"
#include "charts/ui/graph_window.h"
#include "core/ui/my_edit.h"
#include "core/ui_services.h"
#include "texts/charts.h"

namespace corvana {

namespace {

// Deletes the graph at the index and its tab, running no tab switch. Its series leave the
// tools window's copy marks, which would otherwise point at released series.
void BorrarGraficoYPestana(QTabBar& pestanas, int i) {
  const QSignalBlocker sinCambio(&pestanas);
  TGrafico* grafico = Graficos->GetGrafico(i);
  if (auto* herramientas = dynamic_cast<TGraphToolsForm*>(HerramientasDeGrafico()))
    std::erase_if(herramientas->ListaDeSeriesACopiar,
                  [grafico](const TSerie* s) { return s->Fowner == grafico; });
  Graficos->deleteGrafico(grafico);
  // The tab before takes the selection: the tabs after keep the numbers they are given, which
  // the drawing of a renamed graph would otherwise put its name back over.
  pestanas.setSelectionBehaviorOnRemove(QTabBar::SelectLeftTab);
  pestanas.removeTab(i);
}

}  // namespace

void TGraphForm::VaciarListaDeSeries() {
  // A label under edit may belong to a graph about to go: its edit ends first.
  if (Edcomodin->Fobject) EdComodinExit();
  if (EnlaceConHerramientasDeGrafico* h = HerramientasDeGrafico())
    if (QWidget* v = h->Ventana())
      if (auto* lista = v->findChild<QListWidget*>(QStringLiteral("LbSeries"))) lista->clear();
}

void TGraphForm::RenumerarPestanas(int desde) {
  for (int i = std::max(desde, 0); i < TabSet->count(); ++i)
    TabSet->setTabText(i, QString::number(i));
}

void TGraphForm::TerminarBorrado() {
  const int i = TabSet->currentIndex();
  G = (Graficos && i >= 0 && i < Graficos->Count()) ? Graficos->GetGrafico(i) : nullptr;
  pestanaMostrada_ = -1;
  if (G) {
    TabSetClick();
    return;
  }
  EnlaceConHerramientasDeGrafico* h = HerramientasDeGrafico();
  FormClose();
  if (h && h->Ventana()) h->Ventana()->setEnabled(false);
  setEnabled(false);
}

void TGraphForm::ItemBorrarClick() {
  if (!(leerTeclas() & Qt::ControlModifier) &&
      Ui().PreguntarSiNo(std::string(TextoDe(Texto::AccionEliminarGrafico))) != Respuesta::Si)
    return;
  VaciarListaDeSeries();
  const int i = TabSet->currentIndex();
  if (Graficos && i >= 0 && i < Graficos->Count()) BorrarGraficoYPestana(*TabSet, i);
  RenumerarPestanas(i);
  TerminarBorrado();
}

void TGraphForm::ItemBorrarAnterioresClick() {
  VaciarListaDeSeries();
  const int seleccionada = TabSet->currentIndex();
  if (Graficos)
    for (int i = std::min(seleccionada, Graficos->Count() - 1); i >= 0; --i)
      BorrarGraficoYPestana(*TabSet, i);
  if (Graficos && Graficos->Count() > 0) {
    RenumerarPestanas(0);
    const QSignalBlocker sinCambio(TabSet);
    TabSet->setCurrentIndex(0);
  }
  TerminarBorrado();
}

void TGraphForm::ItemBorrarPosterioresClick() {
  VaciarListaDeSeries();
  const int seleccionada = TabSet->currentIndex();
  if (Graficos && seleccionada >= 0)
    for (int i = Graficos->Count() - 1; i >= seleccionada; --i) BorrarGraficoYPestana(*TabSet, i);
  TerminarBorrado();
}

void TGraphForm::ItemBorrartodosClick() {
  VaciarListaDeSeries();
  if (Graficos)
    for (int i = Graficos->Count() - 1; i >= 0; --i) BorrarGraficoYPestana(*TabSet, i);
  while (TabSet->count() > 0) {
    const QSignalBlocker sinCambio(TabSet);
    TabSet->removeTab(TabSet->count() - 1);
  }
  G = nullptr;
  TerminarBorrado();
}

}  // namespace corvana

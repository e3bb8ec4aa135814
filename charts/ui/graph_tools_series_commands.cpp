// The commands of the graph tools window's series menu that change which series G shows and
// how: visibility, a Y axis of their own, the order of the X axis's categories, deletion and
// marking for copy to other graphs.
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QListWidget>
#include <algorithm>
#include <cmath>

#include "charts/axis.h"
#include "charts/category_means.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/plot_frame.h"
#include "charts/ui/graph_tools_window.h"
#include "charts/ui/graph_window.h"
#include "core/missing_value.h"
#include "core/services/progress_window.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "texts/charts.h"

namespace corvana {

namespace {

// The two values of rgAtributosdeSeries for which btNuevoEjeClick pairs series: 1 matches them by
// label, 2 by row. With any other value no series of the follower is touched.
constexpr int kPorNombre = 1;
constexpr int kPorPosicion = 2;

// True only when another series subscribes to the same Y axis. A series without an axis, or alone
// on its own, gives false, so repeating the command adds no further axis for it.
bool EjeCompartido(const TSerie& s) { return s.FEjeY && s.FEjeY->FSubscriptores.size() > 1; }

}  // namespace

// item is the object name of the menu entry. Two names set the visibility outright; any other name
// flips each selected row by itself.
void TGraphToolsForm::ItemMostrarOcultarSeriesSeleccionadasClick(const QString& item) {
  if (!G) return;
  const std::vector<int> filas = FilasSeleccionadas();
  for (const int fila : filas) {
    TSerie& s = *G->getSerie(fila);
    if (item == QLatin1String("ItemMostrarSeriesSeleccionadas"))
      s.SetFVisible(true);
    else if (item == QLatin1String("ItemOcultarSeriesSeleccionadas"))
      s.SetFVisible(false);
    else
      s.SetFVisible(!s.FVisible);
  }
  // The last selected row decides where the focus goes. If rows 1 and 3 were visible and hidden, a
  // flip leaves 3 visible, so the selection stays although row 1 is now hidden.
  if (!filas.empty()) {
    const auto seleccionada = [&filas](int i) {
      return std::find(filas.begin(), filas.end(), i) != filas.end();
    };
    if (G->getSerie(filas.back())->FVisible) {
      TSerie& primera = *G->getSerie(filas.front());
      const bool homogeneas = std::all_of(filas.begin(), filas.end(), [&](int f) {
        return G->getSerie(f)->FTipo == primera.FTipo;
      });
      if (homogeneas) MostrarPanelDeSerie(primera, true);
    } else {
      // The focus goes to the first series left in view, or to the last row.
      int destino = G->Count() - 1;
      for (int i = 0; i < G->Count(); ++i)
        if (!seleccionada(i) && G->getSerie(i)->FVisible) {
          destino = i;
          break;
        }
      TSerie& enfocada = *G->getSerie(destino);
      bool homogeneas = true;
      for (int i = 0; i < G->Count(); ++i)
        if (!seleccionada(i) && G->getSerie(i)->FVisible && G->getSerie(i)->FTipo != enfocada.FTipo)
          homogeneas = false;
      if (homogeneas) MostrarPanelDeSerie(enfocada, true);
      {
        // Only the list is silenced while its selection is rebuilt; the check box still emits its
        // own signals.
        const QSignalBlocker bloqueo(LbSeries);
        cbLbSeriesML->setChecked(false);
        LbSeries->clearSelection();
        // NoUpdate moves the current row without touching the selection, which the next line sets.
        LbSeries->setCurrentRow(destino, QItemSelectionModel::NoUpdate);
        if (QListWidgetItem* fila = LbSeries->item(destino)) fila->setSelected(true);
        cbLbSeriesML->setChecked(true);
      }
    }
  }
  UpdateLbSeries();
  RedibujarSiLibre();
}

void TGraphToolsForm::btNuevoEjeClick() {
  if (!G) return;
  const std::vector<int> filas = FilasSeleccionadas();
  // The test is made anew for each series, so it sees the subscriptions as the rows before it left
  // them.
  for (const int fila : filas)
    if (TSerie* s = G->getSerie(fila); s && EjeCompartido(*s)) s->AgregarEje();
  // The graphs that follow G's series attributes pair their series with G's.
  for (TGrafico* seguidor : G->FSubscriptoresdeFormato) {
    const std::optional<HerenciaDeFormato> herencia = HerenciaDeFormatoDe(*seguidor);
    // A follower without inherited format counts as mode 0, which pairs nothing.
    const int modo = herencia ? herencia->rgAtributosdeSeries : 0;
    for (const int fila : filas) {
      TSerie* par = nullptr;
      if (modo == kPorNombre) {
        const std::string& nombre = G->getSerie(fila)->getetiqueta();
        // The first series with the label wins, so later ones with the same label in the follower
        // are not reached.
        for (int i = 0; i < seguidor->Count() && !par; ++i)
          if (seguidor->getSerie(i)->getetiqueta() == nombre) par = seguidor->getSerie(i);
      } else if (modo == kPorPosicion && seguidor->Count() == G->Count()) {
        // Equal counts guarantee that the row exists in the follower too.
        par = seguidor->getSerie(fila);
      }
      if (par && EjeCompartido(*par)) par->AgregarEje();
    }
    seguidor->OptimizarDecimalesDeLosEjes();
  }
  G->OptimizarDecimalesDeLosEjes();
  Redibujar();
}

// s is 0 for alphabetical order, 1 for increasing and 2 for decreasing Y. Only the order of the X
// axis's categories changes.
void TGraphToolsForm::OrdenarejeXsegun1Click(int s) {
  if (!G) return;
  TEjeX& ejeX = *G->coordenadas->EjeX;
  if (s == 0) {
    std::stable_sort(ejeX.ListaCategorias.begin(), ejeX.ListaCategorias.end(),
                     [](const std::string& a, const std::string& b) {
                       // Case is ignored, and the stable sort keeps names that differ only in case
                       // in their previous relative order.
                       return QDesdeUtf8(a).compare(QDesdeUtf8(b), Qt::CaseInsensitive) < 0;
                     });
    // FOrdenada is cleared in every series, not just the selected ones. ConectoresPopup reads it
    // to decide whether connecting by sequence is offered.
    const auto desordenar = [](const TGrafico& g) {
      for (int i = 0; i < g.Count(); ++i) g.getSerie(i)->FOrdenada = false;
    };
    desordenar(*G);
    for (const TGrafico* seguidor : G->FSubscriptoresdeFormato) desordenar(*seguidor);
  } else {
    TvectorReal claves = MediasDeYPorCategoria(ejeX, SeriesSeleccionadas());
    // The decreasing order negates the valid keys only: a category without values takes the
    // least valid key, which comes last once negated.
    if (s == 2)
      for (int i = 1; i <= claves.Count(); ++i)
        if (!EsValido(claves.Getvalue(i))) claves.Setvalue(i, std::nextafter(MissingValue, 0.0));
    ejeX.OrdenarSegun(claves, s);
  }
  if (GraphForm) GraphForm->TabSetClick();
}

void TGraphToolsForm::Borrarseriegrfica1Click() {
  if (!G) return;
  const std::vector<int> filas = FilasSeleccionadas();
  if (filas.empty()) return;
  // The graph must keep at least one series, so a selection that covers them all is refused whole.
  if (static_cast<int>(filas.size()) >= G->Count()) {
    Ui().Error(std::string(TextoDe(Texto::NoSePuedenBorrarTodasLasSeries)));
    return;
  }
  TBarradeProgreso progreso;
  progreso.setmin(0);
  progreso.setmax(static_cast<int>(filas.size()));
  progreso.setCaption(std::string(TextoDe(Texto::EliminandoSeriesGraficas)));
  progreso.Show();
  int hechas = 0;
  // Rows go from the bottom up, because each deletion shifts the rows below it: with rows 1 and 3
  // selected, removing 3 first leaves 1 valid.
  for (auto fila = filas.rbegin(); fila != filas.rend(); ++fila) {
    TSerie* s = G->getSerie(*fila);
    // A series marked for copying is gone with it.
    std::erase(ListaDeSeriesACopiar, s);
    G->DeleteSerie(s, true);
    // takeItem hands the item over to the caller, so it is deleted here.
    delete LbSeries->takeItem(*fila);
    progreso.setposicion(++hechas);
  }
  progreso.cerrar();
  if (GraphForm) GraphForm->TabSetClick();
}

// Replaces the earlier marks, and an empty selection clears them. The list holds plain pointers,
// which is why deleting a series must also erase its mark.
void TGraphToolsForm::ItemMarcarparamoverClick() { ListaDeSeriesACopiar = SeriesSeleccionadas(); }

}  // namespace corvana

// The series list of the graph tools window: one row per series of G, its click and the
// homogeneity test, the default selection, the block moves by keyboard, Alt-click
// visibility and renaming.
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolButton>
#include <algorithm>

#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/series_list_edits.h"
#include "charts/ui/graph_tools_option_panels.h"
#include "charts/ui/graph_tools_window.h"
#include "charts/ui/graph_window.h"
#include "core/services/date_helpers.h"
#include "core/services/globals.h"
#include "core/ui/list_helpers.h"
#include "core/ui/name_entry_dialog.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "data/ui/grid_keys.h"
#include "texts/charts.h"

namespace corvana {

namespace {

// The most characters that the rename dialog lets the user type.
constexpr int kLargoDeNombre = 64;

// Left and Right count too: LbSeriesKeyDown treats Left as Up and Right as Down.
bool EsFlecha(int tecla) {
  return tecla == Qt::Key_Up || tecla == Qt::Key_Down || tecla == Qt::Key_Left ||
         tecla == Qt::Key_Right;
}

// Selects rows primero to ultimo alone, the list's handlers silent; the first is focused.
void Seleccionar(QListWidget& lista, int primero, int ultimo) {
  // A primero out of range leaves the list with nothing selected, and an ultimo past the end is
  // cut to the last row.
  const QSignalBlocker bloqueo(&lista);
  lista.clearSelection();
  if (primero < 0 || primero >= lista.count()) return;
  lista.setCurrentRow(primero, QItemSelectionModel::NoUpdate);
  for (int i = primero; i <= ultimo && i < lista.count(); ++i) lista.item(i)->setSelected(true);
}

}  // namespace

// The rows come in increasing order. Callers rely on it: front() and back() are the ends of the
// span, and deletion walks the result backwards.
std::vector<int> TGraphToolsForm::FilasSeleccionadas() const {
  std::vector<int> filas;
  for (int i = 0; i < LbSeries->count(); ++i)
    if (LbSeries->item(i)->isSelected()) filas.push_back(i);
  return filas;
}

void TGraphToolsForm::MostrarPanelDeSerie(TSerie& serie, bool visible) {
  Paneles->SetVisible(serie, visible);
}

void TGraphToolsForm::AplicarOpcionesDeTortas() { Paneles->gbOpcionesPiePlotClick(); }

void TGraphToolsForm::AplicarOpcionesDeEstrellas() { Paneles->gbOpcionesStarPlotClick(); }

// Returns the focused row when the selected series share its type, -1 when they do not, and 0 when
// there is no graph, no series or no series at the focus; 0 is therefore also a valid row. It is
// not a pure test: it shows or hides the focused series' options and loads the size control.
int TGraphToolsForm::SeriesHomogeneas() {
  if (!G || G->Count() == 0) return 0;
  const int foco = LbSeries->currentRow();
  TSerie* enfocada = G->getSerie(foco);
  if (!enfocada) return 0;
  bool homogeneas = true;
  for (const int fila : FilasSeleccionadas())
    if (const TSerie* s = G->getSerie(fila); s && s->FTipo != enfocada->FTipo) homogeneas = false;
  enfocada->opciones.SetVisible(homogeneas);
  // The size shown is that of the first item alone, and a series without items leaves the control
  // as it was.
  if (enfocada->Count() > 0) UpDownTamanio->setValue(enfocada->GetItem(0)->GetSize());
  return homogeneas ? foco : -1;
}

void TGraphToolsForm::AjustarEscala(TEje& /*eje*/) {
  if (G) G->FNeedRepaint = true;
}

void TGraphToolsForm::LbSeriesClick() {
  cbLbSeriesML->setChecked(true);
  // The test may fill the option panel: its controls must not write into the series. The
  // flag goes back to what it was, so that a click during a refill leaves it set.
  const int anterior = tag_;
  // -1 marks the programmatic fill while SeriesHomogeneas sets the controls.
  tag_ = -1;
  SeriesHomogeneas();
  tag_ = anterior;
  LbSeries->viewport()->update();
  // A refill never changes the graph, whatever keys are held.
  if (!(MyShift & ssAlt) || anterior != 0 || !G) return;
  if (TSerie* serie = G->getSerie(LbSeries->currentRow())) {
    serie->SetFVisible(!serie->FVisible);
    // The Alt state is used up here, so another call without a new press does not flip the series
    // back.
    MyShift = 0;
    Redibujar();
  }
}

void TGraphToolsForm::UpdateLbSeries() {
  // Every refill ends here: the horizontal extent follows the longest name, once.
  SetHorizontalScrollBar(*LbSeries);
  // An existing selection is left alone. Otherwise the first visible series is chosen, or the last
  // row when all are hidden.
  if (!FilasSeleccionadas().empty() || !G || G->Count() == 0) return;
  int fila = G->Count() - 1;
  for (int i = 0; i < G->Count(); ++i)
    if (G->getSerie(i)->FVisible) {
      fila = i;
      break;
    }
  Seleccionar(*LbSeries, fila, fila);
  // Seleccionar keeps the list silent, so the click's work has to be run by hand.
  LbSeriesClick();
}

// Rewrites the captions in place, without adding or removing rows, and then selects rows primero
// to ultimo.
void TGraphToolsForm::actualizarListaSeries(int primero, int ultimo) {
  if (!G) return;
  for (int i = 0; i < LbSeries->count() && i < G->Count(); ++i)
    LbSeries->item(i)->setText(QDesdeUtf8(G->Strings(i)));
  SetHorizontalScrollBar(*LbSeries);
  Redibujar();
  Seleccionar(*LbSeries, primero, ultimo);
}

// --- Keys.

bool TGraphToolsForm::LbSeriesKeyDown(const QKeyEvent& tecla) {
  MyShift = EstadoShiftDe(tecla.modifiers(), QGuiApplication::mouseButtons());
  if (tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter) {
    Editar1Click();
    // True consumes the key, so the list itself does not see it.
    return true;
  }
  if (!EsFlecha(tecla.key())) return false;
  IndiceBegin = IndiceEnd = LbSeries->currentRow();
  // The comparison is exact: Ctrl together with Shift, Alt or a mouse button does not move the
  // block, and the arrow goes on to the list as usual.
  bloquemovido = MyShift == ssCtrl;
  if (!bloquemovido) return false;
  const std::vector<int> filas = FilasSeleccionadas();
  if (filas.empty() || !G) {
    bloquemovido = false;
    Ui().Informacion(std::string(TextoDe(Texto::BloqueDeSeriesNoContiguo)));
    return true;
  }
  // The span of the selection moves, with the rows inside it that are not selected.
  const int primero = filas.front();
  const int ultimo = filas.back();
  const bool arriba = tecla.key() == Qt::Key_Up || tecla.key() == Qt::Key_Left;
  const int paso = arriba ? -1 : 1;
  const bool movido = MoverBloqueDeSeries(
      *G, primero, ultimo, arriba ? SentidoDelBloque::Arriba : SentidoDelBloque::Abajo);
  // A block at the end stays, and its rows come back selected.
  IndiceBegin = movido ? primero + paso : primero;
  // With rows 2 to 4 selected, an upward move gives 1 to 3. These limits are kept for
  // LbSeriesKeyUp.
  IndiceEnd = movido ? ultimo + paso : ultimo;
  actualizarListaSeries(IndiceBegin, IndiceEnd);
  return true;
}

// Selects the moved block once more when a key is released, then clears bloquemovido so that later
// releases leave the selection alone.
void TGraphToolsForm::LbSeriesKeyUp() {
  MyShift = 0;
  if (!bloquemovido) return;
  Seleccionar(*LbSeries, IndiceBegin, IndiceEnd);
  bloquemovido = false;
}

// --- Renaming.

void TGraphToolsForm::Editar1Click() {
  if (!G) return;
  TIngresoNombre dialogo(this);
  dialogo.setWindowTitle(QTexto(Texto::RenombrarLasSeries));
  dialogo.sbDescripcion->setProperty("Tag", 1);
  dialogo.Edit->setMaxLength(kLargoDeNombre);
  int ultimoRenombrado = -1;
  // The rows are collected before the loop, so unselecting items inside it does not change which
  // names are asked for. Cancelling stops the loop but keeps the names already accepted.
  for (const int fila : FilasSeleccionadas()) {
    // Rows increase, so after the first one beyond the graph none of the rest can fit.
    if (fila >= G->Count()) break;
    dialogo.Edit->setText(QDesdeUtf8(G->Strings(fila)));
    dialogo.Edit->setFocus();
    if (dialogo.exec() != QDialog::Accepted) break;
    RenombrarSerie(*G, fila, Utf8DesdeQ(dialogo.Edit->text()));
    if (QListWidgetItem* item = LbSeries->item(fila)) item->setSelected(false);
    ultimoRenombrado = fila;
  }
  if (GraphForm) GraphForm->TabSetClick();
  if (ultimoRenombrado >= 0 && LbSeries->count() > 0) {
    // The selection goes to the row after the last one renamed, or stays on it at the end: in a
    // list of 5, renaming row 4 gives min(5, 4) = 4.
    const int fila = std::min(ultimoRenombrado + 1, LbSeries->count() - 1);
    Seleccionar(*LbSeries, fila, fila);
  }
  LbSeries->setFocus();
}

// --- The list's events.

bool TGraphToolsForm::eventFilter(QObject* objeto, QEvent* evento) {
  // An option panel shown or hidden changes the room the window needs.
  if (objeto->parent() == FlowPanel1 &&
      (evento->type() == QEvent::Show || evento->type() == QEvent::Hide)) {
    PedirAjusteAlContenido();
    return false;
  }
  if (objeto && (objeto == MemoEjeXPuntosdeCorte || objeto == MemoEjeYPuntosdeCorte ||
                 objeto == lbCategoriasEjeX ||
                 (lbCategoriasEjeX && objeto == lbCategoriasEjeX->viewport())))
    return EventoDeCortesYCategorias(objeto, evento);
  if (objeto == LbSeries) {
    if (evento->type() == QEvent::KeyPress)
      return LbSeriesKeyDown(*static_cast<QKeyEvent*>(evento));
    // Auto-repeat releases are skipped, so a held arrow does not end the block move between
    // repeats.
    if (evento->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(evento)->isAutoRepeat())
      LbSeriesKeyUp();
    return false;
  }
  // Mouse events of an item view reach its viewport, while keys reach the list itself, hence the
  // two separate tests.
  if (objeto == LbSeries->viewport()) {
    switch (evento->type()) {
      case QEvent::MouseButtonPress: {
        const auto* raton = static_cast<QMouseEvent*>(evento);
        MyShift = EstadoShiftDe(raton->modifiers(), raton->buttons());
        // Remembers whether the press fell on a row; a release after a press on the empty area is
        // not a click.
        ratonEnLista_ = LbSeries->indexAt(raton->position().toPoint()).isValid();
        LbSeries->viewport()->update();
        return false;
      }
      case QEvent::MouseButtonRelease:
        // The flag is cleared before the click. A double click does not set it again, so its
        // second release does not run LbSeriesClick once more.
        if (ratonEnLista_) {
          ratonEnLista_ = false;
          LbSeriesClick();
        }
        return false;
      case QEvent::MouseButtonDblClick:
        Editar1Click();
        return true;
      case QEvent::MouseMove: {
        const QListWidgetItem* item =
            LbSeries->itemAt(static_cast<QMouseEvent*>(evento)->position().toPoint());
        LbSeries->setToolTip(item ? QDesdeUtf8(FechasDesempaquetadas(Utf8DesdeQ(item->text())))
                                  : QString());
        // False leaves the event to the list, which still does its own tracking.
        return false;
      }
      default:
        return false;
    }
  }
  return EventoDeControlesDeLaPagina(objeto, evento);
}

}  // namespace corvana

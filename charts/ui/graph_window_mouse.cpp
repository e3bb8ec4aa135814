// The graph window's mouse editing: the selection of what lies under a press on the picture,
// with the tools window's page of the selected part brought forward, the text and line tools,
// the item-removal tool, and the dragging of the legend's and the text's floating pictures.
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolBar>
#include <algorithm>

#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/plot_frame.h"
#include "charts/ui/chart_font_dialog.h"
#include "charts/ui/graph_picture.h"
#include "charts/ui/graph_tools_fill.h"
#include "charts/ui/graph_tools_window.h"
#include "charts/ui/graph_window.h"
#include "charts/y_axes.h"
#include "core/services/globals.h"
#include "core/ui/my_edit.h"
#include "data/ui/grid_keys.h"
#include "texts/charts.h"

namespace corvana {

namespace {

// Indexes of the tabs in the tools window's PageControl; they must follow the order of its pages.
constexpr int kPaginaDeSeries = 0;
constexpr int kPaginaDelEjeX = 1;
constexpr int kPaginaDelEjeY = 2;
// Only a starting width, since the new label's editor opens empty; MyEditComodinChange later fits
// the width to the text.
constexpr int kAnchoDeEtiquetaNueva = 50;

// The first tick label of the scale under the point; the test stops there.
void SeleccionarRotulo(TEscala& escala, int x, int y) {
  for (int k = 0; k < escala.LabelMarcks.Count(); ++k)
    if (escala.LabelMarcks.getetiqueta(k)->Selected(x, y)) return;
}

// The tests run in order and stop at the first hit, so the title is not asked once the axis has
// answered, nor the scale once the title has.
bool EjeSeleccionado(TEje& eje, int x, int y) {
  return eje.Selected(x, y) || eje.etiqueta->Selected(x, y) || eje.LaEscala->Selected(x, y);
}

}  // namespace

// Setting the index a tab widget already has emits no change, so the handler must be called by
// hand when the page is already in front. Callers pass false when they need no refresh in that
// case.
void TGraphForm::PaginaDeHerramientas(int pagina, bool conManejador) {
  if (!GraphToolsForm) return;
  QTabWidget& paginas = *GraphToolsForm->PageControl;
  if (paginas.currentIndex() != pagina)
    paginas.setCurrentIndex(pagina);  // the change runs the handler
  else if (conManejador)
    GraphToolsForm->PageControlClick();
}

// Handles a press in a fixed order: the running edit is committed, the legend tested, then the
// text tool, the items, the axes and the titles and labels. Only the text tool ends the press
// early; after it, a hit in one group does not keep the later groups from being tested.
void TGraphForm::Image1MouseDown(int x, int y, Qt::KeyboardModifiers teclas,
                                 Qt::MouseButtons botones) {
  MouseState = {teclas, botones};
  if (EnlaceConHerramientasDeGrafico* h = HerramientasDeGrafico()) h->AlFrente();
  Image4->hide();
  // Commits a text still under edit before its editor can be bound to another. The commit also
  // resets the active tool of that text's graph, so the tool checks below see the state after it.
  // With no text bound it returns at once.
  EdComodinExit();
  if (!G) return;
  TGrafico& g = *G;
  g.Leyenda->Exit();
  g.Leyenda->Selected(x, y);

  if (g.FHerramientaActiva == htTextInsertion) {
    g.FEtiquetas.addEtiqueta(x, y, nullptr, std::string(TextoDe(Texto::TextoDeEtiquetaNueva)));
    // The label just added is the last one, hence Count() - 1.
    TTitulo& etiqueta = *g.etiqueta(g.FEtiquetas.Count() - 1);
    TomarFuente(etiqueta.Font, FuenteDeEtiquetas);
    etiqueta.Font.Color = clBlack;
    Edcomodin->Fobject = &etiqueta;
    Edcomodin->Fmovido = false;
    Edcomodin->setText("");
    Edcomodin->setWidth(kAnchoDeEtiquetaNueva);
    // EdComodinExit copies this font back into the label, so it must be the label's own; otherwise
    // the commit would write the font of the previous edit.
    fuenteDelEditor_ = etiqueta.Font;
    MyEditComodin->setFont(FuenteQt(fuenteDelEditor_));
    // The sample has a capital and a descender, so the height has room for both.
    Edcomodin->setHeight(g.TextHeight("Aj", etiqueta.Font));
    Edcomodin->selectall();
    Edcomodin->setLeft(x);
    Edcomodin->setTop(y);
    Edcomodin->show();
    MyEditComodin->raise();
    Edcomodin->setfocus();
    MyEditComodinEnter();
    // The press belongs to the tool: selecting what lies under it would bind the editor to
    // the label just placed, or to a text beneath, instead of the emptied one.
    raise();
    activateWindow();
    return;
  }
  if (g.FHerramientaActiva == htLineInsertion) {
    // Only the starting point is kept here; Image1MouseUp draws the line. There is no return, so
    // the same press also selects what lies under it.
    inicioDeLinea_ = {x, y};
    Image1->unsetCursor();
  }

  // Items, series by series and each series' items from the last; an item's label first.
  const unsigned shift = EstadoShiftDe(teclas, botones);
  // Ends both loops at the first hit, so one press picks at most one item.
  bool hallado = false;
  for (int i = 0; i < g.Count() && !hallado; ++i) {
    TSerie& serie = *g.getSerie(i);
    for (int j = serie.Count() - 1; j >= 0 && !hallado; --j) {
      TItemGrafico& item = *serie.GetItem(j);
      TTitulo* etiqueta = item.EtiquetaHecha();
      const bool enEtiqueta = etiqueta && etiqueta->Selected(x, y);
      // A hit on the label is enough, and the item itself is then not asked.
      if (!enEtiqueta && !item.Selected(x, y, shift)) continue;
      hallado = true;
      if (GraphToolsForm) {
        QListWidget& lista = *GraphToolsForm->LbSeries;
        // The list's multiple selection is its extended one.
        lista.setSelectionMode(QAbstractItemView::ExtendedSelection);
        {
          // The three changes to the list would each emit signals; they are held back and
          // LbSeriesClick runs once afterwards, when the selection is complete.
          const QSignalBlocker bloqueo(&lista);
          lista.clearSelection();
          // NoUpdate moves the current row without touching the selection, so the row is selected
          // explicitly on the next line.
          lista.setCurrentRow(i, QItemSelectionModel::NoUpdate);
          if (QListWidgetItem* fila = lista.item(i)) fila->setSelected(true);
        }
        GraphToolsForm->LbSeriesClick();
        GraphToolsForm->cbLbSeriesML->setChecked(lista.selectionMode() ==
                                                 QAbstractItemView::ExtendedSelection);
        GraphToolsForm->EdTamanio->setEnabled(true);
        GraphToolsForm->UpDownTamanio->setValue(item.GetSize());
        PaginaDeHerramientas(kPaginaDeSeries, false);
      }
      // A press on the item's label does not remove anything and leaves the tool active. The item
      // is hidden rather than erased from the series, and the tool is dropped after one removal.
      if (!enEtiqueta && g.FHerramientaActiva == htKillingItem) {
        item.FVisible = false;
        serie.Update();
        g.FHerramientaActiva = htNone;
        g.FNeedRepaint = true;
        g.Show();
      }
    }
  }

  TCoordenadas& marco = *g.coordenadas;
  // The axes are tested even when an item was found, so an axis under the same point brings its
  // own page forward over the series page.
  if (EjeSeleccionado(*marco.EjeX, x, y)) PaginaDeHerramientas(kPaginaDelEjeX, true);
  SeleccionarRotulo(*marco.EjeX->LaEscala, x, y);
  TEjes& ejesY = *marco.EjesY;
  // The loop does not stop at a hit: if axes 0 and 2 both lie under the point, axis 2 ends as the
  // current one. The index is set before the page is filled.
  for (int q = 0; q < ejesY.Count(); ++q) {
    if (!EjeSeleccionado(*ejesY.GetEje(q), x, y)) continue;
    ejesY.SetFItemIndex(q);
    if (EnlaceConHerramientasDeGrafico* h = HerramientasDeGrafico()) h->LlenarPaginaEjeY();
    PaginaDeHerramientas(kPaginaDelEjeY, true);
  }
  for (int q = 0; q < ejesY.Count(); ++q) SeleccionarRotulo(*ejesY.GetEje(q)->LaEscala, x, y);

  if (g.Titulo->Selected(x, y)) PaginaDeHerramientas(kPaginaDeSeries, false);
  // Selected is called here for its effect on the text, so its result is ignored. Each free label
  // is asked as well, not just the first hit.
  g.SubTitulo->Selected(x, y);
  for (int k = 0; k < g.FEtiquetas.Count(); ++k) g.etiqueta(k)->Selected(x, y);

  raise();
  activateWindow();
  setFocus();
}

void TGraphForm::Image1MouseUp(int x, int y) {
  if (!G || G->FHerramientaActiva != htLineInsertion) return;
  // On the picture only: the graph does not keep the line, and its next drawing removes it.
  QImage imagen = Image1->Imagen().copy();
  // A painter cannot draw on a null image, so an empty picture gets no line, but the tool is still
  // ended below.
  if (!imagen.isNull()) {
    QPainter pintor(&imagen);
    pintor.setPen(QPen(Qt::black, 1));
    pintor.drawLine(inicioDeLinea_, QPoint(x, y));
  }
  Image1->TomarImagen(imagen);
  Image1->unsetCursor();
  G->FHerramientaActiva = htNone;
}

// --- Dragging the floating pictures.

QPoint TGraphForm::Arrastrar(const QWidget& flotante, const QPoint& enVentana) const {
  // The grab point stays under the mouse; the picture's corner is the window's client point
  // under the picture's top-left corner less the tool bar.
  const int left = std::clamp(enVentana.x() - inicialpos.x(), 0,
                              std::max(0, Image1->width() - flotante.width()));
  // The inner max keeps the upper bound from going below the lower one, which std::clamp requires.
  // In a 400 high picture a 50 high one moves between 0 and 350; one taller than 400 stays at 0.
  const int top = std::clamp(enVentana.y() - inicialpos.y(), 0,
                             std::max(0, Image1->height() - flotante.height()));
  return {left, top};
}

void TGraphForm::Image3MouseDown(int x, int y) {
  // Adding the tool bar's height here lets Arrastrar subtract it together with the grab point.
  // With a bar of 30, a press at y 5 stores 35, and a mouse at window y 135 puts the corner at
  // 100.
  inicialpos = QPoint(x, y + ActionToolBar1->height());
}

void TGraphForm::Image3MouseMove(const QPoint& enVentana, Qt::MouseButtons botones) {
  if (!G) return;
  // The comparison is exact: with a second button held as well, the legend does not follow the
  // mouse.
  if (botones == Qt::LeftButton) {
    const QPoint esquina = Arrastrar(*Image3, enVentana);
    Image3->move(esquina);
    // The legend keeps the corner in Image1's coordinates, and the moved mark goes with it until a
    // position or column command clears it.
    G->Leyenda->Origen = {esquina.x(), esquina.y()};
    G->Leyenda->SetMovida(true);
  }
  G->Leyenda->SetModificada(true);
}

void TGraphForm::Image2MouseDown(int x, int y) {
  inicialpos = QPoint(x, y + ActionToolBar1->height());
  // The starting corner, against which Image2MouseUp measures how far the text was dragged.
  Edcomodin->LeftInicial = Image2->x();
  Edcomodin->TopInicial = Image2->y();
}

void TGraphForm::Image2MouseMove(const QPoint& enVentana, Qt::MouseButtons botones) {
  if (botones != Qt::LeftButton || !Edcomodin->Fobject) return;
  const QPoint esquina = Arrastrar(*Image2, enVentana);
  Image2->move(esquina);
  // The editor follows the picture because EdComodinExit takes the text's final position from the
  // editor, not from Image2.
  Edcomodin->setLeft(esquina.x());
  Edcomodin->setTop(esquina.y());
  Edcomodin->Setmovido(true);
}

void TGraphForm::Image2MouseUp() {
  // Up to 2 pixels in both directions count as a click, not a move: from left 100, ending at 102
  // with the same top clears the mark, while 103 keeps it.
  const bool lejos = std::abs(Edcomodin->getLeft() - Edcomodin->LeftInicial) > 2 ||
                     std::abs(Edcomodin->getTop() - Edcomodin->TopInicial) > 2;
  if (!lejos) Edcomodin->Setmovido(false);
}

void TGraphForm::Image2DblClick() {
  EditarTextoClick();
  Edcomodin->selectall();
}

// --- Events.

bool TGraphForm::EventoDeEdicion(QObject* objeto, QEvent* evento) {
  const QEvent::Type tipo = evento->type();
  // Guards the cast to QMouseEvent below, which is valid only for these types.
  const bool deRaton = tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseButtonRelease ||
                       tipo == QEvent::MouseMove || tipo == QEvent::MouseButtonDblClick;
  // The editor comes before the mouse test because its keys and focus changes are not mouse
  // events.
  if (objeto == MyEditComodin) {
    switch (tipo) {
      case QEvent::KeyPress:
        return MyEditComodinKeyDown(*static_cast<QKeyEvent*>(evento));
      case QEvent::FocusIn:
        MyEditComodinEnter();
        return false;
      case QEvent::FocusOut: {
        // A popup menu or a dialog over the window leaves the edit under way.
        const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
        // The commit hides the editor, which can bring another focus loss here; enSalida_ and the
        // unbound Fobject make that second call return without effect.
        if (razon != Qt::PopupFocusReason && razon != Qt::ActiveWindowFocusReason) EdComodinExit();
        return false;
      }
      case QEvent::MouseButtonDblClick:
        TipografiaTextoClick();
        return true;
      default:
        return false;
    }
  }
  if (!deRaton) return false;
  const auto& raton = *static_cast<QMouseEvent*>(evento);
  const QPoint p = raton.position().toPoint();
  auto* widget = static_cast<QWidget*>(objeto);
  // A floating picture moves under the mouse during a drag, so its own coordinates shift with it;
  // the window's stay fixed and are the ones Arrastrar needs.
  const QPoint enVentana = widget->mapTo(this, p);
  if (objeto == Image1) {
    if (tipo == QEvent::MouseButtonPress)
      Image1MouseDown(p.x(), p.y(), raton.modifiers(), raton.buttons());
    else if (tipo == QEvent::MouseButtonRelease)
      Image1MouseUp(p.x(), p.y());
    return false;
  }
  if (objeto == Image3) {
    if (tipo == QEvent::MouseButtonPress) Image3MouseDown(p.x(), p.y());
    // A move event carries no single button of its own, so the drag is told by the set of buttons
    // held.
    if (tipo == QEvent::MouseMove) Image3MouseMove(enVentana, raton.buttons());
    if (tipo == QEvent::MouseButtonDblClick) LeyendaTipografiaClick();
    return false;
  }
  if (objeto == Image2) {
    if (tipo == QEvent::MouseButtonPress) Image2MouseDown(p.x(), p.y());
    if (tipo == QEvent::MouseMove) Image2MouseMove(enVentana, raton.buttons());
    if (tipo == QEvent::MouseButtonRelease) Image2MouseUp();
    if (tipo == QEvent::MouseButtonDblClick) Image2DblClick();
    return false;
  }
  return false;
}

}  // namespace corvana

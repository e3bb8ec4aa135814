/*
 * Shows one graph's picture in a floating window and passes clicks on it to the graph window.
 * update() does the refreshing: it takes the graph's finished image when that has the panel's
 * size, and otherwise draws the graph into the panel and again into its own surface. While it
 * draws, refrescando_ turns nested refreshes away. The graph owns the panel through FPanel, so
 * closing must release that link before the window deletes itself.
 */
#include "charts/ui/graph_panel.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolBar>
#include <algorithm>
#include <utility>

#include "charts/graph_collection.h"
#include "charts/ui/graph_window.h"
#include "core/services/globals.h"
#include "core/ui/qt_text.h"
#include "data/ui/grid_keys.h"
#include "texts/charts.h"

namespace corvana {

namespace {

// Puts the graph window's surface back and the panel link back, also when a drawing fails.
class DibujoEnElPanel {
 public:
  explicit DibujoEnElPanel(TGrafico& grafico) : grafico_(grafico), ventana_(grafico.ElLienzo) {}
  ~DibujoEnElPanel() {
    grafico_.ElLienzo = ventana_;
    // Empty unless Desenlazar ran: if the first drawing throws, the link was never taken, and
    // moving an empty pointer in would destroy the panel.
    if (panel_) grafico_.FPanel = std::move(panel_);
  }
  DibujoEnElPanel(const DibujoEnElPanel&) = delete;
  DibujoEnElPanel& operator=(const DibujoEnElPanel&) = delete;

  TLienzo* Ventana() const { return ventana_; }
  // Unlinks the panel for a drawing on the graph window's surface.
  void Desenlazar() { panel_ = std::move(grafico_.FPanel); }

 private:
  TGrafico& grafico_;
  TLienzo* ventana_;
  std::unique_ptr<TPanelDeGrafico> panel_;
};

}  // namespace

TFPanelGrafico::TFPanelGrafico(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("FPanelGrafico"));
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setScaledContents(true);
  Image1->installEventFilter(this);
  resize(AnchoDeDiseno, AltoDeDiseno);
  Image1->setGeometry(rect());
}

void TFPanelGrafico::Setmigrafico(TGrafico* grafico) {
  Fmigrafico = grafico;
  if (!grafico) {
    close();
    return;
  }
  if (!GraphForm) return;
  // The height left under the tabs and toolbar: a 600 pixel window with 25 and 30 for them gives
  // 543.
  const int alto =
      GraphForm->height() - GraphForm->TabSet->height() - GraphForm->ActionToolBar1->height() - 2;
  setMinimumSize(GraphForm->minimumSize());
  setMaximumSize(GraphForm->maximumSize());
  Redimensionar(GraphForm->width() - 2, alto);
}

void TFPanelGrafico::Redimensionar(int ancho, int alto) {
  // resizeEvent reads this flag, so a resize event delivered during the call lays out the label
  // without starting a redraw. Restoring the earlier value, not plain true, keeps nested calls
  // correct.
  const bool conectada = std::exchange(redimensionConectada_, false);
  resize(ancho, alto);
  Image1->setGeometry(rect());
  redimensionConectada_ = conectada;
}

int TFPanelGrafico::IndiceDelGrafico() const {
  if (!Graficos) return -1;
  for (int i = 0; i < Graficos->Count(); ++i)
    if (Graficos->GetGrafico(i) == Fmigrafico) return i;
  return -1;
}

// Hides QWidget::update: called on this class it redraws the graph and shows the window, instead
// of scheduling a repaint.
void TFPanelGrafico::update() {
  if (!Fmigrafico || refrescando_) return;
  const bool antes = std::exchange(refrescando_, true);
  try {
    setWindowTitle(QDesdeUtf8(Formatear(TextoDe(Texto::PanelGraficoCaption), IndiceDelGrafico())));
    TGrafico& g = *Fmigrafico;
    if (g.LaImagen.size() == size()) {
      TomarImagen(g.LaImagen);
    } else {
      // Lives only in this branch, so the surface and the link are back before the catch block or
      // show() runs.
      DibujoEnElPanel dibujo(g);
      // The graph drawn at the panel's size, then again on the graph window's surface, so
      // that the window's picture stays as it was; neither drawing is an undo step.
      g.ElLienzo = this;
      g.Setundoactivo(false);
      g.Show();
      g.ElLienzo = dibujo.Ventana();
      g.Setundoactivo(false);
      dibujo.Desenlazar();
      g.Show();
    }
  } catch (...) {
    // A panel is only a view: a failed drawing leaves its last picture.
  }
  refrescando_ = antes;
  show();
}

void TFPanelGrafico::TomarImagen(const QImage& imagen) {
  imagen_ = imagen;
  Image1->setPixmap(QPixmap::fromImage(imagen));
}

void TFPanelGrafico::Limpiar() {
  imagen_ = QImage();
  Image1->clear();
}

void TFPanelGrafico::FormResize() {
  update();
  Fresized = true;
}

void TFPanelGrafico::Image1Click() {
  const int i = IndiceDelGrafico();
  // The collection index serves as the tab index, so the tabs must stand in the collection's
  // order.
  if (i < 0 || !GraphForm || i >= GraphForm->TabSet->count()) return;
  GraphForm->TabSet->setCurrentIndex(i);
}

void TFPanelGrafico::Image1DblClick(Qt::KeyboardModifiers teclas) {
  MyShift = EstadoShiftDe(teclas, Qt::NoButton);
  if (!(MyShift & ssShift) || !Graficos) return;
  for (int i = 0; i < Graficos->Count(); ++i) {
    TGrafico* g = Graficos->GetGrafico(i);
    if (g == Fmigrafico || !g->FPanel) continue;
    if (auto* otro = dynamic_cast<TFPanelGrafico*>(g->FPanel.get()))
      otro->Redimensionar(width(), height());
    // Redimensionar starts no redraw of its own, so the new size needs this explicit refresh.
    g->FPanel->Refrescar();
  }
  update();
  Fresized = false;
  if (!(MyShift & ssCtrl)) return;
  const QScreen* pantalla = screen();
  const int anchoDePantalla = pantalla ? pantalla->geometry().width() : 0;
  int k = 0;
  for (int i = 0; i < Graficos->Count(); ++i) {
    TGrafico* g = Graficos->GetGrafico(i);
    if (!g->FPanel) continue;
    // Two columns, filled from the right. With a 1920 pixel screen and panels of 301 by 275, the
    // first goes to 1619, 70, the second to 1318, 70 and the third to 1619, 345. A panel of
    // another class still uses up its cell.
    const int columna = k % 2;
    const int fila = k / 2;
    ++k;
    auto* panel = dynamic_cast<TFPanelGrafico*>(g->FPanel.get());
    if (!panel) continue;
    panel->move(
        std::max(IzquierdaMinimaDelMosaico, anchoDePantalla - (columna + 1) * panel->width()),
        ArribaDelMosaico + fila * panel->height());
  }
}

void TFPanelGrafico::FormKeyDown(Qt::KeyboardModifiers teclas) {
  MyShift = EstadoShiftDe(teclas, Qt::NoButton);
}

void TFPanelGrafico::FormClose() {
  // Cleared first, so a second close finds no graph and stops. When the graph itself lets go
  // through Setmigrafico(nullptr), this is already null and ownership stays with the graph.
  TGrafico* g = std::exchange(Fmigrafico, nullptr);
  if (!g || g->FPanel.get() != this) return;
  // The graph lets go of its panel; the window goes once its own event is over.
  static_cast<void>(g->FPanel.release());
  deleteLater();
}

void TFPanelGrafico::resizeEvent(QResizeEvent* evento) {
  QWidget::resizeEvent(evento);
  Image1->setGeometry(rect());
  if (redimensionConectada_) FormResize();
}

void TFPanelGrafico::closeEvent(QCloseEvent* evento) {
  FormClose();
  QWidget::closeEvent(evento);
}

void TFPanelGrafico::keyPressEvent(QKeyEvent* evento) {
  FormKeyDown(evento->modifiers());
  QWidget::keyPressEvent(evento);
}

bool TFPanelGrafico::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == Image1) {
    // Qt also sends releases around a double click, so a double click selects the graph's tab as
    // well. Any mouse button counts.
    if (evento->type() == QEvent::MouseButtonRelease) {
      Image1Click();
    } else if (evento->type() == QEvent::MouseButtonDblClick) {
      Image1DblClick(static_cast<QMouseEvent*>(evento)->modifiers());
      return true;
    }
  }
  return QWidget::eventFilter(objeto, evento);
}

void InstalarPanelDeGrafico() {
  InstalarCreadorDePanel([](TGrafico& grafico) -> std::unique_ptr<TPanelDeGrafico> {
    // The panel is handed over linked and sized but neither drawn nor shown; its first update()
    // does both.
    auto panel = std::make_unique<TFPanelGrafico>();
    panel->Setmigrafico(&grafico);
    return panel;
  });
}

}  // namespace corvana

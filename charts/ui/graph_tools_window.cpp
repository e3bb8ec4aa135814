// The graph tools window's frame: its creation, its place and size with the two size
// preferences, the page change, coming forward and closing, activation and the window's own
// keys and clicks.
#include "charts/ui/graph_tools_window.h"

#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/ui/graph_picture.h"
#include "charts/ui/graph_window.h"
#include "core/services/globals.h"
#include "core/services/preferences.h"
#include "core/ui/my_edit.h"
#include "core/ui/qt_text.h"
#include "data/ui/grid_keys.h"
#include "texts/charts.h"

namespace corvana {

namespace {

constexpr int kPuntosPorPulgadaNormales = 96;
constexpr QSize kTamanioGrande{282, 470};
constexpr QSize kTamanioNormal{263, 450};
constexpr int kPuntosDeLaFuente = 8;
constexpr const char* kPreferenciaDeAncho = "prf_WidthVentanaGtools";
constexpr const char* kPreferenciaDeAlto = "prf_HeightVentanaGtools";
// The page control's tag: whether the series page's free size is stored for this visit.
constexpr int kTamanioSinGuardar = 0;
constexpr int kTamanioGuardado = 1;
// The heights of the series page's panels at the first showing.
constexpr int kAltoDelPanelDeOpciones = 133;
constexpr int kAltoDelBuscadorDeVentana = 41;
constexpr int kAltoDelPanelDeBusqueda = 43;

constexpr Qt::WindowFlags kBotonesDelMarco = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                             Qt::WindowSystemMenuHint |
                                             Qt::WindowMinimizeButtonHint;

// A check box or a radio button keeps its caption's width: left to its default policy it may
// shrink below its text, which then runs under its neighbours.
void SinEncogerLosRotulos(QWidget& ventana) {
  for (QAbstractButton* b : ventana.findChildren<QAbstractButton*>())
    if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))
      b->setSizePolicy(QSizePolicy::Minimum, b->sizePolicy().verticalPolicy());
}

int Preferencia(const char* nombre) {
  const TRegistroParametrosDatos p = BuscarEnListaparametros(preferencias, nombre);
  return p.indice >= 0 ? p.Entero : 0;
}

}  // namespace

TGraphToolsForm::TGraphToolsForm(QWidget* parent) : QWidget(parent, Qt::Tool | kBotonesDelMarco) {
  setObjectName(QStringLiteral("GraphToolsForm"));
  setWindowTitle(QTexto(Texto::HerramientasGraficas));
  QFont fuente(QStringLiteral("Arial"));
  fuente.setPointSize(kPuntosDeLaFuente);
  setFont(fuente);
  setFocusPolicy(Qt::StrongFocus);

  PageControl = new QTabWidget(this);
  PageControl->setObjectName(QStringLiteral("PageControl"));
  PageControl->setProperty("Tag", kTamanioSinGuardar);
  tsSeries = new QWidget;
  tsSeries->setObjectName(QStringLiteral("tsSeries"));
  PageControl->addTab(tsSeries, QTexto(Texto::PaginaSeries));
  CrearPaginaDeSeries();
  CrearPaginasDeEjes();
  CrearMenus();
  CrearMenusDeColores();
  CrearLineasDeCorteYCategorias();
  SinEncogerLosRotulos(*this);
  for (QWidget* panel : FlowPanel1->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    panel->installEventFilter(this);
  auto* capa = new QVBoxLayout(this);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->addWidget(PageControl);

  connect(PageControl, &QTabWidget::currentChanged, this, [this] { PageControlClick(); });
  focoCambiado_ = connect(qApp, &QApplication::focusChanged, this,
                          [this](QWidget*, QWidget* nuevo) { SalirDelBuscador(nuevo); });

  tag_ = TagAlCrear;
  ColocarMarco();
  setWindowState(windowState() | Qt::WindowMinimized);
  {
    const QSignalBlocker bloqueo(PageControl);
    PageControl->setCurrentWidget(tsSeries);
  }
  // Enabled when the collection adds a graph.
  setEnabled(false);
  GraphToolsForm = this;
  InstalarHerramientasDeGrafico(this);
}

TGraphToolsForm::~TGraphToolsForm() {
  QObject::disconnect(focoCambiado_);
  if (HerramientasDeGrafico() == this) InstalarHerramientasDeGrafico(nullptr);
  if (GraphToolsForm == this) GraphToolsForm = nullptr;
}

// --- Frame and size.

QWidget* TGraphToolsForm::Marco() {
  auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
  return sub ? static_cast<QWidget*>(sub) : this;
}

QSize TGraphToolsForm::TamanioPorDefecto() const {
  double ppp = kPuntosPorPulgadaNormales;
  if (leerPuntosPorPulgada)
    ppp = leerPuntosPorPulgada();
  else if (const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen())
    ppp = pantalla->logicalDotsPerInch();
  return ppp > kPuntosPorPulgadaNormales ? kTamanioGrande : kTamanioNormal;
}

void TGraphToolsForm::ColocarMarco() {
  QWidget* marco = Marco();
  if (marco != this) marco->setWindowFlags(Qt::SubWindow | kBotonesDelMarco);
  marco->move(Izquierda, Arriba);
  marco->resize(TamanioPorDefecto());
}

void TGraphToolsForm::FijarTamanio(QSize tamanio, bool fijo) {
  QWidget* marco = Marco();
  marco->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  if (fijo) {
    marco->setMinimumSize(tamanio);
    marco->setMaximumSize(tamanio);
  }
  marco->resize(tamanio);
}

QSize TGraphToolsForm::TamanioMinimo() {
  // A subwindow's least size holds its title bar and borders around this window's.
  return TamanioPorDefecto().expandedTo(Marco()->minimumSizeHint());
}

void TGraphToolsForm::SetearRestriccionesDeTamanioPorDefecto() {
  Marco()->setMinimumSize(TamanioMinimo());
}

void TGraphToolsForm::PedirAjusteAlContenido() {
  if (ajustePendiente_) return;
  ajustePendiente_ = true;
  // After the change that asks for it is complete (a panel's hiding ends after its event).
  QTimer::singleShot(0, this, [this] {
    ajustePendiente_ = false;
    AjustarAlContenido();
  });
}

void TGraphToolsForm::AjustarAlContenido() {
  if (!mostrada_) return;
  // The layouts above the option panels learn of a change one event at a time: their sizes
  // are asked again now, from the panels' room up.
  for (QWidget* w = FlowPanel1; w && w != this; w = w->parentWidget()) w->updateGeometry();
  QWidget* marco = Marco();
  const QSize minimo = TamanioMinimo();
  if (marco->minimumSize() == minimo) return;
  if (PageControl->currentWidget() == tsSeries)
    marco->setMinimumSize(minimo);
  else
    FijarTamanio(minimo, true);
}

void TGraphToolsForm::FormShow() {
  // The option panels' height is the least one: a panel takes what its captions need.
  FlowPanel1->setMinimumHeight(kAltoDelPanelDeOpciones);
  GroupBox3->setFixedHeight(kAltoDelBuscadorDeVentana);
  Panel1->setFixedHeight(kAltoDelPanelDeBusqueda);
  SetearRestriccionesDeTamanioPorDefecto();
  QWidget* marco = Marco();
  marco->setMaximumWidth(QWIDGETSIZE_MAX);
  marco->setMinimumHeight(0);
  PageControlClick();
}

void TGraphToolsForm::PageControlClick() {
  QWidget* marco = Marco();
  if (PageControl->currentWidget() == tsSeries) {
    // A size never stored reads 0, which the least size then raises.
    FijarTamanio({Preferencia(kPreferenciaDeAncho), Preferencia(kPreferenciaDeAlto)}, false);
    SetearRestriccionesDeTamanioPorDefecto();
    PageControl->setProperty("Tag", kTamanioSinGuardar);
    return;
  }
  if (PageControl->property("Tag").toInt() == kTamanioSinGuardar) {
    ActualizarPreferencias(kPreferenciaDeAncho, marco->width());
    ActualizarPreferencias(kPreferenciaDeAlto, marco->height());
    PageControl->setProperty("Tag", kTamanioGuardado);
  }
  FijarTamanio(TamanioMinimo(), true);
  LlenarPaginaDeEjes();
}

// --- Coming forward, closing, activation.

void TGraphToolsForm::AlFrente() {
  QWidget* marco = Marco();
  auto* sub = qobject_cast<QMdiSubWindow*>(marco);
  QMdiArea* area = sub ? sub->mdiArea() : nullptr;
  QMdiSubWindow* activa = area ? area->activeSubWindow() : nullptr;
  // The main window's area places a new subwindow where it finds room: the first time it
  // comes forward, and whenever it comes back from minimised, it goes to its place.
  const bool colocar = !colocada_ || marco->isMinimized() || marco->isHidden();
  if (marco->isMinimized()) marco->showNormal();
  marco->show();
  if (colocar) {
    colocada_ = true;
    marco->move(LugarAlFrente());
  }
  marco->raise();
  // Shown again, its least size may have to follow what changed while it was minimised.
  PedirAjusteAlContenido();
  if (area && activa && activa != sub) area->setActiveSubWindow(activa);
}

QPoint TGraphToolsForm::LugarAlFrente() {
  QWidget* marco = Marco();
  const QPoint propio(Izquierda, Arriba);
  QWidget* padre = marco->parentWidget();
  // The graph window's frame: its ancestor that shares the tools window's parent.
  QWidget* grafica = GraphForm;
  while (grafica && grafica->parentWidget() != padre) grafica = grafica->parentWidget();
  TEjeY* eje = EjeYActual();
  if (!grafica || !eje || !GraphForm->isVisible() || grafica->isMinimized()) return propio;
  const auto enElPadre = [padre](const QWidget& w, QPoint p) {
    return padre ? w.mapTo(padre, p) : w.mapToGlobal(p);
  };
  const QRect ventana(enElPadre(*grafica, {0, 0}), grafica->frameGeometry().size());
  const int x = enElPadre(*GraphForm->Image1, {eje->TheBegin.X, 0}).x();
  // What must stay in sight: from the axis to the graph window's edge on the axis's side,
  // which holds its scale.
  const bool alaIzquierda = x - ventana.left() <= ventana.right() - x;
  const QRect franja = alaIzquierda
                           ? QRect(QPoint(ventana.left(), ventana.top()), QPoint(x, ventana.bottom()))
                           : QRect(QPoint(x, ventana.top()), QPoint(ventana.right(), ventana.bottom()));
  QRect sala;
  if (padre)
    sala = padre->rect();
  else if (const QScreen* pantalla = marco->screen())
    sala = pantalla->availableGeometry();
  const QSize tamanio = marco->frameGeometry().size();
  const int arriba = sala.top() + Arriba;
  const QPoint lugares[] = {
      propio,
      {ventana.right() + 1, ventana.top()},
      {ventana.left() - tamanio.width(), ventana.top()},
      alaIzquierda ? QPoint(sala.right() + 1 - tamanio.width(), arriba)
                   : QPoint(sala.left(), arriba),
  };
  for (const QPoint& lugar : lugares) {
    const QRect r(lugar, tamanio);
    if (!r.intersects(franja) && (lugar == propio || sala.contains(r))) return lugar;
  }
  return propio;
}

void TGraphToolsForm::Cerrar() { Marco()->showMinimized(); }

void TGraphToolsForm::FormActivate() {
  try {
    if (GraphForm && GraphForm->Edcomodin->Fobject) GraphForm->EdComodinExit();
    if (G) G->Leyenda->Exit();
  } catch (...) {  // an edit that cannot end here stays with the graph window
  }
}

bool TGraphToolsForm::event(QEvent* evento) {
  switch (evento->type()) {
    case QEvent::ParentChange:
      if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
          sub && sub != subventanaVigilada_) {
        subventanaVigilada_ = sub;
        ColocarMarco();
        // Inside the main window the subwindow is what gets activated.
        connect(sub, &QMdiSubWindow::windowStateChanged, this,
                [this](Qt::WindowStates antes, Qt::WindowStates ahora) {
                  if ((ahora & Qt::WindowActive) && !(antes & Qt::WindowActive)) FormActivate();
                });
      }
      break;
    case QEvent::WindowActivate:
      FormActivate();
      break;

    default:
      break;
  }
  return QWidget::event(evento);
}

void TGraphToolsForm::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  if (mostrada_) return;
  mostrada_ = true;
  FormShow();
}

void TGraphToolsForm::mousePressEvent(QMouseEvent* evento) {
  MyShift = EstadoShiftDe(evento->modifiers(), evento->buttons());
  QWidget::mousePressEvent(evento);
}

void TGraphToolsForm::keyPressEvent(QKeyEvent* evento) {
  // A key that a control of the window left unused comes here too: only the window's own
  // keys move the series.
  if (evento->key() != Qt::Key_Down || !hasFocus() || !G) return QWidget::keyPressEvent(evento);
  const std::vector<int> filas = FilasSeleccionadas();
  if (filas.empty()) return;
  if (TSerie* serie = G->getSerie(filas.back()))
    for (int i = 0; i < serie->Count(); ++i) {
      TItemGrafico& item = *serie->GetItem(i);
      item.setXX(item.getxx() - 1);
    }
}

}  // namespace corvana

// The graph window's creation, its life as the chart model's window, the tab switch and its
// coming forward.
#include "charts/ui/graph_window.h"

#include <algorithm>

#include <QtCore/QCoreApplication>
#include <QtCore/QSignalBlocker>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

#include "charts/graph_collection.h"
#include "charts/ui/graph_picture.h"
#include "charts/ui/graph_tools_fill.h"
#include "charts/ui/graph_tools_link.h"
#include "core/errors.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/preferences.h"
#include "core/ui/my_edit.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "texts/charts.h"
#include "texts/shared.h"

namespace corvana {

namespace {

constexpr int kAncho = 353;
constexpr int kAlto = 392;
constexpr int kTag = -20;
constexpr int kAltoDeBarra = 27;
// In milliseconds, so a running animation takes two steps a second.
constexpr int kPeriodoDeAnimacion = 500;
constexpr int kPuntosDelEditor = 9;

// Bottom tabs: the selected one yellow, the others silver, on grey.
constexpr const char* kEstiloDePestanas =
    "QTabBar { background: grey; font-family: 'Courier New'; font-size: 13px; }"
    "QTabBar::tab { background: silver; height: 25px; padding: 0 4px; }"
    "QTabBar::tab:selected { background: yellow; }";

}  // namespace

TGraphForm::TGraphForm(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("GraphForm"));
  setProperty("Tag", kTag);
  setFocusPolicy(Qt::StrongFocus);
  FuenteDeEtiquetas = QFont(QStringLiteral("Arial"));
  FuenteDeEtiquetas.setPixelSize(13);
  FuenteDeEtiquetas.setBold(true);
  FuenteDeEtiquetas.setItalic(true);
  // The query asks the platform for the keys held at this moment, whereas the mouse buttons below
  // are those of the last event that Qt handled.
  leerTeclas = [] { return QGuiApplication::queryKeyboardModifiers(); };
  leerBotones = [] { return QGuiApplication::mouseButtons(); };
  leerPuntosPorPulgada = [this] {
    // A window that has no screen yet takes the primary one, and with no screen at all the reader
    // answers 96 dots per inch instead of dereferencing null.
    const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
    return pantalla ? pantalla->logicalDotsPerInch() : 96.0;
  };

  ActionToolBar1 = new QToolBar(this);
  ActionToolBar1->setObjectName(QStringLiteral("ActionToolBar1"));
  ActionToolBar1->setFixedHeight(kAltoDeBarra);
  TabSet = new QTabBar(this);
  TabSet->setObjectName(QStringLiteral("TabSet"));
  TabSet->setShape(QTabBar::RoundedSouth);
  TabSet->setExpanding(false);
  TabSet->setUsesScrollButtons(true);
  TabSet->setDrawBase(false);
  TabSet->setStyleSheet(QLatin1String(kEstiloDePestanas));
  TabSet->setContextMenuPolicy(Qt::CustomContextMenu);
  Panel2 = new QWidget(this);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  // The picture first, so that the floating pictures and the editor lie over it.
  Image1 = new TImagenDeGrafico("Image1", false, Panel2);
  Image1->setContextMenuPolicy(Qt::CustomContextMenu);
  // These three stay out of the panel's layout and get their place from setGeometry. As later
  // siblings of Image1 they are stacked above it.
  Image2 = new TImagenDeGrafico("Image2", true, Panel2);
  Image3 = new TImagenDeGrafico("Image3", true, Panel2);
  Image4 = new TImagenDeGrafico("Image4", true, Panel2);
  for (QWidget* flotante : {static_cast<QWidget*>(Image2), static_cast<QWidget*>(Image3),
                            static_cast<QWidget*>(Image4)})
    flotante->hide();
  MyEditComodin = new QLineEdit(Panel2);
  MyEditComodin->setObjectName(QStringLiteral("MyEditComodin"));
  MyEditComodin->setFrame(false);
  MyEditComodin->hide();
  // The wrapper works on the edit but does not replace the parent's ownership of it. Members are
  // destroyed before the child widgets, so the wrapper goes while its edit still exists.
  Edcomodin = std::make_unique<TMyEdit>(MyEditComodin);
  Edcomodin->setTag(-1);
  auto* capaDelPanel = new QVBoxLayout(Panel2);
  capaDelPanel->setContentsMargins(0, 0, 0, 0);
  capaDelPanel->addWidget(Image1);
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(kPeriodoDeAnimacion);
  SaveDialog1 = new QFileDialog(this);
  SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
  SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);

  // The class's action and menu pointers have no initial value, and the tab switch and the popup
  // handlers use them. They are therefore set up before the signals below are connected.
  CrearAcciones();
  CrearMenus();
  CrearMenuDeFormato();
  CrearBarra();
  CrearAtajos();
  CrearMenusDeEdicion();

  auto* capa = new QVBoxLayout(this);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->setSpacing(0);
  capa->addWidget(ActionToolBar1);
  // Only the panel stretches, so extra height goes to the picture while the tool bar keeps its 27
  // pixels.
  capa->addWidget(Panel2, 1);
  capa->addWidget(TabSet);

  cajaDeTitulo_ = std::make_unique<CajaDeHerramientas>("edTitulo");
  cajaDelEjeX_ = std::make_unique<CajaDeHerramientas>("EdEjeXEtiqueta");
  cajaDelEjeY_ = std::make_unique<CajaDeHerramientas>("EdEjeYEtiqueta");

  // This signal also comes from changes made in code, not just from clicks. Methods that must move
  // or add tabs without a switch have to block it.
  connect(TabSet, &QTabBar::currentChanged, this, [this] { TabSetClick(); });
  connect(TabSet, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PopupMenuTabSet->popup(TabSet->mapToGlobal(p)); });
  connect(Image1, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    // A right press that selected a text, the legend or an item put its floating picture
    // under the mouse: that picture's menu opens.
    const QPoint enPanel = Image1->mapTo(Panel2, p);
    // childAt gives the topmost visible child, which is Image1 itself when nothing floats there,
    // and null outside the panel. An overlay without the custom menu policy falls through to the
    // main popup.
    QWidget* encima = Panel2->childAt(enPanel);
    if (encima && encima != Image1 && encima->contextMenuPolicy() == Qt::CustomContextMenu)
      emit encima->customContextMenuRequested(encima->mapFrom(Panel2, enPanel));
    else
      MainGraphPopUpMenu->popup(Image1->mapToGlobal(p));
  });
  connect(Timer1, &QTimer::timeout, this, [this] { AvanzarAnimacion(); });
  for (QObject* o : {static_cast<QObject*>(Image1), static_cast<QObject*>(Image2),
                     static_cast<QObject*>(Image3), static_cast<QObject*>(MyEditComodin)})
    o->installEventFilter(this);

  const TRegistroParametrosDatos unidad =
      BuscarEnListaparametros(preferencias, "prf_tamaniografico");
  // A negative index means the preference is absent, and then the unit already in the global
  // stands.
  if (unidad.indice >= 0) prf_UnidadesTamanioGrafico = unidad.Entero;
  resize(kAncho, kAlto);
  // Laid out now, hidden as it is, so that the caption names the picture's real size.
  capa->activate();
  // The outer layout has to run first: it gives Panel2 its height, from which this one sizes
  // Image1. In the opposite order the caption would name a stale size.
  capaDelPanel->activate();
  setWindowTitle(
      QTexto(Texto::MenuGraficos) +
      QDesdeUtf8(Formatear(Texto::GraficosAltoPorAncho, Image1->height(), Image1->width())));
  // These are globals that outlive a window, so a window created later starts again from 313 by
  // 313.
  lastImage1width = 313;
  lastImage1height = 313;
  // Enabled when the collection adds a graph.
  setEnabled(false);
  // Published last, when every widget and title box already exists, because the chart model can
  // call the window through the link from here on.
  GraphForm = this;
  InstalarVentanaDeGraficosEnlazada(this);
}

TGraphForm::~TGraphForm() {
  // Freeing the graphs can put a question to the user, and a dialog runs its own event loop. A
  // timer tick there would switch tabs among graphs that are going away.
  Timer1->stop();
  // The graphs draw into this window's picture: they go before it does.
  if (Graficos) {
    try {
      // The normal release, which can throw. An exception must not leave a destructor, so the
      // handler below catches everything.
      Graficos->free();
    } catch (...) {  // a failed save question must not keep the graphs on a dead picture
      Graficos->limpiar();
    }
  }
  // Both globals are compared with this window first, so destroying an old window does not unlink
  // a newer one that has taken its place.
  if (&VentanaDeGraficosEnlazada() == this) InstalarVentanaDeGraficosEnlazada(nullptr);
  if (GraphForm == this) GraphForm = nullptr;
}

QSize TGraphForm::sizeHint() const { return {kAncho, kAlto}; }

// --- The chart model's window.

int TGraphForm::AgregarPestana(const std::string& texto) {
  // The collection draws nothing as it adds a graph: no switch runs here.
  const QSignalBlocker bloqueo(TabSet);
  // A tab bar selects its first tab by itself and would signal it. As the blocker hides that,
  // pestanaMostrada_ stays -1, and SeleccionarPestana(0) later still runs the switch although tab
  // 0 is already selected.
  return TabSet->addTab(QDesdeUtf8(texto));
}

void TGraphForm::HabilitarVentanaDeGraficos() { setEnabled(true); }

void TGraphForm::LimpiarHerramientas() {
  // The link and its window are tested separately, since a link can be there while its window is
  // not.
  if (EnlaceConHerramientasDeGrafico* h = HerramientasDeGrafico())
    if (QWidget* v = h->Ventana()) VaciarHerramientas(*v);
}

void TGraphForm::HabilitarHerramientas() {
  if (EnlaceConHerramientasDeGrafico* h = HerramientasDeGrafico())
    if (QWidget* v = h->Ventana()) v->setEnabled(true);
}

TLienzo* TGraphForm::Lienzo() { return Image1; }

void TGraphForm::FijarTextoDePestanaActual(const std::string& texto) {
  if (TabSet->currentIndex() >= 0) TabSet->setTabText(TabSet->currentIndex(), QDesdeUtf8(texto));
}

void TGraphForm::SeleccionarPestanaDeGrafico(int indice) {
  if (indice < 0 || indice >= TabSet->count()) return;
  // Without the tab switch: a reloaded graph is drawn by the caller once its undo flag is set.
  const QSignalBlocker sinCambio(TabSet);
  // G and pestanaMostrada_ keep their old values. If tab 0 was on show and this selects tab 2, a
  // later SeleccionarPestana(2) notices the difference and runs the switch.
  TabSet->setCurrentIndex(indice);
}

void TGraphForm::HabilitarPestanas() { TabSet->setEnabled(true); }

void TGraphForm::RepintarListaDeSeries() {
  if (EnlaceConHerramientasDeGrafico* h = HerramientasDeGrafico())
    if (QWidget* v = h->Ventana())
      if (QWidget* lista = v->findChild<QWidget*>(QStringLiteral("LbSeries"))) lista->update();
}

TCajaDeTexto* TGraphForm::CajaDeTituloDelEjeX() { return cajaDelEjeX_.get(); }
TCajaDeTexto* TGraphForm::CajaDeTituloDelEjeY() { return cajaDelEjeY_.get(); }
TCajaDeTexto* TGraphForm::CajaDeTituloDelGrafico() { return cajaDeTitulo_.get(); }

void TGraphForm::MostrarLimitesDeEjes(double ymin, double ymax, double xmin, double xmax) {
  const std::pair<const char*, double> campos[] = {
      {"edEjeYMin", ymin}, {"edEjeYMax", ymax}, {"edEjeXMin", xmin}, {"edEjeXMax", xmax}};
  for (const auto& [nombre, valor] : campos)
    CajaDeHerramientas(nombre).SetText(
        RtlFormat::EscribirGeneral(valor, ConfiguracionRegional.DecimalSeparator));
}

void TGraphForm::MostrarPanelDeOpciones(TSerie& serie, bool visible) {
  if (EnlaceConHerramientasDeGrafico* h = HerramientasDeGrafico())
    h->MostrarPanelDeSerie(serie, visible);
}

void TGraphForm::MostrarCapaDeArrastre(const QImage& imagen, const TPoint& origen) {
  Image3->TomarImagen(imagen);
  // The origin is in picture pixels and is used as a panel position. The two agree because Image1
  // fills Panel2 without margins.
  Image3->setGeometry(origen.X, origen.Y, imagen.width(), imagen.height());
  Image3->show();
  Image3->raise();
}

void TGraphForm::OcultarCapaDeArrastre() { Image3->hide(); }

void TGraphForm::MostrarImagenSuperpuesta(const QImage& imagen, const TRect& marco) {
  Image2->TomarImagen(imagen);
  // Right and Bottom lie just past the frame, so a frame from 10 to 60 gives a width of 50.
  Image2->setGeometry(marco.Left, marco.Top, marco.Right - marco.Left, marco.Bottom - marco.Top);
  Image2->show();
  Image2->raise();
}

// --- Tab switch.

void TGraphForm::TabSetClick() {
  // From here to the legend's exit the graph being left is closed down, while G still points to
  // it. The quick-format cycle starts over, and the editor returns to 9-point black.
  ActionFormatoRapido->setData(0);
  QFont fuente = MyEditComodin->font();
  fuente.setPointSize(kPuntosDelEditor);
  MyEditComodin->setFont(fuente);
  QPalette colores = MyEditComodin->palette();
  colores.setColor(QPalette::Text, Qt::black);
  MyEditComodin->setPalette(colores);
  EnlaceConHerramientasDeGrafico* herramientas = HerramientasDeGrafico();
  if (herramientas && herramientas->Ventana()) OcultarPanelesDeOpciones(*herramientas->Ventana());
  // Has to come before G changes, since this commits the text under edit, which belongs to the
  // graph being left.
  if (Edcomodin->Fobject) EdComodinExit();
  if (G && G->getUndoActivo()) G->Leyenda->Exit();

  const int i = TabSet->currentIndex();
  // With no tab selected, no collection, or a tab beyond the last graph, G stays as it was.
  if (i < 0 || !Graficos || i >= Graficos->Count()) return;
  G = Graficos->GetGrafico(i);
  // Recorded before the test for an empty graph, so an empty graph also counts as the one on show
  // and selecting it again does not repeat the switch.
  pestanaMostrada_ = i;
  TabSet->setToolTip(QDesdeUtf8(G->FAssociatedFileName));
  // An empty graph becomes current, but the tools window is not filled and nothing is drawn.
  if (G->Count() == 0) return;
  if (herramientas) {
    // The tools window carries tag -1 while it is filled and the graph is drawn, and gets 0 back
    // at the end. A return added in between would leave it at -1.
    herramientas->SetTag(-1);
    LlenarHerramientas(*herramientas, *G);
  }
  ItemGrillaVisible->setChecked(G->LaGrilla.visible);
  G->FNeedRepaint = true;
  G->Show();
  if (herramientas) herramientas->SetTag(0);
}

void TGraphForm::SeleccionarPestana(int i) {
  if (i < 0 || i >= TabSet->count()) return;
  // Changing the index runs the switch through the signal. Qt sends none when the index stays the
  // same, so the other branch calls the switch itself if the tab or its graph is not the one on
  // show.
  if (TabSet->currentIndex() != i)
    TabSet->setCurrentIndex(i);
  else if (pestanaMostrada_ != i || !Graficos || G != Graficos->GetGrafico(i))
    TabSetClick();
}

// --- Coming forward and closing.

QWidget* TGraphForm::Marco() {
  auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
  return sub ? static_cast<QWidget*>(sub) : this;
}

void TGraphForm::AlFrente() {
  QWidget* marco = Marco();
  if (auto* sub = qobject_cast<QMdiSubWindow*>(marco); sub && sub->mdiArea() && !colocada_) {
    colocada_ = true;
    const QRect area = sub->mdiArea()->viewport()->rect();
    // In an area 800 wide the centre is at 399, so a subwindow 400 wide goes to x 199. One 900
    // wide would go to -51 and is held at 0, which keeps its left edge reachable.
    sub->move(std::max(0, area.center().x() - sub->width() / 2),
              std::max(0, area.center().y() - sub->height() / 2));
  }
  // Undoes the minimising done by FormClose. The test lets a maximised window stay maximised.
  if (marco->isMinimized()) marco->showNormal();
  marco->show();
  marco->raise();
  if (auto* sub = qobject_cast<QMdiSubWindow*>(marco))
    if (sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
}

void TGraphForm::Activar() {
  // Must precede AlFrente, which may restore the window and so resize it.
  redimensionConectada_ = false;
  AlFrente();
  // The restore's own layout runs now, while the resize handler is away.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  redimensionConectada_ = true;
  if (EnlaceConHerramientasDeGrafico* h = HerramientasDeGrafico()) h->AlFrente();
  // With no tabs this passes -1, which SeleccionarPestana ignores.
  SeleccionarPestana(TabSet->count() - 1);
}

void TGraphForm::TraerAlFrenteEnSuPestana() {
  AlFrente();
  if (EnlaceConHerramientasDeGrafico* h = HerramientasDeGrafico()) h->AlFrente();
  // Called directly, so the selected graph is filled in and drawn again even if it was already on
  // show.
  TabSetClick();
}

TRect TGraphForm::MarcoDeVentana() const {
  const QWidget* marco = const_cast<TGraphForm*>(this)->Marco();
  const QRect r = marco->geometry();
  // QRect::right() is one less than left plus width, so the edges are added up here: left 10 and
  // width 353 give 363, not 362.
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void TGraphForm::FijarTamanoDeVentana(int ancho, int alto) {
  if (ancho > 0 && alto > 0) Marco()->resize(ancho, alto);
}

void TGraphForm::FijarIzquierdaDeVentana(int izquierda) {
  // Marks the window as placed even before it is shown, or the first AlFrente would centre it and
  // lose this position.
  colocada_ = true;
  QWidget* marco = Marco();
  marco->move(izquierda, marco->y());
}

void TGraphForm::FijarArribaDeVentana(int arriba) {
  colocada_ = true;
  QWidget* marco = Marco();
  marco->move(marco->x(), arriba);
}

void TGraphForm::FijarTituloDeVentana(const std::string& titulo) {
  setWindowTitle(QDesdeUtf8(titulo));
}

bool TGraphForm::FormClose() {
  if (EnlaceConHerramientasDeGrafico* h = HerramientasDeGrafico()) h->Cerrar();
  Marco()->showMinimized();
  return false;
}

void TGraphForm::closeEvent(QCloseEvent* evento) {
  FormClose();
  // Ignoring the event keeps Qt from closing the window, so it stays minimised with its graphs and
  // tabs intact.
  evento->ignore();
}

bool TGraphForm::event(QEvent* evento) {
  switch (evento->type()) {
    case QEvent::ParentChange:
      // Inside the main window the subwindow is what gets activated.
      if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
          sub && sub != subventanaVigilada_) {
        // Remembered so that another parent change under the same subwindow does not connect the
        // handler twice.
        subventanaVigilada_ = sub;
        connect(sub, &QMdiSubWindow::windowStateChanged, this,
                [this](Qt::WindowStates antes, Qt::WindowStates ahora) {
                  // Reacts only on becoming active; other state changes of an active subwindow,
                  // such as maximising, do not refresh the caption here.
                  if ((ahora & Qt::WindowActive) && !(antes & Qt::WindowActive))
                    MostrarRotuloDeTamanio();
                });
      }
      break;
    case QEvent::WindowActivate:
      MostrarRotuloDeTamanio();
      break;
    default:
      break;
  }
  // The cases above only add to the handling: each event still goes on to QWidget, which also
  // dispatches closeEvent and the key handlers.
  return QWidget::event(evento);
}

}  // namespace corvana

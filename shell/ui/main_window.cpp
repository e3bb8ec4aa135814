// The main window's frame: creation, menus, bottom bar, hints, activation, the first
// showing and the child windows with their menus.
#include "shell/ui/main_window.h"

#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtGui/QStatusTipEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenuBar>
#include <algorithm>

#include "analysis/result_document.h"
#include "charts/drawing_road.h"
#include "charts/graph_panel_link.h"
#include "charts/graph_window_link.h"
#include "charts/ui/graph_panel.h"
#include "core/formula/fat_expression.h"
#include "core/platform/file_system.h"
#include "core/platform/instance_handover.h"
#include "core/platform/r_installation.h"
#include "core/platform/user.h"
#include "core/services/globals.h"
#include "core/services/preferences.h"
#include "core/services/r_port.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "data/table/formula_binding.h"
#include "data/table/grilla.h"
#include "data/window/window_table.h"
#include "shell/program_settings.h"
#include "shell/recent_files.h"
#include "shell/status_cell.h"
#include "shell/ui/analysis_launch.h"
#include "shell/ui/custom_colours.h"
#include "shell/ui/start_up_screen.h"
#include "texts/shared.h"
#include "texts/shell.h"

namespace corvana {

namespace {

constexpr int kAnchoMinimoDelPanelDeEstado = 120;

// A subwindow whose close button asks its child first, as closing the child itself does.
class SubVentanaHija final : public QMdiSubWindow {
 public:
  // Answers whether the subwindow may close; while it is unset, every close is accepted.
  std::function<bool()> alCerrar;

 protected:
  // The base handler is not called, since it would close the inner widget itself; the answer of
  // alCerrar alone decides.
  void closeEvent(QCloseEvent* evento) override {
    if (alCerrar && !alCerrar())
      evento->ignore();
    else
      evento->accept();
  }
};

}  // namespace

int TCorvaMainForm::DuracionDePantallaInicial(bool conArchivo) {
  if (DuracionDePantallaInicialFija) return *DuracionDePantallaInicialFija;
  return conArchivo ? 1000 : 3200;
}

TCorvaMainForm::TCorvaMainForm(const std::string& parametro, QWidget* parent)
    : QMainWindow(parent), FParametro(parametro) {
  setObjectName(QStringLiteral("CorvaMainForm"));
  setProperty("Tag", TagVentanaPrincipal);
  Evaluadordeformulas = std::make_unique<TFatExpression>();
  // The shared evaluator reads typed values: it knows the formula language's functions but
  // no table's columns, so a name that is no function is the missing value.
  EnlazarConTabla(*Evaluadordeformulas, nullptr);
  setAcceptDrops(true);
  DireccionAyudaWEB =
      std::string(BaseDeAyudaWeb) + std::string(TextoDe(Texto::CarpetaAyudaWeb)) + "/";

  FArea = new QMdiArea(this);
  FArea->setObjectName(QStringLiteral("AreaMDI"));
  connect(FArea, &QMdiArea::subWindowActivated, this, &TCorvaMainForm::HijaActivada);
  auto* centro = new QWidget(this);
  auto* capa = new QVBoxLayout(centro);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->setSpacing(0);
  capa->addWidget(FArea, 1);
  setCentralWidget(centro);
  // Makes Panel3, which the next line puts under the MDI area. The area has stretch factor 1 and
  // so takes the spare height.
  CrearBarraInferior();
  capa->addWidget(Panel3);
  CrearMenus();
  if (RegistroDeVentanas().AgregarMenuReferencias)
    RegistroDeVentanas().AgregarMenuReferencias(menuBar());

  // DetectarR calls ActivarR only while this is false, so it has to start that way for R to be
  // tried.
  R_present = false;
  setWindowState(Qt::WindowMaximized);
  FUnaVez = true;
  ShowErrorMessage = true;
  FMostrarDialogoErrores->setChecked(true);
  const QString titulo = QTexto(Texto::TituloAplicacion);
  setWindowTitle(titulo);
  Panel1->setText(QDesdeUtf8(Formatear(TextoDe(Texto::PanelProyecto), Utf8DesdeQ(titulo))));

  // The desktop's file types are the user's own, so they need no rights.
  if (RegistroDeVentanas().registrarExtensiones) {
    try {
      RegistroDeVentanas().registrarExtensiones();
    } catch (...) {  // the desktop's file types are a convenience; start-up goes on
    }
  }

  FReceptor = new ReceptorDeEntrega([this](int marca) { RecibirEntrega(marca); }, this);
  // Without a base temporary folder the receiver exists but does not listen.
  if (!CarpetaTemporalBase.empty()) FReceptor->Escuchar();
  // When the program leaves the foreground, a table copy still pending is written to the
  // clipboard, so that other programs can paste it.
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState e) {
    if (e != Qt::ApplicationActive) ApplicationEvents1Deactivate();
  });
  // From here on other layers reach this window through these links. The destructor has to
  // withdraw them, or they would point at a destroyed window.
  InstalarCorvaMainForm(this);
  InstalarVentanaPrincipalDeAnalisis(this);
  InstalarAnfitrionDeLanzamientos(this);
  InstalarDialogoDeColorDelPrograma(this);
  // The first graph made finds its window here, the one the main window shows.
  InstalarCreadorDeVentanaDeGraficos([this] { CrearVentanaGrafica(); });
  InstalarPanelDeGrafico();
}

TCorvaMainForm::~TCorvaMainForm() {
  // Runs first, while the children and the links to this window are still in place.
  GuardarAlSalir();
  // The kept analysis dialogs are the program's; they go with the window that ran them.
  LiberarDialogosConservados();
  if (AnfitrionDeLanzamientos() == this) InstalarAnfitrionDeLanzamientos(nullptr);
  InstalarDialogoDeColorDelPrograma(nullptr);
  InstalarCreadorDeVentanaDeGraficos({});
  InstalarCreadorDePanel({});
  // Climbs the parents of each remembered action. If the chain reaches this window, the action
  // dies with it and the pointer is cleared, or a later repeat would use a destroyed action. An
  // action owned elsewhere is kept.
  for (QAction** repetir : {&LastMenuItem, &LastMenuAction})
    for (QObject* o = *repetir; o; o = o->parent())
      if (o == this) {
        *repetir = nullptr;
        break;
      }
  // The children go before the MDI area deletes their widgets.
  FCerrando = true;
  while (!FHijas.empty()) LiberarHija(FHijas.back().ventana.get());
  // Cleared only if it still names this window, so a window installed later keeps its place.
  if (CorvaMainForm() == this) InstalarCorvaMainForm(nullptr);
  if (VentanaPrincipalDeAnalisis() == this) InstalarVentanaPrincipalDeAnalisis(nullptr);
}

// --- Menus and bottom bar.

void TCorvaMainForm::CrearBarraInferior() {
  Panel3 = new QWidget(this);
  Panel3->setObjectName(QStringLiteral("Panel3"));
  auto* capa = new QHBoxLayout(Panel3);
  capa->setContentsMargins(2, 1, 2, 1);
  capa->setSpacing(4);
  Panel1 = new QLabel(Panel3);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  // The Part's 120 pixels are the least width: the cell widens to show its whole text (the R
  // port and kind), while the hint field takes what is left.
  Panel1->setMinimumWidth(kAnchoMinimoDelPanelDeEstado);
  Panel1->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
  Panel1->setFrameShape(QFrame::Panel);
  Panel1->setFrameShadow(QFrame::Sunken);
  // Clicks on this label are handled in eventFilter.
  Panel1->installEventFilter(this);
  Edit1 = new QLineEdit(Panel3);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setReadOnly(true);
  // The field only shows text; without focus, a click on it leaves the keyboard with the control
  // in use.
  Edit1->setFocusPolicy(Qt::NoFocus);
  capa->addWidget(Panel1);
  capa->addSpacing(4);
  capa->addWidget(Edit1, 1);
}

void TCorvaMainForm::HabilitarItemsDeTabla(bool habilitar) {
  // The items are looked up by object name at any depth below the window, and a name that is not
  // found is skipped.
  for (const char* nombre : {"ItemGuardarTabla", "ItemGuardarTablaComo", "ItemCerrarTabla"})
    if (auto* accion = findChild<QAction*>(QLatin1String(nombre))) accion->setEnabled(habilitar);
}

void TCorvaMainForm::MostrarDialogoErrores() {
  ShowErrorMessage = !ShowErrorMessage;
  // The mark is set from the flag, so the two agree whatever the click itself did to the mark.
  FMostrarDialogoErrores->setChecked(ShowErrorMessage);
}

void TCorvaMainForm::FijarTitulo(const std::string& titulo) { setWindowTitle(QDesdeUtf8(titulo)); }

void TCorvaMainForm::EscribirEnEdit1(const std::string& texto) {
  Edit1->setText(QDesdeUtf8(texto));
  // Draws at once instead of on the next pass of the event loop, so the text is seen even while
  // long work keeps the loop waiting.
  Edit1->repaint();
}

// --- Events.

bool TCorvaMainForm::event(QEvent* evento) {
  // The hints of the menu items go to the one-line field.
  if (evento->type() == QEvent::StatusTip) {
    // An empty tip, which Qt sends when the pointer leaves an item, clears the field.
    Edit1->setText(static_cast<QStatusTipEvent*>(evento)->tip());
    return true;
  }
  return QMainWindow::event(evento);
}

bool TCorvaMainForm::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == Panel1 && evento->type() == QEvent::MouseButtonRelease) {
    // Releasing the mouse on the status cell replaces its text with the screen's logical dots per
    // inch, for example 96, and gives the window the size of the screen. The number stays until
    // the label is written again.
    if (QScreen* pantalla = screen()) {
      Panel1->setText(QString::number(qRound(pantalla->logicalDotsPerInch())));
      resize(pantalla->size());
    }
    return true;
  }
  return QMainWindow::eventFilter(objeto, evento);
}

void TCorvaMainForm::changeEvent(QEvent* evento) {
  // The event comes both on gaining and on losing activation; only the gain matters here. The
  // preference is read again each time, so a changed menu size takes effect when the window is
  // next activated.
  if (evento->type() == QEvent::ActivationChange && isActiveWindow()) {
    setFocus();
    const TRegistroParametrosDatos tamanio =
        BuscarEnListaparametros(preferencias, "pfrTheMainMenuFontSize");
    // A negative index means that the preference is absent, and the fonts stay as they are.
    // Otherwise the size is held between 8 and 24 points: a stored 40 gives 24 and a stored 5
    // gives 8.
    if (tamanio.indice >= 0) {
      QFont menu = QApplication::font("QMenu");
      menu.setPointSize(std::clamp(tamanio.Entero, 8, 24));
      QApplication::setFont(menu, "QMenu");
      QApplication::setFont(menu, "QMenuBar");
      MainMenuFont = menu;
    }
    update();
  }
  QMainWindow::changeEvent(evento);
}

void TCorvaMainForm::keyPressEvent(QKeyEvent* evento) {
  // Built from zero at each key press that reaches this window, so keys and buttons released since
  // the last one drop out. The modifiers come from the event, but a key event carries no mouse
  // buttons, so those are asked of the application. Shift with the left button held gives ssShift
  // | ssLeft.
  unsigned estado = 0;
  const Qt::KeyboardModifiers teclas = evento->modifiers();
  if (teclas & Qt::ShiftModifier) estado |= ssShift;
  if (teclas & Qt::AltModifier) estado |= ssAlt;
  if (teclas & Qt::ControlModifier) estado |= ssCtrl;
  const Qt::MouseButtons botones = QGuiApplication::mouseButtons();
  if (botones & Qt::LeftButton) estado |= ssLeft;
  if (botones & Qt::RightButton) estado |= ssRight;
  if (botones & Qt::MiddleButton) estado |= ssMiddle;
  MyShift = estado;
  QMainWindow::keyPressEvent(evento);
}

// --- First showing: the second half of start-up.

void TCorvaMainForm::showEvent(QShowEvent* evento) {
  QMainWindow::showEvent(evento);
  // The start screen runs its own modal loop, which must not start inside the show.
  if (FUnaVez && !FPresentacionProgramada) {
    // Set before the timer fires, because the window may be hidden and shown again in between,
    // which would otherwise queue a second run.
    FPresentacionProgramada = true;
    QTimer::singleShot(0, this, &TCorvaMainForm::PrimeraPresentacion);
  }
}

void TCorvaMainForm::PrimeraPresentacion() {
  if (!FUnaVez) return;
  QFont fuente = font();
  // pointSize is -1 for a font sized in pixels; the window then keeps its own size.
  if (MainMenuFont.pointSize() > 0) fuente.setPointSize(MainMenuFont.pointSize());
  setFont(fuente);
  // Grabbed before the start screen opens, which could otherwise appear in the picture.
  if (QScreen* pantalla = QGuiApplication::primaryScreen())
    miScreenBitmap = pantalla
                         ->grabWindow(0, miScreenRect.x(), miScreenRect.y(), miScreenRect.width(),
                                      miScreenRect.height())
                         .toImage();
  const bool conArchivo = !FParametro.empty();
  // With a file the start screen comes first and R is looked for after it; without one, R is
  // settled before the start screen opens. Both roads finish DetectarR before AgregarMenusDeR and
  // EscribirPanelDeEstado read R_present.
  if (conArchivo) {
    MostrarPantallaInicial(true);
    DetectarR();
  } else {
    DetectarR();
    MostrarPantallaInicial(false);
  }
  // The status cell is written whatever the steps before it do; a failure is shown after.
  std::string falla;
  try {
    // Cleared before the steps that may throw, so it is false even when one fails. A failing step
    // skips those after it in this block, but not the status cell or the rest of the method.
    FUnaVez = false;
    abrirtablapordobleclic(FParametro);
    CargarArchivosRecientes();
    AgregarMenusDeR();
  } catch (const std::exception& e) {
    falla = e.what();
  }
  EscribirPanelDeEstado();
  if (!falla.empty()) Ui().Error(falla);
  CargarColoresPersonalizados();
  // The renderer starts on its plain road; the drawing-mode keys switch roads.
  Direct2dSuported = false;
  setWindowTitle(QTexto(Texto::TituloAplicacion));
  setEnabled(true);
}

void TCorvaMainForm::MostrarPantallaInicial(bool conArchivo) {
  TStartUpScreen pantalla(conArchivo ? nullptr : this);
  pantalla.Timer->setInterval(DuracionDePantallaInicial(conArchivo));
  // Returns only when the dialog closes, so the remaining start-up steps wait for it while
  // repaints and other events are still served.
  pantalla.exec();
  pantalla.Timer->stop();
}

void TCorvaMainForm::DetectarR() {
  R_direct = verificaRinstalado();
  // An exception from ActivarR counts as having no R, so start-up goes on without it. R_direct is
  // found separately and may be true even then.
  if (!R_present && RegistroDeVentanas().ActivarR) {
    try {
      R_present = RegistroDeVentanas().ActivarR();
    } catch (...) {
      R_present = false;
    }
  }
}

void TCorvaMainForm::CargarArchivosRecientes() {
  // Without the file the list in memory stays as it is, and the menu is still refreshed from it
  // below.
  if (fs::Existe(ArchivoDeRecientes())) FUltimosArchivosAbiertos = LeerArchivosRecientes();
  FMenuArchivo->addSeparator();
  // The position just past the new separator: with 12 actions, the separator included, the value
  // is 12, the index that the next action would get.
  PuntoDeInsersionListaArchivo = static_cast<int>(FMenuArchivo->actions().size());
  ActualizarListadeArchivosUsados();
}

void TCorvaMainForm::AgregarMenusDeR() {
  const RegistroDeLaVentanaPrincipal& registro = RegistroDeVentanas();
  if (registro.agregarmenusparascriptsdeR)
    registro.agregarmenusparascriptsdeR(menuBar(), DefalutScriptFolder);
  MyAddOnDirectory = BuscarEnListaparametros(preferencias, "prf_myOwnRScripsFolder").Rotulo;
  // The user's own folder gets menus only if it exists and is not the default one, whose menus
  // would otherwise appear twice. Both paths are compared with a closing separator, so "scripts"
  // and "scripts/" count as the same folder.
  if (!MyAddOnDirectory.empty() && fs::EsCarpeta(MyAddOnDirectory) &&
      fs::ConSeparador(MyAddOnDirectory) != fs::ConSeparador(DefalutScriptFolder) &&
      registro.agregarmenusparascriptsdeR)
    registro.agregarmenusparascriptsdeR(menuBar(), MyAddOnDirectory);
  FAccionR->setEnabled(R_present);
  if (R_present && registro.AgregarMenuR) registro.AgregarMenuR(menuBar(), FAccionR);
}

void TCorvaMainForm::EscribirPanelDeEstado() {
  std::string puerto;
  // Without R the port is not asked for, and the text is built with an empty one.
  if (R_present) {
    try {
      puerto = getRPort();
    } catch (const std::exception&) {  // the port file is the connector's; show no number
    }
  }
  Panel1->setText(QDesdeUtf8(TextoDelPanelDeEstado(IsWindowsAdministrator(), R_present, puerto,
                                                   TipoDeR(useInstalledR, R_direct))));
}

// --- Child windows.

QMdiSubWindow* TCorvaMainForm::AgregarHija(std::unique_ptr<VentanaHija> ventana) {
  auto* sub = new SubVentanaHija;
  // Taken before the pointer is moved into FHijas. The close callback keeps this raw pointer, and
  // LiberarHija uses it to find the entry.
  VentanaHija* hija = ventana.get();
  sub->setWidget(hija->Widget());
  sub->setProperty("Tag", hija->Tag());
  sub->alCerrar = [this, hija] {
    // During shut-down the children close without being asked.
    if (FCerrando) return true;
    if (!hija->ConsultarCierre()) return false;
    // Released once the close event has returned.
    QTimer::singleShot(0, this, [this, hija] { LiberarHija(hija); });
    return true;
  };
  // Entered in the list before addSubWindow, so that HijaActivada can already find the child if
  // the area activates it.
  FHijas.push_back({std::move(ventana), sub});
  FArea->addSubWindow(sub);
  return sub;
}

void TCorvaMainForm::AgregarHijaVisible(std::unique_ptr<VentanaHija> ventana) {
  QMdiSubWindow* sub = AgregarHija(std::move(ventana));
  sub->show();
  FArea->setActiveSubWindow(sub);
}

void TCorvaMainForm::LiberarHija(VentanaHija* ventana) {
  const auto it = std::find_if(FHijas.begin(), FHijas.end(),
                               [ventana](const Hija& h) { return h.ventana.get() == ventana; });
  if (it == FHijas.end()) return;
  // The child leaves the list before it is destroyed, so nothing that runs during its destruction
  // can find it through FHijas.
  std::unique_ptr<VentanaHija> propia = std::move(it->ventana);
  QMdiSubWindow* sub = it->sub;
  FHijas.erase(it);
  if (Datos == propia.get()) Datos = nullptr;
  // The child's menus are taken off the menu bar while they still exist; after the reset below
  // their actions may be gone.
  if (FArea->activeSubWindow() == sub) CombinarMenus(nullptr);
  // The adapter goes before its subwindow, since its destructor may still use its widget, as that
  // of the graph window does when it deletes its form.
  propia.reset();
  FArea->removeSubWindow(sub);
  delete sub;
  if (FHijas.empty()) HabilitarItemsDeTabla(false);
}

// The result points into the FHijas vector, so it holds only until a child is added or released.
TCorvaMainForm::Hija* TCorvaMainForm::BuscarHija(const VentanaHija* ventana) {
  for (Hija& h : FHijas)
    if (h.ventana.get() == ventana) return &h;
  return nullptr;
}

// A null or unknown subwindow gives null, which HijaActivada relies on when no subwindow is
// active.
TCorvaMainForm::Hija* TCorvaMainForm::BuscarHija(const QMdiSubWindow* sub) {
  for (Hija& h : FHijas)
    if (h.sub == sub) return &h;
  return nullptr;
}

std::vector<VentanaHija*> TCorvaMainForm::Hijas() const {
  std::vector<VentanaHija*> hijas;
  for (const Hija& h : FHijas) hijas.push_back(h.ventana.get());
  return hijas;
}

std::vector<TablaDeVentana*> TCorvaMainForm::VentanasDeDatos() {
  std::vector<TablaDeVentana*> ventanas;
  // Subwindows that are not in FHijas, children that hold no data and tables without a window are
  // left out.
  for (QMdiSubWindow* sub : FArea->subWindowList(QMdiArea::StackingOrder))
    if (Hija* h = BuscarHija(sub))
      if (auto* datos = dynamic_cast<VentanaDeDatos*>(h->ventana.get()))
        if (TablaDeVentana* v = VentanaDeTabla(datos->LaTabla())) ventanas.push_back(v);
  return ventanas;
}

VentanaHija* TCorvaMainForm::HijaActiva() const {
  QMdiSubWindow* sub = FArea->activeSubWindow();
  for (const Hija& h : FHijas)
    if (h.sub == sub) return h.ventana.get();
  return nullptr;
}

int TCorvaMainForm::TagActivo() const {
  const VentanaHija* hija = HijaActiva();
  return hija ? hija->Tag() : TagVentanaPrincipal;
}

VentanaDeResultadosHija* TCorvaMainForm::VentanaDeSalida() const {
  return PrimeraDe<VentanaDeResultadosHija>();
}
VentanaDeGraficos* TCorvaMainForm::VentanaGrafica() const { return PrimeraDe<VentanaDeGraficos>(); }

VentanaDeGraficos* TCorvaMainForm::CrearVentanaGrafica() {
  // With a graph window already there, nothing is made, not even a missing tools window.
  if (VentanaDeGraficos* existente = VentanaGrafica()) return existente;
  VentanaDeGraficos* graficos =
      CrearSiFalta<VentanaDeGraficos>(RegistroDeVentanas().crearVentanaDeGraficos);
  const auto& fabrica = RegistroDeVentanas().crearHerramientasDeGraficos;
  // Without a tools factory, or with a tools window already open, the graph window is returned
  // alone.
  if (!graficos || !fabrica || PrimeraDe<VentanaDeHerramientasGraficas>()) return graficos;
  if (std::unique_ptr<VentanaDeHerramientasGraficas> herramientas = fabrica()) {
    // AgregarHija is used instead of AgregarHijaVisible, which would show the tools window in full
    // and activate it.
    AgregarHija(std::move(herramientas))->showMinimized();
    // The graph window stays the active one.
    if (Hija* h = BuscarHija(graficos)) FArea->setActiveSubWindow(h->sub);
  }
  return graficos;
}
VentanaR* TCorvaMainForm::VentanaDeR() const { return PrimeraDe<VentanaR>(); }

void TCorvaMainForm::MostrarHija(VentanaHija* ventana) {
  if (Hija* h = BuscarHija(ventana)) {
    // Only a minimised window is restored; a maximised one keeps its state.
    if (h->sub->isMinimized()) h->sub->showNormal();
    h->sub->show();
    FArea->setActiveSubWindow(h->sub);
  }
}

void TCorvaMainForm::HijaActivada(QMdiSubWindow* sub) {
  // While the destructor releases the children, activation passes from one to the next; merging
  // menus for windows about to go is skipped.
  if (FCerrando) return;
  Hija* h = BuscarHija(sub);
  // With no active child the main window's own menus come back, while Datos keeps the last data
  // window.
  CombinarMenus(h ? h->ventana.get() : nullptr);
  if (h)
    if (auto* datos = dynamic_cast<VentanaDeDatos*>(h->ventana.get())) {
      // Set before FormActivate, so that whatever it runs already sees the new data window.
      Datos = datos;
      datos->FormActivate();
    }
}

void TCorvaMainForm::CombinarMenus(VentanaHija* ventana) {
  // Each call first undoes the previous merge, so menus do not pile up and a null child gives the
  // plain menu bar.
  for (QAction* a : FMenusCombinados) menuBar()->removeAction(a);
  FMenusCombinados.clear();
  FAccionDatos->setVisible(true);
  FAccionResultados->setVisible(true);
  if (QAction* r = ItemDelMenuR()) r->setVisible(FAccionR->isVisible());
  if (!ventana) return;
  // A child's menus take the place of the main menu's item of its group.
  QAction* lugar = ventana->Tag() > 0                         ? FAccionDatos
                   : ventana->Tag() == TagVentanaDeResultados ? FAccionResultados
                   : dynamic_cast<VentanaR*>(ventana)         ? ItemDelMenuR()
                                                              : nullptr;
  const std::vector<QMenu*> menus = ventana->MenusPropios();
  // A child with no group here, or with no menus of its own, leaves the main menu's items showing.
  if (!lugar || menus.empty()) return;
  for (QMenu* menu : menus) {
    // Each menu goes in just before the replaced item, so they keep their order: menus A and B
    // give A, B and then the item, which is hidden below.
    menuBar()->insertMenu(lugar, menu);
    FMenusCombinados.push_back(menu->menuAction());
  }
  // Hidden and not removed, because it marks the position for the next merge and is shown again by
  // the next call.
  lugar->setVisible(false);
}

QAction* TCorvaMainForm::ItemDelMenuR() const {
  const QString titulo = FAccionR->text();
  // Finds the item by its title, passing over FAccionR itself and entries that open a menu. The
  // mnemonic mark is dropped first, so "[&R]" matches "[R]".
  for (QAction* a : menuBar()->actions())
    if (a != FAccionR && !a->menu() && QString(a->text()).remove('&') == titulo) return a;
  return nullptr;
}

void TCorvaMainForm::NormalizarHijasMaximizadas() {
  for (const Hija& h : FHijas)
    if (h.sub->isMaximized()) h.sub->showNormal();
}

void TCorvaMainForm::ListarVentanas() {
  const QList<QAction*> acciones = FMenuVentanas->actions();
  // What follows the separator is the previous list: with the separator at index 5, removal starts
  // at 6. The loop walks a copy of the action list, so removing from the menu does not shift its
  // indexes.
  const qsizetype desde = acciones.indexOf(FSeparadorDeVentanas) + 1;
  for (qsizetype i = desde; i < acciones.size(); ++i) {
    FMenuVentanas->removeAction(acciones[i]);
    // Deletion waits for the event loop, so an action whose signal is still being handled is not
    // destroyed under it.
    acciones[i]->deleteLater();
  }
  QMdiSubWindow* activa = FArea->activeSubWindow();
  for (const Hija& h : FHijas) {
    QAction* item = FMenuVentanas->addAction(h.sub->windowTitle());
    item->setCheckable(true);
    item->setChecked(h.sub == activa);
    QMdiSubWindow* sub = h.sub;
    connect(item, &QAction::triggered, this, [this, sub] {
      // The subwindow may have been released since the list was made. BuscarHija only compares the
      // pointer, so an old one is simply not found.
      if (BuscarHija(sub)) FArea->setActiveSubWindow(sub);
    });
  }
}

void TCorvaMainForm::Ordenar(bool lado_a_lado) {
  std::vector<QMdiSubWindow*> visibles;
  for (const Hija& h : FHijas)
    if (h.sub->isVisible() && !h.sub->isMinimized()) visibles.push_back(h.sub);
  if (visibles.empty()) return;
  const QRect zona = FArea->viewport()->rect();
  const int n = static_cast<int>(visibles.size());
  for (int i = 0; i < n; ++i) {
    // A maximised window has to return to its normal state before it can take its share of the
    // area.
    visibles[i]->showNormal();
    // Multiplying before dividing spreads the rounding over the starting points: a width of 1000
    // for 3 windows puts them at 0, 333 and 666, each 333 wide, with one pixel left over.
    if (lado_a_lado)
      visibles[i]->setGeometry(zona.width() * i / n, 0, zona.width() / n, zona.height());
    else
      visibles[i]->setGeometry(0, zona.height() * i / n, zona.width(), zona.height() / n);
  }
}

void TCorvaMainForm::AccionVentanaR() {
  // Pending events, such as the release of a closed child queued by AgregarHija, are handled
  // before the R window is looked up.
  QCoreApplication::processEvents();
  VentanaR* r = VentanaDeR();
  if (!r) {
    // A new R window is shown and activated by CrearSiFalta, so nothing more is needed; without a
    // factory nothing happens.
    CrearSiFalta<VentanaR>(RegistroDeVentanas().crearVentanaR);
    return;
  }
  if (!r->Widget()->hasFocus()) MostrarHija(r);
}

void TCorvaMainForm::CambiarModoDeDibujo() { CambiarCaminoDeDibujo(); }

void TCorvaMainForm::VerificarOutputForm() {
  // An output window that exists is left as it is; only a new one is shown and activated.
  CrearSiFalta<VentanaDeResultadosHija>(RegistroDeVentanas().crearVentanaDeResultados);
}

void TCorvaMainForm::AgregarResultado(std::unique_ptr<TResultado>& resultado,
                                      const std::string& apodo) {
  if (!resultado) return;
  // If no output window can be made, the result is not moved from and stays with the caller.
  VerificarOutputForm();
  if (VentanaDeResultadosHija* salida = VentanaDeSalida())
    salida->Agregar(std::move(resultado), apodo);
}

double TCorvaMainForm::FechaDeLaVersion() const { return FechaUltimaActualizacion; }

}  // namespace corvana

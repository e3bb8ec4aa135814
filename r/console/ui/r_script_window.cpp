// The R script window's creation, layout, size, pane arrangement, independent-window toggle,
// printing, and its show, activation, close and destroy.
#include "r/console/ui/r_script_window.h"

#include <Qsci/qsciscintilla.h>

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QCloseEvent>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "core/constants.h"
#include "core/services/globals.h"
#include "core/services/preferences.h"
#include "core/ui/menu_helpers.h"
#include "core/ui/qt_text.h"
#include "core/ui/rich_text_printing.h"
#include "data/main_window_services.h"
#include "r/console/r_window_size.h"
#include "r/console/ui/editor_search.h"
#include "r/console/ui/r_output_form.h"
#include "r/console/ui/r_script_commands.h"
#include "r/console/ui/tex_highlighter.h"
#include "r/ui/r_syntax_highlighter.h"
#include "r/ui/text_lines_qt.h"
#include "texts/console.h"
#include "texts/shared.h"

namespace corvana {

namespace {

constexpr double kMargenDelScriptCm = 3.0;

// Returns the same pointer, so a control can be created, named and stored in one expression with
// its own type kept.
template <class W>
W* ControlConNombre(W* w, const char* nombre) {
  w->setObjectName(QString::fromLatin1(nombre));
  return w;
}

QToolBar* BarraDeVentanaR(const char* nombre, QWidget* padre, Qt::Orientation orientacion) {
  auto* b = ControlConNombre(new QToolBar(padre), nombre);
  b->setOrientation(orientacion);
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  return b;
}

}  // namespace

// The order of the steps carries dependencies: the controls come first because the highlighters,
// the search and the commands use them, and the commands must exist before anything looks them up
// or updates them. Restoring the scripts comes near the end, as it needs a tab, the highlighters
// and an output pane.
TFEjecutarComandoSR::TFEjecutarComandoSR(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("FEjecutarComandoSR"));
  // Closing only hides the window; it is not deleted by the close itself.
  setAttribute(Qt::WA_DeleteOnClose, false);
  CrearControles();
  SynRSyn1 = new TSynRSyn(this);
  SynRSyn1->SetDefaultFilter(QStringLiteral("R Files (*.r)|*.r"));
  SynRSyn1->SetEnabled(true);
  SynRSyn1->AdjuntarA(*MemoR);
  SynTeXSyn1 = new ResaltadorTeX(this);
  lineasDeErrores_ = std::make_unique<LineasDeEditor>(*ReErrors);
  Busqueda = std::make_unique<BusquedaEnEditor>(
      *MemoR, *this, [this](const QString& t) { StatusBar1->showMessage(t); });
  CrearComandos();
  CrearMenus();
  // CargarPrograma does nothing without a current tab, so one blank script is made first. The
  // first file restored by cargarultimosscripts takes over this tab because it has no lines.
  AgregarPestana(std::make_unique<TScript>(TScriptType::Rscript), QTexto(Texto::PestanaNuevo));
  // AgregarPestana blocks the tab bar's signals, so the first script has to be activated by hand.
  TabSetScriptsClick();
  setWindowTitle(QTexto(Texto::TituloVentanaR));
  // Must be set before cargarultimosscripts, since CargarPrograma clears the output pane through
  // this pointer.
  MemoOutput = MemoOutput0;
  ActionToolBar5->setVisible(PreferenciaMarcada("prf_EjecutarComandosR_SumboslosVisibles", false));
  // The editor's dark style is off until chosen.
  if (BuscarEnListaparametros(preferencias, "prf_EjecutarComandosR_FondoNegro").indice < 0)
    ActualizarPreferencias("prf_EjecutarComandosR_FondoNegro", false);
  actualizarTamanio();
  // Looks up two commands by name, so it can only run after CrearComandos.
  ActualizarArreglo();
  ejecutarDialogoDeImpresion = [this](QPrinter& impresora) {
    QPrintDialog dialogo(&impresora, this);
    return dialogo.exec() == QDialog::Accepted;
  };
  Timer2 = new QTimer(this);
  // The interval is in milliseconds: an edited script that has a file is backed up every 10
  // seconds.
  Timer2->setInterval(10000);
  connect(Timer2, &QTimer::timeout, this, &TFEjecutarComandoSR::Timer2Timer);
  Timer2->start();
  FEjecutarComandoSR = this;
  cargarultimosscripts();
  ActualizarComandos();
}

TFEjecutarComandoSR::~TFEjecutarComandoSR() {
  // Inside the main window's area the window is its subwindow.
  const QWidget* marco = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
  // The top comes before the left here, the reverse of the usual x, y order.
  GuardarTamanioDeVentanaR(marco->y(), marco->x(), marco->width(), marco->height());
  // The global is cleared only if it still points to this window, so destroying one window cannot
  // drop the reference to another.
  if (FEjecutarComandoSR == this) FEjecutarComandoSR = nullptr;
  // The separate output window goes with the window that made it.
  delete ROutputForm;
  ROutputForm = nullptr;
  // The editor goes before the highlighters it uses.
  MemoR->setLexer(nullptr);
}

// Builds the tree of controls from the outside in: toolbars on top, then Splitter2 with the
// scripts and results on its left and the objects and packages on its right, and the status bar
// below. The order of the addWidget calls is the order on screen. Nothing here fills the lists or
// creates the commands.
void TFEjecutarComandoSR::CrearControles() {
  auto* todo = new QVBoxLayout(this);
  todo->setContentsMargins(0, 0, 0, 0);
  todo->setSpacing(0);
  ActionToolBar1 = BarraDeVentanaR("ActionToolBar1", this, Qt::Horizontal);
  todo->addWidget(ActionToolBar1);
  ActionToolBar5 = BarraDeVentanaR("ActionToolBar5", this, Qt::Horizontal);
  ActionToolBar5->setVisible(false);
  todo->addWidget(ActionToolBar5);

  auto* centro = new QHBoxLayout;
  centro->setSpacing(0);
  ActionBuscarProximo = BarraDeVentanaR("ActionBuscarProximo", this, Qt::Vertical);
  centro->addWidget(ActionBuscarProximo);
  Splitter2 = ControlConNombre(new QSplitter(Qt::Horizontal, this), "Splitter2");
  centro->addWidget(Splitter2, 1);
  todo->addLayout(centro, 1);

  Panel1 = ControlConNombre(new QWidget(Splitter2), "Panel1");
  // Tag records the arrangement of the panes: 0 for script above results, 1 for side by side. It
  // starts at 0 to match the vertical splitter created below.
  Panel1->setProperty("Tag", 0);
  auto* capa1 = new QVBoxLayout(Panel1);
  capa1->setContentsMargins(0, 0, 0, 0);
  Splitter1 = ControlConNombre(new QSplitter(Qt::Vertical, Panel1), "Splitter1");
  capa1->addWidget(Splitter1);
  GroupBox2 = ControlConNombre(new QGroupBox(QTexto(Texto::GrupoScripts), Splitter1), "GroupBox2");
  auto* capa2 = new QVBoxLayout(GroupBox2);
  MemoR = ControlConNombre(new QsciScintilla(GroupBox2), "MemoR");
  // The editor holds its text as UTF-8, so characters outside a single-byte code page survive
  // editing.
  MemoR->setUtf8(true);
  MemoR->setAutoIndent(true);
  MemoR->setIndentationsUseTabs(false);
  MemoR->setTabIndents(true);
  MemoR->setBackspaceUnindents(true);
  MemoR->setFolding(QsciScintilla::NoFoldStyle);
  MemoR->setMarginType(0, QsciScintilla::NumberMargin);
  MemoR->setMarginLineNumbers(0, true);
  MemoR->setPaper(Qt::white);
  // Key and mouse events of the editor pass through this window's eventFilter before the editor
  // handles them.
  MemoR->installEventFilter(this);
  capa2->addWidget(MemoR, 1);
  TabSetScripts = ControlConNombre(new QTabBar(GroupBox2), "TabSetScripts");
  // The tabs sit under the editor, so they are drawn hanging from its lower edge.
  TabSetScripts->setShape(QTabBar::RoundedSouth);
  TabSetScripts->setExpanding(false);
  TabSetScripts->installEventFilter(this);
  capa2->addWidget(TabSetScripts);
  MemoFunctionParameters = ControlConNombre(new QTextEdit(GroupBox2), "MemoFunctionParameters");
  MemoFunctionParameters->setFontFamily(QStringLiteral("monospace"));
  MemoFunctionParameters->setToolTip(QTexto(Texto::DobleClicParaAyuda));
  MemoFunctionParameters->setVisible(false);
  capa2->addWidget(MemoFunctionParameters);

  GroupBox3 =
      ControlConNombre(new QGroupBox(QTexto(Texto::GrupoResultados), Splitter1), "GroupBox3");
  auto* capa3 = new QVBoxLayout(GroupBox3);
  MemoOutput0 = ControlConNombre(new QTextEdit(GroupBox3), "MemoOutput0");
  MemoOutput0->setReadOnly(true);
  MemoOutput0->setAcceptRichText(false);
  MemoOutput0->setLineWrapMode(QTextEdit::NoWrap);
  MemoOutput0->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  MemoOutput0->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  MemoOutput0->setMinimumHeight(50);
  capa3->addWidget(MemoOutput0, 1);
  ActionToolBar2 = BarraDeVentanaR("ActionToolBar2", GroupBox3, Qt::Horizontal);
  capa3->addWidget(ActionToolBar2);
  ReErrors = ControlConNombre(new QTextEdit(GroupBox3), "ReErrors");
  ReErrors->setMinimumHeight(50);
  capa3->addWidget(ReErrors);

  Panel2 = ControlConNombre(new QWidget(Splitter2), "Panel2");
  auto* capaDerecha = new QVBoxLayout(Panel2);
  capaDerecha->setContentsMargins(0, 0, 0, 0);
  ActionToolBar3 = BarraDeVentanaR("ActionToolBar3", Panel2, Qt::Horizontal);
  capaDerecha->addWidget(ActionToolBar3);
  GroupBoxObjetos =
      ControlConNombre(new QGroupBox(QTexto(Texto::GrupoObjetos), Panel2), "GroupBoxObjetos");
  auto* capaObjetos = new QVBoxLayout(GroupBoxObjetos);
  TabSet1 = ControlConNombre(new QTabBar(GroupBoxObjetos), "TabSet1");
  // The filter is chosen by tab position, with all objects on tab 0, so these texts must keep the
  // order that TabSet1Change expects.
  for (IdTexto t : {Texto::FiltroTodos, Texto::FiltroFunciones, Texto::FiltroNoFunciones,
                    Texto::FiltroDatos, Texto::FiltroModelos, Texto::FiltroListas})
    TabSet1->addTab(QTexto(t));
  capaObjetos->addWidget(TabSet1);
  lbListaObjetos = ControlConNombre(new QListWidget(GroupBoxObjetos), "lbListaObjetos");
  // Two lists share the same place, with one visible at a time; lblistaRObjetos tells the commands
  // which one to act on.
  lbDataObjects = ControlConNombre(new QListWidget(GroupBoxObjetos), "lbDataObjects");
  lbListaObjetos->setVisible(false);
  capaObjetos->addWidget(lbListaObjetos);
  capaObjetos->addWidget(lbDataObjects);
  capaDerecha->addWidget(GroupBoxObjetos, 1);
  PageControl1 = ControlConNombre(new QTabWidget(Panel2), "PageControl1");
  auto* pagina = new QWidget(PageControl1);
  auto* capaPaquetes = new QHBoxLayout(pagina);
  lbpacks = ControlConNombre(new QListWidget(pagina), "lbpacks");
  lbNameSpace = ControlConNombre(new QListWidget(pagina), "lbNameSpace");
  lbNameSpace->setVisible(false);
  ActionToolBar4 = BarraDeVentanaR("ActionToolBar4", pagina, Qt::Vertical);
  capaPaquetes->addWidget(lbpacks, 1);
  capaPaquetes->addWidget(lbNameSpace);
  capaPaquetes->addWidget(ActionToolBar4);
  PageControl1->addTab(pagina, QTexto(Texto::PaginaPaquetesInstalados));
  capaDerecha->addWidget(PageControl1, 1);
  // This box and the next belong to no layout and stay hidden; they are children of the window
  // only so that it owns them.
  edComodin = ControlConNombre(new QLineEdit(this), "edComodin");
  edComodin->setVisible(false);
  memocomodin = ControlConNombre(new QPlainTextEdit(this), "memocomodin");
  memocomodin->setVisible(false);
  // When the window grows, the left side takes about three parts of the extra width and the right
  // side one: of 400 more pixels, about 300 and 100.
  Splitter2->setStretchFactor(0, 3);
  Splitter2->setStretchFactor(1, 1);

  StatusBar1 = ControlConNombre(new QStatusBar(this), "StatusBar1");
  StatusBar1->setSizeGripEnabled(false);
  todo->addWidget(StatusBar1);
}

// Only the command that leads to the other arrangement is shown, so the pair acts as a single
// toggle driven by Tag.
void TFEjecutarComandoSR::ActualizarArreglo() {
  const bool vertical = Panel1->property("Tag").toInt() == 1;
  AccionDeVentanaR(*this, "ActionPanelesVerticales")->setVisible(!vertical);
  AccionDeVentanaR(*this, "ActionPanelesHorizontales")->setVisible(vertical);
}

// A horizontal splitter places its panes side by side, with an upright divider between them.
void TFEjecutarComandoSR::ActionPanelesVerticalesExecute() {
  Splitter1->setOrientation(Qt::Horizontal);
  const int w = Panel1->width();
  // Subtracting the half instead of halving twice keeps the total exact for odd widths: 801 is
  // split into 401 and 400.
  Splitter1->setSizes({w - w / 2, w / 2});
  Panel1->setProperty("Tag", 1);
  ActualizarArreglo();
}

void TFEjecutarComandoSR::ActionPanelesHorizontalesExecute() {
  Splitter1->setOrientation(Qt::Vertical);
  const int h = Panel1->height();
  // As with the width, an odd height loses no pixel: 601 gives 301 and 300.
  Splitter1->setSizes({h - h / 2, h / 2});
  Panel1->setProperty("Tag", 0);
  ActualizarArreglo();
}

// Toggles between a subwindow of the main window's area and a window of its own. subventana_ holds
// the state: null while inside, otherwise the emptied subwindow that waits hidden for the return.
void TFEjecutarComandoSR::ActionUnChildExecute() {
  QAction* accion = AccionDeVentanaR(*this, "ActionUnChild");
  if (!subventana_) {
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    // A window that was never placed in a subwindow has nothing to leave, so the command does
    // nothing.
    if (!sub) return;
    // Screen position and size are read before the parent changes, so that the window can reappear
    // exactly where it was.
    const QPoint donde = mapToGlobal(QPoint(0, 0));
    const QSize tamanio = size();
    subventana_ = sub;
    // Taking the widget out first keeps the subwindow from owning it any longer; the window then
    // becomes top-level. Changing the parent hides a widget, hence the show call further down.
    sub->setWidget(nullptr);
    setParent(nullptr, Qt::Window);
    resize(tamanio);
    move(donde);
    show();
    // The subwindow is hidden rather than closed, because the way back puts the window into this
    // same one.
    sub->hide();
    accion->setToolTip(QTexto(Texto::ComoVentanaSecundaria));
    accion->setStatusTip(accion->toolTip());
  } else {
    QMdiSubWindow* sub = subventana_;
    subventana_ = nullptr;
    sub->setWidget(this);
    show();
    sub->show();
    if (sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
    accion->setToolTip(QTexto(Texto::ComoVentanaIndependiente));
    accion->setStatusTip(accion->toolTip());
  }
}

void TFEjecutarComandoSR::AplicarTamanio() {
  QWidget* marco = this;
  // Inside the main window's area the subwindow's frame must be resized, since it determines the
  // size of its content.
  if (!subventana_ && parentWidget()) marco = parentWidget();
  const int izquierda = 2;
  const int arriba = 2;
  auto* principal = dynamic_cast<QWidget*>(CorvaMainForm());
  // Without a main window the available space is set so large that it puts no practical limit on
  // the size.
  const QSize espacio = principal ? principal->size() : QSize(100000, 100000);
  const QWidget* panel =
      principal ? principal->findChild<QWidget*>(QStringLiteral("Panel3")) : nullptr;
  const TamanioDeVentanaR t =
      TamanioAlMostrar(prf_RInt_width, prf_RInt_height, espacio.width(), espacio.height(),
                       panel ? panel->height() : 0, izquierda, arriba);
  // The size actually used goes back into the preferences, so they hold the adjusted values and
  // not those first requested.
  prf_RInt_width = t.ancho;
  prf_RInt_height = t.alto;
  marco->setGeometry(izquierda, arriba, t.ancho, t.alto);
}

void TFEjecutarComandoSR::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  // The rest is done on the first show only. ActionUnChildExecute shows the window again on each
  // toggle, and without this check the size and position it had just restored would be replaced by
  // AplicarTamanio.
  if (mostrando_) return;
  mostrando_ = true;
  // A table copy that a data window left pending reaches the clipboard now.
  if (R_present && GrillaCopiadaAlClipboard && copiarTablaPendiente) {
    copiarTablaPendiente(*GrillaCopiadaAlClipboard);
    GrillaCopiadaAlClipboard = nullptr;
  }
  CargarListaObjetos();
  MemoR->setFocus();
  AplicarTamanio();
  // Activation is connected to the subwindow because that is what the main window's area
  // activates. Remembering it avoids a second connection, which would run FormActivate twice per
  // activation.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
      sub && sub != activacionConectada_) {
    activacionConectada_ = sub;
    connect(sub, &QMdiSubWindow::aboutToActivate, this, &TFEjecutarComandoSR::FormActivate);
  }
}

void TFEjecutarComandoSR::closeEvent(QCloseEvent* evento) {
  // On its own the window goes back into the main window's area, whose closing asks.
  if (subventana_) {
    evento->ignore();
    // A local copy is needed because ActionUnChildExecute clears subventana_ on the way back,
    // before the subwindow is asked to close.
    QMdiSubWindow* sub = subventana_;
    ActionUnChildExecute();
    sub->close();
    return;
  }
  QWidget::closeEvent(evento);
}

void TFEjecutarComandoSR::PrintDlg1Execute() {
  QPrinter impresora;
  // Calling an empty std::function throws, so it is tested first; without a dialog, or when the
  // user cancels, nothing is printed.
  if (ejecutarDialogoDeImpresion && ejecutarDialogoDeImpresion(impresora)) ImprimirEn(impresora);
}

void TFEjecutarComandoSR::ImprimirEn(QPrinter& impresora) {
  // The copies are handed to PrintRichText and the printer itself is set to one, so that they are
  // not multiplied: 3 in both places could give 9. A count below 1 is treated as 1.
  const int copias = std::max(impresora.copyCount(), 1);
  impresora.setCopyCount(1);
  MemoOutput->clear();
  // The output pane serves as the document to print, so whatever it showed is replaced by the
  // script's text and cleared afterwards.
  MemoOutput->setPlainText(MemoR->text());
  PrintRichText(*MemoOutput, Utf8DesdeQ(TabSetScripts->tabText(TabSetScripts->currentIndex())),
                kMargenDelScriptCm, kMargenDelScriptCm, kMargenDelScriptCm, kMargenDelScriptCm,
                TRichTextMeasurements::rtmCentimetres, copias, impresora);
  MemoOutput->clear();
}

// Only changes by the user get past the first test. The mark set here is what makes Timer2Timer
// write a backup and cerrarprograma ask before closing.
void TFEjecutarComandoSR::MemoRChange() {
  if (mostrandoScript_) return;
  if (activo_) activo_->editado = true;
  // The line count may have gained or lost a digit with this change, for example from 99 to 100
  // lines, so the gutter is measured again.
  MemoR->setMarginWidth(0, QString(DigitosDelMargen(MemoR->lines()) + 1, QLatin1Char('9')));
  ActualizarComandos();
}

}  // namespace corvana

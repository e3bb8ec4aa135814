// The output window's construction: the view, the hidden copy control, the tab set, the
// menus, the toolbar, the keys and gestures, and the showing of the selected result.
#include "analysis/ui/output_window.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QActionGroup>
#include <QtGui/QKeyEvent>
#include <QtGui/QTextBlock>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QFontDialog>
#include <QtWidgets/QGesture>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "analysis/result_document.h"
#include "analysis/ui/result_view_qt.h"
#include "core/services/globals.h"
#include "core/services/preferences.h"
#include "core/ui/name_entry_dialog.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "texts/analysis.h"
#include "texts/shared.h"

namespace corvana {

namespace {

constexpr int kTamanoMinimo = 6;
constexpr int kTamanoMaximo = 72;
constexpr int kTamanoMaximoDelMenu = 26;
constexpr int kMaximosDeCaracteres[] = {25, 30, 35, 40, 45, 50, 60};
constexpr int kMinimoDeCaracteres = 25;
const char* const kPreferenciaDeMaximo = "prf_MaximoTamanoStringEnTablasDeResultados";

QAction* Accion(QObject* dueno, const char* nombre, IdTexto texto) {
  auto* a = new QAction(QTexto(texto), dueno);
  a->setObjectName(QString::fromLatin1(nombre));
  return a;
}

// The font dialog of fixed-pitch fonts.
std::optional<QFont> DialogoDeFuente(QWidget* dueno, const QFont& inicial) {
  QFontDialog dialogo(inicial, dueno);
  dialogo.setOption(QFontDialog::MonospacedFonts);
  if (dialogo.exec() != QDialog::Accepted) return std::nullopt;
  return dialogo.selectedFont();
}

}  // namespace

TOutPutForm::TOutPutForm(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("OutPutForm"));
  setWindowTitle(QTexto(Texto::MenuResultados));
  setProperty("Tag", -10);

  memo1 = new QTextEdit(this);
  memo1->setObjectName(QStringLiteral("memo1"));
  memo1->setReadOnly(true);
  memo1->setLineWrapMode(QTextEdit::NoWrap);
  memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo1->setContextMenuPolicy(Qt::CustomContextMenu);
  QFont fuente(QStringLiteral("Courier New"));
  fuente.setStyleHint(QFont::Monospace);
  fuente.setFixedPitch(true);
  fuente.setPixelSize(13);
  AplicarFuente(fuente);
  memo1->setPlainText(QTexto(Texto::NoHayResultadosDisponibles));

  RichEdit1 = new QTextEdit(this);
  RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
  RichEdit1->setLineWrapMode(QTextEdit::NoWrap);
  RichEdit1->hide();

  TabSet = new QTabBar(this);
  TabSet->setObjectName(QStringLiteral("TabSet"));
  TabSet->setShape(QTabBar::RoundedSouth);
  TabSet->setExpanding(false);
  TabSet->setUsesScrollButtons(true);
  TabSet->setContextMenuPolicy(Qt::CustomContextMenu);

  CrearAcciones();
  CrearMenus();
  CrearBarra();

  auto* capa = new QVBoxLayout(this);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->setSpacing(0);
  capa->addWidget(ToolBar1);
  capa->addWidget(memo1, 1);
  capa->addWidget(TabSet);

  connect(TabSet, &QTabBar::currentChanged, this, [this](int i) {
    Resultados.Seleccionar(i);
    if (formatearresultados) VerClick(true);
  });
  connect(TabSet, &QTabBar::tabBarClicked, this, [this] { TabSetClick(); });
  connect(memo1, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    AlAbrirPopup();
    PopupMenu1->popup(memo1->viewport()->mapToGlobal(p));
  });
  connect(TabSet, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    ItemRenombrar->setEnabled(TabSet->count() > 0);
    PopupTabSet->popup(TabSet->mapToGlobal(p));
  });
  memo1->installEventFilter(this);
  memo1->viewport()->installEventFilter(this);
  TabSet->installEventFilter(this);
  grabGesture(Qt::SwipeGesture);
  grabGesture(Qt::PinchGesture);

  elegirFuente = [this](const QFont& inicial) { return DialogoDeFuente(this, inicial); };
  ejecutarDialogoDeImpresion = [this](QPrinter& impresora) {
    QPrintDialog dialogo(&impresora, this);
    return dialogo.exec() == QDialog::Accepted;
  };
  pedirNombre = [](const std::string& titulo, const std::string& propuesto) {
    return IngresarNombre(titulo, propuesto);
  };
  ActualizarHabilitacion();
  InstalarOutPutForm(this);
}

TOutPutForm::~TOutPutForm() {
  if (OutPutForm() == this) InstalarOutPutForm(nullptr);
}

void TOutPutForm::CrearAcciones() {
  const auto conectar = [this](QAction* a, auto&& f) { connect(a, &QAction::triggered, this, f); };
  QStyle* s = style();
  ActionCargarResultados = Accion(this, "ActionCargarResultados", Texto::ItemCargarResultados);
  ActionCargarResultados->setIcon(s->standardIcon(QStyle::SP_DialogOpenButton));
  conectar(ActionCargarResultados, [this] { CargarResultadosClick(); });
  ActionGuardarResultados = Accion(this, "ActionGuardarResultados", Texto::ItemGuardarResultados);
  ActionGuardarResultados->setIcon(s->standardIcon(QStyle::SP_DialogSaveButton));
  conectar(ActionGuardarResultados, [this] { GuardarResultadosClick(); });
  ActionIncrementarDecimales =
      Accion(this, "ActionIncrementarDecimales", Texto::IncrementarDecimales);
  ActionIncrementarDecimales->setText(QStringLiteral(".0+"));
  ActionIncrementarDecimales->setToolTip(QTexto(Texto::IncrementarDecimales));
  conectar(ActionIncrementarDecimales, [this] { CambiarDecimales(1); });
  ActionDisminuirDecimales = Accion(this, "ActionDisminuirDecimales", Texto::DisminuirDecimales);
  ActionDisminuirDecimales->setText(QStringLiteral(".0-"));
  ActionDisminuirDecimales->setToolTip(QTexto(Texto::DisminuirDecimales));
  conectar(ActionDisminuirDecimales, [this] { CambiarDecimales(-1); });
  ActionFuente = Accion(this, "ActionFuente", Texto::ItemTipografia);
  conectar(ActionFuente, [this] { TipografiaClick(kTamanoMaximo); });
  ActionOutputAgrandarLetras = new QAction(QStringLiteral("A+"), this);
  ActionOutputAgrandarLetras->setObjectName(QStringLiteral("ActionOutputAgrandarLetras"));
  conectar(ActionOutputAgrandarLetras, [this] { CambiarTamano(1); });
  ActionOutputREducirLetras = new QAction(QStringLiteral("A-"), this);
  ActionOutputREducirLetras->setObjectName(QStringLiteral("ActionOutputREducirLetras"));
  conectar(ActionOutputREducirLetras, [this] { CambiarTamano(-1); });
  ActionModoPresentacion = Accion(this, "ActionModoPresentacion", Texto::ModoPresentacion);
  conectar(ActionModoPresentacion, [this] { ModoPresentacionClick(); });
  ActionCopiar = Accion(this, "ActionCopiar", Texto::ItemCopiar);
  conectar(ActionCopiar, [this] { ItemResultadosCopiarClick(); });
  ActionPrintDlg = Accion(this, "ActionPrintDlg", Texto::ItemImprimir);
  conectar(ActionPrintDlg, [this] { ImprimirClick(); });
  ActionExportarRtf = Accion(this, "ActionExportarRtf", Texto::ExportarResultadoRtf);
  ActionExportarRtf->setText(QStringLiteral("RTF"));
  ActionExportarRtf->setToolTip(QTexto(Texto::ExportarResultadoRtf));
  conectar(ActionExportarRtf, [this] { ExportarRtfClick(); });
  ActionResultadosATablas =
      Accion(this, "ActionResultadosATablas", Texto::ExportarTablasDeResultados);
  ActionResultadosATablas->setToolTip(QTexto(Texto::GenerarTablasDeDatosDeResultados));
  conectar(ActionResultadosATablas, [this] { ResultadosATablasClick(); });
  ActionBorrar = Accion(this, "ActionBorrar", Texto::ItemBorrar);
  ActionBorrar->setIcon(s->standardIcon(QStyle::SP_TrashIcon));
  conectar(ActionBorrar, [this] { Borrar(Borrado::Este); });
}

void TOutPutForm::CrearMenus() {
  const auto conectar = [this](QAction* a, auto&& f) { connect(a, &QAction::triggered, this, f); };
  // The decimals submenu exists twice, in the menu and in the view's pop-up.
  const auto decimales = [&](QMenu* menu, const char* notacion) {
    for (int d = 0; d <= 9; ++d) {
      QAction* a = menu->addAction(QString::number(d));
      a->setObjectName(QStringLiteral("%1Decimales%2").arg(menu->objectName()).arg(d));
      conectar(a, [this, d] { FijarDecimales(d); });
    }
    QAction* n = menu->addAction(QTexto(Texto::ItemNotacionExponencial));
    n->setObjectName(QString::fromLatin1(notacion));
    n->setCheckable(true);
    conectar(n, [this](bool activa) { NotacionExponencialClick(activa); });
    connect(menu, &QMenu::aboutToShow, this, [this, n] {
      const TResultado* r = Resultados.ResultadoSeleccionado();
      n->setChecked(r && r->GetNotacionExponencial());
    });
    return n;
  };

  MenuResultados = new QMenu(QTexto(Texto::MenuResultados), this);
  MenuResultados->setObjectName(QStringLiteral("MenuResultados"));
  MenuResultados->addAction(ActionCargarResultados);
  MenuResultados->addAction(ActionGuardarResultados);
  MenuDecimales = MenuResultados->addMenu(QTexto(Texto::ItemDecimales));
  MenuDecimales->setObjectName(QStringLiteral("MenuDecimales"));
  ItemNotacionExponencial = decimales(MenuDecimales, "ItemNotacionExponencial");
  MenuSeparador = MenuResultados->addMenu(QTexto(Texto::ItemSeparadorDeCampos));
  MenuSeparador->setObjectName(QStringLiteral("MenuSeparador"));
  const std::pair<const char*, std::pair<IdTexto, char>> separadores[] = {
      {"ItemEspacio", {Texto::ItemSeparadorEspacio, ' '}},
      {"ItemTabulador", {Texto::ItemSeparadorTabulador, '\t'}},
      {"ItemComa", {Texto::ItemSeparadorComa, ','}},
      {"ItemPuntoYComa", {Texto::ItemSeparadorPuntoYComa, ';'}},
  };
  auto* grupo = new QActionGroup(this);
  for (const auto& [nombre, item] : separadores) {
    QAction* a = Accion(this, nombre, item.first);
    a->setCheckable(true);
    a->setChecked(item.second == ' ');
    grupo->addAction(a);
    MenuSeparador->addAction(a);
    const char c = item.second;
    conectar(a, [this, c] { FijarSeparador(c); });
  }
  ItemTipografia = Accion(this, "ItemTipografia", Texto::ItemTipografia);
  conectar(ItemTipografia, [this] { TipografiaClick(kTamanoMaximoDelMenu); });
  MenuResultados->addAction(ItemTipografia);
  ItemGuardarResultadoComoTabla =
      Accion(this, "ItemGuardarResultadoComoTabla", Texto::ItemExportarResultadoComoTabla);
  conectar(ItemGuardarResultadoComoTabla, [this] { ItemGuardarResultadoComoTablaClick(); });
  MenuResultados->addAction(ItemGuardarResultadoComoTabla);
  MenuMaximo = MenuResultados->addMenu(QTexto(Texto::ItemMaximoDeCaracteres));
  MenuMaximo->setObjectName(QStringLiteral("MenuMaximo"));
  for (const int n : kMaximosDeCaracteres) {
    QAction* a = MenuMaximo->addAction(QString::number(n));
    a->setObjectName(QStringLiteral("ItemMaximo%1").arg(n));
    a->setCheckable(true);
    conectar(a, [this, n] { FijarMaximoDeCaracteres(n); });
  }
  connect(MenuMaximo, &QMenu::aboutToShow, this, [this] {
    const int actual = std::max(BuscarEnListaparametros(preferencias, kPreferenciaDeMaximo).Entero,
                                kMinimoDeCaracteres);
    for (QAction* a : MenuMaximo->actions()) a->setChecked(a->text().toInt() == actual);
  });
  connect(MenuResultados, &QMenu::aboutToShow, this, [this] { AlAbrirMenuResultados(); });

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  PopupDecimales = PopupMenu1->addMenu(QTexto(Texto::ItemDecimales));
  PopupDecimales->setObjectName(QStringLiteral("PopupDecimales"));
  PopupNotacionExponencial = decimales(PopupDecimales, "PopupNotacionExponencial");
  PopupMenu1->addAction(ActionCopiar);
  PopupMenu1->addAction(ActionPrintDlg);
  QMenu* borrar = PopupMenu1->addMenu(QTexto(Texto::ItemBorrar));
  borrar->setObjectName(QStringLiteral("PopupBorrar"));
  const std::pair<const char*, std::pair<IdTexto, Borrado>> borrados[] = {
      {"ItemBorrarEste", {Texto::ItemBorrar, Borrado::Este}},
      {"ItemBorrarAnteriores", {Texto::ItemBorrarAnteriores, Borrado::EsteYAnteriores}},
      {"ItemBorrarPosteriores", {Texto::ItemBorrarPosteriores, Borrado::EsteYPosteriores}},
      {"ItemBorrarTodos", {Texto::ItemBorrarTodos, Borrado::Todos}},
  };
  for (const auto& [nombre, item] : borrados) {
    QAction* a = Accion(this, nombre, item.first);
    borrar->addAction(a);
    const Borrado que = item.second;
    conectar(a, [this, que] { Borrar(que); });
  }

  PopupTabSet = new QMenu(this);
  PopupTabSet->setObjectName(QStringLiteral("PopupTabSet"));
  ItemRenombrar = Accion(this, "ItemRenombrar", Texto::ItemRenombrar);
  conectar(ItemRenombrar, [this] { RenombrarClick(); });
  PopupTabSet->addAction(ItemRenombrar);
}

void TOutPutForm::CrearBarra() {
  ToolBar1 = new QToolBar(this);
  ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  for (QAction* a : {ActionCargarResultados, ActionGuardarResultados, ActionIncrementarDecimales,
                     ActionDisminuirDecimales, ActionFuente, ActionOutputAgrandarLetras,
                     ActionOutputREducirLetras, ActionModoPresentacion, ActionCopiar,
                     ActionPrintDlg, ActionExportarRtf, ActionResultadosATablas, ActionBorrar})
    ToolBar1->addAction(a);
}

void TOutPutForm::AlAbrirMenuResultados() {
  const bool hay = !Resultados.Vacia();
  for (QAction* a : MenuResultados->actions()) a->setEnabled(hay);
  ActionCargarResultados->setEnabled(true);
  MenuMaximo->menuAction()->setEnabled(true);
  for (QAction* a : MenuMaximo->actions()) a->setEnabled(true);
}

void TOutPutForm::AlAbrirPopup() {
  const bool hay = TabSet->count() > 0;
  for (QAction* a : PopupMenu1->actions()) a->setEnabled(hay);
  AlFrente();
}

void TOutPutForm::ActualizarHabilitacion() {
  const bool hay = !Resultados.Vacia();
  for (QAction* a : {ActionGuardarResultados, ActionIncrementarDecimales, ActionDisminuirDecimales,
                     ActionResultadosATablas})
    a->setEnabled(hay);
  for (QAction* a : {MenuDecimales->menuAction(), MenuSeparador->menuAction(), ItemTipografia,
                     ItemGuardarResultadoComoTabla})
    a->setEnabled(hay);
}

void TOutPutForm::SincronizarPestanas() {
  const QSignalBlocker bloqueo(TabSet);
  while (TabSet->count() > Resultados.Count()) TabSet->removeTab(TabSet->count() - 1);
  while (TabSet->count() < Resultados.Count()) TabSet->addTab(QString());
  for (int i = 0; i < Resultados.Count(); ++i)
    TabSet->setTabText(i, QDesdeUtf8(Resultados.Pestana(i)));
  TabSet->setCurrentIndex(Resultados.Seleccionado());
  ActualizarHabilitacion();
}

void TOutPutForm::SeleccionarPestana(int i) {
  if (!Resultados.Seleccionar(i)) return;
  SincronizarPestanas();
  if (formatearresultados) VerClick(true);
}

int TOutPutForm::Mostrado() const { return Resultados.IndiceDe(mostrado_); }

void TOutPutForm::VerClick(bool desdeTabSet) {
  TResultado* r = Resultados.ResultadoSeleccionado();
  if (!r || !activo) {
    memo1->clear();
    return;
  }
  AlFrente();
  if (r == mostrado_ && desdeTabSet) return;
  // The result that leaves the view keeps its place for when its tab is shown again.
  if (mostrado_ && mostrado_ != r) mostrado_->primerlineavisible = PrimeraLineaVisible();
  memo1->hide();
  memo1->clear();
  mostrado_ = r;
  // Results made in the same instant share a cache file name; their caches cannot be told
  // apart, so such a result is always rendered afresh.
  for (int i = 0; i < Resultados.Count(); ++i) {
    const TResultado* otro = Resultados.GetElResultado(i);
    if (otro != r && !r->GetSwapName().empty() && otro->GetSwapName() == r->GetSwapName())
      r->previamenteformateado = false;
  }
  try {
    VistaDeTextEditQt vista(*memo1);
    r->FormatResults(vista);
  } catch (...) {
    Ui().Error(std::string(TextoDe(Texto::ResultadosMuyLargos)));
  }
  memo1->show();
  MenuResultados->menuAction()->setVisible(true);
  DesplazarA(r->primerlineavisible);
}

void TOutPutForm::TabSetClick() {
  if (TabSet->currentIndex() < 0) {
    memo1->setPlainText(QTexto(Texto::NoHayResultadosDisponibles));
    return;
  }
  VerClick(true);
}

void TOutPutForm::Actualizar() {
  SeleccionarPestana(Resultados.Count() - 1);
  AlFrente();
}

int TOutPutForm::PrimeraLineaVisible() const {
  const QTextDocument* documento = memo1->document();
  const int y = memo1->verticalScrollBar()->value();
  const int posicion = documento->documentLayout()->hitTest(QPointF(0, y + 1), Qt::FuzzyHit);
  return std::max(documento->findBlock(posicion).blockNumber(), 0);
}

void TOutPutForm::DesplazarA(int linea) {
  QTextDocument* documento = memo1->document();
  const QTextBlock bloque = documento->findBlockByNumber(linea);
  if (!bloque.isValid()) return;
  const QRectF caja = documento->documentLayout()->blockBoundingRect(bloque);
  memo1->verticalScrollBar()->setValue(static_cast<int>(std::lround(caja.top())));
}

void TOutPutForm::AlFrente() {
  // Inside the main window the window is its subwindow; alone it is this widget.
  auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
  QWidget* ventana = sub ? static_cast<QWidget*>(sub) : this;
  if (ventana->isMinimized()) ventana->showNormal();
  if (!sub) return;
  sub->raise();
  if (sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
}

void TOutPutForm::Cerrar() {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
    sub->close();
  else
    close();
}

bool TOutPutForm::Maximizada() const {
  const auto* sub = qobject_cast<const QMdiSubWindow*>(parentWidget());
  return sub ? sub->isMaximized() : isMaximized();
}

void TOutPutForm::Normalizar() {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
    sub->showNormal();
  else
    showNormal();
}

bool TOutPutForm::Tecla(int tecla, Qt::KeyboardModifiers modificadores) {
  const Qt::KeyboardModifiers m = modificadores & (Qt::ControlModifier | Qt::ShiftModifier |
                                                   Qt::AltModifier | Qt::MetaModifier);
  if (m == Qt::ControlModifier) {
    switch (tecla) {
      case Qt::Key_Left:
        Avanzar(-1);
        return true;
      case Qt::Key_Right:
        Avanzar(1);
        return true;
      case Qt::Key_Up:
        CambiarTamano(1);
        return true;
      case Qt::Key_Down:
        CambiarTamano(-1);
        return true;
      case Qt::Key_C:
        ItemResultadosCopiarClick();
        return true;
      case Qt::Key_P:
        ImprimirClick();
        return true;
      default:
        return false;
    }
  }
  if (m == Qt::ShiftModifier && (tecla == Qt::Key_Left || tecla == Qt::Key_Right)) {
    Mover(tecla == Qt::Key_Left ? -1 : 1);
    return true;
  }
  if (m == Qt::NoModifier && tecla == Qt::Key_Delete) {
    Borrar(Borrado::Este);
    return true;
  }
  return false;
}

bool TOutPutForm::eventFilter(QObject* objeto, QEvent* evento) {
  switch (evento->type()) {
    case QEvent::ShortcutOverride: {
      // The window's keys win over the view's own editing keys and the main window's items.
      auto* k = static_cast<QKeyEvent*>(evento);
      const int t = k->key();
      const auto m = k->modifiers();
      const bool nuestra = (m == Qt::ControlModifier &&
                            (t == Qt::Key_Left || t == Qt::Key_Right || t == Qt::Key_Up ||
                             t == Qt::Key_Down || t == Qt::Key_C || t == Qt::Key_P)) ||
                           (m == Qt::ShiftModifier && (t == Qt::Key_Left || t == Qt::Key_Right)) ||
                           (m == Qt::NoModifier && t == Qt::Key_Delete);
      if (nuestra) {
        evento->accept();
        return true;
      }
      break;
    }
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(evento);
      if (Tecla(k->key(), k->modifiers())) return true;
      break;
    }
    case QEvent::Wheel:
      if (objeto == memo1->viewport()) {
        auto* w = static_cast<QWheelEvent*>(evento);
        if (w->modifiers() & Qt::ControlModifier) {
          const int delta = w->angleDelta().y();
          if (delta != 0) CambiarTamano(delta > 0 ? 1 : -1);
          return true;
        }
      }
      break;
    case QEvent::MouseButtonPress:
      // A click in the view keeps the user's place in the shown result.
      if (objeto == memo1->viewport() && mostrado_)
        mostrado_->primerlineavisible = PrimeraLineaVisible();
      break;
    default:
      break;
  }
  return QWidget::eventFilter(objeto, evento);
}

bool TOutPutForm::event(QEvent* evento) {
  if (evento->type() == QEvent::Gesture) {
    auto* g = static_cast<QGestureEvent*>(evento);
    if (auto* swipe = static_cast<QSwipeGesture*>(g->gesture(Qt::SwipeGesture));
        swipe && swipe->state() == Qt::GestureFinished) {
      if (swipe->horizontalDirection() == QSwipeGesture::Left) Avanzar(1);
      if (swipe->horizontalDirection() == QSwipeGesture::Right) Avanzar(-1);
    }
    // Every zoom event only enlarges the font.
    if (g->gesture(Qt::PinchGesture)) CambiarTamano(1);
    evento->accept();
    return true;
  }
  if (evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    if (Tecla(k->key(), k->modifiers())) return true;
  }
  return QWidget::event(evento);
}

void TOutPutForm::AplicarFuente(const QFont& fuente) {
  memo1->setFont(fuente);
  memo1->document()->setDefaultFont(fuente);
}

int TOutPutForm::TamanoActual() const {
  const QFont f = memo1->font();
  if (f.pointSizeF() > 0) return static_cast<int>(std::lround(f.pointSizeF()));
  return static_cast<int>(std::lround(f.pixelSize() * 72.0 / 96.0));
}

void TOutPutForm::FijarTamano(int puntos) {
  QFont f = memo1->font();
  f.setPointSize(std::clamp(puntos, kTamanoMinimo, kTamanoMaximo));
  AplicarFuente(f);
}

}  // namespace corvana

// The graph window's actions, menus, tool bar and keys, and the commands of its own: tab
// navigation, animation, the drawing road, the wheel, the menu by keyboard and the panel.
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolBar>
#include <algorithm>

#include "charts/drawing_road.h"
#include "charts/graph_collection.h"
#include "charts/graph_panel_link.h"
#include "charts/ui/graph_picture.h"
#include "charts/ui/graph_window.h"
#include "core/resource_strings.h"
#include "core/ui/qt_text.h"

namespace corvana {

namespace {

// An action whose caption is also its hint.
QAction* Accion(QObject* dueno, const char* nombre, Texto texto,
                const std::function<void()>& orden) {
  auto* a = new QAction(QTexto(texto), dueno);
  a->setObjectName(QString::fromLatin1(nombre));
  a->setToolTip(a->text());
  a->setStatusTip(a->text());
  if (orden) QObject::connect(a, &QAction::triggered, dueno, orden);
  return a;
}

}  // namespace

void TGraphForm::CrearAcciones() {
  ActionCopiar =
      Accion(this, "ActionCopiar", Texto::ItemCopiar, [this] { ItemGraficosCopiarClick(); });
  ActionAbrir = Accion(this, "ActionAbrir", Texto::ItemAbrirGrafico, [this] { ItemCargarClick(); });
  // Pasting graphs has no command: the button is shown disabled.
  ActionPegar = Accion(this, "ActionPegar", Texto::ItemPegar, {});
  ActionPegar->setEnabled(false);
  ActionBorrar =
      Accion(this, "ActionBorrar", Texto::AccionEliminarGrafico, [this] { ItemBorrarClick(); });
  ActionGrilla =
      Accion(this, "ActionGrilla", Texto::AccionMostrarOcultarGrilla, [this] { GrillaClick(); });
  ActionAgregarTexto = Accion(this, "ActionAgregarTexto", Texto::AccionAgregarTextoEnGrafico,
                              [this] { AgregarTextoClick(); });
  ActionAgrandarLetras = Accion(this, "ActionAgrandarLetras", Texto::AccionAumentarTipografia,
                                [this] { CambiarLetras(1); });
  ActionAchicarLetras = Accion(this, "ActionAchicarLetras", Texto::AccionDisminuirTipografia,
                               [this] { CambiarLetras(-1); });
  ActionLeyenda =
      Accion(this, "ActionLeyenda", Texto::AccionMostrarOcultarLeyenda, [this] { LeyendaClick(); });
  ActionFormatoRapido = Accion(this, "ActionFormatoRapido", Texto::AccionFormatoRapido,
                               [this] { FormatoRapidoClick(); });
  ActionFormatoRapido->setData(0);
  ActionDeshacer =
      Accion(this, "ActionDeshacer", Texto::ItemDeshacer, [this] { ItemDeshacerClick(); });
  ActionGuardar = Accion(this, "ActionGuardar", Texto::ItemGuardarGrafico,
                         [this] { ItemGraficosGuardarClick(); });
  ActionGuardarComo = Accion(this, "ActionGuardarComo", Texto::AccionGuardarGraficoComo,
                             [this] { ItemGuardarComoClick(); });
}

void TGraphForm::CrearMenus() {
  MainGraphPopUpMenu = new QMenu(this);
  MainGraphPopUpMenu->setObjectName(QStringLiteral("MainGraphPopUpMenu"));
  QMenu* grilla = MainGraphPopUpMenu->addMenu(QTexto(Texto::MenuGrilla));
  grilla->setObjectName(QStringLiteral("Grilla"));
  ItemGrillaVisible =
      Accion(this, "ItemGrillaVisible", Texto::ItemGrillaVisible, [this] { GrillaClick(); });
  ItemGrillaVisible->setCheckable(true);
  grilla->addAction(ItemGrillaVisible);
  PrimeraImagen =
      Accion(this, "PrimeraImagen", Texto::ItemPrimeraImagen, [this] { PrimerGrafico(); });
  PrimeraImagen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Home));
  UltimaImagen = Accion(this, "UltimaImagen", Texto::ItemUltimaImagen, [this] { UltimoGrafico(); });
  UltimaImagen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_End));
  ItemAnimar =
      Accion(this, "ItemAnimar", Texto::ItemAnimarGraficos, [this] { AnimarGraficosClick(); });
  ItemAnimar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
  ItemMostrarEnPanelSeparado =
      Accion(this, "ItemMostrarEnPanelSeparado", Texto::ItemMostrarEnPanelSeparado,
             [this] { MostrarEnPanelSeparadoClick(); });
  // The first and last items are hidden: kept out of the menu, since a hidden action loses
  // its key. The keys of the items work while the focus is in the window.
  MainGraphPopUpMenu->addActions({ItemAnimar, ItemMostrarEnPanelSeparado});
  for (QAction* a : {PrimeraImagen, UltimaImagen, ItemAnimar}) {
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(a);
  }

  PopupMenuTabSet = new QMenu(this);
  PopupMenuTabSet->setObjectName(QStringLiteral("PopupMenuTabSet"));
  PopupMenuTabSet->addAction(
      Accion(this, "ItemRenombrar", Texto::ItemRenombrar, [this] { RenombrarClick(); }));
}

void TGraphForm::CrearBarra() {
  ActionToolBar1->addActions({ActionGuardar, ActionGuardarComo, ActionBorrar, ActionAbrir,
                              ActionCopiar, ActionPegar, ActionGrilla, ActionLeyenda,
                              ActionDeshacer, ActionAgregarTexto, ActionAgrandarLetras,
                              ActionAchicarLetras, ActionFormatoRapido});
}

QAction* TGraphForm::Atajo(const char* nombre, QKeySequence tecla, std::function<void()> orden) {
  auto* a = new QAction(this);
  a->setObjectName(QString::fromLatin1(nombre));
  a->setShortcut(tecla);
  // Only while the focus is in this window, so that the other windows keep their keys.
  a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(a, &QAction::triggered, this, std::move(orden));
  addAction(a);
  return a;
}

void TGraphForm::CrearAtajos() {
  Atajo("AtajoAgrandarLetras", Qt::CTRL | Qt::Key_Up, [this] { CambiarLetras(1); });
  Atajo("AtajoAchicarLetras", Qt::CTRL | Qt::Key_Down, [this] { CambiarLetras(-1); });
  Atajo("AtajoAgrandarSimbolos", Qt::SHIFT | Qt::CTRL | Qt::Key_Up, [this] { CambiarSimbolos(1); });
  Atajo("AtajoAchicarSimbolos", Qt::SHIFT | Qt::CTRL | Qt::Key_Down,
        [this] { CambiarSimbolos(-1); });
  Atajo("AtajoSiguiente", Qt::CTRL | Qt::Key_Right, [this] { SiguienteGrafico(); });
  Atajo("AtajoAnterior", Qt::CTRL | Qt::Key_Left, [this] { AnteriorGrafico(); });
  Atajo("AtajoIntercambiarAnterior", Qt::SHIFT | Qt::Key_Left,
        [this] { IntercambiarConAnterior(); });
  Atajo("AtajoIntercambiarSiguiente", Qt::SHIFT | Qt::Key_Right,
        [this] { IntercambiarConSiguiente(); });
  Atajo("AtajoOcultarIdentificadores", Qt::CTRL | Qt::Key_Space,
        [this] { OcultarIdentificadoresClick(); });
  Atajo("AtajoMenu", Qt::CTRL | Qt::Key_M, [this] { MenuPorTeclado(); });
  Atajo("AtajoDibujo", Qt::SHIFT | Qt::CTRL | Qt::Key_F12, [this] { CambiarDibujoClick(); });
}

// --- Navigation.

void TGraphForm::SiguienteGrafico() {
  if (TabSet->count() > 0) TabSet->setCurrentIndex((TabSet->currentIndex() + 1) % TabSet->count());
}

void TGraphForm::AnteriorGrafico() {
  if (TabSet->count() > 0) TabSet->setCurrentIndex(std::max(TabSet->currentIndex() - 1, 0));
}

void TGraphForm::PrimerGrafico() {
  if (TabSet->count() > 0) TabSet->setCurrentIndex(0);
}

void TGraphForm::UltimoGrafico() {
  if (TabSet->count() > 0) TabSet->setCurrentIndex(TabSet->count() - 1);
}

void TGraphForm::IntercambiarConSiguiente() {
  const int i = TabSet->currentIndex();
  if (i >= 0 && i < TabSet->count() - 1) Intercambiar(i, i + 1);
}

void TGraphForm::IntercambiarConAnterior() {
  const int i = TabSet->currentIndex();
  if (i > 0) Intercambiar(i, i - 1);
}

void TGraphForm::Intercambiar(int i, int j) {
  if (!Graficos || j >= Graficos->Count()) return;
  const QString texto = TabSet->tabText(i);
  TabSet->setTabText(i, TabSet->tabText(j));
  TabSet->setTabText(j, texto);
  Graficos->Exchange(i, j);
  {
    // One switch, run below, on the graph now under tab j.
    const QSignalBlocker bloqueo(TabSet);
    TabSet->setCurrentIndex(j);
  }
  TabSetClick();
}

// --- Animation.

void TGraphForm::AnimarGraficosClick() {
  if (!Timer1->isActive() && TabSet->count() > 0)
    Timer1->start();
  else
    Timer1->stop();
}

void TGraphForm::AvanzarAnimacion() {
  if (TabSet->count() == 0 || !Graficos) return;
  const int siguiente = (TabSet->currentIndex() + 1) % TabSet->count();
  if (siguiente < Graficos->Count()) Graficos->GetGrafico(siguiente)->Setundoactivo(false);
  TabSet->setCurrentIndex(siguiente);
}

// --- The drawing road, the menu by keyboard and the panel.

void TGraphForm::CambiarDibujoClick() { CambiarCaminoDeDibujo(); }

void TGraphForm::MenuPorTeclado() {
  const QWidget* marco = Marco();
  MainGraphPopUpMenu->popup(QPoint(marco->x() + 100, marco->y() + 100));
}

void TGraphForm::MostrarEnPanelSeparadoClick() {
  if (!G || G->FPanel || !CreadorDePanel()) return;
  G->SetPanel(CreadorDePanel()(*G));
  if (G->FPanel) G->FPanel->Refrescar();
}

// --- Events.

bool TGraphForm::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == Image1) {
    if (evento->type() == QEvent::Resize && redimensionConectada_) FormResize();
    // A click on the picture ends the animation.
    if (evento->type() == QEvent::MouseButtonPress) Timer1->stop();
  }
  if (EventoDeEdicion(objeto, evento)) return true;
  return QWidget::eventFilter(objeto, evento);
}

void TGraphForm::keyPressEvent(QKeyEvent* evento) {
  MouseState.teclas = evento->modifiers();
  QWidget::keyPressEvent(evento);
}

void TGraphForm::wheelEvent(QWheelEvent* evento) {
  if (enRueda_) return;
  enRueda_ = true;
  // With Alt held some platforms turn the wheel sideways.
  const QPoint giro = evento->angleDelta();
  const int delta = giro.y() != 0 ? giro.y() : giro.x();
  const int paso = delta > 0 ? 1 : -1;
  const Qt::KeyboardModifiers teclas = evento->modifiers();
  if (delta != 0) {
    if (teclas & Qt::AltModifier) CambiarTamanioPorDefecto(paso);
    if (teclas & Qt::ControlModifier) CambiarLetras(paso);
    if (teclas & Qt::ShiftModifier) CambiarSeparador(paso);
  }
  enRueda_ = false;
  evento->accept();
}

}  // namespace corvana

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
#include "charts/palette.h"
#include "charts/ui/graph_picture.h"
#include "charts/ui/graph_tools_window.h"
#include "charts/ui/graph_window.h"
#include "core/ui/qt_text.h"
#include "texts/charts.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The tag by which the tools window's colour command knows the graph's background menu.
constexpr int kTagFondoDelGrafico = 5;

// An action whose caption is also its hint.
QAction* Accion(QObject* dueno, const char* nombre, IdTexto texto,
                const std::function<void()>& orden) {
  // The action belongs to dueno and is deleted with it. It is in no menu, tool bar or window yet:
  // the caller has to add it to one before the user can reach it.
  auto* a = new QAction(QTexto(texto), dueno);
  a->setObjectName(QString::fromLatin1(nombre));
  a->setToolTip(a->text());
  a->setStatusTip(a->text());
  // An empty command is left unconnected, as for ActionPegar, because calling an empty
  // std::function throws. With dueno as the context object, the connection ends when dueno is
  // destroyed.
  if (orden) QObject::connect(a, &QAction::triggered, dueno, orden);
  return a;
}

}  // namespace

// Runs before CrearMenus, which gives ActionDeshacer its key, and before CrearBarra, which puts
// these actions on the tool bar. Where the popup offers the same command it has an action of its
// own, so disabling ActionCopiar, for example, leaves ItemCopiar enabled.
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
  // The argument is a step, not a size: 1 enlarges and -1 reduces. The Ctrl+Up and Ctrl+Down keys
  // and the wheel with Ctrl held go through the same method with the same steps.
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

// Needs the actions of CrearAcciones, and must itself run before CrearMenuDeFormato, which inserts
// its entries in front of ItemAnimar. The entries appear in the order they are added here, so
// moving a block moves its entries in the popup.
void TGraphForm::CrearMenus() {
  MainGraphPopUpMenu = new QMenu(this);
  MainGraphPopUpMenu->setObjectName(QStringLiteral("MainGraphPopUpMenu"));
  QMenu& m = *MainGraphPopUpMenu;
  ItemCopiar = Accion(this, "ItemCopiar", Texto::ItemCopiar, [this] { ItemGraficosCopiarClick(); });
  // The key set here works across the window only after the loop further down gives the action its
  // context and adds it to the form.
  ItemCopiar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  ItemCopiarConFondoTransparente =
      Accion(this, "ItemCopiarConFondoTransparente", Texto::ItemCopiarConFondoTransparente,
             [this] { CopiarConFondoTransparenteClick(); });
  ItemCopiarComoJPG =
      Accion(this, "ItemCopiarComoJPG", Texto::ItemCopiarComoJPG, [this] { CopiarComoJPGClick(); });
  ItemCopiarComoBMP =
      Accion(this, "ItemCopiarComoBMP", Texto::ItemCopiarComoBMP, [this] { CopiarComoBMPClick(); });
  m.addActions({ItemCopiar, ItemCopiarConFondoTransparente, ItemCopiarComoJPG, ItemCopiarComoBMP});
  // The picture exports: the current graph at four times its size, or every graph.
  const auto exportar = [this, &m](const char* menu, IdTexto texto, const char* actual,
                                   const char* todos, const char* extension) {
    // The menu is captured by reference, which is fine because exportar runs only inside this
    // method.
    QMenu* sub = m.addMenu(QTexto(texto));
    sub->setObjectName(QString::fromLatin1(menu));
    // The extension is copied into a string, and each command captures its own copy, because the
    // commands run long after exportar has returned.
    const std::string ext = extension;
    sub->addAction(
        Accion(this, actual, Texto::ItemActual, [this, ext] { GuardarGraficoComo(ext, FactorDeExportacion); }));
    sub->addAction(
        Accion(this, todos, Texto::MuestreoTodos, [this, ext] { GuardarTodosComo(ext); }));
    return sub;
  };
  GuardarComoPNG =
      exportar("GuardarComoPNG", Texto::MenuGuardarComoPNG, "ItemPNGActual", "ItemPNGTodos", "png");
  GuardarComoJPG =
      exportar("GuardarComoJPG", Texto::MenuGuardarComoJPG, "ItemJPGActual", "ItemJPGTodos", "jpg");
  GuardarComoEMF =
      exportar("GuardarComoEMF", Texto::MenuGuardarComoEMF, "ItemEMFActual", "ItemEMFTodos", "emf");
  ItemGuardarGrafico = Accion(this, "ItemGuardarGrafico", Texto::ItemGuardarGrafico,
                              [this] { ItemGraficosGuardarClick(); });
  ItemGuardarComo = Accion(this, "ItemGuardarComo", Texto::AccionGuardarGraficoComo,
                           [this] { ItemGuardarComoClick(); });
  ItemAbrirGrafico =
      Accion(this, "ItemAbrirGrafico", Texto::ItemAbrirGrafico, [this] { ItemCargarClick(); });
  ItemAbrirGrafico->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  m.addActions({ItemGuardarGrafico, ItemGuardarComo, ItemAbrirGrafico});
  ColorDeFondo = m.addMenu(QTexto(Texto::MenuColorDeFondo));
  ColorDeFondo->setObjectName(QStringLiteral("ColorDeFondo"));
  // The palette of the graph's background: the tools window's colour command takes the
  // choice, by the menu's tag.
  ColorDeFondo->setProperty("Tag", kTagFondoDelGrafico);
  // GraphToolsForm is tested when a colour is chosen, not when the menu is built, so the tools
  // window may come or go in between; without it the choice does nothing. The menu pointer goes
  // along with the index so that the receiver can read the tag set above.
  TPaleta().ActualizarMenu(*ColorDeFondo, [menu = ColorDeFondo](int indice) {
    if (GraphToolsForm) emit GraphToolsForm->ColorDePaletaElegido(menu, indice);
  });
  ItemLeyenda = Accion(this, "ItemLeyenda", Texto::ItemMostrarLeyenda, [this] { LeyendaClick(); });
  // LeyendaClick reads this value as what to do next: 0 shows the legend and 1 hides it, and each
  // run flips it. Starting at 0, the first click sets the legend visible and stores 1, and the
  // second hides it and stores 0 again.
  ItemLeyenda->setData(0);
  m.addAction(ItemLeyenda);
  Grilla = m.addMenu(QTexto(Texto::MenuGrilla));
  Grilla->setObjectName(QStringLiteral("Grilla"));
  CrearMenuDeGrilla(*Grilla);
  ItemImprimir = Accion(this, "ItemImprimir", Texto::ItemImprimir, [this] { ItemImprimirClick(); });
  ItemImprimir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  ItemBorrar = Accion(this, "ItemBorrar", Texto::ItemBorrar, [this] { ItemBorrarClick(); });
  m.addActions({ItemImprimir, ItemBorrar});
  MenuBorrar = m.addMenu(QTexto(Texto::MenuBorrarVarios));
  MenuBorrar->setObjectName(QStringLiteral("MenuBorrar"));
  MenuBorrar->addAction(Accion(this, "ItemBorrarAnteriores", Texto::ItemBorrarAnteriores,
                               [this] { ItemBorrarAnterioresClick(); }));
  MenuBorrar->addAction(Accion(this, "ItemBorrarPosteriores", Texto::ItemBorrarPosteriores,
                               [this] { ItemBorrarPosterioresClick(); }));
  MenuBorrar->addAction(
      Accion(this, "ItemBorrarTodos", Texto::ItemBorrarTodos, [this] { ItemBorrartodosClick(); }));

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
  ItemAgregarSeriesMarcadas =
      Accion(this, "ItemAgregarSeriesMarcadas", Texto::ItemAgregarSeriesMarcadas,
             [this] { AgregarSeriesMarcadasClick(); });
  ItemTamanioDelGrafico = Accion(this, "ItemTamanioDelGrafico", Texto::ItemTamanioDelGrafico,
                                 [this] { TamanioDelGraficoClick(); });
  // The hidden items (undo, first and last graph) are kept out of the menu, since a hidden
  // action loses its key; the format items go in before the animation (CrearMenuDeFormato).
  m.addActions(
      {ItemAnimar, ItemMostrarEnPanelSeparado, ItemAgregarSeriesMarcadas, ItemTamanioDelGrafico});
  // The keys of the items work while the focus is in the window.
  ActionDeshacer->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  // Being a child of the form is not enough for a key: Qt looks a shortcut up through the widgets
  // the action was added to. PrimeraImagen, UltimaImagen and ActionDeshacer are not in this popup,
  // so without addAction here their keys would not reach the window. A new item with a key belongs
  // in this list too.
  for (QAction* a : {ItemCopiar, ItemAbrirGrafico, ActionDeshacer, ItemImprimir, PrimeraImagen,
                     UltimaImagen, ItemAnimar}) {
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(a);
  }

  // aboutToShow comes before the menu is drawn, whether it is opened by mouse or by
  // MenuPorTeclado, so what the handler changes is already seen in that opening.
  connect(MainGraphPopUpMenu, &QMenu::aboutToShow, this, [this] { MainGraphPopUpMenuPopup(); });

  PopupMenuTabSet = new QMenu(this);
  PopupMenuTabSet->setObjectName(QStringLiteral("PopupMenuTabSet"));
  ItemRenombrar = Accion(this, "ItemRenombrar", Texto::ItemRenombrar, [this] { RenombrarClick(); });
  PopupMenuTabSet->addAction(ItemRenombrar);
  connect(PopupMenuTabSet, &QMenu::aboutToShow, this, [this] { PopupMenuTabSetPopup(); });
}

void TGraphForm::CrearMenuDeGrilla(QMenu& menu) {
  // The menu toggles a checkable item before it runs the command, which toggles it itself.
  ItemGrillaVisible = Accion(this, "ItemGrillaVisible", Texto::ItemGrillaVisible, [this] {
    // Example with the grid hidden and the item unchecked: Qt checks the item, this line unchecks
    // it, and GrillaClick checks it again and takes that state as the grid's visibility. Without
    // this line the two toggles would cancel out. The tool bar's ActionGrilla calls GrillaClick
    // directly, as nothing toggles the item beforehand. setChecked does not emit triggered, so the
    // command does not call itself.
    ItemGrillaVisible->setChecked(!ItemGrillaVisible->isChecked());
    GrillaClick();
  });
  ItemGrillaVisible->setCheckable(true);
  menu.addAction(ItemGrillaVisible);
  MenuEspesorGrilla = menu.addMenu(QTexto(Texto::MenuEspesor));
  MenuEspesorGrilla->setObjectName(QStringLiteral("MenuEspesorGrilla"));
  const IdTexto espesores[] = {Texto::ItemUnPunto, Texto::ItemDosPuntos, Texto::ItemTresPuntos,
                             Texto::ItemCuatroPuntos};
  // The captions stand in order of thickness, so entry i means a pen width of i + 1: the third,
  // with i = 2, sets width 3. Reordering the array without changing this rule would give captions
  // the wrong widths.
  for (int i = 0; i < 4; ++i) {
    QAction* a = MenuEspesorGrilla->addAction(QTexto(espesores[i]));
    a->setData(i + 1);
    // The loop variable is captured by value, since it no longer exists when the entry is clicked.
    connect(a, &QAction::triggered, this, [this, i] { GrillaEspesorClick(i + 1); });
  }
  MenuColorGrilla = menu.addMenu(QTexto(Texto::CajaColor));
  MenuColorGrilla->setObjectName(QStringLiteral("MenuColorGrilla"));
  TPaleta().ActualizarMenu(*MenuColorGrilla, [this](int indice) { GrillaColorClick(indice); });
  // GrillaPopup sets the caption to show or hide according to the current graph's grid, so it has
  // to run at each opening: another graph may have been selected since the last one.
  connect(&menu, &QMenu::aboutToShow, this, [this] { GrillaPopup(); });
}

// The order of the list is the order of the buttons. The actions must already exist, as the tool
// bar is given the pointers as they are at this moment.
void TGraphForm::CrearBarra() {
  ActionToolBar1->addActions({ActionGuardar, ActionGuardarComo, ActionBorrar, ActionAbrir,
                              ActionCopiar, ActionPegar, ActionGrilla, ActionLeyenda,
                              ActionDeshacer, ActionAgregarTexto, ActionAgrandarLetras,
                              ActionAchicarLetras, ActionFormatoRapido});
}

// Makes an action that has a key but no caption and no place in a menu. The form owns it, so
// callers may ignore the returned pointer. The key must be one that no other action of the window
// uses: Qt treats a key shared within the same context as ambiguous and runs neither command.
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

// The keys here share the window with those set in CrearMenus (Ctrl with C, O, P, A, Z, Home and
// End), so a new one has to be checked against both places.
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
  Atajo("AtajoCasos", Qt::CTRL | Qt::Key_N, [this] { MostrarOcultarCasosClick(); });
  Atajo("AtajoSeriesSeleccionadas", Qt::CTRL | Qt::Key_S, [this] { MostrarOcultarSeriesClick(); });
  Atajo("AtajoEtiquetas", Qt::CTRL | Qt::Key_L, [this] { MostrarOcultarEtiquetasClick(); });
  // This action is kept in a member, unlike the others made here, so that its data can be reached
  // after this method ends.
  AtajoConectores =
      Atajo("AtajoConectores", Qt::CTRL | Qt::ALT | Qt::Key_C, [this] { ConectoresClick(); });
  AtajoConectores->setData(0);
  Atajo("AtajoMenu", Qt::CTRL | Qt::Key_M, [this] { MenuPorTeclado(); });
  Atajo("AtajoDibujo", Qt::SHIFT | Qt::CTRL | Qt::Key_F12, [this] { CambiarDibujoClick(); });
}

// --- Navigation.

void TGraphForm::SiguienteGrafico() {
  // Wraps round: with three tabs, index 2 goes to (2 + 1) % 3 = 0. With no tab selected the index
  // is -1, which gives 0. The count is tested first because a remainder by zero is undefined.
  if (TabSet->count() > 0) TabSet->setCurrentIndex((TabSet->currentIndex() + 1) % TabSet->count());
}

void TGraphForm::AnteriorGrafico() {
  // Does not wrap, unlike SiguienteGrafico: from index 0 the result is max(-1, 0) = 0, and since
  // the index is unchanged QTabBar emits no change and nothing is redrawn.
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
  // The last tab has no neighbour to the right, and -1 means that no tab is selected; both leave
  // everything as it is.
  if (i >= 0 && i < TabSet->count() - 1) Intercambiar(i, i + 1);
}

void TGraphForm::IntercambiarConAnterior() {
  const int i = TabSet->currentIndex();
  // Excludes the first tab, which has no neighbour to the left, and also -1, when no tab is
  // selected.
  if (i > 0) Intercambiar(i, i - 1);
}

// Swaps two graphs along with their captions and keeps the moved graph selected. With i = 1 and j
// = 2, the graph of tab 1 ends under tab 2 with its caption, and tab 2 becomes the current one, so
// repeating the key carries the same graph further along.
void TGraphForm::Intercambiar(int i, int j) {
  if (!Graficos || j >= Graficos->Count()) return;
  const QString texto = TabSet->tabText(i);
  TabSet->setTabText(i, TabSet->tabText(j));
  TabSet->setTabText(j, texto);
  // The collection and the tabs are matched by index alone, so both must be exchanged before the
  // switch below looks up the graph at j.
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
  // One command both starts and stops the animation. With no tabs the else branch runs, where
  // stopping an idle timer has no effect.
  if (!Timer1->isActive() && TabSet->count() > 0)
    Timer1->start();
  else
    Timer1->stop();
}

void TGraphForm::AvanzarAnimacion() {
  if (TabSet->count() == 0 || !Graficos) return;
  // After the last graph the animation goes back to the first, so it runs until it is stopped.
  const int siguiente = (TabSet->currentIndex() + 1) % TabSet->count();
  // Undo is turned off on the coming graph before the tab changes, so it is already off when the
  // switch runs. The index is checked against the collection because it was computed from the
  // number of tabs.
  if (siguiente < Graficos->Count()) Graficos->GetGrafico(siguiente)->Setundoactivo(false);
  TabSet->setCurrentIndex(siguiente);
}

// --- The drawing road, the menu by keyboard and the panel.

void TGraphForm::CambiarDibujoClick() { CambiarCaminoDeDibujo(); }

// Opened by key there is no click position, so the menu goes 100 pixels right of and below the
// frame's own position: a frame at (200, 150) gives (300, 250). popup returns at once and does not
// wait for a choice.
void TGraphForm::MenuPorTeclado() {
  const QWidget* marco = Marco();
  MainGraphPopUpMenu->popup(QPoint(marco->x() + 100, marco->y() + 100));
}

void TGraphForm::MostrarEnPanelSeparadoClick() {
  // A graph has at most one panel from here: a second request does nothing while FPanel is set.
  // The same goes when no panel creator is registered.
  if (!G || G->FPanel || !CreadorDePanel()) return;
  G->SetPanel(CreadorDePanel()(*G));
  // FPanel is read again rather than assumed, so a creator that yields no panel is tolerated.
  if (G->FPanel) G->FPanel->Refrescar();
}

// --- Events.

bool TGraphForm::eventFilter(QObject* objeto, QEvent* evento) {
  // The work on the picture does not consume the event: it still reaches EventoDeEdicion
  // afterwards. A press therefore stops the animation even when the editing code then takes the
  // event.
  if (objeto == Image1) {
    // Resizes are passed on only while redimensionConectada_ is set; otherwise the picture can
    // change size without running FormResize.
    if (evento->type() == QEvent::Resize && redimensionConectada_) FormResize();
    // A click on the picture ends the animation.
    if (evento->type() == QEvent::MouseButtonPress) Timer1->stop();
  }
  // Returning true ends the event here, so the watched object never receives it.
  if (EventoDeEdicion(objeto, evento)) return true;
  return QWidget::eventFilter(objeto, evento);
}

void TGraphForm::keyPressEvent(QKeyEvent* evento) {
  // The modifiers are stored before the base class handles the key, so they are up to date
  // whatever it does with the event.
  MouseState.teclas = evento->modifiers();
  QWidget::keyPressEvent(evento);
}

void TGraphForm::wheelEvent(QWheelEvent* evento) {
  // Drops a wheel event that arrives while an earlier one is still being handled, so the size
  // changes below cannot nest.
  if (enRueda_) return;
  enRueda_ = true;
  // With Alt held some platforms turn the wheel sideways.
  const QPoint giro = evento->angleDelta();
  // The vertical turn wins when there is one. A turn reported as x = 120, y = 0 gives 120, so the
  // wheel with Alt still works.
  const int delta = giro.y() != 0 ? giro.y() : giro.x();
  // Only the direction counts: 120 and 360 both give one step. A delta of 0 would give -1 here,
  // which is why the changes below are made only when it is not 0.
  const int paso = delta > 0 ? 1 : -1;
  const Qt::KeyboardModifiers teclas = evento->modifiers();
  if (delta != 0) {
    // The three tests are independent, so modifiers held together add up: Ctrl and Shift change
    // both the letters and the separator in one turn.
    if (teclas & Qt::AltModifier) CambiarTamanioPorDefecto(paso);
    if (teclas & Qt::ControlModifier) CambiarLetras(paso);
    if (teclas & Qt::ShiftModifier) CambiarSeparador(paso);
  }
  enRueda_ = false;
  // Accepted even when no modifier was held, so the turn does not go on to a parent widget.
  evento->accept();
}

}  // namespace corvana

// The R script window's commands: made from the command table, placed on the toolbars and
// menus, bound to their handlers, and enabled as the window's state allows.
#include <Qsci/qsciscintilla.h>

#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <array>

#include "core/constants.h"
#include "core/ui/menu_helpers.h"
#include "core/ui/qt_text.h"
#include "r/console/search_state.h"
#include "r/console/ui/editor_search.h"
#include "r/console/ui/r_script_commands.h"
#include "r/console/ui/r_script_window.h"
#include "texts/console.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// A null entry stands for a separator. Any other entry must be the object name of an action
// already made for this window, so the menus can only be filled after CrearComandos.
void AgregarItemsDeVentanaR(QMenu& menu, const QWidget& ventana,
                            std::span<const char* const> items) {
  for (const char* nombre : items) {
    if (!nombre)
      menu.addSeparator();
    else
      menu.addAction(AccionDeVentanaR(ventana, nombre));
  }
}

}  // namespace

// The actions are children of the window itself, so the search stays at the first level and cannot
// pick up an action of the same name deeper in the widget tree. An unknown name gives null, and
// the callers here use the result straight away, so a name changed in the command table has to be
// changed in them too.
QAction* AccionDeVentanaR(const QWidget& ventana, const char* nombre) {
  return ventana.findChild<QAction*>(QString::fromLatin1(nombre), Qt::FindDirectChildrenOnly);
}

// Makes one action per table row, then binds handlers by looking the actions up by name. The
// toolbars, the editor, the tab strip and both object lists must exist before this runs.
void TFEjecutarComandoSR::CrearComandos() {
  for (const ComandoDeVentanaR& c : ComandosDeVentanaR()) {
    auto* a = new QAction(this);
    a->setObjectName(QString::fromLatin1(c.nombre));
    QString texto = QTexto(c.texto);
    const std::string_view lugares = c.lugares;
    // Qt takes a single ampersand in an action's text as a mnemonic mark, so for commands placed
    // only on ActionToolBar5 it is doubled to be shown as a character.
    if (lugares == "S") texto.replace(QLatin1Char('&'), QStringLiteral("&&"));
    a->setText(texto);
    // A command without a help text of its own shows its caption there, with the mnemonic marks
    // taken out: "&Abrir" gives "Abrir".
    const QString ayuda =
        c.ayuda == IdTexto{} ? QString(texto).remove(QLatin1Char('&')) : QTexto(c.ayuda);
    a->setToolTip(ayuda);
    a->setStatusTip(ayuda);
    if (*c.tecla) a->setShortcut(QKeySequence(QString::fromLatin1(c.tecla)));
    a->setEnabled(c.construido);
    if (lugares.find('O') != std::string_view::npos) {
      // The object list's own copy key, beside the editor's.
      a->setShortcutContext(Qt::WidgetShortcut);
      // A WidgetShortcut action answers only while a widget that holds it has the focus, so it is
      // added to both lists. The editor can then use the same key without the two becoming
      // ambiguous.
      lbDataObjects->addAction(a);
      lbListaObjetos->addAction(a);
    } else {
      // These keys work while the focus is in the window or in one of its children, and leave the
      // rest of the program's keys alone.
      a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
      addAction(a);
    }
    // Each character of the places names one toolbar, so "14" puts the command on ActionToolBar1
    // and on ActionToolBar4. Other characters, "O" among them, give no toolbar. The buttons of a
    // bar follow the order of the table.
    for (char l : lugares) {
      QToolBar* barra = l == '1'   ? ActionToolBar1
                        : l == '2' ? ActionToolBar2
                        : l == '3' ? ActionToolBar3
                        : l == '4' ? ActionToolBar4
                        : l == 'L' ? ActionBuscarProximo
                        : l == 'S' ? ActionToolBar5
                                   : nullptr;
      if (barra) barra->addAction(a);
    }
  }
  const auto enlazar = [this](const char* nombre, auto manejador) {
    connect(AccionDeVentanaR(*this, nombre), &QAction::triggered, this, manejador);
  };
  enlazar("ActionCargarScript", [this] { ActionCargarScriptExecute(); });
  enlazar("ActionGuardarScript", [this] { ActionGuardarScriptExecute(); });
  enlazar("GuardarScriptComo", [this] { GuardarScriptComoExecute(); });
  enlazar("PrintDlg1", [this] { PrintDlg1Execute(); });
  enlazar("EditCopy1", [this] { MemoR->copy(); });
  enlazar("EditPaste1", [this] { EditPaste1Execute(); });
  enlazar("EditUndo1", [this] { MemoR->undo(); });
  enlazar("EditCut1", [this] { MemoR->cut(); });
  enlazar("EditSelectAll1", [this] { MemoR->selectAll(); });
  enlazar("ActionBuscar", [this] {
    Busqueda->ShowSearchReplaceDialog(false);
    // The dialog may have left another search text, on which the replace, next and previous
    // commands depend.
    ActualizarComandos();
  });
  enlazar("ActionBuscarReemplazar", [this] {
    Busqueda->ShowSearchReplaceDialog(true);
    ActualizarComandos();
  });
  // Next and previous share one search call and differ only in its second argument, the direction.
  enlazar("ActionBuscarProx", [this] { Busqueda->DoSearchReplaceText(false, false); });
  enlazar("ActionBuscarPrevio", [this] { Busqueda->DoSearchReplaceText(false, true); });
  enlazar("ActionCerrarScript", [this] { ActionCerrarScriptExecute(); });
  enlazar("ActionUnChild", [this] { ActionUnChildExecute(); });
  enlazar("ActionNuevoScript", [this] { ActionNuevoScriptExecute(); });
  enlazar("ActionPanelesHorizontales", [this] { ActionPanelesHorizontalesExecute(); });
  enlazar("ActionPanelesVerticales", [this] { ActionPanelesVerticalesExecute(); });
  connect(MemoR, &QsciScintilla::textChanged, this, [this] { MemoRChange(); });
  connect(TabSetScripts, &QTabBar::currentChanged, this, [this] { TabSetScriptsClick(); });
  CrearComandosDeEjecucion();
  CrearAyudasDelEditor();
  CrearComandosDeObjetos();
}

void TFEjecutarComandoSR::CrearMenus() {
  MenuR = new QMenu(QTexto(Texto::AccionVentanaR), this);
  MenuR->setObjectName(QStringLiteral("MenuR"));
  FijarIndiceDeGrupo(MenuR->menuAction(), GroupIndexforRMenu);
  for (const char* nombre : ItemsDelMenuR()) {
    // Null is tested first because a string_view cannot be made from a null pointer. "Ayuda" is no
    // action but the place where the help submenu is built.
    if (!nombre) {
      MenuR->addSeparator();
    } else if (std::string_view(nombre) == "Ayuda") {
      QMenu* ayuda = MenuR->addMenu(QTexto(Texto::MenuAyudaR));
      ayuda->setObjectName(QStringLiteral("MenuAyudaR"));
      AgregarItemsDeVentanaR(*ayuda, *this, ItemsDeLaAyudaR());
    } else {
      MenuR->addAction(AccionDeVentanaR(*this, nombre));
    }
  }
  PopupMenuEditor = new QMenu(this);
  PopupMenuEditor->setObjectName(QStringLiteral("PopupMenuEditor"));
  AgregarItemsDeVentanaR(*PopupMenuEditor, *this, ItemsDelMenuDelEditor());
  // With this policy the editor emits a signal instead of opening its own menu. The signal's point
  // is in widget coordinates, while popup needs screen ones.
  MemoR->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(MemoR, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PopupMenuEditor->popup(MemoR->mapToGlobal(p)); });
  PopupMenuObjetos = new QMenu(this);
  PopupMenuObjetos->setObjectName(QStringLiteral("PopupMenuObjetos"));
  AgregarItemsDeVentanaR(*PopupMenuObjetos, *this, ItemsDelMenuDeObjetos());
  lbDataObjects->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(lbDataObjects, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PopupMenuObjetos->popup(lbDataObjects->mapToGlobal(p)); });
  // The load and new-script buttons carry their related commands as drop-down menus.
  const auto desplegable = [this](const char* nombre, std::array<const char*, 2> items) {
    auto* menu = new QMenu(this);
    AgregarItemsDeVentanaR(*menu, *this, items);
    // widgetForAction gives null on a bar that doesn't carry the action, so the menu is set only
    // where the command has a button.
    for (QToolBar* barra : {ActionToolBar1, ActionBuscarProximo})
      if (auto* boton =
              qobject_cast<QToolButton*>(barra->widgetForAction(AccionDeVentanaR(*this, nombre)))) {
        boton->setMenu(menu);
        // In this mode a click on the button still runs the command, and only the arrow beside it
        // opens the menu.
        boton->setPopupMode(QToolButton::MenuButtonPopup);
      }
  };
  desplegable("ActionCargarScript", {"ActionOpenContribution", "OpenSweaveRnwfiles"});
  desplegable("ActionNuevoScript", {"ActionNuevaContribucion", "ActionNewSweaveScript"});
  // The active table and the network may have changed since the commands were last set.
  connect(MenuR, &QMenu::aboutToShow, this, [this] { ActualizarComandosDeObjetos(); });
}

// Finding needs text in the editor, while replace, next and previous need a search text from an
// earlier search. With a script loaded and nothing searched yet, only ActionBuscar is enabled of
// the four.
void TFEjecutarComandoSR::ActualizarComandos() {
  const bool conTexto = !MemoR->text().isEmpty();
  const bool conBusqueda = !gsSearchText.empty();
  AccionDeVentanaR(*this, "ActionGuardarScript")->setEnabled(conTexto && getprogramaeditado());
  AccionDeVentanaR(*this, "ActionBuscar")->setEnabled(conTexto);
  AccionDeVentanaR(*this, "ActionBuscarReemplazar")
      ->setEnabled(conBusqueda && !MemoR->isReadOnly());
  AccionDeVentanaR(*this, "ActionBuscarProx")->setEnabled(conBusqueda);
  AccionDeVentanaR(*this, "ActionBuscarPrevio")->setEnabled(conBusqueda);
  ActualizarComandosDeEjecucion();
  ActualizarComandosDelEditor();
}

bool TFEjecutarComandoSR::eventFilter(QObject* objeto, QEvent* evento) {
  // Returning true ends the event, so what the editor or the lists take never reaches the steps
  // below.
  if (EventoDelEditor(objeto, evento)) return true;
  if (EventoDeLasListas(objeto, evento)) return true;
  // A press on the tab strip first gives the active script the editor's lines and top line.
  if (objeto == TabSetScripts && evento->type() == QEvent::MouseButtonPress &&
      TabSetScripts->currentIndex() >= 0 && activo_) {
    // The filter runs before the tab strip handles the press, so the editor still holds the script
    // being left. The press itself goes on, and the strip then changes tab as usual.
    GuardarLineasEnElScript();
    activo_->Setfirstline(MemoR->firstVisibleLine());
  }
  // Ctrl+Up and Ctrl+Down in the output pane step its font.
  if (objeto == MemoOutput0 && evento->type() == QEvent::KeyPress) {
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    // The modifiers are compared as a whole, so Ctrl+Shift+Up is not taken and goes on to the
    // pane.
    if (tecla->modifiers() == Qt::ControlModifier &&
        (tecla->key() == Qt::Key_Up || tecla->key() == Qt::Key_Down)) {
      CambiarLetraDeSalida(tecla->key() == Qt::Key_Up ? 1 : -1);
      return true;
    }
  }
  return QWidget::eventFilter(objeto, evento);
}

}  // namespace corvana

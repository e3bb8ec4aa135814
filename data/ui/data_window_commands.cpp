// The data window's commands: its actions and items built from the command table, the
// "Datos" menu, the grid's pop-up menu and the tool bar, the dispatch of each command to
// its handler with the invoker's tag, and the enabling rules refreshed when the program is
// idle.
#include <QtCore/QAbstractEventDispatcher>
#include <QtGui/QAction>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolBar>

#include "core/ui/qt_text.h"
#include "data/table/clipboard.h"
#include "data/table/grilla.h"
#include "data/ui/command_icons.h"
#include "data/ui/data_window.h"
#include "data/ui/data_window_case_commands.h"
#include "data/ui/data_window_category_commands.h"
#include "data/ui/row_column_commands.h"
#include "data/window/data_tool_launchers.h"
#include "texts/data.h"
#include "texts/shared.h"

namespace corvana {

namespace {

const QKeySequence kCtrlI(Qt::CTRL | Qt::Key_I);

bool EsCopiarOPegar(std::string_view nombre) {
  return nombre == "ActionEditCopy" || nombre == "ActionEditPaste";
}

}  // namespace

void TDatos::CrearAcciones() {
  for (const ComandoDeDatos& c : ComandosDeDatos()) {
    auto* a = new QAction(this);
    a->setObjectName(QLatin1String(c.nombre));
    if (c.titulo) a->setText(QTexto(*c.titulo));
    else if (c.Comando() == "Decimales1Click")
      a->setText(QString::number(c.tag));
    if (c.pista) {
      a->setToolTip(QTexto(*c.pista));
      a->setStatusTip(QTexto(*c.pista));
    }
    a->setProperty("Tag", c.tag);
    if (c.icono) a->setIcon(IconoDeComando(c.icono));
    a->setVisible(!c.oculto);
    if (*c.atajo) a->setShortcut(QKeySequence(QString::fromLatin1(c.atajo)));
    // A data window's keys act while it has the focus, so that two open tables do not claim
    // the same key. Ctrl+C and Ctrl+V belong to the main window's Edit items, which act on
    // the active table the same way: the tool-bar actions only show them.
    if (EsCopiarOPegar(c.nombre)) {
      a->setShortcutContext(Qt::WidgetShortcut);
    } else {
      a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
      addAction(a);
    }
    connect(a, &QAction::triggered, this, [this, a] { EjecutarComando(a); });
    acciones_.emplace(c.nombre, a);
  }
  ActionGuardar = Accion("ActionGuardar");
  ActionGuardarComo = Accion("ActionGuardarComo");
  ActionOrdenar = Accion("ActionOrdenar");
  ActionAgrandarLetras = Accion("ActionAgrandarLetras");
  ActionAchicarLetras = Accion("ActionAchicarLetras");
  ActionBuscarMinimo = Accion("ActionBuscarMinimo");
  ActionBuscarMaximo = Accion("ActionBuscarMaximo");
  ActionContarFrecuencias = Accion("ActionContarFrecuencias");

  MenuDatos = ConstruirMenu(new QMenu(QTexto(Texto::MenuDatos), this), LugaresDelMenuDatos());
  MenuDatos->setObjectName(QStringLiteral("MenuDatos"));
  PopupMenu = ConstruirMenu(new QMenu(this), LugaresDelMenuEmergente());
  PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
  for (QMenu* menu : {MenuDatos, PopupMenu})
    connect(menu, &QMenu::aboutToShow, this, [this] {
      PopupMenuPopup();
      ActualizarAcciones();
    });
  for (const auto& [nombre, submenu] : submenus_)
    connect(submenu, &QMenu::aboutToShow, this, [this] { ActualizarAcciones(); });
  GrillaDisplay->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(GrillaDisplay, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& punto) { PopupMenu->popup(GrillaDisplay->mapToGlobal(punto)); });

  // The platform has no idle-time updates: the rules run once each time the event loop is
  // about to wait, while this window's table is the active one.
  if (QAbstractEventDispatcher* despachador = QAbstractEventDispatcher::instance())
    connect(despachador, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
      if (lastdata == LaTabla() && isActiveWindow()) ActualizarAcciones();
    });
  ConectarComandosPropios();
}

QMenu* TDatos::ConstruirMenu(QMenu* raiz, std::span<const LugarDeComando> lugares) {
  // The menu open at each level.
  std::vector<QMenu*> abiertos{raiz};
  for (const LugarDeComando& l : lugares) {
    abiertos.resize(static_cast<std::size_t>(l.nivel) + 1);
    QMenu* menu = abiertos.back();
    if (l.EsSeparador()) {
      menu->addSeparator();
    } else if (l.EsSubmenu()) {
      QMenu* sub = menu->addMenu(QTexto(*l.tituloDeSubmenu));
      sub->setObjectName(QLatin1String(l.nombre));
      sub->menuAction()->setObjectName(QLatin1String(l.nombre));
      submenus_.emplace(l.nombre, sub);
      abiertos.push_back(sub);
    } else if (QAction* a = Accion(l.nombre)) {
      menu->addAction(a);
    }
  }
  return raiz;
}

void TDatos::LlenarBarra() {
  ActionToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  for (const LugarDeComando& l : LugaresDeLaBarra()) {
    if (l.EsSeparador()) ActionToolBar->addSeparator();
    else if (QAction* a = Accion(l.nombre)) ActionToolBar->addAction(a);
  }
}

void TDatos::ConectarComandosPropios() {
  Conectar("ActionGuardar", [this](int) { GuardarTabla(); });
  Conectar("ActionGuardarComo", [this](int) { GuardarTablaComo(); });
  Conectar("ActionOrdenar", [this](int) { ItemOrdenarClick(); });
  Conectar("ActionAgrandarLetras", [this](int) { LaTabla()->AgrandarLetras(); });
  Conectar("ActionAchicarLetras", [this](int) { LaTabla()->AchicarLetras(); });
  Conectar("ActionCopiarNombreYDescripcionDeVariables",
           [this](int) { LaTabla()->CopiarNombreyDescripciondeVariables(); });
  ConectarBusqueda();
  for (const LanzadorDeHerramienta& l : LanzadoresDeHerramientas()) {
    const auto ejecutar = l.ejecutar;
    Conectar(l.comando, [this, ejecutar](int) {
      VentanaDelLanzador ventana;
      ventana.propia = LaTabla();
      ventana.actualizarBarraEstado = [this] { ActualizarBarraEstado(); };
      ventana.ajustarAnchoVentana = [](TGrilla& tabla) { tabla.AjustarAnchoVentana(); };
      ejecutar(ventana);
    });
  }
  // Rows, columns and the attributes of the selected columns.
  ConectarComandosDeFilasYColumnas(*this);
  ConectarComandosDeCasos(*this);
  ConectarComandosDeCategorias(*this);
}

QAction* TDatos::Accion(std::string_view nombre) const {
  const auto it = acciones_.find(nombre);
  return it == acciones_.end() ? nullptr : it->second;
}

QMenu* TDatos::Submenu(std::string_view nombre) const {
  const auto it = submenus_.find(nombre);
  return it == submenus_.end() ? nullptr : it->second;
}

void TDatos::Conectar(std::string_view comando, ManejadorDeComando manejador) {
  manejadores_.insert_or_assign(std::string(comando), std::move(manejador));
}

bool TDatos::EstaConectado(std::string_view comando) const {
  return manejadores_.find(comando) != manejadores_.end();
}

void TDatos::EjecutarComando(QAction* accion) {
  const ComandoDeDatos* c = ComandoDeDatosLlamado(accion->objectName().toStdString());
  if (!c) return;
  const auto it = manejadores_.find(c->Comando());
  if (it == manejadores_.end()) return;
  // A copy: the handler may connect commands again while it runs.
  const ManejadorDeComando manejador = it->second;
  manejador(accion->property("Tag").toInt());
}

void TDatos::ActualizarAcciones() {
  const EstadoDeComandos e = EstadoDeLaTabla(*LaTabla(), lastdata, PegadoDisponible());
  const auto habilitado = [this, &e](std::string_view comando) {
    if (!EstaConectado(comando) || !ComandoHabilitado(comando, e)) return false;
    const LanzadorDeHerramienta* lanzador = LanzadorDe(comando);
    return !lanzador || lanzador->disponible();
  };
  for (const ComandoDeDatos& c : ComandosDeDatos())
    if (QAction* a = Accion(c.nombre)) a->setEnabled(habilitado(c.Comando()));
  for (const char* decimales : {"ItemDecimales", "ItemDecimales1"})
    if (QMenu* m = Submenu(decimales)) m->menuAction()->setEnabled(ComandoHabilitado(decimales, e));

  // Ctrl+I inserts a row while whole rows (not all) are selected, a column while whole
  // columns (not all) are; otherwise neither holds it.
  const auto tomarCtrlI = [](QAction* a, bool toma) {
    const QKeySequence tecla = toma ? kCtrlI : QKeySequence();
    if (a->shortcut() != tecla) a->setShortcut(tecla);
  };
  tomarCtrlI(Accion("ActionInsertarFila"), FilasEnterasNoTodas(e));
  tomarCtrlI(Accion("ActionInsertarColumna"), ColumnasEnterasNoTodas(e));

  // A new icon repaints every place of the action: only when the look changes, or the
  // repaint would wake the idle loop again.
  const bool conDescripcion = !LaTabla()->Description.empty();
  if (conDescripcion_ == conDescripcion) return;
  conDescripcion_ = conDescripcion;
  QAction* descripcion = Accion("ActionMostrarEditarDescripcion");
  const QString pista = QTexto(conDescripcion ? Texto::DatosMostrarEditarDescripcion
                                              : Texto::DatosAgregarDescripcion);
  descripcion->setToolTip(pista);
  descripcion->setStatusTip(pista);
  descripcion->setIcon(
      IconoDeComando(conDescripcion ? "mostrar_descripcion" : "agregar_descripcion"));
}

void TDatos::PopupMenuPopup() {
  if (!lastdata) return;
  if (TablaDeVentana* ventana = VentanaDeTabla(lastdata))
    if (ventana->alTraerAlFrente) ventana->alTraerAlFrente();
}

void TDatos::TraerAlFrente() {
  if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    if (QMdiArea* area = marco->mdiArea()) area->setActiveSubWindow(marco);
    marco->show();
    marco->raise();
    return;
  }
  show();
  raise();
  activateWindow();
}

}  // namespace corvana

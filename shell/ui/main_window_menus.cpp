// The main window's menus: built from the command table, their pull-down rules, the update
// rules of the R actions, the dispatch of the items' clicks and the repeat command.
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include "core/platform/file_system.h"
#include "core/platform/internet.h"
#include "core/services/globals.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "data/table/grilla.h"
#include "r/r_commands.h"
#include "r/r_connector.h"
#include "shell/command_table.h"
#include "shell/estimated_models.h"
#include "shell/ui/analysis_launch.h"
#include "shell/ui/command_menus.h"
#include "shell/ui/help_menu_state.h"
#include "shell/ui/main_window.h"
#include "shell/ui/menu_font_size.h"
#include "shell/ui/shortcut_dispatch.h"
#include "shell/version_check.h"
#include "texts/shared.h"
#include "texts/shell.h"

namespace corvana {

namespace {

// The workspace's object names, as the connector lists them.
class NombresDeObjetos final : public LineasDeTexto {
 public:
  std::vector<std::string> Lineas() const override { return lineas; }
  void FijarLineas(const std::vector<std::string>& l) override { lineas = l; }
  void Agregar(const std::string& linea) override { lineas.push_back(linea); }
  void Limpiar() override { lineas.clear(); }
  std::vector<std::string> lineas;
};

// Whether R's workspace holds an object that passes the class test; any failure of the
// connector counts as none.
bool HayModeloEnR(std::string (*expresion)(const std::string&)) {
  if (!R_present || !RCon) return false;
  try {
    NombresDeObjetos objetos;
    CargarListaObjetos(objetos);
    return HayObjetoQueCumple(objetos.lineas, expresion, [](const std::string& e) {
      return RCon && RCon->booleanEvaluate(e);
    });
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

void TCorvaMainForm::CrearMenus() {
  QMenuBar* barra = menuBar();
  ConstruirMenus(*barra);
  FMenuArchivo = barra->findChild<QMenu*>(QStringLiteral("MenuArchivo"));
  FMenuVentanas = barra->findChild<QMenu*>(QStringLiteral("MenuVentanas"));
  FAccionDatos = barra->findChild<QAction*>(QStringLiteral("MenuDatos"));
  FAccionResultados = barra->findChild<QAction*>(QStringLiteral("MenuResultados"));
  FAccionAbrir = barra->findChild<QAction*>(QStringLiteral("ActionAbrir"));
  FSeparadorDeVentanas = barra->findChild<QAction*>(QStringLiteral("SeparadorVentanas"));
  FMostrarDialogoErrores = barra->findChild<QAction*>(QStringLiteral("ItemMostrarDialogoErrores"));
  FMostrarDialogoErrores->setCheckable(true);
  ConectarComandos();
  for (QMenu* menu : barra->findChildren<QMenu*>())
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { MenuAbierto(menu); });
  connect(FMenuVentanas, &QMenu::aboutToShow, this, &TCorvaMainForm::ListarVentanas);

  // The drawing-mode switch has no menu item, only its key.
  auto* modo = new QAction(this);
  modo->setObjectName(QStringLiteral("ActionDibujo"));
  modo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F12));
  MarcarComoAccionDeLista(modo);
  connect(modo, &QAction::triggered, this, &TCorvaMainForm::CambiarModoDeDibujo);
  addAction(modo);
  // So is the writing of the version document that the makers place on the update server.
  auto* documento = new QAction(this);
  documento->setObjectName(QStringLiteral("ActionGenerarArchivoVersion"));
  documento->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_U));
  MarcarComoAccionDeLista(documento);
  connect(documento, &QAction::triggered, this, [] { GenerarArchivoVersion_htm(); });
  addAction(documento);
  FAccionR = new QAction(QTexto(Texto::AccionVentanaR), this);
  FAccionR->setObjectName(QStringLiteral("ActionVentanaR"));
  FAccionR->setShortcut(QKeySequence(Qt::Key_F9));
  FAccionR->setEnabled(false);
  MarcarComoAccionDeLista(FAccionR);
  connect(FAccionR, &QAction::triggered, this, &TCorvaMainForm::AccionVentanaR);
  addAction(FAccionR);

  HabilitarItemsDeTabla(false);
  DeshabilitarPendientes(*barra);
  new DespachadorDeAtajos(this, [this]() -> QWidget* {
    VentanaHija* hija = HijaActiva();
    return hija ? hija->Widget() : nullptr;
  });
  // The platform has no idle-time updates: the cheap rules of actions that can be reached
  // without opening a menu run on a light timer; the rest run when their menu opens.
  auto* reloj = new QTimer(this);
  reloj->setObjectName(QStringLiteral("RelojDeAcciones"));
  connect(reloj, &QTimer::timeout, this, [this] { ActualizarAcciones(false); });
  reloj->start(500);
}

void TCorvaMainForm::ConectarComandos() {
  FComandosPropios = {
      {"ItemNuevaTabla", [this] { NuevaTabla(); }},
      {"ActionAbrir", [this] { AbrirDialogo(); }},
      {"ItemGuardarTabla", [this] { GuardarTabla(); }},
      {"ItemGuardarTablaComo", [this] { GuardarTablaComo(); }},
      {"ItemCerrarTabla", [this] { CerrarTablaClick(); }},
      {"ItemImprimir", [this] { Imprimir(); }},
      {"ItemAbrirDatosDePrueba", [this] { AbrirDatosDePrueba(); }},
      {"ItemAbrirRDataSet", [this] { itemAbrirRDataSetClick(); }},
      {"ItemSalir", [this] { close(); }},
      {"ItemCortar", [this] { Cortar(); }},
      {"ItemCopiar", [this] { Copiar(); }},
      {"ItemPegar", [this] { Pegar(); }},
      {"ItemCopiarConNombres", [this] { CopiarConNombres(); }},
      {"ItemPegarConNombres", [this] { PegarConNombres(); }},
      {"ItemDeshacer", [this] { Deshacer(); }},
      {"ItemSeleccionarTodo", [this] { SeleccionarTodo(); }},
      {"MenuDatos",
       [this] {
         TomarDatosDeLaTablaActiva();
         if (Datos) MostrarHija(Datos);
       }},
      {"ItemAbrirGrafico", [this] { AbrirGrafico(); }},
      {"ItemGuardarGrafico", [this] { GuardarGrafico(); }},
      {"ItemGuardarGraficoComo", [this] { GuardarGraficoComo(); }},
      {"ItemLeerArchivosMEV", [this] { LeerArchivoDeMicromatrices(true); }},
      {"ItemLeerArchivosGAL", [this] { LeerArchivoDeMicromatrices(false); }},
      {"ItemConvertirTablas", [this] { ConvertirTablas(); }},
      {"ItemCascada", [this] { FArea->cascadeSubWindows(); }},
      {"ItemOrdenarVertical", [this] { Ordenar(true); }},
      {"ItemOrdenarHorizontal", [this] { Ordenar(false); }},
      {"ItemMostrarDialogoErrores", [this] { MostrarDialogoErrores(); }},
      {"ItemTempDir", [this] { AbrirCarpetaTemporal(); }},
      // Items that run another command.
      {"ItemSuavizado", [this] { EjecutarComandoPorNombre("ItemSuavizadosYAjustes"); }},
      {"ItemMNLMExploracion", [this] { EjecutarComandoPorNombre("ItemMLMExploracion"); }},
  };
  for (QAction* item : menuBar()->findChildren<QAction*>()) {
    const FilaDeComando* fila = FilaDe(item);
    if (fila && (fila->clase == ClaseDeFila::Comando || fila->clase == ClaseDeFila::Titulo))
      connect(item, &QAction::triggered, this, [this, item] { EjecutarComando(item); });
  }
}

void TCorvaMainForm::EjecutarComando(QAction* item) {
  const FilaDeComando* fila = FilaDe(item);
  if (!fila) return;
  if (fila->clase == ClaseDeFila::Titulo) {
    Ui().Informacion(Formatear(Texto::CmdMensajeTituloDeSubmenu, Utf8DesdeQ(item->text())));
    return;
  }
  const std::string nombre = fila->nombre;
  for (const auto& [propio, accion] : FComandosPropios)
    if (propio == nombre) {
      accion();
      return;
    }
  // A copy: the handler may register commands again while it runs.
  if (const ManejadorDeComando* manejador = ManejadorDe(nombre)) {
    const ManejadorDeComando copia = *manejador;
    copia(item);
  }
}

void TCorvaMainForm::EjecutarComandoPorNombre(const std::string& nombre) {
  if (auto* item = menuBar()->findChild<QAction*>(QString::fromStdString(nombre)))
    EjecutarComando(item);
}

void TCorvaMainForm::ActualizarLastMenu(QAction* item) {
  if (!item) return;
  const QKeySequence repetir(Qt::CTRL | Qt::Key_R);
  // One item and one action hold the key at most; each kind keeps its own.
  QAction*& ultimo = EsAccionDeLista(item) ? LastMenuAction : LastMenuItem;
  if (ultimo && ultimo != item) ultimo->setShortcut({});
  ultimo = item;
  item->setShortcut(repetir);
  if (lastdata) lastdata->MiLastMenu = item;
}

void TCorvaMainForm::ActivarGraficos() {
  VentanaDeGraficos* graficos = CrearVentanaGrafica();
  if (!graficos) return;
  MostrarHija(graficos);
  graficos->Activar();
}

void TCorvaMainForm::TomarDatosDeLaTablaActiva() {
  if (!lastdata) return;
  for (const Hija& h : FHijas)
    if (auto* datos = dynamic_cast<VentanaDeDatos*>(h.ventana.get()))
      if (datos->LaTabla() == lastdata) Datos = datos;
}

EstadoDeMenus TCorvaMainForm::EstadoActual() const {
  EstadoDeMenus e;
  e.hayTabla = lastdata != nullptr;
  e.hayHijas = !FHijas.empty();
  e.tagActivo = TagActivo();
  e.tablaEditada = lastdata && lastdata->FEditada;
  e.R_present = R_present;
  e.R_direct = R_direct;
  const VentanaDeGraficos* graficos = VentanaGrafica();
  e.graficosConPestanas = graficos && graficos->CantidadDePestanas() > 0;
  e.tutorialMM = fs::Existe(DocumentoTutorialMM());
  e.tutorialMLGM = fs::Existe(DocumentoTutorialMLGM());
  return e;
}

void TCorvaMainForm::MenuAbierto(QMenu* menu) {
  TomarDatosDeLaTablaActiva();
  // The two Help menus with rules of their own read only what they need.
  if (menu->objectName() == QLatin1String("MenuAyuda")) {
    AplicarEstadoDeAyuda(*menu, EstadoDeAyudaActual());
    DeshabilitarPendientes(*menu);
    return;
  }
  if (menu->objectName() == QLatin1String("ItemTamanioTipografiaMenu")) {
    MarcarTamanioDeTipografia(*menu);
    return;
  }
  if (!AplicarReglasDelMenu(*menu, EstadoActual())) return;
  if (menu->objectName() == QLatin1String("MenuEstadisticas")) ActualizarAcciones(true);
}

void TCorvaMainForm::ActualizarAcciones(bool conR) {
  QMenuBar* barra = menuBar();
  // A command whose handler comes later stays disabled whatever its rule says.
  const auto fijar = [barra](const char* nombre, auto&& regla) {
    if (auto* a = barra->findChild<QAction*>(QLatin1String(nombre)))
      a->setEnabled(!EsComandoPendiente(nombre) && regla(a->isEnabled()));
  };
  FAccionR->setEnabled(R_present);
  const bool hayCamino = R_present || R_direct;
  fijar("ItemAsignarEstructuraMicromatrices", [](bool) { return lastdata != nullptr; });
  fijar("ItemVerificarSiHayUnaNuevaVersionDisponible", [](bool) { return isInternetConnected(); });
  fijar("ItemMLGMEstimacion", [hayCamino](bool antes) { return antes && hayCamino; });
  if (!conR) return;
  fijar("ItemMLMExploracion", [](bool antes) {
    if (R_present) return HayModeloEnR(ExpresionDeModeloLineal) || antes;
    if (R_direct) return HayArchivoDeModelo(RUTATEMPORAL, PatronesDeModelosLineales()) || antes;
    return antes;
  });
  fijar("ItemMLGMExploracion", [](bool) {
    if (R_present) return HayModeloEnR(ExpresionDeModeloGeneralizado);
    if (R_direct) return HayArchivoDeModelo(RUTATEMPORAL, PatronesDeModelosGeneralizados());
    return false;
  });
}

}  // namespace corvana

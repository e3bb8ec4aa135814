// The R script window's right-hand side: the object list with its filter tabs and commands,
// the package lists and the package commands, workspaces, R's help, and the moves of data
// between the program's tables and R.
#include <Qsci/qsciscintilla.h>

#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>
#include <algorithm>
#include <filesystem>

#include "core/platform/internet.h"
#include "core/services/file_names.h"
#include "core/services/globals.h"
#include "core/services/help_documents.h"
#include "core/services/preferences.h"
#include "core/services/r_names.h"
#include "core/services/r_string_literal.h"
#include "core/services/text_helpers.h"
#include "core/ui/name_entry_dialog.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "data/main_window_services.h"
#include "data/table/grilla.h"
#include "data/ui/data_window.h"
#include "r/console/r_objects.h"
#include "r/console/ui/r_choice_list_dialog.h"
#include "r/console/ui/r_data_set_dialog.h"
#include "r/console/ui/r_package_list_dialog.h"
#include "r/console/ui/r_script_window.h"
#include "r/data_to_r.h"
#include "r/r_commands.h"
#include "r/r_connector.h"
#include "r/r_package_installation.h"
#include "r/r_session.h"
#include "r/ui/text_lines_qt.h"
#include "texts/console.h"

namespace corvana {

namespace {

// The table files the open-tables command passes to R, by extension (letter case ignored).
constexpr const char* kExtensionesDeTablasParaR[] = {
    ".dbf", ".db", ".cdb", ".txt", ".dat", ".csv", ".xls", ".xlsx", ".pvdb", ".cdb2", ".rec"};

// Only the last extension counts, with its dot: "datos.v2.CSV" gives ".csv" and is accepted, while
// a name without an extension gives an empty text and is refused.
bool EsTablaParaR(const std::string& archivo) {
  const std::string extension =
      MinusculasLatinas(std::filesystem::path(archivo).extension().string());
  return std::any_of(std::begin(kExtensionesDeTablasParaR), std::end(kExtensionesDeTablasParaR),
                     [&](const char* e) { return extension == e; });
}

// Each turn removes one backslash of the first pair and searches again from the start, so longer
// runs shrink too: three in a row take two turns to become one.
std::string ConUnaBarra(std::string ruta) {
  for (std::size_t i; (i = ruta.find("\\\\")) != std::string::npos;) ruta.erase(i, 1);
  return ruta;
}

// The data window that shows the table, none when it has none.
TDatos* VentanaDeDatosDe(const TGrilla* tabla) {
  // Goes through all the widgets of the program, since a data window may be inside another window
  // or stand alone. The table is compared by address, not by name.
  for (QWidget* w : QApplication::allWidgets())
    if (auto* datos = qobject_cast<TDatos*>(w); datos && datos->LaTabla() == tabla) return datos;
  return nullptr;
}

}  // namespace

// Binds the commands and prepares the lists. The actions and lists must exist already, and a
// second run would connect every handler twice, so that one double click would act two times.
void TFEjecutarComandoSR::CrearComandosDeObjetos() {
  const auto enlazar = [this](const char* nombre, auto manejador) {
    connect(AccionDeVentanaR(*this, nombre), &QAction::triggered, this, manejador);
  };
  enlazar("ActionEliminarObjetos", [this] { ActionEliminarObjetosExecute(); });
  enlazar("ActionRenombrarObjeto", [this] { ActionRenombrarObjetoExecute(); });
  enlazar("ItemCopiarNombreDeObjeto", [this] { ItemCopiarNombreDeObjetoExecute(); });
  enlazar("ActionTrasferirTablaMatizoVectorAunaTablaCorvana",
          [this] { ActionTrasferirTablaMatizoVectorAunaTablaCorvanaExecute(); });
  enlazar("ActionCargarTablaActivaComoDataFrame",
          [this] { ActionCargarTablaActivaComoDataFrameExecute(); });
  enlazar("ActionAbrirTablaDatos", [this] { ActionAbrirTablaDatosExecute(); });
  enlazar("ActionDataSetR", [this] { ActionDataSetRExecute(); });
  enlazar("ActionCargarPaquete", [this] { ActionCargarPaqueteExecute(); });
  enlazar("ActionInstalarPaquete", [this] { ActionInstalarPaqueteExecute(); });
  enlazar("ActionInstalarPaqueteZipeado", [this] { ActionInstalarPaqueteZipeadoExecute(); });
  enlazar("ActionInstalarPaquetesZipeadosDesUnaCarpeta",
          [this] { ActionInstalarPaquetesZipeadosDesUnaCarpetaExecute(); });
  enlazar("ActionActualizarPaquetes", [this] { ActionActualizarPaquetesExecute(); });
  enlazar("ActionElegirUnEspejoCRAN", [this] { ActionElegirUnEspejoCRANExecute(); });
  enlazar("ActionSeleccionarRepositorio", [this] { ActionSeleccionarRepositorioExecute(); });
  enlazar("ActionCargarEspaciodeTrabajo", [this] { ActionCargarEspaciodeTrabajoExecute(); });
  enlazar("ActionSaveWorkSpace", [this] { ActionSaveWorkSpaceExecute(); });
  enlazar("ActionSaveWorkSpaceAs", [this] { ActionSaveWorkSpaceAsExecute(); });
  enlazar("HelpContents1", [this] { HelpContents1Execute(); });
  enlazar("HelpTopicSearch1", [this] { HelpTopicSearch1Execute(); });
  enlazar("ActionRSiteSearch", [this] { ActionRSiteSearchExecute(); });
  enlazar("ActionReferenceCard", [this] { ActionReferenceCardExecute(); });
  enlazar("ActionMostrarArgumentosdelaFuncion",
          [this] { ActionMostrarArgumentosdelaFuncionExecute(); });
  // The two dialogs are kept as replaceable functions, and the commands that use them check that
  // they are set. An empty result means cancelled, whereas an accepted empty field gives an empty
  // text.
  pedirNombreDeObjeto = [this](const std::string& nombre) -> std::optional<std::string> {
    TIngresoNombre dialogo(this);
    dialogo.sbDescripcion->setProperty("Tag", 1);
    dialogo.setWindowTitle(QTexto(Texto::TituloRenombrarObjeto));
    // The limit is set before the text because a line edit cuts a text longer than its limit at
    // the time.
    dialogo.Edit->setMaxLength(32767);
    dialogo.Edit->setText(QDesdeUtf8(nombre));
    if (dialogo.exec() != QDialog::Accepted) return std::nullopt;
    return Utf8DesdeQ(dialogo.Edit->text());
  };
  elegirDeLista = ElegirDeListaR;
  QFont letra(QStringLiteral("Arial"));
  letra.setPixelSize(13);
  for (QListWidget* lista : {lbListaObjetos, lbDataObjects}) {
    lista->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lista->setFont(letra);
    // Keys arrive at the list and mouse events at its viewport, so both are watched;
    // EventoDeLasListas maps either one to its list.
    lista->installEventFilter(this);
    lista->viewport()->installEventFilter(this);
    connect(lista, &QListWidget::itemDoubleClicked, this,
            [this, lista](QListWidgetItem* item) { MostrarObjeto(lista->row(item)); });
    // The selection and the current item can change separately, so both signals are followed. The
    // transfer state is renewed first because enabling the commands reads it.
    connect(lista, &QListWidget::itemSelectionChanged, this, [this] {
      ActualizarTransferencia();
      ActualizarComandosDeObjetos();
    });
    connect(lista, &QListWidget::currentItemChanged, this, [this] {
      ActualizarTransferencia();
      ActualizarComandosDeObjetos();
    });
  }
  connect(lbpacks, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { CargarPaqueteDeLaLista(lbpacks->row(item)); });
  connect(TabSet1, &QTabBar::currentChanged, this, [this](int pestana) { TabSet1Change(pestana); });
  // The help and argument commands work on the text selected in the editor, so they are refreshed
  // with it.
  connect(MemoR, &QsciScintilla::selectionChanged, this, [this] { ActualizarComandosDeObjetos(); });
  // Sets lblistaRObjetos for the first time and gives the commands their first state.
  TabSet1Change(0);
}

// Works only from state already at hand, asking R nothing, because it runs at every change of
// selection in the lists and in the editor. The commands still check their conditions when they
// run.
void TFEjecutarComandoSR::ActualizarComandosDeObjetos() {
  const bool conSeleccion = lblistaRObjetos && !lblistaRObjetos->selectedItems().isEmpty();
  // Counts the full list, not the filtered one: saving a workspace is possible even when the
  // current tab shows no objects.
  const bool conObjetos = lbListaObjetos->count() > 0;
  const bool conTexto = !SeleccionDelEditor().empty();
  const bool enLinea = isInternetConnected();
  const auto habilitar = [this](const char* nombre, bool si) {
    AccionDeVentanaR(*this, nombre)->setEnabled(si);
  };
  habilitar("ActionEliminarObjetos", R_present && conSeleccion);
  habilitar("ActionRenombrarObjeto", R_present && conSeleccion);
  habilitar("ItemCopiarNombreDeObjeto", conSeleccion);
  habilitar("ActionTrasferirTablaMatizoVectorAunaTablaCorvana",
            R_present && conSeleccion && focoTransferible_);
  habilitar("ActionCargarTablaActivaComoDataFrame", R_present && lastdata != nullptr);
  habilitar("ActionAbrirTablaDatos", R_present);
  habilitar("ActionDataSetR", R_present);
  habilitar("ActionCargarPaquete", R_present);
  habilitar("ActionInstalarPaquete", R_present && enLinea);
  habilitar("ActionInstalarPaqueteZipeado", R_present);
  habilitar("ActionInstalarPaquetesZipeadosDesUnaCarpeta", R_present);
  habilitar("ActionActualizarPaquetes", R_present && enLinea);
  habilitar("ActionElegirUnEspejoCRAN", R_present && enLinea);
  habilitar("ActionSeleccionarRepositorio", R_present && enLinea);
  habilitar("ActionCargarEspaciodeTrabajo", R_present);
  habilitar("ActionSaveWorkSpace", R_present && conObjetos);
  habilitar("ActionSaveWorkSpaceAs", R_present && conObjetos);
  habilitar("HelpContents1", R_present && conTexto);
  habilitar("HelpTopicSearch1", R_present && conTexto);
  habilitar("ActionRSiteSearch", R_present && conTexto && enLinea);
  habilitar("ActionReferenceCard", enLinea);
  habilitar("ActionMostrarArgumentosdelaFuncion", R_present && conTexto);
}

void TFEjecutarComandoSR::ActualizarTransferencia() {
  // Asked of R only when the focused object changes, not at every refresh of the commands.
  const std::string nombre = NombreEnfocado();
  // The tests run from cheap to costly and R is asked last, only when there is a focused name. The
  // answer is kept for ActualizarComandosDeObjetos.
  focoTransferible_ = R_present && RCon && !nombre.empty() && ObjetoTransferible(*RCon, nombre);
}

// Gives the names in the order of the visible list, whatever the order in which they were
// selected.
std::vector<std::string> TFEjecutarComandoSR::NombresSeleccionados() const {
  std::vector<std::string> nombres;
  if (!lblistaRObjetos) return nombres;
  for (int i = 0; i < lblistaRObjetos->count(); ++i)
    if (lblistaRObjetos->item(i)->isSelected())
      nombres.push_back(Utf8DesdeQ(lblistaRObjetos->item(i)->text()));
  return nombres;
}

// The focused item need not be selected: it is the one the keyboard stands on, and the list keeps
// it apart from the selection.
std::string TFEjecutarComandoSR::NombreEnfocado() const {
  if (!lblistaRObjetos || !lblistaRObjetos->currentItem()) return {};
  return Utf8DesdeQ(lblistaRObjetos->currentItem()->text());
}

std::string TFEjecutarComandoSR::SeleccionDelEditor() const {
  return SacarEspacio(Utf8DesdeQ(MemoR->selectedText()));
}

// Reads the objects and packages from R again and then rebuilds the current tab. Every command
// that changes R's workspace ends here, so the lists and the enabled commands match what R holds.
void TFEjecutarComandoSR::CargarListaObjetos() {
  if (R_present && RCon) {
    // Hidden while it is filled. TabSet1Change below shows it again when its tab is the current
    // one; on the other tabs it stays hidden as their source.
    lbListaObjetos->setVisible(false);
    LineasDeLista objetos(*lbListaObjetos);
    try {
      // The namespace is needed: this member has the same name and would hide the free function
      // that fills the list.
      corvana::CargarListaObjetos(objetos);
      // Within the same try, so an error while reading the objects also leaves the package lists
      // as they were.
      CargarListaLibrerias();
    } catch (const std::exception& e) {
      Ui().Error(e.what());
    }
  }
  TabSet1Change(TabSet1->currentIndex());
  MemoFunctionParameters->setVisible(false);
}

void TFEjecutarComandoSR::CargarListaLibrerias() {
  if (!R_present || !RCon) return;
  // Both lists are read before either is cleared, so if the reading fails with an exception the
  // old contents stay on screen.
  const ListasDePaquetes listas = LeerListasDePaquetes(*RCon);
  lbNameSpace->clear();
  for (const std::string& n : listas.cargados) lbNameSpace->addItem(QDesdeUtf8(n));
  lbpacks->clear();
  // A loaded package is drawn red.
  for (const std::string& p : listas.instalados) {
    // An item made with a list as parent adds itself at the end, and the list owns it.
    auto* item = new QListWidgetItem(QDesdeUtf8(p), lbpacks);
    const bool cargado =
        std::find(listas.cargados.begin(), listas.cargados.end(), p) != listas.cargados.end();
    item->setForeground(cargado ? Qt::red : Qt::black);
  }
}

// Tab 0 shows the full list and the others a filtered copy. lblistaRObjetos points to the one on
// view, and the object commands work through it. A negative tab, which a tab bar reports when none
// is current, counts as the first.
void TFEjecutarComandoSR::TabSet1Change(int pestana) {
  if (pestana <= 0) {
    lbDataObjects->setVisible(false);
    lbListaObjetos->setVisible(true);
    lblistaRObjetos = lbListaObjetos;
  } else {
    lbListaObjetos->setVisible(false);
    lbDataObjects->clear();
    lbDataObjects->setVisible(true);
    lblistaRObjetos = lbDataObjects;
    if (R_present && RCon) {
      try {
        // The filter starts from the full list, which keeps its items while hidden, so switching
        // tabs does not read the workspace's names again.
        for (const std::string& n :
             FiltrarObjetos(*RCon, LineasDeLista(*lbListaObjetos).Lineas(), pestana))
          lbDataObjects->addItem(QDesdeUtf8(n));
      } catch (const std::exception& e) {
        Ui().Error(e.what());
      }
    }
  }
  // The visible list is now another one, with its own selection.
  ActualizarComandosDeObjetos();
}

void TFEjecutarComandoSR::MostrarObjeto(int fila) {
  // The row refers to the visible list and is checked against it, so a row outside it does
  // nothing.
  if (!lblistaRObjetos || !RCon || fila < 0 || fila >= lblistaRObjetos->count()) return;
  const std::string nombre = Utf8DesdeQ(lblistaRObjetos->item(fila)->text());
  MuestraDeObjeto m;
  try {
    m = PrepararMuestraDeObjeto(*RCon, nombre, misRresultados);
  } catch (const std::exception& e) {
    Ui().Error(e.what());
    return;
  }
  LineasDeEditor salida(*MemoOutput);
  // When the command fails there is no title to add; its errors go to the error lines.
  if (!EjecutarComandoR(m.comando, lineasDeErrores_.get(), &salida, nullptr)) return;
  std::vector<std::string> lineas = salida.Lineas();
  // The title is put on top only after the command has written its output, by setting all the
  // lines again.
  lineas.insert(lineas.begin(), m.titulo);
  salida.FijarLineas(lineas);
}

void TFEjecutarComandoSR::ActionEliminarObjetosExecute() {
  if (!R_present || !RCon || !lblistaRObjetos) return;
  // Rows are collected in ascending order, so the first is the lowest; it is used again below to
  // place the selection.
  std::vector<int> filas;
  for (int i = 0; i < lblistaRObjetos->count(); ++i)
    if (lblistaRObjetos->item(i)->isSelected()) filas.push_back(i);
  if (filas.empty()) return;
  QListWidget* lista = lblistaRObjetos;
  try {
    // The rows stay valid during the loop because the list is not touched until the reload. An
    // error in R ends the loop, and the reload then shows what was really deleted.
    for (auto f = filas.rbegin(); f != filas.rend(); ++f)
      RCon->ENR(ComandoBorrarObjeto(Utf8DesdeQ(lista->item(*f)->text())));
  } catch (const std::exception& e) {
    Ui().Error(e.what());
  }
  CargarListaObjetos();
  // The item now at the lowest deleted position, when there is one.
  if (filas.front() < lblistaRObjetos->count()) {
    // After deleting rows 2 and 5 of 8, six items remain and row 2 is selected, the one that
    // followed the first deleted. If only the last rows went, nothing is selected here.
    lblistaRObjetos->setCurrentRow(filas.front(), QItemSelectionModel::ClearAndSelect);
  }
  try {
    // Has its own try, so R's garbage collection is requested even when a deletion failed.
    RCon->ENR("gc()");
  } catch (const std::exception& e) {
    Ui().Error(e.what());
  }
}

void TFEjecutarComandoSR::ActionRenombrarObjetoExecute() {
  if (!RCon || !lblistaRObjetos || NombresSeleccionados().empty() || !pedirNombreDeObjeto) return;
  // The focused item goes before the first selected one, so with several selected only one is
  // renamed.
  const std::string viejo =
      NombreEnfocado().empty() ? NombresSeleccionados().front() : NombreEnfocado();
  const std::optional<std::string> nuevo = pedirNombreDeObjeto(viejo);
  if (nuevo && !nuevo->empty() && *nuevo != viejo) {
    // The new name is looked for in the full list, because the filtered tab may not show the
    // object it would replace.
    const std::vector<std::string> todos = LineasDeLista(*lbListaObjetos).Lineas();
    const bool existe = std::find(todos.begin(), todos.end(), *nuevo) != todos.end();
    if (!existe ||
        Ui().PreguntarSiNo(Formatear(Texto::PreguntaReemplazarObjeto, *nuevo)) == Respuesta::Si) {
      // R has no rename, so the object is copied to the new name and the old one removed. The
      // removal depends on the copy having succeeded, otherwise the only copy would be lost.
      if (EjecutarComandoR(ComandoCopiarObjeto(*nuevo, viejo), lineasDeErrores_.get(), nullptr,
                           nullptr)) {
        try {
          RCon->ENR(ComandoBorrarObjeto(viejo));
        } catch (const std::exception& e) {
          Ui().Error(e.what());
        }
      }
    }
  }
  lblistaRObjetos->clearSelection();
  CargarListaObjetos();
}

void TFEjecutarComandoSR::ItemCopiarNombreDeObjetoExecute() {
  const std::vector<std::string> nombres = NombresSeleccionados();
  if (nombres.empty()) return;
  QGuiApplication::clipboard()->setText(QDesdeUtf8(TextoDeNombres(nombres)));
}

void TFEjecutarComandoSR::ActionTrasferirTablaMatizoVectorAunaTablaCorvanaExecute() {
  ServiciosDeVentanaPrincipal* principal = CorvaMainForm();
  const std::string nombre = NombreEnfocado();
  // R is asked again instead of relying on focoTransferible_, which holds the answer from the last
  // change of focus.
  if (!principal || !RCon || nombre.empty() || !ObjetoTransferible(*RCon, nombre)) return;
  CursorOcupadoGuard cursor;
  const TGrilla* antes = lastdata;
  principal->AbrirTabla(std::nullopt);
  // The call reports nothing here, so success is judged by the active table being a different one.
  // Without this test the object would be written into the table that was active before.
  if (!lastdata || lastdata == antes) return;
  try {
    TransferirObjetoATabla(*RCon, nombre);
  } catch (const std::exception& e) {
    Ui().Error(e.what());
  }
}

void TFEjecutarComandoSR::ActionCargarTablaActivaComoDataFrameExecute() {
  if (!R_present || !RCon || !lastdata) return;
  try {
    // The guard lives inside the try, so it is already released when the handler shows the error.
    CursorOcupadoGuard cursor;
    CargarTabla_R(*lastdata);
  } catch (const std::exception& e) {
    Ui().Error(e.what());
  }
  // Reloaded after a failure too, since part of the work may have reached R.
  CargarListaObjetos();
}

void TFEjecutarComandoSR::ActionAbrirTablaDatosExecute() {
  ServiciosDeVentanaPrincipal* principal = CorvaMainForm();
  if (!principal || !R_present) return;
  PedidoDeArchivo pedido;
  pedido.extensionPorDefecto = ".CDB2";
  std::string filtro;
  // The filter source is optional; when it is not set the filter is built from an empty text.
  if (filtrosDeApertura)
    for (const std::string& f : filtrosDeApertura()) filtro += f;
  pedido.filtro = FiltroParaDialogo(filtro);
  // Each file is opened as a table, passed to R as the active one and closed again before the
  // next. A file that is not a table of the accepted kinds is skipped without stopping the rest.
  for (const std::string& elegido : Ui().PedirArchivos(pedido)) {
    const std::string archivo = ConUnaBarra(elegido);
    if (!EsTablaParaR(archivo)) continue;
    principal->AbrirTabla(archivo);
    if (!lastdata) continue;
    ActionCargarTablaActivaComoDataFrameExecute();
    // The table of that file goes again, without a question: it is in R now.
    if (lastdata && Rname(lastdata->FFileName) == Rname(archivo)) {
      // Kept in a local because lastdata is the program's active table and may change while the
      // window closes.
      TGrilla* tabla = lastdata;
      tabla->SetEditada(false);
      if (TDatos* ventana = VentanaDeDatosDe(tabla)) {
        // Inside the main window the parent is the frame around the data window, and the frame is
        // what must be closed. A window standing alone has no such parent and is closed itself.
        auto* sub = qobject_cast<QMdiSubWindow*>(ventana->parentWidget());
        if (sub)
          sub->close();
        else
          ventana->close();
      }
    }
  }
}

void TFEjecutarComandoSR::ActionDataSetRExecute() {
  MostrarImportadorDeDataSetsDeR();
  CargarListaObjetos();
}

void TFEjecutarComandoSR::CargarPaqueteDeLaLista(int fila) {
  if (!RCon || fila < 0 || fila >= lbpacks->count()) return;
  CursorOcupadoGuard cursor;
  LineasDeEditor salida(*MemoOutput);
  EjecutarComandoR(ComandoCargarPaquete(Utf8DesdeQ(lbpacks->item(fila)->text())),
                   lineasDeErrores_.get(), &salida, nullptr);
  // Reads the lists again so that the newly loaded package is drawn as loaded.
  CargarListaLibrerias();
}

void TFEjecutarComandoSR::ActionCargarPaqueteExecute() {
  if (!R_present || !RCon || !elegirDeLista) return;
  const std::vector<std::string> paquetes = LeerListasDePaquetes(*RCon).instalados;
  // The dialog gives back positions in the list passed to it, not names, and an empty result when
  // nothing was chosen. With false as last argument one item is picked; the commands that pass
  // true take several.
  const std::vector<int> elegido =
      elegirDeLista(std::string(TextoDe(Texto::TituloCargarPaquete)), paquetes, {}, false);
  if (elegido.empty()) return;
  LineasDeEditor salida(*MemoOutput);
  EjecutarComandoR(ComandoCargarPaquete(paquetes[static_cast<std::size_t>(elegido.front())]),
                   lineasDeErrores_.get(), &salida, nullptr);
  CargarListaLibrerias();
}

void TFEjecutarComandoSR::ActionInstalarPaqueteExecute() {
  if (!R_present || !RCon) return;
  RFpackageListDialog = new TRFpackageListDialog(this);
  {
    // The inner block ends the busy cursor before the modal dialog opens.
    CursorOcupadoGuard cursor;
    // setRepositories returns the setting it replaces. The first call therefore makes the choice,
    // and the second stores that same choice in the variable while setting it again.
    EjecutarComandosR({"setRepositories(graphics=FALSE,ind=c(1,2))",
                       "misrepositoriosseleccionados=setRepositories(ind=c(1,2))"},
                      lineasDeErrores_.get(), nullptr, nullptr);
  }
  RFpackageListDialog->exec();
  delete RFpackageListDialog;
  // The pointer outlives this method, so it is cleared once the dialog is deleted and cannot lead
  // to a destroyed object.
  RFpackageListDialog = nullptr;
  CargarListaLibrerias();
}

void TFEjecutarComandoSR::ActionInstalarPaqueteZipeadoExecute() {
  if (!R_present) return;
  PedidoDeArchivo pedido;
  pedido.filtro = FiltroParaDialogo(std::string(TextoDe(Texto::FiltroPaquetesFuenteR)));
  const std::vector<std::string> archivos = Ui().PedirArchivos(pedido);
  if (archivos.empty()) return;
  InstalarPaquetesZipeadosEnLaLista(archivos);
  std::string nombres;
  // Only file names are shown, without folders: /tmp/a.tar.gz and /tmp/b.tar.gz become "a.tar.gz,
  // b.tar.gz".
  for (const std::string& a : archivos)
    nombres += (nombres.empty() ? "" : ", ") + std::filesystem::path(a).filename().string();
  Ui().Informacion(Formatear(Texto::PaqueteInstalado, nombres));
  CargarListaLibrerias();
}

void TFEjecutarComandoSR::ActionInstalarPaquetesZipeadosDesUnaCarpetaExecute() {
  PedidoDeArchivo pedido;
  pedido.filtro = FiltroParaDialogo(std::string(TextoDe(Texto::FiltroPaquetesFuenteR)));
  const std::vector<std::string> archivos = Ui().PedirArchivos(pedido);
  if (archivos.empty()) return;
  InstalarPaquetesZipeadosEnLaLista(archivos);
  CargarListaLibrerias();
}

void TFEjecutarComandoSR::ActionActualizarPaquetesExecute() {
  if (!R_present || !RCon || !elegirDeLista) return;
  const std::vector<std::string> viejos = PaquetesDesactualizados(*RCon);
  if (viejos.empty()) return;
  // Every outdated package starts ticked, so accepting at once updates them all. The marks must be
  // as many as the names.
  const std::vector<int> elegidos =
      elegirDeLista(std::string(TextoDe(Texto::TituloActualizarPaquetes)), viejos,
                    std::vector<bool>(viejos.size(), true), true);
  if (elegidos.empty()) return;
  std::vector<std::string> nombres;
  for (int i : elegidos) nombres.push_back(viejos[static_cast<std::size_t>(i)]);
  std::string vector = "c(";
  // Builds an R vector of quoted names, such as c("uno","dos"); the closing parenthesis is added
  // in the call below.
  for (std::size_t i = 0; i < nombres.size(); ++i)
    vector += (i ? "," : "") + LiteralDeR(nombres[i]);
  CursorOcupadoGuard cursor;
  // The installation gives its notices back as a list, and each is added to the error lines.
  for (const std::string& aviso : InstalarEnLaBibliotecaDeUsuario(vector + ")"))
    lineasDeErrores_->Agregar(aviso);
  CargarListaLibrerias();
}

void TFEjecutarComandoSR::ActionElegirUnEspejoCRANExecute() {
  if (!R_present || !RCon || !elegirDeLista) return;
  const std::vector<std::string> espejos = EspejosDeCran(*RCon);
  const std::vector<int> elegido =
      elegirDeLista(std::string(TextoDe(Texto::TituloEspejoCran)), espejos, {}, false);
  if (elegido.empty()) return;
  const std::string espejo = espejos[static_cast<std::size_t>(elegido.front())];
  // Stored before R is told, so the choice is kept in the preferences even if R refuses the
  // command.
  ActualizarPreferencias(kPreferenciaRepositorioCRAN, espejo);
  EjecutarComandoR(ComandoFijarEspejoCran(espejo), lineasDeErrores_.get(), nullptr, nullptr);
}

void TFEjecutarComandoSR::ActionSeleccionarRepositorioExecute() {
  if (!R_present || !RCon || !elegirDeLista) return;
  try {
    const std::vector<std::string> todos = RepositoriosDeR(*RCon);
    const std::vector<std::string> elegidos = RepositoriosElegidos(*RCon);
    // One mark per repository, in the same order as the names, so that those in use in R start
    // ticked.
    std::vector<bool> marcados;
    for (const std::string& r : todos)
      marcados.push_back(std::find(elegidos.begin(), elegidos.end(), r) != elegidos.end());
    const std::vector<int> marcadosAhora =
        elegirDeLista(std::string(TextoDe(Texto::TituloRepositorios)), todos, marcados, true);
    // Cancelling and unticking everything look the same here, and both leave R's repositories
    // unchanged.
    if (marcadosAhora.empty()) return;
    std::vector<int> posiciones;
    // The dialog counts from 0 and R from 1: rows 0 and 2 are sent as 1 and 3.
    for (int i : marcadosAhora) posiciones.push_back(i + 1);
    RCon->ENR(ComandoFijarRepositorios(posiciones));
  } catch (const std::exception&) {
    Ui().Error(std::string(TextoDe(Texto::NoSePudoCompletar)));
  }
}

void TFEjecutarComandoSR::cargarEspacioDeTrabajo(const std::string& ruta) {
  if (!RCon) return;
  {
    CursorOcupadoGuard cursor;
    try {
      RCon->ENR(ComandoCargarEspacioDeTrabajo(ruta));
      // Remembered only after R has loaded the file, because an error jumps over this line. The
      // name kept is thus that of a workspace that did load.
      nombreespaciodetrabajo = ruta;
    } catch (const std::exception& e) {
      Ui().Error(e.what());
    }
  }
  // Outside the block, so the cursor is normal again while the lists are rebuilt, and reached
  // after a failed load too.
  CargarListaObjetos();
}

void TFEjecutarComandoSR::ActionCargarEspaciodeTrabajoExecute() {
  if (!R_present) return;
  PedidoDeArchivo pedido;
  pedido.filtro = FiltroParaDialogo(std::string(TextoDe(Texto::FiltroEspacioDeTrabajo)));
  // The dialog starts in the active script's folder when that script has a file; otherwise the
  // choice of folder is left to the dialog.
  if (activo_ && !activo_->filename.empty())
    pedido.carpeta = std::filesystem::path(activo_->filename).parent_path().string();
  if (const std::optional<std::string> archivo = Ui().PedirArchivo(pedido))
    cargarEspacioDeTrabajo(*archivo);
}

void TFEjecutarComandoSR::GuardarEspacioDeTrabajoComo() {
  if (!RCon) return;
  PedidoDeArchivo pedido;
  pedido.guardar = true;
  pedido.filtro = FiltroParaDialogo(std::string(TextoDe(Texto::FiltroEspacioDeTrabajo)));
  pedido.extensionPorDefecto = ".RData";
  const std::optional<std::string> archivo = Ui().PedirArchivo(pedido);
  if (!archivo) return;
  try {
    RCon->ENR(ComandoGuardarEspacioDeTrabajo(*archivo));
    // As with loading, the name is taken over only when R has written the file without an error.
    nombreespaciodetrabajo = *archivo;
  } catch (const std::exception& e) {
    Ui().Error(e.what());
  }
}

void TFEjecutarComandoSR::ActionSaveWorkSpaceExecute() { GuardarEspacioDeTrabajoComo(); }

void TFEjecutarComandoSR::ActionSaveWorkSpaceAsExecute() {
  if (!RCon) return;
  if (nombreespaciodetrabajo.empty()) {
    GuardarEspacioDeTrabajoComo();
    return;
  }
  try {
    RCon->ENR(ComandoGuardarEspacioDeTrabajo(nombreespaciodetrabajo));
  } catch (const std::exception& e) {
    Ui().Error(e.what());
  }
}

// Shared by the three help commands, which differ only in the request they pass. It travels as an
// int and is turned back into PedidoDeAyuda here. The subject is the text selected in the editor,
// and without one nothing is run.
void TFEjecutarComandoSR::EjecutarAyuda(int pedido) {
  const std::string tema = SeleccionDelEditor();
  if (tema.empty() || !RCon) return;
  LineasDeEditor salida(*MemoOutput);
  EjecutarComandoR(ComandoDeAyuda(static_cast<PedidoDeAyuda>(pedido), tema, misRresultados),
                   lineasDeErrores_.get(), &salida, nullptr);
}

void TFEjecutarComandoSR::HelpContents1Execute() {
  EjecutarAyuda(static_cast<int>(PedidoDeAyuda::Pagina));
}
void TFEjecutarComandoSR::HelpTopicSearch1Execute() {
  EjecutarAyuda(static_cast<int>(PedidoDeAyuda::Busqueda));
}
void TFEjecutarComandoSR::ActionRSiteSearchExecute() {
  // The connection is checked again because the command's enabled state dates from the last
  // refresh.
  if (isInternetConnected()) EjecutarAyuda(static_cast<int>(PedidoDeAyuda::Sitio));
}

void TFEjecutarComandoSR::ActionReferenceCardExecute() {
  if (isInternetConnected()) AbrirHelp("RReferenceCard");
}

void TFEjecutarComandoSR::ActionMostrarArgumentosdelaFuncionExecute() {
  const std::string funcion = SeleccionDelEditor();
  if (funcion.empty() || !RCon) return;
  LineasDeEditor salida(*MemoOutput);
  EjecutarComandoR(ComandoArgumentosDeFuncion(funcion, misRresultados), lineasDeErrores_.get(),
                   &salida, nullptr);
}

bool TFEjecutarComandoSR::EventoDeLasListas(QObject* objeto, QEvent* evento) {
  // The window's own controls send events while it makes them.
  if (!lbListaObjetos || !lbDataObjects) return false;
  // An event counts for a list whether it came to the list or to its viewport; events of other
  // objects are left alone.
  QListWidget* lista =
      objeto == lbListaObjetos || objeto == lbListaObjetos->viewport() ? lbListaObjetos
      : objeto == lbDataObjects || objeto == lbDataObjects->viewport() ? lbDataObjects
                                                                       : nullptr;
  if (!lista) return false;
  if (evento->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Delete) {
    // Acts on the visible list, which is the one that can receive the key.
    ActionEliminarObjetosExecute();
    return true;
  }
  // Alt and a click on a function of R's workspace shows its definition in the scripts.
  if (evento->type() == QEvent::MouseButtonPress && RCon &&
      (static_cast<QMouseEvent*>(evento)->modifiers() & Qt::AltModifier)) {
    // The event's position is relative to the viewport, which is what itemAt expects.
    const QListWidgetItem* item =
        lista->itemAt(static_cast<QMouseEvent*>(evento)->position().toPoint());
    if (!item) return false;
    const std::string nombre = Utf8DesdeQ(item->text());
    const std::string literal = LiteralDeR(nombre);
    try {
      // Only an object of the workspace itself counts: with inherits=FALSE a function of the same
      // name in a package is not found. The && stops before is.function when the object does not
      // exist, and isTRUE reduces the result to a single true or false.
      if (RCon->booleanEvaluate("isTRUE(exists(" + literal +
                                ",envir=globalenv(),inherits=FALSE)&&is.function(" +
                                ObjetoGlobalDeR(nombre) + "))"))
        buscarfuncion(nombre);
    } catch (const std::exception& e) {
      Ui().Error(e.what());
    }
  }
  if (evento->type() == QEvent::ContextMenu) {
    // popup returns at once and the menu's actions do the rest. The event is consumed so that no
    // other context menu opens for it.
    PopupMenuObjetos->popup(static_cast<QContextMenuEvent*>(evento)->globalPos());
    return true;
  }
  return false;
}

}  // namespace corvana

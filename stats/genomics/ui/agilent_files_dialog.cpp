/*
 * Lets the user choose Agilent array files, pair them by position with sample names, set the
 * processing options and start the reading. `listas` holds files and names: MostrarListas redraws
 * both list widgets from it, and Opciones reads it rather than the widgets. The names pane is a
 * stack of a list and a text editor, whose text reaches `listas` only through ActionListoExecute.
 * Selecting a row in one list selects its partner in the other, and ActualizarAcciones derives the
 * available actions from the selection and the page shown.
 */
#include "stats/genomics/ui/agilent_files_dialog.h"

#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <optional>

#include "analysis/ui/analysis_form_qt.h"
#include "core/platform/system_clipboard.h"
#include "core/platform/text_file.h"
#include "core/resource_strings.h"
#include "core/services/globals.h"
#include "core/services/preferences.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "core/ui_services.h"
#include "texts/genomics.h"

namespace corvana {

namespace {

// The preference keys; three of them begin "pfr_", as the stored preferences spell them.
constexpr const char* kPrefFondo = "prf_Agilent4x_bgCorrectionItemIndex";
constexpr const char* kPrefOffset = "prf_Agilent4x_bgCorrectionOffSet";
// The normalisation index has one key per mode because each mode offers its own list of methods,
// so an index stored for one says nothing about the other.
constexpr const char* kPrefUnCanal = "pfr_Agilent4x_BetweenOneChannelItemIndex";
constexpr const char* kPrefDosCanales = "pfr_Agilent4x_BetweenTwoChannelsItemIndex";
constexpr const char* kPrefResumen = "prf_Agilent4x_summaryItemIndex";
constexpr const char* kPrefControles = "pfr_Agilent4x_omitircontroles";

// Inclusive maximum of the offset. The spin box takes it as it is, while the preference check,
// whose limit is exclusive, takes it plus one.
constexpr int kOffsetMaximoAgilent = 255;

QStringList ItemsDeRadioAgilent(std::span<const std::string_view> items) {
  QStringList lista;
  for (const std::string_view item : items) lista << QDesdeUtf8(item);
  return lista;
}

// A stored index when the list holds it and lies in [0, limite); otherwise the default.
int PreferenciaAgilentEnRango(const char* clave, int limite, int porDefecto) {
  const TRegistroParametrosDatos r = BuscarEnListaparametros(preferencias, clave);
  // Rejects a key that was not found, a missing value and an index outside the list, so a stale
  // preference cannot select an absent entry. With limit 256 for the offset, 255 is kept and 256
  // falls back to the default.
  if (r.indice < 0 || !EsValido(r.Valor) || r.Entero < 0 || r.Entero >= limite) return porDefecto;
  return r.Entero;
}

std::vector<std::string> LineasDelEditorAgilent(const QString& texto) {
  // Only empty lines at the end are dropped; inner ones stay, because names pair with files by
  // position. "a", "", "b", "" gives three names, the second one empty, and an empty text gives
  // none.
  QStringList lineas = texto.split(QLatin1Char('\n'));
  while (!lineas.isEmpty() && lineas.back().isEmpty()) lineas.removeLast();
  std::vector<std::string> resultado;
  for (const QString& linea : lineas) resultado.push_back(Utf8DesdeQ(linea));
  return resultado;
}

// Joins the names one per line, with no line break after the last, in the form that
// LineasDelEditorAgilent splits again.
QString TextoDelEditorAgilent(const std::vector<std::string>& lineas) {
  QStringList lista;
  for (const std::string& linea : lineas) lista << QDesdeUtf8(linea);
  return lista.join(QLatin1Char('\n'));
}

std::string CarpetaDelArchivoAgilent(const std::string& ruta) {
  const std::string carpeta = std::filesystem::path(ruta).parent_path().string();
  // Adds the closing slash only where it is lacking: "/datos/a.txt" gives "/datos/", "/a.txt"
  // gives "/", and a bare file name gives an empty folder.
  return carpeta.empty() || carpeta.back() == '/' ? carpeta : carpeta + "/";
}

std::string NombreDelArchivoAgilent(const std::string& ruta) {
  return std::filesystem::path(ruta).filename().string();
}

}  // namespace

// Any mode other than 2 is taken as 1, so the rest of the class needs to test only for 2. The
// order of the calls matters: the toolbars and the gene button use actions that must already
// exist, the preferences are loaded into existing controls, and the final refresh reads both lists
// and the OK button.
TF_R_Agilent4xOligonucletidosTxTFilesDialog::TF_R_Agilent4xOligonucletidosTxTFilesDialog(
    int modo_, QWidget* parent)
    : QDialog(parent), modo(modo_ == 2 ? 2 : 1) {
  setObjectName(QStringLiteral("F_R_Agilent4xOligonucletidosTxTFilesDialog"));
  setWindowTitle(QTexto(modo == 2 ? Texto::AgilentTituloDosCanales : Texto::AgilentTituloUnCanal));
  setModal(true);
  CrearAcciones();
  CrearControles();
  LeerPreferencias();
  if (R_present) OlvidarListasDeLecturasAnteriores();
  ActualizarAcciones();
}

void TF_R_Agilent4xOligonucletidosTxTFilesDialog::CrearAcciones() {
  // Builds a named action owned by the dialog and connected to its handler. The handlers run only
  // when triggered, so they may use ListMemo and the lists although CrearControles has not created
  // them yet.
  const auto accion = [this](const char* nombre, IdTexto texto, auto alActivar) {
    auto* a = new QAction(QTexto(texto), this);
    a->setObjectName(QString::fromLatin1(nombre));
    connect(a, &QAction::triggered, this, alActivar);
    return a;
  };
  FileOpen1 = accion("FileOpen1", Texto::AgilentElegirArchivos, [this] { FileOpen1Execute(); });
  FileOpen1->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
  FileOpenMaNames =
      accion("FileOpenMaNames", Texto::AgilentLeerNombres, [this] { FileOpenMaNamesExecute(); });
  FileOpenGeneIDs = accion("FileOpenGeneIDs", Texto::AgilentLeerFiltroDeGenes,
                           [this] { FileOpenGeneIDsExecute(); });
  FileOpenGeneIDs->setToolTip(QTexto(Texto::AgilentPistaFiltroDeGenes));
  FileSaveAs1 =
      accion("FileSaveAs1", Texto::AgilentGuardarNombres, [this] { FileSaveAs1Execute(); });
  ActionEditar = accion("ActionEditar", Texto::AgilentEditar, [this] { ActionEditarExecute(); });
  ActionListo = accion("ActionListo", Texto::AgilentListo, [this] { ActionListoExecute(); });
  ActionPegar = accion("ActionPegar", Texto::AgilentPegar, [this] { ListMemo->paste(); });
  ActionDeshacer = accion("ActionDeshacer", Texto::AgilentDeshacer, [this] { ListMemo->undo(); });
  ActionCortar = accion("ActionCortar", Texto::AgilentCortar, [this] { ListMemo->cut(); });
  // Removes the selected text without touching the clipboard, unlike the cut action.
  ActionBorrar = accion("ActionBorrar", Texto::AgilentBorrar,
                        [this] { ListMemo->textCursor().removeSelectedText(); });
  ActionSubirArchivo =
      accion("ActionSubirArchivo", Texto::AgilentSubir, [this] { MoverArchivo(-1); });
  ActionBajarArchivo =
      accion("ActionBajarArchivo", Texto::AgilentBajar, [this] { MoverArchivo(1); });
  ActionSubirNombre = accion("ActionSubirNombre", Texto::AgilentSubir, [this] { MoverNombre(-1); });
  ActionBajarNombre = accion("ActionBajarNombre", Texto::AgilentBajar, [this] { MoverNombre(1); });
  ActionSort_SampleNames = accion("ActionSort_SampleNames", Texto::AgilentOrdenar,
                                  [this] { ActionSort_SampleNamesExecute(); });
  ActionEliminarSeleccion = accion("ActionEliminarSeleccion", Texto::AgilentEliminarSeleccion,
                                   [this] { ActionEliminarSeleccionExecute(); });
  EditCopy2 = accion("EditCopy2", Texto::AgilentCopiarArchivos, [this] { EditCopy2Execute(); });
  EditCopy2->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
  for (QAction* a : {FileOpen1, EditCopy2}) {
    // Adding these two actions to the dialog with this context makes their shortcuts work while
    // the focus is in any of its child controls, not just in the toolbar that shows them.
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(a);
  }
}

void TF_R_Agilent4xOligonucletidosTxTFilesDialog::CrearControles() {
  gbArchivos = new QGroupBox(QTexto(Texto::AgilentMarcoArchivos), this);
  lbMicroarrayFileNames = new QListWidget(gbArchivos);
  lbMicroarrayFileNames->setObjectName(QStringLiteral("lbMicroarrayFileNames"));
  auto* barraArchivos = new QToolBar(gbArchivos);
  barraArchivos->addActions({FileOpen1, ActionSubirArchivo, ActionBajarArchivo, EditCopy2,
                             ActionEliminarSeleccion, ActionSort_SampleNames});
  auto* columnaArchivos = new QVBoxLayout(gbArchivos);
  columnaArchivos->addWidget(barraArchivos);
  columnaArchivos->addWidget(lbMicroarrayFileNames);

  gbNombres = new QGroupBox(QTexto(Texto::AgilentMarcoNombres), this);
  lbMANames = new QListWidget(gbNombres);
  lbMANames->setObjectName(QStringLiteral("lbMANames"));
  ListMemo = new QPlainTextEdit(gbNombres);
  ListMemo->setObjectName(QStringLiteral("ListMemo"));
  ListMemo->setFont(lbMANames->font());
  ListMemo->setStyleSheet(QStringLiteral("background-color: #d3d3d3;"));
  // Routes the editor's events through eventFilter, which needs them before the editor handles
  // them.
  ListMemo->installEventFilter(this);
  pilaNombres = new QStackedWidget(gbNombres);
  pilaNombres->addWidget(lbMANames);
  pilaNombres->addWidget(ListMemo);
  auto* barraNombres = new QToolBar(gbNombres);
  barraNombres->addActions({FileOpenMaNames, ActionEditar, ActionListo, ActionPegar, ActionDeshacer,
                            ActionCortar, ActionBorrar, FileSaveAs1, ActionSubirNombre,
                            ActionBajarNombre});
  auto* columnaNombres = new QVBoxLayout(gbNombres);
  columnaNombres->addWidget(barraNombres);
  columnaNombres->addWidget(pilaNombres);

  btGeneIDs = new QPushButton(QTexto(Texto::AgilentLeerFiltroDeGenes), this);
  btGeneIDs->setObjectName(QStringLiteral("btGeneIDs"));
  btGeneIDs->setToolTip(FileOpenGeneIDs->toolTip());
  // The button only triggers the action, so the toolbar-style action and the button share one
  // handler.
  connect(btGeneIDs, &QPushButton::clicked, FileOpenGeneIDs, &QAction::trigger);

  rgBCMethod = new GrupoDeRadio(QTexto(Texto::AgilentCorreccionDeFondo),
                                ItemsDeRadioAgilent(MetodosDeCorreccionDeFondo()), 1, this);
  rgBCMethod->setObjectName(QStringLiteral("rgBCMethod"));
  seOffset = new QSpinBox(this);
  seOffset->setObjectName(QStringLiteral("seOffset"));
  seOffset->setRange(0, kOffsetMaximoAgilent);
  auto* etiquetaOffset = new QLabel(QTexto(Texto::AgilentOffset), this);
  etiquetaOffset->setBuddy(seOffset);
  // The entries depend on the mode, so the selected index has a meaning only together with `modo`;
  // Opciones passes both on.
  rgBetweenArrayNormalization =
      new GrupoDeRadio(QTexto(Texto::AgilentNormalizacionEntreArreglos),
                       ItemsDeRadioAgilent(MetodosDeNormalizacionEntreArreglos(modo)), 1, this);
  rgBetweenArrayNormalization->setObjectName(QStringLiteral("rgBetweenArrayNormalization"));
  rgRepsSummary = new GrupoDeRadio(QTexto(Texto::AgilentResumenDeReplicas),
                                   ItemsDeRadioAgilent(ResumenesDeReplicas()), 1, this);
  rgRepsSummary->setObjectName(QStringLiteral("rgRepsSummary"));
  cbEliminateControls = new QCheckBox(QTexto(Texto::AgilentEliminarControles), this);
  cbEliminateControls->setObjectName(QStringLiteral("cbEliminateControls"));
  edReportTitle = new QLineEdit(QTexto(modo == 2 ? Texto::AgilentTituloDelReporteDosCanales
                                                 : Texto::AgilentTituloDelReporteUnCanal),
                                this);
  edReportTitle->setObjectName(QStringLiteral("edReportTitle"));

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  OKBtn = botones->button(QDialogButtonBox::Ok);
  OKBtn->setDefault(true);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* offset = new QHBoxLayout;
  offset->addWidget(etiquetaOffset);
  offset->addWidget(seOffset);
  auto* opciones = new QVBoxLayout;
  opciones->addWidget(rgBCMethod);
  opciones->addLayout(offset);
  opciones->addWidget(rgBetweenArrayNormalization);
  opciones->addWidget(rgRepsSummary);
  opciones->addWidget(cbEliminateControls);
  auto* rejilla = new QGridLayout;
  rejilla->addWidget(gbArchivos, 0, 0);
  rejilla->addWidget(gbNombres, 0, 1);
  rejilla->addLayout(opciones, 0, 2);
  rejilla->addWidget(btGeneIDs, 1, 0, 1, 2);
  auto* principal = new QVBoxLayout(this);
  principal->addLayout(rejilla);
  principal->addWidget(edReportTitle);
  principal->addWidget(botones);

  // itemClicked comes only from the user's clicks, so rows set by code do not reach AlElegir this
  // way and MostrarListas has to call it itself. currentRowChanged also covers the keyboard and
  // rows set by code, but it only refreshes the actions.
  connect(lbMicroarrayFileNames, &QListWidget::itemClicked, this,
          [this] { AlElegir(ListaAgilent::Archivos); });
  connect(lbMANames, &QListWidget::itemClicked, this, [this] { AlElegir(ListaAgilent::Nombres); });
  connect(lbMANames, &QListWidget::itemDoubleClicked, this, [this] { ActionEditarExecute(); });
  for (QListWidget* lista : {lbMicroarrayFileNames, lbMANames})
    connect(lista, &QListWidget::currentRowChanged, this, [this] { ActualizarAcciones(); });
  // These connections are made before LeerPreferencias runs, which is why that method needs its
  // guard flag.
  for (GrupoDeRadio* grupo : {rgBCMethod, rgBetweenArrayNormalization, rgRepsSummary})
    connect(grupo, &GrupoDeRadio::itemClicked, this, [this] { GuardarPreferencias(); });
  connect(seOffset, &QSpinBox::valueChanged, this, [this] { GuardarPreferencias(); });
  connect(cbEliminateControls, &QCheckBox::toggled, this, [this] { GuardarPreferencias(); });
}

void TF_R_Agilent4xOligonucletidosTxTFilesDialog::LeerPreferencias() {
  // Setting the offset or the check box emits the signals that lead to GuardarPreferencias, which
  // writes all the controls at once. Without this flag, loading the offset would store the
  // normalisation and summary groups before they had been loaded, overwriting the user's saved
  // choices.
  leyendoPreferencias_ = true;
  // The limit comes from the list of the current mode, so an index is accepted only if that mode
  // offers it.
  const auto normalizaciones = static_cast<int>(MetodosDeNormalizacionEntreArreglos(modo).size());
  rgBCMethod->SetItemIndex(
      PreferenciaAgilentEnRango(kPrefFondo, static_cast<int>(MetodosDeCorreccionDeFondo().size()),
                                TOpcionesAgilent4x{}.fondo));
  seOffset->setValue(PreferenciaAgilentEnRango(kPrefOffset, kOffsetMaximoAgilent + 1,
                                               TOpcionesAgilent4x{}.offset));
  rgBetweenArrayNormalization->SetItemIndex(PreferenciaAgilentEnRango(
      modo == 2 ? kPrefDosCanales : kPrefUnCanal, normalizaciones, NormalizacionPorDefecto(modo)));
  rgRepsSummary->SetItemIndex(PreferenciaAgilentEnRango(
      kPrefResumen, static_cast<int>(ResumenesDeReplicas().size()), TOpcionesAgilent4x{}.resumen));
  cbEliminateControls->setChecked(PreferenciaMarcada(kPrefControles, false));
  leyendoPreferencias_ = false;
}

// Runs on each change of an option, not on confirmation, so the choices are remembered even when
// the dialog is then cancelled. The report title is not among them.
void TF_R_Agilent4xOligonucletidosTxTFilesDialog::GuardarPreferencias() {
  if (leyendoPreferencias_) return;
  ActualizarPreferencias(kPrefFondo, rgBCMethod->ItemIndex());
  ActualizarPreferencias(kPrefOffset, seOffset->value());
  ActualizarPreferencias(modo == 2 ? kPrefDosCanales : kPrefUnCanal,
                         rgBetweenArrayNormalization->ItemIndex());
  ActualizarPreferencias(kPrefResumen, rgRepsSummary->ItemIndex());
  ActualizarPreferencias(kPrefControles, cbEliminateControls->isChecked());
}

// Files and names come from `listas`, in the order the user left them, and the rest from the
// controls. Files are bare names, to be read together with `carpeta`. Text still in the editor is
// not included until ActionListoExecute has taken it over.
TOpcionesAgilent4x TF_R_Agilent4xOligonucletidosTxTFilesDialog::Opciones() const {
  TOpcionesAgilent4x o;
  o.modo = modo;
  o.carpeta = carpeta_;
  o.archivos = listas.archivos;
  o.nombres = listas.nombres;
  o.fondo = rgBCMethod->ItemIndex();
  o.offset = seOffset->value();
  o.normalizacion = rgBetweenArrayNormalization->ItemIndex();
  o.resumen = rgRepsSummary->ItemIndex();
  o.eliminarControles = cbEliminateControls->isChecked();
  o.titulo = Utf8DesdeQ(edReportTitle->text());
  o.archivoDeNombres = archivoDeNombres_;
  o.archivoDeGenes = archivoDeGenes_;
  return o;
}

bool TF_R_Agilent4xOligonucletidosTxTFilesDialog::ActionLeerArchivosOligos4x() {
  // The picker opens first. If it is cancelled the dialog still appears, with OK disabled while
  // there are no files, and the user can open the picker again from there.
  FileOpen1Execute();
  if (exec() != QDialog::Accepted) return false;
  return ProcesarArchivosAgilent4x(Opciones());
}

void TF_R_Agilent4xOligonucletidosTxTFilesDialog::FileOpen1Execute() {
  PedidoDeArchivo pedido;
  pedido.titulo = TextoDe(Texto::AgilentElegirArchivos);
  pedido.filtro = TextoDe(Texto::AgilentFiltroArreglos);
  pedido.carpeta = carpeta_;
  const std::vector<std::string> elegidos = Ui().PedirArchivos(pedido);
  // Cancelling leaves the files, names and folder as they were.
  if (elegidos.empty()) return;
  // One folder stands for the whole selection, taken from its first file, since only bare names
  // are kept below. It is also where the later pickers start.
  carpeta_ = CarpetaDelArchivoAgilent(elegidos.front());
  listas.archivos.clear();
  for (const std::string& ruta : elegidos) listas.archivos.push_back(NombreDelArchivoAgilent(ruta));
  // Names belong to files by position, so those of the previous selection would attach to the
  // wrong arrays. The editor is emptied too, so that finishing an edit cannot bring them back.
  listas.nombres.clear();
  ListMemo->clear();
  gbArchivos->setTitle(QDesdeUtf8(Formatear(Texto::AgilentMarcoArchivosContados,
                                            TextoDe(Texto::AgilentMarcoArchivos),
                                            static_cast<int>(listas.archivos.size()))));
  MostrarListas(ListaAgilent::Archivos, -1);
}

void TF_R_Agilent4xOligonucletidosTxTFilesDialog::FileOpenMaNamesExecute() {
  PedidoDeArchivo pedido;
  pedido.titulo = TextoDe(Texto::AgilentElegirNombres);
  pedido.filtro = TextoDe(Texto::AgilentFiltroNombres);
  pedido.carpeta = carpeta_;
  const std::optional<std::string> ruta = Ui().PedirArchivo(pedido);
  if (!ruta) return;
  const std::optional<ArchivoDeTexto> texto = LeerArchivoDeTexto(*ruta);
  // A file that cannot be read counts as one without lines, and the method goes on as usual. The
  // current files are passed along, so they have to be chosen before the names for the two to be
  // matched.
  listas.nombres =
      NombresDeMuestras(texto ? texto->lineas : std::vector<std::string>{}, listas.archivos);
  archivoDeNombres_ = *ruta;
  ListMemo->setPlainText(TextoDelEditorAgilent(listas.nombres));
  btGeneIDs->setText(QTexto(Texto::AgilentFiltroDeGenesSinLeer));
  MostrarListas(ListaAgilent::Nombres, -1);
  // A differing count only warns: with 8 files and 6 names, the 6 names stay loaded and visible
  // for the user to correct in the editor.
  if (listas.nombres.size() != listas.archivos.size())
    Ui().Advertencia(
        Formatear(Texto::AgilentDescripcionInapropiada, NombreDelArchivoAgilent(*ruta)));
}

void TF_R_Agilent4xOligonucletidosTxTFilesDialog::FileOpenGeneIDsExecute() {
  PedidoDeArchivo pedido;
  pedido.titulo = TextoDe(Texto::AgilentLeerFiltroDeGenes);
  pedido.filtro = TextoDe(Texto::AgilentFiltroGenes);
  pedido.carpeta = carpeta_;
  const std::optional<std::string> ruta = Ui().PedirArchivo(pedido);
  if (!ruta) return;
  // The path is kept for Opciones, while the result of reading the filter goes into the button's
  // text as feedback. Cancelling above keeps the earlier path and text.
  archivoDeGenes_ = *ruta;
  btGeneIDs->setText(
      QDesdeUtf8(Formatear(Texto::AgilentFiltroDeGenesLeido, LeerFiltroDeGenes(*ruta))));
}

void TF_R_Agilent4xOligonucletidosTxTFilesDialog::FileSaveAs1Execute() {
  PedidoDeArchivo pedido;
  pedido.guardar = true;
  pedido.extensionPorDefecto = ".txt";
  pedido.carpeta = carpeta_;
  const std::optional<std::string> ruta = Ui().PedirArchivo(pedido);
  if (!ruta) return;
  ArchivoDeTexto archivo;
  // While editing, the text on screen is saved, including changes not yet taken into `listas`;
  // saving neither commits them nor ends the edit.
  archivo.lineas = Editando() ? LineasDelEditorAgilent(ListMemo->toPlainText()) : listas.nombres;
  if (!EscribirArchivoDeTexto(*ruta, archivo))
    Ui().Error(Formatear(Texto::FiltrosNoSeGuardo, *ruta));
}

// The visible page of the stack is the only record of the editing state, so switching the page is
// what starts or ends an edit.
bool TF_R_Agilent4xOligonucletidosTxTFilesDialog::Editando() const {
  return pilaNombres->currentWidget() == ListMemo;
}

void TF_R_Agilent4xOligonucletidosTxTFilesDialog::ActionEditarExecute() {
  // The editor is refilled from `listas` on each entry, so it starts from the current names and
  // drops any leftover text. setPlainText also clears the undo history, so undo cannot go back
  // beyond this point.
  ListMemo->setPlainText(TextoDelEditorAgilent(listas.nombres));
  lbMANames->clearSelection();
  // Clearing the selection alone would keep a current row, and that row is what ActualizarAcciones
  // and the deletion look at.
  lbMANames->setCurrentRow(-1);
  pilaNombres->setCurrentWidget(ListMemo);
  ListMemo->setFocus();
  ActualizarAcciones();
}

void TF_R_Agilent4xOligonucletidosTxTFilesDialog::ActionListoExecute() {
  // Takes the whole editor text as the new names, whatever their number. The page is switched
  // before the redraw so that ActualizarAcciones already sees the edit as finished.
  listas.nombres = LineasDelEditorAgilent(ListMemo->toPlainText());
  pilaNombres->setCurrentWidget(lbMANames);
  MostrarListas(ListaAgilent::Nombres, -1);
}

void TF_R_Agilent4xOligonucletidosTxTFilesDialog::MoverArchivo(int paso) {
  // A negative result is taken as nothing moved, and the lists are left alone. Otherwise the moved
  // entry is selected at its new row, so repeated steps keep carrying the same entry.
  const int fila = listas.Mover(ListaAgilent::Archivos, lbMicroarrayFileNames->currentRow(), paso);
  if (fila >= 0) MostrarListas(ListaAgilent::Archivos, fila);
}

void TF_R_Agilent4xOligonucletidosTxTFilesDialog::MoverNombre(int paso) {
  const int fila = listas.Mover(ListaAgilent::Nombres, lbMANames->currentRow(), paso);
  if (fila >= 0) MostrarListas(ListaAgilent::Nombres, fila);
}

void TF_R_Agilent4xOligonucletidosTxTFilesDialog::ActionSort_SampleNamesExecute() {
  listas.OrdenarPorNombres();
  MostrarListas(ListaAgilent::Nombres, -1);
}

void TF_R_Agilent4xOligonucletidosTxTFilesDialog::ActionEliminarSeleccionExecute() {
  // The names list has priority and the files list is used when it has no current row. AlElegir
  // keeps both on the same row where it can, so either one identifies the pair.
  const int fila =
      lbMANames->currentRow() >= 0 ? lbMANames->currentRow() : lbMicroarrayFileNames->currentRow();
  // Selects the entry that moved up into the freed row, or the last one if the end was removed:
  // deleting row 4 of 5 pairs leaves 4, and min(4, 3) selects row 3. Deleting the only pair gives
  // -1, which selects nothing.
  if (listas.EliminarPar(fila))
    MostrarListas(ListaAgilent::Nombres,
                  std::min(fila, static_cast<int>(listas.nombres.size()) - 1));
}

void TF_R_Agilent4xOligonucletidosTxTFilesDialog::EditCopy2Execute() {
  Portapapeles().PonerTexto(listas.TextoDeArchivos());
}

// Redraws both lists whichever one changed, since sorting and deletion affect the two. `lista`
// only tells where to select `fila`; a negative row leaves both without a selection.
void TF_R_Agilent4xOligonucletidosTxTFilesDialog::MostrarListas(ListaAgilent lista, int fila) {
  const auto llenar = [](QListWidget* control, const std::vector<std::string>& entradas) {
    // Clearing and filling can change the current row, and the signal would refresh the actions
    // against half-filled lists. The single refresh at the end replaces those.
    control->blockSignals(true);
    control->clear();
    for (const std::string& e : entradas) control->addItem(QDesdeUtf8(e));
    control->blockSignals(false);
  };
  llenar(lbMicroarrayFileNames, listas.archivos);
  llenar(lbMANames, listas.nombres);
  if (fila >= 0) {
    (lista == ListaAgilent::Archivos ? lbMicroarrayFileNames : lbMANames)->setCurrentRow(fila);
    // Setting the row does not emit itemClicked, so the partner row and the shortcuts must be
    // brought into line here.
    AlElegir(lista);
  }
  ActualizarAcciones();
}

// Makes `lista` the active one: the other list follows to the same row, and the move shortcuts
// pass to this list's actions.
void TF_R_Agilent4xOligonucletidosTxTFilesDialog::AlElegir(ListaAgilent lista) {
  const bool archivos = lista == ListaAgilent::Archivos;
  QListWidget* propia = archivos ? lbMicroarrayFileNames : lbMANames;
  QListWidget* otra = archivos ? lbMANames : lbMicroarrayFileNames;
  const int fila = propia->currentRow();
  otra->blockSignals(true);
  // The lists can differ in length: with 6 files and 4 names, file row 5 has no partner, so the
  // names list is left without a current row.
  if (fila >= 0 && fila < otra->count())
    otra->setCurrentRow(fila);
  else
    otra->setCurrentRow(-1);
  otra->blockSignals(false);
  const QKeySequence arriba(QStringLiteral("Ctrl+Up")), abajo(QStringLiteral("Ctrl+Down"));
  // Ctrl+Up and Ctrl+Down serve both lists, and Qt triggers neither action when two enabled ones
  // share a shortcut. All four are therefore cleared before the active pair receives them.
  for (QAction* a : {ActionSubirArchivo, ActionBajarArchivo, ActionSubirNombre, ActionBajarNombre})
    a->setShortcut({});
  (archivos ? ActionSubirArchivo : ActionSubirNombre)->setShortcut(arriba);
  (archivos ? ActionBajarArchivo : ActionBajarNombre)->setShortcut(abajo);
  ActualizarAcciones();
}

// Recomputes every state from the widgets and `listas` instead of tracking changes, so it can be
// called at any time once the controls exist. It has to run after each change of selection,
// content or page.
void TF_R_Agilent4xOligonucletidosTxTFilesDialog::ActualizarAcciones() {
  const bool editando = Editando();
  const bool conArchivo = lbMicroarrayFileNames->currentRow() >= 0;
  const bool conNombre = lbMANames->currentRow() >= 0;
  ActionSubirArchivo->setEnabled(conArchivo);
  ActionBajarArchivo->setEnabled(conArchivo);
  ActionSubirNombre->setEnabled(conNombre && !editando);
  ActionBajarNombre->setEnabled(conNombre && !editando);
  ActionSort_SampleNames->setEnabled(!listas.nombres.empty() && !editando);
  // A deletion removes a file and its name together, so it needs paired lists, and it is closed
  // while the editor may hold other names than `listas`.
  ActionEliminarSeleccion->setEnabled(listas.Emparejadas() && !listas.nombres.empty() && !editando);
  // Edit and Done take turns in the toolbar, so only the one that applies is visible.
  ActionEditar->setVisible(!editando);
  ActionListo->setVisible(editando);
  for (QAction* a : {ActionPegar, ActionDeshacer, ActionCortar, ActionBorrar})
    a->setEnabled(editando);
  // Confirming without files would only make the read commands fail in R.
  OKBtn->setEnabled(!listas.archivos.empty());
}

bool TF_R_Agilent4xOligonucletidosTxTFilesDialog::eventFilter(QObject* objeto, QEvent* evento) {
  // Enter in the names editor breaks no line and does not end the edit: Done does.
  if (objeto == ListMemo && evento->type() == QEvent::KeyPress) {
    // Qt reports the main Enter key as Key_Return and the keypad one as Key_Enter, so both are
    // tested. Returning true consumes the key before the editor or the default OK button can act
    // on it.
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) return true;
  }
  return QDialog::eventFilter(objeto, evento);
}

}  // namespace corvana

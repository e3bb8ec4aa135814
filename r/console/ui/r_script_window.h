// The R script window: R scripts and Sweave documents edited in tabs, with their files, the
// automatic backup of the edited script, the open scripts restored at the next start,
// printing, the arrangement of its panes, and find and replace.
#pragma once

#include <QtCore/QPointer>
#include <QtGui/QFont>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/color.h"
#include "r/console/script.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMdiSubWindow;
class QMenu;
class QPlainTextEdit;
class QPrinter;
class QSplitter;
class QStatusBar;
class QTabBar;
class QTabWidget;
class QTextEdit;
class QTimer;
class QToolBar;
class QsciLexer;
class QsciScintilla;

namespace corvana {

class BusquedaEnEditor;
class LineasDeEditor;
class TGrilla;
class TSynRSyn;

class TFEjecutarComandoSR final : public QWidget {
  Q_OBJECT

 public:
  explicit TFEjecutarComandoSR(QWidget* padre = nullptr);
  ~TFEjecutarComandoSR() override;

  // Opens a script file in a tab: the empty active tab is reused, else a new tab is made; a
  // backup of the file is offered when there is one.
  void CargarPrograma(const std::string& ruta, TScriptType tipo);
  // Asks whether to save the edited active script: 6 yes (saved), 7 no (also when not
  // edited), 2 cancel.
  int cerrarprograma();
  // Saves the editor's lines to the path, or through the save-as dialog when it is empty;
  // true when saved.
  bool guardarprograma(const std::string& ruta);
  // Closes the active tab; false when the user cancelled. With a list, a script whose file
  // exists adds its "path=first line" line to it.
  bool BorrarScriptActivo(std::vector<std::string>* lista = nullptr);
  // Reopens the scripts of the open-scripts list.
  void cargarultimosscripts();
  // Makes the script of the current tab the active script.
  void TabSetScriptsClick();
  // Closes every tab, last first, writing the open-scripts list; false when the user
  // cancelled one (the window then stays).
  bool FormClose();
  void FormActivate();

  void ActionNuevoScriptExecute();
  void ActionCargarScriptExecute();
  void ActionGuardarScriptExecute();
  // The save-as command; false when cancelled.
  bool GuardarScriptComoExecute();
  void ActionCerrarScriptExecute();
  void ActionPanelesVerticalesExecute();
  void ActionPanelesHorizontalesExecute();
  void ActionUnChildExecute();
  // The automatic backup of the edited active script.
  void Timer2Timer();
  void PrintDlg1Execute();
  void ImprimirEn(QPrinter& impresora);

  // Running R code and showing its output.
  void ActionEjecutarScripExecute();
  void ActionEjecutarLineaExecute();
  void ActionEliminarOutputExecute();
  void ActionOutAgrandarExecute();
  void ActionOutputAchicarExecute();
  void ActionOutputWidthExecute();
  void ActionVentanaOutputExecute();
  void ActionRTFExecute();
  void ActionSetWorkingDirectoryExecute();
  void ActionCancelExecute();
  void ActionNewSweaveScriptExecute();
  void OpenSweaveRnwfilesExecute();

  // Editor aids.
  // Fills and opens the completion list of the tag (1 "$", 2 "(", 3 Ctrl+Space, 4 ".").
  void SynCompleMethodExecute(int tag);
  // The item chosen in the list of the tag.
  void SynCompleMethodCodeCompletion(int tag, const std::string& valor);
  // The argument hint with the text below the line, at the column.
  void showasynedithint(int columna, int linea, const QString& texto);
  void hideGenericHint();
  void ActionComentarExecute();
  void ActionOmitirSignoMayorPrimerCaracterExecute();
  // Paste into the editor without console prompts; plain paste in the window's other boxes.
  void EditPaste1Execute();
  // The symbol bar's insertion commands and the Sweave markup commands, by tag.
  void ActionInsertaMasExecute(int tag);
  void ActionBoldExecute(int tag);
  void ActionMostrarOcultarSimbolosExecute();
  // Opens the script that defines the function and shows the definition's line on top.
  void buscarfuncion(const std::string& nombre);
  void ActionMemoRAgrandarLetrasExecute();
  void ActionMemoRAchicarLetrasExecute();
  void FontEdit1Execute();
  void ActionStyleExecute();

  // Objects, packages and workspaces (the right-hand side).
  // Refills the object list from R, then the package lists and the current filter.
  void CargarListaObjetos();
  void CargarListaLibrerias();
  // Shows the list of the filter tab: all objects on tab 0, those passing its test else.
  void TabSet1Change(int pestana);
  // Loads the workspace file into R and refills the object list.
  void cargarEspacioDeTrabajo(const std::string& ruta);
  // Shows the object at the row of the list shown in the output pane.
  void MostrarObjeto(int fila);
  void ActionEliminarObjetosExecute();
  void ActionRenombrarObjetoExecute();
  void ItemCopiarNombreDeObjetoExecute();
  void ActionTrasferirTablaMatizoVectorAunaTablaCorvanaExecute();
  void ActionCargarTablaActivaComoDataFrameExecute();
  void ActionAbrirTablaDatosExecute();
  void ActionDataSetRExecute();
  void CargarPaqueteDeLaLista(int fila);
  void ActionCargarPaqueteExecute();
  void ActionInstalarPaqueteExecute();
  void ActionInstalarPaqueteZipeadoExecute();
  void ActionInstalarPaquetesZipeadosDesUnaCarpetaExecute();
  void ActionActualizarPaquetesExecute();
  void ActionElegirUnEspejoCRANExecute();
  void ActionSeleccionarRepositorioExecute();
  void ActionCargarEspaciodeTrabajoExecute();
  void ActionSaveWorkSpaceExecute();
  void ActionSaveWorkSpaceAsExecute();
  void HelpContents1Execute();
  void HelpTopicSearch1Execute();
  void ActionRSiteSearchExecute();
  void ActionReferenceCardExecute();
  void ActionMostrarArgumentosdelaFuncionExecute();
  // Enables the object, package, workspace and help commands by R and the selections.
  void ActualizarComandosDeObjetos();

  bool getprogramaeditado() const;
  void setprogramaeditado(bool editado);
  std::string getScriptFileName() const;
  void SetScriptFileName(const std::string& nombre);
  TScript* Fscritpactivo() const { return activo_; }
  // The script of a tab.
  TScript* ScriptDeLaPestana(int indice) const;
  // Whether the window stands on its own rather than inside the main window's area.
  bool EsIndependiente() const { return subventana_ != nullptr; }

  // The window's menu "[R]" (group index 20), which takes the main menu's "[R]" item's place.
  QMenu* MenuR;
  QMenu* PopupMenuEditor;
  QMenu* PopupMenuObjetos;

  QWidget* Panel1;
  QGroupBox* GroupBox2;
  QsciScintilla* MemoR;
  QTabBar* TabSetScripts;
  QTextEdit* MemoFunctionParameters;
  QSplitter* Splitter1;
  QGroupBox* GroupBox3;
  QTextEdit* MemoOutput0;
  QTextEdit* ReErrors;
  QToolBar* ActionToolBar1;
  QToolBar* ActionToolBar2;
  QToolBar* ActionToolBar3;
  QToolBar* ActionToolBar4;
  QToolBar* ActionToolBar5;
  QToolBar* ActionBuscarProximo;
  QWidget* Panel2;
  QSplitter* Splitter2;
  QGroupBox* GroupBoxObjetos;
  QTabBar* TabSet1;
  QListWidget* lbListaObjetos = nullptr;
  QListWidget* lbDataObjects = nullptr;
  QTabWidget* PageControl1;
  QListWidget* lbpacks;
  QListWidget* lbNameSpace;
  QLineEdit* edComodin;
  QPlainTextEdit* memocomodin;
  QStatusBar* StatusBar1;
  QTimer* Timer2;
  TSynRSyn* SynRSyn1;
  QsciLexer* SynTeXSyn1;

  // The output pane in use (MemoOutput0 at start).
  QTextEdit* MemoOutput = nullptr;
  // Path of the last backup file handled.
  std::string s;
  std::vector<std::string> commandstring;
  std::string nombreespaciodetrabajo;

  // Places a table copy that a data window left pending on the clipboard (the shell's).
  std::function<void(TGrilla&)> copiarTablaPendiente;
  // The print dialog, replaceable by tests: true when the user accepted.
  std::function<bool(QPrinter& impresora)> ejecutarDialogoDeImpresion;
  // The folder dialog of the working-folder command, replaceable by tests: the chosen
  // folder, empty when cancelled.
  std::function<std::string(const std::string& titulo)> elegirCarpeta;
  std::unique_ptr<BusquedaEnEditor> Busqueda;

  // The argument hint on screen and its line.
  QPointer<QLabel> mygenerichint;
  int genericHintLine = 0;
  // The generic whose methods are listed.
  std::string miRmethod;
  // The caret line and position when a completion list opened, and the value last chosen.
  std::string Completioncurrentline;
  struct PosicionDeBuffer {
    int columna = 0;  // from 0
    int linea = 0;
  } Completioncurrenposition;
  std::string CompletionValue;
  // A completion list was filled since the last Enter, and it was the method list.
  bool SynCompletionProposalUsed = false;
  bool SynCompletionProposalUsedbyMethods = false;
  TColor FBracketFG = clBlack;
  TColor FBracketBG = clWhite;
  // The list shown (lbListaObjetos on tab 0, lbDataObjects else); the commands act on it.
  QListWidget* lblistaRObjetos = nullptr;
  // The name dialog of the rename command, replaceable by tests: the name typed, none when
  // cancelled.
  std::function<std::optional<std::string>(const std::string& nombre)> pedirNombreDeObjeto;
  // The list dialogs that stand in for R's own choosers, replaceable by tests: the chosen
  // positions, none when cancelled.
  std::function<std::vector<int>(const std::string& titulo, const std::vector<std::string>& items,
                                 const std::vector<bool>& marcados, bool varios)>
      elegirDeLista;
  // The filters of the open-tables dialog (the main window's), one "Text|*.ext|" each.
  std::function<std::vector<std::string>()> filtrosDeApertura;
  // The font dialog, replaceable by tests: the chosen font, none when cancelled.
  std::function<std::optional<QFont>(const QFont& inicial)> elegirLetra;

 protected:
  void showEvent(QShowEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void wheelEvent(QWheelEvent* evento) override;

 private:
  void CrearControles();
  void CrearComandos();
  void CrearMenus();
  void ActualizarComandos();
  void Setscriptactivo(TScript* script);
  // The editor's lines into the active script.
  void GuardarLineasEnElScript();
  void MostrarScript(const TScript& script);
  int AgregarPestana(std::unique_ptr<TScript> script, const QString& titulo);
  void MemoRChange();
  void AplicarTamanio();
  void ActualizarArreglo();
  void FijarFiltroDelDialogo(const std::string& carpeta);
  void CrearComandosDeEjecucion();
  // Enables the run commands and captions the run-line command after the selection.
  void ActualizarComandosDeEjecucion();
  void EjecutarSweaveDelScript();
  void CambiarLetraDeSalida(int paso);
  // Grows (shrinks when negative) the output group by the height of the panes it gains.
  void CambiarAltoDelGrupoDeSalida(int diferencia);
  // The new script commands: a tab with a new script of the kind.
  void AgregarScriptNuevo(TScriptType tipo);
  void CrearComandosDeObjetos();
  // The selected names of the list shown, in list order.
  std::vector<std::string> NombresSeleccionados() const;
  // The focused name of the list shown; empty for none.
  std::string NombreEnfocado() const;
  // The editor's selection, trimmed.
  std::string SeleccionDelEditor() const;
  void EjecutarAyuda(int pedido);
  // The key and mouse events of the object and package lists; true when consumed.
  bool EventoDeLasListas(QObject* objeto, QEvent* evento);
  void ActualizarTransferencia();
  // The workspace save-as command: asks for the file, then saves.
  void GuardarEspacioDeTrabajoComo();
  void CrearAyudasDelEditor();
  // Enables the symbol bar's commands by the editor's focus and the markup by the script kind.
  void ActualizarComandosDelEditor();
  // The editor's key and mouse events that the aids handle; true when consumed.
  bool EventoDelEditor(QObject* objeto, QEvent* evento);
  // Starts the delay after which the list of the tag opens.
  void ProgramarCompletado(int tag, int demoraMs);
  void EnterEnElEditor(bool conShift);
  // Replaces the text between two positions as one undo step.
  void ReemplazarRango(long desde, long hasta, const QString& texto);
  // The editor's font (the highlighters' styles and the gutter), keeping the top line.
  void FijarLetraDelEditor(const QFont& letra);
  void AplicarEstilo(bool oscuro);

  QTimer* temporizadorDeCompletado_ = nullptr;
  int listaProgramada_ = 0;
  // The list on screen (its tag), 0 when none.
  int listaAbierta_ = 0;
  QFont letraDelEditor_;
  // Whether the focused object can become a table, as R said when it got the focus.
  bool focoTransferible_ = false;

  std::vector<std::unique_ptr<TScript>> scripts_;
  TScript* activo_ = nullptr;
  // The folder the load dialog starts in.
  std::string carpetaDeCarga_;
  bool mostrando_ = false;
  // While a script's lines are put into the editor, which is no edit.
  bool mostrandoScript_ = false;
  QPointer<QMdiSubWindow> activacionConectada_;
  // The main window's subwindow while the window stands on its own.
  QPointer<QMdiSubWindow> subventana_;
  std::unique_ptr<LineasDeEditor> lineasDeErrores_;
  // Where the output is (the output-window command's tag): 0 in the window, 1 separate.
  int tagVentanaOutput_ = 0;
  // The heights of MemoOutput0 and the output toolbar while the output is separate.
  int altoDeSalida_ = 0;
  int altoDeBarraDeSalida_ = 0;
};

// The window's command of that name (every command is an action of the window).
QAction* AccionDeVentanaR(const QWidget& ventana, const char* nombre);

// The window in use (at most one), none when there is none.
inline TFEjecutarComandoSR* FEjecutarComandoSR = nullptr;

}  // namespace corvana

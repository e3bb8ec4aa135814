// The R script window's runs and output: running the script, the selection or the caret
// line, Sweave documents, the output and error panes and their commands, the separate output
// window, R's output width and working folder, and restarting R.
#include <Qsci/qsciscintilla.h>

#include <QtCore/QMimeData>
#include <QtCore/QThread>
#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolBar>
#include <filesystem>

#include "core/platform/file_system.h"
#include "core/services/file_names.h"
#include "core/services/globals.h"
#include "core/services/preferences.h"
#include "core/services/text_helpers.h"
#include "core/ui/dialog_queries.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "data/ui/number_dialog.h"
#include "r/console/output_settings.h"
#include "r/console/r_window_size.h"
#include "r/console/script_run.h"
#include "r/console/sweave_run.h"
#include "r/console/ui/editor_rtf.h"
#include "r/console/ui/r_output_form.h"
#include "r/console/ui/r_script_window.h"
#include "r/r_commands.h"
#include "r/r_connector.h"
#include "r/r_package_installation.h"
#include "r/r_session.h"
#include "r/ui/text_lines_qt.h"
#include "texts/console.h"

namespace corvana {

namespace {

// How long a restart lets the old connector go before the new one starts.
constexpr unsigned long kEsperaAlReiniciarMs = 1000;

// Splits on \n and drops one trailing \r, so LF and CRLF text give the same lines and a line's
// index equals its row in the editor. Empty lines are kept for that reason: "a\r\n\r\nb\n" gives
// "a", "", "b", "". ActionEjecutarLineaExecute relies on this when it indexes the result with the
// caret's row.
std::vector<std::string> LineasDelTextoR(const QString& texto) {
  std::vector<std::string> lineas;
  for (QString linea : texto.split(QLatin1Char('\n'))) {
    if (linea.endsWith(QLatin1Char('\r'))) linea.chop(1);
    lineas.push_back(Utf8DesdeQ(linea));
  }
  return lineas;
}

}  // namespace

void TFEjecutarComandoSR::CrearComandosDeEjecucion() {
  // Passing the window as the context object ties each connection to its lifetime, so a handler
  // can't run on a window that has been destroyed.
  const auto enlazar = [this](const char* nombre, auto manejador) {
    connect(AccionDeVentanaR(*this, nombre), &QAction::triggered, this, manejador);
  };
  enlazar("ActionEjecutarScrip", [this] { ActionEjecutarScripExecute(); });
  enlazar("ActionEjecutarLinea", [this] { ActionEjecutarLineaExecute(); });
  enlazar("ActionEliminarOutput", [this] { ActionEliminarOutputExecute(); });
  enlazar("ActionOutAgrandar", [this] { ActionOutAgrandarExecute(); });
  enlazar("ActionOutputAchicar", [this] { ActionOutputAchicarExecute(); });
  enlazar("ActionOutputWidth", [this] { ActionOutputWidthExecute(); });
  enlazar("ActionVentanaOutput", [this] { ActionVentanaOutputExecute(); });
  enlazar("ActionRTF", [this] { ActionRTFExecute(); });
  enlazar("ActionSetWorkingDirectory", [this] { ActionSetWorkingDirectoryExecute(); });
  enlazar("ActionCancel", [this] { ActionCancelExecute(); });
  enlazar("ActionNewSweaveScript", [this] { ActionNewSweaveScriptExecute(); });
  enlazar("OpenSweaveRnwfiles", [this] { OpenSweaveRnwfilesExecute(); });
  // The folder chooser is held as a replaceable function; ActionSetWorkingDirectoryExecute calls
  // whatever is stored here and treats an unset one as no choice.
  elegirCarpeta = [](const std::string& titulo) { return ChooseFolderDlg(titulo, true); };
  // Both signals are needed: the caret can move to an empty line without any selection changing,
  // and a change of selection alters the caption of the line command.
  connect(MemoR, &QsciScintilla::selectionChanged, this,
          [this] { ActualizarComandosDeEjecucion(); });
  connect(MemoR, &QsciScintilla::cursorPositionChanged, this,
          [this] { ActualizarComandosDeEjecucion(); });
  MemoOutput0->installEventFilter(this);
}

// Recomputes the state from the editor and R_present on each call and keeps nothing itself, so
// code that changes R_present has to call it again, as ActionCancelExecute does.
void TFEjecutarComandoSR::ActualizarComandosDeEjecucion() {
  AccionDeVentanaR(*this, "ActionEjecutarScrip")->setEnabled(R_present && MemoR->length() > 0);
  QAction* linea = AccionDeVentanaR(*this, "ActionEjecutarLinea");
  const bool conSeleccion = MemoR->hasSelectedText();
  int fila = 0, columna = 0;
  MemoR->getCursorPosition(&fila, &columna);
  // The editor returns the line with its line end, so an empty row arrives as "\n" or "\r\n"; it
  // has to be stripped before isEmpty() can tell that there is nothing to run.
  QString caret = MemoR->text(fila);
  while (caret.endsWith(QLatin1Char('\n')) || caret.endsWith(QLatin1Char('\r'))) caret.chop(1);
  linea->setEnabled(conSeleccion || !caret.isEmpty());
  const QString texto =
      QTexto(conSeleccion ? Texto::CmdEjecutarSeleccion : Texto::CmdEjecutarLinea);
  linea->setText(texto);
  linea->setToolTip(texto);
  linea->setStatusTip(texto);
}

void TFEjecutarComandoSR::ActionEjecutarScripExecute() {
  // Bound to the pane MemoOutput points to at this moment, which is the one in the separate window
  // while that is open.
  LineasDeEditor salida(*MemoOutput);
  MemoOutput->clear();
  ReErrors->clear();
  // The scroll position is stored in the active script before the run and put back from Ffirstline
  // at the end, so the view stays where the user left it.
  if (activo_) activo_->Setfirstline(MemoR->firstVisibleLine());
  const bool conSeleccion = MemoR->hasSelectedText();
  // A selection inside a Sweave document is run as plain R code; only a run without a selection
  // processes the whole document.
  if (activo_ && activo_->tipo == TScriptType::SweaveScript && !conSeleccion) {
    EjecutarSweaveDelScript();
  } else {
    const QString codigo = conSeleccion ? MemoR->selectedText() : MemoR->text();
    // A script with a file runs in that file's folder: for /home/u/a.R, R is first moved to
    // /home/u, so relative paths in the code resolve beside the script. An unsaved script leaves
    // R's folder alone.
    if (activo_ && !activo_->filename.empty())
      EjecutarComandoR(
          ComandoSetwd(std::filesystem::path(activo_->filename).parent_path().string()),
          lineasDeErrores_.get(), &salida, nullptr);
    EjecutarCodigoDeScript(Utf8DesdeQ(codigo), commandstring, lineasDeErrores_.get(), &salida,
                           nullptr);
    CargarListaObjetos();
  }
  if (activo_) MemoR->setFirstVisibleLine(activo_->Ffirstline);
  MemoFunctionParameters->setVisible(false);
}

// The caller must have checked activo_, which is dereferenced here before the later test. The run
// needs the "tools" package and a file on disk, and stops if either can't be had.
void TFEjecutarComandoSR::EjecutarSweaveDelScript() {
  if (!InstalarPaquete("tools")) {
    mostrarmensaje(lineasDeErrores_.get());
    return;
  }
  if (activo_->filename.empty()) ActionGuardarScriptExecute();
  // Saving may have been cancelled or failed, so the name and the file are checked again, and the
  // active script with them.
  if (!activo_ || activo_->filename.empty() || !fs::Existe(activo_->filename)) return;
  LineasDeEditor salida(*MemoOutput);
  EjecutarSweave(activo_->filename, LineasDelTextoR(MemoR->text()), lineasDeErrores_.get(),
                 &salida);
  CargarListaObjetos();
}

// Runs the selection, or without one the code derived from the caret's line. The caret advances
// only in the second case, so repeated use steps through the script.
void TFEjecutarComandoSR::ActionEjecutarLineaExecute() {
  const bool conSeleccion = MemoR->hasSelectedText();
  int fila = 0, columna = 0;
  MemoR->getCursorPosition(&fila, &columna);
  const std::vector<std::string> lineas = LineasDelTextoR(MemoR->text());
  // A row beyond the split text becomes an empty line, which the next test turns into a plain
  // return before the error pane is cleared.
  const std::string caret =
      fila < static_cast<int>(lineas.size()) ? lineas[static_cast<std::size_t>(fila)] : "";
  if (!conSeleccion && caret.empty()) return;
  ReErrors->clear();
  MemoR->setEnabled(false);
  // The destructor undoes the disabling on every way out, including the early return for blank
  // code. Focus is given back explicitly because a disabled widget loses it.
  struct AlTerminar {
    TFEjecutarComandoSR& v;
    ~AlTerminar() {
      v.MemoR->setEnabled(true);
      v.MemoR->setFocus();
      v.MemoFunctionParameters->setVisible(false);
    }
  } alTerminar{*this};
  const std::string codigo =
      conSeleccion ? Utf8DesdeQ(MemoR->selectedText()) : CodigoDeLaLinea(caret);
  if (SacarEspacio(codigo).empty()) return;
  // Computed from the lines taken before the run, in step with the row read at the start.
  const int siguiente = SiguienteLineaDeCodigo(lineas, fila);
  LineasDeEditor salida(*MemoOutput);
  commandstring.clear();
  const bool corrio =
      EjecutarCodigoDeScript(codigo, commandstring, lineasDeErrores_.get(), &salida, nullptr);
  CargarListaObjetos();
  // After a failed run the caret stays on the line, ready to be corrected and run again.
  if (corrio && !conSeleccion) MemoR->setCursorPosition(siguiente, 0);
}

// Clears whichever pane is current, and removes the results file too, so earlier output doesn't
// survive on disk.
void TFEjecutarComandoSR::ActionEliminarOutputExecute() {
  MemoOutput->clear();
  ReErrors->clear();
  if (fs::Existe(misRresultados)) fs::EliminarArchivo(misRresultados);
}

// A step of 1 enlarges and -1 shrinks; TamanioDeLetraDeSalida decides the resulting size. It acts
// on the current pane, and a size changed in the separate window is carried back when that closes.
void TFEjecutarComandoSR::CambiarLetraDeSalida(int paso) {
  QFont letra = MemoOutput->font();
  letra.setPointSize(TamanioDeLetraDeSalida(letra.pointSize(), paso));
  MemoOutput->setFont(letra);
}

void TFEjecutarComandoSR::ActionOutAgrandarExecute() { CambiarLetraDeSalida(1); }
void TFEjecutarComandoSR::ActionOutputAchicarExecute() { CambiarLetraDeSalida(-1); }

void TFEjecutarComandoSR::ActionOutputWidthExecute() {
  TFAgregarFilasDialog& dialogo = FAgregarFilasDialog();
  dialogo.setWindowTitle(QTexto(Texto::TituloAnchoDeSalida));
  dialogo.EdNumeroNuevasFilas->setText(QString::number(prf_outputR_OptionWidth));
  if (dialogo.exec() != QDialog::Accepted) return;
  // Input that yields no width leaves both R and the preference as they were. Without a connector
  // the preference isn't stored either, so the two change together.
  const std::optional<int> ancho =
      AnchoDeSalidaPedido(Utf8DesdeQ(dialogo.EdNumeroNuevasFilas->text()));
  if (!ancho || !RCon) return;
  RCon->ENR(ComandoAnchoDeSalida(*ancho));
  ActualizarPreferencias("prf_outputR_OptionWidth", *ancho);
}

// A toggle driven by tagVentanaOutput_: 0 means the output is docked, 1 that it is in its own
// window. The form's close callback comes back here to take the second branch.
void TFEjecutarComandoSR::ActionVentanaOutputExecute() {
  if (tagVentanaOutput_ == 0) {
    if (!ROutputForm) ROutputForm = new TROutputForm(nullptr);
    TROutputForm& f = *ROutputForm;
    f.show();
    f.raise();
    f.MemoOutput1->setPalette(MemoOutput0->palette());
    f.MemoOutput1->setPlainText(MemoOutput0->toPlainText());
    f.MemoOutput1->setFont(MemoOutput0->font());
    f.MemoOutput1->setReadOnly(MemoOutput0->isReadOnly());
    f.MemoOutput1->setLineWrapMode(MemoOutput0->lineWrapMode());
    f.ActualizarComandos();
    f.ActionClose = [this] { ActionVentanaOutputExecute(); };
    f.ActionEliminarOutput = [this] { ActionEliminarOutputExecute(); };
    // From here on, runs, clearing and font changes reach the separate window, since they all go
    // through MemoOutput.
    MemoOutput = f.MemoOutput1;
    MemoOutput->setFocus();
    // Both heights are read while the widgets are still visible and kept in members, because
    // docking again has to give back the same amount.
    altoDeSalida_ = MemoOutput0->height();
    altoDeBarraDeSalida_ = ActionToolBar2->height();
    MemoOutput0->hide();
    ActionToolBar2->hide();
    CambiarAltoDelGrupoDeSalida(-(altoDeSalida_ + altoDeBarraDeSalida_));
    GroupBox3->setTitle(QTexto(Texto::GrupoMensajes));
    tagVentanaOutput_ = 1;
    return;
  }
  if (TROutputForm* f = ROutputForm) {
    // Text and font return before the form is let go; output produced while it was open exists
    // only there.
    MemoOutput0->setPlainText(f->MemoOutput1->toPlainText());
    MemoOutput0->setFont(f->MemoOutput1->font());
    f->ActionClose = nullptr;
    ROutputForm = nullptr;
    f->hide();
    // Deletion waits for the event loop because this call may have come from the form's own close
    // callback.
    f->deleteLater();
  }
  MemoOutput = MemoOutput0;
  MemoOutput0->show();
  ActionToolBar2->show();
  CambiarAltoDelGrupoDeSalida(altoDeSalida_ + altoDeBarraDeSalida_);
  MemoOutput0->setFocus();
  GroupBox3->setTitle(QTexto(Texto::GrupoResultados));
  tagVentanaOutput_ = 0;
}

void TFEjecutarComandoSR::CambiarAltoDelGrupoDeSalida(int diferencia) {
  // Only below the scripts does the output group's height follow its panes.
  QList<int> tamanios = Splitter1->sizes();
  if (Splitter1->orientation() != Qt::Vertical || tamanios.size() != 2) return;
  // The lower pane can't shrink below zero. With sizes 500 and 100 and a change of -230, the
  // change becomes -100 and the result is 600 and 0, keeping the total.
  diferencia = std::max(diferencia, -tamanios[1]);
  tamanios[0] -= diferencia;
  tamanios[1] += diferencia;
  Splitter1->setSizes(tamanios);
}

// Exports the selection, or the whole document without one. The bounds are Scintilla byte
// positions, not character counts, so they differ from QString indexes once the text has non-ASCII
// letters.
void TFEjecutarComandoSR::ActionRTFExecute() {
  int desde = 0;
  int hasta = static_cast<int>(MemoR->SendScintilla(QsciScintilla::SCI_GETLENGTH));
  if (MemoR->hasSelectedText()) {
    desde = static_cast<int>(MemoR->SendScintilla(QsciScintilla::SCI_GETSELECTIONSTART));
    hasta = static_cast<int>(MemoR->SendScintilla(QsciScintilla::SCI_GETSELECTIONEND));
  }
  auto* datos = new QMimeData;
  datos->setData(QStringLiteral("text/rtf"),
                 QByteArray::fromStdString(RtfDelEditor(*MemoR, desde, hasta)));
  // The clipboard takes ownership of the data object, so it must not be deleted here.
  QGuiApplication::clipboard()->setMimeData(datos);
}

void TFEjecutarComandoSR::ActionSetWorkingDirectoryExecute() {
  const std::string carpeta =
      elegirCarpeta ? elegirCarpeta(std::string(TextoDe(Texto::CmdDirectorioDeTrabajo))) : "";
  if (carpeta.empty() || !RCon) return;
  RCon->ENR(ComandoSetwd(carpeta));
}

void TFEjecutarComandoSR::ActionCancelExecute() {
  if (Ui().PreguntarSiNo(std::string(TextoDe(Texto::PreguntaReiniciarR))) != Respuesta::Si) return;
  {
    CursorOcupadoGuard cursor;
    QThread::msleep(kEsperaAlReiniciarMs);
    // Cleared first so that R counts as absent while the new session starts; the result of
    // ActivarR then decides.
    R_present = false;
    R_present = ActivarR();
    TabSet1->setCurrentIndex(0);
    CargarListaObjetos();
  }
  // A line run disables the editor while it works, so a restart makes sure it can be typed in
  // again.
  MemoR->setEnabled(true);
  // Has to follow the new value of R_present, on which the run command's state depends.
  ActualizarComandosDeEjecucion();
}

void TFEjecutarComandoSR::ActionNewSweaveScriptExecute() {
  AgregarScriptNuevo(TScriptType::SweaveScript);
}

void TFEjecutarComandoSR::OpenSweaveRnwfilesExecute() {
  PedidoDeArchivo pedido;
  pedido.filtro = FiltroParaDialogo(std::string(TextoDe(Texto::FiltroAbrirSweave)));
  pedido.carpeta = carpetaDeCarga_;
  // Each chosen file is opened as a Sweave script whatever its extension; an empty choice opens
  // nothing.
  for (const std::string& archivo : Ui().PedirArchivos(pedido))
    CargarPrograma(archivo, TScriptType::SweaveScript);
}

}  // namespace corvana

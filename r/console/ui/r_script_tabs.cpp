// The R script window's scripts: opening, showing, saving and closing them in tabs, the
// automatic backup, and the open-scripts list written at close and read at creation.
#include <Qsci/qsciscintilla.h>

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTextEdit>
#include <filesystem>

#include "core/platform/file_system.h"
#include "core/services/file_names.h"
#include "core/services/globals.h"
#include "core/services/r_string_literal.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "r/console/open_scripts_list.h"
#include "r/console/r_window_size.h"
#include "r/console/script_files.h"
#include "r/console/ui/r_script_window.h"
#include "r/r_commands.h"
#include "r/ui/r_syntax_highlighter.h"
#include "texts/console.h"

namespace corvana {

namespace {

// The gutter colours of R scripts and of Sweave documents.
const QColor kMargenDeScriptR(180, 180, 180);
const QColor kMargenDeSweave(185, 209, 234);

// An empty editor gives an empty list rather than one blank line; CargarPrograma relies on this to
// recognise a tab it can reuse. With CRLF line ends, "a\r\nb" splits at the newline into "a\r" and
// "b", and the stray carriage return is then cut off.
std::vector<std::string> LineasDelEditorR(const QsciScintilla& editor) {
  const QString texto = editor.text();
  std::vector<std::string> lineas;
  if (texto.isEmpty()) return lineas;
  for (QString linea : texto.split(QLatin1Char('\n'))) {
    if (linea.endsWith(QLatin1Char('\r'))) linea.chop(1);
    lineas.push_back(Utf8DesdeQ(linea));
  }
  return lineas;
}

QString TextoDeLasLineas(const std::vector<std::string>& lineas) {
  QStringList partes;
  for (const std::string& l : lineas) partes << QDesdeUtf8(l);
  return partes.join(QLatin1Char('\n'));
}

std::string CarpetaDelScript(const std::string& ruta) {
  return std::filesystem::path(ruta).parent_path().string();
}

}  // namespace

// The tab's data is a bare pointer to a script that scripts_ owns, so a script must lose its tab
// before it is destroyed. An index of -1, which the tab bar reports when it has no tabs, gives
// null.
TScript* TFEjecutarComandoSR::ScriptDeLaPestana(int indice) const {
  if (indice < 0 || indice >= TabSetScripts->count()) return nullptr;
  return static_cast<TScript*>(TabSetScripts->tabData(indice).value<void*>());
}

void TFEjecutarComandoSR::Setscriptactivo(TScript* script) { activo_ = script; }

void TFEjecutarComandoSR::GuardarLineasEnElScript() {
  if (activo_) activo_->lineas = LineasDelEditorR(*MemoR);
}

// mostrandoScript_ makes MemoRChange return at once, so putting text in the editor does not mark
// the script as edited. The gutter width has to be set here as well, because MemoRChange skips
// that step too.
void TFEjecutarComandoSR::MostrarScript(const TScript& script) {
  mostrandoScript_ = true;
  MemoR->setText(TextoDeLasLineas(script.lineas));
  // Undo must not bring back the text of the script shown before.
  MemoR->SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
  mostrandoScript_ = false;
  // The gutter is made as wide as a string of nines, one longer than the digit count: if
  // DigitosDelMargen returns 3, the width is that of "9999".
  MemoR->setMarginWidth(0, QString(DigitosDelMargen(MemoR->lines()) + 1, QLatin1Char('9')));
}

// Returns the new tab's index without activating its script; callers select the tab and run
// TabSetScriptsClick. Signals are blocked because adding a tab to an empty bar makes it current at
// once, before its script pointer has been stored.
int TFEjecutarComandoSR::AgregarPestana(std::unique_ptr<TScript> script, const QString& titulo) {
  const QSignalBlocker bloqueo(TabSetScripts);
  const int i = TabSetScripts->addTab(titulo);
  TabSetScripts->setTabData(i, QVariant::fromValue<void*>(script.get()));
  scripts_.push_back(std::move(script));
  return i;
}

// Writes the editor back into the script being left, then loads the one behind the current tab.
// Anything that changes activo_ beforehand must also have put that script's text in the editor, or
// the first step overwrites its lines with another script's text.
void TFEjecutarComandoSR::TabSetScriptsClick() {
  if (activo_) {
    GuardarLineasEnElScript();
    activo_->Setfirstline(MemoR->firstVisibleLine());
  }
  Setscriptactivo(ScriptDeLaPestana(TabSetScripts->currentIndex()));
  if (!activo_) {
    mostrandoScript_ = true;
    MemoR->clear();
    mostrandoScript_ = false;
    ActualizarComandos();
    return;
  }
  MostrarScript(*activo_);
  // The scroll position is restored after MostrarScript because replacing the text would lose it.
  MemoR->setFirstVisibleLine(activo_->Ffirstline);
  if (activo_->tipo == TScriptType::SweaveScript) {
    MemoR->setLexer(SynTeXSyn1);
    MemoR->setMarginsBackgroundColor(kMargenDeSweave);
  } else {
    SynRSyn1->AdjuntarA(*MemoR);
    MemoR->setMarginsBackgroundColor(kMargenDeScriptR);
  }
  // R's working folder follows the active script, so relative paths in its code resolve beside its
  // file. A script without a file leaves the folder as it was.
  if (R_present && !activo_->filename.empty()) {
    const std::string carpeta = CarpetaDelScript(activo_->filename);
    if (!carpeta.empty())
      EjecutarComandoR("setwd(" + LiteralDeR(carpeta) + ")", nullptr, nullptr, nullptr);
    TabSetScripts->setToolTip(QDesdeUtf8(activo_->filename));
  }
  ActualizarComandos();
}

void TFEjecutarComandoSR::CargarPrograma(const std::string& ruta, TScriptType tipo) {
  if (TabSetScripts->currentIndex() < 0) return;
  // What has been typed must reach the script first, since the test for an empty tab below looks
  // at its lines and not at the editor.
  GuardarLineasEnElScript();
  bool conRespaldo = false;
  if (existesciptbackup(ruta))
    conRespaldo = Ui().PreguntarSiNo(Formatear(Texto::AbrirCopiaDeRespaldo, ruta)) == Respuesta::Si;
  const std::string origen = conRespaldo ? ArchivoDeRespaldo(ruta) : ruta;
  // Reading comes before any change to the tabs, so an unreadable file leaves them and the active
  // script as they were.
  auto lineas = LeerLineasDeScript(origen);
  if (!lineas) {
    Ui().Error(Formatear(Texto::ScriptIlegible, origen));
    return;
  }
  TScript* script = activo_;
  const std::string nombre = std::filesystem::path(ruta).filename().string();
  // Only an active script without lines gives up its tab. Loading two files from a blank tab puts
  // the first there and the second in a new tab.
  if (!script || !script->lineas.empty()) {
    auto nuevo = std::make_unique<TScript>(TScriptType::Rscript);
    script = nuevo.get();
    const int i = AgregarPestana(std::move(nuevo), QDesdeUtf8(nombre));
    const QSignalBlocker bloqueo(TabSetScripts);
    TabSetScripts->setCurrentIndex(i);
  } else {
    TabSetScripts->setTabText(TabSetScripts->currentIndex(), QDesdeUtf8(nombre));
  }
  // The script is made active and shown before TabSetScriptsClick runs at the end. That call
  // starts by copying the editor into activo_, so by then both must hold the new file's text.
  Setscriptactivo(script);
  script->filename = ruta;
  script->tipo = tipo;
  carpetaDeCarga_ = CarpetaDelScript(ruta);
  script->lineas = std::move(*lineas);
  MostrarScript(*script);
  script->editado = false;
  MemoOutput->clear();
  script->isAddOn = script->ContieneMarcaDeComplemento();
  if (conRespaldo) fs::EliminarArchivo(origen);
  TabSetScriptsClick();
}

// The tab stays open in either case; closing it is left to BorrarScriptActivo, which compares the
// result with 6 and 7 literally, so the values must change together.
int TFEjecutarComandoSR::cerrarprograma() {
  constexpr int kSi = 6, kNo = 7, kCancelar = 2;
  if (!activo_ || !activo_->editado) return kNo;
  GuardarLineasEnElScript();
  const std::string titulo = Utf8DesdeQ(TabSetScripts->tabText(TabSetScripts->currentIndex()));
  const std::string pregunta = Formatear(
      activo_->filename.empty() ? Texto::ProgramaNoGuardado : Texto::ProgramaModificado, titulo);
  switch (Ui().PreguntarSiNoCancelar(pregunta)) {
    case Respuesta::Si:
      // Cancelling the save-as dialog of an unnamed script counts as cancelling the close, which
      // keeps the unsaved text in its tab.
      return guardarprograma(activo_->filename) ? kSi : kCancelar;
    case Respuesta::No:
      return kNo;
    default:
      return kCancelar;
  }
}

// With a path given, neither the edited mark nor the tab title is touched;
// ActionGuardarScriptExecute updates them afterwards. The save-as route does both itself.
bool TFEjecutarComandoSR::guardarprograma(const std::string& ruta) {
  if (ruta.empty()) return GuardarScriptComoExecute();
  GuardarLineasEnElScript();
  GrabarLineasDeScript(ruta, activo_ ? activo_->lineas : LineasDelEditorR(*MemoR));
  return true;
}

void TFEjecutarComandoSR::ActionGuardarScriptExecute() {
  if (!activo_) return;
  if (activo_->filename.empty()) {
    if (!GuardarScriptComoExecute()) return;
  } else {
    guardarprograma(activo_->filename);
    activo_->editado = false;
    s = borrarScriptBackup(activo_->filename);
  }
  TabSetScripts->setTabText(TabSetScripts->currentIndex(), QDesdeUtf8(activo_->name()));
  ActualizarComandos();
}

bool TFEjecutarComandoSR::GuardarScriptComoExecute() {
  if (!activo_) return false;
  PedidoDeArchivo pedido;
  pedido.guardar = true;
  if (activo_->tipo == TScriptType::SweaveScript) {
    pedido.extensionPorDefecto = ".Snw";
    pedido.filtro = FiltroParaDialogo(std::string(TextoDe(Texto::FiltroGuardarSweave)));
  } else {
    pedido.extensionPorDefecto = ".r";
    pedido.filtro = FiltroParaDialogo(std::string(TextoDe(Texto::FiltroScriptsDeR)));
  }
  pedido.nombrePropuesto = activo_->filename;
  // A script with a file opens the dialog in its own folder, an unnamed one in the folder of the
  // last file loaded.
  pedido.carpeta =
      activo_->filename.empty() ? carpetaDeCarga_ : CarpetaDelScript(activo_->filename);
  const std::optional<std::string> ruta = Ui().PedirArchivo(pedido);
  if (!ruta) return false;
  // The script takes the new path only once the dialog is accepted, so cancelling keeps its
  // earlier name.
  activo_->filename = *ruta;
  s = borrarScriptBackup(*ruta);
  GuardarLineasEnElScript();
  GrabarLineasDeScript(*ruta, activo_->lineas);
  TabSetScripts->setTabText(TabSetScripts->currentIndex(), QDesdeUtf8(activo_->name()));
  activo_->editado = false;
  ActualizarComandos();
  return true;
}

bool TFEjecutarComandoSR::BorrarScriptActivo(std::vector<std::string>* lista) {
  if (!activo_) return true;
  if (!activo_->filename.empty()) s = borrarScriptBackup(activo_->filename);
  const int respuesta = cerrarprograma();
  if (respuesta != 6 && respuesta != 7) return false;
  // The list entry is made after the question because answering yes for an unnamed script may have
  // just given it a file. Scripts still without a file are left out, as there would be nothing to
  // reopen.
  if (lista && !activo_->filename.empty() && fs::Existe(activo_->filename))
    lista->push_back(LineaDeScriptAbierto(activo_->filename, activo_->Ffirstline));
  // The order matters: activo_ is cleared so that TabSetScriptsClick does not write the editor
  // into a destroyed script, the tab goes while its pointer is still valid, and only then is the
  // script freed.
  TScript* cerrado = activo_;
  Setscriptactivo(nullptr);
  {
    const QSignalBlocker bloqueo(TabSetScripts);
    TabSetScripts->removeTab(TabSetScripts->currentIndex());
  }
  std::erase_if(scripts_,
                [cerrado](const std::unique_ptr<TScript>& p) { return p.get() == cerrado; });
  TabSetScriptsClick();
  return true;
}

void TFEjecutarComandoSR::ActionCerrarScriptExecute() {
  if (!BorrarScriptActivo()) return;
  // Closing by command leaves at least one tab, which CargarPrograma needs in order to work.
  // FormClose calls BorrarScriptActivo directly, so there the count can reach zero.
  if (TabSetScripts->count() == 0) {
    const int i = AgregarPestana(std::make_unique<TScript>(TScriptType::Rscript),
                                 QTexto(Texto::PestanaNuevo));
    {
      const QSignalBlocker bloqueo(TabSetScripts);
      TabSetScripts->setCurrentIndex(i);
    }
    TabSetScriptsClick();
  }
}

void TFEjecutarComandoSR::ActionNuevoScriptExecute() { AgregarScriptNuevo(TScriptType::Rscript); }

// The previous script stays active until TabSetScriptsClick, which stores its text and scroll
// position before switching to the new tab. The title's number comes from the current tab: with
// the first one current, it is 1.
void TFEjecutarComandoSR::AgregarScriptNuevo(TScriptType tipo) {
  GroupBox2->setTitle(QTexto(Texto::GrupoScript));
  GuardarLineasEnElScript();
  const QString titulo =
      QTexto(Texto::PestanaNuevo) + QString::number(TabSetScripts->currentIndex() + 1);
  const int i = AgregarPestana(std::make_unique<TScript>(tipo), titulo);
  {
    const QSignalBlocker bloqueo(TabSetScripts);
    TabSetScripts->setCurrentIndex(i);
  }
  TabSetScriptsClick();
}

void TFEjecutarComandoSR::ActionCargarScriptExecute() {
  PedidoDeArchivo pedido;
  pedido.filtro = FiltroParaDialogo(std::string(TextoDe(Texto::FiltroCargarScript)));
  pedido.carpeta = carpetaDeCarga_;
  for (const std::string& archivo : Ui().PedirArchivos(pedido))
    CargarPrograma(archivo, TScriptType::Rscript);
}

// The edited mark is left set, because the script's own file has not been saved; the backup is
// therefore written again at each tick until a save clears the mark.
void TFEjecutarComandoSR::Timer2Timer() {
  if (!activo_ || !activo_->editado || activo_->filename.empty()) return;
  GuardarLineasEnElScript();
  GrabarRespaldo(activo_->filename, activo_->lineas);
}

void TFEjecutarComandoSR::cargarultimosscripts() {
  const ListaDeScriptsAbiertos lista = InterpretarUltimosScripts(LeerUltimosScripts());
  // FormClose lists the scripts from the last tab to the first, so reading the list backwards
  // restores the tab order.
  for (auto it = lista.scripts.rbegin(); it != lista.scripts.rend(); ++it) {
    if (!fs::Existe(it->ruta)) continue;
    CargarPrograma(it->ruta, TScriptType::Rscript);
    // When loading fails, the active script is still an earlier one and must not receive this
    // entry's scroll position.
    if (!activo_ || activo_->filename != it->ruta) continue;
    // Both places are needed: the script keeps the line for when its tab is shown again, while the
    // editor's own position is read back by the next TabSetScriptsClick.
    activo_->Setfirstline(it->primeraLinea);
    MemoR->setFirstVisibleLine(it->primeraLinea);
  }
  // Listed files may have disappeared since, leaving fewer tabs than the stored position assumes.
  if (lista.activo > 0 && lista.activo < TabSetScripts->count()) {
    const QSignalBlocker bloqueo(TabSetScripts);
    TabSetScripts->setCurrentIndex(lista.activo);
  }
  TabSetScriptsClick();
}

bool TFEjecutarComandoSR::FormClose() {
  // The current index is noted before the last tab is selected below. With a.r, b.r and c.r open
  // and b.r current, the list is "1" followed by the entries of c.r, b.r and a.r.
  std::vector<std::string> lista{std::to_string(TabSetScripts->currentIndex())};
  if (activo_) {
    GuardarLineasEnElScript();
    activo_->Setfirstline(MemoR->firstVisibleLine());
  }
  if (TabSetScripts->count() > 0) {
    {
      const QSignalBlocker bloqueo(TabSetScripts);
      TabSetScripts->setCurrentIndex(TabSetScripts->count() - 1);
    }
    TabSetScriptsClick();
  }
  // A cancelled question ends the loop, leaving that tab and those before it open, and the count
  // then makes the result false.
  while (TabSetScripts->count() > 0)
    if (!BorrarScriptActivo(&lista)) break;
  GrabarUltimosScripts(lista);
  return TabSetScripts->count() == 0;
}

void TFEjecutarComandoSR::FormActivate() {
  // Clearing the pointer after the copy makes each pending table go to the clipboard once.
  if (GrillaCopiadaAlClipboard && copiarTablaPendiente) {
    copiarTablaPendiente(*GrillaCopiadaAlClipboard);
    GrillaCopiadaAlClipboard = nullptr;
  }
  // R may have come or gone while the window was in the background.
  ActualizarComandosDeEjecucion();
  if (R_present) CargarListaObjetos();
  ActualizarComandosDeObjetos();
}

// Without an active script, reading gives false or an empty name and setting does nothing.
bool TFEjecutarComandoSR::getprogramaeditado() const { return activo_ && activo_->editado; }
void TFEjecutarComandoSR::setprogramaeditado(bool editado) {
  if (activo_) activo_->editado = editado;
}
std::string TFEjecutarComandoSR::getScriptFileName() const {
  return activo_ ? activo_->filename : std::string();
}
void TFEjecutarComandoSR::SetScriptFileName(const std::string& nombre) {
  if (activo_) activo_->filename = nombre;
}

}  // namespace corvana

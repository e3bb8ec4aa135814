// The R script window's editing commands: comment toggling, console prompts removed from
// pasted lines, the symbol bar's insertions and the Sweave markup. Each edits only the lines
// or the range it changes, as one undo step.
#include <Qsci/qsciscintilla.h>

#include <QtGui/QAction>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolBar>

#include "core/services/preferences.h"
#include "core/ui/qt_text.h"
#include "r/console/script_line_edits.h"
#include "r/console/sweave_markup.h"
#include "r/console/symbol_insertion.h"
#include "r/console/ui/r_script_window.h"

namespace corvana {

namespace {

long EdicionInicioDeLinea(QsciScintilla& e, int linea) {
  return e.SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, linea);
}

long EdicionFinDeLinea(QsciScintilla& e, int linea) {
  return e.SendScintilla(QsciScintilla::SCI_GETLINEENDPOSITION, linea);
}

int EdicionLineaDe(QsciScintilla& e, long posicion) {
  return static_cast<int>(e.SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, posicion));
}

// The editor's positions count bytes of UTF-8, and the text comes back as UTF-8 too, so a byte
// column within the line also indexes the returned string. The line's end characters are not part
// of it.
std::string EdicionTextoDeLinea(QsciScintilla& e, int linea) {
  return Utf8DesdeQ(e.text(static_cast<int>(EdicionInicioDeLinea(e, linea)),
                           static_cast<int>(EdicionFinDeLinea(e, linea))));
}

// The lines of the selection, from its start to its last character, or the caret line.
std::pair<int, int> EdicionLineasDeLaSeleccion(QsciScintilla& e) {
  const long desde = e.SendScintilla(QsciScintilla::SCI_GETSELECTIONSTART);
  const long hasta = e.SendScintilla(QsciScintilla::SCI_GETSELECTIONEND);
  const int primera = EdicionLineaDe(e, desde);
  return {primera, hasta > desde ? EdicionLineaDe(e, hasta - 1) : primera};
}

}  // namespace

// Replaces through the editor's target range, which leaves scrolling alone. The length is passed
// in bytes, not characters: "ñ" is one character in the QString but two bytes here.
void TFEjecutarComandoSR::ReemplazarRango(long desde, long hasta, const QString& texto) {
  const QByteArray bytes = texto.toUtf8();
  MemoR->SendScintilla(QsciScintilla::SCI_SETTARGETSTART, desde);
  MemoR->SendScintilla(QsciScintilla::SCI_SETTARGETEND, hasta);
  MemoR->SendScintilla(QsciScintilla::SCI_REPLACETARGET, static_cast<unsigned long>(bytes.size()),
                       bytes.constData());
}

void TFEjecutarComandoSR::ActionComentarExecute() {
  const auto [primera, ultima] = EdicionLineasDeLaSeleccion(*MemoR);
  const long caret = MemoR->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
  // The column is measured on the caret's own line, which is the first or the last line of the
  // selection depending on the direction in which it was made.
  const int columna =
      static_cast<int>(caret - EdicionInicioDeLinea(*MemoR, EdicionLineaDe(*MemoR, caret)));
  std::vector<std::string> lineas;
  for (int l = primera; l <= ultima; ++l) lineas.push_back(EdicionTextoDeLinea(*MemoR, l));
  const LineasConCaret hecho = AlternarComentarios(std::move(lineas), columna);
  MemoR->beginUndoAction();
  // Start and end are asked again for each line because every replacement shifts the positions
  // after it. The line numbers hold, as one line is replaced by one line.
  for (int l = primera; l <= ultima; ++l)
    ReemplazarRango(EdicionInicioDeLinea(*MemoR, l), EdicionFinDeLinea(*MemoR, l),
                    QDesdeUtf8(hecho.lineas[static_cast<std::size_t>(l - primera)]));
  MemoR->endUndoAction();
  // The caret goes to the last line of the block at the column AlternarComentarios gave back, but
  // never past that line's end, where it would fall into the next line.
  MemoR->SendScintilla(QsciScintilla::SCI_GOTOPOS,
                       std::min(EdicionFinDeLinea(*MemoR, ultima),
                                EdicionInicioDeLinea(*MemoR, ultima) + hecho.columna));
  setprogramaeditado(true);
}

void TFEjecutarComandoSR::ActionOmitirSignoMayorPrimerCaracterExecute() {
  const auto [primera, ultima] = EdicionLineasDeLaSeleccion(*MemoR);
  MemoR->beginUndoAction();
  for (int l = primera; l <= ultima; ++l) {
    const std::string linea = EdicionTextoDeLinea(*MemoR, l);
    if (SinSignoDeConsola(linea).size() != linea.size())
      MemoR->SendScintilla(QsciScintilla::SCI_DELETERANGE, EdicionInicioDeLinea(*MemoR, l), 1L);
  }
  MemoR->endUndoAction();
  setprogramaeditado(true);
}

void TFEjecutarComandoSR::EditPaste1Execute() {
  QWidget* foco = focusWidget();
  // With the focus in another text field of the window the paste belongs to that field and the
  // prompt removal is skipped. Without a focused widget the casts give null and the editor takes
  // the paste.
  if (auto* linea = qobject_cast<QLineEdit*>(foco)) return linea->paste();
  if (auto* texto = qobject_cast<QTextEdit*>(foco)) return texto->paste();
  if (auto* plano = qobject_cast<QPlainTextEdit*>(foco)) return plano->paste();
  MemoR->beginUndoAction();
  // Pasting replaces the selection, so its start, read beforehand, is where the pasted text
  // begins. The caret after the paste marks its end.
  const long inicio = MemoR->SendScintilla(QsciScintilla::SCI_GETSELECTIONSTART);
  MemoR->paste();
  const long fin = MemoR->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
  const long largo = MemoR->SendScintilla(QsciScintilla::SCI_GETLENGTH);
  // The prompt command works on the selected lines, so the pasted text is selected for it. Its own
  // undo group nests in this one, and a single undo takes back both the paste and the removals.
  MemoR->SendScintilla(QsciScintilla::SCI_SETSEL, inicio, fin);
  ActionOmitirSignoMayorPrimerCaracterExecute();
  // Every removed prompt stood before the pasted text's end.
  MemoR->SendScintilla(QsciScintilla::SCI_GOTOPOS,
                       fin - (largo - MemoR->SendScintilla(QsciScintilla::SCI_GETLENGTH)));
  MemoR->endUndoAction();
}

void TFEjecutarComandoSR::ActionInsertaMasExecute(int tag) {
  const std::string_view simbolo = SimboloDeInsercion(tag);
  const int arriba = MemoR->firstVisibleLine();
  const long caret = MemoR->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
  const int linea = EdicionLineaDe(*MemoR, caret);
  const long inicio = EdicionInicioDeLinea(*MemoR, linea);
  const long fin = EdicionFinDeLinea(*MemoR, linea);
  // A caret past the line's end stands in virtual space.
  const long virtual_ =
      MemoR->SendScintilla(QsciScintilla::SCI_GETSELECTIONNCARETVIRTUALSPACE, 0UL);
  const int blancos = BlancosHastaElCaret(static_cast<int>(fin - inicio),
                                          static_cast<int>(caret - inicio + virtual_));
  long donde =
      MemoR->hasSelectedText() ? MemoR->SendScintilla(QsciScintilla::SCI_GETSELECTIONSTART) : caret;
  MemoR->beginUndoAction();
  // The real blanks go in at the line's end and the symbol follows them. With the line's end at 40
  // and 3 blanks, the symbol is inserted at 43.
  if (blancos > 0) {
    MemoR->SendScintilla(QsciScintilla::SCI_INSERTTEXT, fin, std::string(blancos, ' ').c_str());
    donde = fin + blancos;
  }
  // The symbol goes in before a selection and does not replace it. Inserting text this way does
  // not carry the caret along, hence the explicit move that follows.
  MemoR->SendScintilla(QsciScintilla::SCI_INSERTTEXT, donde, std::string(simbolo).c_str());
  MemoR->endUndoAction();
  MemoR->SendScintilla(QsciScintilla::SCI_GOTOPOS, donde + static_cast<long>(simbolo.size()));
  MemoR->setFirstVisibleLine(arriba);
}

void TFEjecutarComandoSR::ActionBoldExecute(int tag) {
  if (!activo_ || activo_->tipo != TScriptType::SweaveScript) return;
  const int arriba = MemoR->firstVisibleLine();
  const long desde = MemoR->SendScintilla(QsciScintilla::SCI_GETSELECTIONSTART);
  const long hasta = MemoR->SendScintilla(QsciScintilla::SCI_GETSELECTIONEND);
  // With nothing selected both ends are equal, the markup is built from an empty text and simply
  // inserted at the caret.
  const std::string marca =
      TextoDeMarca(tag, Utf8DesdeQ(MemoR->text(static_cast<int>(desde), static_cast<int>(hasta))));
  MemoR->beginUndoAction();
  ReemplazarRango(desde, hasta, QDesdeUtf8(marca));
  MemoR->endUndoAction();
  MemoR->SendScintilla(QsciScintilla::SCI_GOTOPOS, desde + static_cast<long>(marca.size()));
  MemoR->setFirstVisibleLine(arriba);
}

void TFEjecutarComandoSR::ActionMostrarOcultarSimbolosExecute() {
  // isHidden tells whether the bar itself was hidden, whereas isVisible would also be false while
  // the window around it is not shown.
  const bool visible = ActionToolBar5->isHidden();
  ActionToolBar5->setVisible(visible);
  ActualizarPreferencias("prf_EjecutarComandosR_SumboslosVisibles", visible);
}

}  // namespace corvana

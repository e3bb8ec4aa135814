/*
 * Carries the search options from the shared state to the dialogs and back, and runs the search or
 * the replacement loop on the editor. ShowSearchReplaceDialog stores the accepted choices and
 * calls DoSearchReplaceText, which can also be called directly to repeat a search. Buscar selects
 * the first match; during a replacement, ConfirmarReemplazo decides on each match and findNext
 * moves to the following one. The editor's selection is the link between these steps, as it marks
 * the match being handled.
 */
#include "r/console/ui/editor_search.h"

#include <Qsci/qsciscintilla.h>

#include <QtWidgets/QApplication>
#include <memory>

#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "r/console/search_state.h"
#include "r/console/ui/confirm_replace_dialog.h"
#include "r/console/ui/text_search_dialog.h"
#include "texts/console.h"

namespace corvana {

// The editor and the window are held by reference and must outlive this object. `estado` is called
// without a check, so it must not be empty, whereas an empty `pitar` just means silence.
BusquedaEnEditor::BusquedaEnEditor(QsciScintilla& editor, QWidget& ventana,
                                   std::function<void(const QString&)> estado)
    : pitar([] { QApplication::beep(); }),
      editor_(editor),
      ventana_(ventana),
      estado_(std::move(estado)) {}

void BusquedaEnEditor::ShowSearchReplaceDialog(bool reemplazar) {
  estado_(QString());
  std::unique_ptr<TTextSearchDialog> dialogo;
  // A second, non-owning view of the same dialog for the replace fields; it stays null for a plain
  // search and is valid only until dialogo.reset().
  TTextReplaceDialog* reemplazo = nullptr;
  if (reemplazar) {
    auto r = std::make_unique<TTextReplaceDialog>(&ventana_);
    reemplazo = r.get();
    dialogo = std::move(r);
  } else {
    dialogo = std::make_unique<TTextSearchDialog>(&ventana_);
  }
  dialogo->SetSearchBackwards(gbSearchBackwards);
  dialogo->SetSearchCaseSensitive(gbSearchCaseSensitive);
  dialogo->SetSearchFromCursor(gbSearchFromCaret);
  dialogo->SetSearchInSelectionOnly(gbSearchSelectionOnly);
  dialogo->SetSearchWholeWords(gbSearchWholeWords);
  dialogo->SetSearchRegularExpression(gbSearchRegex);
  dialogo->SetSearchTextHistory(gsSearchTextHistory);
  dialogo->SetSearchText(gsSearchText);
  if (reemplazo) {
    reemplazo->SetReplaceTextHistory(gsReplaceTextHistory);
    reemplazo->SetReplaceText(gsReplaceText);
  }
  // Cancelling leaves the stored options, texts and histories as they were.
  if (dialogo->exec() != QDialog::Accepted) return;
  gbSearchBackwards = dialogo->SearchBackwards();
  gbSearchCaseSensitive = dialogo->SearchCaseSensitive();
  gbSearchFromCaret = dialogo->SearchFromCursor();
  gbSearchSelectionOnly = dialogo->SearchInSelectionOnly();
  gbSearchWholeWords = dialogo->SearchWholeWords();
  gbSearchRegex = dialogo->SearchRegularExpression();
  gsSearchText = dialogo->SearchText();
  gsSearchTextHistory = dialogo->SearchTextHistory();
  if (reemplazo) {
    gsReplaceText = reemplazo->ReplaceText();
    gsReplaceTextHistory = reemplazo->ReplaceTextHistory();
  }
  // The dialog's choice applies to this first search only. Afterwards the flag is set to true,
  // since repeating from the document's start would find the same match again.
  fSearchFromCaret = gbSearchFromCaret;
  // The dialog is destroyed before searching, so it is gone when a question or the replace
  // confirmation appears.
  dialogo.reset();
  if (!gsSearchText.empty()) {
    DoSearchReplaceText(reemplazar, gbSearchBackwards);
    fSearchFromCaret = true;
  }
}

// Selects the first match and returns whether there was one, without wrapping round the document.
// The start is the selection's edge in the search direction, the caret, or the document's start or
// end.
bool BusquedaEnEditor::Buscar(bool haciaAtras, bool enSeleccion) {
  const QString texto = QDesdeUtf8(gsSearchText);
  const bool re = gbSearchRegex;
  if (enSeleccion)
    return editor_.findFirstInSelection(texto, re, gbSearchCaseSensitive, gbSearchWholeWords,
                                        !haciaAtras, true, false, re);
  int linea = 0;
  int indice = 0;
  if (fSearchFromCaret) {
    int l1, i1, l2, i2;
    editor_.getSelection(&l1, &i1, &l2, &i2);
    if (l1 < 0) {
      editor_.getCursorPosition(&linea, &indice);
    } else {
      // Starting past the current match avoids finding it again: with columns 4 to 7 selected, a
      // forward search starts at 7 and a backward one at 4.
      linea = haciaAtras ? l1 : l2;
      indice = haciaAtras ? i1 : i2;
    }
  } else if (haciaAtras) {
    linea = std::max(editor_.lines() - 1, 0);
    indice = static_cast<int>(editor_.text(linea).toUtf8().size());
  }
  return editor_.findFirst(texto, re, gbSearchCaseSensitive, gbSearchWholeWords, false, !haciaAtras,
                           linea, indice, true, false, re);
}

int BusquedaEnEditor::ConfirmarReemplazo(bool& todos) {
  // Identical texts would change nothing, so every match is skipped without a question.
  if (gsSearchText == gsReplaceText) return 0;
  if (todos) return 1;
  const long posicion = editor_.SendScintilla(QsciScintilla::SCI_GETSELECTIONSTART);
  const int x =
      static_cast<int>(editor_.SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0UL, posicion));
  const int y =
      static_cast<int>(editor_.SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0UL, posicion));
  const int alto = static_cast<int>(editor_.SendScintilla(QsciScintilla::SCI_TEXTHEIGHT, 0UL));
  // Scintilla gives the point relative to its viewport, but the dialog is placed in screen
  // coordinates.
  const QPoint enPantalla = editor_.viewport()->mapToGlobal(QPoint(x, y));
  const QRect cliente(ventana_.mapToGlobal(QPoint(0, 0)), ventana_.size());
  // The constructor sets ConfirmReplaceDialog, which is why the result of `new` is not stored. The
  // same dialog then serves all further questions of the run.
  if (!ConfirmReplaceDialog) new TConfirmReplaceDialog(nullptr);
  ConfirmReplaceDialog->PrepareShow(cliente, enPantalla.x(), enPantalla.y(), enPantalla.y() + alto,
                                    gsSearchText);
  switch (ConfirmReplaceDialog->exec()) {
    case TConfirmReplaceDialog::Yes:
      return 1;
    case TConfirmReplaceDialog::No:
      return 0;
    case TConfirmReplaceDialog::SiATodos:
      todos = true;
      return 1;
    default:
      return -1;
  }
}

void BusquedaEnEditor::DoSearchReplaceText(bool reemplazar, bool haciaAtras) {
  estado_(QString());
  bool enSeleccion = false;
  if (gbSearchSelectionOnly) {
    // A selection equal to the search text, ignoring case, is taken as no selection to search in,
    // since a previous match leaves just that. The user may then search the whole text, which also
    // clears the option for later searches; any other answer ends here.
    if (!editor_.hasSelectedText() ||
        editor_.selectedText().compare(QDesdeUtf8(gsSearchText), Qt::CaseInsensitive) == 0) {
      if (Ui().PreguntarSiNo(std::string(TextoDe(Texto::NoHayTextoSeleccionado))) != Respuesta::Si)
        return;
      gbSearchSelectionOnly = false;
    } else {
      enSeleccion = true;
    }
  }
  bool encontrado = Buscar(haciaAtras, enSeleccion);
  if (!encontrado) {
    if (pitar) pitar();
    estado_(QTexto(Texto::TextoNoEncontrado));
    // After a failed search a remaining selection is collapsed to its edge in the search
    // direction, where the caret then stands.
    int l1, i1, l2, i2;
    editor_.getSelection(&l1, &i1, &l2, &i2);
    if (l1 >= 0) {
      if (haciaAtras)
        editor_.setCursorPosition(l1, i1);
      else
        editor_.setCursorPosition(l2, i2);
    }
  } else if (reemplazar) {
    const QString nuevo = QDesdeUtf8(gsReplaceText);
    bool todos = false;
    long ultimo = -1;
    while (encontrado) {
      const int decision = ConfirmarReemplazo(todos);
      if (decision < 0) break;
      // Both ends are read before replacing, because the replacement changes the selection that
      // marks the match.
      const long inicio = editor_.SendScintilla(QsciScintilla::SCI_GETSELECTIONSTART);
      const long fin = editor_.SendScintilla(QsciScintilla::SCI_GETSELECTIONEND);
      if (decision > 0) editor_.replace(nuevo);
      // An empty match that does not move would be found for ever.
      if (inicio == fin && inicio == ultimo) break;
      ultimo = inicio;
      encontrado = editor_.findNext();
    }
  }
  // The destructor resets the global, so the next replacement creates a new dialog. Deleting null,
  // after a run that asked nothing, has no effect.
  delete ConfirmReplaceDialog;
}

}  // namespace corvana

// Find, find again and replace in a script editor, through the search dialogs and with the
// search options kept for the program's run (r/console/search_state.h). Any QScintilla editor
// can be served: the R script window holds one for its editor.
#pragma once

#include <QtCore/QString>
#include <functional>

class QWidget;
class QsciScintilla;

namespace corvana {

class BusquedaEnEditor {
 public:
  // `ventana` owns the dialogs and gives the rectangle beside which the replace confirmation
  // stands; `estado` shows a text in the window's status bar.
  BusquedaEnEditor(QsciScintilla& editor, QWidget& ventana,
                   std::function<void(const QString&)> estado);

  // Shows the search or the replace dialog; on OK stores its choices and searches.
  void ShowSearchReplaceDialog(bool reemplazar);
  // Searches (and replaces) with the stored options and texts.
  void DoSearchReplaceText(bool reemplazar, bool haciaAtras);

  // Later searches continue from the caret (set after the first search from a dialog).
  bool fSearchFromCaret = false;
  // The sound of a failed search; replaceable by tests.
  std::function<void()> pitar;

 private:
  bool Buscar(bool haciaAtras, bool enSeleccion);
  // The answer for one found occurrence: replace (1), skip (0) or stop (-1).
  int ConfirmarReemplazo(bool& todos);

  QsciScintilla& editor_;
  QWidget& ventana_;
  std::function<void(const QString&)> estado_;
};

}  // namespace corvana

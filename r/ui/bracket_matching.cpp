#include "r/ui/bracket_matching.h"

#include <Qsci/qsciscintilla.h>

namespace corvana {

void ColoresDeCorchetes(QsciScintilla& editor, const QColor& frente, const QColor& fondo) {
  editor.setMatchedBraceForegroundColor(frente);
  editor.setMatchedBraceBackgroundColor(fondo);
  editor.setUnmatchedBraceForegroundColor(frente);
  editor.setUnmatchedBraceBackgroundColor(fondo);
}

void ResaltarCorchetes(QsciScintilla& editor, const QColor& frente, const QColor& fondo) {
  ColoresDeCorchetes(editor, frente, fondo);
  const auto segunSeleccion = [&editor] {
    editor.setBraceMatching(editor.hasSelectedText() ? QsciScintilla::NoBraceMatch
                                                     : QsciScintilla::SloppyBraceMatch);
  };
  segunSeleccion();
  QObject::connect(&editor, &QsciScintilla::selectionChanged, &editor, segunSeleccion);
}

}  // namespace corvana

// Bracket matching in the program's R code editors: the bracket at the caret and its partner
// drawn in the given colours while nothing is selected. Only brackets in the highlighter's
// brace style (the R highlighter's symbol style) count, so brackets inside strings and
// comments are left alone.
#pragma once

class QColor;
class QsciScintilla;

namespace corvana {

// Turns the matching on, once for an editor.
void ResaltarCorchetes(QsciScintilla& editor, const QColor& frente, const QColor& fondo);
// New colours for an editor whose matching is on.
void ColoresDeCorchetes(QsciScintilla& editor, const QColor& frente, const QColor& fondo);

}  // namespace corvana

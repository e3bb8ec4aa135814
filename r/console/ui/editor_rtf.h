// The script editor's text as rich text (RTF) with its highlighter's colours and styles, as
// the window copies it to the clipboard; the background is not exported.
#pragma once

#include <string>

class QsciScintilla;

namespace corvana {

// The RTF document of the editor's text between the byte positions `desde` and `hasta`.
std::string RtfDelEditor(QsciScintilla& editor, int desde, int hasta);

}  // namespace corvana

// The line edits of the R script editor's commands, on the lines' texts: commenting and
// uncommenting lines, and removing the console's prompts from pasted lines.
#pragma once

#include <string>
#include <vector>

namespace corvana {

struct LineasConCaret {
  std::vector<std::string> lineas;
  int columna = 0;  // the caret's column, from 0, on the last line
};

// The comment command on a range of lines, the caret at `columna` (from 0): a blank line
// becomes "#" (caret after it), a line whose text begins with "#" after blanks loses that
// "#" (caret kept), any other line gets "#" in front (caret 2 further on, at most just past
// the range's last line as it stands then). Lines are taken first to last.
LineasConCaret AlternarComentarios(std::vector<std::string> lineas, int columna);

// The line without a first ">" or "+" (R's prompts), otherwise unchanged.
std::string SinSignoDeConsola(std::string linea);

}  // namespace corvana

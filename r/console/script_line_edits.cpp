/*
 * Applies the editor's comment toggle and prompt removal to copies of the lines, leaving the
 * caller to put the results back.
 */
#include "r/console/script_line_edits.h"

#include <algorithm>

namespace corvana {

namespace {

constexpr const char* kBlancosDeLinea = " \t";

}  // namespace

LineasConCaret AlternarComentarios(std::vector<std::string> lineas, int columna) {
  // The rules count columns from 1, as the caret's column is shown.
  int c = columna + 1;
  // Each line is toggled by itself, so a mixed range comes out mixed: "a", "#b" becomes "#a", "b".
  for (std::string& linea : lineas) {
    const std::size_t primero = linea.find_first_not_of(kBlancosDeLinea);
    if (primero == std::string::npos) {
      linea = "#";
      c = 2;
    } else if (linea[primero] == '#') {
      linea.erase(primero, 1);
    } else {
      linea.insert(0, 1, '#');
      // With the caret at the end of the only line "abc", c is 4; the line is now "#abc", so
      // min(6, 5) = 5 and column 4 is returned.
      c = std::min(c + 2, static_cast<int>(lineas.back().size()) + 1);
    }
  }
  return {std::move(lineas), c - 1};
}

std::string SinSignoDeConsola(std::string linea) {
  if (!linea.empty() && (linea.front() == '>' || linea.front() == '+')) linea.erase(0, 1);
  return linea;
}

}  // namespace corvana

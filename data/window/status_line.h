// The texts of a data window's status line: the current column's type, the row and column
// counts, the group labels, the summary of the selected cells and the notice of the last
// typed cell.
#pragma once

#include <optional>
#include <string>

#include "data/table/selection_summary.h"

namespace corvana {

class TGrilla;

struct BarraDeEstado {
  std::optional<std::string> PanelTip;  // only when a data column is current
  std::string PanelPos;
  std::string PanelEst;
  std::string PanelReg;     // shown as wide as itself and three more blanks
  std::string PanelGrupos;  // shown, as wide as itself, only when not empty
  std::string PanelSuma;    // as wide as itself, at least AnchoMinimoDeSuma
  std::string PanelAviso;   // what the last typed cell told the user; shown when not empty
  bool Panel3 = false;      // search minimum and maximum
  bool Panel4 = false;      // count category frequencies
  bool BarraHerramientas = true;
  // Rows of the minimum and maximum of the selection; set (to -1 or a row) only by a
  // numeric selection.
  std::optional<int> indiceminimo;
  std::optional<int> indicemaximo;
};

inline constexpr int AnchoMinimoDeSuma = 100;

BarraDeEstado CalcularBarraDeEstado(const TGrilla& tabla, const TSummaryGrilla& resumen);

// "Registros: ..." for n rows, d inactive rows, c columns and v visible columns.
std::string TextoDeRegistros(int n, int d, int c, int v);

// A number as fixed-point text with at most `precision` significant digits and `digitos`
// decimals (none when negative), in the program's decimal separator; a value with more
// integer digits than the precision is written in scientific form.
std::string TextoFijo(double x, int precision, int digitos);

}  // namespace corvana

// The status-bar count of a categorical column: how often each of its texts occurs over
// every row of the table, active or not.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace corvana {

class TGrilla;

struct FrecuenciaDeCategoria {
  std::string categoria;
  int frecuencia = 0;
};

// The column holds this many distinct texts or more: a listing would be unreadable.
inline constexpr int MaximoDeCategoriasParaContar = 100;

// Every non-empty text of column j with its count, in the order of the column's categories
// with letter case told apart; none when there are MaximoDeCategoriasParaContar or more.
std::optional<std::vector<FrecuenciaDeCategoria>> FrecuenciasDeColumna(const TGrilla& tabla, int j);

// The counts of the column at the left of the selection, one "text = n" line each, in a
// plain message box; the message of too many categories instead; nothing for a column
// without any text.
void ActionContarFrecuenciasExecute(const TGrilla& tabla);

}  // namespace corvana

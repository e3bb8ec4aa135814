// The variables of a model term such as "A*B>C": each piece with the table column it names
// and its place in the method's role lists. The linear and the generalized linear models
// read their terms through this one parser.
#pragma once

#include <string>
#include <vector>

#include "analysis/analysis_operator.h"

namespace corvana {

struct PiezaDeTermino {
  std::string texto;      // the piece as written, blanks trimmed
  int columna = -1;       // in the method's table
  char separador = '\0';  // '*' or '>' after the piece; '\0' after the last one
  int enX = 0;            // 1-based position in ListaX, 0 when it is not there
  int enZ = 0;            // 1-based position in ListaZ, 0 when it is not there
};

// The pieces of `termino` in order; a piece that names no column of the table is left out,
// and a method without a table gives none.
std::vector<PiezaDeTermino> PiezasDeTermino(const TOperGen& metodo, const std::string& termino);

}  // namespace corvana

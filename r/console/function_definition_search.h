// The jump to a function's definition in the R script window, over script texts: the name
// under a click, the line that defines a name, and the R scripts of a folder.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace corvana {

// The R name at a column (from 0, in bytes) of the line: the run of letters, digits, "." and
// "_" around it; empty when the column is on none.
std::string NombreEnLaColumna(const std::string& linea, int columna);

struct LineaDeDefinicion {
  int linea = 0;
  // The token after the name is "function".
  bool esFuncion = false;
};

// The first line that assigns to the name, its blanks and tabs left out: the first line whose
// text before its first "=" is the name, else the first whose text before its first "<" is.
std::optional<LineaDeDefinicion> BuscarDefinicion(const std::vector<std::string>& lineas,
                                                  const std::string& nombre);

// The full paths of the folder's files whose names end in ".r" or ".R", sorted by name.
std::vector<std::string> ScriptsRDeLaCarpeta(const std::string& carpeta);

}  // namespace corvana

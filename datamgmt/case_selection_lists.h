// The category lists of the case selector read from outside: a list file or a paste matched
// against a column's categories, and copied table cells taken as a list.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/services/globals.h"

namespace corvana {

class TGrilla;

struct MarcasDeLista {
  std::vector<bool> marcadas;  // one per category
  int encontradas = 0;         // the lines that named a category, a repeated line each time
};

// Checks every category that a line equals, letter case aside, and counts those lines.
MarcasDeLista MarcarCategoriasDeLaLista(const std::vector<std::string>& lineas,
                                        const std::vector<std::string>& categorias);

// A list file: its lines, one category a line, and the categories they check. Nothing when
// the file cannot be read.
struct ListaLeida {
  std::vector<std::string> lineas;
  MarcasDeLista marcas;
};
std::optional<ListaLeida> LeerListaDeCategorias(const std::string& ruta,
                                                const std::vector<std::string>& categorias);

// The display texts of the copied block, column after column from the left and, within each
// column, from the top row down; the block is cut to the table.
std::vector<std::string> CeldasCopiadasPorColumnas(const TGrilla& tabla, const TGridRect& bloque);

}  // namespace corvana

// Rows to columns by classification criteria ("Expandir filas como columnas"): for every level
// of the criteria one column per variable to relocate, holding the values of the rows at that
// level; the identifying columns decide which rows stand side by side.
#pragma once

#include <string>
#include <vector>

namespace corvana {

class TOperGen;

// The cases of the active partition classified by the combination of values of some columns,
// in order of first appearance.
struct ClasesDeCasos {
  std::vector<std::string> claves;  // each class's grouping key
  std::vector<int> deCaso;          // per case (from 0) its class, -1 when it has none
};

// The levels of the operator's criteria (its X list).
ClasesDeCasos NivelesDeCriterios(TOperGen& operador);
// The row groups of its identifying columns (its Z list); without them every case is in one.
ClasesDeCasos GruposDeIdentificadores(TOperGen& operador);

// The count matrix of the cases that have both a group and a level: C[g, l] the cases of
// group g at level l, each group taking H(g), the largest of its counts, output rows after
// the rows of the groups before it.
struct MatrizDeConteos {
  MatrizDeConteos(const ClasesDeCasos& grupos, const ClasesDeCasos& niveles);
  int Conteo(int g, int l) const { return C[static_cast<std::size_t>(g * L + l)]; }
  int G, L;
  std::vector<int> C;       // groups x levels, row by row
  std::vector<int> H;       // per group
  std::vector<int> inicio;  // per group, the output rows before it
  int filas = 0;            // the sum of H
};

// A level's name: its key with the blanks around ":" removed and packed dates as date texts.
std::string NombreDeNivelDeCriterios(const std::string& clave);
// The texts of a group's key for its identifying columns: the key cut at ":", each part
// trimmed and its packed dates turned into date texts.
std::vector<std::string> PartesDeClave(const std::string& clave);

// The algorithm of one partition: asks, for a single variable, whether its identifier is added
// to the column names, and builds the new table.
void ExpandirFilasComoColumnas(TOperGen& operador);

}  // namespace corvana

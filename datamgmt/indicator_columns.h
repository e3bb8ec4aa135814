// The indicator (dummy) columns of the levels of numeric or categorical columns: one 0/1
// column per level but the reference one, and the products of those indicators with numeric
// covariates, written into the operator's table for the rows of its active partition.
#pragma once

#include <string>
#include <vector>

namespace corvana {

class TOperGen;

// The object of a level list: the index (from 0) of the reference level.
struct Tindice {
  int fvalor = 0;
};

// The levels of one selected variable, its grouping keys in the operator's sorted order, and
// its reference level.
struct ListaDeNiveles {
  std::vector<std::string> niveles;
  Tindice referencia;
};

// The level lists of the selected variables, one per variable in selection order.
using ListasDeNiveles = std::vector<ListaDeNiveles>;

// The choices of the dummy dialog.
struct OpcionesDummy {
  bool cbsobreescribir = true;  // "Sobrescribir"
  bool cbNoReference = false;   // "Sin categoría de referencia"
};

// The level lists of the operator's selected (Y) variables over its active partition: for
// each variable the X list becomes that variable alone and its levels are identified. The X
// list is given back as it was.
ListasDeNiveles armarlistasdetratamientos(TOperGen& operador);

// A level key as it names a column: the key without its padding blanks.
std::string EtiquetaDeNivel(const std::string& clave);

// The indicator and product columns of every selected variable for the rows of the active
// partition; the table's first visible row and column are kept.
void CrearVariablesDummy(TOperGen& operador, const ListasDeNiveles& listas,
                         const OpcionesDummy& opciones);

}  // namespace corvana

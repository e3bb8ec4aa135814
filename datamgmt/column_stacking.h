// Stacking blocks of columns ("Concatenar columnas verticalmente"): the selected columns, in
// selection order, cut into consecutive blocks of k and placed one below the other in a new
// table, beside a group column naming each row's block and the copied columns repeated for
// every block.
#pragma once

#include <string>

namespace corvana {

class TOperGen;

struct TOpcionesApilado {
  int k = 1;  // SpinEdit1, the block size
  // "Preservar mombre de columnas de primer bloque" shown and checked: with k above 1 the
  // value columns take the labels of the first block's columns.
  bool preservarNombres = false;
};

// Whether the selected columns fill whole blocks of k.
bool ColumnasEnBloquesCompletos(int columnas, int k);

// The name of block J (from 1): the trimmed label of its first column of the operator's
// selection, followed by "..." when k is above 1.
std::string nombrecolumnas(const TOperGen& operador, int J, int k);

// The new table of the operator's active partition: the copied columns (X), "Grupo.cols",
// then the k value columns; one block of the partition's active rows after another.
void ApilarBloquesDeColumnas(TOperGen& operador, const TOpcionesApilado& opciones);

}  // namespace corvana

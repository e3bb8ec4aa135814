// Reading a text table into a data window's table with the options left in the import
// wizard: the whole file read again, one record a line, fields cut by the wizard's rule.
#pragma once

#include <string>
#include <vector>

#include "core/services/char_set.h"

namespace corvana {

class TGrilla;

// What the import reads from the wizard once it closed with OK.
struct OpcionesDeImportacionDeTexto {
  std::string NombreTexto;          // the file
  int NumeroRegistros = 0;          // estimated number of lines
  ConjuntoDeCaracteres FSeparador;  // the set of the last preview
  int primeraFila = 1;              // SpinEdit1: first line read, from 1
  bool usarFila = true;             // CBUsarFila: the first line read holds the names
  bool eliminarFilasVacias = true;  // cbEliminarFilasVacias
  bool eliminarCaracteresInvisibles = false;
  bool separadoresConsecutivos = false;  // CBSeparadores
  int columnas = 2;                      // the preview's column count, n + 2
  std::vector<std::string> nombres;      // the preview's row 0: nombres[k - 1] for column k
};

// TDatos.LeerTablaTXT: fills the freshly initialised table from the file, under the progress
// window, and makes it the active table. The fields "NA" and "sd" leave their cells empty in
// a column that comes out numeric (or holds nothing else) and are kept as texts in any other;
// every other field goes through the cell writer as it stands. A line whose quoted field does
// not close gives that field the rest of the line, and the first such line is named in a
// warning once the table is read. Raises ErrorCorvana when the file cannot be read or a line
// holds more than MaximoDeCampos fields.
void LeerTablaTXT(TGrilla& LaTabla, const OpcionesDeImportacionDeTexto& opciones);

}  // namespace corvana

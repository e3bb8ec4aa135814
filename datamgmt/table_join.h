// The join of "Unir tablas > Horizontalmente": the columns of the source that the user
// checked are brought into the target, row by row, where the rows' keys agree. Everything is
// written into the target; the keys' types and decimals are put back afterwards.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace corvana {

class EmparejamientoDeClaves;
class TGrilla;

struct TOpcionesUnion {
  // The labels checked in "Seleccione columnas".
  std::set<std::string> marcadas;
  bool cbsobreescribir = false;  // "Sobrescribir"
  bool cbCaseSensitive = false;  // "Sensible a la tipografía"
  std::string lbID;              // "Sufijo (opcional)"
};

// One column to bring: the target column that receives, the source column that gives.
struct ParDeColumnas {
  int destino = 0;
  int fuente = 0;
};

// For each checked source column that is not a key, in source order: the target column of
// its label when "Sobrescribir" is checked and there is one (its attributes kept); otherwise
// a new last target column with all the source column's attributes, labelled with the source
// label followed by the suffix (trimmed, cut and made unique by the label store) and visible.
std::vector<ParDeColumnas> ColumnasAUnir(TGrilla& destino, const TGrilla& fuente,
                                         const std::vector<int>& clavesFuente,
                                         const TOpcionesUnion& opciones);

// The join of a complete matching: the columns to bring, then for each active target row
// whose key is found among the source's active rows, the cells of the earliest such source
// row (in row order; letter case folded unless "Sensible a la tipografía") written into the
// row; other rows keep their cells. Then the matching is undone, and the target is marked
// edited only when columns were brought in. Under the progress window "Uniendo tablas....".
// Nothing is done without a complete matching. Gives the number of rows written.
int UnirTablas(EmparejamientoDeClaves& emparejamiento, const TOpcionesUnion& opciones);

}  // namespace corvana

// Reading Affymetrix CEL files through R: RMA expression values computed by the affy
// package's justRMA, opened as a new table "cels" with one row per probe set and one column
// per array. "MEG" and "myCelFiles" stay in R.
#pragma once

#include <string>
#include <vector>

namespace corvana {

struct TOpcionesAffy {
  std::string carpeta;                // of the chosen files, ending in "/"
  std::vector<std::string> archivos;  // the checked files, without folder, in list order
  bool mascarasANA = true;            // "MASKS" spots read as NA
  bool atipicosANA = true;            // "OUTLIER" spots read as NA
};

// The label of a file's column: its name up to, not including, its first "."; empty for a
// name without a dot.
std::string EtiquetaDeArchivoCEL(const std::string& archivo);

// The whole read after "Aceptar". A failed package check shows its message and does nothing
// more; a failed justRMA shows R's text and ends the read; any other failure shows its text
// in the standard error box and ends the read, leaving a table already opened. True when the
// table was filled.
bool LeerArchivosCEL(const TOpcionesAffy& o);

}  // namespace corvana

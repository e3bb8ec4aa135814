// The data sets of installed R packages opened as tables: the pseudo file name
// "<data set>.R&<package>" (a "." inside either name written as the character of code 1)
// is read through the R connector into the data window's table.
#pragma once

#include <string>

namespace corvana {

class TGrilla;

struct NombreDeRDataSet {
  std::string datos;    // the data set, as R names it
  std::string paquete;  // the package that holds it
};

// The data set is the text before the first "." (a leading "." passed over), the package
// the text after the next "&" up to a further "&" or the end; code-1 characters become "."
// and the blanks around each part are trimmed.
NombreDeRDataSet PartirNombreDeRDataSet(const std::string& FileName);

// Loads the data set into R's workspace under its own name (where it stays), as a data
// frame, and reads its columns into the window's freshly initialised table, which takes the
// data set's name and so counts as a new table: 1. A part that is not a plain R name fails
// (3) before anything is sent to R; an R failure, or no connector, raises ErrorCorvana.
int LeerRDataSet(TGrilla& tabla, const std::string& FileName);

// Installs LeerRDataSet as the data window's reader of R data sets.
void RegistrarLectorDeRDataSet();

}  // namespace corvana

// The critical-value tables of the multiple comparisons and of the mixed models: plain text
// files in the program folder's "recursos/", a header line and then one tab-separated row
// per degree of freedom (studentized range tables) or per number of replicates (clustering
// threshold tables).
#pragma once

#include <string>

#include "core/numeric/real_vector.h"

namespace corvana {

// The path of a table file: DefaultPath, "recursos/" and the file name.
std::string RutaDeTabla(const std::string& archivo);

// Appends every field of data line gl (counted from 1 after the header) of the file to
// Cuantiles, the first field included; the last line when the file ends first or gl < 1.
// A file that cannot be opened, has no data line, or whose line has no field or a field that
// is no number raises ErrorCorvana (ErrorDeConversion for the field).
void LeerVectorDeCuantiles(const std::string& Archivo, TvectorReal& Cuantiles, int gl);

// The clustering threshold of Nmedias means with Repeticiones replicates each: data line
// r holds Repeticiones = r + 1, its first field is a label and value column c belongs to
// c + 2 means (the last value for more). Nmedias = 2 gives the Student t quantile of 0.975
// with 2(Repeticiones - 1) degrees of freedom whatever the file holds. A row with a label
// only raises ErrorCorvana.
double buscarpercentildeQ(const std::string& Archivo, int Repeticiones, int Nmedias);

}  // namespace corvana

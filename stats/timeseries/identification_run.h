// The work of one call of "Identificación (autocorrelación: fac y fap)": the valid values of
// the first series of the active partition, their general information, the autocorrelation,
// partial autocorrelation and portmanteau tables, and the two correlograms.
#pragma once

#include <string>
#include <vector>

namespace corvana {

class TGraficos;
class TOperGen;

// The result headings by position, as the dialog keeps them: 0 the empty text, 1
// "Información general", ..., 32 the last "p-valor".
std::vector<std::string> EncabezadosDeIdentificacion();

// Writes the partition's tables into the operator's result document and its two graphs
// into the collection, and sets AlgoritmoEjecutado (the analysis has no options window). A
// series without valid values, or whose valid values are all equal, gets its warning and
// no correlations.
void IdentificacionBoxJenkins(TOperGen& op, const std::vector<std::string>& ResultsHeading,
                              TGraficos& coleccion);

}  // namespace corvana

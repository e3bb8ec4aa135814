// The work of one call of "Correlaciones cruzadas": the two series of the active partition,
// their general information, the table of cross-correlations by lag with standard errors, t
// values, p-values and marks, and the graph of bars over an error band.
#pragma once

#include <string>
#include <vector>

namespace corvana {

class TGraficos;
class TOperGen;

// The result headings by position, as the dialog keeps them: 0 " ", 1 "Información
// general", ..., 13 "Signif".
std::vector<std::string> EncabezadosDeCorrelacionesCruzadas();

// Writes the partition's tables into the operator's result document and its graph into the
// collection, and sets AlgoritmoEjecutado. Unless exactly two series are selected, sets the
// operator's error with "Debe seleccionar 2 variables." and computes nothing.
void CorrelacionCruzada(TOperGen& op, const std::vector<std::string>& ResultsHeading,
                        TGraficos& coleccion);

}  // namespace corvana

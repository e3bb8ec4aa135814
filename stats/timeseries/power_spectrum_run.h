// The work of one call of "Espectro de potencia": the valid values of the first series of the
// active partition, their general information, the table of the periodogram at the Fourier
// frequencies and its graph.
#pragma once

#include <string>
#include <vector>

namespace corvana {

class TGraficos;
class TOperGen;

// The result headings by position, as the dialog keeps them: 0 " ", 1 "Información
// general", ..., 9 "Coef".
std::vector<std::string> EncabezadosDeEspectroDePotencia();

// Writes the partition's tables into the operator's result document and its graph into the
// collection, and sets AlgoritmoEjecutado. A series of fewer than two valid values gets its
// general information and a warning only.
void EspectroDePotencia(TOperGen& op, const std::vector<std::string>& ResultsHeading,
                        TGraficos& coleccion);

}  // namespace corvana

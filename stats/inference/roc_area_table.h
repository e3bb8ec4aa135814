// The written part of the ROC analysis: per response a table of the areas under the curves
// of its diagnostic variables, and the subtitle that states the area on each ROC graph.
#pragma once

#include <string>

namespace corvana {

class TResultado;

// Four decimals for the document; an empty subtitle, "Curvas ROC", the title of the
// response's graphs and an empty subtitle; then the table's heading.
void EncabezarTablaDeAreas(TResultado& resultado, const std::string& tituloDelGrafico);
// One diagnostic variable's row: its label, the area, its standard error and p-value.
void FilaDeArea(TResultado& resultado, const std::string& etiqueta, double area,
                double errorestandar, double p);
// "Area = 0.840 ± 0.135 - p-valor = 0.0058", or "... - p-valor < 0.0001" below that; the
// area and its error with 3 decimals, the p-value with 4, in the program's decimal
// separator. A missing value shows as a missing cell does.
std::string SubtituloDeArea(double area, double errorestandar, double p);

}  // namespace corvana

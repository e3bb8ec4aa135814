// The per-partition step of the bar, box and dot charts once the dialog has been answered:
// the target graph (new, or the one shared by all partitions) and the builder run on it.
#pragma once

#include "charts/bar_chart_options.h"

namespace corvana {

class TOperGen;

// The layout options the dialog offers for the operator's roles: the partitions option with
// by-variables; the categorical option for one criterion whose column is not categorical.
TPreparacionDiagramaDeBarras PrepararDiagramaDeBarras(const TOperGen& operador);

// The constant as the program reads typed numbers; 0 when the text is no number.
double ConstanteDeTexto(const std::string& texto);

// Builds the active partition's series. `posicionCompartida` is -1 before the run's first
// partition and then the place in the program's collection that a shared graph takes.
void DiagramaDeBarras(TOperGen& operador, const TOpcionesDiagramaDeBarras& opciones,
                      int& posicionCompartida);

}  // namespace corvana

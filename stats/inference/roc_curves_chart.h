// The graph of one diagnostic variable: the checked curves (sensitivity, specificity, the
// ROC curve and the two predictive values) over its cut-offs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "stats/inference/roc_curves.h"
#include "stats/inference/roc_curves_options.h"

namespace corvana {

class TGrafico;

// The measures against the cut-off, in percent with their error bars, and the ROC points
// (100 (1 - specificity), 100 sensitivity); the X axis titled after the diagnostic
// variable, the first Y axis 0 to 100 titled "Porcentaje". A graph without cut-offs or
// curves has no points and no left shift.
std::unique_ptr<TGrafico> GraficoDeCurvas(const std::vector<TPuntoDeCorte>& puntos,
                                          const TOpcionesSensibilidad& opciones,
                                          const std::string& etiquetaDiagnostico);

// Turns the graph into the ROC graph: both axes 0 to 100 with 0 decimals, titled
// "1-Especificidad(%)" and "Sensibilidad(%)".
void EjesDeCurvaRoc(TGrafico& grafico);

}  // namespace corvana

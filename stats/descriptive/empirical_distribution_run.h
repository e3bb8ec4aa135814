// The work of one call of the empirical-distribution plot's compute method: for each chosen
// variable of the active partition, its empirical distribution function as a step line that
// rises at the observed values and runs one fifth of the interquartile range beyond both
// extremes.
#pragma once

#include <cstdint>
#include <vector>

#include "core/numeric/real_vector.h"

namespace corvana {

class TGraficos;
class TGraficosDeLaCorrida;
class TOperGen;

// The choices of the dialog.
struct TOpcionesDistribucionEmpirica {
  // The partitions add their series to the graph of the first one; otherwise each gets a
  // graph of its own.
  bool particionesEnElMismoGrafico = false;
};

// A corner of the step line: the point that ends a horizontal step (and the two ends) has
// no symbol of its own; the top of each jump carries the case of the last record at its
// value.
struct TEscalon {
  double x = 0;
  double y = 0;
  bool sinSimbolo = false;
  std::intptr_t caso = 0;
  bool operator==(const TEscalon&) const = default;
};

// The step line of a column sorted ascending (missing values first, which are skipped),
// each value with its case label; empty when it holds no valid value.
std::vector<TEscalon> EscalonesDeLaDistribucionEmpirica(const TvectorReal& ordenada);

// Draws the active partition's graph into the collection and sets the operator's
// AlgoritmoEjecutado. A variable without valid values gives no series, and a graph left
// without series is not added.
void DistribucionEmpirica(TOperGen& op, const TOpcionesDistribucionEmpirica& opciones,
                          TGraficosDeLaCorrida& corrida, TGraficos& coleccion);

}  // namespace corvana

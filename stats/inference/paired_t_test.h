// The paired t test: for every pair of the chosen variables, in their order, the t test of a
// zero mean difference over the records where both are present, with the confidence limits
// of the mean difference; one row per pair in one table for the run.
#pragma once

#include "stats/inference/t_tails.h"

namespace corvana {

class TOperGen;
class TvectorReal;

// What the dialog collects; the dialog's first state.
struct TOpcionesPruebaTApareada {
  THipotesis prueba = THipotesis::Bilateral;
  bool intervalo = false;
  int nivel = 95;  // in percent
  bool n = true, mdif = true, dedif = true, t = true, p = true, medias = false;
};

// t, its p and the limits for a vector of differences, conf in percent; li and ls missing
// where the alternative gives none, and P missing when the differences do not vary.
void TestTApareado(const TvectorReal& dif, int& n, double& m, double& ds, double& li, double& ls,
                   double conf, double& t, double& P, THipotesis tipo);

// Writes the rows of the operator's active partition.
void PruebaTApareada(TOperGen& operador, const TOpcionesPruebaTApareada& opciones);

}  // namespace corvana

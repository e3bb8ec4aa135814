// The work of one call of the discriminant dialog's compute method once the dialog is
// accepted: on the page "DL" the linear discriminant analysis with its saved scores and
// classification and its canonical plots, on the page "KNN" the k-nearest-neighbour
// classification.
#pragma once

#include "stats/multivariate/linear_discriminant.h"
#include "stats/multivariate/nearest_neighbours.h"

namespace corvana {

class TDistancia;
class TGraficos;
class TOperGen;

// The choices of both pages as the run reads them.
struct TOpcionesDiscriminante {
  bool paginaKNN = false;
  TOpcionesDiscriminanteLineal lineal;
  bool cbGuardarClasificacion = true;
  bool cbGuardarScore = true;
  bool cbSobreescribir = true;
  bool cbPlot = true;
  bool cbBiplot = false;
  bool cbMST = false;
  TOpcionesKNN vecinos;
};

// The smallest and the largest number of functions the axes spinner offers for f canonical
// functions: min(2, f) to f.
inline int MinimoDeEjesDiscriminantes(int f) { return f < 2 ? f : 2; }

// Runs the active page on the operator's active partition, whose groups the caller has
// identified (TDiscriminanteLineal::IdentificarGrupos); the graphs go to `graficos`, none
// headless.
void AnalisisDiscriminante(TOperGen& op, const TOpcionesDiscriminante& o, TDistancia& distancias,
                           TGraficos* graficos);

}  // namespace corvana

/*
 * Copies the series' points and case numbers into a two-column matrix, runs the spanning tree over
 * it and returns the tree that joined the graph.
 */
#include "stats/multivariate/series_points_tree.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/plot_frame.h"
#include "core/missing_value.h"
#include "core/numeric/stat_matrix.h"
#include "stats/multivariate/spanning_tree_series.h"

namespace corvana {

TSerie& ArbolDeLosPuntos(const TSerie& serie, TGrafico& grafico) {
  const int n = serie.Count();
  TStatMatrix puntos;
  puntos.dim(n, 2);
  for (int i = 0; i < n; ++i) {
    const TItemGrafico& item = *serie.GetItem(i);
    puntos.Setvalue(i + 1, 1, item.getxx());
    puntos.Setvalue(i + 1, 2, item.GetYY());
    const double caso = item.FCasos.Count() > 0 ? item.FCasos.Getvalue(1) : 0;
    // An item without cases and one whose first case is missing both give 0; 2.6 rounds to 3.
    puntos.SetCaso(i + 1, 1, EsValido(caso) ? std::max<std::intptr_t>(0, std::llround(caso)) : 0);
  }
  auto arbol = std::make_unique<TMSpanningTree>(&grafico);
  arbol->Datos = &puntos;
  const TEje* ejeY = serie.FEjeY ? serie.FEjeY : &grafico.coordenadas->PrimerEjeY();
  arbol->EtiquetaEjeY = ejeY->etiqueta->FText;
  arbol->EtiquetaEjeX = grafico.coordenadas->EjeX->etiqueta->FText;
  // The tree computes on its own copy of the rows, so the local matrix has to last just until this
  // call returns.
  TMSpanningTree& hecho = TMSpanningTree::execute(std::move(arbol), 1, 2);
  // The matrix serves this run only.
  hecho.Datos = nullptr;
  return hecho;
}

}  // namespace corvana

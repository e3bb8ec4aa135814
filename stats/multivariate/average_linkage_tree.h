#pragma once
// The average-linkage tree of the Euclidean distances between the rows of a data matrix:
// how the mean-comparison methods cluster treatment means. The tree reads the distances it
// is built from, so both live in one object that is built in place and never copied.

#include "core/numeric/stat_matrix.h"
#include "stats/multivariate/distance_matrix.h"
#include "stats/multivariate/hierarchical_clustering.h"

namespace corvana {

struct TArbolDePromedios {
  explicit TArbolDePromedios(TStatMatrix& datos) {
    distancias.data = &datos;
    distancias.Tipo = TTipoDistancia::Euclidean;
    distancias.ejecutarsilenciosamente = true;
    distancias.execute();
    arbol.FD = &distancias;
    arbol.MetodoConglomerado = TMetodoConglomerado::AverageLinkage;
    arbol.execute();
  }
  TArbolDePromedios(const TArbolDePromedios&) = delete;
  TArbolDePromedios& operator=(const TArbolDePromedios&) = delete;

  TDistancia distancias;
  THCluster arbol;
};

}  // namespace corvana

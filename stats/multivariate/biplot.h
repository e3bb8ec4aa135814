// TBiplot: the builder of biplot graphs. From a matrix of row points (one row per group, one
// column per axis), a matrix of column points (one row per variable) and one weight per axis
// it draws one graph per pair of axes into a graph collection: the row points with arrows to
// their colour group's centroid or their projection on the mean vector of the column points,
// the column points with arrows from the origin, optionally the minimum spanning tree of the
// row points, on square axes symmetric about the origin. Principal components, the generic
// biplot, the genotype-by-environment analysis and the microarray ordinations fill its fields
// and call show.
//
// The series of a graph, in order: the tree when plotMST is on; one series of row points per
// colour group of the operator; the column points (a TSerieGraficaBiplot); the mean vector
// when proyect2averageENV is on. So with one colour group and no tree, series 0 holds the
// points and series 1 the arrows of the variables.
#pragma once

#include <string>
#include <vector>

#include "charts/item_vector.h"
#include "core/numeric/integer_vector.h"
#include "core/numeric/real_vector.h"
#include "core/numeric/stat_matrix.h"

namespace corvana {

class TGraficos;
class TGraphForm;
class TGraphToolsForm;
class TItemGrafico;
class TOperGen;

// The centroids that the row points' arrows end at, over columns i and j of m: with fewer
// than two colour groups one centroid of all rows, else one per group of its rows
// (filasDelGrupo, 1-based rows of m, one list per group).
std::vector<TDireccion> CentroidesDeGruposDeColor(
    const Tmatriz& m, int i, int j, const std::vector<std::vector<int>>& filasDelGrupo);

class TBiplot {
 public:
  // Adds one graph of axes i (horizontal) and j (vertical), 1-based columns of cp and av, to
  // Graficos. pi and pj are the shares (0 to 1) of the two axes shown in the axis titles; a
  // negative one leaves the percentages out. Metodo must hold a group for every row of cp,
  // and its colour list at least one entry.
  void show(int i, int j, double pi, double pj);
  // The label place of an item by the quadrant of its point: 1 for x >= 0 and y >= 0, 7 for
  // x >= 0 and y < 0, -1 for x < 0 and y >= 0, 5 for x < 0 and y < 0.
  static void optimazarposiciondelosrotulos(TItemGrafico& item);

  // Row points, column points and one weight per axis (owned).
  TStatMatrix cp;
  TStatMatrix av;
  TvectorReal w;
  // 0 symmetric, 1 row space, 2 column space: the scaling the caller applied.
  int scaled = 0;
  bool proyect2averageENV = false;
  // The 0-based colour group of each row of cp; empty puts every row in the first group.
  TVectorEntero color;
  // Not owned.
  TGraficos* Graficos = nullptr;
  TGraphForm* GraphForm = nullptr;
  TGraphToolsForm* GraphToolsForm = nullptr;
  TOperGen* Metodo = nullptr;
  // The multiplier of the column points, computed from w when EscalaAutomatica is on.
  bool EscalaAutomatica = true;
  double escala = 1.0;
  bool plotMST = false;
  // Axis titles "CP ..." (on) or "Eje ..." (off).
  bool graficoparacomponentesprincipales = true;
  bool mostraridentificadoresdecasos = false;
  // Labels of the column and of the row points; empty takes the operator's variable labels
  // and group names.
  std::vector<std::string> etiquetascolumnas;
  std::vector<std::string> etiquetasfilas;

 private:
  std::string TituloDeEje(int eje, double p) const;
};

}  // namespace corvana

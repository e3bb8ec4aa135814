// TMSpanningTree: the chart series of a minimum spanning tree. It joins the rows of a data
// matrix by Prim's algorithm under Euclidean distance and draws every row as a point and
// every link as a segment from the attached row's point to its parent's, over two chosen
// columns. A graph file stores it as a plain series of its kind, which the series factory
// makes of this class again, so a stored tree is redrawn from its stored items.
#pragma once

#include <memory>
#include <string>

#include "charts/series.h"
#include "core/numeric/integer_vector.h"
#include "core/numeric/real_vector.h"
#include "core/numeric/stat_matrix.h"
#include "stats/multivariate/distance_matrix.h"

namespace corvana {

class TCanvas;
class TGrafico;
class TOperGen;
class Tmatriz;

class TMSpanningTree : public TSerie {
 public:
  // The series inside the graph, not yet in its list (as the factory makes it).
  explicit TMSpanningTree(TGrafico* unGrafico);

  // The tree of the caller's Datos computed and drawn over its columns I (horizontal) and J
  // (vertical): rows with a missing value are left out, the rest joined by their distances
  // over all of Datos' columns. The caller sets Datos, Metodo and the axis titles first; the
  // series then joins its graph, which owns it from there on, and comes back. The working
  // copies are released at the end.
  static TMSpanningTree& execute(std::unique_ptr<TMSpanningTree> arbol, int I, int J);
  // The same with the distances between the rows of X (as many rows as Datos); a row missing
  // in either matrix is left out of both.
  static TMSpanningTree& execute(std::unique_ptr<TMSpanningTree> arbol, int I, int J,
                                 const Tmatriz& X);

  // Prim's scan from the last row: link e attaches row Q[e] = e to row P[e] at length T[e],
  // each distance measured by D when the scan needs it (D holds the copied rows); the links
  // then in ascending length, equal lengths in their row order. Nothing below two rows.
  // Raises ErrorCorvana when a row's distances are not finite, as their arithmetic
  // overflowed.
  void Linker(TDistancia& distancias);
  // One point per row of Data over columns I and J, each with the segment to its parent's
  // point (the root's ends at itself), the sum of squared link lengths in that plane, shown
  // segments and text labels; the extents updated. The captions follow once the series is in
  // its graph.
  void generarlaseriegrafica(int I, int J);
  // Draws the links with the connector's pen, neither the connector line nor the envelope.
  void Show(TCanvas& canvas) override;

  // The sum of the squared lengths of the drawn links in the plane of the two drawn columns.
  double distanciacuadratica = 0;
  // The data matrix; set by the caller, not owned. A row's case number is that of its
  // column 1.
  const TStatMatrix* Datos = nullptr;
  // The analysis operator, read only for the points' labels and table rows; may be none.
  const TOperGen* Metodo = nullptr;
  std::string EtiquetaEjeX;
  std::string EtiquetaEjeY;
  // Link k: the tree node the row was attached to, the attached row and its length.
  TVectorEntero P;
  TVectorEntero Q;
  TvectorReal T;
  // Working storage of execute, released at its end: Datos without incomplete rows, and the
  // measure of their distances (none outside execute).
  TStatMatrix Data;
  std::unique_ptr<TDistancia> D;

 private:
  // Steps of execute: the rows kept and the tree, then the series in its graph, captioned.
  void Calcular(const Tmatriz* X);
  static TMSpanningTree& Agregar(std::unique_ptr<TMSpanningTree> arbol, int I, int J);
  void Rotular();
};

}  // namespace corvana

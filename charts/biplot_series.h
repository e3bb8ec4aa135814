// TSerieGraficaBiplot: the series of a biplot: points of the cases and arrows of the
// variables, which the whole series shrinks or enlarges about the origin by a factor from a
// fixed table. The positions the analysis gave are captured at the first drawing as the
// base that every rescaling starts from, so factors never accumulate. It has no record of
// its own in graph files: read back, it starts again from its stored positions.
#pragma once

#include <array>
#include <vector>

#include "charts/series.h"
#include "core/numeric/stat_matrix.h"

namespace corvana {

class TSerieGraficaBiplot : public TSerie {
 public:
  // The factors by index; index 20 is 1, the positions as the analysis built them.
  static constexpr std::array<double, 42> s{
      0.05,     0.1,       0.125,    1.0 / 6, 0.2,     2.0 / 9, 0.25,    2.0 / 7, 1.0 / 3,
      5.0 / 14, 5.0 / 12,  5.0 / 11, 0.5,     4.0 / 7, 0.625,   2.0 / 3, 5.0 / 7, 10.0 / 13,
      5.0 / 6,  10.0 / 11, 1,        1.1,     1.2,     1.3,     1.4,     1.5,     1.6,
      1.75,     2,         2.2,      2.4,     2.8,     3,       3.5,     4,       6,
      8,        10,        20,       40,      80,      120};

  using TSerie::TSerie;

  // Every item's X, first value and arrow become the base values times s[v]; a base not
  // captured yet is captured first. An index outside the table raises std::out_of_range.
  void Setescala(int v);
  // Captures the base at the first pass, visible or not; then draws the items with the
  // arrows governed by the series' connector, drawing neither the connector line nor the
  // envelope.
  void Show(TCanvas& canvas) override;

  // The index of the current factor; 19 until the user moves the track bar.
  int Fescala = 19;
  // One row per item: X, first value, arrow X and arrow Y. Empty until captured.
  TStatMatrix data;

 private:
  void CapturarBase();
};

// The range that both axes of a rescaled biplot take, from the X axis's and the first Y
// axis's limits (a limit equal to MissingValue takes no part): lo = round(least minimum -
// 0.5), hi = round(greatest maximum + 0.5), the range min(lo, -hi) .. max(-lo, hi).
struct TRangoSimetrico {
  double minimo, maximo;
};
TRangoSimetrico RangoSimetricoDelBiplot(double xmin, double xmax, double ymin, double ymax);

// The track bar of the biplot panel: the selected series (0-based positions in the graph)
// of kind stbiplot take factor `posicion`; with `ajustarEscala` the axes are reset, each
// such series recomputes its extents and both axes take the symmetric range. Then the
// graph is drawn once without an undo snapshot.
void ReescalarBiplots(TGrafico& grafico, const std::vector<int>& seleccionadas, int posicion,
                      bool ajustarEscala);

}  // namespace corvana

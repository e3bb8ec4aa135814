// The kinds of chart series. A kind decides a series' class, its drawing and its option
// panel; graph files store it as its ordinal, so the order of the names is fixed.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace corvana {

enum TSerieTipo : std::uint8_t {
  stSinTipo,
  stScatterPlot,
  StbarPlot,
  stBoxPlot,
  stLinePlot,
  stDotPlot,
  stDotDensityplot,
  stDitPlot,
  stPiePlot,
  stStackBarPlot,
  stProfileplot,
  stTreePlot,
  sthistograma,
  ststarplot,
  stScatterPlotM,
  stSmootedScatterPlot,
  stCountorPlot,
  stDensidad,
  stIntervalos,
  stPareto,
  stMSTPlot,
  stPolygonPlot,
  stMSNetWork,
  stbiplot,
  stRgraph,
  StScatterPlotVectores,
  st2DCentroidPlot,
};

inline constexpr int CantidadDeTiposDeSerie = st2DCentroidPlot + 1;

// A set of kinds, one bit per ordinal.
class ConjuntoDeTiposDeSerie {
 public:
  constexpr ConjuntoDeTiposDeSerie() = default;
  constexpr ConjuntoDeTiposDeSerie(std::initializer_list<TSerieTipo> tipos) {
    for (TSerieTipo t : tipos) bits_ |= Bit(t);
  }
  constexpr bool Contiene(TSerieTipo t) const { return (bits_ & Bit(t)) != 0; }

 private:
  static constexpr std::uint32_t Bit(TSerieTipo t) { return std::uint32_t{1} << t; }
  std::uint32_t bits_ = 0;
};

}  // namespace corvana

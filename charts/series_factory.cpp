/*
 * Creates the series object that fits a kind. A factory registered for the kind takes precedence
 * over the built-in choice, and kinds without a class of their own get a plain TSerie. The table
 * is indexed by the kind's number, and a kind outside it makes at() throw std::out_of_range.
 */
#include "charts/series_factory.h"

#include <array>

#include "charts/biplot_series.h"
#include "charts/contour_series.h"
#include "charts/density_series.h"
#include "charts/histogram.h"
#include "charts/interval_series.h"
#include "charts/pie_plot_series.h"
#include "charts/polygon_series.h"
#include "charts/smoothed_series.h"
#include "charts/star_plot_series.h"

namespace corvana {

namespace {

template <class Clase>
std::unique_ptr<TSerie> Fabricar(TGrafico* owner) {
  return std::make_unique<Clase>(owner);
}

FabricaDeSerie FabricaPropia(TSerieTipo tipo) {
  switch (tipo) {
    case stPiePlot:
      return Fabricar<TPiePlotSerie>;
    case sthistograma:
      return Fabricar<THistograma>;
    case ststarplot:
      return Fabricar<TStarPlotSerie>;
    case stSmootedScatterPlot:
      return Fabricar<TSerieSuavizada>;
    case stCountorPlot:
      return Fabricar<TseriedeContornos>;
    case stDensidad:
      return Fabricar<TSerieDensidad>;
    case stIntervalos:
      return Fabricar<TSerieIntervalos>;
    case stPolygonPlot:
      return Fabricar<TSeriePoligonos>;
    case stbiplot:
      return Fabricar<TSerieGraficaBiplot>;
    default:
      return Fabricar<TSerie>;
  }
}

// A local static is built on first use, so a registration made during program start-up finds the
// table ready. Its entries start empty, which means nothing is registered.
std::array<FabricaDeSerie, CantidadDeTiposDeSerie>& Registradas() {
  static std::array<FabricaDeSerie, CantidadDeTiposDeSerie> fabricas{};
  return fabricas;
}

}  // namespace

std::unique_ptr<TSerie> CrearSerieGrafica(TSerieTipo tipo, TGrafico* owner) {
  const FabricaDeSerie registrada = Registradas().at(tipo);
  std::unique_ptr<TSerie> serie = (registrada ? registrada : FabricaPropia(tipo))(owner);
  // SetTipo is virtual: called once the object is complete, it reaches the derived class's
  // version.
  serie->SetTipo(tipo);
  return serie;
}

void RegistrarFabricaDeSerie(TSerieTipo tipo, FabricaDeSerie fabrica) {
  Registradas().at(tipo) = fabrica;
}

}  // namespace corvana

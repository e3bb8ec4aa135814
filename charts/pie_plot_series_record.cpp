// The pie series' record in the graph file, after the inherited series record.
#include <numbers>

#include "charts/graph_file_codec.h"
#include "charts/pie_plot_series.h"
#include "core/numeric/list_index.h"

namespace corvana {

namespace {

// More decimals than a double holds is damage, which the sector labels would otherwise try
// to write out.
constexpr int kDecimalesMaximos = 15;

}  // namespace

void TPiePlotSerie::guardar(TEscritorGrafico& archivo) const {
  TSerie::guardar(archivo);
  archivo.Entero(PiePlotDecimales);
  archivo.Entero(PiePlotColumnas);
  archivo.Entero(PiePlotRotulos);
  archivo.Entero(PiePlotSeparacion);
  archivo.Real(PiePlotRotacion);
  archivo.Booleano(PiePlot3D);
  archivo.Booleano(PiePlotAnillo);
}

void TPiePlotSerie::cargar(TLectorGrafico& archivo) {
  TSerie::cargar(archivo);
  PiePlotDecimales = archivo.Entero();
  if (PiePlotDecimales < 0 || PiePlotDecimales > kDecimalesMaximos)
    throw ErrorDeIndice(PiePlotDecimales);
  PiePlotColumnas = archivo.Entero();
  PiePlotRotulos = archivo.Entero();
  PiePlotSeparacion = archivo.Entero();
  archivo.Real();
  PiePlot3D = archivo.Booleano();
  PiePlotAnillo = archivo.Booleano();
  // The pies always start at the top.
  PiePlotRotacion = -std::numbers::pi / 2;
}

}  // namespace corvana

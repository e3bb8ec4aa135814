// The star series' record in the graph file, after the inherited series record (which holds
// the rays and the construction items).
#include "charts/graph_file_codec.h"
#include "charts/star_plot_series.h"

namespace corvana {

void TStarPlotSerie::guardar(TEscritorGrafico& archivo) const {
  TSerie::guardar(archivo);
  archivo.Booleano(EstrellaCerrada);
  archivo.Booleano(EstrellaConTerminaciones);
  archivo.Entero(columnasenelarreglo);
}

void TStarPlotSerie::cargar(TLectorGrafico& archivo) {
  TSerie::cargar(archivo);
  EstrellaCerrada = archivo.Booleano();
  EstrellaConTerminaciones = archivo.Booleano();
  columnasenelarreglo = archivo.Entero();
}

}  // namespace corvana

// The density series' record in the graph file, after the inherited series record: the
// model's record, then the number of points, the range and the distribution-function switch.
#include "charts/density_series.h"
#include "charts/graph_file_codec.h"
#include "core/numeric/list_index.h"

namespace corvana {

namespace {

// More points than any screen has columns: a count beyond it is damage, not a curve.
constexpr int kPuntosMaximos = 100000;

}  // namespace

void TSerieDensidad::guardar(TEscritorGrafico& archivo) const {
  TSerie::guardar(archivo);
  FDensidad->guardar(archivo);
  archivo.Entero(FnumeroDePuntos);
  archivo.Real(FMinimo);
  archivo.Real(FMaximo);
  archivo.Booleano(FIntegral);
}

void TSerieDensidad::cargar(TLectorGrafico& archivo) {
  TSerie::cargar(archivo);
  FDensidad->Serie = this;
  FDensidad->cargar(archivo);
  const int puntos = archivo.Entero();
  if (puntos < 1 || puntos > kPuntosMaximos) throw ErrorDeIndice(puntos);
  FnumeroDePuntos = puntos;
  FMinimo = archivo.Real();
  FMaximo = archivo.Real();
  FIntegral = archivo.Booleano();
  f.dim(FnumeroDePuntos);
}

}  // namespace corvana

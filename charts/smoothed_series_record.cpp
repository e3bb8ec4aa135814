// The smoothed series' record in the graph file, after the inherited series record: the
// method, the window or degree, the two real parameters, whether the values are up to date,
// and the matrix with the smoothed values.
#include "charts/graph_file_codec.h"
#include "charts/smoothed_series.h"
#include "core/numeric/list_index.h"

namespace corvana {

namespace {

// Y, X, the smoothed values and Holt's trend.
constexpr int kColumnasMaximas = 4;

}  // namespace

void TSerieSuavizada::guardar(TEscritorGrafico& archivo) const {
  TSerie::guardar(archivo);
  archivo.Entero(FTipoSuavizado);
  archivo.Entero(FPE1);
  archivo.Real(FPR1);
  archivo.Real(FPR2);
  archivo.Booleano(Fsuavizada);
  archivo.guardarmatriz(datos);
}

void TSerieSuavizada::cargar(TLectorGrafico& archivo) {
  TSerie::cargar(archivo);
  Settiposuavizado(archivo.Entero());
  FPE1 = archivo.Entero();
  FPR1 = archivo.Real();
  FPR2 = archivo.Real();
  Fsuavizada = archivo.Booleano();
  archivo.cargarmatriz(datos);
  const int columnas = datos.GetColumns();
  if (columnas == 0) datos.dim(0, 2);
  if (columnas == 1 || columnas > kColumnasMaximas) throw ErrorDeIndice(columnas);
  for (int j = 2; j <= datos.GetColumns(); ++j)
    if (datos.GetCol(j).Count() != datos.GetCol(1).Count()) throw ErrorDeIndice(j);
  // Values said to be smoothed must be there to be drawn.
  if (datos.GetColumns() < 3) Fsuavizada = false;
}

}  // namespace corvana

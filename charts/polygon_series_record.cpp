// The polygon series' record in the graph file, after the inherited series record: the row
// and column counts of the matrix, its values row by row, then the fill.
#include "charts/graph_file_codec.h"
#include "charts/polygon_series.h"
#include "core/numeric/list_index.h"

namespace corvana {

void TSeriePoligonos::guardar(TEscritorGrafico& archivo) const {
  TSerie::guardar(archivo);
  const int filas = datos.GetRows(), columnas = datos.GetColumns();
  archivo.Entero(filas);
  archivo.Entero(columnas);
  for (int i = 1; i <= filas; ++i)
    for (int j = 1; j <= columnas; ++j) archivo.Real(datos.Getvalue(i, j));
  archivo.Booleano(rellenovisible);
}

void TSeriePoligonos::cargar(TLectorGrafico& archivo) {
  TSerie::cargar(archivo);
  const int filas = archivo.Cuenta();
  const int columnas = archivo.Cuenta();
  // Every value takes a line: the matrix is sized only when the file can fill it.
  if (filas > 0 && static_cast<std::size_t>(columnas) > archivo.LineasPorLeer() / filas)
    throw ErrorDeIndice(columnas);
  datos.dim(filas, columnas);
  for (int i = 1; i <= filas; ++i)
    for (int j = 1; j <= columnas; ++j) datos.Setvalue(i, j, archivo.Real());
  rellenovisible = archivo.Booleano();
}

}  // namespace corvana

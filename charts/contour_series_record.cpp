// The contour series' record in the graph file, after the inherited series record: the kind,
// the confidence, the layer, the percentage (negated when the radii are shown), the fill,
// then the points and the outline.
#include <cmath>

#include "charts/contour_series.h"
#include "charts/graph_file_codec.h"
#include "core/numeric/list_index.h"

namespace corvana {

namespace {

int EnteroEntre(TLectorGrafico& archivo, int minimo, int maximo) {
  const int v = archivo.Entero();
  if (v < minimo || v > maximo) throw ErrorDeIndice(v);
  return v;
}

// A matrix of the two columns Y and X of equal length; anything else is damage.
void CargarPuntos(TLectorGrafico& archivo, TStatMatrix& m) {
  archivo.cargarmatriz(m);
  if (m.GetColumns() == 0) m.dim(0, 2);
  if (m.GetColumns() != 2) throw ErrorDeIndice(m.GetColumns());
  if (m.GetCol(1).Count() != m.GetCol(2).Count()) throw ErrorDeIndice(m.GetCol(2).Count());
}

}  // namespace

void TseriedeContornos::guardar(TEscritorGrafico& archivo) const {
  TSerie::guardar(archivo);
  archivo.Entero(contorno);
  archivo.Entero(confianza);
  archivo.Entero(niveldecontorno);
  archivo.Real(radiosvisibles ? -porcentajedentrodelcontorno : porcentajedentrodelcontorno);
  archivo.Booleano(rellenovisible);
  archivo.guardarmatriz(datos);
  archivo.guardarmatriz(DatosXY);
}

void TseriedeContornos::cargar(TLectorGrafico& archivo) {
  TSerie::cargar(archivo);
  contorno = static_cast<TContornos>(EnteroEntre(archivo, ctNoParametrico, ctDE));
  confianza = EnteroEntre(archivo, 1, 99);
  niveldecontorno = EnteroEntre(archivo, 1, 100);
  const double porcentaje = archivo.Real();
  radiosvisibles = porcentaje < 0;
  porcentajedentrodelcontorno = std::abs(porcentaje);
  rellenovisible = archivo.Booleano();
  CargarPuntos(archivo, datos);
  CargarPuntos(archivo, DatosXY);
  radios.dim(0, 2);
  Sectores.clear();
}

}  // namespace corvana

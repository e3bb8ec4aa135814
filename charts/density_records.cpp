// The graph file records of a distribution model, its parameters and its event, written by
// the owning series after its own fields: one value a line.
#include <algorithm>

#include "charts/density_model.h"
#include "charts/graph_file_codec.h"

namespace corvana {

namespace {

// More decimals than a double holds show nothing more; a damaged count stays within them.
constexpr int kDecimalesMaximos = 15;

}  // namespace

// The order of the writes is the format: cargar takes the same eleven values back by position, so
// a field added or moved here must change there as well.
void Tparametro::guardar(TEscritorGrafico& archivo) const {
  archivo.Texto(nombre);
  archivo.Entero(decimales);
  archivo.Real(FLI);
  archivo.Real(FLS);
  archivo.Entero(FTipo);
  archivo.Real(UnValorReal);
  archivo.Real(fValor);
  archivo.Booleano(errordeasignacion);
  archivo.Booleano(LIinclusive);
  archivo.Booleano(LSInclusive);
  archivo.Real(FestimadorMV);
}

void Tparametro::cargar(TLectorGrafico& archivo) {
  nombre = archivo.Texto();
  // A stored 40 becomes 15 and a stored -3 becomes 0.
  decimales = std::clamp(archivo.Entero(), 0, kDecimalesMaximos);
  FLI = archivo.Real();
  FLS = archivo.Real();
  // An ordinal other than ptEntero, such as 7, reads as ptReal, so FTipo ends up as one of the two
  // declared types.
  FTipo = archivo.Entero() == ptEntero ? ptEntero : ptReal;
  UnValorReal = archivo.Real();
  // Assigned directly, since setvalor would clamp the value before the inclusive flags, read just
  // below, are known.
  fValor = archivo.Real();
  errordeasignacion = archivo.Booleano();
  LIinclusive = archivo.Booleano();
  LSInclusive = archivo.Booleano();
  FestimadorMV = archivo.Real();
}

void TListaParametros::guardar(TEscritorGrafico& archivo) const {
  archivo.Entero(Count());
  for (const auto& p : parametros_) p->guardar(archivo);
}

void TListaParametros::cargar(TLectorGrafico& archivo) {
  limpiar();
  const int n = archivo.Cuenta();
  for (int i = 0; i < n; ++i) {
    // The link to the model comes from the list, not from the record. The parameter joins the list
    // only once its record is read, so an exception midway leaves complete parameters only.
    auto p = std::make_unique<Tparametro>(densidad);
    p->cargar(archivo);
    parametros_.push_back(std::move(p));
  }
}

void TEvento::guardar(TEscritorGrafico& archivo) const {
  archivo.Real(FLI);
  archivo.Real(FLS);
  archivo.Booleano(LiEspecificado);
  archivo.Booleano(LsEspecificado);
  archivo.Booleano(errordeasignacion);
  archivo.Booleano(Feventocomplementario);
}

void TEvento::cargar(TLectorGrafico& archivo) {
  FLI = archivo.Real();
  FLS = archivo.Real();
  LiEspecificado = archivo.Booleano();
  LsEspecificado = archivo.Booleano();
  errordeasignacion = archivo.Booleano();
  Feventocomplementario = archivo.Booleano();
  // The boxes are bound again by the tools window.
  FeditLi = FeditLs = nullptr;
  FcbEventoComplementario = nullptr;
}

// The parameter list varies in length, so the event's record has no fixed place: cargar finds it
// only by reading everything before it in this same order.
void Tdensidad::guardar(TEscritorGrafico& archivo) const {
  archivo.Entero(FModeloDeDistribucion);
  archivo.Real(Dominio.LI);
  archivo.Real(Dominio.LS);
  archivo.Booleano(Dominio.LIinclusive);
  archivo.Booleano(Dominio.LSInclusive);
  archivo.Texto(FNombre);
  archivo.Entero(Fgraficarevento);
  LosParametros.guardar(archivo);
  evento.guardar(archivo);
}

void Tdensidad::cargar(TLectorGrafico& archivo) {
  FModeloDeDistribucion = archivo.Entero();
  Dominio.LI = archivo.Real();
  Dominio.LS = archivo.Real();
  Dominio.LIinclusive = archivo.Booleano();
  Dominio.LSInclusive = archivo.Booleano();
  FNombre = archivo.Texto();
  Fgraficarevento = archivo.Entero();
  LosParametros.cargar(archivo);
  evento.cargar(archivo);
}

}  // namespace corvana

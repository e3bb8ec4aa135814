// The interval series' record in the graph file, after the inherited series record (which
// holds the intervals themselves): the settings and the hits, then the model's record.
#include "charts/graph_file_codec.h"
#include "charts/interval_series.h"
#include "charts/item_kinds.h"
#include "core/numeric/list_index.h"

namespace corvana {

namespace {

// The widest settings the dialog and the tools window offer; beyond them is damage.
constexpr int kTamanioMaximo = 1000;
constexpr int kIntervalosMaximos = 500;

int EnteroEntre(TLectorGrafico& archivo, int minimo, int maximo) {
  const int v = archivo.Entero();
  if (v < minimo || v > maximo) throw ErrorDeIndice(v);
  return v;
}

}  // namespace

void TSerieIntervalos::guardar(TEscritorGrafico& archivo) const {
  TSerie::guardar(archivo);
  archivo.Entero(Fn);
  archivo.Entero(Fparametro);
  archivo.Entero(Fintervalos);
  archivo.Entero(Fconfianza);
  archivo.Entero(aciertos);
  densidad->guardar(archivo);
}

void TSerieIntervalos::cargar(TLectorGrafico& archivo) {
  TSerie::cargar(archivo);
  Fn = EnteroEntre(archivo, 1, kTamanioMaximo);
  Fparametro = EnteroEntre(archivo, 0, 1);
  Fintervalos = EnteroEntre(archivo, 1, kIntervalosMaximos);
  Fconfianza = EnteroEntre(archivo, 1, 99);
  aciertos = EnteroEntre(archivo, 0, Fintervalos);
  auto nuevo = std::make_unique<Tdensidad>();
  nuevo->Serie = this;
  nuevo->cargar(archivo);
  SetDensidad(std::move(nuevo));
  // The items' record keeps neither the estimated parameter nor the mark; the series
  // knows the one and the items' own red pen tells the other.
  for (const auto& item : Items)
    if (auto* intervalo = dynamic_cast<TIntervaloPlotItem*>(item.get())) {
      intervalo->parametro = Fparametro;
      intervalo->Fincluyealparametro = !intervalo->usomipen;
    }
}

}  // namespace corvana

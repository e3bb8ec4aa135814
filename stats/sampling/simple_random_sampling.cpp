#include "stats/sampling/simple_random_sampling.h"

#include "core/numeric/real_vector.h"

namespace corvana {

void TMuestreoAleatorioSimple::execute() {
  const auto c = static_cast<TCaracteristica>(Estadistico);
  const double n = data->NumeroDeObservaciones();
  if (n <= 0) {
    static_cast<TEstimacion&>(*this) = Estimar(MissingValue, MissingValue, confianza);
    return;
  }
  double estimador = MissingValue;
  double varianza = MissingValue;
  if (EsDeExitos(c)) {
    const double p = data->Media();
    varianza = p * (1 - p) / (n - 1) * FC;  // the proportion's variance divides by n - 1
    estimador = p;
  } else {
    varianza = data->Varianza() * FC / n;
    estimador = data->Media();
  }
  if (EsTotal(c)) {
    if (N > 0) {
      // For a subdomain, n · N / n_T is its estimated size and t · N / n_T its total.
      const double tamanio = n * N / nmuestratotal;
      estimador = estimador * tamanio;
      varianza = varianza * tamanio * tamanio;
    } else {
      estimador = MissingValue;
      varianza = MissingValue;
    }
  }
  static_cast<TEstimacion&>(*this) = Estimar(estimador, varianza, confianza);
}

}  // namespace corvana

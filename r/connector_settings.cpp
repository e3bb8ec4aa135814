#include "r/connector_settings.h"

#include "core/services/preferences.h"

namespace corvana {

std::string TokenDelConector() {
  const std::string token = BuscarEnListaparametros(preferencias, "prf_RConnectorToken").Rotulo;
  return token.empty() ? "trOvelKindaXu" : token;
}

int EsperaDelConector() {
  // R with its web packages starts in about a second on an idle machine and took over 20 s
  // on a busy one; the wait ends as soon as the connector serves or its process ends, so
  // only a connector that runs without ever serving is waited for this long.
  constexpr int kEsperaPorDefecto = 60000;
  const auto r = BuscarEnListaparametros(preferencias, "prf_RConnectorStartWaitMs");
  return r.indice >= 0 && r.Entero > 0 ? r.Entero : kEsperaPorDefecto;
}

}  // namespace corvana

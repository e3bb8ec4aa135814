/*
 * Decides whether the typed fields that a chart kind depends on hold numbers, and converts one
 * field to its value for the zero-K check and for the engine.
 */
#include "stats/timeseries/control_chart_options.h"

#include <initializer_list>

#include "core/services/number_text.h"

namespace corvana {

namespace {

bool SonNumerosDeControl(std::initializer_list<const std::string*> campos) {
  for (const std::string* c : campos)
    if (!EsUnNumero(convertirnumeromalescrito(*c))) return false;
  return true;
}

}  // namespace

bool ParametrosNumericos(const TOpcionesDiagramaDeControl& o) {
  const TFilaDeParametros& a = o.primeraFila;
  const TFilaDeParametros& b = o.segundaFila;
  switch (o.tipo) {
    case dc_p:
    case dc_np:
    case dc_c:
    case dc_u:
    case dc_Dem:
    case dc_i:
      return SonNumerosDeControl({&a.media, &a.superior, &a.inferior});
    case dc_MyR:
    case dc_MyS:
      return SonNumerosDeControl(
          {&a.media, &a.superior, &a.inferior, &b.media, &b.superior, &b.inferior});
    case dc_cusum:
      return SonNumerosDeControl({&o.muObjetivo, &o.delta, &o.kCusum});
    case cp:
      return SonNumerosDeControl({&o.limiteInferior, &o.limiteSuperior});
    // Kinds without a case of their own have no field checked here and pass, so a kind that starts
    // to read typed parameters needs a case.
    default:
      return true;
  }
}

bool KCusumEsCero(const TOpcionesDiagramaDeControl& o) {
  // The kind is tested first, so kCusum is converted only for the CUSUM chart.
  return o.tipo == dc_cusum && ValorDelCampo(o.kCusum) == 0;
}

double ValorDelCampo(const std::string& texto) { return StrToFloat(texto); }

}  // namespace corvana

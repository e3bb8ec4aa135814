#include "stats/sampling/sampling_estimation.h"

#include <cmath>
#include <limits>

#include "analysis/result_document.h"
#include "core/missing_value.h"
#include "core/numeric/normal_distribution.h"
#include "core/numeric/real_vector.h"
#include "core/services/number_text.h"

namespace corvana {

bool EsDeExitos(TCaracteristica c) {
  return c == TCaracteristica::ProporcionDeExitos || c == TCaracteristica::TotalDeExitos;
}

bool EsTotal(TCaracteristica c) {
  return c == TCaracteristica::Total || c == TCaracteristica::TotalDeExitos;
}

bool CriterioConUmbralTipeado(int criterio) { return criterio >= 8 && criterio <= 11; }

void Dicotomizar(TvectorReal& valores, int criterio, const std::string& umbral) {
  const TCriterioDeExito& c = CriteriosDeExito()[static_cast<std::size_t>(criterio)];
  const double tecleado = c.fuente == TFuenteDeUmbral::Tecleado ? StrToFloat(umbral) : 0;
  valores.dicotomizar(UmbralDeExito(c, valores, tecleado), c.comparacion);
}

namespace {
double Finito(double x) { return std::isfinite(x) && EsValido(x) ? x : MissingValue; }
}  // namespace

TEstimacion Estimar(double estimador, double varianza, double confianza,
                    bool cvSobreValorAbsoluto) {
  TEstimacion e{Finito(estimador), Finito(varianza), MissingValue, 0,
                MissingValue,      MissingValue,     MissingValue, MissingValue};
  if (!EsValido(e.Estimador) || !EsValido(e.Varianza) || e.Varianza < 0) {
    e.Varianza = EsValido(e.Estimador) ? e.Varianza : MissingValue;
    return e;
  }
  e.ErrorEstandar = std::sqrt(e.Varianza);
  const double z = InverseNormalDFunction(1 - (1 - confianza / 100) / 2, 0, 1);
  e.Semiamplitud = z * e.ErrorEstandar;
  e.LI = e.Estimador - e.Semiamplitud;
  e.LS = e.Estimador + e.Semiamplitud;
  if (e.Estimador != 0) {
    const double razon =
        e.ErrorEstandar / (cvSobreValorAbsoluto ? std::fabs(e.Estimador) : e.Estimador);
    e.CoeficienteVariacion = razon * 100;
    e.rv = razon * razon;
  }
  return e;
}

std::string EncabezadoDeCaracteristica(TCaracteristica c) {
  switch (c) {
    case TCaracteristica::Media: return std::string(TextoDe(Texto::Media));
    case TCaracteristica::Total: return std::string(TextoDe(Texto::MuestreoTotal));
    case TCaracteristica::ProporcionDeExitos:
      return std::string(TextoDe(Texto::MuestreoEncabezadoPropExitos));
    case TCaracteristica::TotalDeExitos: return std::string(TextoDe(Texto::MuestreoTotalExitos));
  }
  return {};
}

void AgregarEncabezadoDeEstimacion(TResultado& r, const TOpcionesDeEstimacion& o) {
  r.AddStr(EncabezadoDeCaracteristica(o.caracteristica));
  if (o.errorEstandar) r.AddStr(std::string(TextoDe(Texto::MuestreoEncabezadoEE)));
  if (o.intervalo) {
    const std::string nivel = std::to_string(o.confianza);
    r.AddStr(Formatear(Texto::MuestreoEncabezadoLI, nivel));
    r.AddStr(Formatear(Texto::MuestreoEncabezadoLS, nivel));
  }
  if (o.coeficienteDeVariacion) r.AddStr(std::string(TextoDe(Texto::MuestreoEncabezadoCV)));
  if (o.varianzaRelativa) r.AddStr(std::string(TextoDe(Texto::MuestreoEncabezadoVR)));
}

void AgregarCeldasDeEstimacion(TResultado& r, const TOpcionesDeEstimacion& o,
                               const TEstimacion& e) {
  r.AddFloat(e.Estimador);
  if (o.errorEstandar) r.AddFloat(e.ErrorEstandar);
  if (o.intervalo) {
    r.AddFloat(e.LI);
    r.AddFloat(e.LS);
  }
  if (o.coeficienteDeVariacion) r.AddFloat(e.CoeficienteVariacion);
  if (o.varianzaRelativa) r.AddFloat(e.rv);
}

void AgregarTamanio(TResultado& r, double tamanio) {
  if (!std::isfinite(tamanio) || !EsValido(tamanio)) {
    r.AddInt(std::string());
    return;
  }
  const double t = std::trunc(tamanio);
  if (std::fabs(t) <= std::numeric_limits<int>::max())
    r.AddInt(static_cast<int>(t));
  else
    r.AddInt(TextoDeCelda(t));
}

}  // namespace corvana

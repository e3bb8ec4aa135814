/*
 * Holds the steps the sampling designs share between reading a partition's records and writing its
 * rows. Record counts feed the building of one column per treatment, the columns may be turned
 * into zeros and ones, and a design's estimate and variance then go through Estimar to give the
 * interval and ratios. The heading and cell writers test the same options in the same order, so a
 * change to one needs the same change in the other. No state is kept here between calls.
 */
#include "stats/sampling/sampling_estimation.h"

#include <cmath>
#include <limits>

#include "analysis/analysis_operator.h"
#include "analysis/case_counts.h"
#include "analysis/result_document.h"
#include "core/missing_value.h"
#include "core/numeric/real_vector.h"
#include "core/services/date_helpers.h"
#include "core/services/number_text.h"
#include "core/services/text_helpers.h"
#include "stats/inference/sample_size.h"
#include "texts/sampling.h"
#include "texts/shared.h"

namespace corvana {

bool EsDeExitos(TCaracteristica c) {
  return c == TCaracteristica::ProporcionDeExitos || c == TCaracteristica::TotalDeExitos;
}

bool EsTotal(TCaracteristica c) {
  return c == TCaracteristica::Total || c == TCaracteristica::TotalDeExitos;
}

bool CriterioConUmbralTipeado(int criterio) { return criterio >= 8 && criterio <= 11; }

// criterio indexes the criteria list unchecked, so it must be a valid position counted from 0. The
// text is parsed only for a typed threshold; with the other criteria, whatever it holds cannot
// raise.
void Dicotomizar(TvectorReal& valores, int criterio, const std::string& umbral) {
  const TCriterioDeExito& c = CriteriosDeExito()[static_cast<std::size_t>(criterio)];
  const double tecleado = c.fuente == TFuenteDeUmbral::Tecleado ? StrToFloat(umbral) : 0;
  // The threshold is worked out as an argument, before the call overwrites the values that a mean
  // or median is taken from.
  valores.dicotomizar(UmbralDeExito(c, valores, tecleado), c.comparacion);
}

double ValorFinito(double x) { return std::isfinite(x) && EsValido(x) ? x : MissingValue; }

TEstimacion Estimar(double estimador, double varianza, double confianza,
                    bool cvSobreValorAbsoluto) {
  TEstimacion e{ValorFinito(estimador), ValorFinito(varianza), MissingValue, 0,
                MissingValue,      MissingValue,     MissingValue, MissingValue};
  // Stops before the square root of a negative variance. Such a variance is still returned beside
  // a valid estimate, whereas a missing estimate makes the variance missing too.
  if (!EsValido(e.Estimador) || !EsValido(e.Varianza) || e.Varianza < 0) {
    e.Varianza = EsValido(e.Estimador) ? e.Varianza : MissingValue;
    return e;
  }
  e.ErrorEstandar = std::sqrt(e.Varianza);
  // An estimate of 50 with variance 4 has a standard error of 2; at 95 percent z is about 1.96, so
  // the half-width is 3.92 and the limits are 46.08 and 53.92.
  const double z = ZDeConfianza(confianza);
  e.Semiamplitud = z * e.ErrorEstandar;
  e.LI = e.Estimador - e.Semiamplitud;
  e.LS = e.Estimador + e.Semiamplitud;
  // Skipping 0 avoids the division and leaves both ratios missing. For an estimate of -50 and a
  // standard error of 2 the coefficient is -4, or 4 with cvSobreValorAbsoluto; rv is 0.0016 either
  // way, being a square.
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
  // Reached only by a value outside the four enumerators, such as one cast from an int.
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
    // An empty cell is still added, so the cells after it stay under their own headings.
    r.AddInt(std::string());
    return;
  }
  // Truncating before the range test lets 2147483647.6 still go out as an int, while 3000000000 is
  // written as text because converting it would overflow.
  const double t = std::trunc(tamanio);
  if (std::fabs(t) <= std::numeric_limits<int>::max())
    r.AddInt(static_cast<int>(t));
  else
    r.AddInt(TextoDeCelda(t));
}

std::vector<std::int32_t> FrecuenciasDeRegistros(const TOperGen& op) {
  TVectorEntero casos;
  casos.dim(op.RegistrosDe.Count());
  // Records are numbered from 1, but the resulting counts are read from 0: record i has its count
  // at i - 1.
  casos.llenarconsecuencia(1);
  return FrecuenciasDeCasos(op, casos);
}

std::vector<TvectorReal> ColumnasPorTratamiento(const TOperGen& op, int j,
                                                const std::vector<std::int32_t>& frecuencias) {
  // Sized by the whole list, so a treatment without valid values keeps an empty column and
  // position t still matches the list; callers that need observations must filter.
  std::vector<TvectorReal> columnas(static_cast<std::size_t>(op.ListaTratamientos.Count()));
  const int registros = op.RegistrosDe.Count();
  for (int i = 1; i <= registros; ++i) {
    const std::int32_t fi = frecuencias[static_cast<std::size_t>(i - 1)];
    if (fi <= 0) continue;
    const int t = op.IndiceTrat.Getvalue(i);
    if (t < 0) continue;
    const double y = op.LeerDatosY(i, j);
    if (!EsValido(y)) continue;
    TvectorReal& c = columnas[static_cast<std::size_t>(t)];
    // Values are packed without gaps: if records 1 and 4 are the first of a treatment, they take
    // positions 1 and 2. k is fixed before the value is stored, so value and count land on the
    // same position.
    const int k = c.Count() + 1;
    c.Setvalue(k, y);
    c.SetFreq(k, fi);
  }
  return columnas;
}

std::string EtiquetaDeTratamiento(const std::string& nombre) {
  return Compactar(FechaEmpaquetada2Fecha(nombre));
}

void TerminarParticion(TOperGen& op, bool separar) {
  TResultado& r = *op.Resultado;
  // Claves is tested first, so ClaveActiva is not asked for a key when there are none; the table
  // then closes at once.
  if (op.Claves.empty() || !op.SiguenParticionesConRegistros(op.ClaveActiva()))
    r.EndTable();
  else if (separar)
    r.InsertEmptyRow();
}

}  // namespace corvana

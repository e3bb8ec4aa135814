/*
 * Runs the estimation step for a set of time series and writes its result tables. EstimacionARIMA
 * picks the window of rows, checks it for missing values, then fits the series one after another,
 * derives the estimates and passes both to the table writers. The headings come from one numbered
 * list built by EncabezadosDeEstimacionARIMA, and the writers pick from it by fixed index. The
 * options object is both input and output: a failed check clears its results box, and a reported
 * fit writes its estimates back as starting values.
 */
#include "stats/timeseries/arma_estimation_run.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/numeric/chi_square_distribution.h"
#include "core/numeric/student_t_distribution.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/number_text.h"
#include "core/ui_services.h"
#include "stats/timeseries/arma_estimates.h"
#include "stats/timeseries/correlation_tables.h"
#include "stats/timeseries/series_rows.h"
#include "texts/timeseries.h"

namespace corvana {

namespace {

using Encabezados = std::vector<std::string>;

// Index 1 is the first text of EncabezadosDeEstimacionARIMA, because slot 0 is taken by a filler.
// The index must lie within the list, as operator[] does not check it.
const std::string& EncabezadoARIMA(const Encabezados& h, int i) {
  return h[static_cast<std::size_t>(i)];
}

// The text a starting-value cell or field receives: general format, 15 significant digits.
std::string TextoDeInicialARIMA(double x) {
  return RtlFormat::EscribirGeneral(x, currentdecimalseparator, 15);
}

// A data check that fails: its message, "Hoja Resultados" unticked, nothing written.
void FallaDeDatosARIMA(TOpcionesEstimacionARIMA& o, IdTexto mensaje) {
  Ui().Error(std::string(TextoDe(mensaje)));
  o.CheckBoxHResultEstim = false;
}

bool HayFaltantesARIMA(const TvectorReal& y, int primero, int ultimo) {
  // Rows past the end of the series are not counted as missing: with ultimo = 12 and 10 values,
  // the scan stops at 10. A window that starts after its end has no missing values.
  for (int i = primero; i <= std::min(ultimo, y.Count()); ++i)
    if (!EsValido(y.Getvalue(i))) return true;
  return false;
}

// The typed cases and the missing values of the first series in the window, sorted.
void ListaDeCasosARIMA(TOperGen& op, int primero, int ultimo, TOpcionesEstimacionARIMA& o) {
  std::vector<int>& casos = o.ajuste.casos;
  casos.clear();
  // seDF is the number of typed cases here and is replaced below by the size of the full list, so
  // this loop has to run before that.
  for (int i = 0; i < o.seDF; ++i)
    casos.push_back(StrToInt(
        i < static_cast<int>(o.sgDF.size()) ? o.sgDF[static_cast<std::size_t>(i)] : std::string()));
  const TvectorReal y = op.ColumnaY(1);
  // FilaDePosicion receives the position within the window, counted from 1: with primero = 5, i =
  // 7 is passed as 3.
  for (int i = primero; i <= std::min(ultimo, y.Count()); ++i)
    if (!EsValido(y.Getvalue(i))) casos.push_back(FilaDePosicion(op, primero, i - primero + 1));
  std::sort(casos.begin(), casos.end());
  o.seDF = static_cast<int>(casos.size());
  o.sgDF.clear();
  for (int c : casos) o.sgDF.push_back(std::to_string(c));
}

// The estimates become the dialog's starting values: r(j) phi(j), s(j) theta(j), the variance
// and the constant.
void EscribirInicialesARIMA(const TEstimadosARMA& e, const TAjusteARMA& a, TOpcionesARMA& o) {
  const TMiFuncion& f = *a.funcion;
  o.VInicialAR.resize(static_cast<std::size_t>(f.p));
  o.VInicialMA.resize(static_cast<std::size_t>(f.q));
  // A lag restricted to 0 is written as zero whatever its cell in the parameter vector holds.
  for (int j = 1; j <= f.p; ++j)
    o.VInicialAR[static_cast<std::size_t>(j - 1)] =
        TextoDeInicialARIMA(f.RestricAR[static_cast<std::size_t>(j - 1)] * e.Valor(j));
  for (int j = 1; j <= f.q; ++j)
    o.VInicialMA[static_cast<std::size_t>(j - 1)] =
        TextoDeInicialARIMA(f.RestricMA[static_cast<std::size_t>(j - 1)] * e.Valor(f.p + j));
  // Position 0 means the parameter is not in the vector; its field then keeps the text it had.
  if (e.posVarianza > 0) o.EditVinicS2 = TextoDeInicialARIMA(e.Valor(e.posVarianza));
  if (e.posMu > 0) o.EditVinicMu = TextoDeInicialARIMA(e.Valor(e.posMu));
}

void InformacionGeneralARIMA(TResultado& r, const Encabezados& h, const std::string& etiqueta,
                             const TAjusteARMA& a) {
  r.SubTitle(h[0]);
  r.SubTitle(h[1]);
  r.BeginTable();
  for (int i = 2; i <= 6; ++i) r.AddStr(EncabezadoARIMA(h, i));
  r.InsertNewTableRow();
  r.AddStr(etiqueta);
  r.AddInt(a.T);
  r.AddFloat(a.serie.Media());
  r.AddFloat(a.serie.Varianza());
  r.AddFloat(a.serie.Desvio());
  r.EndTable();
}

// A row of the estimates: label, value, standard error, t and the two-sided p-value.
void FilaDeEstimacionARIMA(TResultado& r, const std::string& etiqueta, double valor, double se,
                           int gl) {
  r.InsertNewTableRow();
  r.AddStr(etiqueta);
  r.AddFloat(valor);
  r.AddFloat(se);
  // A missing standard error makes t missing too, and that in turn the p-value, so the marker
  // value does not enter the division or the distribution function.
  const double t = EsValido(se) ? valor / se : MissingValue;
  r.AddFloat(t);
  // Doubling the lower tail at -|t| gives the same p-value for t = 2 and t = -2, and avoids the
  // loss of digits in 1 - F for a large |t|.
  r.AddPvalue(EsValido(t) ? 2 * tStudentDFunction(-std::fabs(t), gl) : MissingValue);
}

void TablaDeEstimacionARIMA(TResultado& r, const Encabezados& h, const TEstimadosARMA& e,
                            const TAjusteARMA& a) {
  const TMiFuncion& f = *a.funcion;
  // k is the length of the whole parameter vector, so restricted lags and an estimated variance
  // use up degrees of freedom as well: T = 100 with k = 4 gives 96.
  const int gl = a.T - e.k;
  r.SubTitle(h[0]);
  r.SubTitle(EncabezadoARIMA(h, 7));
  r.BeginTable();
  for (int i : {8, 9, 57, 58, 59}) r.AddStr(EncabezadoARIMA(h, i));
  // The guard covers both rows, since Valor(posMu) and MuY() need a constant in the vector.
  if (e.posMu > 0) {
    FilaDeEstimacionARIMA(r, EncabezadoARIMA(h, 15), e.Valor(e.posMu), e.ErrorEstandar(e.posMu),
                          gl);
    FilaDeEstimacionARIMA(r, std::string(TextoDe(Texto::ArimaMuY)), e.MuY(), e.ErrorEstandarMuY(),
                          gl);
  }
  for (int j = 1; j <= f.p; ++j)
    if (f.RestricAR[static_cast<std::size_t>(j - 1)] != 0)
      FilaDeEstimacionARIMA(r, Formatear(Texto::ArmaAR, j), e.Valor(j), e.ErrorEstandar(j), gl);
  for (int j = 1; j <= f.q; ++j)
    if (f.RestricMA[static_cast<std::size_t>(j - 1)] != 0)
      FilaDeEstimacionARIMA(r, Formatear(Texto::ArmaMA, j), e.Valor(f.p + j),
                            e.ErrorEstandar(f.p + j), gl);
  // The variance is not among the free parameters and has no row in C, so blanks fill the standard
  // error, t and p-value cells of the five-column row.
  if (e.posVarianza > 0) {
    r.InsertNewTableRow();
    r.AddStr(EncabezadoARIMA(h, 28));
    r.AddFloat(e.Valor(e.posVarianza));
    for (int i = 0; i < 3; ++i) r.AddStr(" ");
  }
  r.EndTable();
}

// The blank fills the p-value cell, the last of the table's three columns.
void FilaDeValidacionARIMA(TResultado& r, const std::string& etiqueta, double valor) {
  r.InsertNewTableRow();
  r.AddStr(etiqueta);
  r.AddFloat(valor);
  r.AddStr(" ");
}

void TablaDeValidacionARIMA(TResultado& r, const Encabezados& h, TEstimadosARMA& e,
                            const TAjusteARMA& a, const TOpcionesEstimacionARIMA& o) {
  TSerieTiempo& res = e.residuos;
  const double m = res.Count();
  const double s2 = res.Varianza();
  const double T = a.T;
  const double k = e.k;
  r.SubTitle(h[0]);
  r.SubTitle(EncabezadoARIMA(h, 11));
  r.BeginTable();
  for (int i = 12; i <= 14; ++i) r.AddStr(EncabezadoARIMA(h, i));
  const double lns2 = std::log(s2);
  // The order must match headings 29 to 35. The first value is the Gaussian log-likelihood over
  // the m residuals: m = 100, s2 = 1 and a corrected sum of 99 give -91.89 - 0 - 49.5 = -141.39.
  // The last three are per-observation criteria that add a penalty on k to ln s2 and use T, not m:
  // with s2 = 1, T = 100 and k = 3 they are 0.06, 0.138 and 0.092.
  const double valores[] = {-(m / 2) * std::log(2 * std::numbers::pi) - (m / 2) * lns2 -
                                res.SumaDeCuadradosCorregida() / (2 * s2),
                            s2,
                            1 - res.SumaDeCuadrados() / a.serie.SumaDeCuadrados(),
                            1 - s2 / a.serie.Varianza(),
                            lns2 + 2 * k / T,
                            lns2 + k * std::log(T) / T,
                            lns2 + 2 * k * std::log(std::log(T)) / T};
  for (int i = 0; i < 7; ++i) FilaDeValidacionARIMA(r, EncabezadoARIMA(h, 29 + i), valores[i]);
  r.InsertNewTableRow();
  r.AddStr(EncabezadoARIMA(h, 36));
  r.AddStr(" ");
  r.AddStr(" ");
  r.InsertNewTableRow();
  // Written apart from the loop above because its heading lies outside the run 29 to 35 and its
  // value is an integer.
  r.AddStr(EncabezadoARIMA(h, 56));
  r.AddInt(a.iteraciones);
  r.AddStr(" ");
  if (o.cbMAD) {
    // The median of the absolute distances from the median, with no scale factor: residuals 1, 2,
    // 4 have median 2 and distances 1, 0, 2, which gives 1.
    const double mediana = res.Mediana();
    TvectorReal desvios;
    desvios.dim(res.Count());
    for (int i = 1; i <= res.Count(); ++i)
      desvios.Setvalue(i, std::fabs(res.Getvalue(i) - mediana));
    FilaDeValidacionARIMA(r, EncabezadoARIMA(h, 37), desvios.Mediana());
  }
  if (o.cbRango) FilaDeValidacionARIMA(r, EncabezadoARIMA(h, 38), res.maximo() - res.minimo());
  // Taken before the two options below because both use them.
  const double S = res.get_S3();
  const double K = res.get_Kurt();
  if (o.cbKurtosis) {
    FilaDeValidacionARIMA(r, EncabezadoARIMA(h, 39), S);
    FilaDeValidacionARIMA(r, EncabezadoARIMA(h, 40), K);
  }
  if (o.cbJarqueBera) {
    // K is compared with 3, the kurtosis of a normal distribution. S = 0.5, K = 4 and T = 120 give
    // (0.25 + 0.25) * 20 = 10, and with 2 degrees of freedom a p-value of about 0.0067. T is the
    // length of the series, not the number of residuals.
    const double jb = (S * S + (K - 3) * (K - 3) / 4) * T / 6;
    r.InsertNewTableRow();
    r.AddStr(EncabezadoARIMA(h, 41));
    r.AddFloat(jb);
    r.AddPvalue(EsValido(jb) ? 1 - ChiSquareDFunction(jb, 2, 0) : MissingValue);
  }
  r.EndTable();
}

// Both ends of the range are included, so 43 to 48 yields six column headings.
TEncabezadosDeCoeficientes EncabezadosARIMADesde(const Encabezados& h, int titulo, int desde,
                                                 int hasta) {
  TEncabezadosDeCoeficientes e;
  e.titulo = EncabezadoARIMA(h, titulo);
  for (int i = desde; i <= hasta; ++i) e.columnas.push_back(EncabezadoARIMA(h, i));
  return e;
}

void TablasDeResiduosARIMA(TResultado& r, const Encabezados& h, TSerieTiempo& res, int N) {
  // Shows half of the lags the series reports, rounded down: 25 lags give 12 rows. The same count
  // serves both coefficient tables.
  const int retardos = res.get_k_lags_acf() / 2;
  TablaDeCoeficientes(
      r, EncabezadosARIMADesde(h, 42, 43, 48), retardos, [&](int k) { return res.get_acf(k); },
      [&](int k) { return res.get_se_acf(k); }, MarcaPorPValor);
  TablaDeCoeficientes(
      r, EncabezadosARIMADesde(h, 49, 50, 55), retardos, [&](int k) { return res.get_pacf(k); },
      [&](int k) { return res.get_se_pacf(k); }, MarcaPorPValor);
  // Rows past the residual object's own bound read missing statistics.
  const int hasta = static_cast<int>(std::trunc(std::min(N / 4.0, 3 * std::sqrt(N))));
  TablaDePruebasDeCorrelacionSerial(r, EncabezadosARIMADesde(h, 75, 76, 86), res, 3, hasta);
}

// The steps of the forecasts, the prediction of listed cases and the saved columns, which
// read the fit and its estimates; they have no work yet.
void PrediccionDeFaltantesARIMA(TOperGen&, const TAjusteARMA&, const TEstimadosARMA&,
                                TOpcionesEstimacionARIMA&) {}
void PronosticosARIMA(TOperGen&, const TAjusteARMA&, const TEstimadosARMA&,
                      TOpcionesEstimacionARIMA&) {}
void ColumnasGuardadasARIMA(TOperGen&, const TAjusteARMA&, const TEstimadosARMA&,
                            TOpcionesEstimacionARIMA&) {}

}  // namespace

// A text's place in this list is its number everywhere else here, so inserting or removing one
// shifts the literals in the table writers. Some texts are repeated because a table reads its
// columns as one consecutive run, such as 43 to 48 for the autocorrelations and 50 to 55 for the
// partial ones. A new text is least disruptive at the end.
std::vector<std::string> EncabezadosDeEstimacionARIMA() {
  const IdTexto textos[] = {Texto::IdentifInformacionGeneral,
                            Texto::IdentifSerie,
                            Texto::IdentifObs,
                            Texto::IdentifMedia,
                            Texto::IdentifVarianza,
                            Texto::IdentifDE,
                            Texto::ArimaResultadosEstimacion,
                            Texto::ArimaParametro,
                            Texto::ArimaEstimacion,
                            Texto::ArimaAlgoritmo,
                            Texto::ArimaMedidasResumen,
                            Texto::ArimaEstadistico,
                            Texto::ArimaValorObservado,
                            Texto::IdentifPValor,
                            Texto::ArmaConstante,
                            Texto::ArmaSumaRes,
                            Texto::ArmaLTita,
                            Texto::ArimaRes,
                            Texto::ArimaPred,
                            Texto::ArimaApodoNM,
                            Texto::ArimaApodoP,
                            Texto::ArimaApodoFR,
                            Texto::ArimaApodoPR,
                            Texto::ArimaNelderMead,
                            Texto::ArimaPowell,
                            Texto::ArimaFletcherReeves,
                            Texto::ArimaPolakRiviere,
                            Texto::ArimaS2,
                            Texto::ArimaVerosimilitud,
                            Texto::ArimaCMResidual,
                            Texto::ArimaR2,
                            Texto::ArimaR2Corregido,
                            Texto::ArimaAkaike,
                            Texto::ArimaSchwarz,
                            Texto::ArimaHannanQuinn,
                            Texto::ArimaSeparador,
                            Texto::ArimaMAD,
                            Texto::ArimaRangoResiduos,
                            Texto::ArimaAsimetria,
                            Texto::ArimaKurtosis,
                            Texto::ArimaJarqueBera,
                            Texto::IdentifFuncionAutocorrelacion,
                            Texto::IdentifLag,
                            Texto::IdentifCoef,
                            Texto::IdentifSeRk,
                            Texto::IdentifTVal,
                            Texto::IdentifPValor,
                            Texto::IdentifSignif,
                            Texto::IdentifFuncionAutocorrelacionParcial,
                            Texto::IdentifLag,
                            Texto::IdentifCoef,
                            Texto::IdentifSePhik,
                            Texto::IdentifTVal,
                            Texto::IdentifPValor,
                            Texto::IdentifSignif,
                            Texto::ArimaIteraciones,
                            Texto::ArimaEE,
                            Texto::IdentifTVal,
                            Texto::IdentifPValor,
                            Texto::ArimaIRF,
                            Texto::ArimaResumenFaltantes,
                            Texto::IdentifObs,
                            Texto::ArimaPredBajo,
                            Texto::ArimaEP,
                            Texto::ArimaEP2,
                            Texto::ArimaPron,
                            Texto::ArimaIPMenos,
                            Texto::ArimaIPMas,
                            Texto::ArimaResumenPronostico,
                            Texto::IdentifObs,
                            Texto::ArimaPronostico,
                            Texto::ArimaLIP,
                            Texto::ArimaLSP,
                            Texto::ArimaSinUso,
                            Texto::IdentifPruebasCorrelacionSerial,
                            Texto::IdentifLag,
                            Texto::IdentifQBoxPierce,
                            Texto::IdentifGl,
                            Texto::IdentifPValor,
                            Texto::IdentifSeparador,
                            Texto::IdentifQLjungBox,
                            Texto::IdentifGl,
                            Texto::IdentifPValor,
                            Texto::IdentifSeparador,
                            Texto::IdentifZLjungBox,
                            Texto::IdentifPValor};
  std::vector<std::string> h{std::string()};
  for (IdTexto t : textos) h.emplace_back(TextoDe(t));
  return h;
}

void EstimacionARIMA(TOperGen& op, const Encabezados& h, TOpcionesEstimacionARIMA& o) {
  TOpcionesARMA& ajuste = o.ajuste;
  const int N = op.RegistrosDe.Count();
  int primero = 1;
  int ultimo = N;
  // With forecasts requested, the fit uses the rows given in the options instead of all records.
  if (o.sePronost >= 1) {
    primero = o.se1erDatoPron;
    ultimo = o.seUltDatoPron;
  }
  const int series = op.ListaY.Count();
  // Without prediction, every series is checked before the first fit, so a gap in the last one
  // stops the run with no table written. With prediction the rule is reversed: there must be
  // something to predict, either a typed case or a gap in the first series.
  if (!ajuste.predecir) {
    for (int v = 1; v <= series; ++v)
      if (HayFaltantesARIMA(op.ColumnaY(v), primero, ultimo))
        return FallaDeDatosARIMA(o, Texto::ArimaHayDatosFaltantes);
  } else if (o.seDF == 0 && !HayFaltantesARIMA(op.ColumnaY(1), primero, ultimo)) {
    return FallaDeDatosARIMA(o, Texto::ArimaNoHayDatosFaltantes);
  }
  // Has to follow the checks, which read seDF as typed, and precede the loop, because the fit
  // receives the case list inside ajuste.
  if (ajuste.predecir) ListaDeCasosARIMA(op, primero, ultimo, o);

  // The clamp keeps both lookups inside their groups of four: method 2 reads short name 22 and
  // full name 26, and a setting of 7 is treated as 3.
  const int metodo = std::clamp(ajuste.metodo, 0, 3);
  op.MethodNickName = EncabezadoARIMA(h, 20 + metodo);
  TResultado& r = *op.Resultado;
  for (int v = 1; v <= series; ++v) {
    TAjusteARMA a;
    // A series that cannot be fitted is passed over and the remaining ones still run.
    if (!AjustarSerieARMA(op, v, primero, ultimo, ajuste, a)) continue;
    TEstimadosARMA e = EstimadosARMA(a, ajuste);
    if (ajuste.predecir) PrediccionDeFaltantesARIMA(op, a, e, o);
    if (o.sePronost >= 1) PronosticosARIMA(op, a, e, o);
    // With the results box unticked the series has been fitted, but no starting values are stored
    // and no tables appear.
    if (!o.CheckBoxHResultEstim) continue;
    // Writes into the same ajuste that the next series' fit receives, so after several series the
    // fields hold the values of the last one reported.
    EscribirInicialesARIMA(e, a, ajuste);
    ColumnasGuardadasARIMA(op, a, e, o);
    if (!op.ClaveActiva().empty()) {
      r.SubTitle(h[0]);
      r.SubTitle(op.GetEncabezamientoClaveActiva() + op.ClaveActiva());
    }
    r.SubTitle(EncabezadoARIMA(h, 10) + EncabezadoARIMA(h, 24 + metodo));
    // Series are numbered from 1 in this loop, while the label list is read from 0.
    InformacionGeneralARIMA(r, h, op.LeerListaYEtiqueta(v - 1), a);
    TablaDeEstimacionARIMA(r, h, e, a);
    TablaDeValidacionARIMA(r, h, e, a, o);
    if (o.cbIdentifRes) TablasDeResiduosARIMA(r, h, e.residuos, N);
  }
}

}  // namespace corvana

/*
 * Runs the identification step for one series: general information, autocorrelations, partial
 * autocorrelations, serial correlation tests and two correlograms. The selected column is first
 * compacted into a local series object, which then supplies every statistic through callbacks that
 * refer to it. Two early exits, for a series with no valid value and for a constant one, leave a
 * warning in the result document in place of the remaining output. The flag that announces graphs
 * is raised only once both have been added.
 */
#include "stats/timeseries/identification_run.h"

#include <algorithm>
#include <cmath>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "stats/timeseries/correlation_tables.h"
#include "stats/timeseries/correlograms.h"
#include "stats/timeseries/time_series.h"
#include "texts/timeseries.h"

namespace corvana {

namespace {

// The headings of positions desde..hasta: a table's title and its columns.
TEncabezadosDeCoeficientes EncabezadosDesde(const std::vector<std::string>& h, int titulo,
                                            int desde, int hasta) {
  TEncabezadosDeCoeficientes e;
  // Titles and columns are found purely by position, so the ranges passed in must match the order
  // of the heading list.
  e.titulo = h[static_cast<std::size_t>(titulo)];
  for (int i = desde; i <= hasta; ++i) e.columnas.push_back(h[static_cast<std::size_t>(i)]);
  return e;
}

void InformacionGeneral(TResultado& r, const std::vector<std::string>& h,
                        const std::string& etiqueta, int registros, const TSerieTiempo& serie) {
  r.SubTitle(h[0]);
  r.SubTitle(h[1]);
  r.BeginTable();
  for (int i = 2; i <= 6; ++i) r.AddStr(h[static_cast<std::size_t>(i)]);
  r.InsertNewTableRow();
  r.AddStr(etiqueta);
  // This is the partition's record count, missing values included, while the mean, variance and
  // deviation are those of the compacted series: 100 records with 4 missing print 100 beside
  // statistics of 96 values.
  r.AddInt(registros);
  r.AddFloat(serie.Media());
  r.AddFloat(serie.Varianza());
  r.AddFloat(serie.Desvio());
  r.EndTable();
}

}  // namespace

std::vector<std::string> EncabezadosDeIdentificacion() {
  const IdTexto textos[] = {Texto::IdentifInformacionGeneral,
                            Texto::IdentifSerie,
                            Texto::IdentifObs,
                            Texto::IdentifMedia,
                            Texto::IdentifVarianza,
                            Texto::IdentifDE,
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
  // The blank at position 0 makes the texts start at 1. Titles then stand at 1, 7, 14 and 21, and
  // their columns at 2 to 6, 8 to 13, 15 to 20 and 22 to 32; inserting a text shifts all later
  // positions used below.
  std::vector<std::string> h{std::string()};
  for (IdTexto t : textos) h.emplace_back(TextoDe(t));
  return h;
}

void IdentificacionBoxJenkins(TOperGen& op, const std::vector<std::string>& h,
                              TGraficos& coleccion) {
  // The kept dialog's operator runs again: a run brings the graph window forward only for
  // graphs it drew itself.
  if (!op.AlgoritmoEjecutado) op.GraphicMethod = false;
  // Set after the test above, which has to see whether an earlier run took place.
  op.AlgoritmoEjecutado = true;
  TResultado& r = *op.Resultado;
  const int registros = op.RegistrosDe.Count();
  // Only the first series; its missing values are skipped and the rest closes up.
  TSerieTiempo serie;
  const TvectorReal y = op.ColumnaY(1);
  // Closing the gaps changes what a lag means: in 5, missing, 7 the values 5 and 7 become
  // neighbours at lag 1.
  for (int i = 1; i <= y.Count(); ++i)
    if (EsValido(y.Getvalue(i))) serie.Setvalue(serie.Count() + 1, y.Getvalue(i));
  if (serie.Count() == 0) {
    r.Warning(std::string(TextoDe(Texto::IdentifSinDatosValidos)));
    return;
  }
  const std::string etiqueta = op.LeerListaYEtiqueta(0);
  InformacionGeneral(r, h, etiqueta, registros, serie);
  // A constant series has no variance to divide by, so no autocorrelation exists. Its general
  // information has already been written and stays.
  if (serie.minimo() == serie.maximo()) {
    r.Warning(std::string(TextoDe(Texto::IdentifSerieConstante)));
    return;
  }
  // K comes from the compacted series, so missing values shorten the tables. The correlograms
  // receive K itself and halve it in the same way, which keeps tables and graphs on the same lags.
  const int K = serie.get_k_lags_acf();
  const int retardos = K / 2;
  TablaDeCoeficientes(
      r, EncabezadosDesde(h, 7, 8, 13), retardos, [&](int k) { return serie.get_acf(k); },
      [&](int k) { return serie.get_se_acf(k); }, MarcaPorTMayorQueDos);
  TablaDeCoeficientes(
      r, EncabezadosDesde(h, 14, 15, 20), retardos, [&](int k) { return serie.get_pacf(k); },
      [&](int k) { return serie.get_se_pacf(k); }, MarcaPorTMayorQueDos);
  // The table's bound takes the record count and N/4; the object's own, the valid count and
  // n/2, so that rows past it read missing statistics.
  const int hasta =
      static_cast<int>(std::trunc(std::min(3 * std::sqrt(registros), registros / 4.0)));
  // With 100 records the bound is min(30, 25) = 25, with 400 it is min(60, 100) = 60; the two
  // limits meet at 144 records. Below 12 records it is less than 3, and the table has headings but
  // no rows.
  TablaDePruebasDeCorrelacionSerial(r, EncabezadosDesde(h, 21, 22, 32), serie, 3, hasta);

  // The callbacks hold references to the local series, so these structures must not outlive this
  // call; the loop below uses them up before it returns.
  TCorrelograma acf{.titulo = h[7],
                    .coef = [&](int k) { return serie.get_acf(k); },
                    .se = [&](int k) { return serie.get_se_acf(k); },
                    .desplazamientoDeColor = 2};
  TCorrelograma pacf{.titulo = h[14],
                     .coef = [&](int k) { return serie.get_pacf(k); },
                     .se = [&](int k) { return serie.get_se_pacf(k); },
                     .desplazamientoDeColor = 3};
  for (const TCorrelograma* c : {&acf, &pacf}) GraficarCorrelograma(op, *c, etiqueta, K, coleccion);
  op.GraphicMethod = true;
}

}  // namespace corvana

#include "stats/timeseries/arma_fit.h"

#include <algorithm>
#include <cstddef>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/numeric/function_minimiser.h"
#include "core/resource_strings.h"
#include "core/services/number_text.h"
#include "stats/timeseries/series_rows.h"
#include "texts/timeseries.h"

namespace corvana {

namespace {

// Cell j (1 on) of a grid column as typed; a row the grid lacks reads as an empty cell.
std::string CeldaARMA(const std::vector<std::string>& columna, int j) {
  const auto i = static_cast<std::size_t>(j - 1);
  return i < columna.size() ? columna[i] : std::string();
}

// The restriction cells of lags 1..orden, and the starting coefficients: the cell times the
// typed value when the grid's starting values are ticked, 0 otherwise.
void LeerRetardosARMA(const std::vector<std::string>& restric,
                      const std::vector<std::string>& inicial, bool conInicial, int orden,
                      std::array<int, kRetardosARMA>& celdas, std::vector<double>& coeficientes) {
  for (int j = 1; j <= orden; ++j) {
    const int celda = StrToInt(CeldaARMA(restric, j));
    celdas[static_cast<std::size_t>(j - 1)] = celda;
    coeficientes.push_back(conInicial ? celda * StrToFloat(CeldaARMA(inicial, j)) : 0.0);
  }
}

// The header of the iteration trace.
void EncabezadoDeTrazaARMA(TResultado& r, const TOpcionesARMA& o) {
  r.BeginTable();
  r.AddStr(std::string(TextoDe(Texto::ArmaIteracion)));
  if (o.CheckBoxMu) r.AddStr(std::string(TextoDe(Texto::ArmaConstante)));
  for (int j = 1; j <= o.p; ++j) r.AddStr(Formatear(Texto::ArmaAR, j));
  for (int j = 1; j <= o.q; ++j) r.AddStr(Formatear(Texto::ArmaMA, j));
  r.AddStr(std::string(TextoDe(o.CheckBoxS2 ? Texto::ArmaVarianza : Texto::ArmaSumaRes)));
  r.AddStr(std::string(TextoDe(Texto::ArmaLTita)));
  r.InsertNewTableRow();
}

}  // namespace

bool AjustarSerieARMA(TOperGen& op, int v, int primero, int ultimo, TOpcionesARMA& o,
                      TAjusteARMA& a) {
  const int p = o.p;
  const int q = o.q;
  const TipoMuS2Set tipo = MuS2SetDe(o.CheckBoxMu, o.CheckBoxS2);
  EstadoARMA().MuS2Set = tipo;
  const int k = ParametrosARMA(tipo, p, q);
  const int posMu = PosicionMuARMA(tipo, p, q);
  const int posVarianza = PosicionVarianzaARMA(tipo, p, q);

  // Every typed value is read before anything is loaded or written.
  const int maxIter = StrToInt(o.EditMaxIter);
  std::array<int, kRetardosARMA> restricAR{};
  std::array<int, kRetardosARMA> restricMA{};
  std::vector<double> inicio;
  LeerRetardosARMA(o.RestricAR, o.VInicialAR, o.CheckBoxVinicAR, p, restricAR, inicio);
  LeerRetardosARMA(o.RestricMA, o.VInicialMA, o.CheckBoxVinicMA, q, restricMA, inicio);
  const double muTecleado = o.CheckBoxVinicMu ? StrToFloat(o.EditVinicMu) : 0;
  const double varianzaInicial = o.CheckBoxVinicS2 ? StrToFloat(o.EditVinicS2) : 1;

  // Loading: positions 1, 2, ... are the window's records; with the prediction of missing
  // values it stops before the first missing value and before the first case to predict.
  const int n = op.RegistrosDe.Count();
  const TvectorReal columna = op.ColumnaY(v);
  int hasta = std::min(ultimo, n);
  if (o.predecir && !o.casos.empty())
    hasta = std::min(hasta, primero - 1 + PosicionDeFila(op, primero, o.casos.front()) - 1);
  std::vector<double> y;
  for (int i = primero; i <= hasta; ++i) {
    const double x = columna.Getvalue(i);
    if (o.predecir && !EsValido(x)) break;
    y.push_back(x);
  }
  const int T = static_cast<int>(y.size());
  if (T - p <= k) {
    op.Resultado->Warning(Formatear(Texto::ArmaDatosInsuficientes, op.LeerListaYEtiqueta(v - 1)));
    return false;
  }

  a = TAjusteARMA{};
  a.primero = primero;
  a.T = T;
  a.serie.dim(T);
  a.serie.SetValores(1, y);
  a.funcion = std::make_unique<TMiFuncion>();
  a.gradiente = std::make_unique<TMiGradiente>();
  TMiFuncion& f = *a.funcion;
  TMiGradiente& g = *a.gradiente;
  f.M.dim(p + n + q, k + 2);
  f.M.SetToZero();
  f.M.GetCol(1).SetValores(1, y);
  g.M = &f.M;

  f.Parametros.dim(k);
  for (int c = 1; c <= p + q; ++c)
    f.Parametros.Setvalue(c, inicio[static_cast<std::size_t>(c - 1)]);
  if (posMu > 0) f.Parametros.Setvalue(posMu, o.CheckBoxVinicMu ? muTecleado : a.serie.Media());
  if (posVarianza > 0) f.Parametros.Setvalue(posVarianza, varianzaInicial);

  f.TipoModelo = o.TipoModelo;
  f.p = g.p = p;
  f.q = g.q = q;
  f.T = g.T = T;
  f.CteMu = g.CteMu = o.CheckBoxMu;
  f.RestricAR = g.RestricAR = restricAR;
  f.RestricMA = g.RestricMA = restricMA;

  TMinMax buscador;
  buscador.setobjetivo(Maximo);
  buscador.FFuncion = &f;
  buscador.FGradiente = &g;
  buscador.setnmaxiter(maxIter);
  buscador.setmetodo(static_cast<TMetodoDeBusqueda>(o.metodo));

  o.EditNumIter = "0";
  f.EditNumIter = &o.EditNumIter;
  if (o.CheckBoxShowResulIter) {
    EncabezadoDeTrazaARMA(*op.Resultado, o);
    f.Traza = op.Resultado.get();
    buscador.execute();
    op.Resultado->EndTable();
  } else {
    buscador.execute();
  }
  // The trace and the counter belong to this search.
  f.Traza = nullptr;
  f.EditNumIter = nullptr;
  a.iteraciones = buscador.niter();
  // M then holds the residuals and every derivative at the estimates.
  g.evaluar(f.Parametros);
  return true;
}

}  // namespace corvana

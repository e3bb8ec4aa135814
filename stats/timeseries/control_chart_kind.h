// What one kind of control chart adds to the shared engine (control_chart_run.h): its data
// loop, its preparation, its centre, sigma and limits, its points' error bars, its tables and,
// where it differs, its reference lines and axis range. Each kind is one TTipoDeDiagrama,
// found through TipoDeDiagrama; a new kind is one more class and one more entry there.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "charts/drawing_tools.h"
#include "core/missing_value.h"
#include "core/numeric/stat_matrix.h"
#include "stats/timeseries/control_chart_options.h"

namespace corvana {

class TEje;
class TGrafico;
class TItemGrafico;
class TOperGen;
class TResultado;
class TSerie;

// The whole-sample summary of the observations of X-bar R and X-bar S, kept during the data
// loop: sums and extremes of the valid observations and the subgroups' corrected sums of
// squares (`mediatotal`, `desviototal`, `minimototal`, `maximototal`, `ntotal`).
struct TResumenDeSubgrupos {
  long double mediatotal = 0;   // running sum of the observations
  long double desviototal = 0;  // running sum of each subgroup's corrected sum of squares
  double minimototal = 1e30;
  double maximototal = -1e30;
  double ntotal = 0;
};

// The working data of one call of the engine.
struct TCorridaDeControl {
  TCorridaDeControl(TOperGen& operador, const TOpcionesDiagramaDeControl& o)
      : op(operador), opciones(o) {}

  TOperGen& op;
  const TOpcionesDiagramaDeControl& opciones;
  int NroSeriesY = 0;
  int N = 0;                               // records of the partition
  TStatMatrix series;                      // one row per record; the columns each kind fills
  TStatMatrix serieX;                      // row i holds i
  std::array<double, 4> pesos{};           // demerit weights A..D
  std::array<double, 4> totalesDeClase{};  // demerit class totals over the charted records
  // The graph being built: centre, sigma, limits and the first subgroup's size.
  double mediaw = MissingValue;
  double sigmaw = MissingValue;
  double ucl = MissingValue;
  double lcl = MissingValue;
  double nw = MissingValue;
  // What the kind computed in its preparation (u: the pooled rate of defects).
  double preparado = MissingValue;
  TResumenDeSubgrupos resumen;
  // CUSUM: target, shift to detect, scale factor, the angle and the reference value.
  double muCero = MissingValue, deltaCusum = MissingValue, kCusum = MissingValue;
  double tita_cusum = MissingValue, b_cusum = MissingValue;
};

class TTipoDeDiagrama {
 public:
  virtual ~TTipoDeDiagrama() = default;

  // Columns of `series` for the Y variables charted.
  virtual int ColumnasDeSeries(int nroSeriesY) const { return nroSeriesY + 1; }
  virtual int NroGraficosARealizar() const { return 1; }
  // The main series' name (legend) of graph g.
  virtual std::string NombreDeSerie(const TCorridaDeControl& c, int g) const = 0;
  // Step 3: fills `series` (a missing value where a record has no charted value).
  virtual void LeerDatos(TCorridaDeControl& /*c*/) const {}
  // Step 4: what the kind computes before its points (u: the centre).
  virtual void Preparar(TCorridaDeControl& /*c*/, int /*g*/) const {}
  // The value charted and tabled for record i of graph g.
  virtual double ValorGraficado(const TCorridaDeControl& c, int g, int i) const {
    return c.series.Getvalue(i, g);
  }
  // The error bars of the point of record i (u: its own limits).
  virtual void BarrasDeError(const TCorridaDeControl& /*c*/, int /*i*/,
                             TItemGrafico& /*item*/) const {}
  // Series drawn on graph g beside the main one (CUSUM: the two masks), given the records'
  // point labels.
  virtual void SeriesAdicionales(const TCorridaDeControl& /*c*/, int /*g*/, TGrafico& /*grafico*/,
                                 const std::vector<std::string>& /*rotulos*/) const {}
  // Step 7: the centre (by default the mean of the charted values), then sigma and limits.
  virtual double Centro(const TCorridaDeControl& c, int g) const;
  virtual void Limites(TCorridaDeControl& c, int g) const = 0;
  virtual std::string TituloDelGrafico(const TCorridaDeControl& c, int g) const = 0;
  // Step 8: the row of known-parameter fields graph g takes; none (nullptr) for kinds that
  // ignore them.
  virtual const TFilaDeParametros* ParametrosConocidos(const TCorridaDeControl& c,
                                                       int /*g*/) const {
    return &c.opciones.primeraFila;
  }
  // Steps 9 and 10: the reference lines and the Y-axis range.
  virtual void LineasDeReferencia(const TCorridaDeControl& c, TEje& eje) const;
  virtual void RangoDelEje(const TCorridaDeControl& c, TEje& eje, double minimoGraficado) const;
  // The result tables of graph g, in their order.
  virtual void TablasPropias(TCorridaDeControl& /*c*/, int /*g*/) const {}
  // The header cells and the row cells of record i of the data table; no header, no table.
  virtual std::vector<std::string> EncabezadoDeDatos(const TCorridaDeControl& /*c*/,
                                                     int /*g*/) const {
    return {};
  }
  virtual void FilaDeDatos(const TCorridaDeControl& c, int g, int i, TResultado& r) const;
  virtual void Resumen(TCorridaDeControl& /*c*/, int /*g*/) const {}
  virtual bool ConTablaDeLimites() const { return true; }
  // After the graph loop (capability).
  virtual void DespuesDeLosGraficos(TCorridaDeControl& /*c*/) const {}
};

// sigma and the limits centre ± k·sigma, the lower one cut at 0 (missing-aware) when
// `cortarEnCero`; missing limits without a centre or a sigma.
void LimitesDeControl(TCorridaDeControl& c, double sigma, bool cortarEnCero);
// A square root that is missing for a missing or negative argument.
double RaizDeControl(double x);

// A dot-plot series of a control chart: connector lines, circle symbols, the given point size
// and brush colour.
std::unique_ptr<TSerie> SerieDeControl(TGrafico& grafico, const std::string& nombre, int tamano,
                                       TColor color);
// The point of record i at height y on the series: X = i - 1, its label and its case.
TItemGrafico& PuntoDeControl(TSerie& serie, const TCorridaDeControl& c, int i, double y,
                             const std::string& rotulo);
// A cut line on the Y axis at the value, texted with max(axis decimals, 4) fixed decimals; the
// list stays sorted and holds each text once.
void LineaDeControl(TEje& eje, double valor, TColor color, TPenStyle estilo);
// The Y-axis range over minimo..maximo widened by a fifteenth at each end, 4 decimals; with
// `desdeCero` it starts at 0 at the lowest.
void EjeDeControl(TEje& eje, double minimo, double maximo, bool desdeCero);

// The kind's engine hooks; none for a kind not built.
const TTipoDeDiagrama* TipoDeDiagrama(Tdiagrcontrolset tipo);

}  // namespace corvana

#include "stats/timeseries/control_chart_variables.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "analysis/result_document.h"
#include "core/missing_value.h"
#include "core/resource_strings.h"
#include "core/services/arithmetic_helpers.h"
#include "stats/timeseries/control_chart_constants.h"
#include "stats/timeseries/control_chart_kind.h"
#include "stats/timeseries/control_chart_subgroups.h"
#include "texts/control_charts.h"

namespace corvana {

namespace {

std::string TextoDeVariables(IdTexto id) { return std::string(TextoDe(id)); }

// X-bar with R (`dc_MyR`) or with S (`dc_MyS`): column 1 the subgroup means, column 2 their
// ranges or standard deviations; graph 1 charts the means, graph 2 the spread.
class TDiagramaXBarra final : public TTipoDeDiagrama {
 public:
  explicit TDiagramaXBarra(bool conDesvio) : conDesvio_(conDesvio) {}
  int NroGraficosARealizar() const override { return 2; }
  std::string NombreDeSerie(const TCorridaDeControl&, int g) const override {
    return TextoDeVariables(g == 1 ? Texto::DCtrlSerieXBarra : Dispersion());
  }
  void LeerDatos(TCorridaDeControl& c) const override {
    const std::vector<TvectorReal> observaciones = ObservacionesDeSubgrupos(c.op);
    TResumenDeSubgrupos& t = c.resumen;
    t = {};
    for (int i = 1; i <= c.N; ++i) {
      const TSubgrupoDeControl s = SubgrupoDeControl(observaciones, i);
      c.series.Setvalue(i, 1, s.media);
      c.series.Setvalue(i, 2, s.m == 0 ? MissingValue : Dispersion(s));
      if (s.m == 0) continue;
      t.mediatotal += s.suma;
      t.desviototal += s.ssc;
      t.minimototal = std::min(t.minimototal, s.minimo);
      t.maximototal = std::max(t.maximototal, s.maximo);
      t.ntotal += s.m;
    }
  }
  // n is the number of Y variables, whatever a subgroup's missing observations.
  void Limites(TCorridaDeControl& c, int g) const override {
    const int n = c.op.ListaY.Count();
    if (g == 1) {
      const double dispersion = c.series.GetCol(2).Media();
      const double factor = conDesvio_ ? ListaCod_c4(n) : ListaCod_d2(n);
      LimitesDeControl(
          c, EsValido(dispersion) ? dispersion / (factor * std::sqrt(double(n))) : MissingValue,
          false);
      return;
    }
    const double centro = c.mediaw;
    double sigma = MissingValue;
    if (EsValido(centro)) {
      const double c4 = ListaCod_c4(n);
      sigma = conDesvio_ ? centro * std::sqrt(1 - c4 * c4) / c4
                         : ListaCod_d3(n) * centro / ListaCod_d2(n);
    }
    LimitesDeControl(c, sigma, true);
  }
  std::string TituloDelGrafico(const TCorridaDeControl&, int g) const override {
    if (g == 1) return TextoDeVariables(Texto::DCtrlTituloMedia);
    return TextoDeVariables(conDesvio_ ? Texto::DCtrlTituloDesvio : Texto::DCtrlTituloRango);
  }
  const TFilaDeParametros* ParametrosConocidos(const TCorridaDeControl& c, int g) const override {
    return g == 1 ? &c.opciones.primeraFila : &c.opciones.segundaFila;
  }
  std::vector<std::string> EncabezadoDeDatos(const TCorridaDeControl&, int) const override {
    return {TextoDeVariables(Texto::DCtrlSerieXBarra), TextoDeVariables(Dispersion())};
  }
  // Graph 2's table keeps its rows, empty.
  void FilaDeDatos(const TCorridaDeControl& c, int g, int i, TResultado& r) const override {
    if (g != 1) return r.InsertEmptyRow();
    r.AddFloat(c.series.Getvalue(i, 1));
    r.AddFloat(c.series.Getvalue(i, 2));
  }
  // The whole sample: count, mean, the deviation pooled from the subgroups' sums of squares
  // over count - 1, and the range.
  void Resumen(TCorridaDeControl& c, int) const override {
    const TResumenDeSubgrupos& t = c.resumen;
    TResultado& r = *c.op.Resultado;
    r.SubTitle(TextoDeVariables(Texto::DCtrlSinTitulo));
    r.BeginTable();
    for (IdTexto id : {Texto::DCtrlResumenN, Texto::DCtrlResumenMedia, Texto::DCtrlResumenDE,
                       Texto::DCtrlSerieRango})
      r.AddStr(TextoDeVariables(id));
    r.InsertNewTableRow();
    r.AddInt(static_cast<int>(std::lround(t.ntotal)));
    r.AddFloat(t.ntotal > 0 ? static_cast<double>(t.mediatotal / t.ntotal) : MissingValue);
    r.AddFloat(t.ntotal > 1 ? std::sqrt(static_cast<double>(t.desviototal / (t.ntotal - 1)))
                            : MissingValue);
    r.AddFloat(t.ntotal > 0 ? t.maximototal - t.minimototal : 0);
    r.EndTable();
  }

 private:
  IdTexto Dispersion() const {
    return conDesvio_ ? Texto::DCtrlSerieDesvio : Texto::DCtrlSerieRango;
  }
  // The range, or the standard deviation (0 for one observation).
  double Dispersion(const TSubgrupoDeControl& s) const {
    if (!conDesvio_) return s.maximo - s.minimo;
    return s.m > 1 ? std::sqrt(std::max(0.0, s.ssc) / (s.m - 1)) : 0;
  }

  bool conDesvio_;
};

// Individual values (`dc_i`): column 1 the moving range of span w, column 2 the values, of
// the last Y variable (each one overwrites both columns in turn); graph 1 charts the moving
// range, graph 2 the values.
class TDiagramaIndividual final : public TTipoDeDiagrama {
 public:
  int NroGraficosARealizar() const override { return 2; }
  std::string NombreDeSerie(const TCorridaDeControl& c, int g) const override {
    return g == 1 ? TextoDeVariables(Texto::DCtrlSerieAmplitudMovil) : Variable(c);
  }
  // |x_i - x_(i-w+1)|, missing for i < w and where either value is missing.
  void LeerDatos(TCorridaDeControl& c) const override {
    if (c.NroSeriesY < 1) return;
    const int w = c.opciones.amplitudMovil;
    const TvectorReal x = c.op.ColumnaY(c.NroSeriesY);
    for (int i = 1; i <= c.N; ++i) {
      const double actual = x.Getvalue(i);
      double rango = MissingValue;
      if (i >= w) {
        const double anterior = x.Getvalue(i - w + 1);
        if (EsValido(actual) && EsValido(anterior)) rango = std::fabs(actual - anterior);
      }
      c.series.Setvalue(i, 1, rango);
      c.series.Setvalue(i, 2, EsValido(actual) ? actual : MissingValue);
    }
  }
  // Both graphs take sigma from the mean moving range over d2 of the span: the values'
  // sigma is that of one observation, as the moving-range chart estimates it.
  void Limites(TCorridaDeControl& c, int g) const override {
    const int w = c.opciones.amplitudMovil;
    const double mr = g == 1 ? c.mediaw : c.series.GetCol(1).Media();
    if (!EsValido(mr)) {
      LimitesDeControl(c, MissingValue, g == 1);
      return;
    }
    if (g == 1)
      LimitesDeControl(c, ListaCod_d3(w) * mr / ListaCod_d2(w), true);
    else
      LimitesDeControl(c, mr / ListaCod_d2(w), false);
  }
  std::string TituloDelGrafico(const TCorridaDeControl& c, int g) const override {
    if (g == 1) return Formatear(Texto::DCtrlTituloAmplitudMovil, c.opciones.amplitudMovil);
    return TextoDeVariables(Texto::DCtrlTituloIndividuales);
  }
  std::vector<std::string> EncabezadoDeDatos(const TCorridaDeControl& c, int) const override {
    return {Variable(c), TextoDeVariables(Texto::DCtrlSerieAmplitudMovil)};
  }
  void FilaDeDatos(const TCorridaDeControl& c, int g, int i, TResultado& r) const override {
    if (g != 1) return r.InsertEmptyRow();
    r.AddFloat(c.series.Getvalue(i, 2));
    r.AddFloat(c.series.Getvalue(i, 1));
  }

 private:
  // The label of the variable charted, the last one.
  static std::string Variable(const TCorridaDeControl& c) {
    return c.op.LeerListaYEtiqueta(c.NroSeriesY - 1);
  }
};

}  // namespace

const TTipoDeDiagrama& DiagramaXBarraR() {
  static const TDiagramaXBarra tipo(false);
  return tipo;
}
const TTipoDeDiagrama& DiagramaXBarraS() {
  static const TDiagramaXBarra tipo(true);
  return tipo;
}
const TTipoDeDiagrama& DiagramaIndividual() {
  static const TDiagramaIndividual tipo;
  return tipo;
}

}  // namespace corvana

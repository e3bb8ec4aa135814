/*
 * Computes a process's mean and sigma, sets them against two specification limits and prints the
 * outcome as four tables. LeerDatos first reduces each subgroup to a mean and a standard deviation
 * in the run's series matrix. DespuesDeLosGraficos then pools those columns, leaves the arithmetic
 * to CapacidadDeProceso and writes the result. As the kind asks for zero graphs, its hooks that
 * name, title or limit a graph are empty. The kind object has no fields; what must last from one
 * hook to the next lives in TCorridaDeControl.
 */
#include "stats/timeseries/control_chart_capability.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "analysis/analysis_operator.h"
#include "analysis/result_document.h"
#include "core/missing_value.h"
#include "core/numeric/normal_distribution.h"
#include "core/resource_strings.h"
#include "stats/timeseries/control_chart_constants.h"
#include "stats/timeseries/control_chart_kind.h"
#include "stats/timeseries/control_chart_subgroups.h"
#include "texts/control_charts.h"

namespace corvana {

namespace {

std::string TextoDeCapacidad(IdTexto id) { return std::string(TextoDe(id)); }

// Kind `cp`: column 1 the subgroups' means, column 2 their standard deviations; no graph.
class TDiagramaCapacidad final : public TTipoDeDiagrama {
 public:
  int NroGraficosARealizar() const override { return 0; }
  std::string NombreDeSerie(const TCorridaDeControl&, int) const override { return {}; }
  std::string TituloDelGrafico(const TCorridaDeControl&, int) const override { return {}; }
  void Limites(TCorridaDeControl&, int) const override {}
  // A subgroup with fewer than two valid observations has no standard deviation.
  void LeerDatos(TCorridaDeControl& c) const override {
    const std::vector<TvectorReal> observaciones = ObservacionesDeSubgrupos(c.op);
    for (int i = 1; i <= c.N; ++i) {
      const TSubgrupoDeControl s = SubgrupoDeControl(observaciones, i);
      c.series.Setvalue(i, 1, s.media);
      // The max keeps the square root real if rounding leaves the corrected sum of squares
      // slightly below zero. With ssc = 8 and m = 3 the deviation is sqrt(8 / 2) = 2.
      c.series.Setvalue(i, 2, s.m > 1 ? std::sqrt(std::max(0.0, s.ssc) / (s.m - 1)) : MissingValue);
    }
  }
  void DespuesDeLosGraficos(TCorridaDeControl& c) const override {
    TOperGen& op = c.op;
    op.GraphicMethod = false;
    const int n = op.ListaY.Count();
    const double media = c.series.GetCol(1).Media();
    double sigma = MissingValue;
    // With one Y variable a subgroup has no spread of its own, so sigma is the deviation of column
    // 1 across the records; c4 has no entry for n = 1 either.
    if (n == 1) {
      sigma = c.series.GetCol(1).Desvio();
    } else {
      const double sBarra = c.series.GetCol(2).Media();
      // Dividing by c4 corrects the bias of the mean deviation: for n = 5 and a mean deviation of
      // 1.88, sigma is 1.88 / 0.9400 = 2.
      if (EsValido(sBarra)) sigma = sBarra / ListaCod_c4(n);
    }
    const double lei = ValorDelCampo(c.opciones.limiteInferior);
    const double les = ValorDelCampo(c.opciones.limiteSuperior);
    const TCapacidadDeProceso k = CapacidadDeProceso(media, sigma, lei, les);
    TResultado& r = *op.Resultado;
    // A zero sigma only adds a warning; the tables still follow, with missing values in the
    // computed rows.
    if (sigma == 0) r.Warning(TextoDeCapacidad(Texto::DCtrlDesvioNulo));
    using Fila = std::pair<IdTexto, double>;
    Tabla(r, Texto::DCtrlAnalisisDeCapacidad,
          {Fila{Texto::DCtrlCapMedia, k.media}, Fila{Texto::DCtrlCapDesvio, k.sigma},
           Fila{Texto::DCtrlCapLei, lei}, Fila{Texto::DCtrlCapLes, les}},
          false);
    Tabla(r, Texto::DCtrlToleranciasBilaterales,
          {Fila{Texto::DCtrlCapZinf, k.zInferior}, Fila{Texto::DCtrlCapZsup, k.zSuperior}}, false);
    Tabla(r, Texto::DCtrlProporcionesFuera,
          {Fila{Texto::DCtrlCapInferior, k.debajo}, Fila{Texto::DCtrlCapSuperior, k.encima},
           Fila{Texto::DCtrlCapTotal, k.total}},
          true);
    Tabla(r, Texto::DCtrlEvaluacionAptitud,
          {Fila{Texto::DCtrlCapCp, k.cp}, Fila{Texto::DCtrlCapCpk, k.cpk}}, false);
  }

 private:
  static void Tabla(TResultado& r, IdTexto titulo,
                    std::initializer_list<std::pair<IdTexto, double>> filas, bool probabilidades) {
    r.SubTitle(TextoDeCapacidad(Texto::DCtrlSinTitulo));
    r.SubTitle(TextoDeCapacidad(titulo));
    r.BeginTable();
    r.AddStr(TextoDeCapacidad(Texto::DCtrlItem));
    r.AddStr(TextoDeCapacidad(Texto::DCtrlValor));
    for (const auto& [rotulo, valor] : filas) {
      r.InsertNewTableRow();
      r.AddStr(TextoDeCapacidad(rotulo));
      if (probabilidades)
        r.AddPvalue(valor);
      else
        r.AddFloat(valor);
    }
    r.EndTable();
  }
};

}  // namespace

TCapacidadDeProceso CapacidadDeProceso(double media, double sigma, double lei, double les) {
  // The initialisers follow the field order of the struct, so a field added there needs its place
  // here too.
  TCapacidadDeProceso k{media,        sigma,        MissingValue, MissingValue, MissingValue,
                        MissingValue, MissingValue, MissingValue, MissingValue};
  if (!EsValido(media) || !EsValido(sigma) || sigma == 0) return k;
  k.zInferior = (lei - media) / sigma;
  k.zSuperior = (les - media) / sigma;
  k.debajo = NormalDFunction(k.zInferior, 0, 1);
  k.encima = 1 - NormalDFunction(k.zSuperior, 0, 1);
  k.total = k.debajo + k.encima;
  // For mean 11, sigma 1 and limits 7 and 13, the z values are -4 and 2, cp is 6 / 6 = 1 and cpk
  // is min(4, 2) / 3 = 0.67; the two indices agree only for a centred mean.
  k.cp = (les - lei) / (6 * sigma);
  k.cpk = std::min(-k.zInferior, k.zSuperior) / 3;
  return k;
}

const TTipoDeDiagrama& DiagramaCapacidad() {
  static const TDiagramaCapacidad tipo;
  return tipo;
}

}  // namespace corvana

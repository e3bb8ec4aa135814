/*
 * Implements two charts of subgroup means that look at the history of the points: a cumulative-sum
 * chart and a run-sum chart. For both, LeerDatos puts the means in the series matrix, and Preparar
 * then needs the complete column, since it takes its deviation before it derives the further
 * columns record by record. Plotting, data rows and result tables afterwards only read those
 * columns, so the column numbers are shared by all the hooks of a class. Both kinds ignore the
 * known-parameter fields. The free functions at the end hold the scoring, summing and text rules
 * of the run-sum chart.
 */
#include "stats/timeseries/control_chart_modified.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analysis/analysis_operator.h"
#include "analysis/result_document.h"
#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/series.h"
#include "core/missing_value.h"
#include "core/resource_strings.h"
#include "core/services/arithmetic_helpers.h"
#include "stats/timeseries/control_chart_kind.h"
#include "stats/timeseries/control_chart_run.h"
#include "stats/timeseries/control_chart_subgroups.h"
#include "texts/control_charts.h"

namespace corvana {

namespace {

constexpr TColor kAzulDeCorridas = 0xFF0000;  // RGB 0, 0, 255 as 0x00BBGGRR
constexpr int kTamanoDeMascara = 1;

std::string TextoModificado(IdTexto id) { return std::string(TextoDe(id)); }

// The statistics table of a modified chart, under "Datos y estadísticos…:" and the series
// name: the number of valid subgroup means, their mean and standard deviation, then `extra`.
void EstadisticosDeMedias(TCorridaDeControl& c, const std::string& serie, const TvectorReal& medias,
                          const std::vector<std::pair<IdTexto, double>>& extra) {
  TResultado& r = *c.op.Resultado;
  r.SubTitle(TextoModificado(Texto::DCtrlSinTitulo));
  r.SubTitle(TextoModificado(Texto::DCtrlDatosYEstadisticos) + ":" + serie);
  r.BeginTable();
  r.AddStr(TextoModificado(Texto::DCtrlEstadistico));
  r.AddStr(TextoModificado(Texto::DCtrlValor));
  r.InsertNewTableRow();
  r.AddStr(TextoModificado(Texto::DCtrlNroMuestras));
  // The count is written apart from the rows below because it is an integer cell, while the list
  // is written with AddFloat.
  r.AddInt(medias.NumeroDeObservaciones());
  std::vector<std::pair<IdTexto, double>> filas{{Texto::DCtrlMediaGeneral, medias.Media()},
                                                {Texto::DCtrlDesvioMedias, medias.Desvio()}};
  filas.insert(filas.end(), extra.begin(), extra.end());
  for (const auto& [rotulo, valor] : filas) {
    r.InsertNewTableRow();
    r.AddStr(TextoModificado(rotulo));
    r.AddFloat(valor);
  }
  r.EndTable();
}

// CUSUM (`dc_cusum`): columns n_i, the subgroup mean, S_i, C+_i and C-_i. A subgroup without
// valid observations is not plotted and leaves the three sums as they were.
class TDiagramaCusum final : public TTipoDeDiagrama {
 public:
  int ColumnasDeSeries(int) const override { return 5; }
  std::string NombreDeSerie(const TCorridaDeControl&, int) const override {
    return TextoModificado(Texto::DCtrlSerieCusum);
  }
  void LeerDatos(TCorridaDeControl& c) const override {
    c.muCero = ValorDelCampo(c.opciones.muObjetivo);
    c.deltaCusum = ValorDelCampo(c.opciones.delta);
    c.kCusum = ValorDelCampo(c.opciones.kCusum);
    const std::vector<TvectorReal> observaciones = ObservacionesDeSubgrupos(c.op);
    // The running sum is kept in long double and narrowed only when stored, which limits rounding
    // drift over many records.
    long double s = 0;
    for (int i = 1; i <= c.N; ++i) {
      const TSubgrupoDeControl g = SubgrupoDeControl(observaciones, i);
      c.series.Setvalue(i, 1, g.m);
      c.series.Setvalue(i, 2, g.media);
      if (EsValido(g.media)) s += g.media - c.muCero;
      // A record without a valid mean stores a missing sum, yet s itself keeps its value, so the
      // next valid subgroup continues from it.
      c.series.Setvalue(i, 3, EsValido(g.media) ? static_cast<double>(s) : MissingValue);
    }
  }
  // b = 2·sigma·tan(arctan(Delta/(2K))), sigma that of the subgroup means; then the tabular
  // sums about mu0 ± b.
  void Preparar(TCorridaDeControl& c, int) const override {
    const double sigma = c.series.GetCol(2).Desvio();
    c.tita_cusum = std::atan(c.deltaCusum / (2 * c.kCusum));
    // Since tan undoes arctan, b comes to sigma·Delta/K: sigma 1, Delta 1 and K 2 give 0.5. The
    // angle is also kept in the run data.
    c.b_cusum = EsValido(sigma) ? 2 * sigma * std::tan(c.tita_cusum) : MissingValue;
    const double b = c.b_cusum;
    double superior = 0, inferior = 0;
    for (int i = 1; i <= c.N; ++i) {
      const double x = c.series.Getvalue(i, 2);
      // The continue leaves superior and inferior untouched, so a gap in the means does not
      // restart the tabular sums. If b is missing, both columns are missing throughout.
      if (!EsValido(x) || !EsValido(b)) {
        c.series.Setvalue(i, 4, MissingValue);
        c.series.Setvalue(i, 5, MissingValue);
        continue;
      }
      // Each sum grows only by what lies beyond mu0 ± b and is cut at 0. With mu0 = 10, b = 0.5
      // and means 11, 12, 9, the upper sum runs 0.5, 2, 0.5 and the lower one 0, 0, 0.5.
      superior = Max(0, superior + x - (c.muCero + b));
      inferior = Max(0, inferior + (c.muCero - b) - x);
      c.series.Setvalue(i, 4, superior);
      c.series.Setvalue(i, 5, inferior);
    }
  }
  // Column 3 holds S_i. The inherited version would read column g, which for graph 1 is the
  // subgroup size.
  double ValorGraficado(const TCorridaDeControl& c, int, int i) const override {
    return c.series.Getvalue(i, 3);
  }
  void SeriesAdicionales(const TCorridaDeControl& c, int, TGrafico& grafico,
                         const std::vector<std::string>& rotulos) const override {
    const std::string nombre = NombreDeSerie(c, 1);
    // Each mask pairs its name suffix with the column Preparar filled: 4 for the upper sum, 5 for
    // the lower.
    const std::pair<IdTexto, int> mascaras[] = {{Texto::DCtrlMascaraSup, 4},
                                                {Texto::DCtrlMascaraInf, 5}};
    for (const auto& [sufijo, columna] : mascaras) {
      std::unique_ptr<TSerie> serie = SerieDeControl(grafico, nombre + TextoModificado(sufijo),
                                                     kTamanoDeMascara, TSerie::getpaleta(0));
      serie->PrepararParaCargarDatos(c.N);
      for (int i = 1; i <= c.N; ++i) {
        const double y = c.series.Getvalue(i, columna);
        // Records without a sum or an X value get no point. Records count from 1 but the labels
        // are a zero-based vector, hence i - 1.
        if (EsValido(y) && EsValido(c.serieX.Getvalue(i, 1)))
          PuntoDeControl(*serie, c, i, y, rotulos[static_cast<std::size_t>(i - 1)]);
      }
      // The series has to be filled and updated before the move, which leaves this pointer empty.
      serie->Update();
      grafico.AddSerie(std::move(serie));
    }
  }
  // The default centre would average the charted sums; this one averages the subgroup means in
  // column 2.
  double Centro(const TCorridaDeControl& c, int) const override {
    return c.series.GetCol(2).Media();
  }
  // No limits: the chart draws no reference lines and writes no limits table.
  void Limites(TCorridaDeControl& c, int) const override {
    c.sigmaw = c.series.GetCol(2).Desvio();
    c.ucl = c.lcl = MissingValue;
  }
  std::string TituloDelGrafico(const TCorridaDeControl&, int) const override {
    return TextoModificado(Texto::DCtrlTituloCusum);
  }
  const TFilaDeParametros* ParametrosConocidos(const TCorridaDeControl&, int) const override {
    return nullptr;
  }
  void LineasDeReferencia(const TCorridaDeControl&, TEje&) const override {}
  // Over the axis range the three series gave; from 0 at the lowest only when no plotted sum
  // is negative (the masks never are).
  void RangoDelEje(const TCorridaDeControl&, TEje& eje, double minimoGraficado) const override {
    // A missing minimum means nothing was plotted, and the axis is then left as it is.
    if (!EsValido(minimoGraficado)) return;
    EjeDeControl(eje, eje.FMin, eje.FMax, minimoGraficado >= 0);
  }
  void TablasPropias(TCorridaDeControl& c, int g) const override {
    EstadisticosDeMedias(c, NombreDeSerie(c, g), c.series.GetCol(2),
                         {{Texto::DCtrlMuObjetivoTabla, c.muCero},
                          {Texto::DCtrlDeltaCusum, c.deltaCusum},
                          {Texto::DCtrlKCusum, c.kCusum}});
  }
  std::vector<std::string> EncabezadoDeDatos(const TCorridaDeControl&, int) const override {
    std::vector<std::string> e;
    for (IdTexto id : {Texto::DCtrlMuestra, Texto::DCtrlNroObs, Texto::DCtrlMediaDeMuestra,
                       Texto::DCtrlCusum, Texto::DCtrlMascaraSupTabla, Texto::DCtrlMascaraInfTabla})
      e.push_back(TextoModificado(id));
    return e;
  }
  void FilaDeDatos(const TCorridaDeControl& c, int, int i, TResultado& r) const override {
    r.AddInt(i);
    // The matrix stores reals, so the subgroup size is cast back to an integer. The columns after
    // it must keep the order of the header cells.
    r.AddInt(static_cast<int>(c.series.Getvalue(i, 1)));
    for (int j = 2; j <= 5; ++j) r.AddFloat(c.series.Getvalue(i, j));
  }
  bool ConTablaDeLimites() const override { return false; }
};

// Run sums (`dc_sucor`): columns the subgroup means, the scores (`P_sucor`) and the run sums
// (`S_sucor`).
class TDiagramaSumaDeCorridas final : public TTipoDeDiagrama {
 public:
  int ColumnasDeSeries(int) const override { return 3; }
  std::string NombreDeSerie(const TCorridaDeControl&, int) const override {
    return TextoModificado(Texto::DCtrlSerieXBarra);
  }
  void LeerDatos(TCorridaDeControl& c) const override {
    const std::vector<TvectorReal> observaciones = ObservacionesDeSubgrupos(c.op);
    for (int i = 1; i <= c.N; ++i)
      c.series.Setvalue(i, 1, SubgrupoDeControl(observaciones, i).media);
  }
  void Preparar(TCorridaDeControl& c, int) const override {
    const TvectorReal& medias = c.series.GetCol(1);
    // The centre and spread cover the whole partition, so even the first score depends on the last
    // subgroup.
    const double mu = medias.Media();
    const double sigma = medias.Desvio();
    double suma = 0;
    for (int i = 1; i <= c.N; ++i) {
      const double x = c.series.Getvalue(i, 1);
      const double p =
          EsValido(c.serieX.Getvalue(i, 1)) ? PuntuacionDeCorrida(x, mu, sigma, c.opciones.k) : 0;
      // A missing mean or X value gives p = 0, whose sign differs from that of any nonzero score:
      // the sum drops to 0 and the next scored record starts a new run.
      suma = i == 1 ? p : SumaDeCorrida(suma, p);
      c.series.Setvalue(i, 2, p);
      c.series.Setvalue(i, 3, suma);
    }
  }
  double ValorGraficado(const TCorridaDeControl& c, int, int i) const override {
    return c.series.Getvalue(i, 1);
  }
  void Limites(TCorridaDeControl& c, int) const override {
    // The lower limit is not cut at 0, because subgroup means may be negative.
    LimitesDeControl(c, c.series.GetCol(1).Desvio(), false);
  }
  std::string TituloDelGrafico(const TCorridaDeControl&, int) const override {
    return TextoModificado(Texto::DCtrlTituloSumaDeCorridas);
  }
  const TFilaDeParametros* ParametrosConocidos(const TCorridaDeControl&, int) const override {
    return nullptr;
  }
  // The engine's grey lines at mu ± k·sigma, and dashed blue ones at every other whole sigma
  // between them but the centre.
  void LineasDeReferencia(const TCorridaDeControl& c, TEje& eje) const override {
    TTipoDeDiagrama::LineasDeReferencia(c, eje);
    if (!EsValido(c.mediaw) || !EsValido(c.sigmaw)) return;
    const int k = c.opciones.k;
    // With k = 3 the loop draws lines at one and two sigmas on either side of the mean; with k = 1
    // it draws none.
    for (int w = -(k - 1); w <= k - 1; ++w)
      if (w != 0) LineaDeControl(eje, c.mediaw + w * c.sigmaw, kAzulDeCorridas, psDash);
  }
  void TablasPropias(TCorridaDeControl& c, int g) const override {
    EstadisticosDeMedias(c, NombreDeSerie(c, g), c.series.GetCol(1), {});
    TablaDeBandas(c);
    TablaDeSecuencias(c);
  }
  std::vector<std::string> EncabezadoDeDatos(const TCorridaDeControl&, int) const override {
    return {TextoModificado(Texto::DCtrlMuestra), TextoModificado(Texto::DCtrlMediaDeMuestra),
            TextoModificado(Texto::DCtrlPuntuacion), TextoModificado(Texto::DCtrlSuma)};
  }
  void FilaDeDatos(const TCorridaDeControl& c, int, int i, TResultado& r) const override {
    r.AddInt(i);
    r.AddFloat(c.series.Getvalue(i, 1));
    r.AddStr(EnteroDeCorrida(c.series.Getvalue(i, 2)));
    r.AddStr(EnteroDeCorrida(c.series.Getvalue(i, 3)));
  }

 private:
  // One row per band from the lowest: its label m*S(X_barra):, its bounds and its score.
  static void TablaDeBandas(TCorridaDeControl& c) {
    // Each row fills the seven cells the header sets up, using blanks where an open-ended band has
    // no second bound. For k = 3 there are ten rows: eight closed bands, plus one open band at
    // each end.
    TResultado& r = *c.op.Resultado;
    const int k = c.opciones.k;
    const double mu = c.mediaw, sigma = c.sigmaw;
    const auto limite = [&](int w) { return mu + w * sigma; };
    const auto rotulo = [&](int m) {
      r.InsertNewTableRow();
      r.AddStr(Formatear(Texto::DCtrlRotuloDeBanda, m));
    };
    r.BeginTable();
    r.AddStr(TextoModificado(Texto::DCtrlLimite));
    for (int i = 0; i < 5; ++i) r.AddStr(" ");
    r.AddStr(TextoModificado(Texto::DCtrlPuntuacion));
    rotulo(-(k + 1));
    for (const char* celda : {" ", " ", "<"}) r.AddStr(celda);
    r.AddFloat(limite(-(k + 1)));
    r.AddStr(" ");
    r.AddStr(std::to_string(-(k + 1)));
    // The label w is the multiple of sigma at the band's upper bound. The bands include their
    // lower bound and exclude the upper one, matching the comparisons in PuntuacionDeCorrida.
    for (int w = -k; w <= k + 1; ++w) {
      rotulo(w);
      r.AddStr("[");
      r.AddFloat(limite(w - 1));
      r.AddStr(",");
      r.AddFloat(limite(w));
      r.AddStr(")");
      // Above the mean the score is one less than the label, so w = 2, from one to two sigmas,
      // scores +1. The band just below the mean is written as -0 to set it apart from +0.
      r.AddStr(w > 0 ? "+" + std::to_string(w - 1) : w == 0 ? "-0" : std::to_string(w));
    }
    rotulo(k + 2);
    r.AddStr(">");
    r.AddFloat(limite(k + 1));
    for (int i = 0; i < 3; ++i) r.AddStr(" ");
    r.AddStr("+" + std::to_string(k + 1));
    r.EndTable();
  }
  static void TablaDeSecuencias(TCorridaDeControl& c) {
    std::string puntuaciones = TextoModificado(Texto::DCtrlPuntuacionIgual);
    std::string sumas = TextoModificado(Texto::DCtrlSumaIgual);
    for (int i = 1; i <= c.N; ++i) {
      // Each piece carries its own sign, so the values can be joined without separators, as in
      // +0+1-0.
      puntuaciones += TextoDeCorrida(c.series.Getvalue(i, 2));
      sumas += TextoDeCorrida(c.series.Getvalue(i, 3));
    }
    TResultado& r = *c.op.Resultado;
    r.BeginTable();
    r.AddStr(" ");
    r.AddStr(TextoModificado(Texto::DCtrlSecuencia));
    r.InsertNewTableRow();
    r.AddStr(TextoModificado(Texto::DCtrlPuntuacionIgual));
    r.AddStr(puntuaciones);
    r.InsertNewTableRow();
    r.AddStr(TextoModificado(Texto::DCtrlSumaDosPuntos));
    r.AddStr(sumas);
    r.EndTable();
  }
};

// Gives 1, 0 or -1. Zero is a sign of its own, which lets a score of 0 end a run.
int SignoDeCorrida(double x) { return (x > 0) - (x < 0); }

}  // namespace

// Scores a mean by the whole sigmas between it and mu, capped at k + 1, and adds 0.01 away from
// zero. That small part keeps the side of mu visible in the innermost bands, where the whole score
// is 0 on both sides. With mu = 10, sigma = 2 and k = 3, a mean of 14.5 scores 2.01, 7 scores
// -1.01 and 30 scores 4.01.
double PuntuacionDeCorrida(double media, double mu, double sigma, int k) {
  if (!EsValido(media) || !EsValido(mu) || !EsValido(sigma)) return 0;
  // Without spread every band but the two beside mu is empty.
  if (!(sigma > 0)) return media >= mu ? 0.01 : -0.01;
  if (media >= mu) {
    int z = 0;
    while (z < k + 1 && media >= mu + (z + 1) * sigma) ++z;
    return z + 0.01;
  }
  // The strict comparison puts a mean lying exactly on a bound in the band above it: with mu = 10
  // and sigma = 2, a mean of 8 scores -0.01, not -1.01.
  int j = 0;
  while (j < k + 1 && media < mu - (j + 1) * sigma) ++j;
  return -j - 0.01;
}

// Adds while the side of the mean stays the same and restarts from the new score when it changes:
// scores 0.01, 1.01, -0.01, 2.01 give sums 0.01, 1.02, -0.01, 2.01.
double SumaDeCorrida(double anterior, double puntuacion) {
  return SignoDeCorrida(puntuacion) != SignoDeCorrida(anterior) ? puntuacion
                                                                : anterior + puntuacion;
}

std::string TextoDeCorrida(double x) {
  // The sign comes from x and the digits from its size, so -0.01 becomes -0, 1.02 becomes +1 and
  // 12.04 becomes +1E+01. Zero takes the plus sign.
  const double a = std::fabs(x);
  std::string texto = x < 0 ? "-" : "+";
  char cifras[32];
  // One significant digit: below 9.5 that is the rounded unit; above, the exponent form.
  if (a < 9.5)
    std::snprintf(cifras, sizeof cifras, "%d", static_cast<int>(std::floor(a + 0.5)));
  else
    std::snprintf(cifras, sizeof cifras, "%.0E", a);
  return texto + cifras;
}

// Truncation drops the 0.01 parts that scores and sums carry: 2.03 gives 2. The sign is added
// separately because the integer 0 cannot hold it, so -0.01 still prints as -0.
std::string EnteroDeCorrida(double x) {
  const auto entero = static_cast<long long>(std::trunc(std::fabs(x)));
  return (x < 0 ? "-" : "") + std::to_string(entero);
}

// One constant object serves all runs. That works because the class has no fields and each run's
// data is in the TCorridaDeControl passed to its hooks; the reference stays valid until program
// exit.
const TTipoDeDiagrama& DiagramaCusum() {
  static const TDiagramaCusum tipo;
  return tipo;
}
const TTipoDeDiagrama& DiagramaSumaDeCorridas() {
  static const TDiagramaSumaDeCorridas tipo;
  return tipo;
}

}  // namespace corvana

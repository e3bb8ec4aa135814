/*
 * Provides the attribute control charts (p, np, c, u and demerit) and two kinds that plot nothing,
 * as shared constant objects; a run's numbers live in the TCorridaDeControl passed to them.
 * LeerDatos fills c.series with one column per charted series and, where sizes are needed, the
 * subgroup sizes in the column after the Y variables. Limites then derives sigma from the centre
 * in c.mediaw, which must already be set, and hands it to LimitesDeControl. The u chart differs:
 * Preparar must first store the pooled rate in c.preparado, from which its centre and the limits
 * of each point are taken. Missing counts or sizes become missing points.
 */
#include "stats/timeseries/control_chart_attributes.h"

#include <cmath>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "charts/plotted_item.h"
#include "core/missing_value.h"
#include "core/numeric/list_index.h"
#include "core/services/arithmetic_helpers.h"
#include "stats/timeseries/control_chart_kind.h"
#include "texts/control_charts.h"

namespace corvana {

namespace {

std::string TextoDeAtributo(IdTexto id) { return std::string(TextoDe(id)); }

// The X variable paired with Y variable j; a p, np or u chart with more Y than X variables
// fails the run.
double TamanoDeSubgrupo(const TOperGen& op, int i, int j) {
  // With three Y and two X variables the third series stops here with index 3, before a column
  // that does not exist is read.
  if (j > op.ListaX.Count()) throw ErrorDeIndice(j);
  return op.LeerDatosX(i, j);
}

// Guards the divisions by a subgroup size, so 0 and negative sizes are refused along with missing
// ones.
bool TamanoDeControlValido(double x) { return EsValido(x) && x > 0; }

// Counts (col j = y) for every Y variable, and with `conTamanos` the sizes of the paired X
// variable in the last column (the last pair's stay). A missing count stays missing.
void LeerConteosDeControl(TCorridaDeControl& c, bool conTamanos, bool proporciones) {
  // The sizes sit just past the last Y column, so the series matrix must have NroSeriesY + 1
  // columns when they are read.
  const int ultima = c.NroSeriesY + 1;
  for (int j = 1; j <= c.NroSeriesY; ++j) {
    const TvectorReal y = c.op.ColumnaY(j);
    for (int i = 1; i <= c.N; ++i) {
      const double conteo = y.Getvalue(i);
      if (!conTamanos) {
        c.series.Setvalue(i, j, EsValido(conteo) ? conteo : MissingValue);
        // Leaves before an X variable is looked up, so a chart without sizes runs with an empty X
        // list.
        continue;
      }
      const double x = TamanoDeSubgrupo(c.op, i, j);
      double valor = EsValido(conteo) ? conteo : MissingValue;
      // 3 defectives out of 50 are stored as 0.06. Without `proporciones` the raw count is kept
      // even if its size is invalid, and the chart has to check the size when it uses it.
      if (proporciones)
        valor = EsValido(conteo) && TamanoDeControlValido(x) ? conteo / x : MissingValue;
      c.series.Setvalue(i, j, valor);
      c.series.Setvalue(i, ultima, x);
    }
  }
}

// Holds the texts that the attribute charts share; they do not vary with the series index. Derived
// kinds supply the reading of the data and the limits.
class TDiagramaDeAtributo : public TTipoDeDiagrama {
 public:
  TDiagramaDeAtributo(IdTexto serie, IdTexto titulo) : serie_(serie), titulo_(titulo) {}
  std::string NombreDeSerie(const TCorridaDeControl&, int) const override {
    return TextoDeAtributo(serie_);
  }
  std::string TituloDelGrafico(const TCorridaDeControl&, int) const override {
    return TextoDeAtributo(titulo_);
  }
  std::vector<std::string> EncabezadoDeDatos(const TCorridaDeControl&, int) const override {
    return {TextoDeAtributo(serie_), " "};
  }

 private:
  IdTexto serie_, titulo_;
};

class TDiagramaP final : public TDiagramaDeAtributo {
 public:
  TDiagramaP() : TDiagramaDeAtributo(Texto::DCtrlSerieP, Texto::DCtrlTituloP) {}
  void LeerDatos(TCorridaDeControl& c) const override { LeerConteosDeControl(c, true, true); }
  // sigma from the mean size of the subgroups charted.
  void Limites(TCorridaDeControl& c, int g) const override {
    const int tamanos = c.NroSeriesY + 1;
    double suma = 0;
    int n = 0;
    for (int i = 1; i <= c.N; ++i) {
      const double x = c.series.Getvalue(i, tamanos);
      // A record without a plotted point must not weigh in the mean size: sizes 50, 100 and 150
      // with the third count missing give nbarra = 75. With p = 0.1 the value under the root is
      // then 0.09/75 = 0.0012.
      if (!EsValido(c.series.Getvalue(i, g)) || !TamanoDeControlValido(x)) continue;
      suma += x;
      ++n;
    }
    // No charted record gives a missing mean instead of a division by 0, and sigma is then missing
    // too.
    const double nbarra = n > 0 ? suma / n : MissingValue;
    const double p = c.mediaw;
    LimitesDeControl(
        c, EsValido(p) && EsValido(nbarra) ? RaizDeControl(p * (1 - p) / nbarra) : MissingValue,
        false);
  }
};

class TDiagramaNp final : public TDiagramaDeAtributo {
 public:
  TDiagramaNp() : TDiagramaDeAtributo(Texto::DCtrlSerieNp, Texto::DCtrlTituloNp) {}
  void LeerDatos(TCorridaDeControl& c) const override { LeerConteosDeControl(c, true, false); }
  void Limites(TCorridaDeControl& c, int) const override {
    // Binomial variance of a count, with the single size c.nw for the whole chart instead of the
    // column of sizes: np = 5 and nw = 100 give 5 · 0.95 = 4.75 under the root.
    const double np = c.mediaw;
    LimitesDeControl(c,
                     EsValido(np) && TamanoDeControlValido(c.nw)
                         ? RaizDeControl(np * (1 - np / c.nw))
                         : MissingValue,
                     false);
  }
};

class TDiagramaC final : public TDiagramaDeAtributo {
 public:
  TDiagramaC() : TDiagramaDeAtributo(Texto::DCtrlSerieC, Texto::DCtrlTituloC) {}
  void LeerDatos(TCorridaDeControl& c) const override { LeerConteosDeControl(c, false, false); }
  void Limites(TCorridaDeControl& c, int) const override {
    // For a Poisson count the variance equals the mean, so a centre of 9 gives a sigma of 3.
    LimitesDeControl(c, RaizDeControl(c.mediaw), true);
  }
};

// The u chart: the centre is the pooled rate, and each point carries its own limits as the
// ends of its error bar; the chart's own limits equal the centre, so it draws no lines.
class TDiagramaU final : public TDiagramaDeAtributo {
 public:
  TDiagramaU() : TDiagramaDeAtributo(Texto::DCtrlSerieU, Texto::DCtrlTituloU) {}
  void LeerDatos(TCorridaDeControl& c) const override { LeerConteosDeControl(c, true, false); }
  void Preparar(TCorridaDeControl& c, int g) const override {
    // Counts and units are summed over the plotted points only, and then divided once. 4 defects
    // in 2 units and 6 in 8 give 10/10 = 1, whereas averaging the two rates would give 1.375.
    double defectos = 0, unidades = 0;
    for (int i = 1; i <= c.N; ++i)
      if (EsValido(ValorGraficado(c, g, i))) {
        defectos += c.series.Getvalue(i, g);
        unidades += Unidades(c, i);
      }
    c.preparado = unidades > 0 ? defectos / unidades : MissingValue;
  }
  double ValorGraficado(const TCorridaDeControl& c, int g, int i) const override {
    // The column holds raw counts, which Preparar needs for its totals; the rate is formed here on
    // each request.
    const double conteo = c.series.Getvalue(i, g);
    const double n = Unidades(c, i);
    return EsValido(conteo) && TamanoDeControlValido(n) ? conteo / n : MissingValue;
  }
  // The engine draws the up-length away from the axis base (the centre) and the
  // down-length toward it, so a point at or below the centre has them swapped.
  void BarrasDeError(const TCorridaDeControl& c, int i, TItemGrafico& item) const override {
    const double u = ValorGraficado(c, 1, i);
    const double superior = LimiteDelPunto(c, i, +1);
    const double inferior = LimiteDelPunto(c, i, -1);
    // Without both limits the item is left as it came, with no bar lengths set.
    if (!EsValido(superior) || !EsValido(inferior)) return;
    // With centre 1 and limits 1.5 and 0.5, a point at 0.75 gets an up-length of 0.25, its
    // distance to the lower limit, and a down-length of 0.75. A point outside its limits makes one
    // of the lengths negative.
    const bool arriba = u > c.preparado;
    item.SetErrorUp(arriba ? superior - u : u - inferior);
    item.SetErrorDown(arriba ? u - inferior : superior - u);
  }
  double Centro(const TCorridaDeControl& c, int) const override { return c.preparado; }
  void Limites(TCorridaDeControl& c, int) const override {
    // Sizes may differ from point to point, so no single sigma applies to the chart.
    c.sigmaw = MissingValue;
    c.ucl = c.lcl = c.mediaw;
  }
  std::vector<std::string> EncabezadoDeDatos(const TCorridaDeControl&, int) const override {
    // These headings must keep the order of the cells that FilaDeDatos writes.
    return {TextoDeAtributo(Texto::DCtrlTamanoMuestral), TextoDeAtributo(Texto::DCtrlSerieU),
            TextoDeAtributo(Texto::DCtrlLineaSuperior), TextoDeAtributo(Texto::DCtrlLineaInferior)};
  }
  void FilaDeDatos(const TCorridaDeControl& c, int g, int i, TResultado& r) const override {
    r.AddFloat(Unidades(c, i));
    r.AddFloat(ValorGraficado(c, g, i));
    r.AddFloat(LimiteDelPunto(c, i, +1));
    r.AddFloat(LimiteDelPunto(c, i, -1));
  }
  // The limits belong to the points and are already listed in the data rows.
  bool ConTablaDeLimites() const override { return false; }

 private:
  static double Unidades(const TCorridaDeControl& c, int i) {
    return c.series.Getvalue(i, c.NroSeriesY + 1);
  }
  // ū ± k·√(ū/n_i); missing without a valid size.
  static double LimiteDelPunto(const TCorridaDeControl& c, int i, int lado) {
    const double u = c.preparado;
    const double n = Unidades(c, i);
    if (!EsValido(u) || !TamanoDeControlValido(n)) return MissingValue;
    // `lado` is +1 or -1. With u = 1, n = 36 and k = 3 the half-width is 3 · 1/6 = 0.5, so the
    // limits are 1.5 and 0.5.
    return u + lado * c.opciones.k * std::sqrt(u / n);
  }
};

// The demerit chart: each record's demerits weigh its four class counts.
class TDiagramaDemerito final : public TDiagramaDeAtributo {
 public:
  TDiagramaDemerito()
      : TDiagramaDeAtributo(Texto::DCtrlSerieDemerito, Texto::DCtrlTituloDemerito) {}
  void LeerDatos(TCorridaDeControl& c) const override {
    // The error carries the first absent position, 3 when there are two Y variables. Variables
    // beyond the fourth are not read.
    if (c.op.ListaY.Count() < 4) throw ErrorDeIndice(c.op.ListaY.Count() + 1);
    std::vector<TvectorReal> clases;
    for (int j = 1; j <= 4; ++j) clases.push_back(c.op.ColumnaY(j));
    c.totalesDeClase.fill(0);
    for (int i = 1; i <= c.N; ++i) {
      double d = 0;
      bool completo = true;
      // Stops at the first missing class count; whatever d holds by then is discarded below.
      for (std::size_t a = 0; a < 4 && completo; ++a) {
        const double y = clases[a].Getvalue(i);
        completo = EsValido(y);
        d += c.pesos[a] * y;
      }
      if (!completo) {
        c.series.Setvalue(i, 1, MissingValue);
        continue;
      }
      // Totals are added only once the record is known to be complete, so that they cover the same
      // records as the N used in Limites.
      for (std::size_t a = 0; a < 4; ++a) c.totalesDeClase[a] += clases[a].Getvalue(i);
      // Weights 10, 5, 2, 1 and counts 1, 0, 3, 4 give 10 + 0 + 6 + 4 = 20 demerits.
      c.series.Setvalue(i, 1, d);
    }
  }
  // sigma = √(Σ w²·T/N / N) over the N records charted.
  void Limites(TCorridaDeControl& c, int g) const override {
    // Kept as a double: with no charted record the divisions below yield NaN instead of an integer
    // fault, and the test on n replaces it with a missing sigma.
    const double n = c.series.GetCol(g).NumeroDeObservaciones();
    double suma = 0;
    // T/N is a class's mean count, which also serves as its Poisson variance, scaled by the
    // squared weight. One class with weight 2 and total 16 over N = 4 gives 4 · 16/4 = 16, then
    // 16/4 = 4 under the root and a sigma of 2.
    for (std::size_t a = 0; a < 4; ++a) suma += c.pesos[a] * c.pesos[a] * c.totalesDeClase[a] / n;
    LimitesDeControl(c, n > 0 ? RaizDeControl(suma / n) : MissingValue, true);
  }
};

// Kinds whose computation is not settled: no data, an empty series under their name.
class TDiagramaSinDatos final : public TTipoDeDiagrama {
 public:
  explicit TDiagramaSinDatos(IdTexto serie) : serie_(serie) {}
  std::string NombreDeSerie(const TCorridaDeControl&, int) const override {
    return TextoDeAtributo(serie_);
  }
  std::string TituloDelGrafico(const TCorridaDeControl& c, int) const override {
    // The title is looked up by the kind chosen in the options, so one class serves both kinds and
    // only the series name is passed in.
    return TextoDeAtributo(DescripcionDe(c.opciones.tipo).titulo);
  }
  double ValorGraficado(const TCorridaDeControl&, int, int) const override { return MissingValue; }
  void Limites(TCorridaDeControl& c, int) const override {
    // The centre is overwritten as well, so no number worked out earlier in the run stays beside
    // the empty series.
    c.mediaw = c.sigmaw = c.ucl = c.lcl = MissingValue;
  }
  const TFilaDeParametros* ParametrosConocidos(const TCorridaDeControl&, int) const override {
    return nullptr;
  }

 private:
  IdTexto serie_;
};

}  // namespace

// Each accessor builds its object on the first call and returns the same one from then on, so
// callers may keep the reference but do not own it.
const TTipoDeDiagrama& DiagramaP() {
  static const TDiagramaP tipo;
  return tipo;
}
const TTipoDeDiagrama& DiagramaNp() {
  static const TDiagramaNp tipo;
  return tipo;
}
const TTipoDeDiagrama& DiagramaC() {
  static const TDiagramaC tipo;
  return tipo;
}
const TTipoDeDiagrama& DiagramaU() {
  static const TDiagramaU tipo;
  return tipo;
}
const TTipoDeDiagrama& DiagramaDemerito() {
  static const TDiagramaDemerito tipo;
  return tipo;
}
const TTipoDeDiagrama& DiagramaMediaMovil() {
  static const TDiagramaSinDatos tipo(Texto::DCtrlSerieMediaMovil);
  return tipo;
}
const TTipoDeDiagrama& DiagramaMediaGeometricaMovil() {
  static const TDiagramaSinDatos tipo(Texto::DCtrlSerieMediaGeometricaMovil);
  return tipo;
}

}  // namespace corvana

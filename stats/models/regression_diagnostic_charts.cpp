/*
 * Turns the statistics of a fitted linear regression into graphs and adds them to the global
 * collection Graficos. Each chart reads the model by case number, gives every point its case's
 * table row and label, and is published once its axes and reference lines are set. The charts that
 * plot one statistic per case share GraficoDeCasos; the QQ plot, whose x depends on the rank of
 * the residual, and the fitted line, which has several series, build their own graphs.
 * Diagnosticos picks the charts from the options, and Ajuste draws the fit with its bands.
 */
#include "stats/models/regression_diagnostic_charts.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analysis/analysis_operator.h"
#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "charts/series_factory.h"
#include "core/color.h"
#include "core/missing_value.h"
#include "core/numeric/normal_distribution.h"
#include "core/numeric/student_t_distribution.h"
#include "core/platform/platform_random.h"
#include "core/services/globals.h"
#include "core/ui_services.h"
#include "data/table/grilla.h"
#include "stats/descriptive/partition_graphs.h"
#include "stats/descriptive/qq_distributions.h"
#include "stats/descriptive/qq_plot_run.h"
#include "stats/models/linear_model.h"
#include "stats/models/linear_regression_options.h"
#include "texts/models.h"
#include "texts/shared.h"

namespace corvana {

namespace {

constexpr TColor kGris = 14540253;
constexpr TColor kRojo = 255;

// The studentized-residual chart keeps about this many cases of a large partition.
constexpr double kPuntosDelResiduo = 2000;

std::string Ylab(const TModeloGraficable& m) {
  return m.operador.LeerListaYEtiqueta(m.variableY - 1);
}

// The cases of the partition that the model holds.
int Casos(const TModeloGraficable& m) {
  // The smaller count keeps a case number valid both in the partition's records and in the rows of
  // the model.
  return std::min(m.operador.RegistrosDe.Count(), m.modelo.FX.GetRows());
}

// Cases without a positive weight are left out of the scatter charts. The QQ plot and the fitted
// lines do not ask this; they go by whether the statistic is valid.
bool Ponderado(const TModeloGraficable& m, int i) { return m.modelo.FW.Getvalue(i) > 0; }

// A new graph, titled after the partition when one is active.
std::unique_ptr<TGrafico> NuevoGrafico(const TOperGen& op) {
  auto g = std::make_unique<TGrafico>();
  if (!op.ClaveActiva().empty()) g->Titulo->SetText(TituloDeParticion(op));
  return g;
}

// A scatter series in the graph's next palette colour.
std::unique_ptr<TSerie> NuevaSerie(TGrafico& g, const std::string& etiqueta) {
  std::unique_ptr<TSerie> s = CrearSerieGrafica(stScatterPlot, &g);
  // The colour follows from the number of series already in the graph, so a series has to be added
  // before the next one is created, or both get the same colour.
  s->Fbrush.Color = TSerie::getpaleta(g.Count() + 1);
  s->SetEtiqueta(etiqueta);
  return s;
}

// A series drawn as a line through its points, without markers.
std::unique_ptr<TSerie> NuevaLinea(TGrafico& g, const std::string& etiqueta) {
  std::unique_ptr<TSerie> s = NuevaSerie(g, etiqueta);
  s->FSize = 0;
  s->FConnector.SetVisible(true);
  return s;
}

// The point of case i (its position among the partition's records): the case's table row,
// label and size go with it.
void Punto(const TOperGen& op, TSerie& s, int i, double x, double y) {
  TItemGrafico* p = TItemGrafico::Create<TScatterplotItem>(&s);
  p->setXX(x);
  p->FDatos.Setvalue(1, y);
  p->FCasos.Setvalue(1, op.RegistrosDe.Getvalue(i));
  p->SetRotulo(op.LeerDatosL(i));
  p->FVolumen = op.LeerDatosS(i);
}

// The series is moved into the graph, so a caller that still needs something of it, such as its
// colour, must read it before this call.
void Agregar(TGrafico& g, std::unique_ptr<TSerie> s) {
  s->Update();
  g.AddSerie(std::move(s));
}

// The collection takes the graph over, so titles, scales and cut lines must be set before this
// call.
void Publicar(TOperGen& op, std::unique_ptr<TGrafico> g) {
  Graficos->AddGrafico(std::move(g));
  op.GraphicMethod = true;
}

// Regressor column k on the scale of the data: the stored column is standardized, and only
// scaled in a model without constant.
double ValorDeLaRegresora(const TLinearRegressionModel& modelo, int i, int k) {
  // A stored 1.5 with deviation 4 and mean 10 gives 16, or 6 in a model without constant. Missing
  // values are caught before the arithmetic, which would turn the missing marker into an ordinary
  // number.
  const double x = modelo.FX.Getvalue(i, k);
  if (!EsValido(x)) return MissingValue;
  const double escalado = x * modelo.xdesvios.Getvalue(k);
  return modelo.getConstant() ? escalado + modelo.xmedias.Getvalue(k) : escalado;
}

// A column beyond the end of columnaDeFecha counts as not being a date, so a short or empty vector
// is allowed.
bool EsDeFecha(const TModeloGraficable& m, int k) {
  const auto j = static_cast<std::size_t>(k - 1);
  return j < m.columnaDeFecha.size() && m.columnaDeFecha[j];
}

const std::string& NombreDeColumna(const TModeloGraficable& m, int k) {
  return m.columnas[static_cast<std::size_t>(k - 1)];
}

// The chart of one statistic of every weighted case: a point where both values exist (a
// case fitted exactly has no studentized residual). `conservar`, when given, thins the cases.
template <typename FX, typename FY>
std::unique_ptr<TGrafico> GraficoDeCasos(const TModeloGraficable& m, const std::string& serie,
                                         const std::string& tituloX, FX x, FY y,
                                         bool (*conservar)(double) = nullptr,
                                         double proporcion = 1) {
  // The functions x and y receive the 1-based case number and may return MissingValue, which drops
  // the point. They are called only inside this function, so they may capture the caller's locals
  // by reference.
  TOperGen& op = m.operador;
  std::unique_ptr<TGrafico> g = NuevoGrafico(op);
  std::unique_ptr<TSerie> s = NuevaSerie(*g, serie);
  const int n = Casos(m);
  s->PrepararParaCargarDatos(n);
  for (int i = 1; i <= n; ++i) {
    // The draw comes before the weight test, so each case uses up one random number whether or not
    // it can be plotted.
    if (conservar && !conservar(proporcion)) continue;
    if (!Ponderado(m, i)) continue;
    const double xx = x(i);
    const double yy = y(i);
    if (EsValido(xx) && EsValido(yy)) Punto(op, *s, i, xx, yy);
  }
  Agregar(*g, std::move(s));
  g->coordenadas->EjeX->etiqueta->SetText(tituloX);
  return g;
}

// Each case is drawn independently, so the number kept varies around the target from one run to
// the next; a proportion of 1 keeps them all.
bool SorteoDeCaso(double proporcion) { return PlatformRandom::Uniforme() <= proporcion; }

std::string EtiquetaConRespuesta(IdTexto texto, const TModeloGraficable& m) {
  return Formatear(Texto::RegLinPValorDe, std::string(TextoDe(texto)), Ylab(m));
}

// The number of case i as the tables show it: its row in the table.
double NumeroDeCaso(const TOperGen& op, int i) { return op.RegistrosDe.Getvalue(i); }

// The decimals of the table column of that name, ignoring case; 0 without one.
int DecimalesDeLaColumna(const TOperGen& op, const std::string& nombre) {
  // Without a table the answer is 0, which has no effect on the caller because it takes the larger
  // of this and the scale's own decimals.
  const TGrilla* tabla = op.FuenteDatos();
  if (tabla == nullptr) return 0;
  // Lower case is taken byte by byte; the unsigned char parameter is needed because tolower is
  // undefined for negative values other than EOF.
  const auto minusculas = [](std::string t) {
    std::transform(t.begin(), t.end(), t.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return t;
  };
  const std::string buscado = minusculas(nombre);
  for (int j = 1; j <= tabla->LeerNroCampos(); ++j)
    if (minusculas(tabla->LeerEtiqueta(j)) == buscado) return tabla->LeerDecimales(j);
  return 0;
}

}  // namespace

void GenerarGraficosdeResiduosParciales(const TModeloGraficable& m) {
  TOperGen& op = m.operador;
  TLinearRegressionModel& modelo = m.modelo;
  for (int k = 1; k <= modelo.GetP(); ++k) {
    // With a constant, design column 1 is the constant itself and has no partial residual chart;
    // every other column gets a graph of its own.
    if (modelo.getConstant() && k == 1) continue;
    const std::string& nombre = NombreDeColumna(m, k);
    std::unique_ptr<TGrafico> g = GraficoDeCasos(
        m, Formatear(Texto::RegGrafResiduoParcial, Ylab(m), nombre), nombre,
        [&](int i) { return ValorDeLaRegresora(modelo, i, k); },
        [&](int i) { return modelo.GetRParcial(i, k); });
    // Only the scale type changes for a date regressor; the points keep their numeric values.
    if (EsDeFecha(m, k)) g->coordenadas->EjeX->LaEscala->SetTipo(tdfecha);
    Publicar(op, std::move(g));
  }
}

void GenerarGraficodeResiduosvsPredichos(const TModeloGraficable& m) {
  TLinearRegressionModel& modelo = m.modelo;
  const int n = Casos(m);
  // With 8000 cases the proportion is 0.25, so about 2000 points remain; with 500 the quotient is
  // 4 and the limit of 1 keeps them all. The test on n avoids dividing by zero.
  const double proporcion = n > 0 ? std::min(1.0, kPuntosDelResiduo / n) : 1;
  std::unique_ptr<TGrafico> g = GraficoDeCasos(
      m, EtiquetaConRespuesta(Texto::RegDlgEstudentizados, m),
      std::string(TextoDe(Texto::RegDlgPredichos)),
      [&](int i) {
        // The model works with a centred response, so Ycentro is added back to show predictions on
        // the scale of the data.
        const double p = modelo.GetYPredicho(i);
        return EsValido(p) ? p + modelo.Ycentro : MissingValue;
      },
      [&](int i) { return modelo.Getrs(i); }, SorteoDeCaso, proporcion);
  TEje& y = g->coordenadas->PrimerEjeY();
  y.AgregarPuntoDeCorte(1, kGris, 0);
  y.AgregarPuntoDeCorte(1, kRojo, -2);
  y.AgregarPuntoDeCorte(1, kRojo, 2);
  // The axis is only ever widened, to at least -3 to 3, so that the lines at -2 and 2 stay inside
  // the frame even when all residuals are small. A maximum of 4.2 is left as it is.
  if (y.FMax < 3) y.SetMax(3);
  if (y.FMin > -3) y.SetMin(-3);
  Publicar(m.operador, std::move(g));
}

void GenerarGraficoREstudvsRExtEstud(const TModeloGraficable& m) {
  TLinearRegressionModel& modelo = m.modelo;
  std::unique_ptr<TGrafico> g = GraficoDeCasos(
      m, EtiquetaConRespuesta(Texto::RegDlgEstudentizados, m),
      std::string(TextoDe(Texto::RegDlgExtEstudentizados)),
      [&](int i) { return modelo.Getrexs(i); }, [&](int i) { return modelo.Getrs(i); });
  g->coordenadas->PrimerEjeY().AgregarPuntoDeCorte(1, kGris, 0);
  g->coordenadas->EjeX->AgregarPuntoDeCorte(1, kGris, 0);
  Publicar(m.operador, std::move(g));
}

void GenerarGraficodeLeverage(const TModeloGraficable& m) {
  TLinearRegressionModel& modelo = m.modelo;
  const TOperGen& op = m.operador;
  std::unique_ptr<TGrafico> g = GraficoDeCasos(
      m, EtiquetaConRespuesta(Texto::RegDlgLeverage, m), std::string(TextoDe(Texto::Caso)),
      [&](int i) { return NumeroDeCaso(op, i); }, [&](int i) { return modelo.GetLeverage(i); });
  const int n = modelo.GetN();
  // The line marks twice the average leverage, since the leverages add up to the number of design
  // columns: 3 columns and 30 cases put it at 0.2. The constant 2.0 also keeps the division from
  // being an integer one.
  if (n > 0) g->coordenadas->PrimerEjeY().AgregarPuntoDeCorte(1, kRojo, 2.0 * modelo.GetP() / n);
  Publicar(m.operador, std::move(g));
}

void GenerarGraficodeDCook(const TModeloGraficable& m) {
  TLinearRegressionModel& modelo = m.modelo;
  const TOperGen& op = m.operador;
  std::unique_ptr<TGrafico> g = GraficoDeCasos(
      m, EtiquetaConRespuesta(Texto::RegDlgDCook, m), std::string(TextoDe(Texto::Caso)),
      [&](int i) { return NumeroDeCaso(op, i); }, [&](int i) { return modelo.GetCook(i); });
  g->coordenadas->PrimerEjeY().AgregarPuntoDeCorte(1, kRojo, 1);
  Publicar(m.operador, std::move(g));
}

void GenerarGraficoQQPlot(const TModeloGraficable& m) {
  TOperGen& op = m.operador;
  TLinearRegressionModel& modelo = m.modelo;
  const std::string ylab = Ylab(m);
  std::unique_ptr<TGrafico> g = NuevoGrafico(op);
  std::unique_ptr<TSerie> s = NuevaSerie(*g, ylab);
  s->FConnector.SetVisible(false);
  const int n = Casos(m);
  s->PrepararParaCargarDatos(n);

  // The residuals with their cases, sorted; ties keep case order.
  std::vector<std::pair<double, int>> residuos;
  // Cases without a valid studentized residual are dropped here, so N and the plotting positions
  // count only the residuals that are drawn.
  for (int i = 1; i <= n; ++i) {
    const double r = modelo.Getrs(i);
    if (EsValido(r)) residuos.emplace_back(r, i);
  }
  std::stable_sort(residuos.begin(), residuos.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  const int N = static_cast<int>(residuos.size());
  // Start values beyond any residual, so the first point replaces both.
  double lo = 1e30, hi = -1e30;
  for (int j = 1; j <= N; ++j) {
    const auto& [y, i] = residuos[static_cast<std::size_t>(j - 1)];
    // The j-th smallest residual is paired with the standard normal quantile of its plotting
    // position among N. The point still carries the original case number i, so sorting does not
    // detach it from its table row.
    const double x = InverseNormalDFunction(PosicionDeGraficacion(j, N), 0, 1);
    Punto(op, *s, i, x, y);
    // One range is kept for both coordinates, because the two axes get the same limits and the
    // reference line runs from lo to hi.
    lo = std::min({lo, x, y});
    hi = std::max({hi, x, y});
  }
  Agregar(*g, std::move(s));
  TCoordenadas& marco = *g->coordenadas;
  marco.calculate();

  TEje& ejeY = marco.PrimerEjeY();
  ejeY.etiqueta->SetText(Formatear(Texto::RegGrafTituloQQ,
                                   std::string(TextoDe(Texto::QQCuantilesObservados)),
                                   std::string(TextoDe(Texto::RegLinGuardarEstudentizados)), ylab));
  ejeY.etiqueta->setEditado(true);
  TEscala& escala = *ejeY.LaEscala;
  // The decimals are only raised: a column with 2 decimals leaves a scale that already shows 3
  // unchanged.
  escala.SetDecimales(std::max(DecimalesDeLaColumna(op, ylab), escala.GetDecimales()));

  RectaYX(*g, lo, hi);
  marco.EjeX->etiqueta->SetText(TituloTeorico(TAjusteQQ{TDistribucionQQ::Normal, 0, 1, 1}, true));
  // Equal limits on both axes make the line y = x the diagonal of the frame, which is what the
  // points are compared with.
  for (TEje* eje : {static_cast<TEje*>(marco.EjeX.get()), &ejeY}) {
    eje->SetMin(lo);
    eje->SetMax(hi);
  }
  const TSerie* primera = g->getSerie(0);
  // The frame is shifted by the size of the first point. Series 0 is the residuals, which were
  // added before the reference line, and it is empty when no residual was valid.
  if (primera != nullptr && primera->Count() > 0) marco.FShiftLeft = primera->GetItem(0)->GetSize();
  Publicar(op, std::move(g));

  // The graph is already published at this point; an error only gets the response's name in front
  // and is shown to the user.
  if (op.Error && ShowErrorMessage) {
    op.ErrorMessage = ylab + ": " + op.ErrorMessage;
    Ui().Mensaje(TipoMensaje::Error, op.ErrorMessage);
  }
}

void GenerarGraficosdeAjustes(const TModeloGraficable& m) {
  TOperGen& op = m.operador;
  TLinearRegressionModel& modelo = m.modelo;
  const TOpcionesRegresion& o = m.opciones;
  // The fit is drawn against the first regressor only: design column 2 when column 1 is the
  // constant, otherwise column 1. A model with nothing but the constant has no such column and
  // gets no graph.
  const int c = modelo.getConstant() ? 2 : 1;
  if (c > modelo.GetP()) return;
  const std::string ylab = Ylab(m);
  const std::string& nombre = NombreDeColumna(m, c);
  const int L = o.seConfianza;
  // The two-sided quantile: a level of 95 gives 1 - 0.05 / 2 = 0.975. The confidence and the
  // prediction bands share this t.
  const double t = InverseTStudentDFunction(1 - (1 - L / 100.0) / 2, modelo.GetGLSCE());
  const double centro = modelo.Ycentro;
  const int n = Casos(m);

  std::unique_ptr<TGrafico> g = NuevoGrafico(op);
  TCoordenadas& marco = *g->coordenadas;
  std::unique_ptr<TSerie> observados = NuevaSerie(*g, ylab);
  observados->PrepararParaCargarDatos(n);
  // The observed response is stored centred too, so the centre is added back as it is for the
  // lines below.
  for (int i = 1; i <= n; ++i)
    if (Ponderado(m, i))
      Punto(op, *observados, i, ValorDeLaRegresora(modelo, i, c), modelo.FY.Getvalue(i) + centro);
  Agregar(*g, std::move(observados));
  marco.EjeX->etiqueta->SetText(nombre);

  if (o.cbMostrarAjuste) {
    // A line of the valid values of the model's statistic, added in case order and drawn in
    // the order of x so that it does not zigzag.
    const auto linea = [&](const std::string& etiqueta, TColor* color, auto valor) {
      // Without a given colour the line takes the next one of the palette. The colour used is
      // returned so that a second line can repeat it.
      std::unique_ptr<TSerie> s = NuevaLinea(*g, etiqueta);
      if (color != nullptr) s->Fbrush.Color = *color;
      s->PrepararParaCargarDatos(n);
      for (int i = 1; i <= n; ++i) {
        const double v = valor(i);
        if (EsValido(v)) Punto(op, *s, i, ValorDeLaRegresora(modelo, i, c), v + centro);
      }
      // Both bounds are 0-based and inclusive; fewer than two points need no sorting, and an empty
      // series would give an upper bound of -1.
      if (s->Count() > 1) s->ordenar(0, s->Count() - 1);
      // Read now, because Agregar moves the series away.
      const TColor propio = s->Fbrush.Color;
      Agregar(*g, std::move(s));
      return propio;
    };
    const std::string nivel = std::to_string(L);
    // The upper limit is drawn first and takes a new palette colour, which is handed to the lower
    // limit so that the two read as one band.
    const auto banda = [&](IdTexto superior, IdTexto inferior, auto arriba, auto abajo) {
      TColor color = linea(Formatear(superior, nivel, "%", ylab), nullptr, arriba);
      linea(Formatear(inferior, nivel, "%", ylab), &color, abajo);
    };
    if (o.cbBandasConfianza)
      banda(
          Texto::RegGrafBandaConfianzaSup, Texto::RegGrafBandaConfianzaInf,
          [&](int i) { return modelo.GetICUp(i, t); },
          [&](int i) { return modelo.GetICDown(i, t); });
    if (o.CbBandasPrediccion) {
      banda(
          Texto::RegGrafBandaPrediccionSup, Texto::RegGrafBandaPrediccionInf,
          [&](int i) { return modelo.GetIPUp(i, t); },
          [&](int i) { return modelo.GetIPDown(i, t); });
      marco.EjeX->etiqueta->SetText(nombre);
    }
    // The predicted line is added after the bands, so its palette colour depends on how many
    // series they put in the graph.
    linea(Formatear(Texto::RegGrafPredicho, ylab), nullptr,
          [&](int i) { return modelo.GetYPredicho(i); });
    marco.PrimerEjeY().etiqueta->SetText(ylab);
    if (EsDeFecha(m, c)) marco.EjeX->LaEscala->SetTipo(tdfecha);
  }
  Publicar(op, std::move(g));
}

void TGraficosDeDiagnostico::Diagnosticos(const TModeloGraficable& m) {
  const TOpcionesRegresion& o = m.opciones;
  // The order of these calls is the order in which the graphs enter the collection.
  if (o.cbGraficarResidualesParciales) GenerarGraficosdeResiduosParciales(m);
  if (o.cbResiduosvsPredichos) GenerarGraficodeResiduosvsPredichos(m);
  if (o.cbMostrarREstudVsRExtEstud) GenerarGraficoREstudvsRExtEstud(m);
  if (o.cbMostrarLeverage) GenerarGraficodeLeverage(m);
  if (o.cbMostrarDcook) GenerarGraficodeDCook(m);
  if (o.cbqqplot) GenerarGraficoQQPlot(m);
}

void TGraficosDeDiagnostico::Ajuste(const TModeloGraficable& m) { GenerarGraficosdeAjustes(m); }

}  // namespace corvana

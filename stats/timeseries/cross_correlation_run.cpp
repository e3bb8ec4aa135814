/*
 * Takes two selected columns of the active partition, computes their cross-correlations once and
 * feeds that one result to both a table and a graph. The headings are a vector addressed by
 * position, so the function that builds it and those that print from it must agree on the order.
 * Correlations that do not exist travel through the code as NaN and are turned into the missing
 * value, or left undrawn, only at the point of output.
 */
#include "stats/timeseries/cross_correlation_run.h"

#include <cmath>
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
#include "core/missing_value.h"
#include "core/numeric/student_t_distribution.h"
#include "stats/timeseries/correlation_tables.h"
#include "stats/timeseries/cross_correlation.h"
#include "stats/timeseries/time_series.h"
#include "texts/timeseries.h"

namespace corvana {

namespace {

constexpr int kGradosDeLibertadCruzados = 60;
constexpr int kTamanioDeCorrelacionCruzada = 6;

// A value that is not finite (a correlation that does not exist, or what follows from one)
// prints as the missing value.
double FinitoOFaltante(double x) { return std::isfinite(x) ? x : MissingValue; }

const std::string& EncabezadoCruzado(const std::vector<std::string>& h, int i) {
  return h[static_cast<std::size_t>(i)];
}

void InformacionGeneralCruzada(TResultado& r, const std::vector<std::string>& h,
                               const std::string (&etiquetas)[2], const TSerieTiempo (&series)[2]) {
  // Each row describes one series by its own valid values, so the two counts can differ even
  // though the correlations drop a whole pair when either member is missing.
  r.SubTitle(h[0]);
  r.SubTitle(h[1]);
  r.BeginTable();
  for (int i = 2; i <= 6; ++i) r.AddStr(EncabezadoCruzado(h, i));
  for (int j = 0; j < 2; ++j) {
    r.InsertNewTableRow();
    r.AddStr(etiquetas[j]);
    r.AddInt(series[j].NumeroDeObservaciones());
    r.AddFloat(series[j].Media());
    r.AddFloat(series[j].Varianza());
    r.AddFloat(series[j].Desvio());
  }
  r.EndTable();
}

void TablaDeCorrelacionesCruzadas(TResultado& r, const std::vector<std::string>& h,
                                  const TCorrelacionesCruzadas& c) {
  r.SubTitle(h[0]);
  r.SubTitle(h[7]);
  r.BeginTable();
  for (int i = 8; i <= 13; ++i) r.AddStr(EncabezadoCruzado(h, i));
  // Rows run from lag -Lmax to Lmax: with Lmax = 3 there are 7 rows, index 0 is lag -3 and index 3
  // is lag 0.
  for (std::size_t i = 0; i < c.r.size(); ++i) {
    // A row without its correlation has no standard error either (that of lag 0 is
    // sqrt(1/N) whatever the data).
    const double se = std::isfinite(c.r[i]) ? c.se[i] : c.r[i];
    // A NaN in either operand makes t NaN, and the next step hands it on as p without calling the
    // distribution function.
    const double t = c.r[i] / se;
    const double p =
        std::isfinite(t) ? 2 * tStudentDFunction(-std::fabs(t), kGradosDeLibertadCruzados) : t;
    r.InsertNewTableRow();
    r.AddInt(static_cast<int>(i) - c.Lmax);
    r.AddFloat(FinitoOFaltante(c.r[i]));
    r.AddFloat(FinitoOFaltante(se));
    r.AddFloat(FinitoOFaltante(t));
    r.AddPvalue(FinitoOFaltante(p));
    // The rule gets the raw t, not the missing value: NaN > 2 is false, so such a row has a blank
    // mark.
    r.AddStr(MarcaPorTMayorQueDos(t, p));
  }
  r.EndTable();
}

// The case number, label and size of record `fila` of the partition; a row past the
// partition's records has none.
void RegistroDeLaFilaCruzada(const TOperGen& op, int fila, TItemGrafico& item) {
  // Short partitions do have more rows than records: 4 records give Lmax = 4 / 2 / 2 + 1 = 2 and
  // so 5 rows.
  if (fila > op.RegistrosDe.Count()) return;
  item.FCasos.Setvalue(1, op.RegistrosDe.Getvalue(fila));
  item.SetRotulo(op.LeerDatosL(fila));
  item.FVolumen = op.LeerDatosS(fila);
}

// Bars at the correlations over dots at 0 whose arm-less error bars reach 2 se, at most 1;
// a row whose correlation (or standard error) is not finite has no bar (or band).
void GraficarCorrelacionesCruzadas(const TOperGen& op, const std::vector<std::string>& h,
                                   const TCorrelacionesCruzadas& c, const std::string& nombre,
                                   TGraficos& coleccion) {
  const int filas = static_cast<int>(c.r.size());
  auto g = std::make_unique<TGrafico>();
  std::unique_ptr<TSerie> barras = CrearSerieGrafica(StbarPlot, g.get());
  barras->SetEtiqueta(nombre);
  barras->Fbrush.Color = TSerie::getpaleta(g->Count() + 2);
  barras->SetDefaultSize(kTamanioDeCorrelacionCruzada);
  barras->PrepararParaCargarDatos(filas);
  std::unique_ptr<TSerie> bandas = CrearSerieGrafica(stDotPlot, g.get());
  bandas->SetEtiqueta(nombre);
  bandas->SetDefaultSize(kTamanioDeCorrelacionCruzada);
  bandas->FRellenoCuerpoVisible = false;
  bandas->FBordeCuerpoVisible = false;
  bandas->FError.UpVisible = true;
  bandas->FError.DownVisible = true;
  bandas->FError.BrazoVisible = false;
  bandas->FError.Pen.Width = 1;
  bandas->PrepararParaCargarDatos(filas);
  std::vector<std::string> categorias;
  categorias.reserve(static_cast<std::size_t>(filas));
  for (int i = 1; i <= filas; ++i) {
    const int l = i - c.Lmax - 1;
    const std::string rotulo = std::to_string(l);
    // The label is stored before the row can be skipped, so a lag without a bar still has its
    // category and the list keeps one entry per row.
    categorias.push_back(rotulo);
    const double r = c.r[static_cast<std::size_t>(i - 1)];
    if (!std::isfinite(r)) continue;
    auto* barra = TItemGrafico::Create<TBarPlotItem>(barras.get());
    barra->setXX(l - 1);
    barra->SetXlabel(rotulo);
    barra->FDatos.Setvalue(1, r);
    RegistroDeLaFilaCruzada(op, i, *barra);
    const double se = c.se[static_cast<std::size_t>(i - 1)];
    // A finite correlation can have a NaN standard error, because the error sums the squares of
    // other rows. If r(-Lmax) is NaN, for instance, the errors of all positive lags are NaN. The
    // bar is then kept and just the band is dropped.
    if (!std::isfinite(se)) continue;
    auto* punto = TItemGrafico::Create<TDotplotItem>(bandas.get());
    punto->setXX(l - 1);
    punto->SetXlabel(rotulo);
    punto->FDatos.Setvalue(1, 0);
    // The cap keeps the band within the axis limits of -1 and 1 set below: se = 0.3 gives 0.6, se
    // = 0.6 gives 1.
    const double banda = 2 * se < 1 ? 2 * se : 1;
    punto->SetErrorUp(banda);
    punto->SetErrorDown(banda);
    RegistroDeLaFilaCruzada(op, i, *punto);
  }
  barras->Update();
  g->AddSerie(std::move(barras));
  // Both series were created before either was added, so this colour has to wait until the bars
  // are in the graph and counted.
  bandas->Fbrush.Color = TSerie::getpaleta(g->Count());
  bandas->Update();
  g->AddSerie(std::move(bandas));

  g->Titulo->SetText(h[7]);
  TCoordenadas& marco = *g->coordenadas;
  TEje& ejeX = *marco.EjeX;
  ejeX.etiqueta->SetText(h[8]);
  ejeX.LaEscala->SetTipo(tdCategoria);
  ejeX.ListaCategorias = std::move(categorias);
  // Half the record count is the K of the correlation lags, so this is K / 10 + 1: 100 records
  // give 6.
  ejeX.RotulosVisiblesDeCategorias = op.RegistrosDe.Count() / 2 / 10 + 1;
  // The limits are set through each series' own axis pointer, so bars and band are read on the
  // same scale whether or not they share an axis.
  for (int s = 0; s < g->Count(); ++s) {
    TEje& ejeY = *g->getSerie(s)->FEjeY;
    ejeY.SetMin(-1);
    ejeY.SetMax(1);
    ejeY.Fbase = 0;
  }
  coleccion.AddGrafico(std::move(g));
}

}  // namespace

std::vector<std::string> EncabezadosDeCorrelacionesCruzadas() {
  // The order is fixed by the positions read above: 1 and 7 are table titles, 2 to 6 the columns
  // of the general information, 8 to 13 those of the correlation table. The blank placed in front
  // takes position 0, so a text's position is its place in this list counted from 1.
  const IdTexto textos[] = {Texto::IdentifInformacionGeneral,
                            Texto::IdentifSerie,
                            Texto::CorrCruzN,
                            Texto::IdentifMedia,
                            Texto::IdentifVarianza,
                            Texto::IdentifDE,
                            Texto::CorrCruzFuncion,
                            Texto::IdentifLag,
                            Texto::IdentifCoef,
                            Texto::CorrCruzEE,
                            Texto::CorrCruzT,
                            Texto::CorrCruzP,
                            Texto::IdentifSignif};
  std::vector<std::string> h{" "};
  for (IdTexto t : textos) h.emplace_back(TextoDe(t));
  return h;
}

void CorrelacionCruzada(TOperGen& op, const std::vector<std::string>& h, TGraficos& coleccion) {
  // Checked before anything is read: a second series that does not exist, or a third one,
  // would otherwise leave a graph in the collection of a run that fails.
  if (op.ListaY.Count() != 2) {
    op.Error = true;
    op.ErrorMessage = std::string(TextoDe(Texto::CorrCruzDosVariables));
    return;
  }
  op.AlgoritmoEjecutado = true;
  // Every record of the partition, missing values in place.
  TSerieTiempo series[2];
  std::string etiquetas[2];
  for (int j = 0; j < 2; ++j) {
    // The cast assigns the column to the vector part of the series. ColumnaY counts the selected
    // variables from 1, LeerListaYEtiqueta from 0.
    static_cast<TvectorReal&>(series[j]) = op.ColumnaY(j + 1);
    etiquetas[j] = op.LeerListaYEtiqueta(j);
  }
  TResultado& r = *op.Resultado;
  InformacionGeneralCruzada(r, h, etiquetas, series);
  // The order of the two matters: r(l) pairs X(t) with Y(t - l), so a peak at lag 2 means the
  // first series follows the second by two records. Swapping them mirrors the table about lag 0.
  const TCorrelacionesCruzadas c = CorrelacionesCruzadas(series[0], series[1]);
  TablaDeCorrelacionesCruzadas(r, h, c);
  GraficarCorrelacionesCruzadas(op, h, c, "r(" + etiquetas[0] + "," + etiquetas[1] + ")",
                                coleccion);
}

}  // namespace corvana

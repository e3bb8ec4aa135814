/*
 * Runs one control chart from the typed options to the finished graphs and result tables. The
 * entry point sizes a data matrix, lets the chart kind fill it, and then builds the kind's graphs
 * one after another. For each graph it plots the points, computes centre and limits, lets known
 * parameters replace them, draws the reference lines, sets the axis range and writes the tables. A
 * single run object carries the matrix, centre and limits between these steps, and each graph
 * overwrites the centre and limits of the one before, so a graph's tables must be written before
 * the next graph starts. The remaining functions are building blocks and default steps for the
 * kinds.
 */
#include "stats/timeseries/control_chart_run.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analysis/analysis_operator.h"
#include "charts/axis.h"
#include "charts/cut_lines.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/graph_window_link.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "charts/series_factory.h"
#include "core/color.h"
#include "core/missing_value.h"
#include "core/services/arithmetic_helpers.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/ui_services.h"
#include "data/table/grilla.h"
#include "stats/timeseries/control_chart_kind.h"
#include "texts/control_charts.h"

namespace corvana {

namespace {

constexpr TColor kGrisDeLimites = 0x808080;  // RGB 128, 128, 128
constexpr int kTamanoDePuntoDeControl = 5;
constexpr int kPlumaDeBarrasDeControl = 3;

std::string TextoDeControl(TEncabezadoDeControl e) {
  return std::string(TextoDe(ResultsHeadingDeControl()[static_cast<std::size_t>(e)]));
}

// The label of each record's point: the text of a categorical Z column (looked up by name),
// else the record's position; without Z the case-number column decides.
std::vector<std::string> RotulosDeControl(const TOperGen& op, int n) {
  const TGrilla* tabla = op.FuenteDatos();
  int columna = 0;
  // A lookup that gives a negative index falls back to column 0, the case-number column, just as
  // when no Z is chosen.
  if (op.ListaZ.Count() > 0)
    columna = std::max(0, op.indice_en_fuente_datos_del_elemento_lista(op.ListaZ, 0));
  const bool categorica = tabla != nullptr && tabla->LeerTipoDato(columna) == tdCategoria;
  std::vector<std::string> rotulos;
  rotulos.reserve(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i)
    rotulos.push_back(categorica ? tabla->LeerCelda(Row{op.RegistrosDe.Getvalue(i)}, Col{columna})
                                 : std::to_string(i));
  return rotulos;
}

// Step 8: the known parameters replace the computed centre and limits.
void ParametrosConocidosDeControl(TCorridaDeControl& c, const TTipoDeDiagrama& tipo, int g) {
  // Runs after Limites, so the typed values win over the computed ones, while c.sigmaw keeps the
  // computed sigma. A kind that returns no row for graph g keeps its own centre and limits.
  if (!c.opciones.parametrosConocidos) return;
  const TFilaDeParametros* fila = tipo.ParametrosConocidos(c, g);
  if (fila == nullptr) return;
  c.ucl = ValorDelCampo(fila->superior);
  c.mediaw = ValorDelCampo(fila->media);
  c.lcl = ValorDelCampo(fila->inferior);
}

void TablasDeControl(TCorridaDeControl& c, const TTipoDeDiagrama& tipo, int g,
                     const std::string& nombre) {
  TResultado& r = *c.op.Resultado;
  tipo.TablasPropias(c, g);
  const std::vector<std::string> encabezado = tipo.EncabezadoDeDatos(c, g);
  // An empty heading means that the kind has no data table for this graph; its summary and limits
  // table can still follow.
  if (!encabezado.empty()) {
    r.SubTitle(TextoDeControl(encVacio));
    // Only the first graph's table gets this heading; a second graph's rows follow the blank
    // subtitle alone.
    if (g == 1) r.SubTitle(TextoDeControl(encDatosYEstadisticos));
    r.BeginTable();
    for (const std::string& celda : encabezado) r.AddStr(celda);
    for (int i = 1; i <= c.N; ++i) {
      r.InsertNewTableRow();
      tipo.FilaDeDatos(c, g, i, r);
    }
    r.EndTable();
  }
  tipo.Resumen(c, g);
  if (!tipo.ConTablaDeLimites()) return;
  r.SubTitle(TextoDeControl(encVacio));
  r.SubTitle(TextoDeControl(encLimitesDeControl) + ":" + nombre);
  r.BeginTable();
  r.AddStr(TextoDeControl(encLimitesDeControl));
  r.AddStr(" ");
  const std::pair<TEncabezadoDeControl, double> filas[] = {
      {encLineaSuperior, c.ucl}, {encLineaCentral, c.mediaw}, {encLineaInferior, c.lcl}};
  for (const auto& [rotulo, valor] : filas) {
    r.InsertNewTableRow();
    r.AddStr(TextoDeControl(rotulo));
    r.AddFloat(valor);
  }
  r.EndTable();
}

void EnsancharVentanaDeControl() {
  EnlaceConVentanaDeGraficos& ventana = VentanaDeGraficosEnlazada();
  const TRect marco = ventana.MarcoDeVentana();
  // The window is only ever widened, never narrowed, and its height is kept.
  if (marco.Right - marco.Left < AnchoMinimoDeVentanaDeControl)
    ventana.FijarTamanoDeVentana(AnchoMinimoDeVentanaDeControl, marco.Bottom - marco.Top);
}

void GraficoDeControl(TCorridaDeControl& c, const TTipoDeDiagrama& tipo, int g,
                      TGraficos& graficos) {
  TOperGen& op = c.op;
  auto grafico = std::make_unique<TGrafico>();
  op.GraphicMethod = true;
  TEje& ejeX = *grafico->coordenadas->EjeX;
  ejeX.etiqueta->SetText(op.ListaZ.Count() > 0
                             ? op.LeerListaZEtiqueta(0)
                             : std::string(TextoDe(DescripcionDe(c.opciones.tipo).tituloDelEjeX)));

  const std::string nombre = tipo.NombreDeSerie(c, g);
  std::unique_ptr<TSerie> serie = SerieDeControl(*grafico, nombre, kTamanoDePuntoDeControl,
                                                 TSerie::getpaleta(grafico->Count()));
  serie->FError.BrazoVisible = false;
  serie->FError.BarradeTerminacionVisible = true;
  serie->FError.Pen.Width = kPlumaDeBarrasDeControl;

  std::vector<std::string> rotulos = RotulosDeControl(op, c.N);
  // The kind's preparation must precede the loop, which asks it for the plotted values.
  tipo.Preparar(c, g);
  serie->PrepararParaCargarDatos(c.N);
  // Stays missing when no record can be plotted, which RangoDelEje takes to mean that there are no
  // points.
  double minimoGraficado = MissingValue;
  for (int i = 1; i <= c.N; ++i) {
    const double y = tipo.ValorGraficado(c, g, i);
    // A skipped record leaves no point, but its label stays in the category list, so the later
    // points keep their positions.
    if (!EsValido(y) || !EsValido(c.serieX.Getvalue(i, 1))) continue;
    TItemGrafico& punto = PuntoDeControl(*serie, c, i, y, rotulos[static_cast<std::size_t>(i - 1)]);
    tipo.BarrasDeError(c, i, punto);
    minimoGraficado = Min(minimoGraficado, y);
  }
  serie->Update();
  grafico->AddSerie(std::move(serie));
  tipo.SeriesAdicionales(c, g, *grafico, rotulos);
  ejeX.LaEscala->SetTipo(tdCategoria);
  // The labels are moved out here, so SeriesAdicionales and the point loop, which read them, must
  // come earlier.
  ejeX.ListaCategorias = std::move(rotulos);
  // Integer division: 5 records give 1, 6 give 2 and 23 give 5.
  ejeX.RotulosVisiblesDeCategorias = c.N > 5 ? c.N / 5 + 1 : 1;

  c.nw = c.series.Getvalue(1, c.NroSeriesY + 1);
  // The centre comes first because Limites builds on c.mediaw. Known parameters are applied only
  // after both, so computed limits never mix with a typed centre, and before the lines, the axis
  // range and the tables, which read the final values.
  c.mediaw = tipo.Centro(c, g);
  tipo.Limites(c, g);
  grafico->Titulo->SetText(tipo.TituloDelGrafico(c, g));
  ParametrosConocidosDeControl(c, tipo, g);

  TEje& ejeY = grafico->coordenadas->PrimerEjeY();
  tipo.LineasDeReferencia(c, ejeY);
  tipo.RangoDelEje(c, ejeY, minimoGraficado);
  if (EsValido(c.mediaw)) ejeY.Fbase = c.mediaw;

  graficos.AddGrafico(std::move(grafico));
  EnsancharVentanaDeControl();
  TablasDeControl(c, tipo, g, nombre);
}

}  // namespace

const std::array<IdTexto, NumeroDeEncabezadosDeControl>& ResultsHeadingDeControl() {
  // The order must match TEncabezadoDeControl, whose values index this array. An entry left out at
  // the end would still compile and give a wrong text.
  static const std::array<IdTexto, NumeroDeEncabezadosDeControl> encabezados{
      Texto::DCtrlSinTitulo,     Texto::DCtrlDatosYEstadisticos, Texto::DCtrlLimitesDeControl,
      Texto::DCtrlLineaSuperior, Texto::DCtrlLineaCentral,       Texto::DCtrlLineaInferior};
  return encabezados;
}

double TTipoDeDiagrama::Centro(const TCorridaDeControl& c, int g) const {
  // By default graph g is centred on the mean of matrix column g, so a kind that stores its data
  // otherwise must override this.
  return c.series.GetCol(g).Media();
}

// Places the limits k sigmas either side of c.mediaw, which must already be set. With centre 2,
// sigma 1 and k = 3 they are 5 and -1, and cortarEnCero raises the lower one to 0, as suits a
// range or deviation. A missing centre or sigma makes both limits missing, and LineasDeReferencia
// then draws neither.
void LimitesDeControl(TCorridaDeControl& c, double sigma, bool cortarEnCero) {
  c.sigmaw = sigma;
  const double k = c.opciones.k;
  if (!EsValido(c.mediaw) || !EsValido(sigma)) {
    c.ucl = c.lcl = MissingValue;
    return;
  }
  c.ucl = c.mediaw + k * sigma;
  c.lcl = c.mediaw - k * sigma;
  if (cortarEnCero) c.lcl = Max(0, c.lcl);
}

// A negative or missing argument gives the missing value instead of a NaN, so callers can test the
// result with EsValido.
double RaizDeControl(double x) { return EsValido(x) && x >= 0 ? std::sqrt(x) : MissingValue; }

// The series is styled but not yet part of the graph: the caller owns it until it passes it to
// AddSerie.
std::unique_ptr<TSerie> SerieDeControl(TGrafico& grafico, const std::string& nombre, int tamano,
                                       TColor color) {
  std::unique_ptr<TSerie> serie = CrearSerieGrafica(stDotPlot, &grafico);
  serie->FConnector.SetVisible(true);
  serie->FSimbolo = circulo;
  serie->SetDefaultSize(tamano);
  serie->Fbrush.Color = color;
  serie->SetEtiqueta(nombre);
  return serie;
}

TItemGrafico& PuntoDeControl(TSerie& serie, const TCorridaDeControl& c, int i, double y,
                             const std::string& rotulo) {
  auto* punto = TItemGrafico::Create<TDotplotItem>(&serie);
  // Category positions start at 0 while records start at 1, so record i lands on entry i - 1 of
  // the label list.
  punto->setXX(i - 1);
  punto->SetXlabel(rotulo);
  punto->FDatos.Setvalue(1, y);
  // Stores the record's row in the data table, not its position i within the partition.
  punto->FCasos.Setvalue(1, c.op.RegistrosDe.Getvalue(i));
  return *punto;
}

// Cut lines are kept in the order of their texts, not of their numbers: "10.0000" goes before
// "9.0000". A value whose text is already there adds nothing, and the existing line keeps its pen;
// at four decimals 2.00001 and 2.00002 share one line.
void LineaDeControl(TEje& eje, double valor, TColor color, TPenStyle estilo) {
  const int decimales = std::max(eje.LaEscala->GetDecimales(), 4);
  std::string texto = RtlFormat::EscribirFijo(valor, decimales, currentdecimalseparator);
  TPuntosDeCorte& cortes = *eje.PuntosDeCorte;
  int lugar = 0;
  while (lugar < cortes.Count() && cortes.Strings(lugar) < texto) ++lugar;
  if (lugar < cortes.Count() && cortes.Strings(lugar) == texto) return;
  auto pluma = std::make_unique<TPen>();
  pluma->Color = color;
  pluma->Width = 1;
  pluma->Style = estilo;
  cortes.Insert(lugar, std::move(texto), std::move(pluma));
}

// Leaves a margin of a fifteenth of the span at both ends: 0 to 15 becomes -1 to 16. desdeCero
// only stops the lower end from going below 0, so 100 to 115 still starts at 99. If either bound
// is missing the axis stays as it was.
void EjeDeControl(TEje& eje, double minimo, double maximo, bool desdeCero) {
  if (!EsValido(minimo) || !EsValido(maximo)) return;
  const double delta = (maximo - minimo) / 15;
  eje.LaEscala->SetDecimales(4);
  eje.SetMin(desdeCero ? std::max(0.0, minimo - delta) : minimo - delta);
  eje.SetMax(maximo + delta);
}

void TTipoDeDiagrama::LineasDeReferencia(const TCorridaDeControl& c, TEje& eje) const {
  // A limit equal to the centre gets no line of its own.
  for (double limite : {c.ucl, c.lcl})
    if (EsValido(limite) && limite != c.mediaw)
      LineaDeControl(eje, limite, kGrisDeLimites, psSolid);
}

void TTipoDeDiagrama::RangoDelEje(const TCorridaDeControl& c, TEje& eje,
                                  double minimoGraficado) const {
  const bool conPuntos = EsValido(minimoGraficado);
  // Only a chart whose centre and points are all at or above 0 starts at 0 at the lowest:
  // measurements and sums below 0 would otherwise fall outside the drawn range.
  const bool sinNegativos =
      (!EsValido(c.mediaw) || c.mediaw >= 0) && (!conPuntos || minimoGraficado >= 0);
  // The axis's present range counts only if points were plotted; otherwise the limits alone set
  // the range.
  EjeDeControl(eje, Min(conPuntos ? eje.FMin : MissingValue, c.lcl),
               Max(conPuntos ? eje.FMax : MissingValue, c.ucl), sinNegativos);
}

// The default row has two cells, the plotted value and a blank, so a kind that keeps it needs a
// two-cell heading.
void TTipoDeDiagrama::FilaDeDatos(const TCorridaDeControl& c, int g, int i, TResultado& r) const {
  r.AddFloat(ValorGraficado(c, g, i));
  r.AddStr(" ");
}

bool DiagramaPuedeMostrarse(TOperGen& op, Tdiagrcontrolset tipo) {
  // With one observation per record the spread of every subgroup would be 0, leaving nothing to
  // estimate sigma from.
  if ((tipo == dc_MyR || tipo == dc_MyS) && op.ListaY.Count() < 2) {
    op.Error = true;
    op.ErrorMessage = std::string(TextoDe(Texto::DCtrlDosMedidasPorCaso));
    return false;
  }
  return true;
}

bool DiagramaAceptado(TOperGen& op, Tdiagrcontrolset tipo) {
  // The four variables match the four defect classes, which have one weight each.
  if (tipo == dc_Dem && op.ListaY.Count() != 4) {
    Ui().Error(std::string(TextoDe(Texto::DCtrlColumnasDemerito)));
    return false;
  }
  return true;
}

void DiagramaDeControl(TOperGen& op, const TOpcionesDiagramaDeControl& o, TGraficos& graficos) {
  // Set before the kind is looked up, so a kind without a chart also counts as executed.
  op.AlgoritmoEjecutado = true;
  const TTipoDeDiagrama* tipo = TipoDeDiagrama(o.tipo);
  if (tipo == nullptr) return;
  TCorridaDeControl c(op, o);
  c.N = op.RegistrosDe.Count();
  c.NroSeriesY = NroSeriesYDe(o.tipo, op.ListaY.Count());
  c.series.dim(c.N, tipo->ColumnasDeSeries(c.NroSeriesY));
  c.serieX.dim(c.N, 1);
  for (std::size_t a = 0; a < c.pesos.size(); ++a) c.pesos[a] = ValorDelCampo(o.pesos[a]);
  // The matrix must have its size and the weights their values before the kind reads its data.
  tipo->LeerDatos(c);
  for (int i = 1; i <= c.N; ++i) c.serieX.Setvalue(i, 1, i);
  for (int g = 1; g <= tipo->NroGraficosARealizar(); ++g) GraficoDeControl(c, *tipo, g, graficos);
  // Here c still holds the centre and limits of the last graph.
  tipo->DespuesDeLosGraficos(c);
}

}  // namespace corvana

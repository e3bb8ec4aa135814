/*
 * Draws the pairs of variables of one partition as panels of a single graph. MatrizDeDispersion
 * rescales each column to 0..1 and PuntoEnElPanel moves each pair of values into its panel, so
 * that all the panels share one pair of axes measured in surface units. Once the series are in,
 * the axes are reset and the layout computed, and only then are the names placed on the diagonal.
 * The graph enters the collection only if some point was plotted.
 */
#include "stats/descriptive/scatter_plot_matrix_run.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "charts/axis.h"
#include "charts/cut_lines.h"
#include "charts/drawing_surface.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/movable_text.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "charts/series_factory.h"
#include "core/missing_value.h"
#include "core/numeric/stat_matrix.h"
#include "core/services/progress_window.h"
#include "data/table/grilla.h"
#include "stats/descriptive/partition_graphs.h"
#include "texts/descriptive.h"
#include "texts/shared.h"

namespace corvana {

namespace {

constexpr int g = kSeparacionDePaneles;
constexpr TColor kGrisDeSeparacion = 0x808080;

// The lines between the panels on one axis, each once, in increasing order.
void LineasDeSeparacion(TEje& eje, int k, int lado) {
  for (int m = 1; m < k; ++m) {
    // The middle of the gap after panel m: with panels of 100, panel 1 covers 12 to 112, panel 2
    // starts at 124 and the first line stands at 6 + 112 = 118.
    const double valor = g / 2 + m * (g + lado);
    bool esta = false;
    // The function runs again for each series, so a line already there is looked for first. The
    // positions are whole numbers, which suits the exact comparison.
    for (int e = 0; e < eje.PuntosDeCorte->Count() && !esta; ++e)
      esta = LeerCorte(eje.PuntosDeCorte->Strings(e)).valores == std::vector<double>{valor};
    if (!esta) eje.AgregarPuntoDeCorte(1, kGrisDeSeparacion, valor);
  }
}

// An axis that shows neither its line, nor its scale, nor its title.
void Ocultar(TEje& eje, int k) {
  eje.LaEscala->SetVisible(false);
  eje.etiqueta->SetVisible(false);
  eje.FTicks = k + 1;
  eje.SetVisible(false);
}

// The variables' names on the diagonal, all at the one size at which the longest fits a
// panel, placed through the last plotted point.
void EtiquetasDeLaDiagonal(const TOperGen& op, TGrafico& grafico, const TItemGrafico& ultimo, int k,
                           int W, int H) {
  std::vector<std::string> etiquetas;
  std::size_t masLarga = 0;
  for (int v = 0; v < k; ++v) {
    etiquetas.push_back(op.LeerListaYEtiqueta(v));
    if (etiquetas.back().size() > etiquetas[masLarga].size()) masLarga = etiquetas.size() - 1;
  }
  W -= W % 2;
  TFont fuente;
  fuente.Name = "Arial";
  int tamanio = 18;
  fuente.SetSize(tamanio);
  // Stops at size 3 even if the name is still wider than the panel.
  while (grafico.textwidth(etiquetas[masLarga], fuente) > W && tamanio > 3)
    fuente.SetSize(--tamanio);
  for (int v = 1; v <= k; ++v) {
    const std::string& texto = etiquetas[static_cast<std::size_t>(v - 1)];
    auto titulo = std::make_unique<TTitulo>(&grafico);
    titulo->SetText(texto);
    titulo->Font.Name = "Arial";
    titulo->Font.Bold = false;
    titulo->Font.Italic = false;
    titulo->SetDefaultFontSize(tamanio);
    // Centres the text in panel v: for v = 2, W = 100 and a text 40 wide, 24 + 100 + 50 - 20 =
    // 154.
    const int x = g * v + (v - 1) * W + W / 2 - grafico.textwidth(texto, titulo->Font) / 2;
    const int y = (k - v + 1) * g + (k - v) * H + H / 2;
    // The point only lends its conversion from panel units to positions on the graph, so the
    // layout must be computed before.
    const TPoint punto = ultimo.FitToCoord(x, y);
    titulo->SetLeft(punto.X);
    titulo->SetTop(punto.Y);
    grafico.addEtiqueta(std::move(titulo));
  }
}

// The decimals of the first Y axis: at least those of every variable's column.
void DecimalesDeLasVariables(const TOperGen& op, TGrafico& grafico) {
  const TGrilla* tabla = op.FuenteDatos();
  if (!tabla) return;
  TEscala& escala = *grafico.coordenadas->PrimerEjeY().LaEscala;
  for (int j = 0; j < op.ListaY.Count(); ++j) {
    const int columna = op.indice_en_fuente_datos_del_elemento_lista(op.ListaY, j);
    escala.SetDecimales(std::max(escala.GetDecimales(), tabla->LeerDecimales(columna)));
  }
}

}  // namespace

// Row 1 gets the largest y because the axis grows upwards: for i = 2, j = 1, k = 3, sides of 100,
// u = 0.5 and v = 0 the point is (174, 236), the middle of that panel's lower edge.
TPuntoDePanel PuntoEnElPanel(int i, int j, int k, double u, double v, int W, int H) {
  return {u * W + g * i + (i - 1) * W, v * H + (k - j + 1) * g + (k - j) * H};
}

void MatrizDeDispersion(TOperGen& op, TGraficosDeLaCorrida& corrida, TGraficos& coleccion) {
  const int registros = op.RegistrosDe.Count();
  if (op.Estado != 0 || registros == 0) return;
  const int k = op.ListaY.Count();
  if (k < 2) {
    op.Error = true;
    op.ErrorMessage = TextoDe(Texto::HaceFaltaMasDeUnaVariable);
    return;
  }
  op.AlgoritmoEjecutado = true;

  TStatMatrix datos;
  LeerRespuestasConSusFilas(op, datos);
  for (int c = 1; c <= k; ++c) datos.GetCol(c).PonerEnEscala(0, 1);

  corrida.Empezar(coleccion);
  std::unique_ptr<TGrafico> nuevo;
  // Sharing is turned off here, so the graph comes back in nuevo, which the next line
  // dereferences.
  corrida.GraficoDeLaRanura(op, 0, false, nuevo);
  TGrafico& grafico = *nuevo;
  TCoordenadas& marco = *grafico.coordenadas;
  marco.EjeX->etiqueta->SetText("");
  const QSize superficie = grafico.ElLienzo->Tamanio();
  // Whole-number division: a width of 650 with k = 3 gives (650 - 48) / 3 = 200, and the remainder
  // stays unused.
  const int W = LadoDePanel(superficie.width(), k);
  const int H = LadoDePanel(superficie.height(), k);

  TBarradeProgreso progreso;
  progreso.setmin(1);
  // An upper bound: next() is called for plotted points alone, at most k * (k - 1) * registros
  // times.
  progreso.setmax(k * registros * k);
  progreso.setCaption(std::string(TextoDe(Texto::SplotmGenerandoMatriz)));
  progreso.setMostrarCadaTantoPorciento(1);
  progreso.Show();

  const std::string& clave = op.ClaveActiva();
  const TItemGrafico* ultimo = nullptr;
  for (int i = 1; i <= k; ++i) {
    const TvectorReal& x = datos.GetCol(i);
    for (int j = 1; j <= k; ++j) {
      if (j == i) continue;
      const TvectorReal& y = datos.GetCol(j);
      // Each unordered pair of variables has its own colour, shared by its two panels.
      const int a = std::min(i, j);
      const int b = std::max(i, j);
      // Numbers the pairs from 1 without gaps: for k = 4, (1,2) gives 1, (1,4) gives 3, (2,3)
      // gives 4 and (3,4) gives 6.
      const int par = (a - 1) * k - (a - 1) * a / 2 + (b - a);
      std::unique_ptr<TSerie> serie = CrearSerieGrafica(stScatterPlotM, &grafico);
      serie->Fbrush.Color = TSerie::getpaleta(par);
      serie->SetEtiqueta(EtiquetaConClave(
          op.LeerListaYEtiqueta(i - 1) + "*" + op.LeerListaYEtiqueta(j - 1), clave));
      serie->PrepararParaCargarDatos(registros);
      for (int r = 1; r <= registros; ++r) {
        const double u = x.Getvalue(r);
        const double v = y.Getvalue(r);
        if (!EsValido(u) || !EsValido(v)) continue;
        const TPuntoDePanel p = PuntoEnElPanel(i, j, k, u, v, W, H);
        TItemGrafico* punto = TItemGrafico::Create<TScatterplotItem>(serie.get());
        punto->setXX(p.x);
        punto->FDatos.Setvalue(1, p.y);
        punto->FCasos.Setvalue(1, op.RegistrosDe.Getvalue(r));
        punto->SetRotulo(op.LeerDatosL(r));
        punto->FVolumen = op.LeerDatosS(r);
        ultimo = punto;
        progreso.next();
      }
      serie->Update();
      grafico.AddSerie(std::move(serie));
      LineasDeSeparacion(*marco.EjeX, k, W);
      LineasDeSeparacion(marco.PrimerEjeY(), k, H);
      Ocultar(*marco.EjeX, k);
      Ocultar(marco.PrimerEjeY(), k);
    }
  }
  progreso.Hide();

  // Without a single point there is nothing to place the names and the shift from.
  if (!ultimo) {
    // Takes back the flag set earlier; nuevo is destroyed on return, so no graph is left.
    op.AlgoritmoEjecutado = false;
    op.Error = true;
    op.ErrorMessage = TextoDe(Texto::NoHayDatosParaElConjuntoSeleccionado);
    return;
  }
  marco.ResetEjes();
  marco.calculate();
  EtiquetasDeLaDiagonal(op, grafico, *ultimo, k, W, H);
  const TSerie& primera = *grafico.getSerie(0);
  // Series are added even when empty, so the first may have no point although another has.
  marco.FShiftLeft = primera.Count() > 0 ? primera.GetItem(0)->GetSize() : 0;
  corrida.Agregar(coleccion, 0, std::move(nuevo));
  DecimalesDeLasVariables(op, grafico);
}

}  // namespace corvana

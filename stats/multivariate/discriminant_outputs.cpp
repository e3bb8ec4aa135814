/*
 * Turns a finished linear discriminant into table columns and graphs. The two saving routines go
 * through the operator's record list, so result position w lands on the table row that RegistrosDe
 * gives for w, and both do nothing without a table. The plotting routine first assigns each record
 * to a series, then builds one graph per pair of axes from that same assignment. Group numbers
 * count from 1 in the results, but from 0 in the treatment index and in the series positions.
 */
#include "stats/multivariate/discriminant_outputs.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "analysis/analysis_operator.h"
#include "charts/axis.h"
#include "charts/biplot_series.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "core/missing_value.h"
#include "core/services/text_helpers.h"
#include "data/table/grilla.h"
#include "stats/descriptive/partition_graphs.h"
#include "stats/models/saved_column.h"
#include "stats/multivariate/linear_discriminant.h"
#include "stats/multivariate/saved_column_description.h"
#include "stats/multivariate/spanning_tree_series.h"
#include "texts/multivariate.h"
#include "texts/shared.h"

namespace corvana {

namespace {

std::string TextoDeSalidaDiscriminante(IdTexto id) { return std::string(TextoDe(id)); }

// The treatment index (0-based) of record w of the partition, -1 for none.
int GrupoDelRegistroDiscriminante(const TOperGen& op, int w) {
  // The index may be shorter than the partition, so a record past its end counts as outside the
  // groups instead of being read out of range.
  return w <= op.IndiceTrat.Count() ? op.IndiceTrat.Getvalue(w) : -1;
}

std::string NombreDelGrupoDiscriminante(const TOperGen& op, int g) {
  // g counts from 1 and the list from 0: group 1 reads entry 0.
  return Compactar(op.ListaTratamientos.Strings(g - 1));
}

// The lines of the classification column's description.
std::string DescripcionDeLaClasificacionDiscriminante(const TOperGen& op) {
  std::vector<std::string> variables, clasificacion;
  for (int v = 0; v < op.ListaY.Count(); ++v) variables.push_back(op.LeerListaYEtiqueta(v));
  for (int x = 0; x < op.ListaX.Count(); ++x) clasificacion.push_back(op.LeerListaXEtiqueta(x));
  return DescripcionDeColumnaGuardada(
      {TextoDeSalidaDiscriminante(Texto::ADLTitulo),
       Formatear(Texto::ConglomeradoCasosLeidos, op.RegistrosDe.Count()), ""},
      TextoDeSalidaDiscriminante(Texto::Variables), variables,
      TextoDeSalidaDiscriminante(Texto::VariablesDeClasificacion), clasificacion);
}

}  // namespace

void GuardarPuntuacionesDiscriminantes(TOperGen& op, const TDiscriminanteLineal& d,
                                       bool sobrescribir) {
  TGrilla* tabla = op.FuenteDatos();
  if (tabla == nullptr) return;
  const int n = d.Nr;
  std::vector<int> filas(static_cast<std::size_t>(n));
  // filas runs parallel to the 0-based score spans: filas[0] is the table row of record 1, whose
  // score on axis j is Valores(j)[0].
  for (int w = 1; w <= n; ++w) filas[static_cast<std::size_t>(w - 1)] = op.RegistrosDe.Getvalue(w);
  for (int j = 1; j <= d.a; ++j) {
    const int columna =
        ColumnaParaGuardar(*tabla, Formatear(Texto::DiscEjeCanonico, j), sobrescribir);
    GrabarColumnaGuardada(*tabla, filas, columna, d.scores.Valores(j));
    tabla->AjustarAnchoColumna(columna);
  }
}

void GuardarClasificacionDiscriminante(TOperGen& op, const TDiscriminanteLineal& d,
                                       bool sobrescribir) {
  TGrilla* tabla = op.FuenteDatos();
  if (tabla == nullptr) return;
  const int columna = ColumnaParaGuardar(
      *tabla, TextoDeSalidaDiscriminante(Texto::DiscClasificacion), sobrescribir, tdCategoria);
  // Type and description are set on every call, so a reused column describes this run.
  tabla->GrabarTipoDato(columna, tdCategoria);
  tabla->GragarDescripcion(columna, DescripcionDeLaClasificacionDiscriminante(op));
  std::vector<std::string> nombres;
  for (int g = 1; g <= d.G; ++g) {
    std::string nombre = NombreDelGrupoDiscriminante(op, g);
    // Only these copies lose the colon; the graphs build their own names and keep it.
    std::replace(nombre.begin(), nombre.end(), ':', '_');
    nombres.push_back(std::move(nombre));
  }
  for (int w = 1; w <= d.Nr; ++w) {
    const int g = d.asignado[static_cast<std::size_t>(w)];
    // asignado is read at w itself, with slot 0 unused, while nombres starts at 0: an assigned
    // group of 2 writes nombres[1].
    tabla->grabarceldadirecta(Row{op.RegistrosDe.Getvalue(w)}, Col{columna},
                              g > 0 ? nombres[static_cast<std::size_t>(g - 1)] : std::string());
  }
  tabla->AjustarAnchoColumna(columna);
}

void GraficosCanonicos(TOperGen& op, const TDiscriminanteLineal& d, bool biplot, bool arbol,
                       TGraficos& graficos) {
  // A single axis has no partner to be plotted against; leaving here also keeps GraphicMethod as
  // it was.
  if (d.a < 2) return;
  op.GraphicMethod = true;
  const int G = d.G;
  const std::string desconocido = TextoDeSalidaDiscriminante(Texto::DiscDesconocido);
  // The series of each record: its group's, or the last one (G) outside the groups.
  std::vector<int> serieDe(static_cast<std::size_t>(d.Nr) + 1, -1);
  // Counted beforehand so that every series can be prepared for its number of points; the extra
  // slot G is for records outside the groups.
  std::vector<int> cuantos(static_cast<std::size_t>(G) + 1, 0);
  const std::span<const double> primera = d.scores.Valores(1);
  for (int w = 1; w <= d.Nr; ++w) {
    // The first axis decides for all the graphs: a record with an invalid score there keeps -1 and
    // gets no point in them.
    if (!EsValido(primera[static_cast<std::size_t>(w - 1)])) continue;
    const int t = GrupoDelRegistroDiscriminante(op, w);
    // With G = 3, index 1 goes to series 1, while -1 or 3 goes to series 3, the one for records
    // outside the groups.
    const int s = t >= 0 && t < G ? t : G;
    serieDe[static_cast<std::size_t>(w)] = s;
    ++cuantos[static_cast<std::size_t>(s)];
  }
  std::vector<std::string> nombres;
  for (int g = 1; g <= G; ++g) nombres.push_back(NombreDelGrupoDiscriminante(op, g));
  // Must come last, at index G, to match the series position given to ungrouped records.
  nombres.push_back(desconocido);

  // Each pair is taken once, with the lower axis horizontal: three axes give the graphs (1, 2),
  // (1, 3) and (2, 3).
  for (int g = 1; g < d.a; ++g)
    for (int l = g + 1; l <= d.a; ++l) {
      auto nuevo = std::make_unique<TGrafico>();
      TGrafico& grafico = *nuevo;
      if (!op.ClaveActiva().empty()) grafico.Titulo->SetText(TituloDeParticion(op));
      if (arbol) {
        auto serie = std::make_unique<TMSpanningTree>(&grafico);
        serie->Datos = &d.scores;
        TMSpanningTree& hecho = TMSpanningTree::execute(std::move(serie), g, l);
        // The pointer to the scores is dropped once execute returns, because the graph passes to
        // graficos and may outlive d.
        hecho.Datos = nullptr;
        hecho.SetDefaultSize(0);
        hecho.Update();
      }
      std::vector<std::unique_ptr<TSerie>> series;
      for (int s = 0; s <= G; ++s) {
        auto serie = std::make_unique<TSerie>(&grafico);
        serie->SetTipo(StScatterPlotVectores);
        serie->FVectores.Pen.Style = psDot;
        // The colour follows the position s, not the number of series added, so a group keeps its
        // colour in every graph even when another group is empty.
        serie->Fbrush.Color = TSerie::getpaleta(s + 1);
        serie->SetEtiqueta(nombres[static_cast<std::size_t>(s)]);
        serie->PrepararParaCargarDatos(cuantos[static_cast<std::size_t>(s)]);
        series.push_back(std::move(serie));
      }
      const std::span<const double> x = d.scores.Valores(g);
      const std::span<const double> y = d.scores.Valores(l);
      for (int w = 1; w <= d.Nr; ++w) {
        const int s = serieDe[static_cast<std::size_t>(w)];
        if (s < 0) continue;
        TItemGrafico* punto =
            TItemGrafico::Create<TScatterplotItem>(series[static_cast<std::size_t>(s)].get());
        punto->setXX(x[static_cast<std::size_t>(w - 1)]);
        punto->FDatos.Setvalue(1, y[static_cast<std::size_t>(w - 1)]);
        punto->FCasos.Setvalue(1, op.RegistrosDe.Getvalue(w));
        punto->SetRotulo(nombres[static_cast<std::size_t>(s)]);
        // The vector points to the centroid of the assigned group on this graph's two axes. That
        // group may differ from the one that gives the point its series and label, which makes a
        // misclassified case visible. An unclassified record keeps the item's default direction.
        if (const int asignado = d.asignado[static_cast<std::size_t>(w)]; asignado > 0)
          punto->vector.Direccion = {d.centroides.Getvalue(asignado, g),
                                     d.centroides.Getvalue(asignado, l)};
      }
      // Added in reverse, so the ungrouped records go in first and group 1 last. An empty series
      // is skipped and freed with the local vector.
      for (int s = G; s >= 0; --s) {
        std::unique_ptr<TSerie>& serie = series[static_cast<std::size_t>(s)];
        if (serie->Count() == 0) continue;
        serie->Update();
        grafico.AddSerie(std::move(serie));
      }
      if (biplot) {
        auto variables = std::make_unique<TSerieGraficaBiplot>(&grafico);
        variables->SetTipo(stbiplot);
        variables->Fbrush.Color = TSerie::getpaleta(grafico.Count() + 1);
        variables->SetEtiqueta(Formatear(Texto::BiplotSerie, g, l) +
                               TextoDeSalidaDiscriminante(Texto::BiplotSeparadorDeVariables) +
                               TextoDeSalidaDiscriminante(Texto::Variables));
        // One factor serves both axes, so the directions of the variables are not distorted. With
        // mu values 4 and 2 the mean is 3 and the factor 3 * 1.732 = 5.196, which puts a Q entry
        // of 0.5 at 2.598.
        const double escala = 3 * std::sqrt((d.mu.Getvalue(g) + d.mu.Getvalue(l)) / 2);
        variables->PrepararParaCargarDatos(d.p);
        for (int v = 1; v <= d.p; ++v) {
          TItemGrafico* punto = TItemGrafico::Create<TScatterplotItem>(variables.get());
          punto->setXX(d.Q.Getvalue(v, g) * escala);
          punto->FDatos.Setvalue(1, d.Q.Getvalue(v, l) * escala);
          // Here the case number is the variable's position v, not a table row as in the record
          // series.
          punto->FCasos.Setvalue(1, v);
          punto->SetRotulo(Compactar(op.LeerListaYEtiqueta(v - 1)));
          // The target is the origin, so the vector joins each variable's point to the centre of
          // the axes.
          punto->vector.Direccion = {0, 0};
        }
        variables->FConnector.SetVisible(true);
        variables->FIdentificador.Tipo = idalfa;
        variables->FIdentificador.SetVisible(true);
        variables->Update();
        grafico.AddSerie(std::move(variables));
      }
      grafico.coordenadas->EjeX->etiqueta->SetText(Formatear(Texto::DiscEjeCanonico, g));
      grafico.coordenadas->PrimerEjeY().etiqueta->SetText(Formatear(Texto::DiscEjeCanonico, l));
      // The graph can be without series when no record has a valid score, so both the series and
      // its count are checked before the first item's size is used as the shift.
      if (const TSerie* serie = grafico.getSerie(0); serie && serie->Count() > 0) {
        const int desplazamiento = serie->GetItem(0)->GetSize();
        grafico.coordenadas->FShiftLeft = desplazamiento;
        grafico.coordenadas->FShiftBottom = desplazamiento;
      }
      // Ownership passes here, after the last use of the reference grafico.
      graficos.AddGrafico(std::move(nuevo));
    }
}

}  // namespace corvana

#include "stats/descriptive/profile_plot_run.h"

#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "charts/axis.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "charts/series_factory.h"
#include "core/missing_value.h"
#include "core/numeric/stat_matrix.h"
#include "core/resource_strings.h"
#include "core/services/progress_window.h"
#include "core/services/text_helpers.h"
#include "stats/descriptive/partition_graphs.h"

namespace corvana {

namespace {

constexpr TSerieTipo kTipos[] = {stProfileplot, stBoxPlot, StbarPlot, stDotDensityplot};
constexpr Texto kNombres[] = {Texto::PerfilesGraficoDePuntos, Texto::PerfilesGraficoDeCajas,
                              Texto::PerfilesGraficoDeBarras,
                              Texto::PerfilesGraficoDeDensidadDePuntos};
// Above this many records a graph keeps no undo snapshots.
constexpr int kRegistrosConDeshacer = 5000;

// The name of a group's series: its label without the blanks around ":"; the group formed
// without classification variables takes the kind's name.
std::string NombreDelGrupo(const std::string& tratamiento, int tipo) {
  if (tratamiento == " ") return std::string(TextoDe(kNombres[tipo]));
  return Compactar(tratamiento);
}

// The categorical X axis of the variables, one position per variable, without a title.
void EjesDeLasVariables(TOperGen& op, TGrafico& g) {
  const int variables = op.ListaY.Count();
  op.ListaTratamientos.clear();
  TEjeX& x = *g.coordenadas->EjeX;
  x.ListaCategorias.clear();
  for (int j = 0; j < variables; ++j) {
    const std::string etiqueta = op.LeerListaYEtiqueta(j);
    op.ListaTratamientos.Add(etiqueta);
    x.ListaCategorias.push_back(etiqueta);
  }
  x.LaEscala->SetTipo(tdCategoria);
  g.coordenadas->ResetEjes();
  g.coordenadas->calculate();
  x.etiqueta->SetVisible(false);
  g.coordenadas->PrimerEjeY().etiqueta->SetText(
      variables == 1 ? op.LeerListaYEtiqueta(0) : std::string(TextoDe(Texto::GrafFormEscalaComun)));
}

}  // namespace

void PerfilesMultivariados(TOperGen& op, const TOpcionesPerfiles& opciones,
                           TGraficosDeLaCorrida& corrida, TGraficos& coleccion) {
  corrida.Empezar(coleccion);
  const int registros = op.RegistrosDe.Count();
  if (registros == 0) {
    op.Error = true;
    op.ErrorMessage = TextoDe(Texto::NoHayDatosParaElConjuntoSeleccionado);
    return;
  }
  op.AlgoritmoEjecutado = true;
  const bool mismoGrafico = opciones.particionesEnElMismoGrafico;
  std::unique_ptr<TGrafico> nuevo;
  TGrafico& g = corrida.GraficoDeLaRanura(op, 0, mismoGrafico, nuevo);

  op.ListaTratamientos.SetSorted(false);
  op.IdentificarTratamientosyGenerarIndices();
  const int p = g.Count();
  const std::string& clave = op.ClaveActiva();
  const TSerieTipo tipo = kTipos[opciones.tipo];
  for (int t = 0; t < op.ListaTratamientos.Count(); ++t) {
    std::unique_ptr<TSerie> serie = CrearSerieGrafica(tipo, &g);
    serie->Fbrush.Color = TSerie::getpaleta(g.Count() + 1);
    serie->SetEtiqueta(
        EtiquetaConClave(NombreDelGrupo(op.ListaTratamientos.Strings(t), opciones.tipo), clave));
    if (tipo == stProfileplot) serie->FConnector.SetVisible(true);
    g.AddSerie(std::move(serie));
  }

  TBarradeProgreso progreso;
  progreso.setmin(0);
  progreso.setmax(registros);
  progreso.setCaption(
      Formatear(Texto::CargandoSerieGrafica, std::string("0"), std::to_string(registros)));
  progreso.Show();
  TStatMatrix datos;
  LeerRespuestasConSusFilas(op, datos);
  const int variables = op.ListaY.Count();
  std::vector<std::string> etiquetas;
  for (int j = 0; j < variables; ++j) etiquetas.push_back(op.LeerListaYEtiqueta(j));
  const int desplazamiento = mismoGrafico && !clave.empty() ? p : 0;
  for (int r = 1; r <= registros; ++r) {
    progreso.next();
    // A record missing a classification value belongs to no group.
    const int grupo = op.IndiceTrat.Count() >= r ? op.IndiceTrat.Getvalue(r) : -1;
    if (grupo < 0) continue;
    TSerie& serie = *g.getSerie(grupo + desplazamiento);
    for (int j = 0; j < variables; ++j) {
      if (serie.Count() <= j) {
        TItemGrafico* item = CrearItemGrafico(tipo, &serie);
        item->setXX(j);
        item->SetXlabel(etiquetas[static_cast<std::size_t>(j)]);
        if (tipo == stProfileplot) item->SetSize(4);
      }
      const double v = datos.Getvalue(r, j + 1);
      if (EsValido(v)) {
        TvectorReal& valores = serie.Item(j)->FDatos;
        valores.Setvalue(valores.Count() + 1, v);
      }
    }
  }
  progreso.Hide();
  for (int s = 0; s < g.Count(); ++s) g.getSerie(s)->Update();

  EjesDeLasVariables(op, g);
  if (nuevo) corrida.Agregar(coleccion, 0, std::move(nuevo));
  g.Setundoactivo(registros <= kRegistrosConDeshacer);
}

}  // namespace corvana

/*
 * Runs hierarchical or k-means clustering on the active partition and writes its tables, charts
 * and saved classification. The data are loaded once, with the objects to group as rows; then each
 * chosen measure configures the shared distance matrix, fills it unless k-means works on the data
 * directly, and hands over to one of the two analyses. Both reach the operator, the options and
 * the matrix through one run object made before the first measure. The distance matrix points at a
 * local data matrix during the run, so that pointer is cleared on each way out after it is set.
 * The hierarchical path also reorders and shortens the operator's group list while it works, so
 * the order of saving and restoring that list matters.
 */
#include "stats/multivariate/cluster_analysis_run.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/plotted_item.h"
#include "charts/scale.h"
#include "charts/series.h"
#include "charts/series_factory.h"
#include "core/missing_value.h"
#include "core/numeric/stat_matrix.h"
#include "core/resource_strings.h"
#include "core/services/progress_window.h"
#include "data/table/grilla.h"
#include "stats/multivariate/cluster_chart.h"
#include "stats/multivariate/cluster_classification.h"
#include "stats/multivariate/cluster_distance_tables.h"
#include "stats/multivariate/distance_matrix.h"
#include "stats/multivariate/kmeans.h"
#include "stats/multivariate/multivariate_descriptive_statistics.h"
#include "texts/multivariate.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// "Método" item by item; the linkages' own order differs.
TMetodoConglomerado LinkageDelMetodo(int item) {
  // Item 2, the average linkage, and a number outside the list both take the default.
  switch (item) {
    case 0:
      return TMetodoConglomerado::SingleLinkage;
    case 1:
      return TMetodoConglomerado::CompleteLinkage;
    case 3:
      return TMetodoConglomerado::Weighted;
    case 4:
      return TMetodoConglomerado::WeightedCentroid;
    case 5:
      return TMetodoConglomerado::UnweightedCentroid;
    case 6:
      return TMetodoConglomerado::Ward;
    default:
      return TMetodoConglomerado::AverageLinkage;
  }
}

// Drops the rows of a supplied matrix that hold no valid value, keeping the others in order.
void QuitarFilasVacias(TStatMatrix& m) {
  // Goes from the last row up, so a deletion does not move rows still to be visited. With rows 2
  // and 3 empty, going down would delete 2 and then step over the old row 3.
  for (int i = m.GetRows(); i >= 1; --i) {
    bool alguno = false;
    for (int j = 1; j <= m.GetColumns() && !alguno; ++j) alguno = EsValido(m.Getvalue(i, j));
    if (!alguno) m.DeleteRow(i);
  }
}

// Only records the refusal; the caller has to return by itself, after clearing the distance
// matrix's data pointer if it is already set.
void RehusarConglomerados(TOperGen& op, const std::string& mensaje) {
  op.Error = true;
  op.ErrorMessage = mensaje;
}

// The flag y picks the label reader and has to agree with the list passed: true for ListaY, false
// for ListaX.
std::vector<std::string> EtiquetasDeLista(TOperGen& op, const ListaDeRol& lista, bool y) {
  std::vector<std::string> e;
  for (int i = 0; i < lista.Count(); ++i)
    e.push_back(y ? op.LeerListaYEtiqueta(i) : op.LeerListaXEtiqueta(i));
  return e;
}

// "Mostrar variables utilizadas": the internal names of the role's columns, as the operator's
// list writer takes them.
std::vector<std::string> NombresDeLista(TOperGen& op, const ListaDeRol& lista) {
  // An entry without a source column is skipped, so the result can be shorter than the role's list
  // and its positions need not match.
  std::vector<std::string> nombres;
  for (int i = 0; i < lista.Count(); ++i) {
    const int c = op.indice_en_fuente_datos_del_elemento_lista(lista, i);
    if (c >= 0 && op.FuenteDatos()) nombres.push_back(op.FuenteDatos()->LeerNombre(c));
  }
  return nombres;
}

// The pivot group moved to the head of the operator's group list, the others keeping their
// order; the list is no longer sorted.
void PivotePrimero(TOperGen& op, int q) {
  // The new order is built in a second list, with copies of the record vectors, because the old
  // list is still being read. A group without a vector keeps a null one. Sorting is switched off
  // on both lists, since a sorted list would order the pivot by its name again.
  TListaTratamientos& grupos = op.ListaTratamientos;
  TListaTratamientos nueva;
  nueva.SetSorted(false);
  nueva.SetCaseSensitive(grupos.CaseSensitive());
  const auto copia = [&grupos](int i) {
    const TVectorEntero* v = grupos.Objects(i);
    return v ? std::make_unique<TVectorEntero>(*v) : nullptr;
  };
  nueva.Add(grupos.Strings(q), copia(q));
  for (int i = 0; i < grupos.Count(); ++i)
    if (i != q) nueva.Add(grupos.Strings(i), copia(i));
  grupos.SetSorted(false);
  grupos.assignar(nueva);
}

// The state that the measures of one run share. It holds references only, so the operator, the
// options, the matrices and the graph collection must outlive it.
struct CorridaDeConglomerados {
  TOperGen& op;
  const TOpcionesConglomerados& o;
  TDistancia& distancias;
  TGraficos& graficos;
  TStatMatrix& datos;
  int omitidosPorMahalanobis = 0;

  void Jerarquico();
  void KMedias();
  void MostrarVariables() {
    if (!o.mostrarVariables || o.matrizProvista) return;
    op.MostrarListaDeVariables(std::string(TextoDe(Texto::CluVariables)),
                               NombresDeLista(op, op.ListaY));
    op.MostrarListaDeVariables(std::string(TextoDe(Texto::CriteriosDeClasificacion)),
                               NombresDeLista(op, op.ListaX));
  }
  void Guardar(int k, const std::string& metodo, const std::string& distancia,
               std::function<int(int)> conglomeradoDe) {
    // The labels are read from the operator at the moment of saving. conglomeradoDe gives the
    // cluster of an object by its number; the callers' lambdas hold references to their local
    // cluster objects, so it is valid only while those live.
    GuardarClasificacion(op, o,
                         {.k = k,
                          .metodo = metodo,
                          .distancia = distancia,
                          .variables = EtiquetasDeLista(op, op.ListaY, true),
                          .criterios = EtiquetasDeLista(op, op.ListaX, false),
                          .conglomeradoDe = std::move(conglomeradoDe)});
  }
};

void CorridaDeConglomerados::Jerarquico() {
  // With soloK there is one pass, at K; otherwise k runs from 2 to K, so K = 4 gives the cuts 2, 3
  // and 4. K = 1 without soloK leaves nothing to cut and returns at once.
  const int K = o.k;
  const int k0 = o.soloK ? K : 2;
  if (k0 > K) return;
  // One chart for every k: the tree is made once and cut at each k.
  THClusterChart chart;
  chart.GapB = 50;
  chart.paginar = o.paginar;
  chart.ShiftedClusterChartBase = o.correrOrigen;
  chart.Metodo = &op;
  chart.numerodedatosomitidos = omitidosPorMahalanobis;
  chart.ELCluster.FD = &distancias;
  THCluster& cluster = chart.ELCluster;
  TListaTratamientos delArbol;  // the group list as the tree knows it
  for (int k = k0; k <= K; ++k) {
    auto grafico = std::make_unique<TGrafico>();
    // Each cut draws into a graph of its own, while the chart and its tree carry over. These three
    // settings must be in place before the tree is built or cut.
    chart.Kmax = k;
    chart.ELGrafico = grafico.get();
    cluster.FNconglo = k;
    // The first pass fixes the pivot, the linkage and the tree; later passes only cut that tree
    // again.
    if (k == k0) {
      const int q = o.pivote.empty() ? -1 : op.ListaTratamientos.IndexOf(o.pivote);
      if (q >= 0) {
        // The matrix and the group list have to move together, as row i belongs to group i - 1 of
        // the list: a pivot at q = 3 is row 4 and goes to row 1. The index vectors are then
        // rebuilt from the new order.
        distancias.ReacomodarFilayColuna(q + 1, 1);
        PivotePrimero(op, q);
        op.GenerarIndicesDeTratamientosyCasos();
        cluster.SetPivote(1);
        cluster.NombrePivote = o.pivote;
      } else {
        cluster.SetPivote(-1);
        cluster.NombrePivote.clear();
      }
      chart.DatosEstandarizados = o.estandarizar;
      cluster.MetodoConglomerado = LinkageDelMetodo(o.metodo);
      // Taken after the pivot has moved and before the tree is made, because execute of the chart
      // may delete groups that lack distances. The end of each pass puts this full list back.
      chart.BuckupListaTratamiento.assignar(op.ListaTratamientos);
      if (o.dendrograma)
        chart.execute();
      else
        cluster.execute();
      // The list is kept as the tree left it, perhaps with fewer groups, so that object numbers
      // still meet the right names in later cuts.
      delArbol.SetSorted(false);
      delArbol.assignar(op.ListaTratamientos);
    } else {
      // The previous pass ended with the full list in place, so the tree's own list and its
      // indices return before anything is drawn or cut.
      op.ListaTratamientos.SetSorted(false);
      op.ListaTratamientos.assignar(delArbol);
      op.GenerarIndicesDeTratamientosyCasos();
      if (o.dendrograma)
        chart.DibujarOtroCorte();
      else
        cluster.construirgrupos();
    }
    // The tables come while the tree's list is still installed, since they look up names by the
    // tree's object numbers.
    chart.showresults();
    MostrarVariables();
    if (o.mostrarDistancias) MostrarDistanciasYUltrametricas(op, cluster);
    if (o.tablaDistancias)
      TablaDeDistanciasYCofeneticas(cluster, op.ListaTratamientos, distancias.getname());
    op.ListaTratamientos.SetSorted(false);
    op.ListaTratamientos.assignar(chart.BuckupListaTratamiento);
    if (o.guardarClasificacion)
      Guardar(k, cluster.ConglomeradoTipo(),
              Formatear(Texto::CluDescripcionDistancia, TextoDe(Texto::CluDistancia),
                        distancias.getname()),
              [&cluster](int i) { return cluster.GetConglomeradoID(i); });
    // The graph passes to the collection only when a dendrogram was drawn; otherwise it is
    // discarded at the end of the pass.
    if (o.dendrograma) graficos.AddGrafico(std::move(grafico));
  }
  op.GraphicMethod = o.dendrograma;
}

void CorridaDeConglomerados::KMedias() {
  // Modo 1 works on the data rows and Modo 0 on the distance matrix, which is not computed in the
  // first case.
  const bool grandes = KmeansGrandesMuestras(o);
  TKMeans km;
  km.Modo = grandes ? 1 : 0;
  km.T = grandes ? static_cast<TStatMatrix*>(&datos) : &distancias;
  // At least 2 clusters are asked for, but never more than there are rows: k = 10 on 6 rows gives
  // 6, and k = 1 gives 2.
  const int Kp = std::min(km.T->GetRows(), std::max(o.k, 2));
  // The chart compares heterogeneity over several k, so it needs the whole range and at least the
  // three points 2, 3 and 4.
  const bool grafico = Kp > 3 && !o.soloK;
  op.GraphicMethod = grafico;
  TResultado& r = *op.Resultado;
  r.SubTitle(Formatear(Texto::ConglomeradoDistancia, distancias.getname()));
  r.SubTitle(std::string(TextoDe(o.estandarizar ? Texto::ConglomeradoVariablesEstandarizadas
                                                : Texto::ConglomeradoVariablesNoEstandarizadas)));
  r.SubTitle(Formatear(Texto::ConglomeradoCasosLeidos, op.RegistrosDe.Count()));
  r.SubTitle(Formatear(Texto::ConglomeradoCasosOmitidos, op.casosomitidos));
  if (o.mostrarVariables && !o.matrizProvista)
    op.MostrarListaDeVariables(std::string(TextoDe(Texto::CluVariables)),
                               NombresDeLista(op, op.ListaY));

  std::unique_ptr<TGrafico> g;
  std::unique_ptr<TSerie> serie;
  if (grafico) {
    g = std::make_unique<TGrafico>();
    serie = CrearSerieGrafica(stDotPlot, g.get());
    serie->SetEtiqueta(std::string(TextoDe(Texto::CluKmeans)));
    serie->Fbrush.Color = TSerie::getpaleta(g->Count() + 1);
  }
  TBarradeProgreso progreso;
  if (!o.soloK) {
    progreso.setmin(0);
    progreso.setmax(Kp);
    progreso.setposicion(0);
    progreso.Show();
  }
  const std::string metodo(TextoDe(grandes ? Texto::CluKmeansGrandesMuestras : Texto::CluKmeans));
  const std::string distancia =
      grandes ? Formatear(Texto::CluDescripcionDistanciaAlCuadrado, TextoDe(Texto::CluDistancia),
                          TextoDe(Texto::DistEuclidea))
              : Formatear(Texto::CluDescripcionDistancia, TextoDe(Texto::CluDistancia),
                          distancias.getname());
  for (int k = o.soloK ? Kp : 2; k <= Kp; ++k) {
    if (!o.soloK) {
      progreso.setCaption(std::string(TextoDe(Texto::CluKmeans)) +
                          Formatear(Texto::CluPasoDeKmeans, k, Kp));
      progreso.setposicion(k);
    }
    km.N = k;
    // At least one starting configuration is tried, even when the option holds zero or less.
    km.configuracionesiniciales = std::max(1, o.configuracionesIniciales);
    km.execute();
    r.SubTitle("");
    r.BeginTable();
    r.AddStr(std::string(TextoDe(Texto::CluConglomerado)));
    r.AddStr(std::string(TextoDe(Texto::CluSSCD)));
    r.AddStr(std::string(TextoDe(Texto::CluN)));
    // Silhouettes are reported only in the distance mode. The same test guards the cells and the
    // total below, so each row keeps as many columns as the heading.
    if (km.Modo == 0) r.AddStr(std::string(TextoDe(Texto::CluSilueta)));
    for (int c = 1; c <= k; ++c) {
      r.InsertNewTableRow();
      r.AddInt(c);
      r.AddFloat(km.E.Getvalue(c));
      r.AddInt(km.Q.Getvalue(c));
      if (km.Modo == 0) r.AddFloat(km.Sp.Getvalue(c));
    }
    r.InsertNewTableRow();
    r.AddStr(std::string(TextoDe(Texto::CluTotal)));
    r.AddFloat(km.D);
    r.AddInt(km.T->GetRows());
    if (km.Modo == 0) r.AddFloat(km.Silueta.Media());
    r.EndTable();
    // When overwriting, only the requested k is saved instead of every step: with k = 5 the
    // partitions for 2, 3 and 4 are passed over. Without overwriting each one is saved.
    if (o.guardarClasificacion && (!o.sobrescribir || k == o.k))
      Guardar(k, metodo, distancia, [&km](int i) { return km.GetConglomeradoID(i); });
    if (grafico) {
      // One point per step: k across, and the total D of that partition as the height.
      auto* punto = TItemGrafico::Create<TDotplotItem>(serie.get());
      punto->setXX(k);
      punto->FDatos.Setvalue(1, km.D);
      punto->FCasos.Setvalue(1, k);
    }
  }
  if (!o.soloK) progreso.cerrar();
  // What follows only finishes the chart, whose graph and series exist just in this case.
  if (!grafico) return;
  serie->SetDefaultSize(8);
  serie->FConnector.SetVisible(true);
  serie->Update();
  g->AddSerie(std::move(serie));
  TEje& ejeX = *g->coordenadas->EjeX;
  ejeX.etiqueta->SetText(std::string(TextoDe(Texto::CluEjeConglomerados)));
  // The horizontal axis counts clusters, so it is whole-numbered and runs from 1 to Kp, although
  // the first point stands at 2.
  ejeX.LaEscala->SetTipo(tdEntero);
  ejeX.LaEscala->SetDecimales(0);
  ejeX.FTicks = Kp;
  ejeX.SetMin(1);
  ejeX.SetMax(Kp);
  g->coordenadas->PrimerEjeY().etiqueta->SetText(std::string(TextoDe(Texto::CluEjeHeterogeneidad)));
  g->FTipo = gtUnivariado;
  graficos.AddGrafico(std::move(g));
}

}  // namespace

// Without records the run is refused before it touches the distance matrix. The later refusals
// come after data is set, so they clear it first.
void AnalisisDeConglomerados(TOperGen& op, const TOpcionesConglomerados& o, TDistancia& distancias,
                             TGraficos& graficos) {
  if (op.RegistrosDe.Count() == 0) {
    RehusarConglomerados(op, std::string(TextoDe(Texto::NoHayDatosParaElConjuntoSeleccionado)));
    return;
  }
  op.AlgoritmoEjecutado = true;
  TStatMatrix datos;
  distancias.data = &datos;
  const bool grandes = KmeansGrandesMuestras(o);
  // Incomplete records are dropped on request, except for a supplied matrix, whose cells are
  // distances and not observations. K-means on the data drops them whatever the option says.
  const bool eliminar = (o.soloRegistrosCompletos && !o.matrizProvista) || grandes;
  // The groups of the partition in their sorted order, whatever a pivot made of them before.
  op.ListaTratamientos.SetSorted(true);
  if (!o.columnas) {
    op.CargarDatosPorFila(datos, o.tipoResumen, o.estandarizar, eliminar, true);
  } else {
    // Variables arrive as columns and are transposed below, because the distances are taken
    // between rows. A supplied matrix already has its objects on both sides: it only loses its
    // empty rows and must then be square.
    op.CargarDatosPorColumnas(datos, 0, o.estandarizar, eliminar);
    if (o.matrizProvista) {
      QuitarFilasVacias(datos);
      if (datos.GetRows() != datos.GetColumns()) {
        distancias.data = nullptr;
        RehusarConglomerados(op, std::string(TextoDe(Texto::CluMatrizNoCuadrada)));
        return;
      }
    } else {
      datos.transponer();
    }
  }

  CorridaDeConglomerados corrida{op, o, distancias, graficos, datos};
  for (const TMiDistancia& medida : o.medidas) {
    distancias.Tipo = medida.Ftipo;
    distancias.MITransformacion = medida.Ftransformacion;
    // The size limit looks at the rows because a square matrix grows with their square: 10000 rows
    // would mean 100 million cells.
    distancias.Almacenar = datos.GetRows() < 10000;
    if (medida.Ftipo == TTipoDistancia::Mahalanobis) {
      // The group means with the pooled within-group covariance of the raw values.
      const int n = op.RegistrosDe.Count();
      const int p = op.ListaY.Count();
      // Built again from the operator's columns, since datos may hold standardised values or group
      // summaries, while the covariance needs the raw records.
      TStatMatrix crudos;
      crudos.dim(n, p);
      for (int j = 1; j <= p; ++j) {
        const TvectorReal columna = op.ColumnaY(j);
        for (int i = 1; i <= n; ++i) crudos.Setvalue(i, j, columna.Getvalue(i));
      }
      crudos.ResetearFlags();
      TEstadisticaDescriptivaMultivariada estadisticas(
          op.ListaY, op.ListaTratamientos, op.RegistrosDe, op.IndiceCaso, op.IndiceTrat, &crudos);
      estadisticas.EliminarRegistrosIncompletos = eliminar;
      estadisticas.execute();
      if (estadisticas.MetodoError || estadisticas.error1 || estadisticas.error2) {
        // Without a usable group the statistics leave no message of their own.
        distancias.data = nullptr;
        RehusarConglomerados(op, estadisticas.MetodoErrorMessage.empty()
                                     ? std::string(TextoDe(Texto::GrupoConMenosDeDosObservaciones))
                                     : estadisticas.MetodoErrorMessage);
        return;
      }
      // Both results are copied out before the statistics object ends with this block. The rows of
      // datos become the group means, and the inverted covariance has to be ready before the
      // distances are executed.
      estadisticas.CovCN1.CopiarEn(distancias.invPooled);
      distancias.invPooled.GInvertir();
      estadisticas.MPorGrupo.CopiarEn(datos);
      corrida.omitidosPorMahalanobis = estadisticas.DatosEliminados;
    }
    distancias.ejecutarsilenciosamente = false;
    // K-means on the data never reads the matrix, so its computation is skipped.
    if (!grandes) distancias.execute();
    if (o.jerarquico)
      corrida.Jerarquico();
    else
      corrida.KMedias();
  }
  // datos ends with this function, so the dialog's matrix must not keep pointing at it.
  distancias.data = nullptr;
}

}  // namespace corvana

// The graph of the species accumulation curves: the run over a partition's dependent columns.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "charts/series_factory.h"
#include "charts/smoothed_series.h"
#include "core/missing_value.h"
#include "core/numeric/real_vector.h"
#include "core/resource_strings.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/progress_window.h"
#include "stats/descriptive/partition_graphs.h"
#include "stats/ecology/species_accumulation.h"
#include "texts/ecology.h"

namespace corvana {

namespace {

// A smoothed curve of the column's colour; its points come with CargarCurvaDeAcumulacion.
std::unique_ptr<TSerieSuavizada> CurvaDeAcumulacion(TGrafico& g, const std::string& etiqueta,
                                                    TColor color, bool punteada) {
  std::unique_ptr<TSerie> nueva = CrearSerieGrafica(stSmootedScatterPlot, &g);
  // The factory returns the base type, so ownership is released and taken up again under the
  // derived type. The cast is unchecked and relies on the series type requested above being a
  // TSerieSuavizada.
  std::unique_ptr<TSerieSuavizada> serie(static_cast<TSerieSuavizada*>(nueva.release()));
  serie->SetEtiqueta(etiqueta);
  serie->Fbrush.Color = color;
  serie->FConnector.Pen.Color = color;
  if (punteada) serie->FConnector.Pen.Style = psDot;
  serie->Settiposuavizado(stRegLocPonderada);
  return serie;
}

// Column 1 the curve's value at each sample size, column 2 the sample size; then the smooth.
void CargarCurvaDeAcumulacion(TSerieSuavizada& serie, const std::vector<double>& valores,
                              double fraccion) {
  const int n = static_cast<int>(valores.size());
  serie.datos.dim(n, 2);
  for (int L = 1; L <= n; ++L) {
    serie.datos.Setvalue(L, 1, valores[static_cast<std::size_t>(L - 1)]);
    serie.datos.Setvalue(L, 2, L);
  }
  serie.datos.ResetearFlags();
  // The span and the data must both be in place before execute, which computes the smooth from
  // them.
  serie.FPR1 = fraccion;
  serie.execute();
}

void FijarLimitesDeAcumulacion(TEje& eje, double maximo) {
  // Both edited marks are down while the limits are written and up afterwards, so the axis ends
  // with its two limits marked as set by hand. No decimals are shown because the axes count
  // species and records.
  eje.SetMinimoEditado(false);
  eje.SetMaximoEditado(false);
  eje.SetMin(0);
  eje.SetMax(maximo);
  eje.SetMinimoEditado(true);
  eje.SetMaximoEditado(true);
  eje.LaEscala->SetDecimales(0);
}

}  // namespace

void CurvasDeAcumulacionDeEspecies(TOperGen& op, const TOpcionesAcumulacion& o,
                                   TGraficos& coleccion, int& indiceDelGrafico) {
  // Read first, because a number with decimals raises an error here, before the remembered index
  // or any graph is touched.
  const int T = TrayectoriasPedidas(o.trayectorias);
  // The current count is the position the next added graph will take. With 2 graphs in the
  // collection the index becomes 2: the first partition finds no graph there and creates one, and
  // in shared mode the next finds 2 < 3 and draws into it.
  if (indiceDelGrafico < 0) indiceDelGrafico = coleccion.Count();
  const bool compartido = o.particionesEnElMismoGrafico;
  std::unique_ptr<TGrafico> nuevo;
  TGrafico* g = nullptr;
  if (compartido && indiceDelGrafico < coleccion.Count()) {
    g = coleccion.GetGrafico(indiceDelGrafico);
  } else {
    // The new graph belongs to this function until the end, so an error on the way discards it and
    // leaves the collection unchanged; g only points to it.
    nuevo = std::make_unique<TGrafico>();
    g = nuevo.get();
  }
  const std::string& clave = op.ClaveActiva();
  // This count must equal the length of each dependent column: S is sized by the column and later
  // read with n.
  const int n = op.RegistrosDe.Count();
  const double bajo = (100.0 - o.confianzaPorCiento) / 2;
  const std::string patron(TextoDe(Texto::AcumPercentil));
  const std::string textoBajo =
      Formatear(patron, RtlFormat::EscribirGeneral(bajo, currentdecimalseparator));
  const std::string textoAlto =
      Formatear(patron, RtlFormat::EscribirGeneral(100 - bajo, currentdecimalseparator));
  TBarradeProgreso progreso;
  for (int j = 1; j <= op.ListaY.Count(); ++j) {
    progreso.setmin(0);
    progreso.setmax(T);
    progreso.setCaption(clave.empty() ? Formatear(Texto::AcumGenerando, T)
                                      : Formatear(Texto::AcumGenerandoPara, T, clave));
    progreso.Show();
    const std::string etiqueta = op.LeerListaYEtiqueta(j - 1);
    const auto conClave = [&](const std::string& e) {
      return compartido ? EtiquetaConClave(e, clave) : e;
    };
    // The colour follows from the series already in the graph. Each column adds three, so in a new
    // graph the columns take palette entries 1, 4, 7 and so on, and the three curves of a column
    // share one colour.
    const TColor color = TSerie::getpaleta(g->Count() + 1);
    std::unique_ptr<TSerieSuavizada> curvas[] = {
        CurvaDeAcumulacion(*g, conClave(etiqueta), color, false),
        CurvaDeAcumulacion(*g, conClave(etiqueta + textoBajo), color, true),
        CurvaDeAcumulacion(*g, conClave(etiqueta + textoAlto), color, true)};

    int distintas = 0;
    const std::vector<int> especies = EspeciesDeLosRegistros(op.ColumnaY(j), distintas);
    // A partition without any identified species draws nothing for the column: its empty
    // series are removed below.
    if (distintas > 0 && n > 0) {
      const std::vector<int> S = TrayectoriasDeAcumulacion(especies, distintas, T, &progreso);
      // The same window now counts sample sizes instead of trajectories. The position returns to 0
      // before the maximum changes, since n can be smaller than T.
      progreso.setposicion(0);
      progreso.setmax(n);
      progreso.setCaption(std::string(TextoDe(Texto::AcumGraficando)));
      const TCurvasDeAcumulacion c =
          ResumenDeTrayectorias(S, T, n, o.confianzaPorCiento, &progreso);
      const double fraccion = FraccionDeSuavizado(n);
      CargarCurvaDeAcumulacion(*curvas[0], c.mediana, fraccion);
      CargarCurvaDeAcumulacion(*curvas[1], c.inferior, fraccion);
      CargarCurvaDeAcumulacion(*curvas[2], c.superior, fraccion);
    }
    // Empty curves are added too, which keeps the three palette steps per column; ownership passes
    // to the graph.
    for (auto& curva : curvas) g->AddSerie(std::move(curva));

    // The axis' maximum as the curves in the graph reach it, not the limit set for an earlier
    // column, which would raise the axis by 4 for every column drawn.
    double m = 0;
    // Every series in the graph counts, including those of earlier partitions in a shared graph,
    // so the axis also fits the curves already drawn. Empty series are passed over.
    for (int k = 0; k < g->Count(); ++k)
      if (const TSerie* serie = g->getSerie(k); serie->Count() > 0) m = std::max(m, serie->FYMAX);
    TCoordenadas& marco = *g->coordenadas;
    // A highest point of 11.3 is rounded to 11 and gives the limit 12. Rounding down cannot cut
    // the curve, as the limit is at least 1 above the rounded value.
    FijarLimitesDeAcumulacion(marco.PrimerEjeY(), LimiteDeEje(std::nearbyint(m)));
    FijarLimitesDeAcumulacion(*marco.EjeX, LimiteDeEje(n));
    // A shared graph holds several partitions, so there the key goes into the curve labels and not
    // into the title.
    if (!compartido && !clave.empty())
      g->Titulo->SetText(op.GetEncabezamientoClaveActiva() + clave);
  }
  // Runs from the last series to the first, because a deletion shifts the indexes of the series
  // after it.
  for (int s = g->Count() - 1; s >= 0; --s)
    if (TSerie* serie = g->getSerie(s); serie->Count() == 0) g->DeleteSerie(serie, false);
  // A reused graph is already in the collection and leaves nuevo empty, so it is not added twice.
  if (nuevo) coleccion.AddGrafico(std::move(nuevo));
  progreso.Hide();
  op.GraphicMethod = true;
}

}  // namespace corvana

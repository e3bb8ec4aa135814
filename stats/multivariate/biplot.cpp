/*
 * Builds one graph for a pair of axes in a single pass whose order matters. The row points are
 * split into one series per colour group, each point carrying an arrow end, and they are followed
 * by the column points multiplied by escala and, if asked for, the line of their mean vector. That
 * line takes its ends from the axis limits, so it comes after the other series, and the common
 * square limits are set last. The graph is held locally until the end, when the collection takes
 * it over. The helpers supply column means over lists of 1-based rows, used for both the centroids
 * and the mean vector.
 */
#include "stats/multivariate/biplot.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "analysis/analysis_operator.h"
#include "charts/axis.h"
#include "charts/biplot_series.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "core/missing_value.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/text_helpers.h"
#include "stats/descriptive/partition_graphs.h"
#include "stats/multivariate/spanning_tree_series.h"
#include "texts/multivariate.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// An empty row list gives 0 instead of a division by zero, so a colour group without rows has its
// centroid at the origin.
double MediaDeColumnaDelBiplot(const Tmatriz& m, int j, const std::vector<int>& filas) {
  double suma = 0;
  for (const int r : filas) suma += m.Getvalue(r, j);
  return filas.empty() ? 0.0 : suma / static_cast<double>(filas.size());
}

// Rows are 1-based and positions 0-based: n = 3 gives {1, 2, 3}, and n = 0 an empty list.
std::vector<int> TodasLasFilasDelBiplot(int n) {
  std::vector<int> filas(static_cast<std::size_t>(n));
  for (int r = 1; r <= n; ++r) filas[static_cast<std::size_t>(r - 1)] = r;
  return filas;
}

}  // namespace

std::vector<TDireccion> CentroidesDeGruposDeColor(
    const Tmatriz& m, int i, int j, const std::vector<std::vector<int>>& filasDelGrupo) {
  std::vector<TDireccion> centroides;
  if (filasDelGrupo.size() < 2) {
    const std::vector<int> todas = TodasLasFilasDelBiplot(m.GetRows());
    centroides.push_back(
        {MediaDeColumnaDelBiplot(m, i, todas), MediaDeColumnaDelBiplot(m, j, todas)});
  } else {
    // A group without rows still adds an entry, which keeps centroid g lined up with colour group
    // g for the lookup in show.
    for (const std::vector<int>& filas : filasDelGrupo)
      centroides.push_back(
          {MediaDeColumnaDelBiplot(m, i, filas), MediaDeColumnaDelBiplot(m, j, filas)});
  }
  return centroides;
}

// Reads the coordinates already stored in the item, so it must run after both have been set. Zero
// counts as right and as up.
void TBiplot::optimazarposiciondelosrotulos(TItemGrafico& item) {
  const bool derecha = item.getxx() >= 0;
  const bool arriba = item.GetYY() >= 0;
  if (derecha) {
    item.posicionrelativaEtiqueta = arriba ? 1 : 7;
  } else {
    item.posicionrelativaEtiqueta = arriba ? -1 : 5;
  }
}

std::string TBiplot::TituloDeEje(int eje, double p) const {
  const bool conCP = graficoparacomponentesprincipales;
  // A negative share selects the title without a percentage. Otherwise the share is scaled by 100
  // and written with one decimal: 0.25 becomes 25.0.
  if (p < 0) return Formatear(conCP ? Texto::ACPComponente : Texto::BiplotEje, eje);
  return Formatear(conCP ? Texto::BiplotEjeCPConPorcentaje : Texto::BiplotEjeConPorcentaje, eje,
                   RtlFormat::EscribirFijo(100 * p, 1, currentdecimalseparator)) +
         std::string(TextoDe(Texto::BiplotCierreDePorcentaje));
}

void TBiplot::show(int i, int j, double pi, double pj) {
  auto nuevo = std::make_unique<TGrafico>();
  TGrafico& G = *nuevo;
  TEje& ejeX = *G.coordenadas->EjeX;
  TEje& ejeY = G.coordenadas->PrimerEjeY();
  // One negative share is enough to drop the percentage from both titles, so the axes are never
  // titled in different styles.
  const bool sinPorcentajes = pi < 0 || pj < 0;
  const auto titularEjes = [&] {
    ejeX.etiqueta->SetText(TituloDeEje(i, sinPorcentajes ? -1 : pi));
    ejeY.etiqueta->SetText(TituloDeEje(j, sinPorcentajes ? -1 : pj));
  };

  if (plotMST) {
    auto arbol = std::make_unique<TMSpanningTree>(&G);
    // The tree only borrows cp while it is computed. The pointer is cleared afterwards because the
    // graph can outlive this builder.
    arbol->Datos = &cp;
    TMSpanningTree& hecho = TMSpanningTree::execute(std::move(arbol), i, j);
    hecho.Datos = nullptr;
    hecho.SetDefaultSize(0);
    hecho.Update();
  }

  // One series of row points per colour group, in the order of the operator's colour list.
  const int n = cp.GetRows();
  // Without an operator, or with an empty colour list, there is still one group, so index 0 is
  // valid everywhere below.
  const int grupos = Metodo ? std::max(1, static_cast<int>(Metodo->ListaColores.size())) : 1;
  const std::string etiquetaDelBiplot = Formatear(Texto::BiplotSerie, i, j);
  std::vector<std::unique_ptr<TSerie>> series;
  for (int g = 0; g < grupos; ++g) {
    auto serie = std::make_unique<TSerie>(&G);
    serie->SetTipo(StScatterPlotVectores);
    serie->FVectores.Pen.Style = psDot;
    serie->Fbrush.Color = TSerie::getpaleta(g + 1);
    std::string etiqueta = etiquetaDelBiplot;
    if (grupos > 1) etiqueta += ":" + Compactar(Metodo->ListaColores[static_cast<std::size_t>(g)]);
    serie->SetEtiqueta(etiqueta);
    series.push_back(std::move(serie));
  }
  // The colour group of each row; a row outside the colour list goes with the first one.
  const auto grupoDe = [&](int r) {
    if (color.Count() == 0) return 0;
    const int g = color.Getvalue(r);
    return g >= 0 && g < grupos ? g : 0;
  };

  // Centroids: of all rows with fewer than two colour groups, else of each group's rows.
  std::vector<std::vector<int>> filasDelGrupo(static_cast<std::size_t>(grupos));
  // Each row lands in exactly one list. The loading loop calls the same grupoDe, so the sizes
  // announced to the series match the points they receive.
  for (int r = 1; r <= n; ++r) filasDelGrupo[static_cast<std::size_t>(grupoDe(r))].push_back(r);
  const std::vector<TDireccion> centroides = CentroidesDeGruposDeColor(cp, i, j, filasDelGrupo);

  // The mean vector of the column points; at the origin it gives no projection.
  const std::vector<int> variables = TodasLasFilasDelBiplot(av.GetRows());
  const double mx = MediaDeColumnaDelBiplot(av, i, variables);
  const double my = MediaDeColumnaDelBiplot(av, j, variables);
  // Squared length of the mean vector and the divisor of the projection, hence the test for a
  // positive value before projecting.
  const double norma = mx * mx + my * my;
  const bool proyectar = proyect2averageENV && norma > 0;

  for (int g = 0; g < grupos; ++g)
    series[static_cast<std::size_t>(g)]->PrepararParaCargarDatos(
        static_cast<int>(filasDelGrupo[static_cast<std::size_t>(g)].size()));
  for (int r = 1; r <= n; ++r) {
    const int g = grupoDe(r);
    TSerie& serie = *series[static_cast<std::size_t>(g)];
    TItemGrafico* punto = TItemGrafico::Create<TScatterplotItem>(&serie);
    const double x = cp.Getvalue(r, i);
    const double y = cp.Getvalue(r, j);
    punto->setXX(x);
    punto->FDatos.Setvalue(1, y);
    std::string rotulo;
    // A list shorter than the number of rows leaves the later points without a label. The group
    // names step in only when the list is completely empty.
    if (static_cast<std::size_t>(r) <= etiquetasfilas.size())
      rotulo = SacarEspacio(etiquetasfilas[static_cast<std::size_t>(r - 1)]);
    if (Metodo && r <= Metodo->ListaTratamientos.Count()) {
      // The group's list holds positions among the operator's records. RegistrosDe turns each into
      // a record number, which is what the point keeps as its cases.
      if (const TVectorEntero* casos = Metodo->ListaTratamientos.Objects(r - 1))
        for (int q = 1; q <= casos->Count(); ++q)
          punto->FCasos.Setvalue(q, Metodo->RegistrosDe.Getvalue(casos->Getvalue(q)));
      if (etiquetasfilas.empty()) rotulo = SacarEspacio(Metodo->ListaTratamientos.Strings(r - 1));
    }
    punto->SetRotulo(rotulo);
    if (proyectar) {
      // Orthogonal projection of (x, y) on (mx, my). For the point (2, 1) and the mean (3, 4),
      // norma is 25 and the arrow ends at (30 / 25, 40 / 25) = (1.2, 1.6).
      punto->vector.Direccion = {(x * mx * mx + y * mx * my) / norma,
                                 (x * mx * my + y * my * my) / norma};
    } else if (color.Count() > 0) {
      // With a single group there is one centroid, at index 0. With more, there is one per group,
      // so g indexes it directly.
      punto->vector.Direccion = centroides[grupos < 2 ? 0 : static_cast<std::size_t>(g)];
    }
    optimazarposiciondelosrotulos(*punto);
  }
  // Each series is finished before AddSerie takes it. The pointers in this vector are empty
  // afterwards, so nothing below may use them.
  for (std::unique_ptr<TSerie>& serie : series) {
    if (proyectar) serie->FVectores.visible = true;
    serie->FIdentificador.Tipo = idalfa;
    serie->FIdentificador.SetVisible(mostraridentificadoresdecasos);
    serie->Update();
    G.AddSerie(std::move(serie));
  }

  titularEjes();
  ejeY.etiqueta->setEditado(true);

  // The column points, with arrows from the origin.
  auto variablesSerie = std::make_unique<TSerieGraficaBiplot>(&G);
  TSerieGraficaBiplot& columnas = *variablesSerie;
  columnas.SetTipo(stbiplot);
  // The colour follows the number of series already in the graph: with a tree and two groups that
  // is 3, so the column points get colour 4.
  columnas.Fbrush.Color = TSerie::getpaleta(G.Count() + 1);
  columnas.SetEtiqueta(etiquetaDelBiplot + std::string(TextoDe(Texto::BiplotSeparadorDeVariables)) +
                       std::string(TextoDe(Texto::Variables)));
  // Three times the root of the mean weight of the two axes: weights 5 and 3 give 3 * sqrt(4) = 6.
  // The result overwrites the field, so it is recomputed for each pair of axes and stays readable
  // after the call.
  if (EscalaAutomatica) escala = 3 * std::sqrt((w.Getvalue(i) + w.Getvalue(j)) / 2);
  const int p = av.GetRows();
  columnas.PrepararParaCargarDatos(p);
  for (int r = 1; r <= p; ++r) {
    TItemGrafico* punto = TItemGrafico::Create<TScatterplotItem>(&columnas);
    punto->setXX(av.Getvalue(r, i) * escala);
    punto->FDatos.Setvalue(1, av.Getvalue(r, j) * escala);
    // The case number of a column point is its row in av, thus a variable and not a data record.
    punto->FCasos.Setvalue(1, r);
    std::string rotulo;
    if (static_cast<std::size_t>(r) <= etiquetascolumnas.size())
      rotulo = SacarEspacio(etiquetascolumnas[static_cast<std::size_t>(r - 1)]);
    else if (etiquetascolumnas.empty() && Metodo)
      rotulo = SacarEspacio(Metodo->LeerListaYEtiqueta(r - 1));
    punto->SetRotulo(rotulo);
    punto->vector.Direccion = {0, 0};
    optimazarposiciondelosrotulos(*punto);
    punto->Etiqueta().SetDefaultPos(true);
  }
  columnas.FConnector.SetVisible(true);
  columnas.FIdentificador.Tipo = idalfa;
  columnas.FIdentificador.SetVisible(true);
  columnas.Update();
  G.AddSerie(std::move(variablesSerie));

  // The line of the mean vector across the plot: along y = (my / mx) x over the horizontal
  // range, or the vertical axis when mx is 0; the item at the end the vector points to.
  if (proyectar) {
    auto media = std::make_unique<TSerie>(&G);
    media->SetTipo(StScatterPlotVectores);
    media->FVectores.Pen.Style = psSolid;
    media->Fbrush.Color = TSerie::getpaleta(G.Count() + 1);
    media->SetEtiqueta(Formatear(Texto::BiplotFormatoVectorMedio,
                                 std::string(TextoDe(Texto::BiplotVectorMedio)),
                                 std::string(TextoDe(Texto::Variables))));
    media->PrepararParaCargarDatos(1);
    TItemGrafico* punto = TItemGrafico::Create<TScatterplotItem>(media.get());
    TDireccion extremo, origen;
    // With mx = 2, my = 1 and a horizontal range of -4 to 6, s is 0.5: the item sits at (6, 3) and
    // its arrow reaches back to (-4, -2). A negative mx swaps the two ends.
    if (mx != 0) {
      const double s = my / mx;
      const double xmin = ejeX.FMin;
      const double xmax = ejeX.FMax;
      extremo = mx > 0 ? TDireccion{xmax, s * xmax} : TDireccion{xmin, s * xmin};
      origen = mx > 0 ? TDireccion{xmin, s * xmin} : TDireccion{xmax, s * xmax};
    } else {
      // my cannot be 0 here, because proyectar requires a mean vector of positive length.
      const double ymin = ejeY.FMin;
      const double ymax = ejeY.FMax;
      extremo = my > 0 ? TDireccion{0, ymax} : TDireccion{0, ymin};
      origen = my > 0 ? TDireccion{0, ymin} : TDireccion{0, ymax};
    }
    punto->setXX(extremo.x);
    punto->FDatos.Setvalue(1, extremo.y);
    punto->vector.Direccion = origen;
    media->FIdentificador.SetVisible(false);
    media->FVectores.visible = true;
    media->Update();
    G.AddSerie(std::move(media));
  }

  if (Metodo && !Metodo->ClaveActiva().empty()) G.Titulo->SetText(TituloDeParticion(*Metodo));
  // Written again once all series are in, so the titles end with this text whatever adding them
  // did.
  titularEjes();

  // Every series takes the smallest size among them.
  double menor = 1e30;
  for (int s = 0; s < G.Count(); ++s) {
    const double tamanio = G.getSerie(s)->FSize;
    if (EsValido(tamanio)) menor = std::min(menor, tamanio);
  }
  // If no series has a valid size, menor is still 1e30 and the sizes stay as they are.
  if (menor < 1e30)
    for (int s = 0; s < G.Count(); ++s)
      G.getSerie(s)->FSize = static_cast<int>(std::nearbyint(menor));
  // The margins at the left and bottom equal the size of the first item of series 0, which is the
  // tree when plotMST is on. An empty first series leaves them unchanged.
  if (const TSerie* primera = G.getSerie(0); primera && primera->Count() > 0) {
    const int desplazamiento = primera->GetItem(0)->GetSize();
    G.coordenadas->FShiftLeft = desplazamiento;
    G.coordenadas->FShiftBottom = desplazamiento;
  }
  ejeX.etiqueta->setEditado(true);
  ejeY.etiqueta->setEditado(true);

  // Square limits, symmetric about the origin.
  const TRangoSimetrico rango = RangoSimetricoDelBiplot(ejeX.FMin, ejeX.FMax, ejeY.FMin, ejeY.FMax);
  for (TEje* eje : {&ejeX, static_cast<TEje*>(&ejeY)}) {
    eje->SetMin(rango.minimo);
    eje->SetMax(rango.maximo);
  }
  // Without a collection the graph is destroyed on return, and an automatically computed escala is
  // all that remains of the call.
  if (Graficos) Graficos->AddGrafico(std::move(nuevo));
}

}  // namespace corvana

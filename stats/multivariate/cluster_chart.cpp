/*
 * Draws the tree of a hierarchical clustering as a dendrogram, optionally with one page per
 * cluster, and writes the heading of its results. Objects lacking distances are removed first,
 * from the matrix and the operator's group list together, so that object numbers and names keep
 * matching. The drawing then follows the merges in order, moving the end of each object's branch
 * as it goes, and puts every segment in the series of its cluster or in a black one for the links
 * between clusters. The pages are copied from those series and recognise leaves by an empty label
 * set while drawing. A further cut reuses the tree, so the full execution must come before it.
 */
#include "stats/multivariate/cluster_chart.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "analysis/analysis_operator.h"
#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "charts/series_copy.h"
#include "charts/series_factory.h"
#include "core/color.h"
#include "core/missing_value.h"
#include "core/platform/utf8.h"
#include "core/resource_strings.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/number_text.h"
#include "core/services/text_helpers.h"
#include "texts/multivariate.h"

namespace corvana {

namespace {

// The series name of the linkage: its first 20 characters.
std::string NombreCorto(const std::string& texto) {
  // Cuts by code points and not bytes, because an accented letter takes more than one byte in
  // UTF-8 and could be split.
  const std::u32string codigos = utf8::Codigos(texto);
  return utf8::Texto(std::u32string_view(codigos).substr(0, 20));
}

// An item's label of its own: shown as it stands whatever the series' label kind says; an
// empty one shows nothing.
void EtiquetaPropia(TItemGrafico& item, const std::string& texto) {
  // The edited mark set at the end is what EsEtiquetaPropia looks for, also when the text is
  // empty.
  item.SetRotulo(texto);
  TTitulo& e = item.Etiqueta();
  e.SetText(texto);
  e.setEditado(true);
}

// An item whose label has not been made counts as having none of its own.
bool EsEtiquetaPropia(const TItemGrafico& item) {
  const TTitulo* e = item.EtiquetaHecha();
  return e != nullptr && e->FEditado;
}

// A leaf branch is the first item drawn for its object, the one with an empty label of its
// own; the pages trim their categories to these.
bool EsRamaDeHoja(const TItemGrafico& item) {
  // The empty text is what tells a leaf from an inner branch, which carries its support value as
  // text. Labelling leaves in the drawing would therefore break the trimming of the pages.
  return EsEtiquetaPropia(item) && item.EtiquetaHecha()->FText.empty();
}

}  // namespace

// --- Omitted objects -------------------------------------------------------------------------

void THClusterChart::OmitirIncompletos() {
  casosomitidos.clear();
  TDistancia& d = *ELCluster.FD;
  const int n = d.GetRows();
  // Counts the missing distances of each object, 1-based. If object 3 of 4 has no data, it misses
  // 3 and the others 1 each, so the pairs (1,3), (2,3) and (3,4) all pick object 3 and the rest
  // stay.
  std::vector<int> faltan(static_cast<std::size_t>(n) + 1, 0);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      if (j != i && !EsValido(d.Getvalue(i, j))) ++faltan[i];
  // Of each pair without a distance, the object missing more of its distances goes (q when
  // both miss as many): an object without data then goes alone, instead of all the others.
  std::vector<int> omitidos;
  std::vector<std::uint8_t> fuera(static_cast<std::size_t>(n) + 1, 0);
  for (int p = 1; p < n; ++p)
    for (int q = p + 1; q <= n; ++q) {
      if (EsValido(d.Getvalue(p, q))) continue;
      const int o = faltan[p] > faltan[q] ? p : q;
      // An object can be picked by several pairs but is listed once, as a second deletion would
      // remove a neighbour.
      if (fuera[o]) continue;
      fuera[o] = 1;
      omitidos.push_back(o);
      // The name is taken now, while the object's number still fits the group list.
      casosomitidos.push_back(Metodo->ListaTratamientos.Strings(o - 1));
    }
  if (omitidos.empty()) return;
  // From the highest number down, so that the numbers of the others stay valid.
  std::sort(omitidos.begin(), omitidos.end(), std::greater<>());
  for (const int o : omitidos) {
    d.DeleteColumn(o);
    d.DeleteRow(o);
  }
  // The group list shrinks in step with the matrix, so row i still belongs to entry i - 1. The
  // operator's indices are rebuilt afterwards from the shorter list.
  for (const int o : omitidos) Metodo->ListaTratamientos.Delete(o - 1);
  Metodo->GenerarIndicesDeTratamientosyCasos();
}

// --- The dendrogram --------------------------------------------------------------------------

void THClusterChart::execute() {
  // Omission comes before the tree, which needs a distance for each pair. The series pointers are
  // dropped at the end because the graph owns the series and leaves with its own owner.
  OmitirIncompletos();
  ELCluster.execute();
  Dibujar();
  if (paginar && series_.size() > 1) Paginar();
  series_.clear();
}

// Needs a tree already built by execute, and ELGrafico set to a fresh graph. It only regroups the
// objects for the new number of clusters and draws again.
void THClusterChart::DibujarOtroCorte() {
  ELCluster.construirgrupos();
  Dibujar();
  if (paginar && series_.size() > 1) Paginar();
  series_.clear();
}

std::string THClusterChart::SubtituloDelGrafico() const {
  std::string s = Formatear(Texto::ConglomeradoDistancia, ELCluster.FD->getname());
  if (!Metodo->ClaveActiva().empty())
    s += std::string(TextoDe(Texto::DendrogramaSeparadorDeClave)) + Metodo->ClaveActiva();
  return s;
}

void THClusterChart::Dibujar() {
  THCluster& c = ELCluster;
  TGrafico& g = *ELGrafico;
  const int n = c.dcopia.GetRows();
  // A single cluster needs no colours: G becomes 0 and everything goes to the black series 0.
  const int G = c.FNconglo > 1 ? c.FNconglo : 0;

  std::vector<std::unique_ptr<TSerie>> series;
  for (int s = 0; s <= G; ++s) {
    std::unique_ptr<TSerie> serie = CrearSerieGrafica(stTreePlot, &g);
    serie->SetDefaultSize(0);
    if (s == 0) {
      serie->Fbrush.Color = clBlack;
      serie->SetEtiqueta(NombreCorto(c.ConglomeradoTipo()));
      serie->FLeyendaVisible = false;
    } else {
      // The colours go on from the series already in the graph: in an empty one, cluster 1 takes
      // palette entry 0 and cluster 2 entry 1.
      serie->Fbrush.Color = TSerie::getpaleta(g.Count() + s - 1);
      serie->SetEtiqueta(Formatear(Texto::DendrogramaSerieDeConglomerado, s));
    }
    serie->FVectores.visible = true;
    serie->FVectores.Pen.Color = serie->Fbrush.Color;
    serie->FIdentificador.Tipo = idX;
    serie->FIdentificador.SetVisible(true);
    series.push_back(std::move(serie));
  }

  // The leaves may start just below the smallest distance instead of at the base set before: a
  // minimum of 10 starts them at 9. A negative result is cut to 0.
  if (ShiftedClusterChartBase) ClusterChartBase = std::max(0.0, 0.9 * c.FD->distanciaminima);
  const auto un = static_cast<std::size_t>(n) + 1;
  // Indexed by object number from 1. x and y hold where the object's branch has reached so far,
  // and soporte the support of its latest merge.
  std::vector<double> x(un, MissingValue), y(un, MissingValue), soporte(un, 0.0);
  std::vector<int> dibujos(un, 0);  // how often each object's branch was drawn

  std::vector<int> orden = c.OrdenDeHojas();
  if (orden.empty() && n == 1) orden.push_back(1);  // one object, no merge: one leaf
  hojas_.clear();
  for (const int hoja : orden) {
    // Leaves take the positions 0, 1, 2 and so on in tree order, which are also their indices in
    // hojas_ and so in the axis categories.
    y[hoja] = static_cast<double>(hojas_.size());
    x[hoja] = ClusterChartBase;
    hojas_.push_back(Compactar(Metodo->ListaTratamientos.Strings(hoja - 1)));
  }

  // The sizes of the groups; a single member's own branch is drawn in its group's colour
  // once, after which its size reads 0.
  std::vector<int> tamanio(static_cast<std::size_t>(G) + 1, 0);
  const auto grupo = [&](int objeto) { return G > 0 ? c.GetConglomeradoID(objeto) : 0; };
  for (int i = 1; i <= n; ++i)
    if (grupo(i) >= 1 && grupo(i) <= G) ++tamanio[grupo(i)];

  // Draws a horizontal segment from the branch's present end to hasta. The first one for an object
  // is its leaf and gets the empty label; later ones show the support of the merge they come from,
  // so soporte must be updated only after the call.
  const auto rama = [&](int serie, int objeto, double hasta) {
    auto* item = TItemGrafico::Create<TScatterplotItem>(series[serie].get());
    item->setXX(x[objeto]);
    item->FDatos.Setvalue(1, y[objeto]);
    item->vector.Direccion = {hasta, y[objeto]};
    if (dibujos[objeto] == 0)
      EtiquetaPropia(*item, std::string());
    else if (EsValido(soporte[objeto]))
      EtiquetaPropia(*item, pvalortostring(soporte[objeto]));
    ++dibujos[objeto];
  };
  // Reads no further than the shortest of the three merge lists.
  const int fusiones = std::min({c.NA.Count(), c.NB.Count(), c.H.Count()});
  // After each merge, object a stands for the joined cluster. Leaves at 0 and 1 joined leave y[a]
  // at 0.5; joining that with a leaf at 2 moves it to 1.25.
  for (int k = 1; k <= fusiones; ++k) {
    const int a = c.NA.Getvalue(k);
    const int b = c.NB.Getvalue(k);
    const double h = c.H.Getvalue(k);
    const int ga = grupo(a);
    const int gb = grupo(b);
    // A merge inside one cluster is drawn in that cluster's series, and a merge between clusters
    // in series 0.
    const bool juntos = G > 0 && ga == gb && ga >= 1 && ga <= G;
    const int union_ = juntos ? ga : 0;
    int serieA = union_, serieB = union_;
    // A cluster of one member has no inner merge, so its only coloured piece is its leaf branch.
    // Its size is then zeroed, because the same object number may stand for a joined cluster in
    // later merges, whose branches must stay black.
    if (!juntos && G > 0) {
      if (ga >= 1 && ga <= G && tamanio[ga] == 1) {
        serieA = ga;
        tamanio[ga] = 0;
      }
      if (gb >= 1 && gb <= G && tamanio[gb] == 1) {
        serieB = gb;
        tamanio[gb] = 0;
      }
    }
    rama(serieA, a, h);
    x[a] = h;
    soporte[a] = c.BP.Getvalue(k);
    // The vertical joint needs both heights as they were before the merge, so it comes before y[a]
    // is averaged.
    auto* linea = TItemGrafico::Create<TLinePlotItem>(series[union_].get());
    linea->setXX(h);
    linea->FDatos.Setvalue(1, y[a]);
    linea->vector.Direccion = {h, y[b]};
    y[a] = (y[a] + y[b]) / 2;
    rama(serieB, b, h);
    x[b] = h;
    soporte[b] = c.BP.Getvalue(k);
  }
  // The root, object 1, where its branch ends.
  if (n >= 1) {
    // The point has no length, as its vector ends where it starts; it is there to carry the
    // support of the last merge.
    auto* raiz = TItemGrafico::Create<TScatterplotItem>(series[0].get());
    raiz->setXX(x[1]);
    raiz->FDatos.Setvalue(1, y[1]);
    raiz->vector.Direccion = {x[1], y[1]};
    // A whole position at distance 0 is taken for an object that never merged, which has no
    // support to show.
    const bool sinRama = y[1] == static_cast<int>(y[1]) && x[1] == 0;
    if (!sinRama && EsValido(soporte[1])) EtiquetaPropia(*raiz, pvalortostring(soporte[1]));
  }

  TEjeX& ejeX = *g.coordenadas->EjeX;
  ejeX.etiqueta->SetText(std::string(TextoDe(Texto::DendrogramaEjeDistancia)));
  ejeX.etiqueta->SetVisible(false);
  g.Titulo->SetText(c.ConglomeradoTipo());
  g.SubTitulo->SetText(SubtituloDelGrafico());
  series_.clear();
  for (std::unique_ptr<TSerie>& serie : series) {
    serie->Update();
    // The plain pointer is kept before ownership moves to the graph; it remains good while the
    // graph keeps the series. Paginar reads the series through it.
    series_.push_back(serie.get());
    g.AddSerie(std::move(serie));
  }
  ejeX.LaEscala->SetTipo(tdReal);
  ejeX.SetMin(ClusterChartBase);
  TEje& ejeY = g.coordenadas->PrimerEjeY();
  ejeY.LaEscala->SetTipo(tdCategoria);
  ejeY.ListaCategorias = hojas_;
  ejeY.FTicks = n + 2;
  ejeY.etiqueta->SetText("");
  ejeY.SetVisible(false);
  g.FTipo = gtMultivariado;
}

void THClusterChart::Paginar() {
  // Starts at 1, since series 0 holds the links between clusters and gets no page.
  for (std::size_t s = 1; s < series_.size(); ++s) {
    auto pagina = std::make_unique<TGrafico>();
    const TSerie& original = *series_[s];
    TSerie& copia = *CopiarSerieAlGrafico(original, *pagina);
    // The series record does not carry the mark of a label of the item's own: the copies'
    // labels take it again, so leaves stay unlabelled and are found below.
    for (int i = 0; i < original.Count() && i < copia.Count(); ++i)
      if (EsEtiquetaPropia(*original.GetItem(i)))
        EtiquetaPropia(*copia.GetItem(i), original.GetItem(i)->EtiquetaHecha()->FText);
    // A one-member cluster has just its leaf branch, so a second point at the same height is added
    // and joined to it by the connector.
    if (copia.Count() == 1) {
      const TItemGrafico& unico = *copia.GetItem(0);
      auto* extra = TItemGrafico::Create<TScatterplotItem>(&copia);
      extra->setXX(1);
      extra->FDatos.Setvalue(1, unico.GetYY());
      extra->vector.Direccion = {1, unico.GetYY()};  // a point, without a segment of its own
      copia.FConnector.SetVisible(true);
    }
    // The categories the page's leaf branches span, the first of them moved to position 0.
    double desde = MissingValue, hasta = MissingValue;
    // Only leaf branches count, because inner branches lie at averaged heights that name no
    // category.
    for (int i = 0; i < copia.Count(); ++i) {
      const TItemGrafico& item = *copia.GetItem(i);
      if (!EsRamaDeHoja(item)) continue;
      const double v = item.GetYY();
      desde = EsValido(desde) ? std::min(desde, v) : v;
      hasta = EsValido(hasta) ? std::max(hasta, v) : v;
    }
    std::vector<std::string> categorias;
    // Leaves at positions 3 to 5 take the entries 3, 4 and 5 of hojas_ and move down by 3, to 0 to
    // 2. Without a leaf the page keeps its heights and has no categories.
    if (EsValido(desde)) {
      const auto primera = static_cast<std::size_t>(desde);
      const auto ultima = std::min(static_cast<std::size_t>(hasta), hojas_.size() - 1);
      categorias.assign(hojas_.begin() + static_cast<std::ptrdiff_t>(primera),
                        hojas_.begin() + static_cast<std::ptrdiff_t>(ultima) + 1);
      // Start and end of each segment move by the same amount, so the shape is kept; the distances
      // along x do not change.
      for (int i = 0; i < copia.Count(); ++i) {
        TItemGrafico& item = *copia.GetItem(i);
        item.FDatos.Setvalue(1, item.FDatos.Getvalue(1) - desde);
        item.vector.Direccion.y -= desde;
      }
    }
    TCoordenadas& marco = *pagina->coordenadas;
    marco.EjeX->ResetMinMax();
    marco.PrimerEjeY().ResetMinMax();
    copia.Update();
    pagina->Titulo->SetText(Formatear(Texto::DendrogramaPaginaDeGrupo, static_cast<int>(s)));
    pagina->SubTitulo->SetText(SubtituloDelGrafico());
    marco.EjeX->LaEscala->SetTipo(tdReal);
    marco.EjeX->SetMin(0);
    TEje& ejeY = marco.PrimerEjeY();
    ejeY.LaEscala->SetTipo(tdCategoria);
    ejeY.ListaCategorias = std::move(categorias);
    pagina->FTipo = gtMultivariado;
    Graficos->AddGrafico(std::move(pagina));
  }
}

// --- The result header -----------------------------------------------------------------------

void THClusterChart::showresults() {
  TResultado& r = *Metodo->Resultado;
  const THCluster& c = ELCluster;
  std::string titulo = c.ConglomeradoTipo();
  // Pivots are numbered from 1, so the -1 set for a run without one adds nothing to the title.
  if (c.FPivote >= 1) titulo += Formatear(Texto::ConglomeradoPivote, Compactar(c.NombrePivote));
  r.Title(titulo);
  r.SubTitle(Formatear(Texto::ConglomeradoDistancia, c.FD->getname()));
  const double cofenetica = c.GetCorrCof();
  // Without a valid cophenetic correlation its line is left out.
  if (EsValido(cofenetica))
    r.SubTitle(Formatear(Texto::ConglomeradoCorrelacionCofenetica,
                         RtlFormat::EscribirFijo(cofenetica, 3, currentdecimalseparator)));
  r.SubTitle(
      std::string(TextoDe(DatosEstandarizados ? Texto::ConglomeradoVariablesEstandarizadas
                                              : Texto::ConglomeradoVariablesNoEstandarizadas)));
  if (!Metodo->ClaveActiva().empty())
    r.SubTitle(Metodo->GetEncabezamientoClaveActiva() + Metodo->ClaveActiva());
  r.SubTitle(Formatear(Texto::ConglomeradoCasosLeidos, Metodo->RegistrosDe.Count()));
  // The operator's casosomitidos is a count of records, unlike the chart's own list of the same
  // name, which holds the groups dropped for missing distances. That list stays from the first
  // execution, so it is shown again for each later cut.
  r.SubTitle(Formatear(Texto::ConglomeradoCasosOmitidos, Metodo->casosomitidos));
  r.SubTitle("");
  if (!casosomitidos.empty()) Metodo->MostrarCasosOmitidos(casosomitidos);
}

}  // namespace corvana

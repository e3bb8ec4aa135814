#include "charts/category_renaming.h"

#include "charts/axis.h"
#include "charts/format_copy.h"
#include "charts/graph.h"
#include "charts/plot_frame.h"
#include "charts/plotted_item.h"
#include "charts/series.h"
#include "core/services/date_helpers.h"
#include "data/table/cell_text.h"

namespace corvana {

namespace {

bool EsFecha(const std::string& categoria) {
  std::string texto = FechasDesempaquetadas(categoria);
  return EsUnaFecha(texto);
}

// What the items labelled with the category become; nothing when a date category is given
// a text that is no date.
std::optional<std::string> NuevoRotulo(const std::string& categoria, const std::string& texto) {
  if (!EsFecha(categoria)) return texto;
  std::string fecha = texto;
  const std::optional<double> dia = celda::DiaDeFecha(fecha);
  if (!dia) return std::nullopt;
  return EmpaquetarFecha(*dia);
}

// The renaming in one graph, by its own category p.
bool RenombrarEn(TGrafico& grafico, int p, const std::string& texto) {
  TEje& eje = *grafico.coordenadas->EjeX;
  if (p < 0 || p >= static_cast<int>(eje.ListaCategorias.size())) return false;
  const std::string categoria = eje.ListaCategorias[static_cast<std::size_t>(p)];
  const std::optional<std::string> rotulo = NuevoRotulo(categoria, texto);
  if (!rotulo) return false;
  for (int s = 0; s < grafico.Count(); ++s) {
    const TSerie& serie = *grafico.getSerie(s);
    for (int i = 0; i < serie.Count(); ++i)
      if (TItemGrafico* item = serie.GetItem(i); item->GetXlabel() == categoria)
        item->SetXlabel(*rotulo);
  }
  // The axis names the items' new category whichever series they belong to.
  eje.ListaCategorias[static_cast<std::size_t>(p)] = *rotulo;
  return true;
}

}  // namespace

std::string TextoDeCategoriaParaRenombrar(const TGrafico& grafico, int p) {
  const TEje& eje = *grafico.coordenadas->EjeX;
  if (p < 0 || p >= static_cast<int>(eje.ListaCategorias.size())) return {};
  const std::string& categoria = eje.ListaCategorias[static_cast<std::size_t>(p)];
  if (EsFecha(categoria) && eje.LaEscala->FEscalaTipo == tdfecha)
    return FechasDesempaquetadas(categoria);
  return categoria;
}

bool RenombrarCategoria(TGrafico& grafico, int p, const std::string& texto) {
  const bool renombrada = RenombrarEn(grafico, p, texto);
  // The graph's own inheritance options say what its followers take from it.
  const bool seguidores = SeguidoresTomanLasCategorias(grafico) &&
                          grafico.coordenadas->EjeX->LaEscala->FEscalaTipo == tdCategoria;
  if (seguidores)
    for (TGrafico* seguidor : SeguidoresDeFormato(grafico))
      if (seguidor) RenombrarEn(*seguidor, p, texto);
  return renombrada;
}

}  // namespace corvana

// The bar chart of a multiple comparison: one bar per cell in the list's order, its mean as
// height, its standard error as upper error bar and its letters as label, over a category
// axis of the cells' factor levels.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/series.h"
#include "core/missing_value.h"
#include "core/services/text_helpers.h"
#include "stats/models/linear_model.h"
#include "stats/models/model_terms.h"
#include "stats/models/multiple_comparisons.h"

namespace corvana {

namespace {

// The factor levels of a cell as one category: joined by ":", without quotes and without
// blanks around the colons.
std::string Categoria(const std::vector<std::string>& niveles) {
  std::string texto;
  for (std::size_t i = 0; i < niveles.size(); ++i) texto += (i > 0 ? ":" : "") + niveles[i];
  texto.erase(std::remove(texto.begin(), texto.end(), '"'), texto.end());
  return Compactar(texto);
}

}  // namespace

void TcomparacionesMultiples::MostrarDiagramaDeBarras(const TEfectos& campos,
                                                      const std::vector<std::string>& letras) {
  if (Graficos == nullptr) return;
  TStatMatrix L;
  ListaOrdenada(L);
  const int k = L.GetRows();

  auto grafico = std::make_unique<TGrafico>();
  auto serie = std::make_unique<TSerie>(grafico.get());
  serie->SetTipo(StbarPlot);
  serie->FError.Tipo = etPropio;
  serie->Fbrush.Color = TSerie::getpaleta(grafico->Count());
  serie->SetEtiqueta(nombrevariabledependiente);
  serie->FIdentificador.Tipo = idalfa;
  serie->SetDefaultSize(2 * serie->FDefaultSize);

  TEje& ejeX = *grafico->coordenadas->EjeX;
  std::vector<std::string> categorias;
  serie->PrepararParaCargarDatos(k);
  for (int f = 1; f <= k; ++f) {
    auto* barra = TItemGrafico::Create<TBarPlotItem>(serie.get());
    const double n = L.Getvalue(f, kListaTamano);
    barra->FDatos.Setvalue(1, L.Getvalue(f, kListaMedia));
    const auto fila = static_cast<std::size_t>(f - 1);
    barra->SetRotulo(fila < letras.size() ? letras[fila] : std::string());
    barra->setXX(f - 1);
    std::vector<std::string> niveles;
    if (campos.Count() > 0 && Metodo != nullptr)
      F(static_cast<int>(L.Getvalue(f, kListaCelda)), campos, *Metodo, niveles);
    const std::string categoria = Categoria(niveles);
    barra->SetXlabel(categoria);
    if (std::find(categorias.begin(), categorias.end(), categoria) == categorias.end())
      categorias.push_back(categoria);
    barra->SetErrorUp(n > 0 && EsValido(L.Getvalue(f, kListaEE)) ? L.Getvalue(f, kListaEE) : 0);
    barra->SetErrorDown(0);
  }
  serie->FIdentificador.SetVisible(true);
  ejeX.LaEscala->SetTipo(tdCategoria);
  ejeX.ListaCategorias = categorias;
  ejeX.etiqueta->SetText(NombreDelEfecto);
  if (Metodo != nullptr && !Metodo->ClaveActiva().empty())
    grafico->Titulo->SetText(Metodo->ClaveActiva());
  serie->Update();
  grafico->AddSerie(std::move(serie));
  Graficos->AddGrafico(std::move(grafico));
  if (Metodo != nullptr) Metodo->GraphicMethod = true;
}

}  // namespace corvana

// The bar charts of a real-time PCR comparison: one per condition taken as control, a bar per
// other condition at its 0-based position in the list, with the upper bootstrap error (drawn
// afresh) and the pair's p-value on it, and the cut line of "no change".
#include <algorithm>
#include <cmath>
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
#include "core/color.h"
#include "core/missing_value.h"
#include "core/resource_strings.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/text_helpers.h"
#include "stats/genomics/rt_pcr_comparison.h"
#include "texts/genomics.h"

namespace corvana {

namespace {

constexpr double kPvalorMinimoDeBarra = 0.0001;

bool AlturaDeBarraValida(double x) { return std::isfinite(x) && EsValido(x); }

}  // namespace

std::string RotuloDelPvalorRTPCR(double p) {
  if (!EsValido(p)) return {};
  if (p <= kPvalorMinimoDeBarra)
    return Formatear(Texto::RtpcrBarraPMenor,
                     RtlFormat::EscribirFijo(kPvalorMinimoDeBarra, 4, currentdecimalseparator));
  return Formatear(Texto::RtpcrBarraPIgual, RtlFormat::EscribirFijo(p, 4, currentdecimalseparator));
}

void TListaCondicionesExperimentales::MostrarGraficos(TOperGen& op, TGraficos& graficos) const {
  const int n = Count();
  const bool lineal = scaletype == 0;
  // Every condition keeps its slot on the category axis, so that position j - 1 is named
  // after condition j whichever is the control.
  std::vector<std::string> categorias;
  for (int j = 1; j <= n; ++j) categorias.push_back(Compactar(Nombre(j)));
  for (int i = 1; i <= n; ++i) {
    const std::string titulo = Formatear(Texto::RtpcrControlDe, Nombre(i));
    auto grafico = std::make_unique<TGrafico>();
    auto serie = std::make_unique<TSerie>(grafico.get());
    serie->SetTipo(StbarPlot);
    serie->FError.Tipo = etPropio;
    serie->Fbrush.Color = TSerie::getpaleta(grafico->Count());
    serie->SetEtiqueta(titulo);
    serie->FIdentificador.Tipo = idalfa;
    serie->SetDefaultSize(2 * serie->FDefaultSize);
    serie->PrepararParaCargarDatos(std::max(n - 1, 0));
    for (int j = 1; j <= n; ++j) {
      if (j == i) continue;
      const double altura = lineal ? ratio(i, j, false) : ratiolog2(i, j, false);
      if (!AlturaDeBarraValida(altura)) continue;
      const double error = lineal ? errorestandar(i, j) : errorestandarlog2(i, j);
      auto* barra = TItemGrafico::Create<TBarPlotItem>(serie.get());
      barra->FDatos.Setvalue(1, altura);
      barra->setXX(j - 1);
      barra->SetXlabel(categorias[static_cast<std::size_t>(j - 1)]);
      barra->SetErrorUp(AlturaDeBarraValida(error) ? error : 0);
      barra->SetErrorDown(0);
      barra->SetRotulo(RotuloDelPvalorRTPCR(PvalorDe(i, j)));
    }
    serie->FIdentificador.SetVisible(true);
    TEje& ejeX = *grafico->coordenadas->EjeX;
    ejeX.LaEscala->SetTipo(tdCategoria);
    ejeX.ListaCategorias = categorias;
    ejeX.etiqueta->SetText(std::string(TextoDe(Texto::RtpcrSamples)));
    grafico->Titulo->SetText(titulo);
    serie->Update();
    grafico->AddSerie(std::move(serie));
    TEje& ejeY = grafico->coordenadas->PrimerEjeY();
    if (lineal) {
      ejeY.AgregarPuntoDeCorte(1, clRed, 1);
      ejeY.SetMin(0);
      ejeY.SetMax(std::max(ejeY.FMax, 2.0));
      ejeY.etiqueta->SetText(std::string(TextoDe(Texto::RtpcrEjeYLineal)));
    } else {
      ejeY.AgregarPuntoDeCorte(1, clRed, 0);
      ejeY.SetMin(std::min(ejeY.FMin, -2.0));
      ejeY.SetMax(std::max(ejeY.FMax, 2.0));
      ejeY.etiqueta->SetText(std::string(TextoDe(Texto::RtpcrEjeYLog2)));
    }
    graficos.AddGrafico(std::move(grafico));
  }
  op.GraphicMethod = true;
}

}  // namespace corvana

#include "stats/descriptive/density_plot.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "charts/axis.h"
#include "charts/density_model.h"
#include "charts/density_series.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/movable_text.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "texts/shared.h"

namespace corvana {

namespace {

constexpr std::array<int, kItemsDeDensidad> kModelos{
    dtnormal, dttstudent, dtfsnedecor, dtchicuadrado, dtgamma,
    dtbeta,   dtweibul,   dtexponencial, dtgumbel,    dtpareto};

// The graph's copies must not reach the dialog's boxes, which go with the dialog.
void Desligar(Tdensidad& d) {
  for (int i = 0; i < d.LosParametros.Count(); ++i) {
    Tparametro& p = d.LosParametros.getparametro(i);
    p.FEdit = nullptr;
    p.Etiqueta = nullptr;
    p.TrackBar = nullptr;
  }
  d.evento.FeditLi = nullptr;
  d.evento.FeditLs = nullptr;
  d.evento.FcbEventoComplementario = nullptr;
}

}  // namespace

int ModeloDelItemDeDensidad(int item) {
  return item >= 0 && item < kItemsDeDensidad ? kModelos[static_cast<std::size_t>(item)]
                                              : dtnormal;
}

TGrafico* GraficarDensidad(const Tdensidad& densidad, int evento, TGraficos& coleccion) {
  auto g = std::make_unique<TGrafico>();
  auto serie = std::make_unique<TSerieDensidad>(g.get());
  Tdensidad& propia = serie->GetDensidad();
  propia.SetDistribucion(densidad.FModeloDeDistribucion);
  densidad.LosParametros.copiaren(propia.LosParametros);
  densidad.evento.copiaren(propia.evento);
  Desligar(propia);
  const double c = propia.Centro();
  const double s = std::sqrt(propia.Escala());
  serie->SetMinimo(c - 5 * s);
  serie->SetMaximo(c + 5 * s);
  serie->SetEtiqueta(propia.GetNombre());
  serie->SetTipo(stDensidad);
  serie->Fbrush.Color = TSerie::getpaleta(g->Count() + 5);
  auto* centro = TItemGrafico::Create<TScatterplotItem>(serie.get());
  centro->setXX(c);
  centro->FDatos.Setvalue(1, 0);
  serie->execute();
  propia.Fgraficarevento = evento;
  g->AddSerie(std::move(serie));
  g->Titulo->SetText(std::string(TextoDe(Texto::DensFuncionDeDensidad)));
  TCoordenadas& marco = *g->coordenadas;
  marco.EjeX->etiqueta->SetText(std::string(TextoDe(Texto::MedResVariable)));
  marco.PrimerEjeY().etiqueta->SetText(std::string(TextoDe(Texto::HistDensidad)));
  TGrafico* agregado = coleccion.AddGrafico(std::move(g));
  // After the collection's own readying, which tunes the axes' decimals.
  marco.PrimerEjeY().LaEscala->SetDecimales(1);
  return agregado;
}

}  // namespace corvana

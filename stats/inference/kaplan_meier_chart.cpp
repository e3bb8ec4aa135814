// The graph of the survival curves: one series per group, its points the corners of the
// step function of the survival table.
#include <memory>
#include <string>

#include "analysis/analysis_operator.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/series_factory.h"
#include "stats/inference/kaplan_meier.h"
#include "texts/inference.h"

namespace corvana {

namespace {

void Punto(TSerie& serie, double t, double s, int caso, const std::string& rotulo) {
  TItemGrafico* item = TItemGrafico::Create<TScatterplotItem>(&serie);
  item->setXX(t);
  item->FDatos.Setvalue(1, s);
  item->FCasos.Setvalue(1, caso);
  item->SetRotulo(rotulo);
}

}  // namespace

void TKaplanMeier::show() {
  if (!Graficos) return;
  auto grafico = std::make_unique<TGrafico>();
  const TStatMatrix& tabla = TablaActuarial;
  const int filas = tabla.GetRows();
  // Every row at time 0 opens a group's curve: its starting row, or its first step when
  // deaths at time 0 took the starting row's place.
  int primera = 1;
  while (primera <= filas) {
    int fin = primera + 1;
    while (fin <= filas && tabla.Getvalue(fin, kmTiempo) != 0) ++fin;
    const int grupo = static_cast<int>(tabla.Getvalue(primera, kmGrupo));
    std::unique_ptr<TSerie> serie = CrearSerieGrafica(stScatterPlot, grafico.get());
    serie->SetEtiqueta(Grupos() > 1 && Metodo ? Metodo->ListaTratamientos.Strings(grupo)
                                              : std::string(TextoDe(Texto::KMSobrevida)));
    serie->Fbrush.Color = TSerie::getpaleta(grafico->Count() + 1);
    serie->FIdentificador.Tipo = idalfa;
    serie->FConnector.SetVisible(true);
    // The points go in in the order of the steps (at each time the survival before the
    // deaths, then after them); sorting by X alone could swap the two points of one time.
    serie->FConnector.SetOrdenado(false);
    serie->SetDefaultSize(0);
    serie->PrepararParaCargarDatos(2 * (fin - primera) - 1);
    const std::string rotulo = serie->getetiqueta();
    // The curve starts at the first row's survival: 1, or below it after deaths at time 0.
    Punto(*serie, 0, tabla.Getvalue(primera, kmSobrevida), 0, "");
    for (int i = primera + 1; i < fin; ++i) {
      const double t = tabla.Getvalue(i, kmTiempo);
      Punto(*serie, t, tabla.Getvalue(i - 1, kmSobrevida), 0, "");
      Punto(*serie, t, tabla.Getvalue(i, kmSobrevida), static_cast<int>(tabla.Getvalue(i, kmCaso)),
            rotulo);
    }
    serie->Update();
    grafico->AddSerie(std::move(serie));
    primera = fin;
  }
  grafico->coordenadas->EjeX->etiqueta->SetText(std::string(TextoDe(Texto::KMTiempoDeSobrevida)));
  grafico->coordenadas->PrimerEjeY().etiqueta->SetText(std::string(TextoDe(Texto::KMSobrevida)));
  grafico->Titulo->SetText(std::string(TextoDe(Texto::KMCurvasDeSobrevida)));
  if (Metodo && !Metodo->ClaveActiva().empty())
    grafico->SubTitulo->SetText(Metodo->EncabezamientoClaveActiva() + Metodo->ClaveActiva());
  Graficos->AddGrafico(std::move(grafico));
}

}  // namespace corvana

// The marking of the items that the find-points dialog found by their label.
#include <memory>

#include "charts/axis.h"
#include "charts/canvas.h"
#include "charts/graph.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/series.h"
#include "core/ui_services.h"

namespace corvana {

// Marks the items at the given positions in this series and, with nuevaSerie, also gathers copies
// of them in a new scatter series that joins the graph.
void TSerie::BuscaItemsPorRotulo(const std::string& rotulo, const TVectorEntero& posiciones,
                                 bool mostrarRotulos, int incremento, TColor color, bool nuevaSerie,
                                 bool colorear, bool agrandar) {
  if (Items.empty()) return;
  FIdentificador.Tipo = idalfa;
  std::unique_ptr<TSerie> nueva;
  if (nuevaSerie) {
    nueva = std::make_unique<TSerie>(Fowner);
    // Comes before the other settings because it puts in the scatter's own symbol and size, which
    // the lines below replace.
    nueva->SetTipo(stScatterPlot);
    nueva->FSimbolo = FSimbolo;
    nueva->Fbrush = Fbrush;
    nueva->SetEtiqueta(rotulo);
    nueva->FIdentificador.Tipo = idalfa;
    nueva->FIdentificador.FVisible = FIdentificador.FVisible;
    nueva->Fbrush.Color = color;
    nueva->SetDefaultSize(FSize + incremento);
  }
  {
    CursorOcupadoGuard cursor;
    // The vector counts from 1, but the positions it holds count items from 0.
    for (int k = 1; k <= posiciones.Count(); ++k) {
      const int i = posiciones.Getvalue(k);
      // A position the series does not hold marks nothing.
      if (i < 0 || i >= Count()) continue;
      TItemGrafico& item = *Item(i);
      item.MostrarEtiqueta(mostrarRotulos);
      if (mostrarRotulos) Fowner->Pintar([&item](TCanvas& canvas) { item.IDShow(canvas); });
      item.usomibrush = colorear;
      // Without colorear the item's own brush goes back to the series' brush, which undoes an
      // earlier marking of that item. Items at other positions keep theirs.
      item.MiBrushPropio() = colorear ? TBrush{color, Fbrush.Style} : Fbrush;
      item.SetMitamanio(agrandar ? FSize + incremento : FSize);
      // The copy is made with this series' kind, not the scatter kind of the new series.
      if (nueva) CrearItemGrafico(FTipo, nueva.get())->assignWS(item, nueva.get());
    }
  }
  // When no position was valid, the empty new series is discarded here and the axes stay
  // untouched.
  if (!nueva || nueva->Items.empty()) return;
  TEje& ejeY = FEjeY ? *FEjeY : Fowner->coordenadas->PrimerEjeY();
  TEje& ejeX = *GetEjex();
  for (TEje* eje : {&ejeY, &ejeX}) {
    eje->SetMinimoEditado(true);
    eje->SetMaximoEditado(true);
  }
  nueva->Update();
  Fowner->AddSerie(std::move(nueva));
}

}  // namespace corvana

#include "charts/y_axes.h"

#include <string>
#include <vector>

#include "charts/graph.h"
#include "charts/plot_frame.h"

namespace corvana {

TEjes::~TEjes() {
  for (int i = Count() - 1; i >= 0; --i) Delete(i);
}

void TEjes::SetFItemIndex(int i) {
  if (i <= Count() - 1) FItemIndex = i;
}

TEjeY* TEjes::EjeActual() {
  if (FItemIndex < 0) FItemIndex = 0;
  return GetEje(FItemIndex < Count() ? FItemIndex : 0);
}

TEjeY* TEjes::AddEje() {
  auto eje = std::make_unique<TEjeY>(MisCoordenadas);
  TEjeY* nuevo = eje.get();
  Add(std::to_string(Count()), std::move(eje));
  nuevo->SetPosicion(Count() % 2 == 1 ? izquierda : derecha);
  MisCoordenadas->FShiftRight = MisCoordenadas->FShiftLeft * MisCoordenadas->ElGrafico->Fescala;
  return nuevo;
}

void TEjes::DeleteEje(int j) {
  if (j < 1 || j > Count() - 1) return;
  std::vector<TSerie*> series;
  for (const auto& [nombre, serie] : GetEje(j)->FSubscriptores) series.push_back(serie);
  for (TSerie* serie : series)
    if (serie->RemoverSubscripcion()) serie->SubscribirAlEjeY(0, false);
  Delete(j);
  FItemIndex = Count() - 1;
}

void TEjes::Show(TCanvas& canvas) {
  for (int i = 0; i < Count(); ++i) GetEje(i)->Show(canvas);
}

}  // namespace corvana

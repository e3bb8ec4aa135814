#include "charts/series.h"

#include <algorithm>

#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/plot_frame.h"
#include "core/services/arithmetic_helpers.h"

namespace corvana {

TSerie::~TSerie() { RemoverSubscripcion(); }

void TSerie::SubscribirAlEjeY(int i, bool ModificandoAtributos) {
  FEjeY = Fowner->coordenadas->EjesY->GetEje(i);
  FEjeY->AddSubscripto(this);
  if (!ModificandoAtributos) return;
  FEjeY->SetMin(Min(FYMIN, FEjeY->FMin));
  FEjeY->SetMax(Max(FYMAX, FEjeY->FMax));
  FEjeY->etiqueta->SetText(FEtiqueta);
}

bool TSerie::RemoverSubscripcion() {
  if (!FEjeY || FEjeY->FSubscriptores.empty()) return false;
  auto& suscriptores = FEjeY->FSubscriptores;
  suscriptores.erase(std::remove_if(suscriptores.begin(), suscriptores.end(),
                                    [this](const auto& s) { return s.second == this; }),
                     suscriptores.end());
  if (!suscriptores.empty()) {
    FEjeY->SetMin(1e20);
    FEjeY->SetMax(-1e20);
    for (const auto& [nombre, serie] : suscriptores) {
      if (serie->Count() == 0) continue;
      FEjeY->SetMin(Min(serie->FYMIN, FEjeY->FMin));
      FEjeY->SetMax(Max(serie->FYMAX, FEjeY->FMax));
    }
  }
  FEjeY = nullptr;
  return true;
}

}  // namespace corvana

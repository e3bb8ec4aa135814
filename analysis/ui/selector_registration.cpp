#include "analysis/ui/selector_registration.h"

#include <memory>

#include "analysis/ui/variable_selector_dialog.h"
#include "data/analysis_services.h"

namespace corvana {

void RegistrarSelectoresQt() {
  InstalarFabricaDeSelectorDeAnalisis([](TGrilla&) -> std::unique_ptr<SelectorDeVariables> {
    return std::make_unique<SelectorQt>();
  });
  InstalarFabricaDeSelectores([](TGrilla&) -> TSelvar* { return new SelectorQt(); });
}

}  // namespace corvana

#include "datamgmt/ui/data_management_registration.h"

#include <memory>

#include "data/data_management_services.h"
#include "datamgmt/ui/transform_dialog.h"

namespace corvana {

namespace {

// A new dialog for every run of a tool; none for a tool that is not built.
std::shared_ptr<DialogoDeOperador> DialogoDeLaHerramienta(HerramientaDeDatos herramienta) {
  switch (herramienta) {
    case HerramientaDeDatos::TFTransformdialog:
      return std::make_shared<TFTransformdialog>();
    default:
      return nullptr;
  }
}

}  // namespace

void RegistrarGestionDeDatos() {
  RegistroDeGestion().DialogoDeHerramienta = DialogoDeLaHerramienta;
}

}  // namespace corvana

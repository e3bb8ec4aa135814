#include "datamgmt/ui/data_management_registration.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <memory>

#include "data/data_management_services.h"
#include "datamgmt/ui/append_tables_dialog.h"
#include "datamgmt/ui/formula_calculator_dialog.h"
#include "datamgmt/ui/join_tables_dialog.h"
#include "datamgmt/ui/resampling_dialog.h"
#include "datamgmt/ui/transform_dialog.h"

namespace corvana {

namespace {

using FabricaDeDialogo = std::shared_ptr<DialogoDeOperador> (*)();

template <class Dialogo>
std::shared_ptr<DialogoDeOperador> DialogoNuevo() {
  return std::make_shared<Dialogo>();
}

// The one dialog of a tool that is kept for the run, made on first use. It is released when
// the application quits; the shared pointer handed out does not own it.
template <class Dialogo>
std::shared_ptr<DialogoDeOperador> DialogoConservadoDeGestion() {
  static QPointer<Dialogo> dialogo;
  if (!dialogo) {
    dialogo = new Dialogo;
    if (QCoreApplication* app = QCoreApplication::instance())
      QObject::connect(app, &QCoreApplication::aboutToQuit, dialogo.data(), &QObject::deleteLater);
  }
  return std::shared_ptr<DialogoDeOperador>(dialogo.data(), [](DialogoDeOperador*) {});
}

// The factory of a tool's dialog (a new dialog for every run, or the one kept); none for a tool not
// built.
FabricaDeDialogo FabricaDe(HerramientaDeDatos herramienta) {
  switch (herramienta) {
    case HerramientaDeDatos::TFTransformdialog:
      return DialogoNuevo<TFTransformdialog>;
    case HerramientaDeDatos::TFRemuestreoDialog:
      return DialogoConservadoDeGestion<TFRemuestreoDialog>;
    case HerramientaDeDatos::TFConcatenarLateralmenteDialog:
      return DialogoNuevo<TFConcatenarLateralmenteDialog>;
    default:
      return nullptr;
  }
}

}  // namespace

void RegistrarGestionDeDatos() {
  RegistroDeGestionDeDatos& registro = RegistroDeGestion();
  registro.DialogoDeHerramienta = [](HerramientaDeDatos h) -> std::shared_ptr<DialogoDeOperador> {
    const FabricaDeDialogo fabrica = FabricaDe(h);
    return fabrica ? fabrica() : nullptr;
  };
  registro.HayDialogoDe = [](HerramientaDeDatos h) { return FabricaDe(h) != nullptr; };
  registro.TCalcularDialog = []() -> std::unique_ptr<VentanaCalculadora> {
    return std::make_unique<TCalcularDialog>();
  };
  registro.TFConcatenarVerticalmenteDialog = []() -> std::unique_ptr<DialogoModal> {
    return std::make_unique<TFConcatenarVerticalmenteDialog>();
  };
}

}  // namespace corvana

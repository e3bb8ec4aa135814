/*
 * Fills the shared registry with functions that build the data management dialogs, so that callers
 * reach them through interface types without including the dialog classes. Operator dialogs are
 * looked up by tool: FabricaDe picks a factory, which either makes a new dialog for each run or
 * hands out one that is kept. The remaining dialogs each have a registry field of their own and
 * are made anew on each call. Registering builds no dialog; it only stores the functions, so it
 * has to run before the registry is used.
 */
#include "datamgmt/ui/data_management_registration.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <memory>

#include "data/data_management_services.h"
#include "datamgmt/month_names.h"
#include "datamgmt/ui/append_tables_dialog.h"
#include "datamgmt/ui/case_selector_dialog.h"
#include "datamgmt/ui/category_editor_dialog.h"
#include "datamgmt/ui/codes_to_categories_dialog.h"
#include "datamgmt/ui/cross_categories_dialog.h"
#include "datamgmt/ui/dummy_dialog.h"
#include "datamgmt/ui/excel_import_dialog.h"
#include "datamgmt/ui/formula_calculator_dialog.h"
#include "datamgmt/ui/interval_categories_dialog.h"
#include "datamgmt/ui/join_tables_dialog.h"
#include "datamgmt/ui/partition_dialog.h"
#include "datamgmt/ui/resampling_dialog.h"
#include "datamgmt/ui/rich_text_dialog.h"
#include "datamgmt/ui/rows_to_columns_dialog.h"
#include "datamgmt/ui/search_replace_dialog.h"
#include "datamgmt/ui/split_categories_dialog.h"
#include "datamgmt/ui/stack_columns_dialog.h"
#include "datamgmt/ui/transform_dialog.h"
#include "datamgmt/ui/type_change_dialog.h"
#include "datamgmt/ui/unique_cases_dialog.h"
#include "datamgmt/ui/variable_organiser_dialog.h"

namespace corvana {

namespace {

using FabricaDeDialogo = std::shared_ptr<DialogoDeOperador> (*)();

// The shared pointer is the sole owner, so the dialog and the operator inside it last until the
// last copy of the pointer is dropped. A caller must hold on to it while the operator runs.
template <class Dialogo>
std::shared_ptr<DialogoDeOperador> DialogoNuevo() {
  return std::make_shared<Dialogo>();
}

// The one dialog of a tool that is kept for the run, made on first use. It is released when
// the application quits; the shared pointer handed out does not own it.
template <class Dialogo>
std::shared_ptr<DialogoDeOperador> DialogoConservadoDeGestion() {
  // Each dialog class gets its own static pointer, since the template is instantiated once per
  // class. QPointer turns null when the dialog is destroyed, so a later request builds a new one
  // instead of using a dangling address.
  static QPointer<Dialogo> dialogo;
  if (!dialogo) {
    dialogo = new Dialogo;
    if (QCoreApplication* app = QCoreApplication::instance())
      QObject::connect(app, &QCoreApplication::aboutToQuit, dialogo.data(), &QObject::deleteLater);
  }
  // The deleter does nothing on purpose: an ordinary one would destroy the dialog at the end of
  // the first run, while the next run expects to find it again.
  return std::shared_ptr<DialogoDeOperador>(dialogo.data(), [](DialogoDeOperador*) {});
}

// The factory of a tool's dialog (a new dialog for every run, or the one kept); none for a tool not
// built.
FabricaDeDialogo FabricaDe(HerramientaDeDatos herramienta) {
  // Naming a factory here only takes its address, so a lookup has no side effects. A tool added to
  // this switch becomes available to both DialogoDeHerramienta and HayDialogoDe.
  switch (herramienta) {
    case HerramientaDeDatos::TFTransformdialog:
      return DialogoNuevo<TFTransformdialog>;
    case HerramientaDeDatos::TFRemuestreoDialog:
      // This tool, the unique cases and the case selector use the kept dialog, so each run gets
      // the same instance, with whatever state it still holds.
      return DialogoConservadoDeGestion<TFRemuestreoDialog>;
    case HerramientaDeDatos::TFConversionMesANumero:
      return DialogoNuevo<TFConversionMesANumero>;
    case HerramientaDeDatos::TFDummyDialog:
      return DialogoNuevo<TFDummyDialog>;
    case HerramientaDeDatos::TFCruzarCaterogiasDialog:
      return DialogoNuevo<TFCruzarCaterogiasDialog>;
    case HerramientaDeDatos::TFSepararCategoriasDialog:
      return DialogoNuevo<TFSepararCategoriasDialog>;
    case HerramientaDeDatos::TFConcatenarColumnasVerticalmenteDialog:
      return DialogoNuevo<TFConcatenarColumnasVerticalmenteDialog>;
    case HerramientaDeDatos::TFGenerarColumnasPCClassDialog:
      return DialogoNuevo<TFGenerarColumnasPCClassDialog>;
    case HerramientaDeDatos::TFParticionarTablaDlog:
      return DialogoNuevo<TFParticionarTablaDlog>;
    case HerramientaDeDatos::TFormUniqueDialog:
      return DialogoConservadoDeGestion<TFormUniqueDialog>;
    case HerramientaDeDatos::TFSelectorDeCasosDialog:
      return DialogoConservadoDeGestion<TFSelectorDeCasosDialog>;
    case HerramientaDeDatos::TFConcatenarLateralmenteDialog:
      return DialogoNuevo<TFConcatenarLateralmenteDialog>;
    default:
      return nullptr;
  }
}

}  // namespace

void RegistrarGestionDeDatos() {
  RegistroDeGestionDeDatos& registro = RegistroDeGestion();
  // Gives a null pointer for a tool that has no factory, so callers must test the result or ask
  // HayDialogoDe first.
  registro.DialogoDeHerramienta = [](HerramientaDeDatos h) -> std::shared_ptr<DialogoDeOperador> {
    const FabricaDeDialogo fabrica = FabricaDe(h);
    return fabrica ? fabrica() : nullptr;
  };
  // Compares only the factory's address, so asking never creates a dialog, not even a kept one.
  registro.HayDialogoDe = [](HerramientaDeDatos h) { return FabricaDe(h) != nullptr; };
  // In this and the following entries the name after the dot is the registry's field, while the
  // same name in make_unique is the dialog class. The caller owns the result and destroys it
  // through the interface type, which therefore needs a virtual destructor.
  registro.TCalcularDialog = []() -> std::unique_ptr<VentanaCalculadora> {
    return std::make_unique<TCalcularDialog>();
  };
  registro.TFAdministracionDeVariablesDialog = []() -> std::unique_ptr<DialogoModal> {
    return std::make_unique<TFAdministracionDeVariablesDialog>();
  };
  registro.TFExcelImportacionDlg = []() -> std::unique_ptr<DialogoImportacionExcel> {
    return std::make_unique<TFExcelImportacionDlg>();
  };
  registro.TFMensajeCambioTipoDatosDialog = []() -> std::unique_ptr<DialogoCambioDeTipo> {
    return std::make_unique<TFMensajeCambioTipoDatosDialog>();
  };
  registro.TBuscarReemplazar = []() -> std::unique_ptr<DialogoBuscarReemplazar> {
    return std::make_unique<TBuscarReemplazar>();
  };
  registro.TFdialogRichEdit = []() -> std::unique_ptr<DialogoDeTextoEnriquecido> {
    return std::make_unique<TFdialogRichEdit>();
  };
  registro.TFCodigosACategoriasDialog = []() -> std::unique_ptr<DialogoCodigosACategorias> {
    return std::make_unique<TFCodigosACategoriasDialog>();
  };
  // Each call starts with an empty editor; the caller supplies the column and its names before
  // showing it.
  registro.TEstrCategoria = []() -> std::unique_ptr<EditorDeCategorias> {
    return std::make_unique<TEstrCategoria>();
  };
  registro.TFormACategoria = []() -> std::unique_ptr<DialogoCategorizar> {
    return std::make_unique<TFormACategoria>();
  };
  // Shares the plain DialogoModal type with the variable organiser, so the two differ for callers
  // only by the field they use.
  registro.TFConcatenarVerticalmenteDialog = []() -> std::unique_ptr<DialogoModal> {
    return std::make_unique<TFConcatenarVerticalmenteDialog>();
  };
}

}  // namespace corvana

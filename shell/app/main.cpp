// The corvana executable: creates the application object, installs the Qt UI services and
// runs the start-up sequence.
#include <cstdio>

#include "analysis/ui/selector_registration.h"
#include "charts/graph_collection.h"
#include "core/platform/file_associations.h"
#include "core/platform/folders.h"
#include "core/platform/heap_reuse.h"
#include "core/platform/instance_handover.h"
#include "core/platform/vector_state.h"
#include "core/services/globals.h"
#include "core/services/startup.h"
#include "core/ui/guarded_application.h"
#include "core/ui/qt_ui_services.h"
#include "core/ui/screen_defaults.h"
#include "data/data_management_services.h"
#include "data/ui/grid_widget_factory.h"
#include "data/ui/label_dialog_qt.h"
#include "data/ui/table_printer.h"
#include "data/ui/text_tables_qt.h"
#include "datamgmt/ui/data_management_registration.h"
#include "r/r_data_set.h"
#include "shell/analysis_commands.h"
#include "shell/analysis_series.h"
#include "shell/child_windows.h"
#include "shell/help_commands.h"
#include "shell/program_data.h"
#include "shell/r_link.h"
#include "shell/ui/appearance.h"
#include "shell/ui/data_window_child.h"
#include "shell/ui/graph_window_child.h"
#include "shell/ui/main_window_run.h"
#include "shell/ui/output_window_child.h"
#include "shell/ui/qt_translation.h"
#include "shell/ui/r_window_child.h"
#include "shell/ui/result_import_link.h"
#include "shell/ui/version_commands.h"

int main(int argc, char* argv[]) {
  corvana::ReutilizarBloquesLiberados();
  corvana::AplicacionProtegida app(argc, argv);
  corvana::LimpiarEstadoVectorial();
  corvana::InstalarTraduccionDeQt();
  corvana::QtUiServices servicios;
  corvana::InstalarUi(&servicios);
  corvana::InicializarPantalla();
  corvana::InstalarDialogoDeEtiquetaQt();
  corvana::InstalarImpresionDeTablaQt();
  corvana::InstalarControlDeGrillaQt();
  corvana::RegistrarSelectoresQt();
  corvana::RegistrarVentanaDeDatos();
  corvana::RegistrarVentanaDeResultados();
  corvana::RegistrarVentanaDeGraficos();
  corvana::RegistrarVentanaR();
  corvana::RegistrarTablasDeTexto();
  corvana::RegistrarLectorDeRDataSet();
  corvana::RegistrarImportacionDeResultados();
  corvana::RegistrarComandosDeAnalisis();
  corvana::RegistrarSeriesDeAnalisis();
  corvana::RegistrarComandosDeVersion();
  corvana::RegistrarComandosDeAyuda();
  corvana::RegistrarGestionDeDatos();
  corvana::RegistroDeVentanas().registrarExtensiones = [] {
    corvana::RegistrarExtensiones(corvana::DefaultPath);
  };
  corvana::Graficos = std::make_unique<corvana::TGraficos>();

  std::vector<std::string> argumentos;
  for (int i = 1; i < argc; ++i) argumentos.emplace_back(argv[i]);

  corvana::PasosDeArranque pasos;
  pasos.aplicarEstilo = [](const std::string& estilo) { corvana::AplicarEstiloVisual(estilo); };
  pasos.entregarAOtraInstancia = [](const std::string& archivo) {
    return !corvana::CheckWin(archivo);
  };
  pasos.datosIncompletos = [] {
    return corvana::MensajeDeDatosIncompletos(corvana::carpetas::Programa());
  };
  // A start that fails leaves its reason in the session's log as well as in the box.
  pasos.mostrarError = [&servicios](const std::string& mensaje) {
    std::fprintf(stderr, "corvana: %s\n", mensaje.c_str());
    std::fflush(stderr);
    servicios.Error(mensaje);
  };
  pasos.ejecutarVentanaPrincipal = [](const std::string& archivo) {
    QCoreApplication::processEvents();
    corvana::RegistrarR();  // the working folder is final now
    return corvana::EjecutarVentanaPrincipal(archivo);
  };
  const int resultado = corvana::ArrancarPrograma(argumentos, pasos);
  // The kept data-management windows go while the application still stands: the calculator
  // saves its user functions as it is destroyed.
  corvana::LiberarDialogosDeGestion();
  corvana::InstalarUi(nullptr);
  return resultado;
}

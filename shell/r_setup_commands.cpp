#include "shell/r_setup_commands.h"

#include <QtGui/QAction>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenuBar>

#include "core/platform/file_system.h"
#include "core/platform/process_control.h"
#include "core/services/globals.h"
#include "core/services/help_documents.h"
#include "core/ui_services.h"
#include "data/main_window_services.h"
#include "r/r_package_installation.h"
#include "shell/child_windows.h"
#include "shell/program_settings.h"
#include "texts/shell.h"

namespace corvana {

namespace {

constexpr const char* kProcesoDelConector = "RCorvana.exe";
// Left by a connector that could not open its port.
constexpr const char* kMarcaDeConectorFallido = "config.html";

}  // namespace

bool ConectorREnMarcha() { return processExists(kProcesoDelConector); }

void AbrirComoInstalarR() {
  AbrirDocumento(std::string(InstruccionesDeInstalacionDeR), DefaultPath);
}

void InstalarLibreriasREspecializadas() { DescargarActualizacionDePaquetesEspecificos(); }

PasosDelPuertoR PasosDelPuertoDelPrograma() {
  PasosDelPuertoR pasos;
  pasos.conectorEnMarcha = ConectorREnMarcha;
  pasos.activarR = [] {
    const auto& activar = RegistroDeVentanas().ActivarR;
    return activar ? activar() : false;
  };
  pasos.agregarMenuR = [] {
    const auto& agregar = RegistroDeVentanas().AgregarMenuR;
    auto* ventana = dynamic_cast<QMainWindow*>(CorvaMainForm());
    if (!agregar || !ventana) return;
    agregar(ventana->menuBar(), ventana->findChild<QAction*>(QStringLiteral("ActionVentanaR")));
  };
  pasos.instalarPaquetes = InstalarLibreriasREspecializadas;
  return pasos;
}

void HabilitarPuertoR(const PasosDelPuertoR& pasos) {
  if (pasos.conectorEnMarcha()) return;
  {
    CursorOcupadoGuard ocupado;
    const std::string marca = RutaRoaming + kMarcaDeConectorFallido;
    if (fs::Existe(marca)) {
      fs::EliminarArchivo(marca);
      R_present = pasos.activarR();
    }
  }
  if (R_present) {
    pasos.agregarMenuR();
    if (Ui().PreguntarSiNo(std::string(TextoDe(Texto::PreguntaInstalarPaquetesR))) == Respuesta::Si)
      pasos.instalarPaquetes();
  } else {
    Ui().Informacion(std::string(TextoDe(Texto::ConexionConRNoEstablecida)));
  }
}

}  // namespace corvana

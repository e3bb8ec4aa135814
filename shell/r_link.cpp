#include "shell/r_link.h"

#include <QtWidgets/QMenuBar>

#include "analysis/r_version.h"
#include "charts/r_drawing_link.h"
#include "core/errors.h"
#include "core/services/globals.h"
#include "r/r_connector.h"
#include "r/r_session.h"
#include "r/ui/r_menu.h"
#include "shell/child_windows.h"

namespace corvana {

namespace {

std::string ConsultarVersion() {
  if (!RCon) throw ErrorCorvana("R connector not available");
  return RCon->stringEvaluate("paste(version$major,version$minor,sep=\".\")");
}

bool ActivarYPublicarVersion() {
  const bool activo = ActivarR();
  // A start that was not allowed leaves an earlier connector, and its query, in place.
  InstalarConsultaDeVersionDeR(R_present ? ConsultarVersion : std::function<std::string()>());
  return activo;
}

// The series that R draws reach R through the program's one connector.
class RDelConector final : public EnlaceConRParaGraficos {
 public:
  void ENR(const std::string& codigo) override {
    if (!RCon) throw ErrorCorvana("Error (" + codigo + ")");
    RCon->ENR(codigo);
  }
  std::string getWorkingDirectory() override {
    if (!RCon) throw ErrorCorvana("R connector not available");
    return RCon->getWorkingDirectory();
  }
};

}  // namespace

void RegistrarR() {
  InicializarUnidadR();
  static RDelConector rDelConector;
  InstalarRParaGraficos(&rDelConector);
  RegistroDeLaVentanaPrincipal& registro = RegistroDeVentanas();
  registro.ActivarR = ActivarYPublicarVersion;
  registro.cerrarConectorR = [] {
    if (RCon) RCon->close();
  };
  registro.AgregarMenuR = [](QMenuBar* menu, QAction* accion) {
    if (menu != nullptr) AgregarMenuR(*menu, accion);
  };
}

}  // namespace corvana

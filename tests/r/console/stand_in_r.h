// The R script window's tests against the recording stand-in connector: the client pointed at
// it while R counts as present, in a scratch temporary folder, and the R codes it received.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/services/globals.h"
#include "r/connector_constants.h"
#include "r/r_connector.h"
#include "r/r_session.h"
#include "tests/r/fake_connector.h"
#include "tests/support/scratch_environment.h"

namespace corvana::prueba {

class RDePrueba {
 public:
  RDePrueba()
      : port_(port), temporal_(RUTATEMPORAL), resultados_(misRresultados), presente_(R_present) {
    port = std::to_string(servidor.Puerto()) + "/SBD7";
    RUTATEMPORAL = c.Ruta("temporal/");
    std::filesystem::create_directories(RUTATEMPORAL);
    misRresultados = RUTATEMPORAL + "misRResultados1.txt";
    RCon = std::make_unique<TRConnector>();
    R_present = true;
  }
  ~RDePrueba() {
    RCon.reset();
    port = port_;
    RUTATEMPORAL = temporal_;
    misRresultados = resultados_;
    R_present = presente_;
  }
  RDePrueba(const RDePrueba&) = delete;
  RDePrueba& operator=(const RDePrueba&) = delete;

  std::vector<std::string> Codigos() const {
    return servidor.Codigos();
  }
  CarpetasDePrueba c;
  ConectorFalso servidor;

 private:
  std::string port_, temporal_, resultados_;
  bool presente_;
};

}  // namespace corvana::prueba

// The R connector of the run (RCon) pointed at the stand-in connector, with the temporary
// folder in a scratch folder, so that a transfer's exact R code can be checked without R.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/services/globals.h"
#include "r/connector_constants.h"
#include "r/r_connector.h"
#include "tests/r/fake_connector.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"

namespace corvana::prueba {

class PedidosDelPuente : public ::testing::Test {
 protected:
  void SetUp() override {
    port_ = port;
    temporal_ = RUTATEMPORAL;
    port = std::to_string(servidor.Puerto()) + "/SBD7";
    RUTATEMPORAL = c.Ruta("temporal/");
    std::filesystem::create_directories(RUTATEMPORAL);
    RCon = std::make_unique<TRConnector>();
  }
  void TearDown() override {
    RCon.reset();
    port = port_;
    RUTATEMPORAL = temporal_;
  }
  // The R code of every request, in order.
  std::vector<std::string> Codigos() const {
    return servidor.Codigos();
  }

  UiDePrueba ui;
  CarpetasDePrueba c;
  ConectorFalso servidor;

 private:
  std::string port_, temporal_;
};

}  // namespace corvana::prueba

// The R code of loading and installing packages, as the stand-in connector receives it:
// the package name as an R text, no interactive mirror choice, the standard repositories
// set once per run and the repository setting applied to every installation.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/services/globals.h"
#include "core/services/preferences.h"
#include "r/r_package_installation.h"
#include "tests/r/bridge_requests.h"
#include "tests/support/desktop_doubles.h"

namespace corvana {
namespace r_package_installation_requests_test {

using prueba::RespuestaGuionada;
using Lineas = std::vector<std::string>;

const RespuestaGuionada kNada{200, "{}"};
const RespuestaGuionada kVerdadero{200, R"({"result":true})"};
const RespuestaGuionada kFalso{200, R"({"result":false})"};

int Contar(const Lineas& codigos, const std::string& texto) {
  return static_cast<int>(std::count_if(codigos.begin(), codigos.end(), [&](const std::string& c) {
    return c.find(texto) != std::string::npos;
  }));
}

class PackageRequests : public prueba::PedidosDelPuente {
 protected:
  void SetUp() override {
    PedidosDelPuente::SetUp();
    presente_ = R_present;
    seleccionado_ = RepositorioDeRSeleccionado;
    preferencias_ = preferencias;
    R_present = true;
    RepositorioDeRSeleccionado = false;
    OlvidarBibliotecaDeUsuarioDeR();
  }
  void TearDown() override {
    OlvidarBibliotecaDeUsuarioDeR();
    R_present = presente_;
    RepositorioDeRSeleccionado = seleccionado_;
    preferencias = preferencias_;
    PedidosDelPuente::TearDown();
  }
  // The replies of a package missing at first and loaded after its installation; the first
  // installation of the run also asks R for the user's library.
  static std::vector<RespuestaGuionada> FaltaYSeInstala(int ajustes, bool primera) {
    std::vector<RespuestaGuionada> r = {kNada, kVerdadero};
    for (int i = 0; i < ajustes; ++i) r.push_back(kNada);
    if (primera) r.push_back({200, R"({"result":"/home/u/R/lib"})"});
    r.push_back(kNada);
    r.push_back(kFalso);
    return r;
  }

  prueba::EscritorioDePrueba escritorio{true};

 private:
  bool presente_ = false, seleccionado_ = false;
  Lineas preferencias_;
};

TEST_F(PackageRequests, AnInstalledPackageCostsTheLoadAndItsCheck) {
  servidor.Responder({kNada, kFalso});
  EXPECT_TRUE(InstalarPaquete("a\"b"));
  EXPECT_EQ(Codigos(), (Lineas{"tryCatch({.my.TRconnector.String.Error.Message=NULL;"
                               "library(\"a\\\"b\",character.only=TRUE)},error=function(e)"
                               ".my.TRconnector.String.Error.Message<<-as.character(e))",
                               "!is.null(.my.TRconnector.String.Error.Message)"}));
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

TEST_F(PackageRequests, OfflineOnlyTheLoadIsSent) {
  escritorio.enLinea = false;
  servidor.Responder({kNada, kVerdadero});
  EXPECT_FALSE(InstalarPaqueteEligiendoRepositorio("vegan"));
  EXPECT_EQ(Codigos().size(), 2u);
  EXPECT_FALSE(RepositorioDeRSeleccionado);
  ASSERT_EQ(ui.ui.mensajes.size(), 1u);
}

TEST_F(PackageRequests, RepositoriesOnceMirrorSettingEveryTimeNeverAnInteractiveChoice) {
  ActualizarPreferencias(kPreferenciaRepositorioCRAN, "https://cran.example.org/");
  std::vector<RespuestaGuionada> respuestas = FaltaYSeInstala(2, true);
  for (const auto& r : FaltaYSeInstala(0, false)) respuestas.push_back(r);
  for (int k = 0; k < 2; ++k)
    for (const auto& r : FaltaYSeInstala(1, false)) respuestas.push_back(r);
  servidor.Responder(respuestas);

  EXPECT_TRUE(InstalarPaqueteEligiendoRepositorio("uno"));
  EXPECT_TRUE(RepositorioDeRSeleccionado);
  EXPECT_TRUE(InstalarPaqueteEligiendoRepositorio("dos"));
  EXPECT_TRUE(InstalarPaquete("tres"));
  EXPECT_TRUE(InstalarPaquete("cuatro"));
  const Lineas codigos = Codigos();
  EXPECT_EQ(Contar(codigos, "setRepositories("), 1);
  EXPECT_EQ(Contar(codigos, "m<-\"https://cran.example.org/\""), 3);
  EXPECT_EQ(Contar(codigos, "chooseCRANmirror"), 0);
  EXPECT_EQ(Contar(codigos, "R_LIBS_USER"), 1);  // asked once per run
  // Every installation goes into the user's library, first on R's library path.
  EXPECT_EQ(Contar(codigos, "utils::install.packages(\"uno\",lib=\"/home/u/R/lib\")"), 1);
  EXPECT_EQ(Contar(codigos, ".libPaths(c(\"/home/u/R/lib\",.libPaths()))"), 4);
  EXPECT_EQ(ui.ui.mensajes.size(), 4u);
}

}  // namespace r_package_installation_requests_test
}  // namespace corvana

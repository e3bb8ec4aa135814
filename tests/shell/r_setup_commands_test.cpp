// The Help menu's R commands: the port command as one decision table over its outside
// steps (connector running, the failed connector's mark, the start's answer, the road
// before), the busy cursor on every path, and the installation commands through their
// registered handlers, which reach neither the network nor a real R.
#include "shell/r_setup_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/services/globals.h"
#include "r/r_session.h"
#include "shell/child_windows.h"
#include "shell/help_commands.h"
#include "shell/program_settings.h"
#include "shell/ui/analysis_launch.h"
#include "tests/support/desktop_doubles.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"
#include "texts/shared.h"
#include "texts/shell.h"

namespace corvana {
namespace r_setup_commands_test {

class ComandosDeR : public ::testing::Test {
 protected:
  void SetUp() override {
    rutaRoaming_ = RutaRoaming;
    defaultPath_ = DefaultPath;
    RutaRoaming = c.Ruta("RCorvana/");
    DefaultPath = c.Raiz();
    std::filesystem::create_directories(RutaRoaming);
    R_present = false;
    R_direct = false;
  }
  void TearDown() override {
    RegistroDeVentanas() = registro_;
    RutaRoaming = rutaRoaming_;
    DefaultPath = defaultPath_;
    R_present = false;
    R_direct = false;
    InstalarBusquedaDeR({});
  }
  std::string Marca() const { return RutaRoaming + "config.html"; }

  prueba::CarpetasDePrueba c;

 private:
  RegistroDeLaVentanaPrincipal registro_ = RegistroDeVentanas();
  std::string rutaRoaming_, defaultPath_;
};

TEST_F(ComandosDeR, PortCommandFollowsItsDecisionTable) {
  const std::string pregunta(TextoDe(Texto::PreguntaInstalarPaquetesR));
  const std::string sinConexion(TextoDe(Texto::ConexionConRNoEstablecida));
  // Given: a connector process runs, "config.html" is there, the start answers, R_present
  // before, the answer to the question. Expected: a new start, the R menu added, R_present
  // after, the question asked, the packages installed, "La conexión ... establecerse".
  struct Dado {
    bool enMarcha, conMarca, arranca, antes;
    Respuesta respuesta;
  };
  struct Esperado {
    bool activa, menu, rDespues, pregunta, instala, sinConexion;
  };
  struct Caso {
    const char* nombre;
    Dado d;
    Esperado x;
  };
  const Respuesta si = Respuesta::Si, no = Respuesta::No;
  // clang-format off
  const Caso casos[] = {
      {"connector running",           {true,  true,  true,  false, si}, {false, false, false, false, false, false}},
      {"mark, start answers, Yes",    {false, true,  true,  false, si}, {true,  true,  true,  true,  true,  false}},
      {"mark, start answers, No",     {false, true,  true,  false, no}, {true,  true,  true,  true,  false, false}},
      {"mark, start fails",           {false, true,  false, false, si}, {true,  false, false, false, false, true}},
      {"mark, fails after a road",    {false, true,  false, true,  si}, {true,  false, false, false, false, true}},
      {"no mark, no road",            {false, false, true,  false, si}, {false, false, false, false, false, true}},
      {"no mark, road already up",    {false, false, false, true,  no}, {false, true,  true,  true,  false, false}},
  };
  // clang-format on
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    const Dado& d = k.d;
    prueba::UiDePrueba ui;
    ui.ui.respuestas = {d.respuesta};
    if (d.conMarca) c.Escribir("RCorvana/config.html", "<html></html>");
    R_present = d.antes;
    bool activo = false, menu = false, instalo = false;
    int cursorConElMenu = -1;
    PasosDelPuertoR pasos;
    pasos.conectorEnMarcha = [&] { return d.enMarcha; };
    pasos.activarR = [&] {
      activo = true;
      EXPECT_FALSE(std::filesystem::exists(Marca()));  // deleted before the new start
      EXPECT_GT(ui.ui.cursorOcupado, 0);
      return d.arranca;
    };
    pasos.agregarMenuR = [&] {
      menu = true;
      cursorConElMenu = ui.ui.cursorOcupado;
    };
    pasos.instalarPaquetes = [&] { instalo = true; };

    HabilitarPuertoR(pasos);

    EXPECT_EQ(activo, k.x.activa);
    EXPECT_EQ(menu, k.x.menu);
    EXPECT_EQ(R_present, k.x.rDespues);
    EXPECT_EQ(ui.ui.preguntas,
              k.x.pregunta ? std::vector<std::string>{pregunta} : std::vector<std::string>{});
    EXPECT_EQ(ui.ui.Textos(),
              k.x.sinConexion ? std::vector<std::string>{sinConexion} : std::vector<std::string>{});
    EXPECT_EQ(instalo, k.x.instala);
    EXPECT_EQ(std::filesystem::exists(Marca()), d.conMarca && d.enMarcha);
    EXPECT_EQ(ui.ui.cursorOcupado, 0);
    if (k.x.menu) {
      EXPECT_EQ(cursorConElMenu, 0);  // the normal cursor again before the question
    }
    std::filesystem::remove(Marca());
  }
}

TEST_F(ComandosDeR, ThePortCommandsCursorIsRestoredWhenAStepRaises) {
  prueba::UiDePrueba ui;
  c.Escribir("RCorvana/config.html", "<html></html>");
  PasosDelPuertoR pasos;
  pasos.conectorEnMarcha = [] { return false; };
  pasos.activarR = [&]() -> bool {
    EXPECT_GT(ui.ui.cursorOcupado, 0);  // busy while the connector starts
    throw std::runtime_error("no arranca");
  };
  pasos.agregarMenuR = [] { ADD_FAILURE() << "no menu after a failed start"; };
  pasos.instalarPaquetes = [] {};
  EXPECT_THROW(HabilitarPuertoR(pasos), std::runtime_error);
  EXPECT_EQ(ui.ui.cursorOcupado, 0);
  EXPECT_TRUE(ui.ui.Textos().empty());
}

TEST_F(ComandosDeR, InstallationCommandsOpenTheInstructionsAndRunThePackageMaintenance) {
  prueba::UiDePrueba ui;
  RegistrarComandosDeAyuda();
  prueba::EscritorioDePrueba escritorio(true);
  c.Escribir(std::string(InstruccionesDeInstalacionDeR), "<html></html>");
  (*ManejadorDe("ItemComoInstalarR"))(nullptr);
  EXPECT_EQ(escritorio.aperturas,
            (std::vector<prueba::AperturaRegistrada>{
                {c.Raiz() + std::string(InstruccionesDeInstalacionDeR), c.Raiz()}}));

  // The package maintenance with an installed R but offline stops at its own notice: it
  // ran, and reached neither the network nor R.
  escritorio.enLinea = false;
  InstalarBusquedaDeR([this] { return std::optional<std::string>(c.Ruta("R/bin/R")); });
  c.Escribir("RSources/installPackages.r", "# packages\n");
  (*ManejadorDe("ItemInstalarLibreriasREspecializadas"))(nullptr);
  EXPECT_EQ(ui.ui.Textos(),
            (std::vector<std::string>{std::string(TextoDe(Texto::RpNoSePudoVerificar)) + "\n" +
                                      std::string(TextoDe(Texto::RpSinInternetOPrivilegios))}));
}

}  // namespace r_setup_commands_test
}  // namespace corvana

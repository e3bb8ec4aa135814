// The R script window's own files on damaged copies: the open-scripts list read back as the
// window does at creation, and a script's backup tested as the window does before opening.
#include <gtest/gtest.h>

#include "core/services/globals.h"
#include "r/console/open_scripts_list.h"
#include "r/console/script_files.h"
#include "tests/fuzz/variant_runner.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace open_scripts_list_fuzz_test {

using prueba::CarpetasDePrueba;

TEST(ListaDeScriptsAbiertosBajoFuzz, SeLeeSinFallarYUnaEntradaPorLinea) {
  CarpetasDePrueba carpeta;
  const std::string anterior = RutaMisPreferencias;
  RutaMisPreferencias = carpeta.Ruta("config/");
  const std::string lista =
      "1\r\n/home/ana/Año/c.r=7\r\n/home/ana/x=y/b.r=0\r\n/home/ana/a.r=12\r\n";
  const std::string script = "/home/ana/Año/c.r";
  const std::string respaldo = "#" + script + "\nx <- 1\n# año\n";
  const auto variantes = prueba::VariantesDe({{"ultimosscripts.txt", lista}, {"c.rtmp", respaldo}});
  const auto informe = prueba::ProbarVariantes(
      "scripts abiertos", ".txt", variantes, [&](const prueba::Variante& v) {
        carpeta.Escribir("config/ultimosscripts.txt", v.bytes);
        carpeta.Escribir("config/c.rtmp", v.bytes);
        return prueba::SoloErroresClaros([&] {
          const std::vector<std::string> lineas = LeerUltimosScripts();
          const ListaDeScriptsAbiertos l = InterpretarUltimosScripts(lineas);
          // Every line after the first is one entry or a repeated path.
          if (!lineas.empty() && l.scripts.size() > lineas.size() - 1)
            return "more scripts than lines: " + std::to_string(l.scripts.size());
          (void)existesciptbackup(script);
          return std::string();
        });
      });
  RutaMisPreferencias = anterior;
  EXPECT_TRUE(informe.fallas.empty()) << informe.Texto();
  EXPECT_GT(informe.probadas, 3000u);
}

}  // namespace open_scripts_list_fuzz_test
}  // namespace corvana

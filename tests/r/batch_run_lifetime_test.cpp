// A batch run of R never outlives the program: the program ended by SIGKILL (as a crash ends
// it) or by SIGTERM while R runs a script leaves no R process and no temporary folder of R's
// from that run, and SIGTERM ends the program at once rather than after the run.
#include <gtest/gtest.h>
#include <signal.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <filesystem>

#include "core/platform/process_control.h"
#include "core/platform/whole_file.h"
#include "core/services/r_string_literal.h"
#include "core/services/text_helpers.h"
#include "tests/support/child_parent.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace batch_run_lifetime_test {

namespace stdfs = std::filesystem;
using prueba::CarpetasDePrueba;

// What the script tells once R runs it: R's process identifier and R's temporary folder.
struct CorridaDeR {
  std::uint32_t id = 0;
  std::string temporal;
};

// Until the script's report appears (it is renamed into place whole), within plazoMs.
CorridaDeR EsperarCorrida(const std::string& informe, int plazoMs) {
  QElapsedTimer reloj;
  reloj.start();
  while (reloj.elapsed() < plazoMs) {
    if (const std::optional<std::string> texto = LeerArchivoCompleto(informe)) {
      const std::vector<std::string> lineas = PartirEnLineas(*texto);
      if (lineas.size() >= 2)
        return {static_cast<std::uint32_t>(std::stoul(lineas[0])), lineas[1]};
    }
    QThread::msleep(25);
  }
  return {};
}

bool DesaparecidoAntesDe(const std::string& ruta, int plazoMs) {
  QElapsedTimer reloj;
  reloj.start();
  while (stdfs::exists(ruta) && reloj.elapsed() < plazoMs) QThread::msleep(10);
  return !stdfs::exists(ruta);
}

TEST(BatchRunLifetime, TheProgramsEndByAnyRoadEndsTheRunAndRemovesRsTemporaryFolder) {
  for (const int senal : {SIGKILL, SIGTERM}) {
    SCOPED_TRACE(senal);
    CarpetasDePrueba c;
    const std::string trabajo = c.Ruta("trabajo/");
    stdfs::create_directories(trabajo);
    const std::string informe = trabajo + "corrida.txt";
    const std::string script = c.Escribir(
        "trabajo/larga.R", "writeLines(c(Sys.getpid(), tempdir()), " +
                               LiteralDeR(informe + ".part") + ")\nfile.rename(" +
                               LiteralDeR(informe + ".part") + ", " + LiteralDeR(informe) +
                               ")\nSys.sleep(600)\n");
    prueba::PadreDePrueba padre(
        {"batch", QString::fromStdString(trabajo), QString::fromStdString(script),
         QString::fromStdString(trabajo + "larga.Rout")});
    const CorridaDeR r = EsperarCorrida(informe, 120000);
    ASSERT_NE(r.id, 0u);
    ASSERT_TRUE(existsProcessByID(r.id));
    // R's own temporary folder lives in the program's working folder.
    EXPECT_EQ(r.temporal.rfind(trabajo + "Rbatch/", 0), 0u) << r.temporal;
    ASSERT_TRUE(stdfs::is_directory(r.temporal));

    // SIGTERM ends the program within moments, not once the ten-minute script is over.
    EXPECT_EQ(padre.Enviar(senal, 20000), 128 + senal);
    EXPECT_TRUE(EsperarFin(r.id, 5000));
    EXPECT_TRUE(DesaparecidoAntesDe(trabajo + "Rbatch", 5000));
    killProcessByID(r.id);  // nothing when it ended, as it should have
  }
}

}  // namespace batch_run_lifetime_test
}  // namespace corvana

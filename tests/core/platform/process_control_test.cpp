/*
 * Starts real child processes with ejecutarCMD and checks that they can be found by identifier,
 * name or path, and stopped by identifier. Shell scripts report back through files in a scratch
 * folder, which EsperarArchivo polls, so a test goes on only once its child has reached a known
 * point. The parent test lets a helper start the child instead, kills the helper and watches the
 * child end. The last test starts nothing and checks the text of ESystemError.
 */
#include "core/platform/process_control.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <filesystem>
#include <fstream>

#include "core/platform/process_list.h"
#include "tests/support/child_parent.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace process_control_test {

namespace stdfs = std::filesystem;
using prueba::CarpetasDePrueba;

// An identifier above the kernel's largest, which no process can have.
constexpr std::uint32_t kSinProceso = 0x7FFFFFF0u;

// Waits (briefly) until the file holds something.
std::string EsperarArchivo(const std::string& ruta) {
  // Polls every 10 ms for up to 5 s and accepts the text only when it ends in a newline, so a
  // half-written file is not taken for a whole one. An empty result means the time ran out.
  QElapsedTimer reloj;
  reloj.start();
  while (reloj.elapsed() < 5000) {
    const std::string texto = CarpetasDePrueba::Leer(ruta);
    if (!texto.empty() && texto.back() == '\n') return texto;
    QThread::msleep(10);
  }
  return {};
}

// A copy of "sleep" under another name, as the connector's executable would be named.
std::string SleepLlamado(const CarpetasDePrueba& c, const std::string& nombre) {
  const std::string ruta = c.Ruta(nombre);
  // copy_file throws when the target exists, so a name can be used only once in a scratch folder.
  stdfs::copy_file("/bin/sleep", ruta);
  stdfs::permissions(ruta, stdfs::perms::owner_all);
  return ruta;
}

TEST(ProcessControl, StartsAChildInItsOwnGroupWithArgumentsWholeAndTheGivenEnvironment) {
  CarpetasDePrueba c;
  const std::string salida = c.Ruta("salida con blancos.txt");
  // With sh -c the first argument after the script becomes $0, here the output path, and "a b" and
  // "c" become "$@". printf repeats its format for every argument, which gives "a b|c|s3creto|",
  // and the echo adds the newline EsperarArchivo waits for. The sleep keeps the shell alive while
  // its group is read.
  const std::unique_ptr<ProcesoHijo> proceso = ejecutarCMD(
      "/bin/sh",
      {"-c", "printf '%s|' \"$@\" \"$PRUEBA_SECRETO\" > \"$0\"; echo >> \"$0\"; sleep 0.3", salida,
       "a b", "c"},
      {{"PRUEBA_SECRETO", "s3creto"}});
  ASSERT_NE(proceso, nullptr);
  const std::uint32_t id = proceso->id();
  EXPECT_EQ(EsperarArchivo(salida), "a b|c|s3creto|\n");
  // Its own group: an interrupt typed at this program's terminal does not reach it.
  EXPECT_EQ(::getpgid(static_cast<pid_t>(id)), static_cast<pid_t>(id));
  EXPECT_NE(::getpgid(static_cast<pid_t>(id)), ::getpgrp());
  // Once it ended it no longer counts as running, also before its end is collected.
  QElapsedTimer reloj;
  reloj.start();
  while (existsProcessByID(id) && reloj.elapsed() < 5000) QThread::msleep(10);
  EXPECT_FALSE(existsProcessByID(id));
  // A program that cannot be started gives a null pointer, so callers must test the result before
  // asking for its id.
  EXPECT_EQ(ejecutarCMD(c.Ruta("no-existe"), {}), nullptr);
}

TEST(ProcessControl, AChildEndsWhenItsParentIsKilled) {
  prueba::PadreDePrueba padre({"program", "/bin/sleep", "30"});
  const std::string linea = padre.Linea(10000);
  // stoul throws on an empty text, so the test has to stop here when no identifier arrived.
  ASSERT_FALSE(linea.empty());
  const auto id = static_cast<std::uint32_t>(std::stoul(linea));
  ASSERT_TRUE(existsProcessByID(id));
  padre.Matar();
  // The sleep would last 30 s, so an end this early comes from the parent's death and not from the
  // sleep running out.
  EXPECT_TRUE(EsperarFin(id, 3000));
  killProcessByID(id);  // nothing when it ended, as it should have
}

TEST(ProcessControl, FindsByNameIgnoringCaseAndExtensionAndStopsById) {
  CarpetasDePrueba c;
  const std::string ejecutable = SleepLlamado(c, "RCorvana.exe");
  const std::unique_ptr<ProcesoHijo> hijo = ejecutarCMD(ejecutable, {"30"});
  ASSERT_NE(hijo, nullptr);
  const std::uint32_t id = hijo->id();
  EXPECT_TRUE(existsProcessByID(id));
  for (const char* nombre : {"rcorvana.exe", "RCORVANA.EXE", "RCorvana", ejecutable.c_str()})
    EXPECT_TRUE(processExists(nombre)) << nombre;
  // The name is compared whole: one letter more and it no longer matches.
  EXPECT_FALSE(processExists("RCorvanaX.exe"));

  TProcesses procesos;
  procesos.ReadSystem();
  TProcess* proceso = nullptr;
  // proceso starts null and is dereferenced below, so a failed search must end the test.
  ASSERT_TRUE(procesos.Find(id, proceso));
  EXPECT_EQ(proceso->FPath, ejecutable);
  EXPECT_EQ(proceso->FName, "RCorvana.exe");
  EXPECT_FALSE(proceso->FUser.empty());
  EXPECT_EQ(procesos.GetEntry(procesos.IndexOf(id)), std::to_string(id) + "=RCorvana.exe");
  EXPECT_GE(procesos.IndexOf("rcorvana.EXE"), 0);
  EXPECT_EQ(procesos.Add(id, "otro"), procesos.IndexOf(id));  // a known identifier is not added
  EXPECT_GE(procesos.IndexOf(static_cast<std::uint32_t>(::getpid())), 0);

  EXPECT_TRUE(killProcessByID(id));
  // No wait is needed between the two calls: killProcessByID returns true with the process already
  // gone.
  EXPECT_FALSE(existsProcessByID(id));
  EXPECT_FALSE(processExists(ejecutable));  // by path: other tests may run an "RCorvana"
  EXPECT_FALSE(killProcessByID(id));        // already ended
}

TEST(ProcessControl, UnknownIdentifiersAreNeitherFoundNorStopped) {
  EXPECT_FALSE(existsProcessByID(kSinProceso));
  EXPECT_FALSE(killProcessByID(kSinProceso));
  // To kill(), 0 means the caller's whole process group, so it must not pass for the identifier of
  // a process.
  EXPECT_FALSE(existsProcessByID(0));
  EXPECT_TRUE(existsProcessByID(static_cast<std::uint32_t>(::getpid())));
}

TEST(ProcessControl, StopsWithSigkillWhatIgnoresSigterm) {
  CarpetasDePrueba c;
  const std::string listo = c.Ruta("listo");
  // The file is written only after the trap is set. Waiting for it ensures that SIGTERM is already
  // ignored when killProcessByID is called.
  const std::unique_ptr<ProcesoHijo> proceso = ejecutarCMD(
      "/bin/sh", {"-c", "trap '' TERM; echo > \"$0\"; while :; do sleep 0.05; done", listo});
  ASSERT_NE(proceso, nullptr);
  const std::uint32_t id = proceso->id();
  ASSERT_FALSE(EsperarArchivo(listo).empty());
  EXPECT_TRUE(killProcessByID(id));
  EXPECT_FALSE(existsProcessByID(id));
}

TEST(ProcessControl, SystemErrorsCarryTheSystemText) {
  EXPECT_STREQ(ESystemError("No se pudo", ENOENT).what(),
               "No se pudo\nSystem giving message: No such file or directory");
  errno = EACCES;
  // Without arguments the text comes from errno, which is why it is set just before.
  EXPECT_STREQ(ESystemError().what(), "Permission denied");
}

}  // namespace process_control_test
}  // namespace corvana

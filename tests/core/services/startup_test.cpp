/*
 * Checks the start of the program: the global paths and flags, the folders it creates, the
 * temporary folder it shares with other running instances, and the order of the main steps.
 * InicializarModulo comes first, then InicializarAplicacion, and PrepararCarpetaTemporal last,
 * because it uses the paths the others set. ArrancarPrograma runs the whole sequence with its
 * outside actions passed in as functions, which lets the tests record them. A marker in an
 * instance's folder tells whether its process is still alive.
 */
#include "core/services/startup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QtCore/QLockFile>
#include <filesystem>
#include <regex>

#include "core/errors.h"
#include "core/platform/folders.h"
#include "core/platform/instance_lock.h"
#include "core/services/globals.h"
#include "core/services/preferences.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace startup_test {

namespace stdfs = std::filesystem;
using prueba::CarpetasDePrueba;

class Arranque : public ::testing::Test {
 protected:
  void TearDown() override { preferencias.clear(); }
  CarpetasDePrueba c;
};

TEST_F(Arranque, GlobalsHoldTheirValuesAfterStartUp) {
  // Both globals get values that differ from the expected ones, so the checks below fail unless
  // the start really assigns them.
  separadorcolumnas = '\t';
  R_present = true;
  InicializarModulo();
  InicializarAplicacion("Corvana");

  const std::string programa = carpetas::Programa();
  EXPECT_EQ(DefaultPath, programa);
  EXPECT_EQ(CarpetaTemporalBase, c.Ruta("tmp/"));
  EXPECT_EQ(RUTATEMPORAL, c.Ruta("tmp/") + NombreDeCarpetaDeInstancia() + "/");
  EXPECT_EQ(RutaMisPreferencias, c.Ruta("config/Corvana/"));
  EXPECT_EQ(RutaRoaming, c.Ruta("data/RCorvana/"));
  EXPECT_EQ(DirectorioReferencias, programa + "Referencias/");
  EXPECT_EQ(DefalutScriptFolder, programa + "RScripts_esp");
  EXPECT_EQ(ArchivoDeAyuda, programa + "AYUDA/CORVAHELP.HLP");
  EXPECT_TRUE(stdfs::is_directory(RUTATEMPORAL));
  EXPECT_TRUE(stdfs::is_directory(RutaMisPreferencias));

  // The digits in the file name are not fixed, so the name is matched by a pattern of one to three
  // digits.
  const std::regex forma("^" + RUTATEMPORAL + "misRMensajes[0-9]{1,3}\\.txt$");
  EXPECT_TRUE(std::regex_match(misRMensajes, forma)) << misRMensajes;
  EXPECT_EQ(misRMensajes.find('\\'), std::string::npos);

  EXPECT_EQ(separadoresdecampo, (ConjuntoDeCaracteres{0, '\t', 13, ' ', ';'}));
  EXPECT_EQ(separadorcolumnas, ' ');
  EXPECT_FALSE(R_present);
  EXPECT_TRUE(useInstalledR);
  EXPECT_FALSE(noconectarconR);
  EXPECT_FALSE(RepositorioDeRSeleccionado);
  EXPECT_TRUE(Direct2dSuported);
  EXPECT_EQ(LastMenuItem, nullptr);
}

TEST_F(Arranque, ConnectorFolderIsSeededOnceFromTheProgram) {
  InicializarModulo();
  EXPECT_EQ(CarpetasDePrueba::Leer(RutaRoaming + "config.xml"),
            CarpetasDePrueba::Leer(carpetas::Programa() + "connector/config.xml"));
  // The connector's launcher stays executable, beside its script.
  EXPECT_EQ(::access((RutaRoaming + "RCorvana").c_str(), X_OK), 0);
  EXPECT_TRUE(std::filesystem::exists(RutaRoaming + "RCorvana.R"));
  // An existing folder is the user's: nothing is copied over it again.
  c.Escribir("data/RCorvana/config.xml", "propio");
  // A second start finds the folder already there, so the changed file has to survive it.
  InicializarModulo();
  EXPECT_EQ(CarpetasDePrueba::Leer(RutaRoaming + "config.xml"), "propio");
}

TEST_F(Arranque, FolderThatCannotBeCreatedEndsStartUpWithItsName) {
  // A plain file in the place of a parent folder makes the creation of anything below it fail,
  // even for root, which permissions alone would not stop.
  c.Escribir("bloqueo", "a file where a folder should go");
  qputenv("CORVANA_CONFIG", QByteArray::fromStdString(c.Ruta("bloqueo/config")));
  InicializarModulo();
  try {
    InicializarAplicacion("Corvana");
    FAIL() << "no error";
  } catch (const ErrorCorvana& e) {
    EXPECT_EQ(std::string(e.what()),
              "No se puede crear el directorio " + c.Ruta("bloqueo/config/Corvana/"));
  }

  // The data folder is created in InicializarModulo, so with this path the first step already
  // throws. Above, only the configuration folder was blocked and the first step passed.
  qputenv("CORVANA_DATA", QByteArray::fromStdString(c.Ruta("bloqueo/data")));
  EXPECT_THROW(InicializarModulo(), ErrorCorvana);
}

TEST_F(Arranque, WorkingFolderIsPrivateToTheUser) {
  InicializarModulo();
  InicializarAplicacion("Corvana");
  PrepararCarpetaTemporal();
  struct stat st {};
  // lstat looks at the entry itself, so a link would be reported as a link and not as the folder
  // it leads to.
  ASSERT_EQ(::lstat(CarpetaTemporalBase.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(st.st_uid, ::geteuid());
  EXPECT_TRUE(MarcaDeInstancia::EnUso(RUTATEMPORAL));
}

TEST_F(Arranque, ALinkedTemporaryFolderIsRefused) {
  stdfs::create_directories(c.Ruta("ajena"));
  // The link is in place before the start, and its target is a folder that could be written to.
  // The refusal must therefore come from the link itself.
  stdfs::create_directory_symlink(c.Ruta("ajena"), c.Ruta("tmp"));
  std::vector<std::string> errores;
  bool ventana = false;
  PasosDeArranque pasos;
  pasos.mostrarError = [&](const std::string& m) { errores.push_back(m); };
  // The comma expression sets the flag and then returns 0. Since a refused start returns 1, the
  // two outcomes cannot be confused.
  pasos.ejecutarVentanaPrincipal = [&](const std::string&) { return ventana = true, 0; };
  EXPECT_EQ(ArrancarPrograma({}, pasos), 1);
  EXPECT_FALSE(ventana);
  ASSERT_EQ(errores.size(), 1u);
  EXPECT_EQ(errores[0], "No se puede crear el directorio " + c.Ruta("tmp/"));
  // Nothing may have been created through the link before the refusal.
  EXPECT_TRUE(stdfs::is_empty(c.Ruta("ajena")));
}

TEST_F(Arranque, AnIncompleteDataFolderEndsTheStartWithItsMessageBeforeAnythingIsMade) {
  std::vector<std::string> errores;
  bool ventana = false;
  PasosDeArranque pasos;
  // A returned text stops the start, and that text is what the user is shown.
  pasos.datosIncompletos = [] { return std::optional<std::string>("faltan datos"); };
  pasos.mostrarError = [&](const std::string& m) { errores.push_back(m); };
  pasos.ejecutarVentanaPrincipal = [&](const std::string&) { return ventana = true, 0; };
  EXPECT_EQ(ArrancarPrograma({"tabla.cdb2"}, pasos), 1);
  EXPECT_FALSE(ventana);
  EXPECT_EQ(errores, std::vector<std::string>{"faltan datos"});
  // Neither the connector's folder nor the preferences nor a working folder was made.
  EXPECT_TRUE(stdfs::is_empty(c.Raiz()));
}

TEST_F(Arranque, AFolderOfAnotherUserIsRefused) {
  // Giving a folder to another owner needs root, so under an ordinary account the test is skipped
  // and not failed.
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a folder away";
  stdfs::create_directories(c.Ruta("tmp"));
  ASSERT_EQ(::chown(c.Ruta("tmp").c_str(), 65534, 65534), 0);
  InicializarModulo();
  InicializarAplicacion("Corvana");
  EXPECT_THROW(PrepararCarpetaTemporal(), ErrorCorvana);
}

// A marker left behind by a process that has ended.
void DejarMarcaHuerfana(const std::string& carpeta) {
  stdfs::create_directories(carpeta);
  // The marker must belong to a process that no longer exists, and the test's own process is
  // alive. A child therefore takes the lock and ends, leaving the lock file with its process
  // number.
  const pid_t hijo = ::fork();
  if (hijo == 0) {
    QLockFile lock(QString::fromStdString(MarcaDeInstancia::ArchivoDe(carpeta)));
    lock.tryLock(0);
    ::_exit(0);  // ends without releasing the marker
  }
  // Waiting also removes the ended child from the process table. Without it, its number could
  // still look like a running process and the marker would not count as abandoned.
  int estado = 0;
  ::waitpid(hijo, &estado, 0);
}

TEST_F(Arranque, EmptyingTheTemporaryFolderSparesLiveInstances) {
  InicializarModulo();
  InicializarAplicacion("Corvana");
  const std::string base = CarpetaTemporalBase;

  // What decides is the marker, not the name or the age: a folder whose marker has a dead owner is
  // removed, and one whose marker is held stays. Folders without a marker and loose files stay
  // too, since nothing shows that they belong to an instance.
  DejarMarcaHuerfana(base + "instance-muerta");
  c.Escribir("tmp/instance-muerta/script.R", "viejo");
  c.Escribir("tmp/instance-viva/resultado.txt", "en uso");
  MarcaDeInstancia otra;  // another running instance
  // The marker is held by the local object until the test ends, so the folder counts as in use
  // during the clean-up.
  ASSERT_TRUE(otra.Tomar(base + "instance-viva"));
  c.Escribir("tmp/del-usuario/nota.txt", "no es de ninguna instancia");
  c.Escribir("tmp/passingfilename.txt", "/datos/tabla.cdb2");
  // Leftovers in a folder with this instance's own name, as happens when a name comes up again.
  // The folder has to end up emptied, present and marked.
  c.Escribir("tmp/" + NombreDeCarpetaDeInstancia() + "/viejo.txt", "de una ejecucion anterior");

  PrepararCarpetaTemporal();

  EXPECT_FALSE(stdfs::exists(base + "instance-muerta"));
  EXPECT_EQ(CarpetasDePrueba::Leer(base + "instance-viva/resultado.txt"), "en uso");
  EXPECT_TRUE(stdfs::exists(base + "del-usuario/nota.txt"));
  EXPECT_TRUE(stdfs::exists(base + "passingfilename.txt"));
  EXPECT_TRUE(stdfs::is_directory(RUTATEMPORAL));
  EXPECT_FALSE(stdfs::exists(RUTATEMPORAL + "viejo.txt"));
  EXPECT_TRUE(MarcaDeInstancia::EnUso(RUTATEMPORAL));
}

TEST_F(Arranque, MainBlockRunsItsStepsInOrder) {
  struct Caso {
    std::vector<std::string> argumentos;
    std::string estilo;  // "prf_AppearanceName" in the preferences file, if any
    bool otraInstanciaLoToma;
    std::vector<std::string> pasosEsperados;
  };
  // The stored style "Windows" causes no call, just like a missing one, while "Fusion" is applied
  // before anything else. Only the first argument is used, and without one there is nothing to
  // hand over. When another instance takes the file, the window is not opened.
  const Caso casos[] = {
      {{}, "", false, {"ventana()"}},
      {{}, "Windows", false, {"ventana()"}},
      {{}, "Fusion", false, {"estilo(Fusion)", "ventana()"}},
      {{"/d/t.cdb2", "extra"}, "", false, {"entregar(/d/t.cdb2)", "ventana(/d/t.cdb2)"}},
      {{"/d/t.cdb2"}, "Fusion", true, {"estilo(Fusion)", "entregar(/d/t.cdb2)"}},
  };
  for (const Caso& k : casos) {
    // Rewritten in each round, because the style is read from this file during the start.
    c.Escribir("config/Corvana/preferencias.txt",
               k.estilo.empty() ? "otra=1\r\n" : "prf_AppearanceName=" + k.estilo + "\r\n");
    std::vector<std::string> hechos;
    bool carpetaLista = false;
    PasosDeArranque pasos;
    pasos.aplicarEstilo = [&](const std::string& e) { hechos.push_back("estilo(" + e + ")"); };
    pasos.entregarAOtraInstancia = [&](const std::string& a) {
      hechos.push_back("entregar(" + a + ")");
      return k.otraInstanciaLoToma;
    };
    pasos.ejecutarVentanaPrincipal = [&](const std::string& a) {
      // Looked up while the window runs, which is when the folder must be ready and marked; after
      // the return, the marker may already be released.
      carpetaLista = MarcaDeInstancia::EnUso(RUTATEMPORAL);
      hechos.push_back("ventana(" + a + ")");
      return 7;
    };
    const int resultado = ArrancarPrograma(k.argumentos, pasos);
    EXPECT_EQ(hechos, k.pasosEsperados);
    // The 7 comes from the window step above and shows that its result is passed on as the
    // program's. A file handed to another instance ends with 0.
    EXPECT_EQ(resultado, k.otraInstanciaLoToma ? 0 : 7);
    // Without a window the flag was not set, so there is nothing to check.
    if (!k.otraInstanciaLoToma) {
      EXPECT_TRUE(carpetaLista);
    }
  }
}

}  // namespace startup_test
}  // namespace corvana

// Loading and installing R packages with the real connector and R, without the network: a
// tiny package of the test's own is built with R CMD build and served from a local file
// repository, and the user's R library is a scratch folder.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtCore/QtGlobal>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/services/globals.h"
#include "core/services/preferences.h"
#include "r/r_connector.h"
#include "r/r_package_installation.h"
#include "r/r_session.h"
#include "tests/r/r_session_fixture.h"
#include "tests/support/desktop_doubles.h"
#include "tests/support/recording_ui.h"
#include "texts/r.h"
#include "texts/shared.h"

namespace corvana {
namespace r_package_installation_test {

namespace stdfs = std::filesystem;
using Lineas = std::vector<std::string>;

// Each test starts from one tiny source package, built once for the suite, with a scratch R
// library and the mirror preference set to a local file repository. The tests then call the load,
// install and maintenance functions and check the result on disk, in R's own answers, and in the
// messages, progress steps and file openings recorded by the doubles. Tests that need a live R
// call ConR first; the others exercise the path that starts batch runs. The user library's path is
// remembered between calls, so it has to be forgotten whenever R_LIBS_USER changes.
const char* const kPaquete = "tinycorvana";

class PackageInstallation : public prueba::SesionDeR {
 protected:
  // The package's source archive and a file repository that serves it, built once.
  static void SetUpTestSuite() {
    // Held by pointer so that the suite's teardown decides when the folder goes: deleting the
    // QTemporaryDir removes the archive and the repository with it.
    paquetes_ = new QTemporaryDir;
    const std::string raiz = paquetes_->path().toStdString() + "/";
    const std::string fuente = raiz + kPaquete + "/";
    stdfs::create_directories(fuente + "R");
    std::ofstream(fuente + "DESCRIPTION")
        << "Package: tinycorvana\nVersion: 0.1\nTitle: Tiny Test Package\n"
           "Description: A package for the installation tests.\nLicense: GPL-2\n"
           "Author: Corvana\nMaintainer: Corvana <corvana@example.org>\n";
    std::ofstream(fuente + "NAMESPACE") << "export(hola)\n";
    std::ofstream(fuente + "R/hola.R") << "hola <- function() \"hola desde tinycorvana\"\n";
    const std::string contrib = raiz + "repo/src/contrib/";
    stdfs::create_directories(contrib);
    // R CMD build writes its archive into the current folder, hence the cd, and names it from
    // DESCRIPTION: Package tinycorvana and Version 0.1 give tinycorvana_0.1.tar.gz. A new version
    // must be changed here, in Archivo and in the expected progress title. write_PACKAGES adds the
    // index that install.packages reads from src/contrib.
    const std::string orden = "cd '" + raiz + "' && R CMD build --no-build-vignettes --no-manual " +
                              kPaquete + " >/dev/null 2>&1 && cp tinycorvana_0.1.tar.gz '" +
                              contrib + "' && Rscript -e \"tools::write_PACKAGES('" + contrib +
                              "', type='source')\" >/dev/null 2>&1";
    // The steps are joined with &&, so the status is 0 only when build, copy and index all
    // succeeded. SetUp asserts this flag in each test.
    construido_ = std::system(orden.c_str()) == 0;
  }
  static void TearDownTestSuite() {
    delete paquetes_;
    paquetes_ = nullptr;
  }
  static std::string Archivo() {
    return paquetes_->path().toStdString() + "/tinycorvana_0.1.tar.gz";
  }
  static std::string Repositorio() { return "file://" + paquetes_->path().toStdString() + "/repo"; }

  void SetUp() override {
    SesionDeR::SetUp();
    ASSERT_TRUE(construido_);
    // Saved before it is overwritten, for TearDown to put back. The new value must be in place
    // before ConR, because an R process takes its environment when it starts. The folder is only
    // named here, not created, and tests rely on that.
    bibliotecaAnterior_ = qgetenv("R_LIBS_USER");
    biblioteca = c.Ruta("rlib/usuario");
    qputenv("R_LIBS_USER", QByteArray::fromStdString(biblioteca));
    OlvidarBibliotecaDeUsuarioDeR();
    seleccionado_ = RepositorioDeRSeleccionado;
    ActualizarPreferencias(kPreferenciaRepositorioCRAN, Repositorio());
  }
  void TearDown() override {
    // The connector goes first, while its environment and scratch folders still exist; the base
    // class is torn down last.
    RCon.reset();
    OlvidarBibliotecaDeUsuarioDeR();
    RepositorioDeRSeleccionado = seleccionado_;
    qputenv("R_LIBS_USER", bibliotecaAnterior_);
    SesionDeR::TearDown();
  }
  void ConR() {
    InstalarConector(prueba::PuertoLibre());
    ASSERT_TRUE(ActivarR()) << Log();
  }
  // The variable is NULL after a successful load and may hold several texts after a failure. paste
  // with collapse makes one string of either, "" for NULL.
  std::string ErrorDeR() {
    return RCon->stringEvaluate("paste(.my.TRconnector.String.Error.Message, collapse='\\n')");
  }
  // Looks at the disk rather than asking R, so it also serves the tests that have no connector.
  bool Instalado() { return stdfs::exists(biblioteca + "/tinycorvana/DESCRIPTION"); }

  prueba::UiDePrueba ui;
  prueba::EscritorioDePrueba escritorio{true};
  std::string biblioteca;

 private:
  static inline QTemporaryDir* paquetes_ = nullptr;
  static inline bool construido_ = false;
  QByteArray bibliotecaAnterior_;
  bool seleccionado_ = false;
};

TEST_F(PackageInstallation, AnInstalledPackageLoadsWithoutAWord) {
  ConR();
  EXPECT_TRUE(InstalarPaquete("stats"));
  EXPECT_TRUE(InstalarPaqueteEligiendoRepositorio("utils"));
  EXPECT_TRUE(ui.ui.mensajes.empty());
  EXPECT_TRUE(ui.ui.progreso.empty());
  // The library folder would appear only on the way to an installation, so its absence shows that
  // the load alone was enough.
  EXPECT_FALSE(stdfs::exists(biblioteca));
  EXPECT_EQ(ui.ui.cursorOcupado, 0);
}

TEST_F(PackageInstallation, AMissingPackageIsInstalledIntoTheUsersLibraryAndLoaded) {
  ConR();
  EXPECT_TRUE(InstalarPaquete(kPaquete)) << ErrorDeR();
  EXPECT_EQ(
      ui.ui.Textos(),
      (Lineas{Formatear(Texto::RpRequierePaquete, "Corvana", kPaquete, "\n", "\n", "Corvana")}));
  const Lineas& p = ui.ui.progreso;
  EXPECT_NE(std::find(p.begin(), p.end(), "FijarTitulo(Instalando paquete \"tinycorvana\" de R)"),
            p.end());
  EXPECT_TRUE(Instalado());
  EXPECT_EQ(RCon->stringEvaluate("tinycorvana::hola()"), "hola desde tinycorvana");
  EXPECT_TRUE(RCon->booleanEvaluate("'package:tinycorvana' %in% search()"));
  // A load counts as failed when this variable is not NULL, so it must be NULL again after the
  // first, failed attempt.
  EXPECT_TRUE(RCon->booleanEvaluate("is.null(.my.TRconnector.String.Error.Message)"));
  EXPECT_FALSE(RCon->booleanEvaluate("exists('.my.install.warnings')"));
  // Once installed it simply loads.
  ui.ui.mensajes.clear();
  EXPECT_TRUE(InstalarPaquete(kPaquete));
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

TEST_F(PackageInstallation, OfflineNothingIsInstalled) {
  ConR();
  escritorio.enLinea = false;
  EXPECT_FALSE(InstalarPaquete(kPaquete));
  EXPECT_EQ(ui.ui.Textos(), (Lineas{Formatear(Texto::RpSinConexion, "Corvana", kPaquete)}));
  EXPECT_FALSE(Instalado());
  // The load is tried before the connection matters, so library's own error is what remains.
  EXPECT_NE(ErrorDeR().find("there is no package called"), std::string::npos);
}

TEST_F(PackageInstallation, FailuresKeepRsOwnWords) {
  ConR();
  // Missing from the repository: install.packages' reason, then library's.
  EXPECT_FALSE(InstalarPaquete("nohaytalpaquete"));
  std::string error = ErrorDeR();
  // These are R's English messages; the checks need an R session that runs in English.
  EXPECT_NE(error.find("there is no package called"), std::string::npos) << error;
  EXPECT_NE(error.find("nohaytalpaquete"), std::string::npos) << error;
  EXPECT_NE(error.find("is not available"), std::string::npos) << error;

  // A name with a quote is one R text: R answers, and no code of the name runs.
  RCon->ENR("ejecutado <- FALSE");
  // Pasted between bare quotes, this name would end the string after x and leave ejecutado<-TRUE
  // as a command of its own. Escaped, its quotes stay inside one text.
  EXPECT_FALSE(InstalarPaquete("x\");ejecutado<-TRUE;(\""));
  EXPECT_FALSE(RCon->booleanEvaluate("ejecutado"));

  // A user library that cannot be created: R's reason.
  std::ofstream(c.Ruta("archivo")) << "no es una carpeta";
  // R is already running, so the variable is changed inside it with Sys.setenv; qputenv would not
  // reach it. A regular file stands where the parent folder should be, so archivo/lib cannot be
  // created.
  OlvidarBibliotecaDeUsuarioDeR();
  RCon->ENR("Sys.setenv(R_LIBS_USER=" + std::string("'") + c.Ruta("archivo/lib") + "')");
  EXPECT_FALSE(InstalarPaquete(kPaquete));
  error = ErrorDeR();
  EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
  EXPECT_FALSE(Instalado());
}

TEST_F(PackageInstallation, SourceArchivesOfAListOrAFolderInstallByBatchRuns) {
  // No connector: the library folder is asked by a batch run too.
  const std::string zip = c.Escribir("paquetes/x.zip", "PK");
  InstalarPaquetesZipeadosEnLaLista({Archivo(), zip});
  EXPECT_TRUE(Instalado());
  EXPECT_TRUE(stdfs::exists(RUTATEMPORAL + "installsrcproxi0.r"));
  EXPECT_TRUE(stdfs::exists(RUTATEMPORAL + "RResultado0.txt"));
  // Only the archive gets a numbered script, starting at 0; the .zip entry gets none.
  EXPECT_FALSE(stdfs::exists(RUTATEMPORAL + "installsrcproxi1.r"));
  const Lineas& p = ui.ui.progreso;
  EXPECT_NE(std::find(p.begin(), p.end(), "FijarRango(1,0,2)"), p.end());
  EXPECT_NE(std::find(p.begin(), p.end(),
                      "FijarTitulo(Instalando paquete \"tinycorvana_0.1.tar.gz\" de R)"),
            p.end());

  // A folder: its own archives, in any letter case, not those of its subfolders.
  stdfs::remove_all(biblioteca);
  // Traces of the first part must go, or the checks that nothing ran would find them.
  for (const char* f : {"installsrcproxi0.r", "RResultado0.txt"}) stdfs::remove(RUTATEMPORAL + f);
  const std::string carpeta = c.Ruta("carpeta/");
  stdfs::create_directories(carpeta + "sub");
  stdfs::copy_file(Archivo(), carpeta + "sub/tinycorvana_0.1.tar.gz");
  InstalarPaquetesZipeadosDelDirectorio(carpeta);
  EXPECT_FALSE(stdfs::exists(RUTATEMPORAL + "installsrcproxi0.r"));
  EXPECT_FALSE(Instalado());
  // The file name does not matter to R, which takes the package name from the DESCRIPTION inside,
  // so Instalado still looks for tinycorvana.
  stdfs::copy_file(Archivo(), carpeta + "PKG.TAR.GZ");
  InstalarPaquetesZipeadosDelDirectorio(carpeta);
  EXPECT_TRUE(stdfs::exists(RUTATEMPORAL + "installsrcproxi0.r"));
  EXPECT_TRUE(Instalado());
}

TEST_F(PackageInstallation, MaintenanceRunsTheScriptOnTheConnectorOrInBatch) {
  const std::string marca = c.Ruta("marca.txt");
  // The script's only effect is this marker file, so its existence tells whether the script ran.
  c.Escribir("programa/RSources/installPackages.r", "writeLines('corrido', '" + marca + "')\n");
  stdfs::create_directories(DefaultPath + "RSources/ziped_packages");
  const Lineas aviso = {std::string(TextoDe(Texto::RpNoSePudoVerificar)) + "\n" +
                        std::string(TextoDe(Texto::RpSinInternetOPrivilegios))};

  // Offline: the message and no script.
  escritorio.enLinea = false;
  DescargarActualizacionDePaquetesEspecificos();
  EXPECT_EQ(ui.ui.Textos(), aviso);
  EXPECT_FALSE(stdfs::exists(marca));

  // Online without the connector: a batch run with its output file.
  escritorio.enLinea = true;
  ui.ui.mensajes.clear();
  DescargarActualizacionDePaquetesEspecificos();
  EXPECT_TRUE(stdfs::exists(marca));
  EXPECT_TRUE(stdfs::exists(RUTATEMPORAL + "RResultado.txt"));
  EXPECT_TRUE(stdfs::is_directory(biblioteca));  // the user library, created to be checked

  // With the connector: source(), no batch output.
  stdfs::remove(marca);
  stdfs::remove(RUTATEMPORAL + "RResultado.txt");
  ConR();
  DescargarActualizacionDePaquetesEspecificos();
  EXPECT_TRUE(stdfs::exists(marca));
  // The marker appears on both paths; the missing output file is what tells source() from a batch
  // run.
  EXPECT_FALSE(stdfs::exists(RUTATEMPORAL + "RResultado.txt"));
  EXPECT_TRUE(ui.ui.mensajes.empty());

  // An R error opens the output file.
  c.Escribir("programa/RSources/installPackages.r", "stop('falla a proposito')\n");
  // A run through the connector writes no output file, so the test supplies one to be opened.
  c.Escribir("temporal/RResultado.txt", "salida");
  DescargarActualizacionDePaquetesEspecificos();
  ASSERT_EQ(escritorio.aperturas.size(), 1u);
  EXPECT_EQ(escritorio.aperturas[0].destino, RUTATEMPORAL + "RResultado.txt");

  // A user library that cannot be written: the message and no script.
  ui.ui.mensajes.clear();
  std::ofstream(c.Ruta("archivo")) << "no es una carpeta";
  RCon.reset();
  R_present = false;
  // The earlier steps found a usable library; without forgetting it, that answer would hide the
  // new path. Here qputenv is enough, since a batch R starts afresh.
  OlvidarBibliotecaDeUsuarioDeR();
  qputenv("R_LIBS_USER", QByteArray::fromStdString(c.Ruta("archivo/lib")));
  // The working script is put back so that a missing marker means it was not run, not that it
  // stopped with an error.
  c.Escribir("programa/RSources/installPackages.r", "writeLines('corrido', '" + marca + "')\n");
  stdfs::remove(marca);
  DescargarActualizacionDePaquetesEspecificos();
  EXPECT_EQ(ui.ui.Textos(), aviso);
  EXPECT_FALSE(stdfs::exists(marca));

  // Without an installed R nothing happens.
  InstalarBusquedaDeR([] { return std::nullopt; });
  // Being offline would normally bring the notice, so silence here shows that a missing R ends the
  // work before that.
  escritorio.enLinea = false;
  ui.ui.mensajes.clear();
  DescargarActualizacionDePaquetesEspecificos();
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

}  // namespace r_package_installation_test
}  // namespace corvana

// The package list dialog on the real connector run by R, without the network: R's table of
// repositories comes from a file that R_REPOSITORIES names, whose second entry is a local
// file repository offering a tiny package of the test's own and one whose archive is missing;
// the user's R library is a scratch folder.
#include <gtest/gtest.h>

#include <QtCore/QtGlobal>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QTextEdit>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "r/console/ui/r_package_list_dialog.h"
#include "r/r_connector.h"
#include "r/r_package_installation.h"
#include "r/r_session.h"
#include "tests/r/r_session_fixture.h"
#include "tests/support/recording_ui.h"
#include "texts/console.h"

namespace corvana {
namespace r_package_list_dialog_test {

namespace stdfs = std::filesystem;
using Lineas = std::vector<std::string>;

class PackageListDialog : public prueba::SesionDeR {
 protected:
  void SetUp() override {
    SesionDeR::SetUp();
    // The package's source folder, packed as R installs it, and the repository's index,
    // which also offers a package without an archive.
    const std::string raiz = c.Ruta("paquetes/");
    stdfs::create_directories(raiz + "tinycorvana/R");
    std::ofstream(raiz + "tinycorvana/DESCRIPTION")
        << "Package: tinycorvana\nVersion: 0.1\nTitle: Tiny Test Package\n"
           "Description: A package for the installation tests.\nLicense: GPL-2\n"
           "Author: Corvana\nMaintainer: Corvana <corvana@example.org>\n";
    std::ofstream(raiz + "tinycorvana/NAMESPACE") << "export(hola)\n";
    std::ofstream(raiz + "tinycorvana/R/hola.R") << "hola <- function() 1\n";
    const std::string contrib = raiz + "repo/src/contrib/";
    stdfs::create_directories(contrib);
    stdfs::create_directories(raiz + "vacio/src/contrib");
    std::ofstream(raiz + "vacio/src/contrib/PACKAGES") << "";
    const std::string empacar =
        "cd '" + raiz + "' && tar -czf '" + contrib + "tinycorvana_0.1.tar.gz' tinycorvana";
    ASSERT_EQ(std::system(empacar.c_str()), 0);
    std::ofstream(contrib + "PACKAGES")
        << "Package: tinycorvana\nVersion: 0.1\n\nPackage: faltante\nVersion: 1.0\n";
    const std::string repositorios =
        c.Escribir("repositories",
                   "menu_name\tURL\tdefault\tsource\twin.binary\tmac.binary\n"
                   "vacio\tVacio\tfile://" +
                       raiz +
                       "vacio\tTRUE\tTRUE\tFALSE\tFALSE\n"
                       "local\tLocal\tfile://" +
                       raiz + "repo\tFALSE\tTRUE\tFALSE\tFALSE\n");
    repositoriosAntes_ = qgetenv("R_REPOSITORIES");
    bibliotecaAntes_ = qgetenv("R_LIBS_USER");
    qputenv("R_REPOSITORIES", QByteArray::fromStdString(repositorios));
    biblioteca = c.Ruta("rlib/usuario");
    qputenv("R_LIBS_USER", QByteArray::fromStdString(biblioteca));
    OlvidarBibliotecaDeUsuarioDeR();
    InstalarConector(prueba::PuertoLibre());
    ASSERT_TRUE(ActivarR()) << Log();
  }
  void TearDown() override {
    RCon.reset();
    OlvidarBibliotecaDeUsuarioDeR();
    qputenv("R_REPOSITORIES", repositoriosAntes_);
    qputenv("R_LIBS_USER", bibliotecaAntes_);
    SesionDeR::TearDown();
  }
  static Lineas Items(QListWidget& l) {
    Lineas items;
    for (int i = 0; i < l.count(); ++i) items.push_back(l.item(i)->text().toStdString());
    return items;
  }

  prueba::UiDePrueba ui;
  std::string biblioteca;

 private:
  QByteArray repositoriosAntes_, bibliotecaAntes_;
};

TEST_F(PackageListDialog, ThePreviousChoiceIsCheckedAndCheckedPackagesInstallOrSayTheyFailed) {
  TRConnector& r = *RCon;
  // The previous choice is the second repository alone.
  r.ENR("setRepositories(ind = 2); misrepositoriosseleccionados = setRepositories(ind = 2)");
  {
    TRFpackageListDialog d;
    d.Mostrar();
    ASSERT_EQ(Items(*d.clRepositorios), (Lineas{"vacio", "local"}));
    EXPECT_EQ(d.clRepositorios->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(d.clRepositorios->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(Items(*d.clPaquetes), (Lineas{"faltante", "tinycorvana"}));
    EXPECT_EQ(d.gbPaquetes->title().toStdString(), "Paquetes (2)");

    // A typed prefix selects the first package that begins with it.
    d.Edit1->setText("tin");
    EXPECT_EQ(d.clPaquetes->currentRow(), 1);

    // Checking the first repository as well lists what both offer.
    d.clRepositorios->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(r.getStringVector("names(getOption('repos'))"), (Lineas{"vacio", "local"}));
    EXPECT_EQ(Items(*d.clPaquetes), (Lineas{"faltante", "tinycorvana"}));

    // Each checked package installs into the user's library, or says it did not.
    EXPECT_FALSE(d.ActionInstalarPaquetes->isEnabled());
    d.clPaquetes->item(1)->setCheckState(Qt::Checked);
    d.clPaquetes->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(d.Paquetesseleccionados, (Lineas{"tinycorvana", "faltante"}));
    ASSERT_TRUE(d.ActionInstalarPaquetes->isEnabled());
    d.ActionInstalarPaquetes->trigger();
    EXPECT_TRUE(stdfs::exists(biblioteca + "/tinycorvana/DESCRIPTION"));
    EXPECT_FALSE(stdfs::exists(biblioteca + "/faltante"));
    EXPECT_EQ(ui.ui.Textos(), (Lineas{Formatear(Texto::PaqueteNoInstalado, "faltante"),
                                      std::string(TextoDe(Texto::FinInstalacionDePaquetes))}));
    EXPECT_NE(d.Mensajes->toPlainText().toStdString().find("faltante"), std::string::npos)
        << d.Mensajes->toPlainText().toStdString();
    for (int i = 0; i < 2; ++i)
      EXPECT_EQ(d.clPaquetes->item(i)->foreground().color(), QColor(Qt::gray));
  }
  // Closing removes the dialog's objects from R.
  for (const char* n : {"misrepositorios", "misrepositoriosseleccionados", "milistadepaquetes"})
    EXPECT_FALSE(r.booleanEvaluate(std::string("exists('") + n + "')")) << n;
}

}  // namespace r_package_list_dialog_test
}  // namespace corvana

// The program's file types on the user's desktop, written into scratch desktop places.
#include "core/platform/file_associations.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtGui/QImage>
#include <filesystem>
#include <map>
#include <regex>

#include "core/errors.h"
#include "core/platform/file_system.h"
#include "core/platform/folders.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace file_associations_test {

namespace stdfs = std::filesystem;
using prueba::CarpetasDePrueba;

class Asociaciones : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"}) anteriores_[v] = qgetenv(v);
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(c.Ruta("escritorio/datos")));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(c.Ruta("escritorio/config")));
    programa = c.Ruta("programa/");
    stdfs::create_directories(programa + "recursos");
  }
  void TearDown() override {
    for (const auto& [v, valor] : anteriores_)
      valor.isNull() ? qunsetenv(v.c_str()) : qputenv(v.c_str(), valor);
  }

  std::string Datos(const std::string& relativa) const {
    return c.Ruta("escritorio/datos/" + relativa);
  }
  std::string Config(const std::string& relativa) const {
    return c.Ruta("escritorio/config/" + relativa);
  }
  std::string Icono(const std::string& nombre) const {
    return Datos("icons/hicolor/48x48/mimetypes/" + nombre);
  }
  // A real icon file in the program's resource folder.
  std::string PonerIcono(const std::string& nombre) const {
    QImage imagen(32, 32, QImage::Format_ARGB32);
    imagen.fill(Qt::red);
    const std::string ruta = programa + "recursos/" + nombre;
    EXPECT_TRUE(imagen.save(QString::fromStdString(ruta), "ICO"));
    return ruta;
  }
  // Every file under the scratch desktop places with its identity.
  std::map<std::string, std::string> Archivos() const {
    std::map<std::string, std::string> archivos;
    for (const auto& e : stdfs::recursive_directory_iterator(c.Ruta("escritorio")))
      if (e.is_regular_file())
        archivos[e.path().string()] = fs::IdentidadDeArchivo(e.path().string());
    return archivos;
  }

  CarpetasDePrueba c;
  std::string programa;

 private:
  std::map<std::string, QByteArray> anteriores_;
};

TEST_F(Asociaciones, TheTenRegistrationsAssociateEveryTypeAndKeepTheUsersOtherDefaults) {
  c.Escribir("escritorio/config/mimeapps.list",
             "[Added Associations]\ntext/x-r=editor.desktop;\n\n[Default Applications]\n"
             "text/x-r=editor.desktop;\nimage/png=visor.desktop;\n");
  PonerIcono("data2.ico");
  RegistrarExtensiones(programa);

  const std::string paquete = CarpetasDePrueba::Leer(Datos("mime/packages/corvana.xml"));
  // Each type holds its pattern in lower and then in upper case.
  const std::pair<std::string, std::string> tipos[] = {{"application/x-corvana-cdb", "cdb"},
                                                       {"application/x-corvana-cdb2", "cdb2"},
                                                       {"application/x-corvana-cgb", "cgb"},
                                                       {"application/x-corvana-cxres", "cxres"},
                                                       {"text/x-r", "r"}};
  for (const auto& [tipo, ext] : tipos) {
    const std::size_t inicio = paquete.find("<mime-type type=\"" + tipo + "\">");
    ASSERT_NE(inicio, std::string::npos) << tipo << "\n" << paquete;
    const std::string elemento =
        paquete.substr(inicio, paquete.find("</mime-type>", inicio) - inicio);
    std::string mayusculas = QString::fromStdString(ext).toUpper().toStdString();
    const std::size_t menor = elemento.find("<glob pattern=\"*." + ext + "\" weight=\"60\"/>");
    const std::size_t mayor =
        elemento.find("<glob pattern=\"*." + mayusculas + "\" weight=\"60\"/>");
    EXPECT_NE(menor, std::string::npos) << elemento;
    EXPECT_NE(mayor, std::string::npos) << elemento;
    EXPECT_LT(menor, mayor) << elemento;
  }

  const std::string entrada = CarpetasDePrueba::Leer(Datos("applications/corvana.desktop"));
  EXPECT_EQ(entrada, "[Desktop Entry]\nType=Application\nName=Corvana\nExec=" +
                         ComandoDeApertura(QCoreApplication::applicationFilePath().toStdString()) +
                         "\nMimeType=application/x-corvana-cdb;application/x-corvana-cdb2;"
                         "application/x-corvana-cgb;application/x-corvana-cxres;text/x-r;\n"
                         "NoDisplay=true\n");
  if (const QString validar = QStandardPaths::findExecutable("desktop-file-validate");
      !validar.isEmpty()) {
    QProcess p;
    p.start(validar, {QString::fromStdString(Datos("applications/corvana.desktop"))});
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().toStdString();
  }

  EXPECT_EQ(CarpetasDePrueba::Leer(Config("mimeapps.list")),
            "[Added Associations]\ntext/x-r=editor.desktop;\n\n[Default Applications]\n"
            "text/x-r=corvana.desktop;\nimage/png=visor.desktop;\n"
            "application/x-corvana-cdb=corvana.desktop;\n"
            "application/x-corvana-cdb2=corvana.desktop;\n"
            "application/x-corvana-cgb=corvana.desktop;\n"
            "application/x-corvana-cxres=corvana.desktop;\n");

  // Only the type whose icon file exists has an icon, as a picture of the theme's size.
  const QImage icono(QString::fromStdString(Icono("application-x-corvana-cdb2.png")), "PNG");
  EXPECT_EQ(icono.size(), QSize(48, 48));
  EXPECT_EQ(icono.pixelColor(24, 24), QColor(Qt::red));
  EXPECT_EQ(std::distance(stdfs::directory_iterator(Icono("")), stdfs::directory_iterator()), 1);

  if (!QStandardPaths::findExecutable("update-mime-database").isEmpty()) {
    const std::string globs = CarpetasDePrueba::Leer(Datos("mime/globs2"));
    EXPECT_NE(globs.find("60:application/x-corvana-cdb2:*.cdb2\n"), std::string::npos) << globs;
    EXPECT_NE(globs.find("60:text/x-r:*.r\n"), std::string::npos) << globs;
  }
  if (!QStandardPaths::findExecutable("update-desktop-database").isEmpty()) {
    const std::string cache = CarpetasDePrueba::Leer(Datos("applications/mimeinfo.cache"));
    EXPECT_NE(cache.find("application/x-corvana-cgb=corvana.desktop;"), std::string::npos) << cache;
  }

  // Registered again, as at every start: no file changes and no cache is rebuilt.
  const auto antes = Archivos();
  RegistrarExtensiones(programa);
  EXPECT_EQ(Archivos(), antes);
}

TEST_F(Asociaciones, IconOnlyWritesTheIconAlone) {
  const std::string icono = PonerIcono("graph.ico");
  RegistrarExtension("cgb", icono, true);
  EXPECT_TRUE(stdfs::exists(Icono("application-x-corvana-cgb.png")));
  EXPECT_EQ(Archivos().size(), 1u);
  // Without its icon file, icon only writes nothing at all; an R script's icon is the one of
  // the desktop's R type.
  RegistrarExtension("R", programa + "recursos/Rprograma.ico", true);
  EXPECT_EQ(Archivos().size(), 1u);
  RegistrarExtension("R", PonerIcono("Rprograma.ico"), true);
  EXPECT_TRUE(stdfs::exists(Icono("text-x-r.png")));
}

TEST_F(Asociaciones, APlaceThatCannotBeWrittenEndsTheRegistrationSilently) {
  // A plain file where the applications folder should be.
  c.Escribir("escritorio/datos/applications", "no es una carpeta");
  PonerIcono("data.ico");
  try {
    RegistrarExtension("cdb", programa + "recursos/data.ico", false);
    ADD_FAILURE() << "the desktop entry could not be written";
  } catch (const ErrorCorvana& e) {
    EXPECT_EQ(std::string(e.what()),
              "No se puede crear el archivo " + Datos("applications/corvana.desktop"));
  }
  stdfs::remove_all(c.Ruta("escritorio/datos/mime"));
  RegistrarExtensiones(programa);  // raises nothing
  // The first type's pattern went in before its entry failed; nothing after it was written.
  const std::string paquete = CarpetasDePrueba::Leer(Datos("mime/packages/corvana.xml"));
  EXPECT_NE(paquete.find("\"*.cdb\""), std::string::npos);
  EXPECT_EQ(paquete.find("\"*.cdb2\""), std::string::npos);
  EXPECT_FALSE(stdfs::exists(Config("mimeapps.list")));
  EXPECT_FALSE(stdfs::exists(Icono("")));
}

TEST(ComandoDeAperturaDelEscritorio, QuotesTheProgramPathAsDesktopEntriesAsk) {
  const std::pair<std::string, std::string> casos[] = {
      {"/usr/bin/corvana", R"("/usr/bin/corvana" %f)"},
      {"/opt/mi programa/corvana", R"("/opt/mi programa/corvana" %f)"},
      // Quote, dollar, backtick and backslash take a backslash, which the entry's string
      // rule doubles; a percent sign is doubled.
      {"/o/a\"b$c`d\\e%/x", R"("/o/a\\"b\\$c\\`d\\\\e%%/x" %f)"},
  };
  for (const auto& [programa, comando] : casos) EXPECT_EQ(ComandoDeApertura(programa), comando);
}

TEST(ComandoDeAperturaDelEscritorio, TypesOfTheExtensions) {
  EXPECT_EQ(TipoDeArchivoDeExtension("CDB2"), "application/x-corvana-cdb2");
  EXPECT_EQ(TipoDeArchivoDeExtension("cxres"), "application/x-corvana-cxres");
  EXPECT_EQ(TipoDeArchivoDeExtension("R"), "text/x-r");
  EXPECT_EQ(TipoDeArchivoDeExtension("r"), "text/x-r");
}

// What a type package or a desktop entry says of the types, in order: each type with its name
// patterns and their weights, and the entry's list of types.
std::string TiposDichos(const std::string& texto) {
  static const std::regex pieza(R"((type="[^"]*")|(pattern="[^"]*" weight="[^"]*")|(MimeType=.*))");
  std::string dichos;
  for (auto i = std::sregex_iterator(texto.begin(), texto.end(), pieza);
       i != std::sregex_iterator(); ++i)
    dichos += i->str() + "\n";
  return dichos;
}

TEST_F(Asociaciones, TheInstalledEntryAndTypesSayWhatTheUsersRegistrationSays) {
  RegistrarExtensiones(programa);
  const std::string instalados = carpetas::Programa() + "resources/desktop/";
  const std::string paquete = CarpetasDePrueba::Leer(instalados + "corvana.xml");
  EXPECT_EQ(TiposDichos(paquete),
            TiposDichos(CarpetasDePrueba::Leer(Datos("mime/packages/corvana.xml"))));
  EXPECT_NE(TiposDichos(paquete), "");
  EXPECT_EQ(TiposDichos(CarpetasDePrueba::Leer(instalados + "corvana.desktop")),
            TiposDichos(CarpetasDePrueba::Leer(Datos("applications/corvana.desktop"))));
}

TEST_F(Asociaciones, AnInstallationWithItsSystemEntrySetsOnlyTheUsersDefaultOpeners) {
  // The layout of an installation: share/applications beside the data in share/corvana.
  const std::string instalado = c.Ruta("prefijo/share/corvana/");
  stdfs::create_directories(instalado + "recursos");
  c.Escribir("prefijo/share/applications/corvana.desktop", "[Desktop Entry]\n");
  QImage imagen(32, 32, QImage::Format_ARGB32);
  imagen.fill(Qt::red);
  ASSERT_TRUE(imagen.save(QString::fromStdString(instalado + "recursos/data2.ico"), "ICO"));
  RegistrarExtensiones(instalado);
  // No entry, type package or icon of the user's own: an entry of the same name would take the
  // system entry's place.
  EXPECT_FALSE(stdfs::exists(Datos("")));
  EXPECT_EQ(CarpetasDePrueba::Leer(Config("mimeapps.list")),
            "[Default Applications]\napplication/x-corvana-cdb=corvana.desktop;\n"
            "application/x-corvana-cdb2=corvana.desktop;\n"
            "application/x-corvana-cgb=corvana.desktop;\n"
            "application/x-corvana-cxres=corvana.desktop;\ntext/x-r=corvana.desktop;\n");
}

}  // namespace file_associations_test
}  // namespace corvana

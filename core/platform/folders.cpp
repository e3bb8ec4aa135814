#include "core/platform/folders.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QStandardPaths>

#include "core/platform/environment.h"
#include "core/platform/file_system.h"
#include "core/platform/user.h"
#include "core/platform/whole_file.h"
#include "core/services/text_helpers.h"

namespace corvana::carpetas {

namespace {

// The file of a build tree that names the source tree, which holds the program's data there.
constexpr const char* kArbolDeFuentes = "corvana-source-tree";

std::string PrimeraUbicacion(QStandardPaths::StandardLocation donde) {
  return QStandardPaths::writableLocation(donde).toStdString();
}

std::string SobrescritaO(const char* variable, const std::string& porDefecto) {
  const std::string valor = getvar(variable);
  return fs::ConSeparador(valor.empty() ? porDefecto : valor);
}

}  // namespace

std::string Programa() {
  const std::string propia = getvar("CORVANA_HOME");
  if (!propia.empty()) return fs::ConSeparador(propia);
  const QString ejecutable =
      QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
  const std::string carpeta = fs::ConSeparador(ejecutable.toStdString());
  if (fs::EsCarpeta(carpeta + "recursos")) return carpeta;
  const std::string instalada = fs::ConSeparador(
      QDir::cleanPath(ejecutable + QStringLiteral("/../share/corvana")).toStdString());
  if (fs::EsCarpeta(instalada)) return instalada;
  // A build tree names its source tree in a file beside its executables' folder.
  const std::optional<std::string> fuentes = LeerArchivoCompleto(
      QDir::cleanPath(ejecutable + QStringLiteral("/../") + QString::fromLatin1(kArbolDeFuentes))
          .toStdString());
  if (fuentes) {
    const std::string arbol = fs::ConSeparador(SacarEspacio(*fuentes));
    if (fs::EsCarpeta(arbol + "recursos")) return arbol;
  }
  return instalada;
}

std::string ConfiguracionDelUsuario() {
  return SobrescritaO("CORVANA_CONFIG", PrimeraUbicacion(QStandardPaths::GenericConfigLocation));
}

std::string DatosDelUsuario() {
  return SobrescritaO("CORVANA_DATA", PrimeraUbicacion(QStandardPaths::GenericDataLocation));
}

std::string DatosDelEscritorio() {
  return fs::ConSeparador(PrimeraUbicacion(QStandardPaths::GenericDataLocation));
}

std::string ConfiguracionDelEscritorio() {
  return fs::ConSeparador(PrimeraUbicacion(QStandardPaths::GenericConfigLocation));
}

std::string TemporalDelUsuario(const std::string& titulo) {
  const std::string propia = getvar("CORVANA_TMP");
  if (!propia.empty()) return fs::ConSeparador(propia);
  return fs::ConSeparador(PrimeraUbicacion(QStandardPaths::TempLocation)) + titulo + "-" +
         NombreDeUsuario().value_or(std::to_string(IdentificadorDeUsuario())) + "/";
}

std::string Documentos() { return PrimeraUbicacion(QStandardPaths::DocumentsLocation); }

}  // namespace corvana::carpetas

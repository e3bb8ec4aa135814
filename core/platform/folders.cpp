#include "core/platform/folders.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QStandardPaths>

#include "core/platform/environment.h"
#include "core/platform/file_system.h"
#include "core/platform/user.h"

namespace corvana::carpetas {

namespace {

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
  std::string carpeta = QCoreApplication::instance()
                            ? QCoreApplication::applicationDirPath().toStdString()
                            : QDir::currentPath().toStdString();
  carpeta = fs::ConSeparador(carpeta);
#ifdef CORVANA_SOURCE_DIR
  if (!fs::EsCarpeta(carpeta + "resources") && fs::EsCarpeta(CORVANA_SOURCE_DIR "/resources"))
    return fs::ConSeparador(CORVANA_SOURCE_DIR);
#endif
  return carpeta;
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

/*
 * Reads and writes scripts and their backups as lists of lines. A backup's first line records the
 * full path it was made from, and the functions that look for or delete a backup compare that line
 * before acting.
 */
#include "r/console/script_files.h"

#include <filesystem>

#include "core/errors.h"
#include "core/platform/file_system.h"
#include "core/platform/text_file.h"
#include "core/platform/whole_file.h"
#include "core/services/globals.h"

namespace corvana {

namespace {

std::string PrimeraLineaDelRespaldo(const std::string& respaldo) {
  const auto archivo = LeerArchivoDeTexto(respaldo);
  // A missing or empty backup gives an empty line, which never equals "#" plus a path.
  if (!archivo || archivo->lineas.empty()) return {};
  return archivo->lineas.front();
}

bool RespaldoDeLaRuta(const std::string& respaldo, const std::string& ruta) {
  // The path must match character for character, so another spelling of the same file does not
  // count as its owner.
  return fs::Existe(respaldo) && PrimeraLineaDelRespaldo(respaldo) == "#" + ruta;
}

}  // namespace

std::optional<std::vector<std::string>> LeerLineasDeScript(const std::string& ruta) {
  auto archivo = LeerArchivoDeTexto(ruta);
  if (!archivo) return std::nullopt;
  return std::move(archivo->lineas);
}

void GrabarLineasDeScript(const std::string& ruta, const std::vector<std::string>& lineas) {
  std::string texto;
  for (const std::string& l : lineas) texto += l + '\n';
  if (!EscribirArchivoAtomico(ruta, texto))
    throw ErrorCorvana("I/O error: cannot create file \"" + ruta + "\"");
}

std::string ArchivoDeRespaldo(const std::string& ruta) {
  return RutaMisPreferencias + std::filesystem::path(ruta).filename().string() + "tmp";
}

void GrabarRespaldo(const std::string& ruta, const std::vector<std::string>& lineas) {
  // The path line is what RespaldoDeLaRuta compares later; a reader restoring the script has to
  // skip it.
  std::vector<std::string> respaldo{"#" + ruta};
  respaldo.insert(respaldo.end(), lineas.begin(), lineas.end());
  GrabarLineasDeScript(ArchivoDeRespaldo(ruta), respaldo);
}

bool existesciptbackup(const std::string& ruta) {
  return RespaldoDeLaRuta(ArchivoDeRespaldo(ruta), ruta);
}

std::string borrarScriptBackup(const std::string& ruta) {
  const std::string respaldo = ArchivoDeRespaldo(ruta);
  if (RespaldoDeLaRuta(respaldo, ruta)) fs::EliminarArchivo(respaldo);
  // The path is returned whether or not a file was deleted.
  return respaldo;
}

}  // namespace corvana

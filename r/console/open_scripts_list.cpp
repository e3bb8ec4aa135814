/*
 * Converts between the saved list of open scripts and its text lines. LeerUltimosScripts supplies
 * the lines that InterpretarUltimosScripts parses, and LineaDeScriptAbierto writes a line in the
 * form the parser expects. A file that cannot be read gives no lines, which parse to an empty list
 * with tab 0 active.
 */
#include "r/console/open_scripts_list.h"

#include <algorithm>
#include <charconv>

#include "core/platform/text_file.h"
#include "core/services/globals.h"
#include "r/console/script_files.h"

namespace corvana {

namespace {

// A plain whole-number conversion: anything else (empty, letters, overflow) is 0.
int EnteroDeLaLista(const std::string& texto) {
  int n = 0;
  const char* fin = texto.data() + texto.size();
  const auto [resto, error] = std::from_chars(texto.data(), fin, n);
  // Both tests are needed: from_chars reads "12a" as 12 without an error and only stops short of
  // the end.
  return error == std::errc() && resto == fin ? n : 0;
}

}  // namespace

std::string ArchivoDeUltimosScripts() { return RutaMisPreferencias + "ultimosscripts.txt"; }

ListaDeScriptsAbiertos InterpretarUltimosScripts(const std::vector<std::string>& lineas) {
  ListaDeScriptsAbiertos lista;
  if (lineas.empty()) return lista;
  lista.activo = EnteroDeLaLista(lineas.front());
  for (std::size_t i = 1; i < lineas.size(); ++i) {
    const std::string& linea = lineas[i];
    const std::size_t igual = linea.rfind('=');
    ScriptAbierto s;
    s.ruta = linea.substr(0, igual);
    if (igual != std::string::npos) s.primeraLinea = EnteroDeLaLista(linea.substr(igual + 1));
    const bool repetido = std::any_of(lista.scripts.begin(), lista.scripts.end(),
                                      [&](const ScriptAbierto& o) { return o.ruta == s.ruta; });
    if (!repetido) lista.scripts.push_back(std::move(s));
  }
  return lista;
}

// The number is always written, even 0, because the reader takes whatever follows the last "=" off
// the path.
std::string LineaDeScriptAbierto(const std::string& ruta, int primeraLinea) {
  return ruta + "=" + std::to_string(primeraLinea);
}

std::vector<std::string> LeerUltimosScripts() {
  const auto archivo = LeerArchivoDeTexto(ArchivoDeUltimosScripts());
  return archivo ? archivo->lineas : std::vector<std::string>{};
}

void GrabarUltimosScripts(const std::vector<std::string>& lineas) {
  GrabarLineasDeScript(ArchivoDeUltimosScripts(), lineas);
}

}  // namespace corvana

// The list of open scripts that the R script window keeps between runs, "ultimosscripts.txt"
// in the preferences folder: line 1 the active tab's index, then one line "path=first visible
// line" per script that was open and exists on disk, the last tab first.
#pragma once

#include <string>
#include <vector>

namespace corvana {

struct ScriptAbierto {
  std::string ruta;
  int primeraLinea = 0;
  friend bool operator==(const ScriptAbierto&, const ScriptAbierto&) = default;
};

struct ListaDeScriptsAbiertos {
  int activo = 0;
  // In the file's order: the last tab first.
  std::vector<ScriptAbierto> scripts;
};

std::string ArchivoDeUltimosScripts();

// Reads the lines of the list. A line is split at its last "=", so that a path holding "="
// survives; a line whose path already occurred is dropped (the first kept); a number that is
// not a whole number reads as 0.
ListaDeScriptsAbiertos InterpretarUltimosScripts(const std::vector<std::string>& lineas);

// The line of one script in the list.
std::string LineaDeScriptAbierto(const std::string& ruta, int primeraLinea);

// The list file's content; empty when it does not exist or cannot be read.
std::vector<std::string> LeerUltimosScripts();

// Writes the list file atomically; raises the platform's file error when it cannot.
void GrabarUltimosScripts(const std::vector<std::string>& lineas);

}  // namespace corvana

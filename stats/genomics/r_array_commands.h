// How the microarray dialogs talk to R, all in one place so that every one of them does it
// the same way:
//   send      evaluate code on the connector, no result; a failure raises and ends the
//             operation (ErrorCorvana)
//   run       execute code inside R's own error trap; R's error text is shown in a message
//             box and the call answers false
//   read back an integer, or a vector of integers, reals or texts
//   pass      a vector of texts, reals or integers into R under a name
//   packages  make sure packages load, offering to install missing ones
//   source    load a support script of the program's RSources folder (r/r_bridge.h)
//   rm        remove an R object the dialog created
// Any text that goes inside R quotes (paths, titles, file names) goes through LiteralDeR or
// RutaDeR, never pasted bare: a quote in a folder name must stay text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "r/r_bridge.h"  // ScriptDeRSources, CargarScriptDeR

namespace corvana {

void EnviarComandoR(const std::string& codigo);
bool CorrerComandoR(const std::string& codigo);

std::int32_t LeerEnteroDeR(const std::string& expresion);
std::vector<std::int32_t> LeerEnterosDeR(const std::string& expresion);
std::vector<double> LeerRealesDeR(const std::string& expresion);
std::vector<std::string> LeerTextosDeR(const std::string& expresion);
void PasarTextosAR(const std::string& nombre, const std::vector<std::string>& textos);
void PasarRealesAR(const std::string& nombre, const std::vector<double>& valores);
void PasarEnterosAR(const std::string& nombre, const std::vector<std::int32_t>& valores);

// Checks the packages in order with InstalarPaqueteEligiendoRepositorio (which shows its
// own messages) and stops at the first that cannot be loaded: false then.
bool PaquetesDeRDisponibles(const std::vector<std::string>& paquetes);

// Sends rm(<nombre>); the name is one of the program's own fixed R names.
void BorrarObjetoDeR(const std::string& nombre);

}  // namespace corvana

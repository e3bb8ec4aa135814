// Where the program and the user's files live on this system.
#pragma once

#include <string>

namespace corvana::carpetas {

// The program's data folder (recursos/, Ayuda/, RSources/, connector/): CORVANA_HOME when set;
// else the executable's folder when it holds recursos/; else "../share/corvana" from the
// executable's folder, where an installation puts it; else, run from a build tree, the
// source tree that the build tree names. Nothing found gives the installation's place, so
// that a message can name it. Always ends with "/".
std::string Programa();

// The user's configuration folder (XDG), or CORVANA_CONFIG. Ends with "/".
std::string ConfiguracionDelUsuario();
// The user's data folder (XDG), or CORVANA_DATA. Ends with "/".
std::string DatosDelUsuario();
// The desktop's own per-user places (XDG_DATA_HOME, XDG_CONFIG_HOME), where the desktop
// looks for file types and their default programs. Never overridden by the program's own
// variables. End with "/".
std::string DatosDelEscritorio();
std::string ConfiguracionDelEscritorio();
// The private per-user temporary folder of the program named `titulo`: CORVANA_TMP, or
// "<titulo>-<user>" in the system temporary location. Ends with "/". Not created here.
std::string TemporalDelUsuario(const std::string& titulo);
// The user's documents folder; empty when the system cannot give one.
std::string Documentos();

}  // namespace corvana::carpetas

// The check, at start-up, that the program's data folder holds what the program reads by
// name: an installation whose data is missing or damaged is told at once, with the folder's
// name, instead of failing later inside an analysis.
#pragma once

#include <optional>
#include <string>

namespace corvana {

// The first thing missing or unreadable in the data folder `carpeta` (ending with "/"), as a
// path relative to it ("" for the folder itself): its four folders, the connector's launcher
// and script, and the critical-value tables, each of which must give its first row of
// numbers. Nothing when everything is there.
std::optional<std::string> FaltanteEnLosDatos(const std::string& carpeta);

// The start-up message for the data folder `carpeta`: nothing when it is complete, else one
// text naming the folder and what is missing.
std::optional<std::string> MensajeDeDatosIncompletos(const std::string& carpeta);

}  // namespace corvana

// Settings of this build of the program: its version text, its update date, its web site
// and the location of its web help.
#pragma once

#include <string_view>

namespace corvana {

inline constexpr std::string_view VersionDelPrograma = "1.0";
// The update date of this build, 30 April 2020, as a date serial in days from 30 December
// 1899: the start screen and the credits show it, the check for a newer version compares it
// and the version document holds it.
inline constexpr int FechaUltimaActualizacion = 43951;
inline constexpr std::string_view SitioWebDelPrograma = "https://corvana.example.org/";
// The update server: the version document's name is appended to this address.
inline constexpr std::string_view ServidorDeActualizaciones = "https://corvana.example.org/";
// The longest wait for the version document, in milliseconds.
inline constexpr int PlazoDeVerificacionMs = 10000;
// The web help is the folder "Ayuda/" under this address.
inline constexpr std::string_view BaseDeAyudaWeb = "https://corvana.example.org/";

}  // namespace corvana

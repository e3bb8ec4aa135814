// Settings of this build of the program: its version text, its update date, its web site,
// the location of its web help, its news page and its instructions for installing R.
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
// The news page of "Novedades", opened in the user's web browser.
inline constexpr std::string_view DireccionDeNovedades = "https://corvana.example.org/novedades";
// How to install R and the R packages with the system's package manager: a document shipped
// in the help folder, named from the program folder.
inline constexpr std::string_view InstruccionesDeInstalacionDeR = "Ayuda/Instalar_R_esp.html";

}  // namespace corvana

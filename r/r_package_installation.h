// R packages for the R-based analyses: loading one on the connector and, when it is
// missing, installing it into the user's own R library from the configured repository;
// installing the R source archives of a folder or a list by batch runs; and the program's
// package maintenance. Every installation goes into the user's library, never R's own.
#pragma once

#include <string>
#include <vector>

namespace corvana {

// The preference naming the CRAN repository (an https or file address); empty: R's own
// "repos" option, or the first https mirror R lists when that option names none.
inline constexpr const char* kPreferenciaRepositorioCRAN = "prf_RRepositorioCRAN";

// The user's R library as R reports it (R_LIBS_USER, expanded); asked once per run, through
// the connector when it runs, else by a batch run. Empty when R could not say.
std::string BibliotecaDeUsuarioDeR();
// Forgets the folder, so that the next call asks R again.
void OlvidarBibliotecaDeUsuarioDeR();

// Loads the package; when it is missing and the computer is online, installs it into the
// user's library and loads it. True when the package is loaded; otherwise R's error text
// (with install.packages' warnings) stays in .my.TRconnector.String.Error.Message.
// Connector failures raise. The repository setting applies to every installation.
bool InstalarPaquete(const std::string& paquete);
// The same; R's standard repositories are added once per run, before the first install.
bool InstalarPaqueteEligiendoRepositorio(const std::string& paquete);

// Installs the packages that the R expression names (a character vector) into the user's
// library from R's repositories, without loading them. R's warnings, or its error text with
// them when it raised one: install.packages only warns when a package fails, so the caller
// looks for the package in the library. Connector failures raise.
std::vector<std::string> InstalarEnLaBibliotecaDeUsuario(const std::string& nombres);

// Whether a file is an R source archive (".tar.gz" in any letter case); other archives,
// such as Windows binaries in ".zip" files, cannot be installed here.
bool EsArchivoDePaqueteR(const std::string& archivo);

// Installs every listed R source archive into the user's library, one batch run each, under
// a progress window with one step per entry. An empty list does nothing.
void InstalarPaquetesZipeadosEnLaLista(const std::vector<std::string>& archivos);
// The same for the archives of the folder itself (not of its subfolders), in name order.
void InstalarPaquetesZipeadosDelDirectorio(const std::string& carpeta);

// The program's package maintenance: installs the archives shipped in
// RSources/ziped_packages/, then runs RSources/installPackages.r (on the connector when it
// runs, else in batch), when the computer is online and the user may install packages.
// Nothing without an installed R.
void DescargarActualizacionDePaquetesEspecificos();

}  // namespace corvana

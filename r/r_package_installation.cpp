/*
 * Loads R packages, installing the missing ones into the user's own library, through the live
 * connector or through separate R batch runs. Connector work goes as R code wrapped in an error
 * trap; SinError then reads the variable the trap leaves in R, so it must be asked before another
 * trapped command runs. The library folder is found once and kept until it is forgotten. Local
 * source archives are installed one batch process at a time, and the update routine installs those
 * first, then runs a script that needs a connection.
 */
#include "r/r_package_installation.h"

#include <QtCore/QFileInfo>
#include <algorithm>
#include <exception>
#include <optional>

#include "core/platform/file_system.h"
#include "core/platform/internet.h"
#include "core/platform/whole_file.h"
#include "core/services/globals.h"
#include "core/services/help_documents.h"
#include "core/services/preferences.h"
#include "core/services/progress_window.h"
#include "core/services/r_string_literal.h"
#include "core/services/text_helpers.h"
#include "core/ui_services.h"
#include "r/r_bridge.h"
#include "r/r_connector.h"
#include "r/r_session.h"
#include "texts/r.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The R variable that carries the outcome of a trapped command: NULL after success, R's error text
// after a failure.
const char* const kMensajeDeError = ".my.TRconnector.String.Error.Message";

// Holds no value until BibliotecaDeUsuarioDeR gets a non-empty answer.
std::optional<std::string>& Biblioteca() {
  static std::optional<std::string> biblioteca;
  return biblioteca;
}

std::string Titulo() { return std::string(TextoDe(Texto::TituloAplicacion)); }

// R code run inside the error trap, which keeps R's own error text; with the collected
// warnings of an installation (.my.install.warnings) appended when there are any.
std::string EnLaTrampa(const std::string& codigo, bool conAvisos) {
  // The variable is cleared first, or the error of an earlier command would be taken for this
  // one's. The handler is a function, so it needs <<- to write outside itself. With conAvisos,
  // .my.install.warnings must already exist in R when the handler runs.
  return std::string("tryCatch({") + kMensajeDeError + "=NULL;" + codigo + "},error=function(e)" +
         kMensajeDeError + "<<-" +
         (conAvisos ? "paste(c(as.character(e),.my.install.warnings),collapse=\"\\n\")"
                    : "as.character(e)") +
         ")";
}

// The argument is already a quoted R string, and character.only=TRUE makes library take it as the
// name's value.
std::string Cargar(const std::string& literal) {
  return "library(" + literal + ",character.only=TRUE)";
}

bool SinError(TRConnector& r) {
  return !r.booleanEvaluate("!is.null(" + std::string(kMensajeDeError) + ")");
}

// R's standard repositories, only those R lists for this kind of package.
void FijarRepositorios(TRConnector& r) {
  // Giving the indices outright spares R's interactive menu, and local keeps the helper variables
  // out of the workspace. A package type that is no column of R's table falls back to "source".
  r.ENR(
      "local({a<-tools:::.get_repositories();t<-getOption(\"pkgType\");"
      "if(!t %in% names(a)) t<-\"source\";setRepositories(ind=seq_len(sum(a[[t]])))})");
}

// The CRAN entry of R's repositories from the setting, or R's own mirror; whatever is not an
// https or file address is dropped, so nothing is installed over a plain connection.
void FijarEspejo(TRConnector& r) {
  const std::string espejo =
      SacarEspacio(BuscarEnListaparametros(preferencias, kPreferenciaRepositorioCRAN).Rotulo);
  // The filter comes last, so it also applies to the address from the setting: a plain http one
  // first replaces the CRAN entry and is then dropped. With an empty setting, R's first https
  // mirror is used only where CRAN is unset or still the "@CRAN@" placeholder.
  r.ENR("local({r<-getOption(\"repos\");m<-" + LiteralDeR(espejo) +
        ";if(nzchar(m)) r[\"CRAN\"]<-m else if(is.na(r[\"CRAN\"])||r[\"CRAN\"]==\"@CRAN@\"){"
        "u<-utils::getCRANmirrors(local.only=TRUE)$URL;r[\"CRAN\"]<-u[startsWith(u,\"https://"
        "\")][1]};"
        "options(repos=r[!is.na(r)&(startsWith(r,\"https://\")|startsWith(r,\"file:\"))])})");
}

// Installs the packages of the R expression into the user's library, creating it and putting
// it first on R's library path; install.packages' warnings are collected in
// .my.install.warnings.
std::string CodigoDeInstalacion(const std::string& nombres) {
  const std::string biblioteca = LiteralDeR(BibliotecaDeUsuarioDeR());
  // The library joins the search path before the installation, so a library() call after it finds
  // the new package. Each warning is stored and muffled, which lets the installation go on, while
  // stop() reaches the surrounding trap. The caller must create .my.install.warnings beforehand.
  return "withCallingHandlers({if(!dir.exists(" + biblioteca + ")) dir.create(" + biblioteca +
         ",recursive=TRUE);if(!dir.exists(" + biblioteca +
         ")) stop(\"cannot create the user library \"," + biblioteca + ");.libPaths(c(" +
         biblioteca + ",.libPaths()));utils::install.packages(" + nombres + ",lib=" + biblioteca +
         ")},warning=function(w){.my.install.warnings<<-c(.my.install.warnings,"
         "conditionMessage(w));invokeRestart(\"muffleWarning\")})";
}

// Installs into the user's library, then loads; R's messages of every step end in the error
// text.
bool InstalarYCargar(TRConnector& r, const std::string& literal) {
  // install.packages reports a package that failed to build or was not found as a warning, not an
  // error. Loading it within the same trap turns that into an error, whose text then includes the
  // warnings collected before they are removed.
  r.ENR(".my.install.warnings=character(0);" +
        EnLaTrampa(CodigoDeInstalacion(literal) + ";" + Cargar(literal), true) +
        ";rm(.my.install.warnings)");
  return SinError(r);
}

// Tries to load first, so a package already installed needs neither a connection nor a message.
// True means the package ended up loaded, not merely installed.
bool CargarOInstalar(const std::string& paquete, bool eligiendoRepositorio) {
  TRConnector& r = ConectorDeR();
  CursorOcupadoGuard cursor;
  const std::string literal = LiteralDeR(paquete);
  r.ENR(EnLaTrampa(Cargar(literal), false));
  if (SinError(r)) return true;
  if (!isInternetConnected()) {
    Ui().Informacion(Formatear(Texto::RpSinConexion, Titulo(), paquete));
    return false;
  }
  Ui().Informacion(Formatear(Texto::RpRequierePaquete, Titulo(), paquete, "\n", "\n", Titulo()));
  if (eligiendoRepositorio) {
    // The repositories are chosen once, until the shared flag is cleared. FijarEspejo follows so
    // that its CRAN entry and its address filter act on the list just chosen.
    if (!RepositorioDeRSeleccionado) {
      FijarRepositorios(r);
      FijarEspejo(r);
      RepositorioDeRSeleccionado = true;
    }
  } else {
    FijarEspejo(r);
  }
  TBarradeProgreso progreso;
  progreso.setCaption(Formatear(Texto::RpInstalandoPaquete, paquete));
  progreso.Show();
  const bool cargado = InstalarYCargar(r, literal);
  progreso.cerrar();
  return cargado;
}

// The user's library exists, or can be created, and can be written to.
bool PuedeInstalarPaquetes() {
  // The order matters: the folder is created before the writable test, because a path that does
  // not exist is not writable. Asking can therefore leave a new folder behind.
  const std::string biblioteca = BibliotecaDeUsuarioDeR();
  return !biblioteca.empty() && fs::CrearCarpeta(biblioteca) &&
         QFileInfo(QString::fromStdString(biblioteca)).isWritable();
}

std::string ConBarrasDeR(const std::string& ruta) {
  std::string r = WinPathToRPath(ruta);
  // Drops one slash at a time until no pair is left, so "a///b" becomes "a//b" and then "a/b".
  for (std::size_t i; (i = r.find("//")) != std::string::npos;) r.erase(i, 1);
  return r;
}

}  // namespace

// Asks the running R when there is one, otherwise a short batch run that writes the answer to a
// temporary file. An empty answer is returned but not kept, so the next call asks again.
std::string BibliotecaDeUsuarioDeR() {
  if (Biblioteca()) return *Biblioteca();
  const std::string expresion = "path.expand(Sys.getenv(\"R_LIBS_USER\"))";
  std::string carpeta;
  if (RCon && R_present) {
    carpeta = RCon->stringEvaluate(expresion);
  } else {
    const std::string script = RUTATEMPORAL + "userlibrary.r";
    const std::string salida = RUTATEMPORAL + "userlibrary.txt";
    // An output left by an earlier run would otherwise be read as this run's answer if R wrote
    // nothing.
    fs::EliminarArchivo(salida);
    const std::string registro = RUTATEMPORAL + "userlibrary.Rout";
    if (EscribirArchivoAtomico(script, "writeLines(" + expresion + "," + LiteralDeR(salida) +
                                           ",useBytes=TRUE)\n") &&
        StartRAndWait({"CMD", "BATCH", script, registro}))
      if (const std::optional<std::string> texto = LeerArchivoCompleto(salida))
        carpeta = SacarEspacio(*texto);
    for (const std::string& f : {script, salida, registro}) fs::EliminarArchivo(f);
  }
  if (!carpeta.empty()) Biblioteca() = carpeta;
  return carpeta;
}

void OlvidarBibliotecaDeUsuarioDeR() { Biblioteca().reset(); }

bool InstalarPaquete(const std::string& paquete) { return CargarOInstalar(paquete, false); }

bool InstalarPaqueteEligiendoRepositorio(const std::string& paquete) {
  return CargarOInstalar(paquete, true);
}

bool EsArchivoDePaqueteR(const std::string& archivo) {
  // The suffix has 7 characters, so a file named just ".tar.gz" is refused, while "x.TAR.GZ"
  // passes because case is ignored.
  return archivo.size() > 7 && MinusculasLatinas(archivo).ends_with(".tar.gz");
}

// The argument is pasted in as an R expression, such as c("a","b"), so names must arrive already
// quoted. The result holds the warnings after success, or after a failure one text joining the
// error and the warnings; nothing in it tells the two apart.
std::vector<std::string> InstalarEnLaBibliotecaDeUsuario(const std::string& nombres) {
  TRConnector& r = ConectorDeR();
  r.ENR(".my.install.warnings=character(0);" + EnLaTrampa(CodigoDeInstalacion(nombres), true));
  std::vector<std::string> avisos = SinError(r) ? r.getStringVector(".my.install.warnings")
                                                : r.getStringVector(std::string(kMensajeDeError));
  // Removed in a separate command, since the warnings had to be read back first.
  r.ENR("rm(.my.install.warnings)");
  return avisos;
}

void InstalarPaquetesZipeadosEnLaLista(const std::vector<std::string>& archivos) {
  if (archivos.empty()) return;
  const std::string biblioteca = BibliotecaDeUsuarioDeR();
  if (!biblioteca.empty()) fs::CrearCarpeta(biblioteca);
  TBarradeProgreso progreso;
  progreso.setmax(static_cast<int>(archivos.size()));
  progreso.Show();
  // Files that are not package archives are passed over but still move the progress forward.
  for (std::size_t i = 0; i < archivos.size(); ++i) {
    const std::string& archivo = archivos[i];
    if (EsArchivoDePaqueteR(archivo)) {
      const std::size_t barra = archivo.find_last_of("/\\");
      progreso.setCaption(Formatear(Texto::RpInstalandoPaquete, barra == std::string::npos
                                                                    ? archivo
                                                                    : archivo.substr(barra + 1)));
      // The index gives each archive its own script and output, so one run does not overwrite the
      // log of another.
      const std::string script = RUTATEMPORAL + "installsrcproxi" + std::to_string(i) + ".r";
      const std::string salida = RUTATEMPORAL + "RResultado" + std::to_string(i) + ".txt";
      // A local archive: repos=NULL, so that R never looks it up in a repository.
      if (EscribirArchivoAtomico(script, "install.packages(" + LiteralDeR(ConBarrasDeR(archivo)) +
                                             ",lib=" + LiteralDeR(ConBarrasDeR(biblioteca)) +
                                             ",repos=NULL,dependencies=F)\n")) {
        // Caught inside the loop, so an archive whose run throws is reported and the remaining
        // ones are still tried.
        try {
          StartRAndWait({"CMD", "BATCH", ConBarrasDeR(script), ConBarrasDeR(salida)});
        } catch (const std::exception&) {
          Ui().Informacion(std::string(TextoDe(Texto::RpError)));
        }
      }
    }
    progreso.setposicion(static_cast<int>(i) + 1);
  }
  progreso.cerrar();
}

void InstalarPaquetesZipeadosDelDirectorio(const std::string& carpeta) {
  std::vector<std::string> archivos;
  for (const fs::Entrada& e : fs::Listar(carpeta))
    if (e.leeComoArchivo && EsArchivoDePaqueteR(e.nombre))
      archivos.push_back(fs::ConSeparador(carpeta) + e.nombre);
  // Sorting fixes the installation order whatever order the folder is listed in; it counts because
  // these runs fetch no dependencies.
  std::sort(archivos.begin(), archivos.end());
  if (!archivos.empty()) InstalarPaquetesZipeadosEnLaLista(archivos);
}

void DescargarActualizacionDePaquetesEspecificos() {
  if (!estaRinstalado()) return;
  try {
    InstalarPaquetesZipeadosDelDirectorio(DefaultPath + "RSources/ziped_packages/");
    const std::string script = DefaultPath + "RSources/installPackages.r";
    if (!fs::Existe(script)) return;
    // Only the script depends on this check; the local archives above have been handled by now, as
    // they need no connection.
    if (!isInternetConnected() || !PuedeInstalarPaquetes()) {
      Ui().Informacion(std::string(TextoDe(Texto::RpNoSePudoVerificar)) + "\n" +
                       std::string(TextoDe(Texto::RpSinInternetOPrivilegios)));
    } else if (R_present && RCon) {
      RCon->ENR("source(" + LiteralDeR(ConBarrasDeR(script)) + ")");
    } else {
      StartRAndWait(
          {"CMD", "BATCH", ConBarrasDeR(script), ConBarrasDeR(RUTATEMPORAL + "RResultado.txt")});
    }
  } catch (const std::exception&) {
    // An exception from either step ends here and shows the batch log instead of reaching the
    // caller.
    AbrirDocumento("RResultado.txt", RUTATEMPORAL);
  }
}

}  // namespace corvana

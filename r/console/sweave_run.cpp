/*
 * Runs Sweave on the editor's text while the script on disk is kept aside, then turns the
 * resulting TeX file into a PDF and opens it. The path helpers derive the other file names from
 * the script's path, and EjecutarSweave uses them in a fixed order: move the script to its copy,
 * write the lines, weave, put the script back, and only then call texi2dvi. File moves report
 * failure as a bool, while connector failures travel as exceptions after the script has been
 * restored.
 */
#include "r/console/sweave_run.h"

#include <filesystem>
#include <system_error>

#include "core/errors.h"
#include "core/platform/file_system.h"
#include "core/resource_strings.h"
#include "core/services/help_documents.h"
#include "core/services/r_string_literal.h"
#include "core/services/text_helpers.h"
#include "core/ui_services.h"
#include "r/console/script_files.h"
#include "r/console/script_run.h"
#include "r/r_commands.h"
#include "r/r_connector.h"
#include "r/r_session.h"
#include "texts/console.h"

namespace corvana {

namespace {

namespace stdfs = std::filesystem;

// Uses the error_code overload, so a failed rename comes back as false and not as an exception.
bool MoverArchivoSweave(const std::string& origen, const std::string& destino) {
  std::error_code error;
  stdfs::rename(origen, destino, error);
  return !error;
}

// Deletes the file at the script's path and moves the safety copy back to it.
bool RestituirScriptSweave(const std::string& script, const std::string& copia) {
  // Removing a file that is not there sets no error, so the copy is still moved back when nothing
  // was written at the script's path.
  std::error_code error;
  stdfs::remove(script, error);
  return !error && MoverArchivoSweave(copia, script);
}

}  // namespace

// For "docs/report.Rnw" this gives "docs/tmpreport.Rnw". Staying in the same folder keeps the move
// a plain rename.
std::string CopiaDeSeguridadSweave(const std::string& script) {
  const stdfs::path p(script);
  return (p.parent_path() / ("tmp" + p.filename().string())).string();
}

std::string ArchivoTexDeSweave(const std::string& script) {
  return stdfs::path(script).replace_extension(".tex").string();
}

std::string NombrePdfDeSweave(const std::string& script) {
  return stdfs::path(script).filename().replace_extension(".pdf").string();
}

// The R handler catches the error and assigns its text with <<-, so a LaTeX failure does not
// surface as an R error. The finally clause reads mypresentwd, which must therefore be set in R
// before this command runs.
std::string ComandoTexi2dvi(const std::string& nombreTex) {
  return "tryCatch(texi2dvi(file=" + LiteralDeR(nombreTex) +
         ", pdf=T,clean =F),error=function(e){ReportFileName<<-paste(\"not generated (\","
         "conditionMessage(e),\")\",sep=\"\")},finally= setwd(mypresentwd))";
}

void EjecutarSweave(const std::string& script, const std::vector<std::string>& lineas,
                    LineasDeTexto* mensajes, LineasDeTexto* salida) {
  const std::string copia = CopiaDeSeguridadSweave(script);
  std::error_code error;
  stdfs::remove(copia, error);
  if (!MoverArchivoSweave(script, copia)) {
    Ui().Error(Formatear(Texto::SweaveSinCopiaDeSeguridad, script, copia));
    return;
  }
  try {
    // Writing is inside the try block, so a failed write also puts the original script back.
    GrabarLineasDeScript(script, lineas);
    const std::string carpeta = stdfs::path(script).parent_path().string();
    // Sweave writes its output to R's working directory, so this is what makes the TeX file appear
    // beside the script, where ArchivoTexDeSweave expects it.
    EjecutarComandoR(ComandoSetwd(carpeta), nullptr, nullptr, nullptr);
    EjecutarComandoR("Sweave(" + LiteralDeR(WinPathToRPath(script)) + ")", mensajes, salida,
                     nullptr);
  } catch (...) {
    if (!RestituirScriptSweave(script, copia))
      Ui().Error(Formatear(Texto::SweaveScriptEnCopiaDeSeguridad, script, copia));
    // The caller still receives the original failure; the message above concerns only the script's
    // restoration.
    throw;
  }
  // The script is put back before the PDF step, so nothing that fails from here on can affect it.
  if (!RestituirScriptSweave(script, copia)) {
    Ui().Error(Formatear(Texto::SweaveScriptEnCopiaDeSeguridad, script, copia));
    return;
  }
  const std::string tex = ArchivoTexDeSweave(script);
  if (!fs::Existe(tex)) return;
  if (fs::Existe(misRresultados)) fs::EliminarArchivo(misRresultados);
  const std::string carpetaTex = stdfs::path(tex).parent_path().string();
  if (!RCon) throw ErrorCorvana("R connector not available");
  // Must come before the texi2dvi command, whose finally clause returns to this folder.
  RCon->ENR("mypresentwd=getwd()");
  // texi2dvi receives a bare file name and leaves the PDF in the working directory, so R has to be
  // in the TeX file's folder.
  RCon->ENR(ComandoSetwd(carpetaTex));
  RCon->ENR(ComandoTexi2dvi(stdfs::path(tex).filename().string()));
  RCon->ENR("setwd(mypresentwd)");
  AbrirDocumento(NombrePdfDeSweave(script), carpetaTex);
}

}  // namespace corvana

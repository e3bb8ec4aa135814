/*
 * Runs script text by writing it to a temporary file and having R source that file with its output
 * captured in the results file. EjecutarCodigoDeScript ties the steps together: it splits the
 * text, saves it, builds the command and runs it. The remaining functions serve running line by
 * line and changing the working folder.
 */
#include "r/console/script_run.h"

#include "core/platform/file_system.h"
#include "core/platform/platform_random.h"
#include "core/services/globals.h"
#include "core/services/r_string_literal.h"
#include "core/services/text_helpers.h"
#include "r/console/script_files.h"
#include "r/r_commands.h"
#include "r/r_session.h"

namespace corvana {

namespace {

// Draws of the code files' numbers: 0 to 99999.
constexpr int kNumerosDeArchivoDeCodigo = 100000;

bool EsLineaSinCodigo(const std::string& linea) {
  const std::string t = SacarEspacio(linea);
  return t.empty() || t.front() == '#';
}

}  // namespace

std::string NuevoArchivoDeCodigo() {
  return RUTATEMPORAL + "myRtempComp" +
         std::to_string(PlatformRandom::Entero(kNumerosDeArchivoDeCodigo)) + ".txt";
}

std::string ComandoDeCaptura(const std::string& archivoDeCodigo, const std::string& resultados) {
  // print.eval=TRUE makes source() print the values of top-level expressions, as the console does;
  // append=FALSE replaces the previous run's results.
  return "capture.output(source(" + LiteralDeR(WinPathToRPath(archivoDeCodigo)) +
         ",print.eval=TRUE),file=" + LiteralDeR(WinPathToRPath(resultados)) + ",append=FALSE)";
}

std::string ComandoSetwd(const std::string& carpeta) {
  return "setwd(" + LiteralDeR(WinPathToRPath(carpeta)) + ")";
}

bool EjecutarCodigoDeScript(const std::string& codigo, std::vector<std::string>& comandos,
                            LineasDeTexto* mensajes, LineasDeTexto* salida,
                            LineasDeTexto* objetos) {
  const std::string archivo = NuevoArchivoDeCodigo();
  std::vector<std::string> lineas;
  std::size_t inicio = 0;
  // The comparison is <= so that the text after the last line feed counts too: "a\n" gives "a" and
  // "", and an empty text gives one empty line.
  while (inicio <= codigo.size()) {
    std::size_t fin = codigo.find('\n', inicio);
    if (fin == std::string::npos) fin = codigo.size();
    std::string linea = codigo.substr(inicio, fin - inicio);
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    lineas.push_back(std::move(linea));
    inicio = fin + 1;
  }
  // A file that cannot be written raises ErrorCorvana here, before any command reaches R.
  GrabarLineasDeScript(archivo, lineas);
  comandos = {ComandoDeCaptura(archivo, misRresultados)};
  // The destructor deletes the code file on every way out, an exception included. It must outlive
  // the run, because R reads the file during it.
  struct AlTerminar {
    const std::string& archivo;
    ~AlTerminar() { fs::EliminarArchivo(archivo); }
  } alTerminar{archivo};
  return EjecutarComandosR(comandos, mensajes, salida, objetos);
}

std::string CodigoDeLaLinea(const std::string& linea) { return linea.substr(0, linea.find('#')); }

int SiguienteLineaDeCodigo(const std::vector<std::string>& lineas, int linea) {
  const int ultima = static_cast<int>(lineas.size()) - 1;
  int i = linea + 1;
  while (i < ultima && EsLineaSinCodigo(lineas[static_cast<std::size_t>(i)])) ++i;
  return std::max(0, std::min(i, ultima));
}

}  // namespace corvana

/*
 * Decides from a file's extension which part of the program receives it, and supplies the filters
 * of the open dialog. The two decisions differ on purpose in their fallback: DestinoPorTipo treats
 * an unknown extension as a table, while DestinoEnDialogoAbrir accepts only listed ones. Thus
 * "a.xyz" gives Tabla in the first and Ninguno in the second.
 */
#include "shell/file_kinds.h"

#include <algorithm>
#include <array>

#include "texts/shared.h"
#include "texts/shell.h"

namespace corvana {

DestinoDeArchivo DestinoPorTipo(const std::string& nombre) {
  if (nombre.empty()) return DestinoDeArchivo::Ninguno;
  const std::string ext = ExtensionEnMayusculas(nombre);
  if (ext == ".CGB") return DestinoDeArchivo::Grafico;
  if (ext == ".CXRES") return DestinoDeArchivo::Resultados;
  if (ext == ".R") return DestinoDeArchivo::ScriptR;
  // Workspaces are recognized only here; the dialog's function returns Ninguno for ".RDATA".
  if (ext == ".RDATA") return DestinoDeArchivo::EspacioDeTrabajoR;
  return DestinoDeArchivo::Tabla;
}

DestinoDeArchivo DestinoEnDialogoAbrir(const std::string& nombre) {
  // Entries must be upper case with the dot, to equal the extension compared below.
  static constexpr std::array<std::string_view, 16> kTablas = {
      ".DBF",  ".DB",   ".CDB",   ".TXT",  ".DAT",  ".CSV", ".XLS",  ".XLSX",
      ".PVDB", ".CDB2", ".BCVAL", ".BXDB", ".GLDB", ".REC", ".TNDB", ".SRDB"};
  const std::string ext = ExtensionEnMayusculas(nombre);
  if (std::find(kTablas.begin(), kTablas.end(), ext) != kTablas.end())
    return DestinoDeArchivo::Tabla;
  if (ext == ".CGB") return DestinoDeArchivo::Grafico;
  if (ext == ".CXRES") return DestinoDeArchivo::Resultados;
  if (ext == ".R") return DestinoDeArchivo::ScriptR;
  return DestinoDeArchivo::Ninguno;
}

std::vector<std::string> FiltrosDeApertura() {
  std::vector<std::string> filtros;
  for (IdTexto t : {Texto::FiltroTodosCompatibles, Texto::FiltroCorvana, Texto::FiltroExcel,
                  Texto::FiltroParadox, Texto::FiltroTextos, Texto::FiltroDBase,
                  Texto::FiltroPalvox, Texto::FiltroEpiInfo, Texto::FiltroGraficos,
                  Texto::FiltroResultados, Texto::FiltroScriptsR})
    filtros.emplace_back(TextoDe(t));
  return filtros;
}

}  // namespace corvana

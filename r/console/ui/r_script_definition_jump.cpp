// The R script window's jump to a function's definition: the open scripts in tab order, then
// the R scripts of the active script's folder that are not open.
#include <Qsci/qsciscintilla.h>

#include <QtWidgets/QTabBar>
#include <algorithm>
#include <filesystem>

#include "r/console/function_definition_search.h"
#include "r/console/script_files.h"
#include "r/console/ui/r_script_window.h"

namespace corvana {

void TFEjecutarComandoSR::buscarfuncion(const std::string& nombre) {
  GuardarLineasEnElScript();
  const auto mostrarLinea = [this](int linea) {
    MemoR->setCursorPosition(linea, 0);
    MemoR->setFirstVisibleLine(linea);
  };
  std::vector<std::string> abiertos;
  for (int i = 0; i < TabSetScripts->count(); ++i) {
    const TScript* script = ScriptDeLaPestana(i);
    if (!script) continue;
    abiertos.push_back(std::filesystem::path(script->filename).lexically_normal().string());
    const std::optional<LineaDeDefinicion> d = BuscarDefinicion(script->lineas, nombre);
    if (!d) continue;
    if (d->esFuncion) {
      TabSetScripts->setCurrentIndex(i);
      mostrarLinea(d->linea);
    }
    return;
  }
  // The folder is listed without making it the program's current folder.
  const std::string carpeta = activo_ && !activo_->filename.empty()
                                  ? std::filesystem::path(activo_->filename).parent_path().string()
                                  : std::string(".");
  for (const std::string& archivo : ScriptsRDeLaCarpeta(carpeta)) {
    const std::string normal = std::filesystem::path(archivo).lexically_normal().string();
    if (std::find(abiertos.begin(), abiertos.end(), normal) != abiertos.end()) continue;
    const std::optional<std::vector<std::string>> lineas = LeerLineasDeScript(archivo);
    if (!lineas) continue;
    const std::optional<LineaDeDefinicion> d = BuscarDefinicion(*lineas, nombre);
    if (!d) continue;
    if (d->esFuncion) {
      CargarPrograma(archivo, TScriptType::Rscript);
      mostrarLinea(d->linea);
    }
    return;
  }
}

}  // namespace corvana

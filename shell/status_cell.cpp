#include "shell/status_cell.h"

#include "texts/shell.h"

namespace corvana {

std::string TipoDeR(bool usarRInstalado, bool rInstalado) {
  return usarRInstalado && rInstalado ? "IR" : "LR";
}

std::string TextoDelPanelDeEstado(bool administrador, bool conectorR, const std::string& puerto,
                                  const std::string& tipoDeR) {
  const std::string derechos = administrador ? "A" : "U";
  if (conectorR) return Formatear(TextoDe(Texto::PuertoR), derechos, puerto, tipoDeR);
  return Formatear(TextoDe(Texto::PuertoRDeshabilitado), derechos, tipoDeR);
}

}  // namespace corvana

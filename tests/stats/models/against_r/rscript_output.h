// Runs a shell command line (an Rscript call that checks our numbers in R) and gives back its
// exit status with everything it wrote, so that a test shows R's own words when R disagrees.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace corvana::prueba {

struct SalidaDeOrden {
  int estado = -1;  // what pclose gave: 0 when the command ended well
  std::string texto;
};

inline SalidaDeOrden CorrerOrden(const std::string& orden) {
  SalidaDeOrden salida;
  FILE* r = popen(orden.c_str(), "r");
  if (r == nullptr) {
    salida.texto = "cannot start: " + orden;
    return salida;
  }
  char bloque[4096];
  while (const std::size_t leidos = std::fread(bloque, 1, sizeof bloque, r))
    salida.texto.append(bloque, leidos);
  salida.estado = pclose(r);
  return salida;
}

}  // namespace corvana::prueba

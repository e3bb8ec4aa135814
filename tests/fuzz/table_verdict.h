// What a reader's table must allow after a damaged file was read: every column present and
// every cell readable.
#pragma once

#include <string>

#include "data/table/grilla.h"

namespace corvana::prueba {

// Empty when every cell can be reached, else which column is missing.
inline std::string CeldasAlcanzables(const TGrilla& t) {
  const long long filas = t.LeerNroRegistros();
  const long long columnas = t.LeerNroCampos();
  for (int j = 1; j <= columnas; ++j) {
    const TColumnaGrilla* c = t.LeerColumnas(j);
    if (c == nullptr) return "read, but column " + std::to_string(j) + " is missing";
    for (int i = 1; i <= filas; ++i) (void)c->Strings(i);
  }
  return {};
}

}  // namespace corvana::prueba

// A role of a benchmark's operator taken by column j of its table, as the selector would
// give it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "data/table/grilla.h"

namespace corvana::banco {

inline void Rol(TOperGen& op, ListaDeRol& lista, int j) {
  auto indice = std::make_unique<TIndiceColumna>(
      &lista == &op.ListaX ? std::make_unique<std::vector<std::string>>() : nullptr);
  indice->Setvalue(j);
  lista.Add(op.FuenteDatos()->LeerNombre(j), std::move(indice));
}

}  // namespace corvana::banco

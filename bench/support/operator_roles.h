// The roles of a benchmark's analysis, given to its operator by column as the selector
// would give them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "data/table/grilla.h"

namespace corvana::banco {

// Adds column j of the operator's table to the role list; a classification entry gets its
// own category list.
inline void Rol(TOperGen& op, ListaDeRol& lista, int j) {
  auto indice = std::make_unique<TIndiceColumna>(
      &lista == &op.ListaX ? std::make_unique<std::vector<std::string>>() : nullptr);
  indice->Setvalue(j);
  lista.Add(op.FuenteDatos()->LeerNombre(j), std::move(indice));
}

}  // namespace corvana::banco

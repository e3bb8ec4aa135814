// A new table on a grid without a window, as the file readers and writers of the benchmarks
// take it.
#pragma once

#include <memory>

#include "data/table/grilla.h"
#include "data/table/headless_grid.h"

namespace corvana::banco {

struct Tabla {
  Tabla() : tabla(std::make_unique<TGrilla>()) {
    tabla->SetDisplay(&grilla);
    tabla->Inicializar();
  }
  GrillaSinVentana grilla;
  std::unique_ptr<TGrilla> tabla;
};

}  // namespace corvana::banco

// An empty graph collection for one test, made before any window as at start-up: the
// program's collection is set aside while the test runs and given back afterwards, with no
// current graph either way.
#pragma once

#include <memory>
#include <utility>

#include "charts/graph_collection.h"

namespace corvana::prueba {

struct ColeccionDeGraficosVacia {
  ColeccionDeGraficosVacia() : anterior(std::move(Graficos)) {
    Graficos = std::make_unique<TGraficos>();
    G = nullptr;
  }
  ~ColeccionDeGraficosVacia() {
    Graficos = std::move(anterior);
    G = nullptr;
  }
  ColeccionDeGraficosVacia(const ColeccionDeGraficosVacia&) = delete;
  ColeccionDeGraficosVacia& operator=(const ColeccionDeGraficosVacia&) = delete;

  std::unique_ptr<TGraficos> anterior;
};

}  // namespace corvana::prueba

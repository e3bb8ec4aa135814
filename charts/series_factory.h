// Makes the series object of a kind: the class that draws that kind, owned by the graph
// but not yet in its list. Charts that rebuild series from a kind value, and the graph-file
// reader, make their series here.
#pragma once

#include <memory>

#include "charts/series.h"

namespace corvana {

class TGrafico;

// Makes the object of a series class for a graph, with no kind set yet.
using FabricaDeSerie = std::unique_ptr<TSerie> (*)(TGrafico* owner);

// The series of the kind for the graph, its kind set through SetTipo.
std::unique_ptr<TSerie> CrearSerieGrafica(TSerieTipo tipo, TGrafico* owner);

// Installs the maker of a kind whose class lives in a higher layer (the spanning tree of the
// multivariate analyses); nullptr gives the kind its own maker back.
void RegistrarFabricaDeSerie(TSerieTipo tipo, FabricaDeSerie fabrica);

}  // namespace corvana

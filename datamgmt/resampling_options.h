// The choices of the resampling dialog ("Remuestreo") that its algorithm reads: the scheme,
// the number and size of the samples and the seed as typed, and what to save of each sample.
#pragma once

#include <array>
#include <string>

#include "datamgmt/resampling_statistics.h"

namespace corvana {

// The items of RgTipoRemuestreo, in their order.
enum class TMetodoRemuestreo : int {
  Bootstrap,
  Jackknife,
  AleatorioConReposicion,
  AleatorioSinReposicion,
};

struct TOpcionesRemuestreo {
  TMetodoRemuestreo metodo = TMetodoRemuestreo::Bootstrap;
  std::string EdMuestrasBootstrap = "250";
  std::string edTamanoMuestral = "10";
  std::string edSemilla;
  // The check states of CheckListGuardar, by item; "Media" at first.
  std::array<bool, NumeroDeItemsGuardar> guardar = [] {
    std::array<bool, NumeroDeItemsGuardar> g{};
    g[ItemMedia] = true;
    return g;
  }();
};

}  // namespace corvana

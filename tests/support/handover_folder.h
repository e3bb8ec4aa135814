// The private base folder of the hand-over between two starts, inside a test's scratch
// folder, and what a hand-over may leave in it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/platform/file_system.h"
#include "core/services/globals.h"
#include "tests/support/scratch_environment.h"

namespace corvana::prueba {

// Points the base folder (where the channel and the hand-over file live) into `c`, private.
inline void PrepararCarpetaDeEntrega(const CarpetasDePrueba& c) {
  CarpetaTemporalBase = c.Ruta("tmp/");
  ASSERT_FALSE(fs::CarpetaPrivada(CarpetaTemporalBase).has_value());
}

// What the base folder holds besides the socket of a listener.
inline std::vector<std::string> RestosDeEntrega() {
  std::vector<std::string> restos;
  for (const auto& e : std::filesystem::directory_iterator(CarpetaTemporalBase))
    if (e.path().filename() != "handover.socket") restos.push_back(e.path().filename());
  return restos;
}

}  // namespace corvana::prueba

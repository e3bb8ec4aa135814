// The reading of the sampling estimators' cells against reference values: the missing
// code, a reference value as a table text, and a real cell near its value.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "tests/stats/inference/test_run_fixture.h"

namespace corvana::prueba {

// The missing code as a real cell.
inline const std::string Faltante = "R-1.26765060022823E30";

// A reference value as a cell's text; R's NA as an empty cell.
inline std::string Texto17(double x) {
  if (std::isnan(x)) return {};
  char b[40];
  std::snprintf(b, sizeof b, "%.17g", x);
  return b;
}

// A real cell near the value; R's NaN (a ratio over an estimate of 0) is the missing code.
inline void ExpectCerca(const std::string& celda, double esperado, const std::string& que) {
  if (std::isnan(esperado)) {
    EXPECT_EQ(celda, Faltante) << que;
    return;
  }
  ASSERT_EQ(celda.substr(0, 1), "R") << que;
  EXPECT_NEAR(Numero(celda), esperado, 1e-8 * std::max(1.0, std::fabs(esperado)))
      << que << ": " << celda;
}

}  // namespace corvana::prueba

#include "core/missing_value.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/constants.h"

namespace corvana {
namespace missing_value_test {

TEST(MissingValue, IsMinusTwoToTheHundred) {
  EXPECT_EQ(std::bit_cast<std::uint64_t>(MissingValue), 0xC630000000000000ULL);
  EXPECT_EQ(MissingValue, -std::ldexp(1.0, 100));
  char texto[64];
  std::snprintf(texto, sizeof texto, "%.17g", MissingValue);
  EXPECT_STREQ(texto, "-1.2676506002282294e+30");
  EXPECT_EQ(ErrorDeRepresentacion, 1e-12L);
}

TEST(MissingValue, ValidMeansStrictlyGreater) {
  struct Caso {
    double x;
    bool valido;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Caso casos[] = {
      {MissingValue, false},
      {MissingValue + 1e15, true},  // the next representable step above the code
      {-2e30, false},
      {-1e30, true},
      {0.0, true},
      {inf, true},
      {-inf, false},
      {std::numeric_limits<double>::quiet_NaN(), false},
  };
  for (const Caso& c : casos) EXPECT_EQ(EsValido(c.x), c.valido) << c.x;
  EXPECT_GT(MissingValue, -inf);
  EXPECT_LT(MissingValue, -1e30);
}

TEST(Constants, CarryTheirStoredValues) {
  EXPECT_EQ(tdEntero, 0);
  EXPECT_EQ(tdReal, 1);
  EXPECT_EQ(tdIndefinido, 2);
  EXPECT_EQ(tdCategoria, 3);
  EXPECT_EQ(tdfecha, 4);
  EXPECT_EQ(LongitudClave_Entero, 10);
  EXPECT_EQ(LongitudClave_Real, 20);
  EXPECT_EQ(LongitudClave_Fecha, 8);
  EXPECT_EQ(NumeroMinimoDeDatosParaMostrarProgreso, 3000);
  EXPECT_EQ(TamanioMinimoProgresoDeUnaSeriGrafica, 500);
  EXPECT_EQ(GroupIndexforRMenu, 20);
  EXPECT_EQ(BarPlot, 0);
  EXPECT_EQ(BoxPlot, 1);
  EXPECT_EQ(Dotplot, 2);
  EXPECT_EQ(DotDensityPlot, 3);
  EXPECT_EQ(caracterparaempaquetarfechas, 255);
}

}  // namespace missing_value_test
}  // namespace corvana

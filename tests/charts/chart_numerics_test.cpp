// The power transformation of axes, the missing-aware maximum, the hit test and the comma
// clean-up, each as one table of cases.
#include <gtest/gtest.h>

#include <cmath>

#include "charts/chart_numerics.h"
#include "core/missing_value.h"

namespace corvana {
namespace chart_numerics_test {

TEST(TransformaciondePotencia, Casos) {
  struct Caso {
    double x, p, esperado;
  };
  // Power 0 stands for the natural logarithm, so exp(2) gives 2 and zero gives the missing value.
  // Power 1 returns x untouched, even when negative. Any other power of a negative is missing,
  // although the square of -4 exists.
  const Caso casos[] = {
      {0, 0, MissingValue},  {-4, 2, MissingValue}, {-4, 1, -4}, {9, 0.5, 3},
      {std::exp(2.0), 0, 2}, {4, -1, 0.25},         {0, 0.5, 0}, {MissingValue, 0.5, MissingValue},
  };
  for (const Caso& c : casos)
    EXPECT_DOUBLE_EQ(TransformaciondePotencia(c.x, c.p), c.esperado) << c.x << " ^ " << c.p;
}

TEST(TransformaciondePotenciaAplicable, Casos) {
  struct Caso {
    double x, p;
    bool aplicable;
  };
  // Positive values take any power, zero only powers above 0, and negatives only power 1.
  const Caso casos[] = {
      {0, -1, false}, {0, 0, false}, {0, 0.5, true}, {-1, 1, true},   {-1, 0.5, false},
      {2, -1, true},  {2, 0, true},  {-3, 0, false}, {-3, -2, false},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(TransformaciondePotenciaAplicable(c.x, c.p), c.aplicable) << c.x << ", " << c.p;
}

TEST(InversaTransformaciondePotencia, DevuelveElValorTransformado) {
  struct Caso {
    double y, p, esperado;
  };
  // The inverse raises to 1/p, so 0.5 at power -1 gives 2, and uses the exponential at power 0.
  const Caso casos[] = {{2, 0.5, 4}, {0, 0, 1}, {0.5, -1, 2}, {-7, 1, -7}, {2, 0, std::exp(2.0)}};
  for (const Caso& c : casos)
    EXPECT_DOUBLE_EQ(InversaTransformaciondePotencia(c.y, c.p), c.esperado) << c.y << ", " << c.p;
  // Only positive values make the round trip, as they can be transformed under all four powers.
  // The tolerance grows with x: 1e-10 at 100.
  for (double x : {0.5, 3.0, 100.0})
    for (double p : {0.0, 0.5, 2.0, -1.0})
      EXPECT_NEAR(InversaTransformaciondePotencia(TransformaciondePotencia(x, p), p), x, 1e-12 * x);
}

TEST(Mayor, IgnoraElValorFaltante) {
  struct Caso {
    double a, b, esperado;
  };
  // Even minus infinity beats the missing value, so the result can't rest on comparing with the
  // number that marks a missing one.
  const Caso casos[] = {
      {3, MissingValue, 3},
      {MissingValue, 3, 3},
      {MissingValue, MissingValue, MissingValue},
      {-5, -2, -2},
      {7, 1, 7},
      {-HUGE_VAL, MissingValue, -HUGE_VAL},
  };
  for (const Caso& c : casos) EXPECT_EQ(mayor(c.a, c.b), c.esperado) << c.a << ", " << c.b;
  // A tie gives a: +0 and -0 are equal but tell which one came back.
  EXPECT_FALSE(std::signbit(mayor(0.0, -0.0)));
  EXPECT_TRUE(std::signbit(mayor(-0.0, 0.0)));
}

TEST(Inside, LosBordesCuentanYUnPixelFueraNo) {
  const TRect r{10, 20, 30, 40};
  struct Caso {
    TPoint p;
    bool dentro;
  };
  // All four edges belong to the box here, unlike a drawn rectangle, which stops one pixel short
  // of its right and bottom.
  const Caso casos[] = {
      {{10, 25}, true},  {{30, 25}, true},  {{15, 20}, true}, {{15, 40}, true},
      {{10, 20}, true},  {{30, 40}, true},  {{9, 25}, false}, {{31, 25}, false},
      {{15, 19}, false}, {{15, 41}, false}, {{20, 30}, true},
  };
  for (const Caso& c : casos) EXPECT_EQ(inside(c.p, r), c.dentro) << c.p.X << ", " << c.p.Y;
}

TEST(LimpiarEspacios, QuitaLosBlancosTrasCadaComa) {
  // Blanks at both ends go as well, but those before a comma or between words stay: " a , b ,c "
  // becomes "a ,b ,c".
  const std::pair<const char*, const char*> casos[] = {
      {" a , b ,c ", "a ,b ,c"}, {"a,   b", "a,b"}, {"", ""}, {"a b", "a b"}, {",  ,  x", ",,x"},
  };
  for (const auto& [texto, esperado] : casos) EXPECT_EQ(LimpiarEspacios(texto), esperado) << texto;
}

}  // namespace chart_numerics_test
}  // namespace corvana

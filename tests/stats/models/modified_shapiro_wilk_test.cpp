// The modified Shapiro-Wilk statistic against its R transcription, its simulated p-value
// against an R simulation, and the simulation's blocks, seed, captions and stopping rule.
#include "stats/models/modified_shapiro_wilk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/stats/models/modified_shapiro_wilk_reference.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace modified_shapiro_wilk_test {

namespace ref = prueba::referencia_shapiro_wilk;

// The sample generator of the R script, repeated exactly.
TvectorReal Muestra(int tipo, int n, std::int64_t semilla) {
  constexpr std::int64_t modulo = 2147483647;
  // The seed must not be zero or a multiple of modulo, or k would stay at 0 and the logarithm in
  // the last branch would be taken of 0.
  std::int64_t k = semilla;
  const auto siguiente = [&] {
    // The product needs 64 bits: k stays below 2^31 and 48271 is below 2^16, so it stays below
    // 2^47. Seed 3001 gives 144861271 first, a draw of about 0.0675.
    k = 48271 * k % modulo;
    return static_cast<double>(k) / modulo;
  };
  TvectorReal x;
  for (int i = 1; i <= n; ++i) {
    double v = 0;
    if (tipo == 0) {
      // Each uniform draw has mean 1/2 and variance 1/12, so twelve of them less 6 have mean 0 and
      // variance 1. One value uses up twelve steps of the generator, so the number and order of
      // draws must match the script for W to agree.
      for (int j = 0; j < 12; ++j) v += siguiente();
      v -= 6;
    } else if (tipo == 1) {
      v = siguiente();
    } else {
      v = -std::log(siguiente());
    }
    x.Setvalue(i, v);
  }
  return x;
}

// Ties count as ordered, and a vector of zero or one value passes because the loop does not run.
bool Ordenado(const TvectorReal& x) {
  for (int i = 2; i <= x.Count(); ++i)
    if (x.Getvalue(i - 1) > x.Getvalue(i)) return false;
  return true;
}

TEST(ShapiroWilksModificado, WEqualsTheFormulaInR) {
  for (const ref::Muestra& c : ref::Estadisticos) {
    SCOPED_TRACE("n = " + std::to_string(c.n) + ", tipo " + std::to_string(c.tipo));
    TvectorReal x = Muestra(c.tipo, c.n, c.semilla);
    TShapiroWilksModificado sw;
    sw.y = &x;
    // With the p-value off, P has to stay at MissingValue. The order check below shows that
    // execute sorts the sample behind the pointer, not a private copy.
    sw.CalcularValorP = false;
    sw.execute();
    EXPECT_NEAR(sw.W, c.W, 1e-7);
    EXPECT_EQ(sw.P, MissingValue);
    EXPECT_EQ(sw.n, c.n);
    EXPECT_TRUE(Ordenado(x));
  }
}

TEST(ShapiroWilksModificado, MissingValuesAreDroppedFromTheCallersSample) {
  const ref::Muestra& c = ref::Estadisticos[3];  // n = 10
  const TvectorReal original = Muestra(c.tipo, c.n, c.semilla);
  TvectorReal x;
  for (int i = 1; i <= original.Count(); ++i) {
    // The gap goes in just before the sixth value, so x enters with 11 entries and must leave with
    // 10, giving the same W as the sample without it.
    if (i == 6) x.Setvalue(x.Count() + 1, MissingValue);
    x.Setvalue(x.Count() + 1, original.Getvalue(i));
  }
  TShapiroWilksModificado sw;
  sw.y = &x;
  sw.CalcularValorP = false;
  sw.execute();
  EXPECT_NEAR(sw.W, c.W, 1e-7);
  EXPECT_EQ(x.Count(), 10);
  EXPECT_EQ(sw.n, 10);
  EXPECT_TRUE(Ordenado(x));
}

TEST(ShapiroWilksModificado, PAgreesWithASimulationInR) {
  prueba::UiDePrueba ui;
  for (const ref::MuestraSimulada& c : ref::ValoresP) {
    SCOPED_TRACE("n = " + std::to_string(c.n) + ", tipo " + std::to_string(c.tipo));
    TvectorReal x = Muestra(c.tipo, c.n, c.semilla);
    TShapiroWilksModificado sw;
    sw.y = &x;
    sw.execute();
    EXPECT_NEAR(sw.W, c.W, 1e-7);
    // Both figures are simulated shares, so they agree within sampling error. The tolerance is far
    // wider than the one for W, which is computed directly.
    EXPECT_NEAR(sw.P, c.P, 0.01);
  }
}

// The captions of the progress window, in order.
std::vector<std::string> Titulos(const prueba::RecordingUi& ui) {
  std::vector<std::string> t;
  // The opening "FijarTitulo(" has 12 characters, and taking 13 off the length also drops the
  // closing parenthesis: "FijarTitulo(abc)" yields "abc".
  for (const std::string& l : ui.progreso)
    if (l.starts_with("FijarTitulo(")) t.push_back(l.substr(12, l.size() - 13));
  return t;
}

TEST(ShapiroWilksModificado, BlocksOfAThousandSettleUnderAFixedSeed) {
  const ref::MuestraSimulada& c = ref::ValoresP[0];
  prueba::UiDePrueba ui;
  TvectorReal x = Muestra(c.tipo, c.n, c.semilla);
  TShapiroWilksModificado sw;
  sw.y = &x;
  sw.execute();
  // The run itself raises ciclos to 1000; an object that stops before simulating still shows 500,
  // as the test without valid values checks.
  EXPECT_EQ(sw.ciclos, 1000);
  const std::vector<std::string> titulos = Titulos(ui.ui);
  ASSERT_GE(titulos.size(), 2u);
  // The first caption carries no error and each block adds one, so three captions mean two blocks.
  // The assertion above keeps this unsigned subtraction from wrapping.
  const std::size_t bloques = titulos.size() - 1;
  EXPECT_LE(bloques, 100u);
  EXPECT_EQ(titulos.front(), "Estimando p-valor Shapiro-Wilks modificado");
  // Every block but the last changed the estimate by at least 5e-5; the last one by less,
  // unless it was the hundredth.
  const std::string prefijo = "Estimando p-valor Shapiro-Wilks modificado (error: ";
  for (std::size_t b = 1; b <= bloques; ++b) {
    SCOPED_TRACE(titulos[b]);
    ASSERT_TRUE(titulos[b].starts_with(prefijo));
    ASSERT_TRUE(titulos[b].ends_with(" )"));
    const std::string cambio =
        titulos[b].substr(prefijo.size(), titulos[b].size() - prefijo.size() - 2);
    EXPECT_EQ(cambio.size(), 7u);  // 0.ddddd
    // The captions are rounded to five decimals, so a change just under or just over 5e-5 can both
    // read 0.00005. That is why both bounds accept equality.
    if (b < bloques) {
      EXPECT_GE(std::stod(cambio), 5e-5);
    } else if (bloques < 100) {
      EXPECT_LE(std::stod(cambio), 5e-5);
    }
  }
  // The bar runs over a hundred blocks of samples.
  EXPECT_NE(std::find(ui.ui.progreso.begin(), ui.ui.progreso.end(), "FijarRango(1,1,100000)"),
            ui.ui.progreso.end());

  // The same sample, the same seed: the same P.
  TvectorReal otra = Muestra(c.tipo, c.n, c.semilla);
  // The second object starts with ciclos already at 1000 and the first with its default, yet P
  // must match exactly, since the seed does not depend on earlier runs.
  TShapiroWilksModificado sw2;
  sw2.y = &otra;
  sw2.ciclos = 1000;
  sw2.execute();
  EXPECT_EQ(sw2.P, sw.P);
}

TEST(ShapiroWilksModificado, AStatisticBelowEverySimulatedOneEndsAfterOneBlock) {
  prueba::UiDePrueba ui;
  TvectorReal x;
  // Ten ones and ten zeros are so far from normal that no simulated W falls as low. The first
  // block leaves the estimate at 0, a change of 0.00000, and the simulation stops there.
  for (int i = 1; i <= 20; ++i) x.Setvalue(i, i % 2);
  TShapiroWilksModificado sw;
  sw.y = &x;
  sw.execute();
  EXPECT_GT(sw.W, 0);
  EXPECT_EQ(sw.P, 0);
  EXPECT_EQ(Titulos(ui.ui), (std::vector<std::string>{
                                "Estimando p-valor Shapiro-Wilks modificado",
                                "Estimando p-valor Shapiro-Wilks modificado (error: 0.00000 )"}));
}

TEST(ShapiroWilksModificado, NothingIsComputedWithoutASpreadOfThreeValues) {
  prueba::UiDePrueba ui;
  struct Caso {
    std::vector<double> valores;
    int n;
  };
  // Here n is the count left after the MissingValue entries are dropped: two values are too few,
  // and equal values have no spread. The 0.1 case matters because 0.1 is not exact in binary, so a
  // rounded mean could leave a tiny spread that is not zero.
  const std::vector<Caso> casos = {
      {{2, 1}, 2},
      {{3, MissingValue, 1, MissingValue}, 2},
      {{4, 4, 4, 4, 4}, 5},
      {{0.1, 0.1, MissingValue, 0.1}, 3},
  };
  for (const Caso& c : casos) {
    TvectorReal x;
    for (double v : c.valores) x.Setvalue(x.Count() + 1, v);
    TShapiroWilksModificado sw;
    sw.y = &x;
    sw.execute();
    EXPECT_EQ(sw.W, MissingValue);
    EXPECT_EQ(sw.P, MissingValue);
    EXPECT_EQ(x.Count(), c.n);
    EXPECT_TRUE(Ordenado(x));
  }
  // Nothing was simulated.
  EXPECT_TRUE(ui.ui.progreso.empty());

  // No valid value at all: nothing changes.
  TvectorReal vacio;
  vacio.Setvalue(1, MissingValue);
  vacio.Setvalue(2, MissingValue);
  TShapiroWilksModificado sw;
  sw.y = &vacio;
  sw.execute();
  // Unlike the cases above, the entries are not even dropped: the count stays 2 and ciclos keeps
  // its default.
  EXPECT_EQ(sw.ciclos, 500);
  EXPECT_EQ(vacio.Count(), 2);
  EXPECT_EQ(sw.W, MissingValue);
  EXPECT_EQ(sw.P, MissingValue);
}

TEST(ShapiroWilksModificado, WithoutThePValueNothingIsSimulated) {
  prueba::UiDePrueba ui;
  TvectorReal x = Muestra(0, 20, 20001);
  TShapiroWilksModificado sw;
  sw.y = &x;
  sw.CalcularValorP = false;
  sw.execute();
  // W must still be computed, so the empty progress list shows that the simulation was skipped and
  // not the whole run.
  EXPECT_TRUE(EsValido(sw.W));
  EXPECT_EQ(sw.P, MissingValue);
  EXPECT_TRUE(ui.ui.progreso.empty());
}

}  // namespace modified_shapiro_wilk_test
}  // namespace corvana

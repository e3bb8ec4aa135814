// Drawing from an empirical distribution: the cumulative relative frequencies with and
// without frequencies, the inversion against R's approx, the tied minimum, the one-value
// and all-equal columns, and the table in columns or in one column.
#include "stats/sampling/empirical_sampling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "core/missing_value.h"
#include "core/platform/platform_random.h"
#include "core/services/number_conversion.h"
#include "stats/models/regression_threads.h"
#include "tests/analysis/operator_table.h"
#include "tests/stats/sampling/new_table_windows.h"

namespace corvana {
namespace empirical_sampling_test {

using Textos = std::vector<std::string>;

TEST(DistribucionEmpirica, CumulativeFrequenciesWithAndWithoutFrequencies) {
  const TDistribucionEmpirica d = DistribucionEmpirica({5, 2, 4, 1, 3}, {});
  EXPECT_EQ(d.x, (std::vector<double>{1, 2, 3, 4, 5}));
  EXPECT_EQ(d.F, (std::vector<double>{0, 0.25, 0.5, 0.75, 1}));
  // R: approx((rank(x) - 1) / 4, x, xout = 0.6) = 3.4.
  EXPECT_DOUBLE_EQ(ValorPorInversion(d, 0.6), 3.4);
  EXPECT_DOUBLE_EQ(ValorPorInversion(d, 0.0), 1);
  EXPECT_DOUBLE_EQ(ValorPorInversion(d, 0.999), 4.996);

  const TDistribucionEmpirica f = DistribucionEmpirica({10, 20, 30}, {2, 1, 1});
  EXPECT_EQ(f.F[0], 0);
  EXPECT_DOUBLE_EQ(f.F[1], 2.0 / 3);
  EXPECT_EQ(f.F[2], 1);
  // Frequencies are rounded to nearest with halves to even; negative and missing count 0.
  EXPECT_EQ(DistribucionEmpirica({10, 20, 30}, {2.5, 1, 1}).F, f.F);
  EXPECT_EQ(DistribucionEmpirica({10, 20, 30}, {2, -1, 1}).F,
            DistribucionEmpirica({10, 20, 30}, {2, MissingValue, 1}).F);
  EXPECT_EQ(DistribucionEmpirica({10, 20, 30}, {2, 0, 1}).F, (std::vector<double>{0, 0.5, 1}));
  // Missing values leave the distribution.
  EXPECT_EQ(DistribucionEmpirica({3, MissingValue, 1}, {}).x, (std::vector<double>{1, 3}));
}

TEST(DistribucionEmpirica, NothingIsDrawnOutsideTheObservedValues) {
  // A tied minimum has F = 1/3: a u at or below it draws the minimum, never below it.
  const TDistribucionEmpirica d = DistribucionEmpirica({10, 10, 20, 30}, {});
  EXPECT_DOUBLE_EQ(d.F[0], 1.0 / 3);
  for (const double u : {0.0, 0.2, 1.0 / 3}) EXPECT_EQ(ValorPorInversion(d, u), 10) << u;
  EXPECT_DOUBLE_EQ(ValorPorInversion(d, 0.5), 15);
  PlatformRandom::FijarSemilla(7);
  for (int i = 0; i < 10000; ++i) {
    const double x = ValorPorInversion(d, PlatformRandom::Uniforme());
    ASSERT_GE(x, 10);
    ASSERT_LE(x, 30);
  }
  // One valid value, and equal values whose F stays below 1: the largest value.
  EXPECT_EQ(ValorPorInversion(DistribucionEmpirica({7}, {}), 0.3), 7);
  EXPECT_EQ(ValorPorInversion(DistribucionEmpirica({5, 5}, {3, 1}), 0.9), 5);
}

// The guide only narrows the search: every u draws what the search of the whole of F draws,
// at the stretch edges and beside them too, with ties, frequencies and an F that stays
// below 1.
TEST(DistribucionEmpirica, TheGuideDrawsWhatTheWholeSearchDraws) {
  std::vector<double> muchos, empatados;
  for (int i = 1; i <= 1000; ++i) {
    muchos.push_back((i * 7919) % 1000 + 1);
    empatados.push_back(i % 7);
  }
  const TDistribucionEmpirica casos[] = {
      DistribucionEmpirica({5, 2, 4, 1, 3}, {}),     DistribucionEmpirica({10, 10, 20, 30}, {}),
      DistribucionEmpirica({10, 20, 30}, {2, 1, 1}), DistribucionEmpirica({5, 5}, {3, 1}),
      DistribucionEmpirica({1, 2, 3}, {0, 0, 4}),    DistribucionEmpirica(muchos, {}),
      DistribucionEmpirica(empatados, {}),
  };
  PlatformRandom::FijarSemilla(11);
  for (const TDistribucionEmpirica& d : casos) {
    ASSERT_FALSE(d.guia.empty());
    TDistribucionEmpirica entera = d;
    entera.guia.clear();
    std::vector<double> us = {0.0, 1.0, std::nextafter(1.0, 0.0)};
    const auto tramos = static_cast<double>(d.guia.size() - 1);
    for (std::size_t g = 0; g < d.guia.size(); ++g)
      for (const double u : {static_cast<double>(g) / tramos, d.F[std::min(g, d.F.size() - 1)]})
        us.insert(us.end(), {u, std::nextafter(u, 0.0), std::nextafter(u, 1.0)});
    for (int i = 0; i < 2000; ++i) us.push_back(PlatformRandom::Uniforme());
    for (const double u : us) EXPECT_EQ(ValorPorInversion(d, u), ValorPorInversion(entera, u)) << u;
  }
}

class MuestreoEmpirico : public ::testing::Test, public prueba::OperadorConTabla {
 protected:
  MuestreoEmpirico() {
    Columna(1, "Peso", tdReal, {"1", "2", "3", "4", "5", ""});
    Rol(op.ListaY, 1);
    Seleccionar();
  }
  // Draws the scripted u's in turn, 0.5 once they run out.
  std::function<double()> Uniformes(std::deque<double> u) {
    return [u]() mutable {
      if (u.empty()) return 0.5;
      const double x = u.front();
      u.pop_front();
      return x;
    };
  }
  prueba::VentanaPrincipalDeTablasNuevas principal;
};

TEST_F(MuestreoEmpirico, SamplesStackedInOneColumnWithTheirNumber) {
  TOpcionesMuestreoEmpirico o;
  o.muestras = 3;
  o.tamanio = 10;
  o.unicaColumna = true;
  MuestrearDesdeDistribucionEmpirica(op, o, Uniformes({0.6, 0.0}));
  ASSERT_EQ(principal.ventanas.size(), 1u);
  TGrilla& t = principal.Tabla(0);
  EXPECT_EQ(principal.Nombre(0), "Muestras");
  ASSERT_EQ(t.LeerNroCampos(), 2);
  ASSERT_EQ(t.LeerNroRegistros(), 30);
  EXPECT_EQ(t.LeerEtiqueta(1), "Muestra");
  EXPECT_EQ(t.LeerTipoDato(1), tdEntero);
  EXPECT_EQ(t.LeerEtiqueta(2), "Peso");
  EXPECT_EQ(t.LeerTipoDato(2), tdReal);
  const Textos muestra = principal.Columna(0, 1);
  for (int i = 0; i < 30; ++i) EXPECT_EQ(muestra[i], std::to_string(i / 10 + 1)) << i;
  const Textos valores = principal.Columna(0, 2);
  EXPECT_EQ(valores[0], "3.4");
  EXPECT_EQ(valores[1], "1");
  EXPECT_EQ(valores[29], "3");
  EXPECT_TRUE(t.GetEnabled());
  EXPECT_FALSE(op.Error);
}

TEST_F(MuestreoEmpirico, SamplesInColumnsOfTheirOwn) {
  TOpcionesMuestreoEmpirico o;
  o.muestras = 3;
  o.tamanio = 10;
  PlatformRandom::FijarSemilla(42);
  MuestrearDesdeDistribucionEmpirica(op, o, [] { return PlatformRandom::Uniforme(); });
  TGrilla& t = principal.Tabla(0);
  ASSERT_EQ(t.LeerNroCampos(), 3);
  ASSERT_EQ(t.LeerNroRegistros(), 10);
  for (int s = 1; s <= 3; ++s) {
    EXPECT_EQ(t.LeerEtiqueta(s), "Peso_" + std::to_string(s));
    EXPECT_EQ(t.LeerTipoDato(s), tdReal);
    for (int k = 1; k <= 10; ++k) {
      const double x = t.LeerValor(Row{k}, Col{s});
      EXPECT_GE(x, 1);
      EXPECT_LE(x, 5);
    }
  }
  // The same seed draws the same samples.
  PlatformRandom::FijarSemilla(42);
  MuestrearDesdeDistribucionEmpirica(op, o, [] { return PlatformRandom::Uniforme(); });
  ASSERT_EQ(principal.ventanas.size(), 2u);
  EXPECT_EQ(principal.Columna(1, 3), principal.Columna(0, 3));
}

// The n-th draw (from 0) lands in sample n / m, row n % m + 1, whatever the number of
// threads that write the texts. Over 1, ..., 5 each u = j / 8 draws 1 + j / 2 exactly, as
// approx((rank(x) - 1) / 4, x, xout = j / 8) does in R.
TEST_F(MuestreoEmpirico, EachDrawLandsInItsSampleAndRowWhateverTheThreads) {
  for (const bool unica : {false, true})
    for (const int hilos : {1, 4}) {
      SCOPED_TRACE(std::to_string(hilos) + (unica ? " threads, one column" : " threads, columns"));
      hilos::FijarHilos(hilos);
      TOpcionesMuestreoEmpirico o;
      o.muestras = 6;
      o.tamanio = 7;
      o.unicaColumna = unica;
      int n = 0;
      MuestrearDesdeDistribucionEmpirica(op, o, [&n] { return (n++ % 8) / 8.0; });
      hilos::FijarHilos(0);
      const std::size_t v = principal.ventanas.size() - 1;
      for (int e = 0; e < 42; ++e) {
        const std::string esperado = RtlFormat::EscribirGeneral(1 + (e % 8) / 2.0, '.');
        const int s = e / 7, k = e % 7;
        if (unica) {
          EXPECT_EQ(principal.Columna(v, 1)[e], std::to_string(s + 1)) << e;
          EXPECT_EQ(principal.Columna(v, 2)[e], esperado) << e;
        } else {
          EXPECT_EQ(principal.Columna(v, s + 1)[k], esperado) << e;
        }
      }
    }
}

TEST_F(MuestreoEmpirico, AColumnWithoutValidValuesMakesNoTable) {
  Columna(2, "Vacia", tdReal, {"", "", "", "", "", ""});
  op.ListaY.Clear();
  Rol(op.ListaY, 2);
  Seleccionar();
  MuestrearDesdeDistribucionEmpirica(op, TOpcionesMuestreoEmpirico{}, Uniformes({}));
  EXPECT_TRUE(op.Error);
  EXPECT_EQ(op.ErrorMessage, "No hay datos disponibles");
  EXPECT_TRUE(principal.ventanas.empty());
}

}  // namespace empirical_sampling_test
}  // namespace corvana

// Confidence intervals for one sample run through the analysis frame: the parametric limits
// of the four statistics on each side against R, the exact and the normal roads of the
// proportion, the rows without data, the success criterion, the bootstrap distribution with
// a fixed seed, and partitions in one table.
#include "stats/inference/confidence_intervals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/numeric/sampler.h"
#include "core/platform/platform_random.h"
#include "tests/stats/inference/one_sample_inference_reference.h"
#include "tests/stats/inference/test_run_fixture.h"

namespace corvana {
namespace confidence_intervals_test {

namespace ref = prueba::referencia_una_muestra;
using prueba::Celdas;
using prueba::Filas;
using prueba::Numero;
using prueba::Textos;

class CorridaDeIntervalos : public prueba::CorridaDePrueba {
 protected:
  // The proportion's samples reach 100 values.
  CorridaDeIntervalos() : CorridaDePrueba(100) {
    algoritmo = [this](TOperGen& o) { IntervalosDeConfianza(o, opciones); };
    s.roles = {{TCajaDeRol::Y, {"Y"}}};
  }
  // The run's three subtitles, after those of the frame's header.
  Textos Subtitulos() const {
    Textos t;
    const std::vector<std::string>& l = op.Resultado->Lineas();
    for (std::size_t i = 0; i + 1 < l.size(); ++i)
      if (l[i] == "<H2>") t.push_back(l[i + 1] == "</H2>" ? "" : l[i + 1]);
    return t.size() < 3 ? t : Textos(t.end() - 3, t.end());
  }
  TOpcionesIntervalos opciones;
};

TEST_F(CorridaDeIntervalos, ParametricLimitsAgainstROnEverySide) {
  opciones.mediana = opciones.varianza = opciones.proporcion = true;
  for (const ref::Intervalos& c : ref::PruebasIntervalos) {
    const std::vector<double>& x = ref::Muestras[static_cast<std::size_t>(c.muestra)];
    Columna(1, "Y", tdReal, Celdas(x));
    opciones.lado = static_cast<TLadoDeIntervalo>(c.lado);
    opciones.nivel = c.nivel;
    const std::string caso = std::to_string(c.muestra) + "/" + std::to_string(c.lado) + "/" +
                             std::to_string(c.nivel);
    ASSERT_TRUE(Correr()) << caso;
    const Filas f = Tabla();
    ASSERT_EQ(f.size(), 5u) << caso;
    const std::string nivel = std::to_string(c.nivel) + "%";
    Textos encabezado{"CVariable", "CParámetro", "CEstimación", "CE.E.", "Cn"};
    if (c.lado != 1) encabezado.push_back("CLI(" + nivel + ")");
    if (c.lado != 2) encabezado.push_back("CLS(" + nivel + ")");
    EXPECT_EQ(f[0], encabezado) << caso;
    const char* const nombres[] = {"CMedia", "CMediana", "CVarianza", "CProporción(>0)"};
    const ref::Fila* filas[] = {&c.media, &c.mediana, &c.varianza, &c.proporcion};
    for (std::size_t k = 0; k < 4; ++k) {
      const std::vector<std::string>& r = f[k + 1];
      const ref::Fila& e = *filas[k];
      const std::string donde = caso + " " + nombres[k];
      ASSERT_EQ(r.size(), encabezado.size()) << donde;
      EXPECT_EQ((Textos{r[0], r[1]}), (Textos{"CY", nombres[k]})) << donde;
      EXPECT_NEAR(Numero(r[2]), e[0], 1e-12) << donde;
      EXPECT_NEAR(Numero(r[3]), e[1], 1e-12) << donde;
      EXPECT_EQ(r[4], "I" + std::to_string(x.size())) << donde;
      // The t and chi-square quantiles by bisection, the binomial limits within 1e-6.
      std::size_t j = 5;
      for (int l = 0; l < 2; ++l) {
        if ((l == 0 && c.lado == 1) || (l == 1 && c.lado == 2)) continue;
        const double esperado = e[static_cast<std::size_t>(l) + 2];
        EXPECT_NEAR(Numero(r[j++]), esperado, 2e-6 + 1e-5 * std::fabs(esperado)) << donde << l;
      }
    }
  }
}

TEST_F(CorridaDeIntervalos, SubtitlesAndTheExactBinomialAt3Of30) {
  std::vector<double> x(30, 0);
  x[0] = x[1] = x[2] = 1;
  Columna(1, "Y", tdReal, Celdas(x));
  opciones.media = false;
  opciones.proporcion = true;
  ASSERT_TRUE(Correr());
  EXPECT_EQ(Subtitulos(), (Textos{"Bilateral", "Estimación paramétrica", ""}));
  const Filas f = Tabla();
  ASSERT_EQ(f.size(), 2u);
  // binom.test(3, 30)$conf.int
  EXPECT_NEAR(Numero(f[1][5]), 0.02111713702972258, 1e-6);
  EXPECT_NEAR(Numero(f[1][6]), 0.26528845047420813, 1e-6);

  opciones.lado = TLadoDeIntervalo::Izquierdo;
  ASSERT_TRUE(Correr());
  EXPECT_EQ(Subtitulos(), (Textos{"Unilateral Izquierdo", "Estimación paramétrica", ""}));
  opciones.lado = TLadoDeIntervalo::Derecho;
  ASSERT_TRUE(Correr());
  EXPECT_EQ(Subtitulos(), (Textos{"Unilateral derecho", "Estimación paramétrica", ""}));
}

TEST_F(CorridaDeIntervalos, SuccessCriterionAndThreshold) {
  Columna(1, "Y", tdReal, {"1", "2", "2.5", "3", "4"});
  opciones.media = false;
  opciones.proporcion = true;
  struct Caso {
    int comparacion;
    const char* umbral;
    const char* nombre;
    double p;
  };
  const Caso casos[] = {
      {0, "0", "CProporción(>0)", 1},
      {1, "2,5", "CProporción(>=2.5)", 0.6},
      {2, "2.5", "CProporción(<2.5)", 0.4},
      {3, "3", "CProporción(<=3)", 0.8},
      {4, "2.5", "CProporción(=2.5)", 0.2},
      // A threshold that is no number reads 0.
      {2, "tres", "CProporción(<0)", 0},
  };
  for (const Caso& c : casos) {
    opciones.comparacion = c.comparacion;
    opciones.umbral = c.umbral;
    ASSERT_TRUE(Correr());
    const Filas f = Tabla();
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[1][1], c.nombre);
    EXPECT_NEAR(Numero(f[1][2]), c.p, 1e-12) << c.nombre;
  }
}

TEST_F(CorridaDeIntervalos, RowsWithoutDataOrDegreesOfFreedom) {
  Columna(1, "Uno", tdReal, {"", "7", ""});
  Columna(2, "Nada", tdReal, {"", "", ""});
  s.roles = {{TCajaDeRol::Y, {"Uno", "Nada"}}};
  opciones.mediana = opciones.varianza = opciones.proporcion = true;
  ASSERT_TRUE(Correr());
  const Filas f = Tabla();
  ASSERT_EQ(f.size(), 9u);
  // One value: the estimates and se 0, but no limit without degrees of freedom; the
  // proportion's exact limits still exist.
  for (std::size_t k = 1; k <= 3; ++k) {
    EXPECT_EQ(f[k][3], "R0") << k;
    EXPECT_EQ(f[k][4], "I1") << k;
    EXPECT_TRUE(std::isnan(Numero(f[k][5]))) << k;
    EXPECT_TRUE(std::isnan(Numero(f[k][6]))) << k;
  }
  EXPECT_EQ(f[1][2], "R7");
  EXPECT_EQ(f[3][2], "R0");
  EXPECT_EQ((Textos{f[4][2], f[4][6]}), (Textos{"R1", "R1"}));
  EXPECT_NEAR(Numero(f[4][5]), 0.025, 1e-6);  // binom.test(1, 1)$conf.int[1]
  // No value: every cell missing but n, which shows 0.
  for (std::size_t k = 5; k <= 8; ++k) {
    EXPECT_EQ(f[k][0], "CNada");
    EXPECT_EQ(f[k][4], "I0") << k;
    for (std::size_t j : {2u, 3u, 5u, 6u}) EXPECT_TRUE(std::isnan(Numero(f[k][j]))) << k << j;
  }
}

TEST_F(CorridaDeIntervalos, LevelZeroLeavesTheLimitsWithoutAQuantileMissing) {
  Columna(1, "Y", tdReal, {"1", "2", "4"});
  opciones.nivel = 0;
  opciones.varianza = true;
  opciones.lado = TLadoDeIntervalo::Izquierdo;
  ASSERT_TRUE(Correr());
  Filas f = Tabla();
  ASSERT_EQ(f.size(), 3u);
  EXPECT_EQ(f[0].back(), "CLI(0%)");
  // The t quantile of 0 and the chi-square quantile of 0 give no limit.
  EXPECT_TRUE(std::isnan(Numero(f[1][5])));
  EXPECT_TRUE(std::isnan(Numero(f[2][5])));
  // Both sides at level 0 meet at the estimate.
  opciones.lado = TLadoDeIntervalo::Bilateral;
  ASSERT_TRUE(Correr());
  f = Tabla();
  EXPECT_NEAR(Numero(f[1][5]), 7.0 / 3, 1e-5);
  EXPECT_NEAR(Numero(f[1][6]), 7.0 / 3, 1e-5);
}

// The variance of a million values: its limits are R's qchisq-based ones to 1e-8 and the run
// shows no box (the incomplete gamma's 400 terms and the forty halvings of [0, 10n] showed
// about 16 of "pausa en GSER" and "RTBIS - no converge" and gave approximate limits).
class CorridaDeUnMillon : public prueba::CorridaDePrueba {
 protected:
  CorridaDeUnMillon() : CorridaDePrueba(ref::GrandeN) {
    algoritmo = [this](TOperGen& o) { IntervalosDeConfianza(o, opciones); };
    s.roles = {{TCajaDeRol::Y, {"Y"}}};
  }
  TOpcionesIntervalos opciones;
};

TEST_F(CorridaDeUnMillon, VarianceLimitsAgainstQchisq) {
  Textos x;
  x.reserve(ref::GrandeN);
  for (int i = 0; i < ref::GrandeN; ++i)
    x.push_back(RtlFormat::EscribirGeneral((i % 1000) / 8.0, '.'));
  Columna(1, "Y", tdReal, x);
  opciones.media = false;
  opciones.varianza = true;
  ASSERT_TRUE(Correr());
  EXPECT_TRUE(ui.ui.mensajes.empty()) << ui.ui.mensajes.size() << " messages";
  const Filas f = Tabla();
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[1][1], "CVarianza");
  EXPECT_NEAR(Numero(f[1][2]), ref::GrandeVarianza, 1e-10 * ref::GrandeVarianza);
  EXPECT_NEAR(Numero(f[1][5]), ref::GrandeLI, 1e-8 * ref::GrandeLI);
  EXPECT_NEAR(Numero(f[1][6]), ref::GrandeLS, 1e-8 * ref::GrandeLS);
}

// The statistic's B values as the run draws them after FijarSemilla(semilla).
template <class F>
TvectorReal Remuestras(std::uint32_t semilla, const TvectorReal& datos, int B, F estadistico) {
  PlatformRandom::FijarSemilla(semilla);
  TSampler m;
  m.Y = &datos;
  m.tamanomuestral = datos.Count();
  TvectorReal b;
  for (int k = 1; k <= B; ++k) {
    m.execute();
    b.Setvalue(k, estadistico(m));
  }
  return b;
}

TEST_F(CorridaDeIntervalos, BootstrapDistributionWithAFixedSeed) {
  const Textos valores{"3.1", "4.7", "2.2", "5.9", "4.4", "3.8", "6.1", "2.9", "5.2", "4.0"};
  Columna(1, "Y", tdReal, valores);
  TvectorReal datos;
  for (const std::string& v : valores) datos.Setvalue(datos.Count() + 1, std::stod(v));
  opciones.bootstrap = true;
  opciones.mediana = true;
  opciones.nivel = 90;
  PlatformRandom::FijarSemilla(12345);
  ASSERT_TRUE(Correr());
  EXPECT_EQ(Subtitulos(), (Textos{"Bilateral", "Estimación por bootstrap (B=250)", ""}));
  const Filas f = Tabla();
  ASSERT_EQ(f.size(), 3u);
  // The mean's resamples come first, then the median's.
  const TvectorReal medias =
      Remuestras(12345, datos, 250, [](const TvectorReal& x) { return x.Media(); });
  const std::uint32_t despues = PlatformRandom::Semilla();
  const TvectorReal medianas =
      Remuestras(despues, datos, 250, [](const TvectorReal& x) { return x.Mediana(); });
  for (auto [fila, b] : {std::pair{&f[1], &medias}, std::pair{&f[2], &medianas}}) {
    EXPECT_NEAR(Numero((*fila)[2]), b->Media(), 1e-12);
    EXPECT_NEAR(Numero((*fila)[3]), b->Desvio(), 1e-12);
    EXPECT_EQ((*fila)[4], "I10");
    EXPECT_NEAR(Numero((*fila)[5]), b->Percentil(5), 1e-12);
    EXPECT_NEAR(Numero((*fila)[6]), b->Percentil(95), 1e-12);
  }

  // Without a fixed seed two runs differ.
  ASSERT_TRUE(Correr());
  const Filas otra = Tabla();
  EXPECT_NE(otra[1][2], f[1][2]);
}

TEST_F(CorridaDeIntervalos, BootstrapPercentileSeesTheRawValuesAfterTheProportion) {
  Columna(1, "Y", tdReal, {"10", "20", "30", "40", "50", "60"});
  opciones.bootstrap = true;
  opciones.B = 100;
  opciones.media = false;
  opciones.proporcion = true;
  opciones.percentil = true;
  opciones.ordenPercentil = 50;
  opciones.lado = TLadoDeIntervalo::Derecho;
  ASSERT_TRUE(Correr());
  EXPECT_EQ(Subtitulos()[1], "Estimación por bootstrap (B=100)");
  const Filas f = Tabla();
  ASSERT_EQ(f.size(), 3u);
  EXPECT_EQ(f[0].back(), "CLS(95%)");
  EXPECT_EQ(f[1][1], "CProporción(>0)");
  EXPECT_EQ(f[1][2], "R1");
  EXPECT_EQ(f[2][1], "CPercentil(50)");
  EXPECT_GE(Numero(f[2][2]), 10);
  EXPECT_LE(Numero(f[2][5]), 60);
  EXPECT_GT(Numero(f[2][5]), Numero(f[2][2]));
}

TEST_F(CorridaDeIntervalos, PartitionsFollowInOneTable) {
  Columna(1, "Sitio", tdCategoria, {"A", "A", "A", "B", "B", "B"});
  Columna(2, "Y", tdReal, {"1", "2", "3", "4", "6", "8"});
  s.roles = {{TCajaDeRol::Y, {"Y"}}, {TCajaDeRol::By, {"Sitio"}}};
  ASSERT_TRUE(Correr());
  const Filas f = Tabla();
  ASSERT_EQ(f.size(), 4u);
  EXPECT_EQ((Textos{f[0].begin(), f[0].begin() + 3}), (Textos{"CSitio", "CVariable", "CParámetro"}));
  EXPECT_EQ((Textos{f[1].begin(), f[1].begin() + 4}), (Textos{"CA", "CY", "CMedia", "R2"}));
  EXPECT_EQ(f[2], Textos{"<EMPTR>"});
  EXPECT_EQ((Textos{f[3].begin(), f[3].begin() + 4}), (Textos{"CB", "CY", "CMedia", "R6"}));
}

}  // namespace confidence_intervals_test
}  // namespace corvana

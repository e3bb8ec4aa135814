// The one-sample and the paired t tests run through the analysis frame: t, p and the limits
// of each side against R's t.test, the headings as the boxes and the level choose them, the
// failures that keep their row, the value under H0, and partitions in one table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stats/inference/one_sample_t_test.h"
#include "stats/inference/paired_t_test.h"
#include "tests/stats/inference/one_sample_inference_reference.h"
#include "tests/stats/inference/test_run_fixture.h"

namespace corvana {
namespace one_sample_t_tests_test {

namespace ref = prueba::referencia_una_muestra;
using prueba::Celdas;
using prueba::Filas;
using prueba::Numero;
using prueba::Textos;

const char* const kSinObservaciones = "no hay suficientes observaciones o son todas iguales";
const char* const kSinPares = "No hay pares suficientes observaciones";

// Both limits within the t quantile's bisection; NaN for a limit R does not give.
void LimiteIgual(const std::string& celda, double r, const std::string& caso) {
  if (std::isnan(r))
    EXPECT_TRUE(std::isnan(Numero(celda))) << caso;
  else
    EXPECT_NEAR(Numero(celda), r, 1e-5 * (1 + std::fabs(r))) << caso;
}

class CorridaUnaMedia : public prueba::CorridaDePrueba {
 protected:
  CorridaUnaMedia() {
    algoritmo = [this](TOperGen& o) { PruebaTParaUnaMedia(o, opciones); };
  }
  TOpcionesPruebaTUnaMedia opciones;
};

TEST_F(CorridaUnaMedia, AgainstRsTTestOnEverySideAndLevel) {
  s.roles = {{TCajaDeRol::Y, {"Y"}}};
  for (const ref::PruebaUna& c : ref::PruebasUna) {
    const ref::DatosUna& d = ref::CasosUna[static_cast<std::size_t>(c.caso)];
    Columna(1, "Y", tdReal, Celdas(d.x));
    opciones.mu = d.mu;
    opciones.prueba = static_cast<THipotesis>(c.hipotesis);
    opciones.nivel = c.nivel;
    const std::string caso = std::to_string(c.caso) + "/" + std::to_string(c.hipotesis) + "/" +
                             std::to_string(c.nivel);
    ASSERT_TRUE(Correr()) << caso;
    const Filas f = Tabla();
    ASSERT_EQ(f.size(), 2u) << caso;
    const std::string nivel = std::to_string(c.nivel);
    Textos encabezado{"CVariable", "Cn", "CMedia", "CDE"};
    if (c.hipotesis != 2) encabezado.push_back("CLI(" + nivel + ")");
    if (c.hipotesis != 1) encabezado.push_back("CLS(" + nivel + ")");
    encabezado.push_back("CT");
    encabezado.push_back(c.hipotesis == 0   ? "Cp(Bilateral)"
                         : c.hipotesis == 1 ? "Cp(Unilateral D)"
                                            : "Cp(Unilateral I)");
    EXPECT_EQ(f[0], encabezado) << caso;
    const std::vector<std::string>& r = f[1];
    ASSERT_EQ(r.size(), encabezado.size()) << caso;
    EXPECT_EQ(r[1], "I" + std::to_string(d.x.size())) << caso;
    std::size_t k = 4;
    if (c.hipotesis != 2) LimiteIgual(r[k++], c.LI, caso);
    if (c.hipotesis != 1) LimiteIgual(r[k++], c.LS, caso);
    EXPECT_NEAR(Numero(r[k]), c.t, 1e-9) << caso;
    EXPECT_NEAR(Numero(r[k + 1]), c.p, 1e-9) << caso;
  }
}

TEST_F(CorridaUnaMedia, TitleRowAndTheColumnsOfTheBoxes) {
  Columna(1, "Y", tdReal, {"1", "2", "3"});
  s.roles = {{TCajaDeRol::Y, {"Y"}}};
  ASSERT_TRUE(Correr());
  const std::vector<std::string>& lineas = op.Resultado->Lineas();
  EXPECT_NE(std::find(lineas.begin(), lineas.end(), "Valor de la media bajo la hipótesis nula: 0"),
            lineas.end());
  Filas f = Tabla();
  EXPECT_EQ((Textos{f[1].begin(), f[1].begin() + 4}), (Textos{"CY", "I3", "R2", "R1"}));
  EXPECT_NEAR(Numero(f[1][4]), -0.4841, 1e-4);
  EXPECT_NEAR(Numero(f[1][5]), 4.4841, 1e-4);
  EXPECT_NEAR(Numero(f[1][6]), 3.4641, 1e-4);
  EXPECT_NEAR(Numero(f[1][7]), 0.07418, 1e-5);

  // Unticked boxes drop their columns; without the interval no limits at all.
  opciones.intervalo = false;
  opciones.ds = false;
  opciones.p = false;
  ASSERT_TRUE(Correr());
  f = Tabla();
  EXPECT_EQ(f[0], (Textos{"CVariable", "Cn", "CMedia", "CT"}));
}

TEST_F(CorridaUnaMedia, ValueUnderH0AsTyped) {
  Columna(1, "Y", tdReal, {"1", "2", "3"});
  s.roles = {{TCajaDeRol::Y, {"Y"}}};
  // The other decimal separator is repaired; the title shows the text as typed.
  opciones.mu = "2,5";
  ASSERT_TRUE(Correr());
  const std::vector<std::string>& lineas = op.Resultado->Lineas();
  EXPECT_NE(std::find(lineas.begin(), lineas.end(),
                      "Valor de la media bajo la hipótesis nula: 2,5"),
            lineas.end());
  EXPECT_NEAR(Numero(Tabla()[1][6]), -0.5 * std::sqrt(3.0), 1e-12);

  opciones.mu = "dos";
  EXPECT_FALSE(Correr());
  EXPECT_EQ(ui.ui.Textos(), Textos{"Ha ocurrido un error inespecífico"});
}

TEST_F(CorridaUnaMedia, FailedVariablesKeepTheirRow) {
  Columna(1, "Constante", tdReal, {"4", "4", "4"});
  Columna(2, "Uno", tdReal, {"", "7", ""});
  Columna(3, "Nada", tdReal, {"", "", ""});
  Columna(4, "Y", tdReal, {"1", "2", "3"});
  // A failure before the last variable: the run goes on and ends well.
  s.roles = {{TCajaDeRol::Y, {"Constante", "Uno", "Nada", "Y"}}};
  ASSERT_TRUE(Correr());
  EXPECT_TRUE(ui.ui.mensajes.empty());
  const Filas f = Tabla();
  ASSERT_EQ(f.size(), 5u);
  // No spread: T and p missing, the limits the mean itself.
  EXPECT_EQ((Textos{f[1].begin(), f[1].begin() + 6}),
            (Textos{"CConstante", "I3", "R4", "R0", "R4", "R4"}));
  EXPECT_TRUE(std::isnan(Numero(f[1][6])));
  EXPECT_TRUE(std::isnan(Numero(f[1][7])));
  // One value: no degrees of freedom, so no limits, though se is 0.
  EXPECT_EQ((Textos{f[2].begin(), f[2].begin() + 4}), (Textos{"CUno", "I1", "R7", "R0"}));
  for (std::size_t k = 4; k < 8; ++k) EXPECT_TRUE(std::isnan(Numero(f[2][k]))) << k;
  // No value: n 0 and everything else missing.
  EXPECT_EQ(f[3][1], "I0");
  for (std::size_t k = 2; k < 8; ++k) EXPECT_TRUE(std::isnan(Numero(f[3][k]))) << k;

  // The last variable failing ends the run with its message, prefixed when asked.
  s.roles = {{TCajaDeRol::Y, {"Y"}}, {TCajaDeRol::Y, {"Constante"}}};
  EXPECT_FALSE(Correr());
  EXPECT_EQ(Tabla().size(), 3u);
  ShowErrorMessage = true;
  EXPECT_FALSE(Correr());
  EXPECT_EQ(ui.ui.Textos(),
            (Textos{kSinObservaciones, std::string("-Constante: ") + kSinObservaciones}));
}

TEST_F(CorridaUnaMedia, PartitionsFollowInOneTable) {
  Columna(1, "Sitio", tdCategoria, {"A", "A", "A", "B", "B", "B"});
  Columna(2, "Y", tdReal, {"1", "2", "3", "5", "5", "5"});
  s.roles = {{TCajaDeRol::Y, {"Y"}}, {TCajaDeRol::By, {"Sitio"}}};
  opciones.intervalo = false;
  ShowErrorMessage = true;
  // The last partition's constant fails the run, after its row has closed the table.
  EXPECT_FALSE(Correr());
  const Filas f = Tabla();
  ASSERT_EQ(f.size(), 4u);
  EXPECT_EQ(f[0], (Textos{"CSitio", "CVariable", "Cn", "CMedia", "CDE", "CT", "Cp(Bilateral)"}));
  EXPECT_EQ((Textos{f[1].begin(), f[1].begin() + 5}), (Textos{"CA", "CY", "I3", "R2", "R1"}));
  EXPECT_EQ(f[2], Textos{"<EMPTR>"});
  EXPECT_EQ((Textos{f[3].begin(), f[3].begin() + 5}), (Textos{"CB", "CY", "I3", "R5", "R0"}));
  EXPECT_EQ(ui.ui.Textos(), Textos{std::string("B-Y: ") + kSinObservaciones});
}

class CorridaApareada : public prueba::CorridaDePrueba {
 protected:
  CorridaApareada() {
    algoritmo = [this](TOperGen& o) { PruebaTApareada(o, opciones); };
  }
  TOpcionesPruebaTApareada opciones;
};

TEST_F(CorridaApareada, AgainstRsPairedTTestOverTheCompletePairs) {
  Columna(1, "A", tdReal, Celdas(ref::ParA));
  Columna(2, "B", tdReal, Celdas(ref::ParB));
  Columna(3, "C", tdReal, Celdas(ref::ParC));
  s.roles = {{TCajaDeRol::Y, {"A", "B", "C"}}};
  opciones.intervalo = true;
  opciones.medias = true;
  const Textos nombres[] = {{"CA", "CB"}, {"CA", "CC"}, {"CB", "CC"}};
  for (int h = 0; h < 3; ++h) {
    for (int nivel : {90, 95}) {
      opciones.prueba = static_cast<THipotesis>(h);
      opciones.nivel = nivel;
      ASSERT_TRUE(Correr());
      const Filas f = Tabla();
      ASSERT_EQ(f.size(), 4u);
      const std::string n = std::to_string(nivel);
      EXPECT_EQ(f[0], (Textos{"CObs(1)", "CObs(2)", "CN", "Cmedia(dif)", "CMedia(1)", "CMedia(2)",
                              "CDE(dif)", "CLI(" + n + "%)", "CLS(" + n + "%)", "CT",
                              h == 0   ? "CBilateral"
                              : h == 1 ? "Cp(Unilateral D)"
                                       : "Cp(Unilateral I)"}));
      for (const ref::PruebaPar& c : ref::PruebasPar) {
        if (c.hipotesis != h || c.nivel != nivel) continue;
        const std::string caso = std::to_string(c.par) + "/" + std::to_string(h) + "/" + n;
        const std::vector<std::string>& r = f[static_cast<std::size_t>(c.par) + 1];
        ASSERT_EQ(r.size(), 11u) << caso;
        EXPECT_EQ((Textos{r[0], r[1]}), nombres[c.par]) << caso;
        EXPECT_EQ(r[2], "I" + std::to_string(c.n)) << caso;
        EXPECT_NEAR(Numero(r[3]), c.mdif, 1e-12) << caso;
        EXPECT_NEAR(Numero(r[4]), c.media1, 1e-12) << caso;
        EXPECT_NEAR(Numero(r[5]), c.media2, 1e-12) << caso;
        EXPECT_NEAR(Numero(r[6]), c.dedif, 1e-12) << caso;
        LimiteIgual(r[7], c.LI, caso);
        LimiteIgual(r[8], c.LS, caso);
        EXPECT_NEAR(Numero(r[9]), c.t, 1e-9) << caso;
        EXPECT_NEAR(Numero(r[10]), c.p, 1e-9) << caso;
      }
    }
  }
}

TEST_F(CorridaApareada, HeadingsAtFirstAndPairsTooFewToTest) {
  // Two complete pairs (A, B); equal differences (A, C); enough pairs (B, C).
  Columna(1, "A", tdReal, {"1", "2", "", "4"});
  Columna(2, "B", tdReal, {"3", "", "5", "7"});
  Columna(3, "C", tdReal, {"2", "3", "7", "5"});
  s.roles = {{TCajaDeRol::Y, {"A"}}, {TCajaDeRol::Y, {"C"}}, {TCajaDeRol::Y, {"B"}}};
  ShowErrorMessage = true;
  ASSERT_TRUE(Correr());
  Filas f = Tabla();
  ASSERT_EQ(f.size(), 4u);
  // "Medias" and the interval are off at first.
  EXPECT_EQ(f[0], (Textos{"CObs(1)", "CObs(2)", "CN", "Cmedia(dif)", "CDE(dif)", "CT",
                          "CBilateral"}));
  // The pairs in the chosen order: (A, C), (A, B), (C, B).
  EXPECT_EQ((Textos{f[1].begin(), f[1].begin() + 5}), (Textos{"CA", "CC", "I3", "R-1", "R0"}));
  EXPECT_EQ((Textos{f[2].begin(), f[2].begin() + 3}), (Textos{"CA", "CB", "I2"}));
  for (const std::vector<std::string>* r : {&f[1], &f[2]}) {
    EXPECT_TRUE(std::isnan(Numero((*r)[5])));
    EXPECT_TRUE(std::isnan(Numero((*r)[6])));
  }
  EXPECT_EQ((Textos{f[3].begin(), f[3].begin() + 3}), (Textos{"CC", "CB", "I3"}));
  EXPECT_FALSE(std::isnan(Numero(f[3][6])));
  EXPECT_TRUE(ui.ui.mensajes.empty());

  // The last pair failing ends the run with its message, the labels before it.
  s.roles = {{TCajaDeRol::Y, {"C"}}, {TCajaDeRol::Y, {"B"}}, {TCajaDeRol::Y, {"A"}}};
  EXPECT_FALSE(Correr());
  EXPECT_EQ(ui.ui.Textos(), Textos{std::string("-B:A: ") + kSinPares});
  ShowErrorMessage = false;
  s.roles = {{TCajaDeRol::Y, {"A", "C"}}};
  EXPECT_FALSE(Correr());
  EXPECT_EQ(ui.ui.Textos().back(), kSinPares);
}

}  // namespace one_sample_t_tests_test
}  // namespace corvana

// The Friedman test: the statistic and its F form against R's friedman.test and pf, ties
// within blocks, the consistent and the degenerate rankings, the letter groups, and the run
// through the analysis frame with its two tables, whole blocks left out and partitions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/numeric/stat_matrix.h"
#include "stats/inference/friedman.h"
#include "tests/stats/inference/paired_rank_tests_reference.h"
#include "tests/stats/inference/test_run_fixture.h"

namespace corvana {
namespace friedman_test {

namespace ref = prueba::referencia_apareadas;
using prueba::Filas;
using prueba::Numero;
using prueba::Textos;

// Treatments in rows, from blocks given as rows.
TStatMatrix Tratamientos(const std::vector<std::vector<double>>& bloques) {
  TStatMatrix m;
  const int k = static_cast<int>(bloques.front().size());
  m.dim(k, static_cast<int>(bloques.size()));
  for (std::size_t j = 0; j < bloques.size(); ++j)
    for (int i = 1; i <= k; ++i)
      m.Setvalue(i, static_cast<int>(j) + 1, bloques[j][static_cast<std::size_t>(i - 1)]);
  return m;
}

TEST(Friedman, TheFFormAgainstR) {
  TStatMatrix m = Tratamientos({{1, 2, 3}, {1, 2, 3}, {1, 3, 2}, {2, 1, 3}});
  TFriedman f;
  f.data = &m;
  ASSERT_TRUE(f.execute());
  EXPECT_EQ((std::vector<double>{f.R.Getvalue(1), f.R.Getvalue(2), f.R.Getvalue(3)}),
            (std::vector<double>{5, 8, 11}));
  EXPECT_EQ(f.A1, 56);
  EXPECT_EQ(f.C1, 48);
  EXPECT_DOUBLE_EQ(f.T1, ref::FriedmanT1);
  EXPECT_NEAR(f.T2, ref::FriedmanT2, 1e-12);
  EXPECT_NEAR(f.p, ref::FriedmanP, 1e-7);
  EXPECT_NEAR(DiferenciaMinimaSignificativa(f, 0.05), ref::FriedmanDMS, 1e-5);

  // Values are ranked within each block, ties sharing their mean rank.
  TStatMatrix t = Tratamientos({{5, 5, 7}, {1, 2, 3}, {4, 6, 6}, {2, 1, 3}, {8, 9, 9}});
  TFriedman e;
  e.data = &t;
  ASSERT_TRUE(e.execute());
  EXPECT_EQ(t.Getvalue(1, 1), 1.5);
  EXPECT_NEAR(e.T1, ref::FriedmanEmpatesT1, 1e-12);
  EXPECT_NEAR(e.T2, ref::FriedmanEmpatesT2, 1e-12);
  EXPECT_NEAR(e.p, ref::FriedmanEmpatesP, 1e-7);

  TFriedman sinDatos;
  EXPECT_FALSE(sinDatos.execute());
}

TEST(Friedman, ConsistentRankingsEqualRanksAndASingleBlock) {
  struct Caso {
    std::vector<std::vector<double>> bloques;
    double T2, p;
  };
  const double nada = MissingValue;
  const Caso casos[] = {
      // Every block alike: T1 = b(k - 1), reported as certain.
      {{{1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}}, 1e30, 0},
      // Equal ranks in every block leave T1 undefined.
      {{{4, 4, 4}, {2, 2, 2}}, nada, nada},
      {{{3}, {1}, {2}}, nada, nada},
      // One block proves nothing.
      {{{1, 2, 3}}, nada, nada},
  };
  for (const Caso& c : casos) {
    TStatMatrix m = Tratamientos(c.bloques);
    TFriedman f;
    f.data = &m;
    ASSERT_TRUE(f.execute());
    EXPECT_EQ(f.T2, c.T2);
    EXPECT_EQ(f.p, c.p);
  }
}

TEST(Friedman, EveryStepAddsALetter) {
  // Rank sums 4, 6, 9, 11 with a cutoff of 2.5: {1, 2}, then {2} alone, then {3, 4}.
  TStatMatrix m = Tratamientos({{1, 2, 3, 4}, {1, 3, 2, 4}, {2, 1, 4, 3}});
  TpresentacionEnlista lista;
  lista.data = &m;
  lista.cutoff = 2.5;
  lista.execute();
  ASSERT_EQ(lista.GetColumns(), 4 + 3);
  const std::vector<std::vector<bool>> letras = {
      {true, false, false}, {true, true, false}, {false, false, true}, {false, false, true}};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(lista.Getvalue(i, 1), i);
    EXPECT_EQ(lista.Getvalue(i, 4), 3);
    for (int l = 0; l < 3; ++l)
      EXPECT_EQ(EsValido(lista.Getvalue(i, 5 + l)), letras[i - 1][l]) << i << "/" << l;
  }
  EXPECT_EQ(lista.Getvalue(3, 2), 9);
  EXPECT_EQ(lista.Getvalue(3, 3), 3);
}

class CorridaFriedman : public prueba::CorridaDePrueba {
 protected:
  CorridaFriedman() {
    algoritmo = [this](TOperGen& o) { PruebaDeFriedman(o, opciones); };
  }
  std::vector<Filas> Tablas() const { return prueba::TablasDe(*op.Resultado); }
  bool Contiene(const std::string& linea) const {
    const std::vector<std::string>& l = op.Resultado->Lineas();
    return std::find(l.begin(), l.end(), linea) != l.end();
  }
  TOpcionesFriedman opciones;
};

TEST_F(CorridaFriedman, TheTableAndTheLettersInAscendingRankSum) {
  // The blocks (1, 2, 3), (1, 2, 3), (1, 3, 2), (2, 1, 3) of the treatments A, B, C, chosen
  // as C, A, B; the last record has a missing value and is left out whole.
  Columna(1, "A", tdReal, {"10", "10", "10", "20", "5"});
  Columna(2, "B", tdReal, {"20", "20", "30", "10", "6"});
  Columna(3, "C", tdReal, {"30", "30", "20", "30", ""});
  s.roles = {{TCajaDeRol::Y, {"C"}}, {TCajaDeRol::Y, {"A"}}, {TCajaDeRol::Y, {"B"}}};
  ASSERT_TRUE(Correr());
  const std::vector<Filas> t = Tablas();
  ASSERT_EQ(t.size(), 2u);
  ASSERT_EQ(t[0].size(), 2u);
  EXPECT_EQ(t[0][0], (Textos{"CC", "CA", "CB", "CT²", "Cp"}));
  EXPECT_EQ((Textos{t[0][1].begin(), t[0][1].begin() + 3}), (Textos{"R2.75", "R1.25", "R2"}));
  EXPECT_NEAR(Numero(t[0][1][3]), ref::FriedmanT2, 1e-12);
  EXPECT_NEAR(Numero(t[0][1][4]), ref::FriedmanP, 1e-7);

  EXPECT_TRUE(Contiene("Minima diferencia significativa entre suma de rangos = 5.286"));
  EXPECT_EQ(t[1], (Filas{{"CTratamiento", "CSuma(Ranks)", "CMedia(Ranks)", "Cn", "C", "C"},
                         {"CA", "R5", "R1.25", "I4", "CA", "C"},
                         {"CB", "R8", "R2", "I4", "CA", "CB"},
                         {"CC", "R11", "R2.75", "I4", "C", "CB"}}));
  EXPECT_TRUE(
      Contiene("Medias con una letra común no son significativamente diferentes (p > 0.050)"));

  // Without the comparisons, only the first table.
  opciones.aPosteriori = false;
  ASSERT_TRUE(Correr());
  EXPECT_EQ(Tablas().size(), 1u);
}

TEST_F(CorridaFriedman, TooFewBlocksOrEqualRanksEndTheRunAfterTheirRow) {
  Columna(1, "A", tdReal, {"1", "", "3"});
  Columna(2, "B", tdReal, {"2", "5", ""});
  Columna(3, "C", tdReal, {"3", "", "3"});
  Columna(4, "D", tdReal, {"1", "", "3"});
  Columna(5, "E", tdReal, {"", "4", ""});
  struct Caso {
    Textos variables;
    const char* mensaje;
  };
  const Caso casos[] = {
      {{"A", "B", "C"}, "Número insuficiente de observaciones"},
      {{"A"}, "La variable se comporta como una constante"},
      {{"A", "D"}, "La variable se comporta como una constante"},
      {{"A", "E"}, "No hay datos para el conjunto seleccionado"},
  };
  for (const Caso& c : casos) {
    s.roles = {{TCajaDeRol::Y, c.variables}};
    EXPECT_FALSE(Correr());
    EXPECT_EQ(ui.ui.Textos().back(), c.mensaje);
    const std::vector<Filas> t = Tablas();
    ASSERT_EQ(t.size(), 1u) << c.mensaje;
    ASSERT_EQ(t[0].size(), 2u);
    const std::vector<std::string>& fila = t[0][1];
    EXPECT_TRUE(std::isnan(Numero(fila[fila.size() - 2]))) << c.mensaje;
    EXPECT_TRUE(std::isnan(Numero(fila.back()))) << c.mensaje;
  }
  // The single block's ranks still show; no block leaves them missing.
  s.roles = {{TCajaDeRol::Y, {"A", "B", "C"}}};
  Correr();
  EXPECT_EQ((Textos{Tablas()[0][1][0], Tablas()[0][1][1]}), (Textos{"R1", "R2"}));
  s.roles = {{TCajaDeRol::Y, {"A", "E"}}};
  Correr();
  EXPECT_TRUE(std::isnan(Numero(Tablas()[0][1][0])));
}

TEST_F(CorridaFriedman, EachPartitionWritesItsOwnTable) {
  Columna(1, "Sitio", tdCategoria, {"X", "X", "X", "Y", "Y", "Y"});
  Columna(2, "A", tdReal, {"1", "1", "2", "3", "3", "1"});
  Columna(3, "B", tdReal, {"2", "3", "1", "1", "2", "3"});
  s.roles = {{TCajaDeRol::Y, {"A", "B"}}, {TCajaDeRol::By, {"Sitio"}}};
  opciones.aPosteriori = false;
  int llamadas = 0;
  algoritmo = [this, &llamadas](TOperGen& o) {
    // The options are collected once: every later partition finds the run under way.
    EXPECT_EQ(o.AlgoritmoEjecutado, llamadas++ > 0);
    PruebaDeFriedman(o, opciones);
  };
  ASSERT_TRUE(Correr());
  EXPECT_EQ(llamadas, 2);
  const std::vector<Filas> t = Tablas();
  ASSERT_EQ(t.size(), 2u);
  for (const Filas& f : t) EXPECT_EQ(f[0], (Textos{"CSitio", "CA", "CB", "CT²", "Cp"}));
  EXPECT_EQ(t[0][1][0], "CX");
  EXPECT_NEAR(Numero(t[0][1][1]), 4 / 3.0, 1e-12);
  EXPECT_NEAR(Numero(t[0][1][2]), 5 / 3.0, 1e-12);
  EXPECT_EQ(t[1][1][0], "CY");
}

}  // namespace friedman_test
}  // namespace corvana

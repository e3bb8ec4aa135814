// The one-sample runs test run through the analysis frame: headings, the coding at the
// cut-off, the typed cut-off, the two-sided exact p, partitions and the failures.
#include "stats/inference/runs_test_run.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/missing_value.h"
#include "core/numeric/real_vector.h"
#include "stats/inference/runs_test.h"
#include "tests/stats/inference/rank_tests_reference.h"
#include "tests/stats/inference/test_run_fixture.h"

namespace corvana {
namespace runs_test_run_test {

namespace ref = prueba::referencia_rangos;
using prueba::Filas;
using prueba::Numero;
using prueba::Textos;

class CorridaDeRachas : public prueba::CorridaDePrueba {
 protected:
  CorridaDeRachas() {
    algoritmo = [this](TOperGen& o) { PruebaDeRachasDeUnaMuestra(o, opciones); };
  }
  TOpcionesRachas opciones;
};

TEST_F(CorridaDeRachas, HeadingsRowsAndTheTwoSidedExactP) {
  // Median 4.5: the codes alternate, 8 runs of 4 and 4.
  Columna(1, "Y", tdReal, {"1", "5", "2", "6", "3", "7", "4", "8"});
  s.roles = {{TCajaDeRol::Y, {"Y"}}};
  opciones.cbZ = true;
  ASSERT_TRUE(Correr());
  Filas f = Tabla();
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0], (Textos{"CVariable", "CMediana", "C(n1+n2)", "Cn1", "Cn2", "Crachas", "CE(R)",
                          "CEst. Z", "Cp(2 colas)"}));
  EXPECT_EQ((Textos{f[1].begin(), f[1].begin() + 7}),
            (Textos{"CY", "R4.5", "I8", "I4", "I4", "I8", "R5"}));
  EXPECT_NEAR(Numero(f[1][7]), 3 / std::sqrt(2 * 16.0 * 24 / (64 * 7)), 1e-4);
  EXPECT_NEAR(Numero(f[1][8]), ref::PDosColas01010101, 1e-4);

  // The mean: no cut-off column; an unchecked box drops its column. Values 1..10 in order
  // give two runs, the few-runs tail of the two-sided exact p.
  Columna(1, "Y", tdReal, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
  opciones.corte = TCorteDeRachas::Media;
  opciones.cbZ = false;
  opciones.cbm = false;
  ASSERT_TRUE(Correr());
  f = Tabla();
  EXPECT_EQ(f[0], (Textos{"CVariable", "C(n1+n2)", "Cn1", "Cn2", "Crachas", "Cp(2 colas)"}));
  EXPECT_EQ((Textos{f[1].begin(), f[1].begin() + 5}), (Textos{"CY", "I10", "I5", "I5", "I2"}));
  EXPECT_NEAR(Numero(f[1][5]), ref::PDosColas0000011111, 1e-4);
}

// A value equal to the cut-off codes 0 when the cut-off lies below the mean, 1 otherwise;
// n1 is the class of the last value.
TEST_F(CorridaDeRachas, ValuesAtTheCutOff) {
  struct Caso {
    Textos valores;
    Textos celdas;  // n1 + n2, n1, n2, runs
  };
  const Caso casos[] = {
      // Median 2 below the mean 3.4: codes 0 0 0 1 0.
      {{"2", "1", "2", "10", "2"}, {"I5", "I4", "I1", "I3"}},
      // Median 3 above the mean 2.4: codes 0 1 1 1 0.
      {{"2", "3", "3", "3", "1"}, {"I5", "I2", "I3", "I3"}},
  };
  s.roles = {{TCajaDeRol::Y, {"Y"}}};
  for (const Caso& c : casos) {
    Columna(1, "Y", tdReal, c.valores);
    ASSERT_TRUE(Correr());
    const Filas f = Tabla();
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ((Textos{f[1].begin() + 2, f[1].begin() + 6}), c.celdas) << c.valores[1];
  }
}

TEST_F(CorridaDeRachas, TypedCutOff) {
  Columna(1, "Y", tdReal, {"1", "4", "2", "5", "3"});
  Columna(2, "Z", tdReal, {"10", "40", "20", "50", "30"});
  s.roles = {{TCajaDeRol::Y, {"Y", "Z"}}};
  opciones.corte = TCorteDeRachas::Umbral;
  // The other decimal separator is repaired; Z has no value on both sides of 2.5.
  opciones.umbral = "2,5";
  EXPECT_FALSE(Correr());
  Filas f = Tabla();
  EXPECT_EQ(f[0][1], "CValor de Corte");
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ((Textos{f[1].begin(), f[1].begin() + 6}),
            (Textos{"CY", "R2.5", "I5", "I3", "I2", "I4"}));
  EXPECT_EQ(ui.ui.Textos(), Textos{"-Z: Valor de corte fuera de rango"});

  // The last variable decides: a good Z after an out-of-range Y reports nothing.
  opciones.umbral = "25";
  ui.ui.mensajes.clear();
  EXPECT_TRUE(Correr());
  EXPECT_TRUE(ui.ui.mensajes.empty());
  EXPECT_EQ(Tabla().size(), 2u);

  // A threshold that is no number: the frame's generic message, the table untouched.
  opciones.umbral = "abc";
  EXPECT_FALSE(Correr());
  EXPECT_EQ(ui.ui.Textos().back(), "Ha ocurrido un error inespecífico");
  EXPECT_EQ(tabla->LeerCelda(Row(2), Col(1)), "4");
}

TEST_F(CorridaDeRachas, VariablesWithoutARowAndTheKernelsFailure) {
  Columna(1, "Constante", tdReal, {"3", "3", "3"});
  Columna(2, "Dos", tdReal, {"1", "2", ""});
  // All values on one side: no row and no message.
  s.roles = {{TCajaDeRol::Y, {"Constante"}}};
  EXPECT_TRUE(Correr());
  EXPECT_TRUE(ui.ui.mensajes.empty());
  // One value in each class: the row with missing statistics, and the kernel's message.
  s.roles = {{TCajaDeRol::Y, {"Constante", "Dos"}}};
  EXPECT_FALSE(Correr());
  const Filas f = Tabla();
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ((Textos{f[1].begin(), f[1].begin() + 6}),
            (Textos{"CDos", "R1.5", "I2", "I1", "I1", "I2"}));
  EXPECT_TRUE(std::isnan(Numero(f[1][6])));
  EXPECT_EQ(f[1][7], "P-1.26765060022823E30");
  EXPECT_EQ(ui.ui.Textos(), Textos{"Número insuficiente de observaciones"});
}

TEST_F(CorridaDeRachas, PartitionsFollowInOneTable) {
  Columna(1, "Sitio", tdCategoria, {"A", "A", "A", "A", "B", "B", "B", "B"});
  Columna(2, "Y", tdReal, {"1", "3", "2", "4", "5", "6", "7", "8"});
  s.roles = {{TCajaDeRol::Y, {"Y"}}, {TCajaDeRol::By, {"Sitio"}}};
  opciones.cbp = false;
  ASSERT_TRUE(Correr());
  const Filas f = Tabla();
  ASSERT_EQ(f.size(), 4u);
  EXPECT_EQ(f[0], (Textos{"CSitio", "CVariable", "CMediana", "C(n1+n2)", "Cn1", "Cn2", "Crachas",
                          "CE(R)"}));
  EXPECT_EQ(f[1], (Textos{"CA", "CY", "R2.5", "I4", "I2", "I2", "I4", "R3"}));
  EXPECT_EQ(f[2], Textos{"<EMPTR>"});
  EXPECT_EQ(f[3], (Textos{"CB", "CY", "R6.5", "I4", "I2", "I2", "I2", "R3"}));
}

// The median cut-off and the counts made while coding agree with the vector's own median
// and with the test of the coded, compacted sequence, over random columns with ties and
// missing cells of odd and even lengths.
TEST_F(CorridaDeRachas, CountsWhileCodingAgreeWithTheCodedSequence) {
  s.roles = {{TCajaDeRol::Y, {"Y"}}};
  std::uint32_t semilla = 12345;
  const auto azar = [&semilla](std::uint32_t n) {
    semilla = semilla * 1664525u + 1013904223u;
    return (semilla >> 8) % n;
  };
  for (int caso = 0; caso < 60; ++caso) {
    const int n = 2 + static_cast<int>(azar(40));
    Textos celdas;
    TvectorReal v;
    for (int i = 1; i <= n; ++i) {
      const bool perdido = azar(6) == 0;
      const double x = (static_cast<double>(azar(9)) - 4) / 4;
      celdas.push_back(perdido ? "" : RtlFormat::EscribirGeneral(x, '.'));
      v.Setvalue(i, perdido ? MissingValue : x);
    }
    const double mediana = v.Mediana();
    const bool estricto = v.Media() - static_cast<double>(ErrorDeRepresentacion) > mediana;
    bool ceros = false, unos = false;
    for (int i = 1; i <= v.Count(); ++i) {
      const double x = v.Getvalue(i);
      if (!EsValido(x)) continue;
      const bool uno = estricto ? x > mediana : x >= mediana;
      (uno ? unos : ceros) = true;
      v.Setvalue(i, uno ? 1 : 0);
    }
    v.DropMissing();
    Columna(1, "Y", tdReal, celdas);
    SCOPED_TRACE(caso);
    // All values on one side: no row.
    if (!ceros || !unos) {
      EXPECT_TRUE(Correr());
      EXPECT_FALSE(op.AlgoritmoEjecutado);
      continue;
    }
    Correr();
    const Filas f = Tabla();
    const TRachas t = PruebadeRachas(v);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(Numero(f[1][1]), mediana);
    EXPECT_EQ((Textos{f[1].begin() + 2, f[1].begin() + 6}),
              (Textos{"I" + std::to_string(t.nn1 + t.nn2), "I" + std::to_string(t.nn1),
                      "I" + std::to_string(t.nn2), "I" + std::to_string(t.r)}));
  }
}

}  // namespace runs_test_run_test
}  // namespace corvana

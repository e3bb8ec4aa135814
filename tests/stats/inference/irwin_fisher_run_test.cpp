// The Irwin-Fisher run: the criterion's subtitle, headings, the threshold from the two
// groups only, truncated frequencies, and the failures with their messages.
#include "stats/inference/irwin_fisher.h"

#include <gtest/gtest.h>

#include "tests/stats/inference/test_run_fixture.h"
#include "tests/stats/inference/two_proportions_reference.h"

namespace corvana {
namespace irwin_fisher_run_test {

namespace ref = prueba::referencia_proporciones;
using prueba::Filas;
using prueba::Numero;
using prueba::Textos;

class CorridaDeIrwinFisher : public prueba::CorridaDePrueba {
 protected:
  CorridaDeIrwinFisher() {
    op.SetXlabel("Variables de clasificación");
    algoritmo = [this](TOperGen& o) {
      TPruebaIrwinFisher p(opciones);
      CompararDosMuestras(o, p);
    };
  }
  std::string PrimerSubtitulo() const {
    const Textos& l = op.Resultado->Lineas();
    // The frame's empty subtitle comes first.
    int vistos = 0;
    for (std::size_t i = 0; i + 1 < l.size(); ++i)
      if (l[i] == "<H2>" && ++vistos == 2) return l[i + 1];
    return {};
  }
  TOpcionesIrwinFisher opciones;
};

// With "mayores que la media" the mean is that of the two groups: the unclassified 100
// takes no part in it.
TEST_F(CorridaDeIrwinFisher, TheThresholdComesFromTheTwoGroups) {
  Columna(1, "G", tdCategoria, {"a", "a", "a", "b", "b", "b", ""});
  Columna(2, "Y", tdReal, {"1", "2", "3", "4", "5", "6", "100"});
  s.roles = {{TCajaDeRol::Y, {"Y"}}, {TCajaDeRol::X, {"G"}}};
  opciones.criterio = 1;
  ASSERT_TRUE(Correr());
  EXPECT_EQ(PrimerSubtitulo(), "Se consideran éxitos a valores: mayores que la media");
  const Filas f = Tabla();
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0], (Textos{"CClasific", "CVariable", "CGrupo 1", "CGrupo 2", "Cn(1)", "Cn(2)", "Cp1",
                          "Cp2", "Cp1-p2", "Cp(2 colas)"}));
  EXPECT_EQ((Textos{f[1].begin(), f[1].begin() + 9}),
            (Textos{"CG", "CY", "Ca", "Cb", "I3", "I3", "R0", "R1", "R-1"}));
  EXPECT_NEAR(Numero(f[1][9]), ref::Fisher0de3y3de3, 1e-4);
}

// A typed threshold that is no number counts as 0 and shows as 0 in the locale's form;
// frequencies are truncated; unticked boxes drop their columns.
TEST_F(CorridaDeIrwinFisher, TypedThresholdAndFrequencies) {
  Columna(1, "G", tdCategoria, {"a", "a", "b", "b", "b"});
  Columna(2, "Y", tdReal, {"-1", "2", "-3", "4", "5"});
  Columna(3, "F", tdReal, {"2.9", "1", "1", "1", "3"});
  op.SetFLabel("Frecuencia");
  s.roles = {{TCajaDeRol::Y, {"Y"}}, {TCajaDeRol::X, {"G"}}, {TCajaDeRol::F, {"F"}}};
  opciones.umbral = "abc";
  opciones.cbp1 = opciones.cbp2 = false;
  ASSERT_TRUE(Correr());
  EXPECT_EQ(PrimerSubtitulo(), "Se consideran éxitos a valores: mayores que ...(0.000000)");
  const Filas f = Tabla();
  EXPECT_EQ(f[0].size(), 8u);
  // a: -1 twice (2.9 counts 2) and 2; b: -3, 4 and 5 three times.
  EXPECT_EQ((Textos{f[1].begin() + 4, f[1].begin() + 7}),
            (Textos{"I3", "I5", "R-0.466666666666667"}));

  prueba::ConfiguracionRegionalDePrueba coma{prueba::ConSeparadorDecimal(',')};
  Columna(3, "F", tdReal, {"3", "1", "1", "1", "3"});
  ASSERT_TRUE(Correr());
  EXPECT_EQ(PrimerSubtitulo(), "Se consideran éxitos a valores: mayores que ...(0,000000)");
}

// Frequencies of 1 before the first other one count too: the pair equals its records
// written out.
TEST_F(CorridaDeIrwinFisher, FrequenciesAfterOnesEqualTheRecordsWrittenOut) {
  opciones.criterio = 1;
  Columna(1, "G", tdCategoria, {"a", "a", "b", "b", "b"});
  Columna(2, "Y", tdReal, {"-1", "2", "-3", "4", "5"});
  Columna(3, "F", tdReal, {"1", "1", "1", "1", "3"});
  op.SetFLabel("Frecuencia");
  s.roles = {{TCajaDeRol::Y, {"Y"}}, {TCajaDeRol::X, {"G"}}, {TCajaDeRol::F, {"F"}}};
  ASSERT_TRUE(Correr());
  const Filas conFrecuencias = Tabla();
  ASSERT_EQ(conFrecuencias.size(), 2u);
  EXPECT_EQ(conFrecuencias[1][5], "I5");

  Columna(1, "G", tdCategoria, {"a", "a", "b", "b", "b", "b", "b"});
  Columna(2, "Y", tdReal, {"-1", "2", "-3", "4", "5", "5", "5"});
  s.roles = {{TCajaDeRol::Y, {"Y"}}, {TCajaDeRol::X, {"G"}}};
  ASSERT_TRUE(Correr());
  EXPECT_EQ(Tabla(), conFrecuencias);
}

TEST_F(CorridaDeIrwinFisher, FailedPairsKeepTheirRows) {
  Columna(1, "Tres", tdCategoria, {"x", "y", "z", "x", "y", "z"});
  Columna(2, "Uno", tdCategoria, {"a", "b", "b", "b", "b", "b"});
  Columna(3, "G", tdCategoria, {"a", "a", "a", "b", "b", "b"});
  Columna(4, "Y", tdReal, {"1", "2", "3", "4", "5", "6"});
  Columna(5, "Cte", tdReal, {"7", "7", "7", "7", "7", "7"});
  Columna(6, "Solo", tdCategoria, {"s", "s", "s", "s", "s", "s"});
  ShowErrorMessage = true;
  struct Caso {
    const char* x;
    const char* y;
    Textos celdas;  // group names and sizes
    std::string mensaje;
  };
  const Caso casos[] = {
      {"Tres", "Y", {"Cx", "Cy", "I0", "I0"}, "-Tres:Y: No hay dos poblaciones para comparar"},
      {"Solo", "Y", {"Cs", "C", "I0", "I0"}, "-Solo:Y: No hay dos poblaciones para comparar"},
      {"Uno",
       "Y",
       {"Ca", "Cb", "I1", "I5"},
       "-Uno:Y: No hay suficientes observaciones en alguna muestra (n(i)<2)"},
      {"G", "Cte", {"Ca", "Cb", "I3", "I3"}, "-G:Cte: La variable se comporta como una constante"},
  };
  for (const Caso& c : casos) {
    s.roles = {{TCajaDeRol::Y, {c.y}}, {TCajaDeRol::X, {c.x}}};
    ui.ui.mensajes.clear();
    EXPECT_FALSE(Correr()) << c.x;
    const Filas f = Tabla();
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ((Textos{f[1].begin() + 2, f[1].begin() + 6}), c.celdas) << c.x;
    for (std::size_t k = 6; k < 10; ++k) EXPECT_TRUE(std::isnan(Numero(f[1][k]))) << c.x;
    EXPECT_EQ(ui.ui.Textos(), Textos{c.mensaje});
  }
  // Only the last pair's failure reaches the user.
  opciones.criterio = 1;
  s.roles = {{TCajaDeRol::Y, {"Y"}}, {TCajaDeRol::X, {"Tres", "G"}}};
  ui.ui.mensajes.clear();
  EXPECT_TRUE(Correr());
  EXPECT_TRUE(ui.ui.mensajes.empty());
  EXPECT_EQ(Tabla().size(), 4u);
}

}  // namespace irwin_fisher_run_test
}  // namespace corvana

// The two-sample run shared by the rank tests, with the Wald-Wolfowitz and Wilcoxon tests:
// groups and their names, the pairs and their rows, records in no group, failures and
// their messages, partitions, the Wilcoxon subtitle and columns.
#include <gtest/gtest.h>

#include <memory>

#include "stats/inference/wald_wolfowitz.h"
#include "stats/inference/wilcoxon_two_samples.h"
#include "tests/stats/inference/rank_tests_reference.h"
#include "tests/stats/inference/test_run_fixture.h"

namespace corvana {
namespace two_sample_rank_run_test {

namespace ref = prueba::referencia_rangos;
using prueba::Filas;
using prueba::Numero;
using prueba::Textos;

class CorridaDeDosMuestras : public prueba::CorridaDePrueba {
 protected:
  CorridaDeDosMuestras() {
    op.SetXlabel("Variables de clasificación");
    algoritmo = [this](TOperGen& o) {
      if (wilcoxon) {
        TPruebaWilcoxonDosMuestras p(mann);
        CompararDosMuestras(o, p);
      } else {
        TPruebaWaldWolfowitz p(wald);
        CompararDosMuestras(o, p);
      }
    };
  }
  // The subtitles between the document's title and its table (the frame writes an empty one).
  Textos Subtitulos() const {
    Textos t;
    bool dentro = false;
    for (const std::string& l : op.Resultado->Lineas()) {
      if (l == "<TBL>") break;
      if (l == "<H2>") dentro = true;
      else if (l == "</H2>") dentro = false;
      else if (dentro) t.push_back(l);
    }
    return t;
  }

  bool wilcoxon = false;
  TOpcionesWaldWolfowitz wald;
  TOpcionesWilcoxonDosMuestras mann;
};

// "B" before "A" in the records: "Grupo 1" is "A", and a record with an empty
// classification cell is in neither sample.
TEST_F(CorridaDeDosMuestras, WaldWolfowitzOnTwoGroups) {
  Columna(1, "G", tdCategoria, {"B", "B", "B", "A", "A", "A", ""});
  Columna(2, "Y", tdReal, {"4", "5", "6", "1", "2", "3", "3.5"});
  s.roles = {{TCajaDeRol::Y, {"Y"}}, {TCajaDeRol::X, {"G"}}};
  ASSERT_TRUE(Correr());
  const Filas f = Tabla();
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0], (Textos{"CClasific", "CVariable", "CGrupo 1", "CGrupo 2", "C(n1+n2)", "Cn1",
                          "Cn2", "CRachas", "CE(R)", "CEst. Z", "Cp(2 colas)"}));
  EXPECT_EQ((Textos{f[1].begin(), f[1].begin() + 9}),
            (Textos{"CG", "CY", "CA", "CB", "I6", "I3", "I3", "I2", "R4"}));
  EXPECT_NEAR(Numero(f[1][10]), 0.1, 1e-12);
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

// Two classification variables by three variables: six rows, an empty row after the
// third; a classification variable without two categories writes zero sizes, and only the
// last pair's failure reaches the user, prefixed while errors are shown.
TEST_F(CorridaDeDosMuestras, PairsRowsAndTheLastPairsState) {
  Columna(1, "G", tdCategoria, {"a", "a", "a", "b", "b", "b"});
  Columna(2, "Tres", tdCategoria, {"x", "y", "z", "x", "y", "z"});
  Columna(3, "Y1", tdReal, {"1", "2", "3", "4", "5", "6"});
  Columna(4, "Y2", tdReal, {"1", "5", "3", "4", "2", "6"});
  Columna(5, "Y3", tdReal, {"6", "5", "4", "3", "2", "1"});
  Columna(6, "Uno", tdCategoria, {"u", "u", "u", "u", "u", "u"});
  ShowErrorMessage = true;
  s.roles = {{TCajaDeRol::Y, {"Y1", "Y2", "Y3"}}, {TCajaDeRol::X, {"G", "Tres"}}};
  EXPECT_FALSE(Correr());
  Filas f = Tabla();
  ASSERT_EQ(f.size(), 1u + 3 + 1 + 3);
  EXPECT_EQ(f[4], Textos{"<EMPTR>"});
  EXPECT_EQ((Textos{f[5].begin(), f[5].begin() + 8}),
            (Textos{"CTres", "CY1", "Cx", "Cy", "I0", "I0", "I0", "I0"}));
  EXPECT_TRUE(std::isnan(Numero(f[7][8])));
  EXPECT_EQ(ui.ui.Textos(), Textos{"-Tres:Y3: No hay dos poblaciones para comparar"});

  // The failing classification first (the selector keeps the table's order): the last pair
  // succeeds, so nothing is reported.
  Columna(1, "Mal", tdCategoria, {"x", "y", "z", "x", "y", "z"});
  Columna(2, "Bien", tdCategoria, {"a", "a", "a", "b", "b", "b"});
  ui.ui.mensajes.clear();
  s.roles = {{TCajaDeRol::Y, {"Y1", "Y2", "Y3"}}, {TCajaDeRol::X, {"Mal", "Bien"}}};
  EXPECT_TRUE(Correr());
  EXPECT_TRUE(ui.ui.mensajes.empty());
  f = Tabla();
  ASSERT_EQ(f.size(), 1u + 3 + 1 + 3);
  EXPECT_EQ(f[1][0], "CMal");
  EXPECT_EQ(f[7][0], "CBien");

  // Without the switch the message is the test's own; one category: an empty "Grupo 2".
  ShowErrorMessage = false;
  s.roles = {{TCajaDeRol::Y, {"Y1"}}, {TCajaDeRol::X, {"Uno"}}};
  EXPECT_FALSE(Correr());
  f = Tabla();
  EXPECT_EQ((Textos{f[1].begin(), f[1].begin() + 5}),
            (Textos{"CUno", "CY1", "Cu", "C", "I0"}));
  EXPECT_EQ(ui.ui.Textos().back(), "No hay dos poblaciones para comparar");
}

TEST_F(CorridaDeDosMuestras, WaldWolfowitzKernelFailureAndPartitions) {
  Columna(1, "Sitio", tdCategoria, {"P", "P", "P", "P", "Q", "Q"});
  Columna(2, "G", tdCategoria, {"a", "a", "b", "b", "a", "b"});
  Columna(3, "Y", tdReal, {"1", "2", "3", "4", "1", "2"});
  ShowErrorMessage = true;
  s.roles = {{TCajaDeRol::Y, {"Y"}}, {TCajaDeRol::X, {"G"}}, {TCajaDeRol::By, {"Sitio"}}};
  wald.cbZ = false;
  EXPECT_FALSE(Correr());
  const Filas f = Tabla();
  ASSERT_EQ(f.size(), 4u);
  EXPECT_EQ(f[0][0], "CSitio");
  EXPECT_EQ((Textos{f[1].begin(), f[1].begin() + 10}),
            (Textos{"CP", "CG", "CY", "Ca", "Cb", "I4", "I2", "I2", "I2", "R3"}));
  EXPECT_EQ(f[2], Textos{"<EMPTR>"});
  EXPECT_EQ((Textos{f[3].begin(), f[3].begin() + 9}),
            (Textos{"CQ", "CG", "CY", "Ca", "Cb", "I2", "I1", "I1", "I2"}));
  EXPECT_TRUE(std::isnan(Numero(f[3][9])));
  EXPECT_EQ(ui.ui.Textos(), Textos{"Q-G:Y: Número insuficiente de observaciones"});
}

TEST_F(CorridaDeDosMuestras, WilcoxonColumnsSubtitleAndFailures) {
  wilcoxon = true;
  Columna(1, "G", tdCategoria, {"b", "a", "b", "a", "b", "a", "b", "b"});
  Columna(2, "Y", tdReal, {"4", "1", "5", "2", "6", "3", "", ""});
  Columna(3, "Poco", tdReal, {"4", "1", "", "", "", "", "", ""});
  s.roles = {{TCajaDeRol::Y, {"Y", "Poco"}}, {TCajaDeRol::X, {"G"}}};
  mann.cbrm1 = mann.cbrm2 = mann.cbmed1 = mann.Cbmed2 = true;
  ASSERT_TRUE(Correr());
  EXPECT_EQ(Subtitulos(), (Textos{"", "Cálculo exacto de probabilidades", ""}));
  Filas f = Tabla();
  ASSERT_EQ(f.size(), 3u);
  EXPECT_EQ(f[0], (Textos{"CClasific", "CVariable", "CGrupo 1", "CGrupo 2", "Cn(1)", "Cn(2)",
                          "CMedia(1)", "CMedia(2)", "CDE(1)", "CDE(2)", "CMediana(1)",
                          "CMediana(2)", "CR-media(1)", "CR-media(2)", "CW", "Cp(2 colas)"}));
  EXPECT_EQ((Textos{f[1].begin() + 4, f[1].end() - 1}),
            (Textos{"I3", "I3", "R2", "R5", "R1", "R1", "R2", "R5", "R2", "R5", "R6"}));
  EXPECT_NEAR(Numero(f[1].back()), ref::WilcoxonExacta123, 1e-12);
  // A sample of one: its descriptive cells, missing mean ranks, W and p, no flag.
  EXPECT_EQ((Textos{f[2].begin() + 4, f[2].begin() + 8}), (Textos{"I1", "I1", "R1", "R4"}));
  for (std::size_t c = 12; c < f[2].size(); ++c) EXPECT_TRUE(std::isnan(Numero(f[2][c]))) << c;
  EXPECT_TRUE(ui.ui.mensajes.empty());

  // Without "Exacta": no subtitle but the empty one, and R's normal p; "n(2)" unticked.
  mann = TOpcionesWilcoxonDosMuestras{};
  mann.cbExacta = false;
  mann.cbn2 = false;
  s.roles = {{TCajaDeRol::Y, {"Y"}}, {TCajaDeRol::X, {"G"}}};
  ASSERT_TRUE(Correr());
  EXPECT_EQ(Subtitulos(), (Textos{"", ""}));
  f = Tabla();
  EXPECT_EQ(f[0], (Textos{"CClasific", "CVariable", "CGrupo 1", "CGrupo 2", "Cn(1)", "CMedia(1)",
                          "CMedia(2)", "CDE(1)", "CDE(2)", "CW", "Cp(2 colas)"}));
  EXPECT_NEAR(Numero(f[1].back()), ref::WilcoxonNormal123, 1e-4);
}

// 19 pooled observations take the exact road and write the subtitle; 20 do not. A first
// pair that fails with "Exacta" checked still writes it. Each pair asks for its own road.
TEST_F(CorridaDeDosMuestras, WilcoxonRoadByTheNumberOfObservations) {
  wilcoxon = true;
  Textos g, y19, y20, poco;
  for (int i = 1; i <= 20; ++i) {
    g.push_back(i <= 10 ? "a" : "b");
    y20.push_back(std::to_string(i * (i % 3 + 1)));
    y19.push_back(i == 20 ? "" : y20.back());
    poco.push_back(i <= 1 || i == 20 ? std::to_string(i) : "");
  }
  Columna(1, "G", tdCategoria, g);
  Columna(2, "Poco", tdReal, poco);
  Columna(3, "Y20", tdReal, y20);
  Columna(4, "Y19", tdReal, y19);
  const auto subtitulos = [&](const Textos& ys) {
    s.roles = {{TCajaDeRol::Y, ys}, {TCajaDeRol::X, {"G"}}};
    EXPECT_TRUE(Correr());
    return Subtitulos();
  };
  EXPECT_EQ(subtitulos({"Y19"}), (Textos{"", "Cálculo exacto de probabilidades", ""}));
  EXPECT_EQ(subtitulos({"Y20"}), (Textos{"", ""}));
  EXPECT_EQ(subtitulos({"Poco", "Y20"}), (Textos{"", "Cálculo exacto de probabilidades", ""}));

  // Y19 after Y20 in the same run is still computed exactly: its p is that of a run alone.
  subtitulos({"Y19"});
  const std::string solo = Tabla()[1].back();
  subtitulos({"Y20", "Y19"});
  EXPECT_EQ(Tabla()[2].back(), solo);
}

}  // namespace two_sample_rank_run_test
}  // namespace corvana

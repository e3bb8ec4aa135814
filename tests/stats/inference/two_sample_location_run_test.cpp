// The Kolmogorov-Smirnov, van der Waerden, Bell-Doksum and median tests in the shared
// two-sample run: their headings and cells, the columns their boxes choose, records in no
// group, and failures reported by the last pair of the partition.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/platform/platform_random.h"
#include "stats/inference/kolmogorov_smirnov_two_samples.h"
#include "stats/inference/median_test.h"
#include "stats/inference/normal_scores.h"
#include "tests/stats/inference/test_run_fixture.h"
#include "tests/stats/inference/two_sample_location_reference.h"

namespace corvana {
namespace two_sample_location_run_test {

namespace ref = prueba::referencia_posicion;
using prueba::Filas;
using prueba::Numero;
using prueba::Textos;

// Runs one two-sample test at a time through the shared comparison: a test calls Usar to choose
// the class and its options, then Correr, then reads the cells from Tabla. Usar must come before
// the first Correr, because crear starts empty and calling an empty std::function throws.
class CorridaDePosicion : public prueba::CorridaDePrueba {
 protected:
  CorridaDePosicion() {
    op.SetXlabel("Variables de clasificación");
    // The lambda reads crear when the run executes, not here, so a later Usar takes effect without
    // installing algoritmo again. Each call builds a new test object, so nothing kept in one
    // carries over to the next run.
    algoritmo = [this](TOperGen& o) {
      std::unique_ptr<TPruebaDeDosMuestras> p = crear();
      CompararDosMuestras(o, *p);
    };
  }
  // Prueba is named by the caller and Opciones is deduced. The options are captured by value, so
  // the caller may pass a temporary and every run starts from the same boxes.
  template <class Prueba, class Opciones>
  void Usar(Opciones opciones) {
    crear = [opciones] { return std::make_unique<Prueba>(opciones); };
  }
  // The heading row without the four cells every two-sample table begins with.
  Textos Encabezados() const {
    // The row is copied so that both iterators below belong to the same vector. It must hold at
    // least four cells, or begin() + 4 would pass its end.
    const Textos h = Tabla().at(0);
    return {h.begin() + 4, h.end()};
  }

  std::function<std::unique_ptr<TPruebaDeDosMuestras>()> crear;
};

const Textos kComunes = {"CClasific", "CVariable", "CGrupo 1", "CGrupo 2"};

// Each test with its design-time boxes, then with every box ticked: headings in the order of
// the test's columns.
TEST_F(CorridaDePosicion, HeadingsByTheBoxes) {
  Columna(1, "G", tdCategoria, {"a", "a", "a", "b", "b", "b"});
  Columna(2, "Y", tdReal, {"1", "2", "3", "4", "5", "6"});
  s.roles = {{TCajaDeRol::Y, {"Y"}}, {TCajaDeRol::X, {"G"}}};
  // Only the two median boxes are set here; the others keep their defaults, which already give n,
  // mean and DE.
  const TCasillasDescriptivas todas{.cbmed1 = true, .Cbmed2 = true};
  const Textos descriptivas = {"Cn(1)",  "Cn(2)",  "CMedia(1)",   "CMedia(2)",
                               "CDE(1)", "CDE(2)", "CMediana(1)", "CMediana(2)"};
  const auto con = [&](Textos t) {
    Textos h(descriptivas);
    h.insert(h.end(), t.begin(), t.end());
    return h;
  };
  // Each case stores a call rather than a test, so its class and options are installed just before
  // its own run.
  const struct {
    std::function<void()> usar;
    Textos encabezados;
  } casos[] = {
      {[&] { Usar<TPruebaKolmogorovSmirnov>(TOpcionesKolmogorovSmirnov{}); },
       {"Cn(1)", "Cn(2)", "CMedia(1)", "CMedia(2)", "CDE(1)", "CDE(2)", "Cp(2 colas)"}},
      {[&] {
         Usar<TPruebaKolmogorovSmirnov>(TOpcionesKolmogorovSmirnov{todas, true, true});
       },
       con({"CKS", "Cp(2 colas)"})},
      {[&] { Usar<TPruebaVanDerWaerden>(TOpcionesVanDerWaerden{}); },
       {"Cn(1)", "Cn(2)", "CMedia(1)", "CMedia(2)", "CDE(1)", "CDE(2)", "Cp(2 colas)"}},
      {[&] {
         Usar<TPruebaVanDerWaerden>(TOpcionesVanDerWaerden{todas, true, true, true, true});
       },
       con({"CSumaZScore(1)", "CSumaZScore(2)", "CZ", "Cp(2 colas)"})},
      {[&] { Usar<TPruebaBellDoksum>(TOpcionesBellDoksum{}); },
       {"Cn(1)", "Cn(2)", "CMedia(1)", "CMedia(2)", "CDE(1)", "CDE(2)", "CT", "Cp(2 colas)"}},
      {[&] {
         Usar<TPruebaBellDoksum>(TOpcionesBellDoksum{todas, true, true, true});
       },
       con({"CSumaZScore(1)", "CSumaZScore(2)", "CT", "Cp(2 colas)"})},
      {[&] {
         // With its three own boxes off, Bell-Doksum still writes CT; only the score sums and p
         // disappear.
         Usar<TPruebaBellDoksum>(TOpcionesBellDoksum{{}, false, false, false});
       },
       {"Cn(1)", "Cn(2)", "CMedia(1)", "CMedia(2)", "CDE(1)", "CDE(2)", "CT"}},
      {[&] { Usar<TPruebaDeLaMediana>(TOpcionesMediana{}); },
       {"Cn(1)", "Cn(2)", "CMed", "CP(X1>Med)", "CP(X2>Med)", "Cp(2 colas)"}},
      {[&] {
         Usar<TPruebaDeLaMediana>(TOpcionesMediana{todas, true, true, true, true});
       },
       con({"CMed", "CP(X1>Med)", "CP(X2>Med)", "Cp(2 colas)"})},
  };
  for (const auto& caso : casos) {
    caso.usar();
    ASSERT_TRUE(Correr());
    const Filas f = Tabla();
    EXPECT_EQ((Textos{f[0].begin(), f[0].begin() + 4}), kComunes);
    EXPECT_EQ(Encabezados(), caso.encabezados);
    // A data row as wide as the heading shows that the boxes add or drop heading and value
    // together.
    EXPECT_EQ(f[1].size(), f[0].size());
  }
}

// The rows of the four tests on {1, 2, 3} against {4, 5, 6}; a record with an empty
// classification cell is in neither sample.
TEST_F(CorridaDePosicion, RowsWithARecordInNoGroup) {
  // "b" comes first in the records, yet "a" is expected as Grupo 1. The 10 belongs to the record
  // with no group.
  Columna(1, "G", tdCategoria, {"b", "a", "b", "", "a", "b", "a"});
  Columna(2, "Y", tdReal, {"4", "1", "5", "10", "2", "6", "3"});
  s.roles = {{TCajaDeRol::Y, {"Y"}}, {TCajaDeRol::X, {"G"}}};
  // All six descriptive boxes off: a row is then the four common cells plus the test's own
  // columns, so the indexes below are fixed.
  const TCasillasDescriptivas sinDescriptivas{false, false, false, false, false, false};

  // The samples do not overlap, so D = 1. With c = sqrt(6/9) = 0.816, D/c is about 1.22, which
  // falls in the "<0.10" bracket; p is therefore a text cell.
  Usar<TPruebaKolmogorovSmirnov>(TOpcionesKolmogorovSmirnov{{}, true, true});
  ASSERT_TRUE(Correr());
  EXPECT_EQ(Tabla()[1],
            (Textos{"CG", "CY", "Ca", "Cb", "I3", "I3", "R2", "R5", "R1", "R1", "R1", "C<0.10"}));

  Usar<TPruebaVanDerWaerden>(TOpcionesVanDerWaerden{sinDescriptivas, true, true, true, true});
  ASSERT_TRUE(Correr());
  Textos f = Tabla()[1];
  ASSERT_EQ(f.size(), 8u);
  // The scores are symmetric around 0 and sum to 0, so the two groups' sums are opposite.
  EXPECT_NEAR(Numero(f[4]), -Numero(f[5]), 1e-12);
  EXPECT_NEAR(Numero(f[6]), -1.916485553, 1e-6);  // coin::normal_test, asymptotic
  EXPECT_NEAR(Numero(f[7]), 0.05530332032, 1e-6);

  // Bell-Doksum draws random scores, so the seed makes the run repeatable. The checks below look
  // only at signs, not at particular draws.
  PlatformRandom::FijarSemilla(7);
  Usar<TPruebaBellDoksum>(TOpcionesBellDoksum{sinDescriptivas, true, true, true});
  ASSERT_TRUE(Correr());
  f = Tabla()[1];
  ASSERT_EQ(f.size(), 8u);
  EXPECT_LT(Numero(f[6]), 0);  // the lowest three values get the lowest three scores
  EXPECT_GT(Numero(f[7]), 0);

  Usar<TPruebaDeLaMediana>(TOpcionesMediana{});
  ASSERT_TRUE(Correr());
  // The median of 1 to 6 is 3.5; counting the ungrouped 10 would make it 4. No value of "a" and
  // every value of "b" lies above it, so the exact p is 2/C(6,3) = 2/20 = 0.1.
  EXPECT_EQ(Tabla()[1], (Textos{"CG", "CY", "Ca", "Cb", "I3", "I3", "R3.5", "R0", "R1", "P0.1"}));
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

// Records in no group do not move van der Waerden's N nor the common median.
TEST_F(CorridaDePosicion, RecordsInNoGroupLeaveTheStatisticsAlone) {
  Columna(1, "G", tdCategoria, {"a", "a", "b", "b", "", "a", "a", "b", "b", ""});
  // Counting the 10 would make N 5 and turn the quantiles k/5 into k/6, changing Z and p.
  Columna(2, "VW", tdReal, {"1", "2", "3", "4", "10", "", "", "", "", ""});
  // The grouped values are 1 to 8, with median 4.5; counting 100 and 101 would move it to 5.5.
  Columna(3, "Med", tdReal, {"1", "2", "5", "6", "100", "3", "4", "7", "8", "101"});
  s.roles = {{TCajaDeRol::Y, {"VW"}}, {TCajaDeRol::X, {"G"}}};
  const TCasillasDescriptivas sinDescriptivas{false, false, false, false, false, false};
  Usar<TPruebaVanDerWaerden>(TOpcionesVanDerWaerden{sinDescriptivas, false, false, true, true});
  ASSERT_TRUE(Correr());
  Textos f = Tabla()[1];
  EXPECT_NEAR(Numero(f[4]), ref::VWT12y34, 1e-6);
  EXPECT_NEAR(Numero(f[5]), ref::VWP12y34, 1e-6);

  s.roles = {{TCajaDeRol::Y, {"Med"}}, {TCajaDeRol::X, {"G"}}};
  Usar<TPruebaDeLaMediana>(TOpcionesMediana{});
  ASSERT_TRUE(Correr());
  f = Tabla()[1];
  // The last cell is left out here and compared as a number below, since 2/C(8,4) = 2/70 has no
  // short decimal form.
  EXPECT_EQ((Textos{f.begin() + 4, f.end() - 1}), (Textos{"I4", "I4", "R4.5", "R0", "R1"}));
  EXPECT_NEAR(Numero(f.back()), ref::Mediana1234y5678, 1e-12);
}

// Each test's kernel failure writes its row with missing statistics; only the last pair's
// state reaches the user, prefixed while errors are shown.
TEST_F(CorridaDePosicion, FailuresOfTheLastPair) {
  // The variables take their roles in the table's order.
  Columna(1, "G", tdCategoria, {"a", "a", "a", "b", "b", "b"});
  Columna(2, "Uno", tdReal, {"1", "", "", "4", "5", "6"});
  Columna(3, "Y", tdReal, {"1", "2", "3", "4", "5", "6"});
  // Same data as Uno, placed after Y: roles follow the table's order, so this copy lets the
  // failing pair come last.
  Columna(4, "Uno2", tdReal, {"1", "", "", "4", "5", "6"});
  Columna(5, "Cte", tdReal, {"2", "2", "2", "2", "2", "2"});
  ShowErrorMessage = true;
  const std::string pocas = "-G:Uno2: No hay suficientes observaciones en alguna muestra (n(i)<2)";
  const std::string constante = "-G:Cte: La variable se comporta como una constante";
  // An empty message means that the constant variable must succeed. That is Bell-Doksum's case,
  // because it tests the range of its drawn scores, not of the observations.
  const struct {
    std::function<void()> usar;
    std::string mensajeConstante;
  } casos[] = {
      {[&] { Usar<TPruebaKolmogorovSmirnov>(TOpcionesKolmogorovSmirnov{}); }, constante},
      {[&] { Usar<TPruebaVanDerWaerden>(TOpcionesVanDerWaerden{}); }, constante},
      {[&] { Usar<TPruebaBellDoksum>(TOpcionesBellDoksum{}); }, ""},
      {[&] { Usar<TPruebaDeLaMediana>(TOpcionesMediana{}); }, constante},
  };
  for (const auto& caso : casos) {
    caso.usar();
    // Uno fails with one value in "a", but Y is the last pair and succeeds, so the run returns
    // true and stays silent.
    s.roles = {{TCajaDeRol::Y, {"Uno", "Y"}}, {TCajaDeRol::X, {"G"}}};
    EXPECT_TRUE(Correr());
    EXPECT_TRUE(ui.ui.mensajes.empty());
    const Filas f = Tabla();
    ASSERT_EQ(f.size(), 3u);
    // The failed pair still writes its row, with its real sample sizes.
    EXPECT_EQ((Textos{f[1].begin() + 4, f[1].begin() + 6}), (Textos{"I1", "I3"}));

    s.roles = {{TCajaDeRol::Y, {"Y", "Uno2"}}, {TCajaDeRol::X, {"G"}}};
    EXPECT_FALSE(Correr());
    EXPECT_EQ(ui.ui.Textos().back(), pocas);
    // Cleared so that the next check of back() cannot match this message.
    ui.ui.mensajes.clear();

    s.roles = {{TCajaDeRol::Y, {"Cte"}}, {TCajaDeRol::X, {"G"}}};
    EXPECT_EQ(Correr(), caso.mensajeConstante.empty());
    if (!caso.mensajeConstante.empty()) {
      EXPECT_EQ(ui.ui.Textos().back(), caso.mensajeConstante);
    }
    // Outside the if, because the next case begins by requiring an empty list.
    ui.ui.mensajes.clear();
  }
}

}  // namespace two_sample_location_run_test
}  // namespace corvana

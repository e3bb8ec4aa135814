// The nine diversity indices against vegan and the indices' formulas in R (values in
// diversity_indices_reference.h), under each transformation; their names, nicknames and
// header labels; the transformation list as the radio group shows it.
#include "stats/ecology/diversity_indices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/missing_value.h"
#include "tests/stats/ecology/diversity_controls_double.h"
#include "tests/stats/ecology/diversity_indices_reference.h"
#include "tests/stats/models/method_group_double.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace diversity_indices_test {

namespace ref = prueba::referencia_diversidad;

// X counts from 1, so element j of the vector goes to j + 1. A NaN in the test data stands for a
// missing abundance and is stored as the program's missing code. X is resized on every call, so
// samples of different lengths can follow one another in one collection.
void LlenarX(TColecciondeIndices& c, const std::vector<double>& x) {
  c.X.dim(static_cast<int>(x.size()));
  for (std::size_t j = 0; j < x.size(); ++j)
    c.X.Setvalue(static_cast<int>(j) + 1, std::isnan(x[j]) ? MissingValue : x[j]);
}

TEST(IndicesDeDiversidad, AgreeWithRUnderEveryTransformation) {
  TColecciondeIndices c(nullptr);
  for (std::size_t k = 0; k < ref::Casos.size(); ++k) {
    const ref::Caso& caso = ref::Casos[k];
    LlenarX(c, caso.x);
    for (int t = 0; t < 4; ++t)
      for (int i = 0; i < TColecciondeIndices::NumeroDeIndices; ++i) {
        c.Indice(i).Transformacion = t;
        const double v = c.Indice(i).calcular();
        const double r = caso.indices[t][i];
        // NaN in the reference means that R gives no value; the index must then return exactly the
        // missing code, not a NaN of its own.
        if (std::isnan(r)) {
          EXPECT_EQ(v, MissingValue) << "case " << k << " transformation " << t << " index " << i;
        } else {
          // The tolerance is relative for values above 1 in size and absolute below: 1e-10 for a
          // reference of 100, 1e-12 for one of 0.01.
          EXPECT_NEAR(v, r, 1e-12 * std::max(1.0, std::fabs(r)))
              << "case " << k << " transformation " << t << " index " << i;
        }
        // The collection is shared by all the cases, so the index goes back to the identity.
        c.Indice(i).Transformacion = 0;
      }
  }
}

// The edge cases of the indices, each with the value R gives it (diversity_indices_reference.R)
// or the missing code.
TEST(IndicesDeDiversidad, EdgeCases) {
  const double M = MissingValue;
  // The index is its position from 0 in the list of names; the transformation is 0 for the
  // identity, 1 for 1/I, 2 for 1-I and 3 for I/ln(r).
  struct Caso {
    std::vector<double> x;
    int indice;
    int transformacion;
    double esperado;
    const char* que;
  };
  const double NA = std::nan("");
  const std::vector<Caso> casos = {
      {{5, 0, NA, 1}, 0, 0, 2, "a zero abundance is no species of the richness"},
      {{5, 0, NA, 1, 2}, 1, 0, 4 + 1.0 / 2, "but it counts in Chao's r"},
      {{5, 0, NA, 1}, 0, 3, 2 / std::log(3.0), "ln(r) counts the zero, not the missing one"},
      {{1, 1, 2, 3, 3, 3}, 7, 0, 3.5 / std::log(3.0), "Kempton's classes"},
      {{1, 3, 4}, 1, 0, M, "Chao without doubletons"},
      {{2.5, 1.5, 1, 7}, 1, 0, 4 + 1.0 / (2 * 2), "2.5 and 1.5 round to doubletons"},
      {{4}, 2, 0, 0, "Shannon of a single species"},
      {{4}, 2, 3, M, "over ln(1)"},
      {{4}, 2, 1, M, "the inverse of a zero Shannon"},
      {{1}, 3, 0, M, "Simpson with N = 1"},
      {{1}, 5, 0, M, "McIntosh with N = 1"},
      {{0, 0}, 6, 0, M, "Berger-Parker without individuals"},
      {{NA, NA}, 0, 0, 0, "richness of no species"},
      {{NA, NA}, 4, 2, M, "1 - a missing dominance"},
  };
  TColecciondeIndices c(nullptr);
  for (const Caso& k : casos) {
    LlenarX(c, k.x);
    c.Indice(k.indice).Transformacion = k.transformacion;
    EXPECT_DOUBLE_EQ(c.Indice(k.indice).calcular(), k.esperado) << k.que;
    c.Indice(k.indice).Transformacion = 0;
  }
  // Shannon has a value for the abundances 1 and 2, so the missing result can only come from the
  // unknown transformation, which must not be taken for the identity.
  c.Indice(2).Transformacion = 7;  // no transformation of the list
  LlenarX(c, {1, 2});
  EXPECT_EQ(c.Indice(2).calcular(), MissingValue);
}

TEST(IndicesDeDiversidad, NamesNicknamesAndHeaderLabels) {
  TColecciondeIndices c(nullptr);
  EXPECT_EQ(c.ListaDeIndices(), (std::vector<std::string>{
                                    "Riqueza (r)", "Riqueza Chao (RChao)", "Shannon-Weaver (ShaW)",
                                    "Simpson (Simp)", "Concent Dominancia(Simp)", "McIntosh (McIn)",
                                    "Berger Parker (BerPar)", "Kempton (Kemp)", "Bulla"}));
  std::vector<std::string> apodos;
  for (int i = 0; i < TColecciondeIndices::NumeroDeIndices; ++i)
    apodos.push_back(c.Indice(i).NickName);
  EXPECT_EQ(apodos, (std::vector<std::string>{"r", "RChao", "ShaW", "Simp", "C.D.Simp", "McIn",
                                              "BerPar", "Kemp", "Bulla"}));
  EXPECT_EQ(c.Indice(2).Encabezado(), "ShaW");
  c.Indice(2).Transformacion = 1;
  EXPECT_EQ(c.Indice(2).Encabezado(), "1/ShaW");
  c.Indice(3).Transformacion = 2;
  EXPECT_EQ(c.Indice(3).Encabezado(), "1-Simp");
  c.Indice(2).Transformacion = 3;
  EXPECT_EQ(c.Indice(2).Encabezado(), "ShaW/ln(r)");
}

// Each index keeps its own transformation: the list's current item shows it in the group,
// and a choice in the group goes to that index alone.
TEST(IndicesDeDiversidad, TheControlsShowAndStoreEachIndexsTransformation) {
  prueba::ListaDeIndicesSinVentana lista;
  prueba::GrupoDeMetodos grupo;
  TColecciondeIndices c(nullptr);
  c.SetRadioGroup(&grupo);
  // Connecting the list fills it with the names and binds the handler that the test runs later
  // through lista.clic.
  c.SetCheckListBox(&lista);
  EXPECT_EQ(grupo.items, (std::vector<std::string>{"Identidad", "1/I", "1-I", "I/ln(r)"}));
  EXPECT_EQ(lista.items, c.ListaDeIndices());
  EXPECT_FALSE(c.Marcado(0));
  // The tick is set in the control alone, so Marcado has to read it from there.
  lista.SetChecked(4, true);
  EXPECT_TRUE(c.Marcado(4));

  // Setting the current item or the group's index in these doubles runs no handler; the test calls
  // RadioGroupClick to store a choice and lista.clic to show one. Here index 2 gets transformation
  // 3.
  lista.actual = 2;
  grupo.indice = 3;
  c.RadioGroupClick();
  lista.actual = 5;
  // Index 5 still has the identity, so the group must drop the 3 chosen for index 2 and show 0.
  lista.clic();
  EXPECT_EQ(grupo.indice, 0);
  grupo.indice = 1;
  c.RadioGroupClick();
  // Back on index 2, the group must show 3 again, not the 1 just stored for index 5.
  lista.actual = 2;
  lista.clic();
  EXPECT_EQ(grupo.indice, 3);
  EXPECT_EQ(c.Indice(2).Transformacion, 3);
  EXPECT_EQ(c.Indice(5).Transformacion, 1);
  // Index 0 was not the current item at any point, so it must keep the identity.
  EXPECT_EQ(c.Indice(0).Transformacion, 0);
}

}  // namespace diversity_indices_test
}  // namespace corvana

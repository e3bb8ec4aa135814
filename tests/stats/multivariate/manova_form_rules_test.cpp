// The acceptance checks of the multivariate analysis-of-variance form as a table of cases:
// coefficient lines as contrasts or as rows of C (incomplete, not adding up to 0 by more than
// rounding, not orthogonal), the column combinations A, and the level typed with "Otro".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/numeric/matrix.h"
#include "core/numeric/stat_matrix.h"
#include "stats/models/linear_model.h"
#include "stats/multivariate/manova_form_rules.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace manova_form_rules_test {

using Textos = std::vector<std::string>;

// Each row runs one set of coefficient lines through the checker and compares the whole message
// list, so the order of the messages counts as well as their text.
TEST(ManovaFormRules, CoefficientLines) {
  struct Caso {
    const char* que;
    Textos lineas;
    // Number of coefficients each line must have; a shorter line is reported as incomplete.
    int v;
    // With contrastes false neither the zero sum nor orthogonality is required: 1 1 1 and 1 0 0
    // have product 1, yet they pass with ortogonalidad true.
    bool contrastes, ortogonalidad;
    Textos mensajes;
  };
  const Caso casos[] = {
      {"1 -1 0 adds up to 0", {"1 -1 0"}, 3, true, true, {}},
      {"1 1 -1 does not",
       {"1 1 -1"},
       3,
       true,
       true,
       {"Los coeficientes del contraste 1 no suman cero"}},
      {"1 -1 -1 does not",
       {"1 -1 -1"},
       3,
       true,
       true,
       {"Los coeficientes del contraste 1 no suman cero"}},
      {"sixths add up to 0 within rounding", {"1/6 1/6 1/6 1/6 1/6 1/6 -1"}, 7, true, true, {}},
      {"tenths add up to 0 within rounding", {"0.1 0.2 -0.3"}, 3, true, true, {}},
      {"too few coefficients, then a bad sum",
       {"1 -1", "1 1 1"},
       3,
       true,
       true,
       {"Los coeficientes del contraste 1 están incompletos",
        "Los coeficientes del contraste 2 no suman cero"}},
      {"rows of C need not add up to 0", {"1 1 1", "1 0 0"}, 3, false, true, {}},
      {"an incomplete row of C",
       {"1 1"},
       3,
       false,
       true,
       {"Coeficientes del la matriz C 1 están incompletos"}},
      {"blank lines are not lines", {"", "1 -1 0", "  "}, 3, true, true, {}},
      {"orthogonal pairs", {"1 -1 0 0", "0 0 1 -1", "1 1 -1 -1"}, 4, true, true, {}},
      {"a pair that is not orthogonal",
       {"1 -1 0", "1 0 -1", "0 1 -1"},
       3,
       true,
       true,
       {"Los contrastes 1 y 2 no son ortogonales", "Los contrastes 1 y 3 no son ortogonales",
        "Los contrastes 2 y 3 no son ortogonales"}},
      {"orthogonality unchecked", {"1 -1 0", "1 0 -1"}, 3, true, false, {}},
      {"orthogonal within rounding", {"0.1 0.2 -0.3", "0.5 -0.4 -0.1"}, 3, true, true, {}},
  };
  for (const Caso& c : casos) {
    // A fresh matrix for each case keeps one case's columns out of the next.
    TMatrizdeHipotesis MH;
    EXPECT_EQ(ChequearCoeficientesManova(c.lineas, c.v, c.contrastes, c.ortogonalidad, MH),
              c.mensajes)
        << c.que;
  }
  // The label of a line is its row name; each line is a column of MH.
  TMatrizdeHipotesis MH;
  ASSERT_TRUE(ChequearCoeficientesManova({"a vs b: 1 -1 0", "1 1 -2"}, 3, true, true, MH).empty());
  ASSERT_EQ(MH.GetRows(), 3);
  ASSERT_EQ(MH.GetColumns(), 2);
  EXPECT_EQ(MH.rotulo[0], "a vs b");
  EXPECT_EQ(MH.rotulo[1], "");
  // Getvalue counts from 1 and takes the coefficient first, then the line, whereas rotulo counts
  // from 0.
  EXPECT_EQ(MH.Getvalue(2, 1), -1);
  EXPECT_EQ(MH.Getvalue(3, 2), -2);
}

TEST(ManovaFormRules, ColumnCombinations) {
  TStatMatrix A;
  EXPECT_TRUE(LeerMatrizA({"", " "}, 3, A).empty());
  EXPECT_TRUE(EsIdentidad(A));
  EXPECT_EQ(A.GetRows(), 3);
  // The same A is read again, so the earlier 3 by 3 identity must be replaced. Blank entries take
  // no column: 1 1 1, the third entry, becomes column 2.
  EXPECT_TRUE(LeerMatrizA({"1 -1 0", "", "1 1 1"}, 3, A).empty());
  ASSERT_EQ(A.GetColumns(), 2);
  EXPECT_EQ(A.Getvalue(2, 1), -1);
  EXPECT_EQ(A.Getvalue(3, 2), 1);
  // An unreadable coefficient and a short line give the same message, and reading goes on past the
  // first bad line.
  EXPECT_EQ(LeerMatrizA({"1 -1 0", "1 x 1", "1 1"}, 3, A),
            (Textos{"Los coeficientes de la matriz A 2 están mal especificados",
                    "Los coeficientes de la matriz A 3 están mal especificados"}));
}

TEST(ManovaFormRules, TheOtherLevel) {
  // The decimal comma must be in force before NivelOtro reads any text, since the same digits
  // parse differently by locale.
  prueba::ConfiguracionRegionalDePrueba coma{prueba::ConSeparadorDecimal(',')};
  EXPECT_DOUBLE_EQ(NivelOtro("0,2"), 0.2);
  EXPECT_DOUBLE_EQ(NivelOtro(" 0,07 "), 0.07);
  // A point is not the separator here, so the text is no number and the level falls back to 0.1.
  EXPECT_DOUBLE_EQ(NivelOtro("0.2"), 0.1);
  EXPECT_DOUBLE_EQ(NivelOtro(""), 0.1);
}

}  // namespace manova_form_rules_test
}  // namespace corvana

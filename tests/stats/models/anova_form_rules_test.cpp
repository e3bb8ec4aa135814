// The decisions of the analysis-of-variance form without its widgets: the terms offered for
// comparisons and contrasts, the contrast lines generated from the marks, and the checks of
// "Aceptar" on the error mean square, the contrast lines (their sum and their orthogonality)
// and the hypothesised values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/numeric/real_vector.h"
#include "stats/models/anova_form_rules.h"
#include "stats/models/linear_model.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace anova_form_rules_test {

using Textos = std::vector<std::string>;
using M = TMarcaDeTratamiento;

// Drives the form's rule functions with plain text and marks, and compares the terms, coefficient
// lines or messages they give back. For the checks that answer in text, an empty string or an
// empty list means acceptance. The contrast check also fills a hypothesis matrix handed in by the
// caller, while the reader of hypothesised values fills a vector and answers with a bool. Every
// test gets a fresh fixture, which sets the decimal separator before the test body runs.
class ReglasDelAnava : public ::testing::Test {
 protected:
  prueba::UiDePrueba ui;
  // The separator is a point here, yet "2,5" and "1,5" are expected to be read as numbers too.
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
};

TEST_F(ReglasDelAnava, TermsWithoutErrorPartAndWithoutCovariates) {
  // "Dosis" is a covariate: "Dosis2" contains its name and goes too.
  EXPECT_EQ(TerminosComparables(
                {"A", " B \\ Bloque*A", "", "A*B", "Dosis", "Dosis2", "A*Dosis", "  "}, {"Dosis"}),
            (Textos{"A", "B", "A*B"}));
  EXPECT_EQ(TerminosComparables({"A", "B"}, {}), (Textos{"A", "B"}));
}

TEST_F(ReglasDelAnava, GeneratedContrastLines) {
  struct Caso {
    std::vector<M> marcas;
    const char* linea;
  };
  // Each sign shares a total weight of 1: two positive marks give 1/2 each. Unmarked treatments
  // get 0 when both signs are present, but with one sign only they form the other side, as in 1/3
  // -1 1/3 1/3.
  const Caso casos[] = {
      {{M::Positiva, M::Ninguna, M::Ninguna}, "1 -1/2 -1/2"},
      {{M::Positiva, M::Positiva, M::Negativa, M::Ninguna}, "1/2 1/2 -1 0"},
      {{M::Ninguna, M::Negativa, M::Ninguna, M::Ninguna}, "1/3 -1 1/3 1/3"},
      {{M::Negativa, M::Positiva, M::Negativa}, "-1/2 1 -1/2"},
      {{M::Positiva, M::Ninguna}, "1 -1"},
      {{M::Positiva, M::Positiva, M::Positiva, M::Positiva, M::Ninguna}, "1/4 1/4 1/4 1/4 -1"},
  };
  for (const Caso& c : casos) EXPECT_EQ(GenerarLineaDeContraste(c.marcas), c.linea);
}

TEST_F(ReglasDelAnava, ErrorMeanSquare) {
  EXPECT_EQ(ChequearErrorEspecificado("2.5"), "");
  EXPECT_EQ(ChequearErrorEspecificado("2,5"), "");  // either decimal separator
  EXPECT_EQ(ChequearErrorEspecificado("dos"), "El error especificado (dos) no es un numero válido");
  EXPECT_EQ(ChequearErrorEspecificado(""), "El error especificado () no es un numero válido");
  // Zero is a valid number but lies outside the accepted range, so it gets the second message, not
  // the first.
  EXPECT_EQ(ChequearErrorEspecificado("0"), "El error especificado (0) debe ser mayor que cero");
  EXPECT_EQ(ChequearErrorEspecificado("-1"), "El error especificado (-1) debe ser mayor que cero");
}

TEST_F(ReglasDelAnava, ContrastLinesAndTheirOrthogonality) {
  struct Caso {
    const char* que;
    Textos lineas;
    int v;
    bool ortogonalidad;
    Textos mensajes;
  };
  // A line needs exactly v coefficients as well as a zero sum: "1 -1" and "1 1 1 -3" both add up
  // to 0 but are refused for three treatments. Orthogonality is the sum of products of two lines,
  // so "1 -1 0" with "1 0 -1" gives 1 and is reported.
  const Caso casos[] = {
      {"a contrast", {"1 -1 0"}, 3, true, {}},
      {"a sum of 1",
       {"1 1 -1"},
       3,
       true,
       {"Los coeficientes del contraste 1 están mal especificados"}},
      // A negative sum tests one mean against 0: refused as well.
      {"a sum of -1",
       {"-1 0 0"},
       3,
       true,
       {"Los coeficientes del contraste 1 están mal especificados"}},
      {"each bad line its own message, no orthogonality check then",
       {"1 -1", "1 0 -1", "1 1 1 -3"},
       3,
       true,
       {"Los coeficientes del contraste 1 están mal especificados",
        "Los coeficientes del contraste 3 están mal especificados"}},
      {"not orthogonal",
       {"1 -1 0", "1 0 -1", "0 1 -1"},
       3,
       true,
       {"Los contrastes 1 y 2 no son ortogonales", "Los contrastes 1 y 3 no son ortogonales",
        "Los contrastes 2 y 3 no son ortogonales"}},
      {"not orthogonal but unchecked", {"1 -1 0", "1 0 -1"}, 3, false, {}},
      // Orthogonal in fractions, 2.8e-17 in floating point.
      {"the form's own five-treatment lines",
       {"1/4 1/4 1/4 1/4 -1", "1 -1/3 -1/3 -1/3 0"},
       5,
       true,
       {}},
      {"no treatments",
       {"1 -1"},
       0,
       true,
       {"Los coeficientes del contraste 1 están mal especificados"}},
  };
  for (const Caso& c : casos) {
    TMatrizdeHipotesis MH;
    EXPECT_EQ(ChequearContrastes(c.lineas, c.v, c.ortogonalidad, MH), c.mensajes) << c.que;
    // The matrix has v rows and one column per line even when lines are refused, down to 0 rows
    // without treatments.
    EXPECT_EQ(MH.GetRows(), c.v) << c.que;
    EXPECT_EQ(MH.GetColumns(), static_cast<int>(c.lineas.size())) << c.que;
  }
  // The coefficients by column, with the labels.
  TMatrizdeHipotesis MH;
  ASSERT_TRUE(ChequearContrastes({"a1 vs a3: 1 0 -1", "1/2 -1 1/2"}, 3, true, MH).empty());
  EXPECT_EQ(MH.rotulo[0], "a1 vs a3");
  EXPECT_EQ(MH.rotulo[1], "");
  // Indices start at 1, treatment first and contrast second: (3, 1) is the last coefficient of the
  // first line.
  EXPECT_DOUBLE_EQ(MH.Getvalue(3, 1), -1);
  EXPECT_DOUBLE_EQ(MH.Getvalue(1, 2), 0.5);
  EXPECT_DOUBLE_EQ(MH.Getvalue(2, 2), -1);
}

TEST_F(ReglasDelAnava, HypothesisedValues) {
  TvectorReal h;
  EXPECT_TRUE(LeerValoresEsperados({}, 3, h));
  ASSERT_EQ(h.Count(), 3);
  EXPECT_EQ(h.Getvalue(1), 0);
  EXPECT_TRUE(LeerValoresEsperados({"1,5", "", "2"}, 3, h));
  // The blank entry is skipped and holds no place: 2 moves up to the second position and the third
  // is filled with 0.
  EXPECT_EQ(h.Getvalue(1), 1.5);
  EXPECT_EQ(h.Getvalue(2), 2);
  EXPECT_EQ(h.Getvalue(3), 0);
  EXPECT_FALSE(LeerValoresEsperados({"uno"}, 3, h));
  // More values than contrasts is a failure; fewer are completed with zeros.
  EXPECT_FALSE(LeerValoresEsperados({"1", "2"}, 1, h));
}

}  // namespace anova_form_rules_test
}  // namespace corvana

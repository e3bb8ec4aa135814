// The general hypothesis Hb = h as typed: rows of H with labels and formulas, blank lines, the
// h values with either decimal separator or left out, each badly written case refused with
// nothing written, and the count of numbers on a line being typed.
#include "stats/models/regression_hypothesis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/numeric/real_vector.h"
#include "stats/models/linear_model.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace regression_hypothesis_test {

using Lineas = std::vector<std::string>;

TEST(HipotesisGeneral, RowsLabelsFormulasAndValues) {
  // Fixing the decimal separator at '.' makes "2,5" below the case of the other separator,
  // whatever the machine's own settings.
  prueba::ConfiguracionRegionalDePrueba punto(prueba::ConSeparadorDecimal('.'));
  TMatrizdeHipotesis H;
  TvectorReal h;
  // The two blank lines yield no rows, so the fourth line typed becomes row 2 of H, paired with
  // the second value of h. There 1/2 is evaluated to 0.5.
  ASSERT_EQ(
      LeerHipotesisGeneral({"b1=b2: 0 1 -1 0", "", "  ", "0 0 1/2 1/2"}, {"0", "2,5"}, 4, H, h),
      TLecturaDeHipotesis::Valida);
  ASSERT_EQ(H.GetRows(), 2);
  ASSERT_EQ(H.GetColumns(), 4);
  const double filas[2][4] = {{0, 1, -1, 0}, {0, 0, 0.5, 0.5}};
  for (int k = 1; k <= 2; ++k)
    for (int j = 1; j <= 4; ++j) EXPECT_DOUBLE_EQ(H.Getvalue(k, j), filas[k - 1][j - 1]);
  // Labels are indexed from 0 while matrix rows count from 1. A row typed without a label still
  // has its entry, an empty one, so rotulo[k - 1] belongs to row k.
  EXPECT_EQ(H.rotulo[0], "b1=b2");
  EXPECT_EQ(H.rotulo[1], "");
  ASSERT_EQ(h.Count(), 2);
  EXPECT_DOUBLE_EQ(h.Getvalue(1), 0);
  EXPECT_DOUBLE_EQ(h.Getvalue(2), 2.5);
}

// An empty h, or one shorter than H, or ended by line breaks, stands for zeros.
TEST(HipotesisGeneral, MissingValuesOfHAreZero) {
  prueba::ConfiguracionRegionalDePrueba punto(prueba::ConSeparadorDecimal('.'));
  // The last list has three lines for two rows of H: blank lines at the end are not counted as
  // surplus values.
  for (const Lineas& valores : {Lineas{}, Lineas{"3"}, Lineas{"3", "", " "}}) {
    TMatrizdeHipotesis H;
    TvectorReal h;
    ASSERT_EQ(LeerHipotesisGeneral({"1 0", "0 1"}, valores, 2, H, h), TLecturaDeHipotesis::Valida);
    ASSERT_EQ(h.Count(), 2);
    EXPECT_DOUBLE_EQ(h.Getvalue(1), valores.empty() ? 0 : 3);
    EXPECT_DOUBLE_EQ(h.Getvalue(2), 0);
  }
}

TEST(HipotesisGeneral, BadlyWrittenHypothesesAreRefusedAndNothingIsWritten) {
  prueba::ConfiguracionRegionalDePrueba punto(prueba::ConSeparadorDecimal('.'));
  struct Caso {
    const char* que;
    Lineas H, h;
    int coeficientes;
    TLecturaDeHipotesis esperada;
  };
  // Each row must give exactly as many values as there are coefficients, so with 0 coefficients
  // even a well-formed row is refused. When both a row and a value are bad, the row's error is the
  // one reported. A blank line within h is refused because a value follows it, unlike the trailing
  // blanks accepted above.
  const Caso casos[] = {
      {"fewer values than columns", {"0 1 -1"}, {}, 4, TLecturaDeHipotesis::FilaMalEspecificada},
      {"more values than columns", {"0 1 -1 0 1"}, {}, 4, TLecturaDeHipotesis::FilaMalEspecificada},
      {"a word among the values", {"0 uno -1 0"}, {}, 4, TLecturaDeHipotesis::FilaMalEspecificada},
      {"the columns never shown", {"0 1"}, {}, 0, TLecturaDeHipotesis::FilaMalEspecificada},
      {"a bad row before a bad value",
       {"1 0", "1"},
       {"x"},
       2,
       TLecturaDeHipotesis::FilaMalEspecificada},
      {"h not a number", {"1 0"}, {"cero"}, 2, TLecturaDeHipotesis::ValorMalEspecificado},
      {"a blank line inside h",
       {"1 0", "0 1"},
       {"1", "", "2"},
       2,
       TLecturaDeHipotesis::ValorMalEspecificado},
      {"more values of h than rows",
       {"1 0"},
       {"1", "2"},
       2,
       TLecturaDeHipotesis::ValorMalEspecificado},
  };
  for (const Caso& c : casos) {
    // H and h start as 1 by 1 and length 1 holding 7, a value found in none of the inputs, so a
    // partial write before the refusal would show.
    TMatrizdeHipotesis H;
    H.dim(1, 1);
    H.Setvalue(1, 1, 7);
    TvectorReal h;
    h.dim(1);
    h.Setvalue(1, 7);
    EXPECT_EQ(LeerHipotesisGeneral(c.H, c.h, c.coeficientes, H, h), c.esperada) << c.que;
    EXPECT_EQ(H.GetRows(), 1) << c.que;
    EXPECT_DOUBLE_EQ(H.Getvalue(1, 1), 7) << c.que;
    EXPECT_DOUBLE_EQ(h.Getvalue(1), 7) << c.que;
  }
}

TEST(HipotesisGeneral, NumbersOnALine) {
  prueba::ConfiguracionRegionalDePrueba punto(prueba::ConSeparadorDecimal('.'));
  // Digits in a label do not count, as in "b2=b3:". With '.' as decimal separator the comma
  // separates numbers here, so "1,2;3" holds three, and repeated separators add none. "1/2 0.5"
  // counts as 1, although a row of H accepts 1/2 as a value.
  const std::pair<const char*, int> lineas[] = {
      {"0 1 -1 0", 4}, {"b2=b3: 0 0 1 -1", 4}, {";; 1,2;3  ", 3}, {"1/2 0.5", 1},
      {"", 0},         {"  ,; ", 0},           {"x y", 0},
  };
  for (const auto& [linea, numeros] : lineas) EXPECT_EQ(NumerosEscritos(linea), numeros) << linea;
}

}  // namespace regression_hypothesis_test
}  // namespace corvana

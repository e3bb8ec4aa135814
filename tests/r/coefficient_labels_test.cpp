// Coefficient names of R models turned into level labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "r/coefficient_labels.h"

namespace corvana {
namespace coefficient_labels_test {

using Lineas = std::vector<std::string>;

TEST(CoefficientLabels, TermsAreCutAtBlanksAndOperators) {
  EXPECT_EQ(TokensDelModelo("y ~ trat + bloque + x"), (Lineas{"y", "trat", "bloque", "x"}));
  EXPECT_EQ(TokensDelModelo("y~trat:bloque-1  +x"), (Lineas{"y", "trat", "bloque", "1", "x"}));
  EXPECT_TRUE(TokensDelModelo(" ~ ").empty());
}

TEST(CoefficientLabels, EachNameLosesItsTerm) {
  struct Caso {
    const char* terminos;
    const char* nombre;
    const char* etiqueta;
  };
  const Caso casos[] = {
      {"y ~ trat + bloque + x", "tratA", "A"},
      {"y ~ trat + bloque + x", "tratA:bloque2", "A:2"},
      {"y ~ trat + bloque + x", "(Intercept)", "(const)"},
      {"y ~ trat + bloque + x", "x", "x"},     // the covariate keeps its name
      {"y ~ trat + bloque + x", "otra", "x"},  // nothing matched: the last token
      // The response comes first but a level holding its letter keeps it.
      {"y ~ trat", "tratdry", "dry"},
      {"y ~ trat + tratamiento", "tratamientoB", "B"},  // the longest term the name begins with
      {"y ~ 1 + x", "1", "const"},
      {"rend ~ A + B", "A1:B2", "1:2"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(EtiquetaDeCoeficiente(c.nombre, TokensDelModelo(c.terminos)), c.etiqueta)
        << c.terminos << " | " << c.nombre;
}

}  // namespace coefficient_labels_test
}  // namespace corvana

// Column ranges in formula texts: compaction and expansion against the table's columns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/table/variable_ranges.h"
#include "tests/data/table/table_fixture.h"

namespace corvana {
namespace variable_ranges_test {

TEST(CompactarFormula, QuitaLosBlancosAlrededorDeDosPuntosYPorciento) {
  EXPECT_EQ(compactarformula("  SUMA( % 1 : % 3 ) "), "SUMA(%1:%3 )");
  EXPECT_EQ(compactarformula("A : B + 2"), "A:B + 2");
}

struct Caso {
  const char* formula;
  const char* esperada;
  bool conLista;
};

TEST(ConvertirSecuenciaDeVariables, ExpandeLosRangosDeColumnas) {
  prueba::TablaDePrueba t(4, 1);
  for (int j = 1; j <= 4; ++j) t->GrabarEtiqueta(j, std::string(1, static_cast<char>('A' + j - 1)));
  const std::vector<std::string> lista{"a", "C"};  // the first and third labels
  const Caso casos[] = {
      {"SUMA(%1:%3)", "SUMA(%1;%2;%3)", false},
      {"SUMA(%1:%3)", "SUMA(%1;%3)", true},
      {"SUMA( %1 : %3 )", "SUMA(%1;%2;%3)", false},
      {"MEDIA(B:D)", "MEDIA(%2;%3;%4)", false},
      {"MEDIA([B]:[C])", "MEDIA(%2;%3)", false},
      {"MEDIA(B:%4)", "MEDIA(%2;%3;%4)", false},
      {"SUMA(%1:%2;%4)", "SUMA(%1;%2;%4)", false},
      {"SUMA(%1:%2;%3:%4)", "SUMA(%1;%2;%3;%4)", false},
      {"SUMA(%2:%2)", "SUMA(%2)", false},
      {"SUMA(A:)", "SUMA(A:)", false},  // ":" among the last two characters
      {":A+B", ":A+B", false},          // ":" first
      {"SUMA(%1)", "SUMA(%1)", false},  // no range
      {"SUMA(%3:%1)", "", false},       // backwards
      {"SUMA(%1:%5)", "", false},       // beyond the last column
      {"SUMA(%0:%2)", "", false},
      {"SUMA(Z:B)", "", false},    // no such column
      {"SUMA(1;A:B)", "", false},  // a range must open the argument list
  };
  for (const Caso& c : casos) {
    std::string formula = c.formula;
    convertirsecuenciadevariables(formula, c.conLista ? &lista : nullptr, t.tabla.get());
    EXPECT_EQ(formula, c.esperada) << c.formula;
  }
}

TEST(ConvertirSecuenciaDeVariables, SinTablaUnRangoNoSeResuelve) {
  std::string formula = "SUMA(%1:%2)";
  convertirsecuenciadevariables(formula, nullptr, nullptr);
  EXPECT_EQ(formula, "");
}

}  // namespace variable_ranges_test
}  // namespace corvana

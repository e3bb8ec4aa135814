/*
 * Checks how column labels are normalised when stored and when read back for DBF. GrabarEtiqueta
 * trims the text, puts a C before some leading signs, cuts it to 35 characters and numbers a label
 * that another column already has, ignoring letter case. A leading digit or dot is stored as it is
 * and gains its C only in LeerEtiquetaDBF. The tests build fresh tables, so labels from one case
 * cannot collide with those of the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/data/table/table_fixture.h"

namespace corvana {
namespace label_rule_test {

using prueba::TablaDePrueba;

struct CasoDeEtiqueta {
  std::vector<std::pair<int, std::string>> previas;  // labels given first, column by column
  int columna;
  std::string texto;
  std::string esperada;
};

TEST(GrabarEtiqueta, SigueLaReglaDeEtiquetas) {
  const std::string a40(40, 'a');
  const std::string a35(35, 'a');
  std::string enie40;
  // Each ñ takes two bytes in UTF-8, so the 35 characters kept from this text are the 70 bytes
  // expected below.
  for (int k = 0; k < 40; ++k) enie40 += "ñ";
  const std::vector<CasoDeEtiqueta> casos = {
      {{}, 1, "  x  ", "x"},
      {{}, 1, "\tx\t", "x"},
      {{}, 1, "-a", "C-a"},
      {{}, 1, "&a", "C&a"},
      {{}, 1, "+a", "C+a"},
      {{}, 1, ",a", "C,a"},
      {{}, 1, "_a", "C_a"},
      {{}, 1, "9a", "9a"},
      {{}, 1, ".a", ".a"},
      {{}, 1, a40, a35},
      // Characters, not bytes, are counted.
      {{}, 1, enie40, enie40.substr(0, 70)},
      {{{1, "peso"}}, 2, "peso", "peso1"},
      {{{1, "peso"}, {2, "peso"}}, 3, "peso", "peso2"},
      {{{1, "peso"}, {2, "peso"}}, 3, "PESO", "PESO2"},
      {{{1, "año"}}, 2, "AÑO", "AÑO1"},
      // The counter fits within 35 characters.
      {{{1, a35}}, 2, a40, std::string(34, 'a') + "1"},
      // A column never collides with itself.
      {{{1, "abc"}}, 1, "ABC", "ABC"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    TablaDePrueba t(3);
    for (const auto& [j, etiqueta] : caso.previas) t->GrabarEtiqueta(j, etiqueta);
    // Storing the earlier labels may already have marked the table, so the flag is cleared to make
    // the last check depend on the call under test alone.
    t->SetEditada(false);
    t->GrabarEtiqueta(caso.columna, caso.texto);
    EXPECT_EQ(t->LeerEtiqueta(caso.columna), caso.esperada);
    // The label list counts from 0 while columns count from 1, hence the shift by one.
    EXPECT_EQ(t->FListaCols->Strings(caso.columna - 1), caso.esperada);
    EXPECT_EQ(t->IndiceDe(caso.esperada, 2), caso.columna);
    EXPECT_TRUE(t->FEditada);
  }
}

TEST(GrabarEtiqueta, UnTextoVacioNoCambiaNada) {
  for (const std::string vacio : {"", "   ", " \t "}) {
    TablaDePrueba t;
    t->GrabarEtiqueta(1, vacio);
    // The default label survives, so blank text, even a tab between spaces, is ignored rather than
    // stored.
    EXPECT_EQ(t->LeerEtiqueta(1), "Columna1");
    EXPECT_FALSE(t->FEditada);
  }
}

TEST(LeerEtiquetaDBF, AnteponeCAlSignoOAlDigitoInicial) {
  const std::vector<std::pair<std::string, std::string>> casos = {
      {" 9a ", "C9a"}, {".a", "C.a"}, {"-a", "C-a"}, {"&a", "C&a"}, {"+a", "C+a"},
      {",a", "C,a"},   {"_a", "C_a"}, {"x", "x"},    {"", ""},
  };
  for (const auto& [etiqueta, esperada] : casos) {
    SCOPED_TRACE(etiqueta);
    TablaDePrueba t(1);
    // Set directly: the label rule would already have prefixed some of these.
    t->LeerColumnas(1)->setetiqueta(etiqueta);
    EXPECT_EQ(t->LeerEtiquetaDBF(1), esperada);
  }
  // Column 0 has a fixed name of its own, outside the label rule.
  TablaDePrueba t(1);
  EXPECT_EQ(t->LeerEtiquetaDBF(0), "Caso");
}

}  // namespace label_rule_test
}  // namespace corvana

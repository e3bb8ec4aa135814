// The Epi Info, GAL and MEV readers against R's own readers of the same committed fixtures
// (foreign::read.epiinfo, limma::readGAL, read.delim) and of a small Epi Info file made here:
// names, row counts and every value, dates as R's day numbers moved to the program's origin.
#include <gtest/gtest.h>

#include <string>

#include "data/formats/array_files_reader.h"
#include "data/formats/epi_info_reader.h"
#include "tests/data/against_r/readers_against_r.h"
#include "tests/data/formats/epi_info_test_support.h"
#include "tests/data/table/table_fixture.h"

namespace corvana {
namespace file_readers_against_r_test {

using prueba::Filas;
using prueba::LectoresContraR;

TEST_F(LectoresContraR, EpiInfoAgreesWithReadEpiinfo) {
  const std::string f = Fixture("muestra_epi_info.rec");
  const Filas r = LeidoPorR(f, "foreign::read.epiinfo(f)");
  prueba::TablaDePrueba t{0, 1};
  ASSERT_EQ(LeerTablaEpiInfo(*t, f), 1);
  for (int j = 1; j <= t->LeerNroCampos() && !r.empty(); ++j)
    EXPECT_EQ(t->LeerEtiqueta(j), r[0][static_cast<std::size_t>(j - 1)]);
  Comparar(*t, r);
}

// A text field holding date-like texts: R keeps them as texts, and so must the table.
TEST_F(LectoresContraR, EpiInfoTextFieldsAgreeWithReadEpiinfo) {
  const std::string f = carpetas.Escribir(
      "textos.rec", prueba::ArchivoEpi({{"Texto", 1, 8, "t"}, {"Numero", 0, 4, "n"}},
                                       {"10/05/20  12", "31/12/99 3.5", "sin fech   7"}));
  const Filas r = LeidoPorR(f, "foreign::read.epiinfo(f)");
  prueba::TablaDePrueba t{0, 1};
  ASSERT_EQ(LeerTablaEpiInfo(*t, f), 1);
  EXPECT_EQ(t->LeerTipoDato(1), tdCategoria);
  Comparar(*t, r);
}

TEST_F(LectoresContraR, GalAgreesWithReadGal) {
  const std::string f = Fixture("muestra.gal");
  const Filas r = LeidoPorR(f, "limma::readGAL(f)");
  prueba::TablaDePrueba t{2, 1};
  LeerArchivosGAL(f, *t);
  EXPECT_TRUE(ui.ui.mensajes.empty());
  Comparar(*t, r);
}

TEST_F(LectoresContraR, MevAgreesWithReadDelim) {
  const std::string f = Fixture("muestra.mev");
  const Filas r = LeidoPorR(f, "read.delim(f, comment.char = '#')");
  prueba::TablaDePrueba t{2, 1};
  LeerArchivosMEV(f, *t);
  EXPECT_TRUE(ui.ui.mensajes.empty());
  for (int j = 1; j <= t->LeerNroCampos() && !r.empty(); ++j)
    EXPECT_EQ(t->LeerEtiqueta(j), r[0][static_cast<std::size_t>(j - 1)]);
  Comparar(*t, r);
}

}  // namespace file_readers_against_r_test
}  // namespace corvana

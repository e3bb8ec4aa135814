// CSV files written by R's write.csv opened through the import wizard and imported, against
// read.csv of the same file: every cell, the numeric columns numeric with R's NAs empty, and
// the preview showing the cells of the table.
#include <gtest/gtest.h>

#include <string>

#include "data/formats/text_import_wizard.h"
#include "data/formats/text_table_reader.h"
#include "tests/data/against_r/readers_against_r.h"
#include "tests/data/table/table_fixture.h"

namespace corvana {
namespace csv_files_against_r_test {

using prueba::Filas;
using prueba::LectoresContraR;

class CsvDeR : public LectoresContraR {
 protected:
  // R writes `datos` with write.csv (quoted texts and row names, NA unquoted) and reads the
  // file back with read.csv, in one run; the wizard opens the same file and the table is
  // imported from it.
  Filas Importar(const std::string& datos) {
    archivo = carpetas.Ruta("datos.csv");
    const Filas r = LeidoPorR(archivo, "{write.csv(" + datos + ", f); read.csv(f)}");
    asistente.AbrirArchivo(archivo);
    LeerTablaTXT(*t, asistente.Opciones());
    return r;
  }

  // The names R gives the columns, but for the row names' column, which has none.
  void CompararNombres(const Filas& r) {
    ASSERT_FALSE(r.empty());
    for (int j = 2; j <= t->LeerNroCampos(); ++j)
      EXPECT_EQ(t->LeerEtiqueta(j), r[0][static_cast<std::size_t>(j - 1)]) << j;
  }

  // Each preview cell holds what the imported cell holds; an NA among numbers is empty there.
  // The preview's rows are the loaded lines after the names.
  void CompararVistaPrevia() {
    ASSERT_EQ(asistente.ColCount(), t->LeerNroCampos() + 1);  // the row numbers first
    const int filas = static_cast<int>(asistente.FTexto.size()) - 1;
    ASSERT_LE(filas, t->LeerNroRegistros());
    for (int i = 1; i <= filas; ++i)
      for (int k = 1; k <= t->LeerNroCampos(); ++k) {
        const std::string vista = asistente.Celda(k, i);
        EXPECT_EQ(std::string(t->LeerColumnas(k)->Strings(i)), vista == "NA" ? "" : vista)
            << i << "," << k;
      }
  }

  std::string archivo;
  AsistenteDeTexto asistente;
  prueba::TablaDePrueba t{0, 1};
};

TEST_F(CsvDeR, NpkFactorLevelsComeInWithoutQuotes) {
  const Filas r = Importar("npk");
  ASSERT_NO_FATAL_FAILURE(Comparar(*t, r));
  CompararNombres(r);
  ASSERT_NO_FATAL_FAILURE(CompararVistaPrevia());
  // write.csv(npk): "1","1","0","1","1",49.5; read.csv gives the levels as integers.
  EXPECT_EQ(t->LeerTipoDato(2), tdReal);
  EXPECT_EQ(t->LeerColumnas(2)->Strings(1), "1");
  EXPECT_EQ(t->LeerTipoDato(6), tdReal);
}

TEST_F(CsvDeR, IrisSpeciesAreCategoriesWithoutQuotes) {
  const Filas r = Importar("iris");
  ASSERT_NO_FATAL_FAILURE(Comparar(*t, r));
  CompararNombres(r);
  ASSERT_NO_FATAL_FAILURE(CompararVistaPrevia());
  EXPECT_EQ(t->LeerTipoDato(6), tdCategoria);
  EXPECT_EQ(t->LeerColumnas(6)->Strings(1), "setosa");
  EXPECT_EQ(t->LeerCategorias(6).Count(), 3);  // nlevels(iris$Species)
}

TEST_F(CsvDeR, AirqualityKeepsOzoneAndSolarNumericWithTheirNAsEmpty) {
  const Filas r = Importar("airquality");
  ASSERT_NO_FATAL_FAILURE(Comparar(*t, r));
  CompararNombres(r);
  ASSERT_NO_FATAL_FAILURE(CompararVistaPrevia());
  ASSERT_EQ(t->LeerNroCampos(), 7);
  for (int j = 1; j <= 7; ++j) EXPECT_EQ(t->LeerTipoDato(j), tdReal) << j;
  int vacias[2] = {0, 0};
  for (int i = 1; i <= t->LeerNroRegistros(); ++i)
    for (int k = 0; k < 2; ++k)
      if (t->LeerColumnas(k + 2)->Strings(i).empty()) ++vacias[k];
  EXPECT_EQ(vacias[0], 37);  // sum(is.na(airquality$Ozone))
  EXPECT_EQ(vacias[1], 7);   // sum(is.na(airquality$Solar.R))
}

// Quoted fields holding the separator, a doubled quote, a decimal comma and a date, beside
// numbers with an NA: the texts come in as R reads them and stay texts.
TEST_F(CsvDeR, QuotedTextsKeepTheirSeparatorsAndQuotes) {
  const Filas r = Importar(
      "data.frame(texto = c('x, y', 'dijo \"no\"', 'simple', '3,5', '10/05/20', ''), "
      "n = c(1.5, NA, 3, -4, 5e-3, NA), semi = c('a;b', 'c', '\"', '', 'd', 'e'))");
  ASSERT_NO_FATAL_FAILURE(Comparar(*t, r));
  CompararNombres(r);
  ASSERT_NO_FATAL_FAILURE(CompararVistaPrevia());
  EXPECT_EQ(t->LeerTipoDato(2), tdCategoria);
  EXPECT_EQ(t->LeerColumnas(2)->Strings(2), "dijo \"no\"");
  EXPECT_EQ(t->LeerColumnas(2)->Strings(4), "3,5");
  EXPECT_EQ(t->LeerColumnas(2)->Strings(5), "10/05/20");
  EXPECT_EQ(t->LeerTipoDato(3), tdReal);
  EXPECT_EQ(t->LeerColumnas(4)->Strings(1), "a;b");
  EXPECT_EQ(t->LeerColumnas(4)->Strings(3), "\"");
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

}  // namespace csv_files_against_r_test
}  // namespace corvana

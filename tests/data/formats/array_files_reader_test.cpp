// Reading GAL array lists and MEV files: where the names line is, one cell per field (empty
// fields kept in place), the labels, decimals and hidden columns, and files without a header.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/formats/array_files_reader.h"
#include "data/table/grilla.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/data_window_doubles.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace array_files_reader_test {

// Ends every line with CR LF, the last one included.
std::string Lineas(const std::vector<std::string>& lineas) {
  std::string s;
  for (const std::string& l : lineas) s += l + "\r\n";
  return s;
}

// Takes the row first and then the column, both counted from 1, while the table is asked for the
// column first.
std::string Celda(const TGrilla& t, int i, int j) {
  return std::string(t.LeerColumnas(j)->Strings(i));
}

// Members are built in the order written and destroyed in reverse, so the table is made after the
// regional settings, the recording interface and the window environment, and goes away before
// them.
class ArchivosDeMicromatricesTest : public ::testing::Test {
 protected:
  // The fixtures write decimals with a point, such as 10.5, so the separator is fixed whatever the
  // machine's settings.
  prueba::ConfiguracionRegionalDePrueba regional{prueba::ConSeparadorDecimal('.')};
  prueba::UiDePrueba ui;
  prueba::EntornoDeVentanaDeDatos entorno;
  prueba::CarpetasDePrueba carpetas;
  prueba::TablaDePrueba t{2, 1};  // the new table the main window opens first
};

// The names line comes after quoted records of differing length, and the three spots below it try
// a quoted name, a missing name with a surplus field, and a name padded with blanks.
TEST_F(ArchivosDeMicromatricesTest, GalNamesLineFollowsTheHeaderRecords) {
  const std::string archivo = carpetas.Escribir(
      "lista.v2.gal",
      Lineas({"ATF\t1.0", "7\t5", "\"Type=GenePix ArrayList V1.0\"", "\"BlockCount=2\"",
              "\"BlockType=0\"", "\"Block1=100, 100, 150, 4, 200, 4, 200\"",
              "\"Block2=1000, 100, 150, 4, 200, 4, 200\"", "\"Supplier=Laboratorio\"",
              "\"Block\"\t\"Column\"\t\"Row\"\t\"Name\"\t\"ID\"", "1\t1\t1\t\"gen a\"\tG1",
              "1\t2\t1\t\tG2\textra", "2\t1\t1\t gen c \t\"G3\""}));
  LeerArchivosGAL(archivo, *t);
  EXPECT_TRUE(ui.ui.mensajes.empty());
  // The name is cut at the first dot, not the last: "lista.v2.gal" gives "lista".
  EXPECT_EQ(t->FFileName, "lista");
  // The names line fixes the number of columns, so the sixth field of the second spot, "extra", is
  // dropped.
  ASSERT_EQ(t->LeerNroCampos(), 5);
  ASSERT_EQ(t->LeerNroRegistros(), 3);
  // The second and third columns get the labels SR and SC in place of the file's Column and Row.
  const std::vector<std::string> etiquetas = {"Block", "SR", "SC", "Name", "ID"};
  for (int j = 1; j <= 5; ++j) {
    EXPECT_EQ(t->LeerEtiqueta(j), etiquetas[static_cast<std::size_t>(j - 1)]);
    EXPECT_EQ(t->LeerDecimales(j), 0);
  }
  EXPECT_EQ(Celda(*t, 1, 4), "gen a");
  EXPECT_EQ(Celda(*t, 2, 4), "");  // a spot without a name keeps its ID in place
  EXPECT_EQ(Celda(*t, 2, 5), "G2");
  EXPECT_EQ(Celda(*t, 3, 4), "gen c");
  EXPECT_EQ(Celda(*t, 3, 5), "G3");
  EXPECT_EQ(t->LeerValor(Row{3}, Col{1}), 2);
}

TEST_F(ArchivosDeMicromatricesTest, MevSkipsCommentsAndHidesColumnsFromTheEighth) {
  std::vector<std::string> lineas = {"# uno", "# dos", "# tres", "",
                                     "UID\tIA\tIB\tR\tC\tMR\tMC\tSR\tSC\tExtra"};
  lineas.push_back("1\t10.5\t20\t1\t1\t1\t1\t1\t1\tx");
  // Eleven fields for ten names: the first and third are empty and must hold their places, "y"
  // lands in column 10 and "mas" is dropped.
  lineas.push_back("\t11\t\t2\t1\t1\t2\t1\t2\ty\tmas");
  LeerArchivosMEV(carpetas.Escribir("datos.mev", Lineas(lineas)), *t);
  EXPECT_TRUE(ui.ui.mensajes.empty());
  EXPECT_EQ(t->FFileName, "datos");
  ASSERT_EQ(t->LeerNroCampos(), 10);
  ASSERT_EQ(t->LeerNroRegistros(), 2);
  EXPECT_EQ(t->LeerEtiqueta(1), "UID");
  int visibles = 0;
  for (int j = 1; j <= 10; ++j) {
    visibles += t->getvisible(j);
    if (j <= 7) {
      EXPECT_EQ(t->LeerDecimales(j), 0) << j;
    }
  }
  // Ten columns are loaded but only seven stay visible; the hidden ones still hold their data, as
  // the "y" read from column 10 shows.
  EXPECT_EQ(visibles, 7);
  EXPECT_EQ(Celda(*t, 2, 1), "");  // a leading tab is an empty first cell
  EXPECT_EQ(t->LeerValor(Row{2}, Col{2}), 11);
  EXPECT_EQ(Celda(*t, 2, 3), "");
  EXPECT_EQ(t->LeerValor(Row{2}, Col{4}), 2);
  EXPECT_EQ(Celda(*t, 2, 10), "y");
}

// A file larger than one read of the file: every line keeps its own cells, the first ones
// as well as those read last.
TEST_F(ArchivosDeMicromatricesTest, AFileOfManyBlocksKeepsEveryLine) {
  std::vector<std::string> lineas = {"UID\tIA\tIB\tR\tC\tMR\tMC"};
  constexpr int filas = 60000;  // about 2.5 MB
  for (int i = 1; i <= filas; ++i)
    lineas.push_back("gen" + std::to_string(i) + "\t" + std::to_string(i) + ".5\t" +
                     std::to_string(2 * i) + "\t1\t1\t1\t1");
  LeerArchivosMEV(carpetas.Escribir("grande.mev", Lineas(lineas)), *t);
  ASSERT_EQ(t->LeerNroRegistros(), filas);
  // Samples both ends and the middle. Row 25000, for example, must hold "gen25000", 25000.5 and
  // 50000; halves are exact in a double, so plain equality is enough.
  for (const int i : {1, 2, 25000, filas - 1, filas}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Celda(*t, i, 1), "gen" + std::to_string(i));
    EXPECT_EQ(t->LeerValor(Row{i}, Col{2}), i + 0.5);
    EXPECT_EQ(t->LeerValor(Row{i}, Col{3}), 2 * i);
  }
}

TEST_F(ArchivosDeMicromatricesTest, FilesWithoutTheirHeaderLeaveTheTableEmpty) {
  struct Caso {
    bool mev;
    std::string archivo;
  };
  // In turn: a GAL file with no header records, one that ends before any names line, a MEV file of
  // comments and a blank line only, and a path where nothing was written.
  const std::vector<Caso> casos = {
      {false, carpetas.Escribir("a.gal", Lineas({"ATF\t1.0", "Block\tColumn", "1\t1"}))},
      {false, carpetas.Escribir("b.gal", Lineas({"ATF\t1.0", "BlockCount=1", "Block1=1"}))},
      {true, carpetas.Escribir("c.mev", Lineas({"# solo", "", "# comentarios"}))},
      {true, carpetas.Ruta("no-existe.mev")}};
  for (const Caso& c : casos) {
    // Each case gets a fresh table and an emptied message list, so that neither cells nor messages
    // of an earlier case can affect its checks.
    prueba::TablaDePrueba tabla{2, 1};
    ui.ui.mensajes.clear();
    (c.mev ? LeerArchivosMEV : LeerArchivosGAL)(c.archivo, *tabla);
    ASSERT_EQ(ui.ui.Textos(),
              std::vector<std::string>{"La tabla \"" + c.archivo + "\" no pudo abrirse"});
    // After a failed read the table still has its single record, with an empty first cell.
    EXPECT_EQ(tabla->LeerNroRegistros(), 1);
    EXPECT_EQ(Celda(*tabla, 1, 1), "");
  }
}

}  // namespace array_files_reader_test
}  // namespace corvana

// Result tables read back into a table: the field rule, R's classes, the two column modes,
// label items and where the rows land.
#include <gtest/gtest.h>

#include <vector>

#include "core/errors.h"
#include "core/numeric/integer_vector.h"
#include "data/table/grilla.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace r_result_table_reader_test {

using prueba::CarpetasDePrueba;
using prueba::TablaDePrueba;

// Row i and column j both count from 1. The text is copied into a std::string, so it can be
// compared and printed by value.
std::string Celda(const TGrilla& t, int i, int j) {
  return std::string(t.LeerColumnas(j)->Strings(i));
}

// Fixture members are built before a test body runs and outlive the tables it declares, so the
// regional settings and the recording interface are in place for a table's whole life.
class RResultTable : public ::testing::Test {
 protected:
  // Reads the lines (joined by LF) with tab as the separator.
  void Leer(TGrilla& t, const std::string& texto, int desplazamiento, bool reemplazar,
            const std::vector<std::string>* clases = nullptr,
            const std::vector<std::string>* etiquetas = nullptr,
            const TVectorEntero* filas = nullptr) {
    const std::string archivo = c.Escribir("tabla.txt", texto);
    // The reader takes labels, rows and classes in that order, while this helper takes classes
    // first. Labels and classes share one pointer type, so swapping them would still compile.
    t.LeerTablaCSV(archivo, ConjuntoDeCaracteres{'\t'}, 0, 0, desplazamiento, etiquetas, filas,
                   clases, reemplazar);
  }
  // With the point as decimal separator "2.5" reads as a number, while "3,5" can only be text.
  prueba::ConfiguracionRegionalDePrueba regional{prueba::ConSeparadorDecimal('.')};
  prueba::UiDePrueba ui;
  CarpetasDePrueba c;
};

TEST_F(RResultTable, ClassesTypeTheColumnsAndRunsOfTabsCountAsOne) {
  TablaDePrueba t;
  const std::vector<std::string> clases{"numeric", "factor"};
  // As a run of tabs is one separator, two adjacent tabs cannot mark an empty cell; NA does that.
  Leer(*t, "x\ty\n1\t\tb\nNA\tNA\n2.5\tañil\n", 0, false, &clases);
  ASSERT_EQ(t->LeerNroCampos(), 2);
  EXPECT_EQ(t->LeerEtiqueta(1), "x");
  EXPECT_EQ(t->LeerEtiqueta(2), "y");
  EXPECT_EQ(t->LeerTipoDato(1), tdReal);
  EXPECT_EQ(t->LeerTipoDato(2), tdCategoria);
  ASSERT_EQ(t->LeerNroRegistros(), 3);
  // "1", two tabs and "b" fill two cells; R's NA arrives as an empty cell and the numeric
  // column stays numeric.
  const std::vector<std::vector<std::string>> esperado{{"1", "b"}, {"", ""}, {"2.5", "añil"}};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 2; ++j)
      EXPECT_EQ(Celda(*t, i, j), esperado[i - 1][j - 1]) << i << "," << j;
  EXPECT_EQ(ui.ui.cursorOcupado, 0);
  EXPECT_TRUE(t.grilla.visible);
}

// A numeric column's Inf, -Inf and NaN (no numbers to the program) come in as empty cells
// and the column stays numeric; a text column keeps them, and "3,5", as texts.
TEST_F(RResultTable, RsNonFiniteNumbersLeaveNumericCellsEmpty) {
  TablaDePrueba t;
  const std::vector<std::string> clases{"numeric", "character"};
  Leer(*t, "x\ty\nInf\tInf\n2\t3,5\n-Inf\tNaN\nNaN\t-Inf\n", 0, false, &clases);
  // A row whose numeric cell comes in empty still takes its place: the first line, Inf and Inf,
  // stays row 1.
  ASSERT_EQ(t->LeerNroRegistros(), 4);
  EXPECT_EQ(t->LeerTipoDato(1), tdReal);
  EXPECT_EQ(t->LeerTipoDato(2), tdCategoria);
  const std::vector<std::vector<std::string>> esperado{
      {"", "Inf"}, {"2", "3,5"}, {"", "NaN"}, {"", "-Inf"}};
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 2; ++j)
      EXPECT_EQ(Celda(*t, i, j), esperado[i - 1][j - 1]) << i << "," << j;
}

TEST_F(RResultTable, AnOffsetLeavesTheFirstColumnsAlone) {
  TablaDePrueba t(3, 1);
  for (int j = 1; j <= 3; ++j) t->grabarceldadirecta(Row{1}, Col{j}, "7");
  // With an offset of 3, file column k lands in table column 3 + k: "a" in 4 and "b" in 5, so the
  // table grows from three columns to five.
  Leer(*t, "a\tb\n1\t2\n", 3, false);
  ASSERT_EQ(t->LeerNroCampos(), 5);
  for (int j = 1; j <= 3; ++j) EXPECT_EQ(Celda(*t, 1, j), "7");
  EXPECT_EQ(t->LeerEtiqueta(4), "a");
  EXPECT_EQ(Celda(*t, 1, 4), "1");
  EXPECT_EQ(Celda(*t, 1, 5), "2");
}

TEST_F(RResultTable, RowsLandInTheListedRowsOrElseInTheActiveRowsInOrder) {
  const auto tabla = [] {
    // Rows 2 and 3 are switched off, which leaves 1, 4 and 5 active. Each block needs a fresh
    // table because reading fills it.
    auto t = std::make_unique<TablaDePrueba>(2, 5);
    (*t)->SetFilaSeleccionada(2, false);
    (*t)->SetFilaSeleccionada(3, false);
    return t;
  };
  {
    auto t = tabla();
    Leer(**t, "v\n10\n20\n30\n", 0, false);
    std::vector<std::string> columna;
    for (int i = 1; i <= 5; ++i) columna.push_back(Celda(**t, i, 1));
    // Without a row list the values go down the active rows: 10 to row 1, 20 to row 4, 30 to row
    // 5.
    EXPECT_EQ(columna, (std::vector<std::string>{"10", "", "", "20", "30"}));
  }
  {
    auto t = tabla();
    TVectorEntero filas;
    filas.Setvalue(1, 3);
    filas.Setvalue(2, 7);  // beyond the table: it grows
    // The list wins over the active state: 10 goes to row 3 although it is switched off. The list
    // has two entries for three values, so 30 is written nowhere.
    Leer(**t, "v\n10\n20\n30\n", 0, false, nullptr, nullptr, &filas);
    ASSERT_EQ((*t)->LeerNroRegistros(), 7);
    EXPECT_EQ(Celda(**t, 3, 1), "10");
    EXPECT_EQ(Celda(**t, 7, 1), "20");
    for (const int i : {1, 2, 4, 5, 6}) EXPECT_EQ(Celda(**t, i, 1), "") << i;
  }
}

TEST_F(RResultTable, ReplaceModeMatchesLabelsAndNeverWritesTheCaseColumn) {
  TablaDePrueba t(2, 2);
  t->GrabarEtiqueta(1, "Altura");
  t->GrabarTipoDato(1, tdCategoria);
  t->grabarceldadirecta(Row{1}, Col{2}, "keep");
  const std::vector<std::string> clases{"numeric", "factor", "numeric"};
  // "altura" matches column 1, so its class "numeric" is ignored. The other two labels match
  // nothing and are appended after the two existing columns, as 3 and 4.
  Leer(*t, "altura\tNuevo\tCaso\n1.25\tq\t9\n2\tr\t8\n", 0, true, &clases);
  ASSERT_EQ(t->LeerNroCampos(), 4);
  EXPECT_EQ(t->LeerEtiqueta(1), "Altura");  // found ignoring case, its type kept
  EXPECT_EQ(t->LeerTipoDato(1), tdCategoria);
  EXPECT_EQ(Celda(*t, 1, 1), "1.25");
  EXPECT_EQ(Celda(*t, 1, 2), "keep");
  EXPECT_EQ(t->LeerEtiqueta(3), "Nuevo");
  EXPECT_EQ(t->LeerTipoDato(3), tdCategoria);
  EXPECT_EQ(Celda(*t, 2, 3), "r");
  EXPECT_EQ(t->LeerEtiqueta(4), "Caso");
  EXPECT_EQ(Celda(*t, 1, 4), "9");
  // Column 0 holds the case number. The file's "Caso" became column 4, so row 1 still shows 1 here
  // and not 9.
  EXPECT_EQ(t->LeerCelda(Row{1}, Col{0}), "1");
}

TEST_F(RResultTable, LabelItemsGiveLabelsAndDecimals) {
  struct Caso {
    std::string item, etiqueta;
    int decimales;
  };
  // An item is a label, a semicolon and the decimals. Without a number the column gets 6 decimals,
  // and with an unreadable one it gets 2.
  const Caso casos[] = {{"Pearson r;4", "Pearson r", 4},
                        {";Media;2,6", "Media", 3},  // a badly written number is repaired
                        {"p-valor", "p-valor", 6},
                        {"Error;x", "Error", 2}};
  for (const bool reemplazar : {false, true}) {
    for (const Caso& caso : casos) {
      TablaDePrueba t;
      const std::vector<std::string> etiquetas{caso.item};
      const std::vector<std::string> clases{"numeric"};
      // A number with decimals, which the cell writer alone would give 2 decimals.
      Leer(*t, "v\n1.5\n", 0, reemplazar, &clases, &etiquetas);
      // The column is found by its label, so the check does not depend on where each mode puts it.
      const int j = t->IndiceDe(caso.etiqueta, 2);
      ASSERT_GE(j, 1) << caso.item;
      EXPECT_EQ(t->LeerDecimales(j), caso.decimales) << caso.item << " " << reemplazar;
    }
  }
}

TEST_F(RResultTable, AOneColumnResultInANewTableLeavesOneColumnButNeverDropsData) {
  {
    TablaDePrueba t;
    Leer(*t, "r\n1\n", 0, false);
    EXPECT_EQ(t->LeerNroCampos(), 1);
    EXPECT_EQ(t->LeerEtiqueta(1), "r");
  }
  {
    TablaDePrueba t;
    // This value in column 2 is the only difference from the block above, and it is what keeps the
    // second column from being dropped.
    t->grabarceldadirecta(Row{1}, Col{2}, "5");
    Leer(*t, "r\n1\n", 0, false);
    EXPECT_EQ(t->LeerNroCampos(), 2);
    EXPECT_EQ(Celda(*t, 1, 2), "5");
  }
}

TEST_F(RResultTable, AFileThatCannotBeOpenedRaises) {
  TablaDePrueba t;
  // The reader is called directly because the helper would create the file first.
  EXPECT_THROW(t->LeerTablaCSV(c.Ruta("no-existe.txt"), ConjuntoDeCaracteres{'\t'}, 0, 0, 0,
                               nullptr, nullptr, nullptr, false),
               ErrorCorvana);
}

}  // namespace r_result_table_reader_test
}  // namespace corvana

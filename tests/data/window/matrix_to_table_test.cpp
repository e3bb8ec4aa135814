// Filling a table from a matrix: the progress caption, the table's name and extension,
// labels, the classification column, number texts against R's 15-digit texts
// (matrix_to_table_reference.R), a missing value as an empty cell, and appending.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/missing_value.h"
#include "core/numeric/stat_matrix.h"
#include "data/table/grilla.h"
#include "data/window/matrix_to_table.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace matrix_to_table_test {

using Textos = std::vector<std::string>;

TEST(MostrarMatriz, EscribeYLuegoAgrega) {
  // With the separator pinned to a point the expected number texts below hold on a machine with
  // any regional settings.
  prueba::ConfiguracionRegionalDePrueba regional{prueba::ConSeparadorDecimal('.')};
  prueba::UiDePrueba ui;
  TStatMatrix m;
  m.dim(3, 2);
  // Each value tests one formatting rule at 15 significant digits. 1e6 / 7 becomes
  // 142857.142857143, and 0.1 + 0.2, which a double holds as 0.30000000000000004, becomes 0.3.
  const double valores[3][2] = {{1.0 / 3, -7}, {2.5, 1e6 / 7}, {MissingValue, 0.1 + 0.2}};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 2; ++j) m.Setvalue(i, j, valores[i - 1][j - 1]);
  // There is one name more than the matrix has columns, because the first labels the
  // classification column that goes in front of them.
  const Textos nombres = {"Sitio", "Shannon", "Simpson"};

  // The table starts with two columns and one row, so the call has to grow it to three columns and
  // three rows.
  prueba::TablaDePrueba t(2, 1);
  mostrarmatriz(*t, m, "Diversidad", "Bosque", &nombres, false);
  EXPECT_EQ(t->FFileName, "Diversidad");
  EXPECT_EQ(t->Fextensionpordefecto, ".CDB2");
  EXPECT_NE(std::find(ui.ui.progreso.begin(), ui.ui.progreso.end(),
                      "FijarTitulo(Inicialzando tabla : Diversidad ...)"),
            ui.ui.progreso.end());
  ASSERT_EQ(t->LeerNroCampos(), 3);
  EXPECT_EQ(t->LeerNroRegistros(), 3);
  for (int j = 1; j <= 3; ++j) EXPECT_EQ(t->LeerEtiqueta(j), nombres[j - 1]);
  EXPECT_EQ(t->LeerTipoDato(1), tdCategoria);
  EXPECT_EQ(t->LeerTipoDato(2), tdReal);
  EXPECT_EQ(t->LeerTipoDato(3), tdReal);
  EXPECT_EQ(prueba::Columna(*t, 1), (Textos{"Bosque", "Bosque", "Bosque"}));
  // R: as.character of the same matrix; NA stays an empty cell.
  EXPECT_EQ(prueba::Columna(*t, 2), (Textos{"0.333333333333333", "2.5", ""}));
  EXPECT_EQ(prueba::Columna(*t, 3), (Textos{"-7", "142857.142857143", "0.3"}));

  // Appending adds three rows below the first three. With no names passed, the labels of the first
  // call must survive, which the check of "Shannon" at the end confirms.
  mostrarmatriz(*t, m, "Diversidad", "Pastizal", nullptr, true);
  EXPECT_EQ(t->LeerNroRegistros(), 6);
  EXPECT_EQ(prueba::Columna(*t, 1),
            (Textos{"Bosque", "Bosque", "Bosque", "Pastizal", "Pastizal", "Pastizal"}));
  EXPECT_EQ(prueba::Columna(*t, 2),
            (Textos{"0.333333333333333", "2.5", "", "0.333333333333333", "2.5", ""}));
  EXPECT_EQ(t->LeerEtiqueta(2), "Shannon");
}

TEST(MostrarMatriz, SinAgregarNoQuitaFilas) {
  prueba::ConfiguracionRegionalDePrueba regional{prueba::ConSeparadorDecimal(',')};
  prueba::UiDePrueba ui;
  TStatMatrix m;
  m.dim(2, 1);
  m.Setvalue(1, 1, 1.5);
  m.Setvalue(2, 1, 2);
  // The table has four rows and the matrix only two. Without appending, rows 1 and 2 are
  // overwritten and rows 3 and 4 stay, empty here because nothing filled them.
  prueba::TablaDePrueba t(2, 4);
  mostrarmatriz(*t, m, "T", "x", nullptr, false);
  EXPECT_EQ(t->LeerNroRegistros(), 4);
  // The locale's decimal separator.
  EXPECT_EQ(prueba::Columna(*t, 2), (Textos{"1,5", "2", "", ""}));
}

}  // namespace matrix_to_table_test
}  // namespace corvana

// The status line of a data window: row counts, the current column's type, group labels and
// the summary of the selection in each of its forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/table/grid_column.h"
#include "data/window/status_line.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace status_line_test {

using prueba::ConfiguracionRegionalDePrueba;
using prueba::ConSeparadorDecimal;
using prueba::TablaDePrueba;

// Gives each test its own table of 3 columns and 10 rows, so types, groups and hidden columns set
// in one test don't reach the next. Members are built in the order declared: the decimal point is
// in force and the UI double exists before the table is created, and both outlive it.
class BarraDeEstadoTest : public ::testing::Test {
 protected:
  ConfiguracionRegionalDePrueba regional_{ConSeparadorDecimal('.')};
  prueba::UiDePrueba ui_;
  TablaDePrueba t_{3, 10};
};

// The last two arguments are all columns and the visible ones, and their difference is the hidden
// count: 5 - 3 = 2. The hidden part drops out when they are equal, and the split of the rows drops
// out when the second argument is 0; with 2 of 10 it reads 8 + (2).
TEST(TextoDeRegistros, LasCuatroFormas) {
  EXPECT_EQ(TextoDeRegistros(10, 0, 5, 3), "Registros: 10*3 [ocultas=2]");
  EXPECT_EQ(TextoDeRegistros(10, 2, 5, 3), "Registros: 10= [ 8 + (2) ]*3 [ocultas=2]");
  EXPECT_EQ(TextoDeRegistros(10, 0, 5, 5), "Registros: 10*5");
  EXPECT_EQ(TextoDeRegistros(10, 2, 5, 5), "Registros: 10= [ 8 + (2) ]*5");
}

// One column hidden out of 3 gives "*2 [ocultas=1]", and one row deselected out of 10 gives 9 +
// (1). The panel puts two spaces before the text that TextoDeRegistros returns.
TEST_F(BarraDeEstadoTest, RegistrosYPosicionSalenDeLaTabla) {
  t_->SetVisible(2, false);
  t_->SetFilaSeleccionada(4, false);
  t_.grilla.SetRow(3);
  t_.grilla.SetCol(2);
  const BarraDeEstado b = CalcularBarraDeEstado(*t_, {});
  EXPECT_EQ(b.PanelReg, "  Registros: 10= [ 9 + (1) ]*2 [ocultas=1]");
  // The row comes before the column: row 3, column 2.
  EXPECT_EQ(b.PanelPos, "3:2;3:2");
  EXPECT_EQ(b.PanelEst, "Editada");
}

TEST_F(BarraDeEstadoTest, ElTipoDeLaColumnaActual) {
  struct Caso {
    TTipoDato tipo;
    const char* texto;
  };
  for (const Caso& c : std::vector<Caso>{{tdEntero, "  Entero"},
                                         {tdReal, "  Real"},
                                         {tdIndefinido, "  Indefinido"},
                                         {tdCategoria, "  Categórica"},
                                         {tdfecha, "  Fecha"}}) {
    t_->GrabarTipoDato(2, c.tipo);
    t_.grilla.SetCol(2);
    EXPECT_EQ(CalcularBarraDeEstado(*t_, {}).PanelTip, c.texto);
  }
  // The case column is no data column: the panel keeps what it showed.
  t_.grilla.SetCol(0);
  // An empty optional means "leave the panel alone", which differs from an empty text that would
  // clear it.
  EXPECT_FALSE(CalcularBarraDeEstado(*t_, {}).PanelTip);
}

TEST_F(BarraDeEstadoTest, LasEtiquetasDeGrupoDeLaSeleccion) {
  t_.grilla.SetCol(1);
  // The selection is given as left, top, right, bottom: columns 1 to 2 and rows 1 to 3. Column 3
  // lies outside, so its group must not count yet.
  t_.grilla.SetSelection({1, 1, 2, 3});
  EXPECT_EQ(CalcularBarraDeEstado(*t_, {}).PanelGrupos, "");
  t_->LeerColumnas(1)->Atributos->grupos = {"Bloque\r\n"};
  t_->LeerColumnas(3)->Atributos->grupos = {"Otro"};
  // Column 2 has no group at this point, and that alone does not make the label "Varios". The line
  // break stored with the name is cut off.
  EXPECT_EQ(CalcularBarraDeEstado(*t_, {}).PanelGrupos, "  Grupo: Bloque  ");
  t_->LeerColumnas(2)->Atributos->grupos = {"Bloque\r\n"};
  EXPECT_EQ(CalcularBarraDeEstado(*t_, {}).PanelGrupos, "  Grupo: Bloque  ");
  t_.grilla.SetSelection({1, 1, 3, 3});
  EXPECT_EQ(CalcularBarraDeEstado(*t_, {}).PanelGrupos, "  Grupo: Varios  ");
}

// The figures agree with the sample 5, 6, 7, 8, 9: the sum is 35 and the deviation is the root of
// 10 / 4. The positions of the extremes count from 1 within the selected block, not from the top
// of the table.
TSummaryGrilla UnaVariable() {
  TSummaryGrilla r;
  r.count = 5;
  r.sum = 35;
  r.mean = 7;
  r.sd = 1.5811388300841898;
  r.min = 5;
  r.max = 9;
  r.p5 = 5.2;
  r.p95 = 8.8;
  r.which_min = 1;
  r.which_max = 5;
  r.decimals = 2;
  r.variablesseleccionadas = 1;
  return r;
}

TEST_F(BarraDeEstadoTest, UnaVariableNumericaConSusBotonesYLasFilasDeSusExtremos) {
  // Rows 5 to 9 are selected: the positions 1 and 5 in the block are rows 5 and 9.
  t_.grilla.SetSelection({1, 5, 1, 9});
  const BarraDeEstado b = CalcularBarraDeEstado(*t_, UnaVariable());
  // With 2 decimals in the summary, the mean gets one more (7.000) and the other figures keep two.
  EXPECT_EQ(b.PanelSuma,
            "  n=5   Suma = 35.00   Media = 7.000   D.E. = 1.58   Min = 5.00   Max = 9.00   "
            "P05 = 5.20   P95 = 8.80   ");
  EXPECT_TRUE(b.Panel3);
  EXPECT_FALSE(b.Panel4);
  // Top row plus position minus one: 5 + 1 - 1 = 5 here, and 5 + 5 - 1 = 9 for the maximum.
  EXPECT_EQ(b.indiceminimo, 5);
  EXPECT_EQ(b.indicemaximo, 9);
}

TEST_F(BarraDeEstadoTest, LaSumaTieneSeisCifrasYLaMediaLasQueLeQuedan) {
  t_.grilla.SetSelection({1, 1, 1, 5});
  TSummaryGrilla r = UnaVariable();
  r.sum = 123456.789;
  r.mean = 12345.6789;
  r.sd = 0.25;  // one decimal is left for it, and the half goes to even
  // Six significant digits take precedence over the 2 decimals: the sum has six digits before the
  // point and loses its decimals, while the mean has five and keeps one. Small values such as 5.00
  // are not affected.
  EXPECT_EQ(CalcularBarraDeEstado(*t_, r).PanelSuma,
            "  n=5   Suma = 123457   Media = 12345.7   D.E. = 0.2   Min = 5.00   Max = 9.00   "
            "P05 = 5.20   P95 = 8.80   ");
  // Seven integer digits do not fit in a precision of six, so the text changes to scientific
  // notation.
  EXPECT_EQ(TextoFijo(1234567.0, 6, 0), "1.23457E+6");
  // The value is first rounded to six significant digits, 12.3457, and then filled with zeros up
  // to six decimals.
  EXPECT_EQ(TextoFijo(12.3456789, 6, 6), "12.345700");
}

TEST_F(BarraDeEstadoTest, VariasVariablesSinPercentilesNiBotones) {
  t_.grilla.SetSelection({1, 1, 2, 5});
  TSummaryGrilla r;
  r.count = 10;
  r.variablesseleccionadas = 2;
  r.sum = 55;
  r.mean = 5.5;
  r.sd = 3.0276503540974917;
  r.min = 1;
  r.max = 10;
  r.which_min = 1;
  r.which_max = 10;
  const BarraDeEstado b = CalcularBarraDeEstado(*t_, r);
  EXPECT_EQ(b.PanelSuma,
            "  n=10   Variables = 2   Suma = 55   Media = 5.5   D.E. = 3   Min = 1   Max = 10   ");
  EXPECT_FALSE(b.Panel3);
  // The positions 1 and 10 are set in the summary, but with two columns selected they do not name
  // a row, so both indices are reset to -1.
  EXPECT_EQ(b.indiceminimo, -1);
  EXPECT_EQ(b.indicemaximo, -1);
}

TEST_F(BarraDeEstadoTest, UnaColumnaCategoricaMuestraElConteoPorDebajoDe500Categorias) {
  t_->GrabarTipoDato(1, tdCategoria);
  t_.grilla.SetSelection({1, 1, 1, 10});
  TSummaryGrilla r;
  r.numerico = false;
  r.count = 7;
  r.variablesseleccionadas = 1;
  // 499 and 500 sit on either side of the limit. At 500 only Panel4 goes off; the text still gives
  // the number of categories.
  for (int categorias : {3, 499, 500}) {
    r.categorias = categorias;
    const BarraDeEstado b = CalcularBarraDeEstado(*t_, r);
    EXPECT_EQ(b.PanelSuma, "  n = 7   Categorías = " + std::to_string(categorias) + "   ");
    EXPECT_EQ(b.Panel4, categorias < 500) << categorias;
    // A selection that is not numeric leaves the extremes where they were.
    EXPECT_FALSE(b.indiceminimo);
  }
}

TEST_F(BarraDeEstadoTest, FechasOtrasSeleccionesYNada) {
  t_->GrabarTipoDato(2, tdfecha);
  t_.grilla.SetSelection({2, 1, 2, 10});
  TSummaryGrilla r;
  r.numerico = false;
  r.count = 4;
  r.FechaInicial = 45000;  // 15 March 2023
  r.FechaFinal = 45010;
  EXPECT_EQ(CalcularBarraDeEstado(*t_, r).PanelSuma, "  n = 4  [15/03/2023 - 25/03/2023]  ");
  // The summary still holds both dates, so the range disappears only because the selection now
  // spans two columns of different types.
  t_.grilla.SetSelection({1, 1, 2, 10});
  r.count = 6;
  EXPECT_EQ(CalcularBarraDeEstado(*t_, r).PanelSuma, "  n = 6 ");
  r.count = 0;
  EXPECT_EQ(CalcularBarraDeEstado(*t_, r).PanelSuma, "");
  // A default summary counts as numeric, so with nothing counted the text is empty and the indices
  // are still reset to -1, unlike the non-numeric case, which leaves them unset.
  const TSummaryGrilla vacio;
  const BarraDeEstado b = CalcularBarraDeEstado(*t_, vacio);
  EXPECT_EQ(b.PanelSuma, "");
  EXPECT_EQ(b.indiceminimo, -1);
}

}  // namespace status_line_test
}  // namespace corvana

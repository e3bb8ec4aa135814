// What the data window's row and column commands do to the table: the count the new-rows
// dialog's text gives, deleting the selected columns in one undo step, alignment, decimals,
// colouring whole columns, whole rows or a block, and grouping columns.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/errors.h"
#include "data/analysis_services.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "data/table/undo.h"
#include "data/window/row_column_commands.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace row_column_commands_test {

using prueba::Columna;
using prueba::ComprobarForma;
using prueba::Etiquetas;
using prueba::LlenarConRotulos;
using prueba::TablaDePrueba;

using Textos = std::vector<std::string>;

// A selector that records the labels taken out of its lists.
class SelectorQueAnota final : public SelectorDeVariables {
 public:
  // The selector keeps a reference to the caller's list, so that list must outlive it.
  explicit SelectorQueAnota(Textos& quitadas) : quitadas_(quitadas) {}
  void BtnResetClick() override {}
  // Labels are kept in call order, which lets a test check that columns are taken out from right
  // to left.
  void eliminardelaslistas(const std::string& etiqueta) override { quitadas_.push_back(etiqueta); }

 private:
  Textos& quitadas_;
};

// A table of `columnas` categorical columns A, B, ... by `filas` rows, with its selection.
struct Tabla {
  Tabla(int columnas, int filas) : t(columnas, filas) { LlenarConRotulos(*t); }
  // The rectangle is given column first: left, top, right, bottom.
  void Seleccionar(int izquierda, int arriba, int derecha, int abajo) {
    t->Setselection({izquierda, arriba, derecha, abajo});
  }
  TablaDePrueba t;
};

// Whole numbers below 1 are raised to 1, so "0" and "-3" both give one row. A result of 0 is kept
// for text that is no number, and "1,5" is one of those while the decimal separator is a point.
TEST(FilasNuevasPedidas, UnNumeroEnteroDaAlMenosUnaFilaYOtroTextoNinguna) {
  prueba::ConfiguracionRegionalDePrueba punto(prueba::ConSeparadorDecimal('.'));
  const struct {
    const char* texto;
    int filas;
  } casos[] = {{"3", 3}, {" 12 ", 12}, {"0", 1}, {"-3", 1}, {"abc", 0}, {"", 0}, {"1,5", 0}};
  for (const auto& c : casos) EXPECT_EQ(FilasNuevasPedidas(c.texto), c.filas) << c.texto;
}

// Unlike "1,5", the text "1.5" does read as a number here, so it does not give 0 but reaches the
// integer conversion, which throws.
TEST(FilasNuevasPedidas, UnNumeroConFraccionLoRechazaLaConversionAEntero) {
  prueba::ConfiguracionRegionalDePrueba punto(prueba::ConSeparadorDecimal('.'));
  try {
    (void)FilasNuevasPedidas("1.5");
    // Reached only if nothing was thrown; without it the test would pass when the error is
    // missing.
    FAIL() << "no conversion error";
  } catch (const ErrorDeConversion& e) {
    EXPECT_STREQ(e.what(), "'1.5' is not a valid integer value");
  }
}

// Selecting all of A, B, C deletes C, then B, and keeps A as the last column. With B hidden among
// four, D, C and A go, since the hidden B still counts as a remaining column.
TEST(EliminarColumnasSeleccionadas, DeDerechaAIzquierdaSinBorrarLaUltimaNiLasOcultas) {
  const struct {
    int columnas;
    int izquierda, derecha;
    int oculta;  // 0: none hidden
    Textos quedan;
    Textos quitadas;  // from each selector, in order
  } casos[] = {
      {3, 1, 3, 0, {"A"}, {"C", "B"}},
      {4, 2, 3, 0, {"A", "D"}, {"C", "B"}},
      {4, 1, 4, 2, {"B"}, {"D", "C", "A"}},
      {1, 1, 1, 0, {"A"}, {}},
  };
  for (const auto& c : casos) {
    Tabla tabla(c.columnas, 3);
    TGrilla& t = *tabla.t;
    t.GrabarNroCampos(c.columnas);  // the grid starts with two
    Textos analisis, datos;
    // The test owns both selectors. The checks below are EXPECT and not ASSERT, so a failed one
    // still reaches the deletes at the end of the loop body.
    t.MiPSelvar = new SelectorQueAnota(analisis);
    t.MiDSelvar = new SelectorQueAnota(datos);
    if (c.oculta) t.SetVisible(c.oculta, false);
    t.SetTopRow(2);
    t.SetLeftCol(1);
    tabla.Seleccionar(c.izquierda, 1, c.derecha, 3);
    // Counted after the setup, so that only steps added by the command itself make a difference.
    const int pasos = t.UndobufferList->Count();
    EliminarColumnasSeleccionadas(t);
    EXPECT_EQ(Etiquetas(t), c.quedan) << c.columnas << " " << c.izquierda << "-" << c.derecha;
    EXPECT_EQ(analisis, c.quitadas);
    EXPECT_EQ(datos, c.quitadas);
    // One step is expected however many columns go, even in the last case, where the only column
    // is kept and nothing is deleted.
    EXPECT_EQ(t.UndobufferList->Count(), pasos + 1);
    EXPECT_EQ(t.GetTopRow(), 2);
    EXPECT_TRUE(tabla.t.grilla.visible);
    ComprobarForma(t);
    delete t.MiPSelvar;
    delete t.MiDSelvar;
    // The table lives until the end of this iteration, so it must not be left holding pointers to
    // the deleted selectors.
    t.MiPSelvar = t.MiDSelvar = nullptr;
  }
}

TEST(EliminarColumnasSeleccionadas, UnDeshacerDevuelveTodasLasColumnasConSusCeldas) {
  Tabla tabla(4, 3);
  TGrilla& t = *tabla.t;
  tabla.Seleccionar(2, 1, 3, 3);
  EliminarColumnasSeleccionadas(t);
  // Stops here if the deletion did not happen, as the undo checks below would otherwise prove
  // nothing.
  ASSERT_EQ(Etiquetas(t), (Textos{"A", "D"}));
  t.Undo();
  EXPECT_EQ(Etiquetas(t), (Textos{"A", "B", "C", "D"}));
  EXPECT_EQ(Columna(t, 2), (Textos{"f1c2", "f2c2", "f3c2"}));
  EXPECT_EQ(Columna(t, 3), (Textos{"f1c3", "f2c3", "f3c3"}));
  ComprobarForma(t);
}

TEST(AlinearSeleccion, ElTagEligeLaAlineacionDeLasColumnasVisibles) {
  const struct {
    int tag;
    std::optional<TAlignment> alineacion;
  } casos[] = {{1, taLeftJustify}, {2, taCenter}, {3, taRightJustify}, {0, {}}, {4, {}}};
  for (const auto& c : casos) {
    Tabla tabla(4, 2);
    TGrilla& t = *tabla.t;
    // Every column starts right aligned, so for tag 3 the expected alignment equals the starting
    // one and only the edited flag shows that the command acted.
    for (int j = 1; j <= 4; ++j) t.GrabarAlineacion(j, taRightJustify);
    t.GrabarAlineacion(1, taCenter);
    t.SetVisible(3, false);
    // Cleared after the setup so that the flag checked below can come only from the command. Tags
    // 0 and 4 must leave it false.
    t.SetEditada(false);
    // The selection spans columns 2 and 3, but 3 is hidden, so column 2 is the only one that may
    // change.
    tabla.Seleccionar(2, 1, 3, 1);
    AlinearSeleccion(t, c.tag);
    const TAlignment esperada = c.alineacion.value_or(taRightJustify);
    EXPECT_EQ(t.LeerAlineacion(1), taCenter) << c.tag;
    EXPECT_EQ(t.LeerAlineacion(2), esperada) << c.tag;
    EXPECT_EQ(t.LeerAlineacion(3), taRightJustify) << "hidden, tag " << c.tag;
    EXPECT_EQ(t.LeerAlineacion(4), taRightJustify) << c.tag;
    EXPECT_EQ(t.FEditada, c.alineacion.has_value()) << c.tag;
  }
}

TEST(AlineacionMarcada, LaDeLaColumnaActualSoloConUnaColumnaSeleccionada) {
  Tabla tabla(3, 2);
  TGrilla& t = *tabla.t;
  t.GrabarAlineacion(2, taCenter);
  t.setCol(2);
  tabla.Seleccionar(2, 1, 2, 2);
  EXPECT_EQ(AlineacionMarcada(t), taCenter);
  // The current column is still 2, but with two columns selected there is no single alignment to
  // mark.
  tabla.Seleccionar(2, 1, 3, 2);
  EXPECT_EQ(AlineacionMarcada(t), std::nullopt);
}

// Column 1 integer, 2 real with 2 decimals, 3 real hidden, 4 categorical.
struct TablaDeDecimales : Tabla {
  TablaDeDecimales() : Tabla(4, 2) {
    // The qualifier is needed because the new local name already hides the member within its own
    // initializer.
    TGrilla& t = *this->t;
    prueba::LlenarColumna(t, 1, tdEntero, {"1", "22"});
    prueba::LlenarColumna(t, 2, tdReal, {"1.5", "22.25"});
    prueba::LlenarColumna(t, 3, tdReal, {"3.5", "4.5"});
    t.GrabarDecimales(2, 2);
    t.GrabarDecimales(3, 2);
    t.SetVisible(3, false);
    // A width of 5 is narrower than the contents need, so any fitting of a column shows up as a
    // width above 5.
    for (int j : {1, 2, 4}) t.SetAnchoColumna(j, 5);
    // The selection includes the hidden column 3, which the commands are expected to skip.
    Seleccionar(1, 1, 4, 2);
  }
  std::vector<int> Decimales() const {
    std::vector<int> d;
    for (int j = 1; j <= 4; ++j) d.push_back(t.tabla->LeerDecimales(j));
    return d;
  }
};

TEST(Decimales, ElSubmenuCambiaSoloLasRealesYAjustaElAnchoSoloSiCrecieron) {
  {
    TablaDeDecimales d;
    const int entero = d.t->LeerDecimales(1);
    FijarDecimalesDeSeleccion(*d.t, 4);
    EXPECT_EQ(d.Decimales(), (std::vector<int>{entero, 4, 2, d.t->LeerDecimales(4)}));
    EXPECT_GT(d.t->getAnchoColumna(2), 5);
    // The integer column gains no decimals, so the submenu command leaves its width alone too.
    EXPECT_EQ(d.t->getAnchoColumna(1), 5);
  }
  {
    TablaDeDecimales d;
    FijarDecimalesDeSeleccion(*d.t, 1);
    EXPECT_EQ(d.t->LeerDecimales(2), 1);
    EXPECT_EQ(d.t->getAnchoColumna(2), 5) << "fewer decimals keep the width";
  }
}

TEST(Decimales, UnoMasSinTopeAjustaCadaAnchoYUnoMenosParaEnCero) {
  TablaDeDecimales d;
  TGrilla& t = *d.t;
  const int entero = t.LeerDecimales(1);
  t.GrabarDecimales(2, 12);
  IncrementarDecimales(t);
  EXPECT_EQ(t.LeerDecimales(1), entero);
  EXPECT_EQ(t.LeerDecimales(2), 13);
  EXPECT_EQ(t.LeerDecimales(3), 2) << "hidden";
  // Here the integer column is widened as well, although its decimals did not change, unlike with
  // the submenu command.
  for (int j : {1, 2, 4}) EXPECT_GT(t.getAnchoColumna(j), 5) << "column " << j;

  t.GrabarDecimales(2, 1);
  DisminuirDecimales(t);
  EXPECT_EQ(t.LeerDecimales(2), 0);
  // A second decrease at zero must leave zero and not go negative.
  DisminuirDecimales(t);
  EXPECT_EQ(t.LeerDecimales(2), 0);
  EXPECT_EQ(t.LeerDecimales(1), entero);
  EXPECT_EQ(t.LeerDecimales(3), 2);
}

constexpr TColor kRojo = 0x0000FF;

// Which colours a colouring left: the column colours, the row colours, the coloured cells
// (as "row,column").
struct Colores {
  std::vector<TColor> columnas;
  std::vector<TColor> filas;
  Textos celdas;
  bool operator==(const Colores&) const = default;
};

// Cells are visited row by row, so a block over column 2 in rows 1 and 2 reads "1,2", "2,2". A
// cell's colour is its own: colouring a whole column leaves this list empty.
Colores ColoresDe(const TGrilla& t) {
  Colores c;
  for (int j = 1; j <= t.LeerNroCampos(); ++j) c.columnas.push_back(t.LeerColumnas(j)->Atributos->color);
  for (int i = 1; i <= t.LeerNroRegistros(); ++i) {
    c.filas.push_back(t.GetColorFila(i));
    for (int j = 1; j <= t.LeerNroCampos(); ++j)
      if (t.getcolor(i, j) != clWhite) c.celdas.push_back(std::to_string(i) + "," + std::to_string(j));
  }
  return c;
}

// Selecting the whole table satisfies both the column and the row case, and the column case wins:
// columns 1 and 2 turn red and no row does. The hidden column 3 stays white, yet whole rows are
// coloured as rows even though they cross it.
TEST(ColorearSeleccion, ColumnasEnterasFilasEnterasOUnBloqueEnUnPaso) {
  const TColor b = clWhite;
  const struct {
    const char* caso;
    TGridRect seleccion;
    Colores esperados;
  } casos[] = {
      // Three columns by three rows; column 3 is hidden.
      {"whole columns", {1, 1, 2, 3}, {{kRojo, kRojo, b}, {b, b, b}, {}}},
      {"whole table", {1, 1, 3, 3}, {{kRojo, kRojo, b}, {b, b, b}, {}}},
      {"whole rows", {1, 2, 3, 3}, {{b, b, b}, {b, kRojo, kRojo}, {}}},
      {"block", {2, 1, 3, 2}, {{b, b, b}, {b, b, b}, {"1,2", "2,2"}}},
  };
  for (const auto& c : casos) {
    Tabla tabla(3, 3);
    TGrilla& t = *tabla.t;
    t.SetVisible(3, false);
    t.Setselection(c.seleccion);
    const int pasos = t.UndobufferList->Count();
    ColorearSeleccion(t, kRojo);
    EXPECT_EQ(ColoresDe(t), c.esperados) << c.caso;
    EXPECT_EQ(t.UndobufferList->Count(), pasos + 1) << c.caso;
    EXPECT_TRUE(t.FEditada) << c.caso;
  }
}

TEST(ColorearSeleccion, DeshacerDevuelveLosColoresDeColumnasYCeldas) {
  // The first rectangle covers every row of columns 1 and 2 and so colours columns; the second
  // stops at row 2 and colours single cells.
  for (const TGridRect seleccion : {TGridRect{1, 1, 2, 3}, TGridRect{2, 1, 3, 2}}) {
    Tabla tabla(3, 3);
    TGrilla& t = *tabla.t;
    const Colores antes = ColoresDe(t);
    t.Setselection(seleccion);
    ColorearSeleccion(t, kRojo);
    // Without a visible change first, an undo that does nothing would pass the comparison below.
    ASSERT_NE(ColoresDe(t), antes);
    t.Undo();
    EXPECT_EQ(ColoresDe(t), antes) << seleccion.Left << "," << seleccion.Top;
  }
}

TEST(AgruparSeleccion, LasColumnasVisiblesSeleccionadasSeSumanAlGrupoConSuColor) {
  Tabla tabla(4, 2);
  TGrilla& t = *tabla.t;
  // An earlier group on column 2 shows that the new name is added after the existing ones and does
  // not replace them.
  t.LeerColumnas(2)->Atributos->grupos = {"previo"};
  t.SetVisible(3, false);
  t.SetEditada(false);
  tabla.Seleccionar(2, 1, 4, 2);
  AgruparSeleccion(t, "Medidas", kRojo);
  const auto grupos = [&t](int j) { return t.LeerColumnas(j)->Atributos->grupos; };
  EXPECT_EQ(grupos(1), Textos{});
  EXPECT_EQ(grupos(2), (Textos{"previo", "Medidas"}));
  EXPECT_EQ(grupos(3), Textos{});
  EXPECT_EQ(grupos(4), Textos{"Medidas"});
  EXPECT_EQ(ColoresDe(t).columnas, (std::vector<TColor>{clWhite, kRojo, clWhite, kRojo}));
  EXPECT_TRUE(t.FEditada);
}

}  // namespace row_column_commands_test
}  // namespace corvana

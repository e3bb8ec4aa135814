// Categorising numeric columns by intervals against a scripted categorisation dialog: what
// the dialog is shown with, where the categories are written, how numeric codes are
// numbered, the description of the intervals, and a Cancel in the middle of several columns.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/missing_value.h"
#include "data/table/grilla.h"
#include "data/window/categorise_intervals.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/category_dialog_doubles.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace categorise_intervals_test {

using prueba::Columna;
using prueba::Etiquetas;
using prueba::LlenarColumna;
using V = std::vector<std::string>;

// Three intervals with limits 10 and 20: C1 up to 10, C2 up to 20, C3 above.
std::string TresIntervalos(double x) {
  // The missing value is answered before any comparison, with the empty text that later has to
  // appear as an empty cell. The comparisons below then see numbers only.
  if (!EsValido(x)) return "";
  // Each upper limit belongs to its own interval: exactly 10 gives C1 and exactly 20 gives C2, in
  // step with the "(10..20]" that the description test expects.
  return x <= 10 ? "C1" : x <= 20 ? "C2" : "C3";
}

// Builds the answer that the scripted dialog gives back. With the defaults no target is named and
// nothing may be overwritten, so the categories have to go into a new column.
CategorizacionElegida Eleccion(std::string destino = "", bool sobreescribir = false) {
  CategorizacionElegida e;
  e.ListaCol = std::move(destino);
  e.cbSobreescribir = sobreescribir;
  e.LCategorias = {"C1", "C2", "C3"};
  // The third limit closes the list but separates nothing: values above 30, such as 40, are still
  // C3, and the description writes "Máximo" in its place.
  e.LLimites = {"10", "20", "30"};
  return e;
}

class CategorizarPorIntervalosTest : public ::testing::Test {
 protected:
  // Columns: A integer 5, 15, 25, (empty), 40; B categorical; C real.
  void SetUp() override {
    // Through TresIntervalos this column gives C1, C2, C3, an empty cell and C3, so one column
    // covers each interval and the missing value.
    LlenarColumna(*t_, 1, tdEntero, {"5", "15", "25", "", "40"});
    LlenarColumna(*t_, 2, tdCategoria, {"x", "y", "x", "y", "x"});
    LlenarColumna(*t_, 3, tdReal, {"1.5", "2.5", "3.5", "4.5", "5.5"});
    t_->GrabarEtiqueta(1, "Peso");
    t_->GrabarEtiqueta(2, "Zona");
    t_->GrabarEtiqueta(3, "Talla");
    // This decides the category of each value. The answers are queued separately in respuestas,
    // and a test that queues none gets a Cancel.
    dialogos_.categorizacion.porValor = TresIntervalos;
  }
  void Categorizar(int desde, int hasta) {
    // The selection is given as left column, top row, right column, bottom row, here over the full
    // height of the table.
    t_->Setselection({desde, 1, hasta, t_->LeerNroRegistros()});
    ActionCategorizarPorIntervalosExecute(*t_, [this] { ++reinicios_; });
  }

  // Members are built in this order and destroyed in reverse, so the decimal separator, the
  // recording interface and the scripted dialogs are in place before the table exists and outlast
  // it.
  prueba::ConfiguracionRegionalDePrueba regional_{prueba::ConSeparadorDecimal('.')};
  prueba::UiDePrueba ui_;
  prueba::DialogosDeCategoriasDePrueba dialogos_;
  prueba::TablaDePrueba t_{3, 5};
  int reinicios_ = 0;
};

TEST_F(CategorizarPorIntervalosTest, TheDialogIsShownTheActiveRowsRangeAndThePreview) {
  // Without row 5 the maximum falls from 40 to 25. Row 4 has no value but is active, so it still
  // counts among the four rows checked below.
  t_->SetFilaSeleccionada(5, false);  // the largest value, 40, is inactive
  Categorizar(1, 1);
  ASSERT_EQ(dialogos_.categorizacion.pedidos.size(), 1u);
  const PedidoDeCategorizacion& p = dialogos_.categorizacion.pedidos[0];
  EXPECT_EQ(p.LaGrilla, t_.tabla.get());
  EXPECT_EQ(p.LaVariable, 1);
  // The proposed targets hold the categorical column only; the integer source and the real column
  // are left out.
  EXPECT_EQ(p.ListaCol, V{"Zona"});
  EXPECT_EQ(p.TextoDeListaCol, "CATPeso");
  EXPECT_EQ(p.minimo, 5);
  EXPECT_EQ(p.maximo, 25);
  EXPECT_EQ(V({p.EdMin, p.EdMax, p.EdMin1, p.EdMax1}), V({"5", "25", "5", "25"}));
  // Four active rows: round(log2 5) = 2.
  EXPECT_EQ(p.EFijo, 2);
  EXPECT_EQ(p.SpinEditCatProb, 4);
  EXPECT_EQ(p.MaximoDeClases, 4);
  // The preview has one row for each active row, including the one without a value.
  EXPECT_EQ(dialogos_.categorizacion.filasDeLaVista, std::vector<int>{4});
  EXPECT_EQ(dialogos_.categorizacion.etiquetasDeLaVista, V{"CATPeso"});
  // Cancelled: nothing written.
  EXPECT_EQ(t_->LeerNroCampos(), 3);
  EXPECT_EQ(reinicios_, 0);
}

TEST_F(CategorizarPorIntervalosTest, ThePreviewCopiesTheSourceAndCutsItsLabel) {
  // Forty characters exceed the limit of 35 both alone and behind "CAT", so both labels of the
  // preview have to be cut.
  const std::string largo(40, 'x');
  t_->GrabarEtiqueta(1, largo);
  t_->GrabarAlineacion(1, taCenter);
  t_->GrabarValorPerdido(1, "-9");
  t_->GrabarDecimales(1, 3);
  TGrilla* vista = nullptr;
  std::vector<TTipoDato> tipos;
  std::vector<std::string> descripcion;
  // Replaces the scripted dialog, for this test, by one that inspects the preview while it is open
  // and then cancels. The lambdas hold references to the locals above, which is valid because
  // Categorizar runs before the test returns.
  RegistroDeGestion().TFormACategoria = [&] {
    struct Mirar final : DialogoCategorizar {
      std::function<void(const PedidoDeCategorizacion&)> f;
      std::optional<CategorizacionElegida> Ejecutar(const PedidoDeCategorizacion& p) override {
        f(p);
        return std::nullopt;
      }
    };
    auto d = std::make_unique<Mirar>();
    d->f = [&](const PedidoDeCategorizacion& p) {
      // The pointer is kept only for the null check after the run. Everything else is copied out
      // here, so the test doesn't depend on the preview outliving the dialog.
      vista = p.GrillaCate;
      // Column 1 of the preview is the copy of the source and column 2 the one for the categories.
      for (int k = 1; k <= 2; ++k) {
        tipos.push_back(vista->LeerTipoDato(k));
        descripcion.push_back(vista->LeerEtiqueta(k) + "|" + std::to_string(vista->LeerAlineacion(k)) +
                              "|" + vista->LeerValorPerdido(k) + "|" +
                              std::to_string(vista->LeerDecimales(k)));
      }
      // Added after the loop, so the list ends with the name of the copied column, which must
      // equal the source's own.
      descripcion.push_back(vista->LeerNombre(1));
    };
    return d;
  };
  Categorizar(1, 1);
  ASSERT_NE(vista, nullptr);
  EXPECT_EQ(tipos, (std::vector<TTipoDato>{tdEntero, tdCategoria}));
  const std::string centro = std::to_string(taCenter);
  // "CAT" and the label, cut to 35 characters.
  EXPECT_EQ(descripcion, V({std::string(35, 'x') + "|" + centro + "|-9|3",
                            "CAT" + std::string(32, 'x') + "|" + centro + "|-9|3",
                            t_->LeerNombre(1)}));
}

// For example, 7 active rows give log2 8 = 3, and 100 give log2 101 = 6.66, rounded to 7. A single
// row gives 1, which is raised to 2: the lower bound wins over the number of rows.
TEST_F(CategorizarPorIntervalosTest, TheProposedNumberOfIntervalsFollowsTheActiveRows) {
  struct Caso {
    int activas;
    int intervalos;
  };
  // round(log2(a + 1)), within 2 ... a.
  for (const Caso c : {Caso{7, 3}, Caso{100, 7}, Caso{1, 2}, Caso{2, 2}, Caso{15, 4}}) {
    // Three more rows are added and made inactive. With 2 active rows, counting all five would
    // propose round(log2 6) = 3 instead of 2.
    prueba::TablaDePrueba t(1, c.activas + 3);
    LlenarColumna(*t, 1, tdReal, V(static_cast<std::size_t>(c.activas + 3), "1"));
    for (int i = c.activas + 1; i <= c.activas + 3; ++i) t->SetFilaSeleccionada(i, false);
    VistaDeCategorizacion vista;
    // The request is prepared directly, without a dialog or a selection.
    const PedidoDeCategorizacion p = PrepararCategorizacion(*t, 1, vista);
    EXPECT_EQ(p.EFijo, c.intervalos) << c.activas;
    EXPECT_EQ(vista.Tabla().LeerNroRegistros(), c.activas) << c.activas;
  }
}

TEST_F(CategorizarPorIntervalosTest, TheCategoriesGoIntoANewColumnAfterTheSourceWithTheirDescription) {
  // Row 2 holds 15, the only value in C2. The description below still lists C2, so it follows the
  // intervals chosen and not the categories found in the cells.
  t_->SetFilaSeleccionada(2, false);
  dialogos_.categorizacion.respuestas.push_back(Eleccion());
  // Inserting a column must not scroll the table, so a top row other than the first is set and
  // checked again at the end.
  t_->SetTopRow(3);
  Categorizar(1, 1);
  EXPECT_EQ(Etiquetas(*t_), V({"Peso", "CATPeso", "Zona", "Talla"}));
  // The inactive row stays empty, as does the row without a value.
  EXPECT_EQ(Columna(*t_, 2), V({"C1", "", "C3", "", "C3"}));
  EXPECT_EQ(t_->LeerTipoDato(2), tdCategoria);
  EXPECT_EQ(t_->leerDescripcion(2),
            "Categorización de [Peso]\r\n\r\n"
            "C1=[Mínimo..10]\r\n"
            "C2=(10..20]\r\n"
            "C3=(20..Máximo]\r\n");
  EXPECT_EQ(reinicios_, 1);
  EXPECT_EQ(t_->GetTopRow(), 3);
  prueba::ComprobarForma(*t_);
}

TEST_F(CategorizarPorIntervalosTest, TheTargetColumn) {
  struct Caso {
    const char* nombre;
    std::string destino;
    bool sobreescribir;
    int fuente;
    V etiquetas;
    int columnaEscrita;
  };
  // Without a usable target the new column goes right after the source. Overwriting needs both an
  // existing label and the flag; it then keeps the column's place and gives it the new label, so
  // the table stays at three columns.
  const std::vector<Caso> casos = {
      {"last column appends", "", false, 3, {"Peso", "Zona", "Talla", "CATTalla"}, 4},
      {"other column inserts", "", false, 1, {"Peso", "CATPeso", "Zona", "Talla"}, 2},
      {"an existing name, case ignored, overwritten", "zONA", true, 1, {"Peso", "CATPeso", "Talla"}, 2},
      {"an existing name without overwriting", "Zona", false, 1,
       {"Peso", "CATPeso", "Zona", "Talla"}, 2},
      {"Caso is no column", "Caso", true, 1, {"Peso", "CATPeso", "Zona", "Talla"}, 2},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Each case has its own script and table, because a run changes the columns and uses up its
    // answer.
    prueba::DialogosDeCategoriasDePrueba dialogos;
    prueba::TablaDePrueba t(3, 5);
    LlenarColumna(*t, 1, tdEntero, {"5", "15", "25", "", "40"});
    LlenarColumna(*t, 2, tdCategoria, {"x", "y", "x", "y", "x"});
    LlenarColumna(*t, 3, tdReal, {"1.5", "12.5", "3.5", "4.5", "25.5"});
    t->GrabarEtiqueta(1, "Peso");
    t->GrabarEtiqueta(2, "Zona");
    t->GrabarEtiqueta(3, "Talla");
    // Row 4 separates the outcomes: a new column is empty there, while an overwritten one keeps
    // its old "y".
    t->SetFilaSeleccionada(4, false);
    dialogos.categorizacion.porValor = TresIntervalos;
    dialogos.categorizacion.respuestas.push_back(Eleccion(c.destino, c.sobreescribir));
    t->Setselection({c.fuente, 1, c.fuente, 5});
    // An empty callback is passed, so the run has to work without one.
    ActionCategorizarPorIntervalosExecute(*t, {});
    EXPECT_EQ(Etiquetas(*t), c.etiquetas);
    const V escrita = Columna(*t, c.columnaEscrita);
    const V esperada = c.fuente == 3 ? V({"C1", "C2", "C1", "", "C3"})
                       : c.sobreescribir && c.destino == "zONA"
                           ? V({"C1", "C2", "C3", "y", "C3"})  // the inactive row keeps its text
                           : V({"C1", "C2", "C3", "", "C3"});
    EXPECT_EQ(escrita, esperada);
    prueba::ComprobarForma(*t);
  }
}

TEST_F(CategorizarPorIntervalosTest, NumericCodesAscendingAndDescending) {
  struct Caso {
    bool descendente;
    V celdas;
  };
  // Four categories; "I" (below the minimum) has no number and leaves its cell empty.
  const auto cuatro = [](double x) -> std::string {
    if (!EsValido(x)) return "";
    if (x < 10) return "I";
    return x <= 15 ? "C1" : x <= 25 ? "C2" : x <= 35 ? "C3" : "C4";
  };
  for (const Caso& c : {Caso{false, {"", "1", "2", "", "4"}}, Caso{true, {"", "4", "3", "", "1"}}}) {
    prueba::DialogosDeCategoriasDePrueba dialogos;
    prueba::TablaDePrueba t(1, 5);
    LlenarColumna(*t, 1, tdEntero, {"5", "15", "25", "", "40"});
    t->GrabarEtiqueta(1, "Peso");
    dialogos.categorizacion.porValor = cuatro;
    CategorizacionElegida e = Eleccion();
    e.cbNumerica = true;
    e.cbDesendente = c.descendente;
    // "I" stands first in the list but takes no number, so C1 is 1 and the count is four, not
    // five.
    e.LCategorias = {"I", "C1", "C2", "C3", "C4"};
    e.LLimites = {"10", "15", "25", "35", "40"};
    // Four categories are assigned (C3 to no row): codes count down from 4.
    dialogos.categorizacion.respuestas.push_back(e);
    t->Setselection({1, 1, 1, 5});
    ActionCategorizarPorIntervalosExecute(*t, {});
    EXPECT_EQ(t->LeerTipoDato(2), tdEntero);
    EXPECT_EQ(Columna(*t, 2), c.celdas) << c.descendente;
  }
}

TEST_F(CategorizarPorIntervalosTest, EachSelectedColumnInTurnACancelGoesOnWithTheNext) {
  // A, B (categorical, passed over) and C selected; the first dialog cancelled.
  dialogos_.categorizacion.respuestas.push_back(std::nullopt);
  // Answers are used in the order they were queued, so this one reaches the second dialog, which
  // is for C since B opens none.
  dialogos_.categorizacion.respuestas.push_back(Eleccion());
  Categorizar(1, 3);
  ASSERT_EQ(dialogos_.categorizacion.pedidos.size(), 2u);
  EXPECT_EQ(dialogos_.categorizacion.pedidos[0].LaVariable, 1);
  // The cancelled column inserted nothing, so C is still column 3 when its turn comes.
  EXPECT_EQ(dialogos_.categorizacion.pedidos[1].LaVariable, 3);
  EXPECT_EQ(Etiquetas(*t_), V({"Peso", "Zona", "Talla", "CATTalla"}));
  EXPECT_EQ(reinicios_, 1);
}

TEST_F(CategorizarPorIntervalosTest, TwoNeighbouringColumnsEachGetTheirOwnCategories) {
  // The new column after A moves C right: the second dialog must still be about C.
  prueba::TablaDePrueba t(2, 3);
  // Both columns hold the same three numbers in a different order, so categories computed from the
  // wrong column would show up as a different sequence.
  LlenarColumna(*t, 1, tdEntero, {"5", "15", "25"});
  LlenarColumna(*t, 2, tdEntero, {"25", "5", "15"});
  t->GrabarEtiqueta(1, "A");
  t->GrabarEtiqueta(2, "B");
  dialogos_.categorizacion.respuestas.push_back(Eleccion());
  dialogos_.categorizacion.respuestas.push_back(Eleccion());
  t->Setselection({1, 1, 2, 3});
  ActionCategorizarPorIntervalosExecute(*t, {});
  EXPECT_EQ(Etiquetas(*t), V({"A", "CATA", "B", "CATB"}));
  EXPECT_EQ(Columna(*t, 2), V({"C1", "C2", "C3"}));
  EXPECT_EQ(Columna(*t, 4), V({"C3", "C1", "C2"}));
}

TEST_F(CategorizarPorIntervalosTest, WithoutTheDialogNothingHappens) {
  // With the dialog's factory empty, the command has to stop before it adds a column.
  RegistroDeGestion().TFormACategoria = {};
  Categorizar(1, 1);
  EXPECT_EQ(t_->LeerNroCampos(), 3);
}

}  // namespace categorise_intervals_test
}  // namespace corvana

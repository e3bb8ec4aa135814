// The "Tipo de dato" items on the selected columns: which item shows the current type, the
// one table of type changes (the item of the current type, dates converted again, the
// question asked once or per column, a Cancel in the middle, right alignment of numeric
// targets), and "Categoría" padding numbers so that they sort as numbers.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/missing_value.h"
#include "data/table/grilla.h"
#include "data/window/type_change.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/category_dialog_doubles.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace type_change_test {

using prueba::Columna;
using prueba::LlenarColumna;
using V = std::vector<std::string>;

// These are the tags of the menu items: EtiquetaDelTipoActual returns one of them and
// CambiarTipoDato takes one to choose the target type.
constexpr int kEntero = 1, kReal = 2, kCategoria = 4, kCaracteres = 5, kFecha = 6;

// A date column gives no tag although kFecha exists, and neither do two selected columns, even
// when both could share a type. A column of undefined type answers with the text item.
TEST(TipoDeDato, TheItemOfTheCurrentType) {
  struct Caso {
    TTipoDato tipo;
    int columnas;  // selected
    std::optional<int> etiqueta;
  };
  for (const Caso c : {Caso{tdEntero, 1, kEntero}, Caso{tdReal, 1, kReal},
                       Caso{tdCategoria, 1, kCategoria}, Caso{tdIndefinido, 1, kCaracteres},
                       Caso{tdfecha, 1, std::nullopt}, Caso{tdEntero, 2, std::nullopt}}) {
    prueba::TablaDePrueba t(2, 2);
    t->LeerColumnas(1)->setTipoDato(c.tipo);
    t->Setselection({1, 1, c.columnas, 1});
    EXPECT_EQ(EtiquetaDelTipoActual(*t), c.etiqueta) << c.tipo << " " << c.columnas;
  }
}

// One column as its type and its cell texts from the top row down, used both to fill the table and
// to state what is expected of it.
struct Columnas {
  TTipoDato tipo;
  V celdas;
};

// One run of the command. The answers are used up in order, one per question, and an empty one
// stands for Cancel; "preguntas" is how many questions must really have been asked, and
// "barraDeEstado" whether the callback must have run.
struct CasoDeCambio {
  const char* nombre;
  std::vector<Columnas> antes;
  int tag;
  std::vector<std::optional<CambioDeTipoElegido>> respuestas;
  std::vector<Columnas> despues;
  int preguntas;
  bool barraDeEstado;
  std::vector<TAlignment> alineaciones;
};

TEST(TipoDeDato, CambiarTipoDato) {
  const V cats = {"1", "2", "x"};
  // The number picks the criterion: 2 keeps categories that are numbers and blanks the rest, so
  // "x" becomes empty, while 1 numbers the categories from one, so "x" becomes 3. The flag applies
  // the answer to the remaining columns, which is why "mismo" needs a single question.
  const CambioDeTipoElegido mismo{2, true}, otro{2, false}, desdeUno{1, false};
  const TAlignment d = taRightJustify, i = taLeftJustify, c = taCenter;
  // A Cancel undoes nothing: the column already converted stays so, the later ones are untouched
  // and the callback does not run. Padding takes the width of the longest number, so "5" beside
  // "100" becomes "  5"; reals first get the same number of decimals, so 1.5 beside 10.25 becomes
  // " 1.50".
  const std::vector<CasoDeCambio> casos = {
      {"the current type's item does nothing",
       {{tdEntero, {"1", "2", "3"}}}, kEntero, {}, {{tdEntero, {"1", "2", "3"}}}, 0, true, {d}},
      {"Fecha on a date column converts it again (nothing to change)",
       {{tdfecha, {"01/02/2020"}}}, kFecha, {}, {{tdfecha, {"01/02/2020"}}}, 0, true, {c}},
      {"one question for three categorical columns",
       {{tdCategoria, cats}, {tdCategoria, cats}, {tdCategoria, cats}}, kEntero, {mismo},
       {{tdEntero, {"1", "2", ""}}, {tdEntero, {"1", "2", ""}}, {tdEntero, {"1", "2", ""}}},
       1, true, {d, d, d}},
      {"one question per column without the same criterion",
       {{tdCategoria, cats}, {tdCategoria, cats}, {tdCategoria, cats}}, kReal,
       {otro, desdeUno, otro},
       {{tdReal, {"1", "2", ""}}, {tdReal, {"1", "2", "3"}}, {tdReal, {"1", "2", ""}}}, 3, true,
       {d, d, d}},
      {"a Cancel ends the command at once",
       {{tdCategoria, cats}, {tdCategoria, cats}, {tdCategoria, cats}}, kEntero,
       {otro, std::nullopt},
       {{tdEntero, {"1", "2", ""}}, {tdCategoria, cats}, {tdCategoria, cats}}, 2, false,
       {d, i, i}},
      {"numeric columns are asked nothing and right-aligned",
       {{tdIndefinido, {"3"}}, {tdReal, {"1.50"}}}, kEntero, {},
       {{tdEntero, {"3"}}, {tdEntero, {"2"}}}, 0, true, {d, d}},
      {"Categoría pads numbers to sort as numbers; empty cells stay empty",
       {{tdEntero, {"5", "10", "", "100"}}}, kCategoria, {},
       {{tdCategoria, {"  5", " 10", "", "100"}}}, 0, true, {d}},
      {"Categoría on reals keeps their decimals",
       {{tdReal, {"1.5", "10.25"}}}, kCategoria, {}, {{tdCategoria, {" 1.50", "10.25"}}}, 0,
       true, {i}},
      {"the hidden text item",
       {{tdEntero, {"7"}}}, kCaracteres, {}, {{tdIndefinido, {"7"}}}, 0, true, {d}},
  };
  for (const CasoDeCambio& k : casos) {
    SCOPED_TRACE(k.nombre);
    prueba::ConfiguracionRegionalDePrueba regional(prueba::ConSeparadorDecimal('.'));
    prueba::UiDePrueba ui;
    prueba::DialogosDeCategoriasDePrueba dialogos;
    // The answers have to be queued before the command runs, because it asks while it converts.
    for (const auto& r : k.respuestas) dialogos.cambioDeTipo.respuestas.push_back(r);
    int filas = 0;
    for (const Columnas& col : k.antes) filas = std::max(filas, static_cast<int>(col.celdas.size()));
    const int n = static_cast<int>(k.antes.size());
    prueba::TablaDePrueba t(n, filas);
    for (int j = 1; j <= n; ++j) {
      const Columnas& col = k.antes[static_cast<std::size_t>(j - 1)];
      t->GrabarTipoDato(j, col.tipo);
      LlenarColumna(*t, j, col.tipo, col.celdas);
      // A width of 3 is a marker: the check after the command only needs to see that it has
      // changed.
      t->SetAnchoColumna(j, 3);
    }
    // Only row 1 is selected, yet the checks below read whole columns: the command works on
    // columns and ignores which rows are marked.
    t->Setselection({1, 1, n, 1});
    int barra = 0;
    CambiarTipoDato(*t, k.tag, [&] { ++barra; });
    EXPECT_EQ(dialogos.cambioDeTipo.preguntas, k.preguntas);
    // The callback runs once per command, not once per column, and also when the chosen item is
    // the current type.
    EXPECT_EQ(barra, k.barraDeEstado ? 1 : 0);
    for (int j = 1; j <= n; ++j) {
      const Columnas& col = k.despues[static_cast<std::size_t>(j - 1)];
      EXPECT_EQ(t->LeerTipoDato(j), col.tipo) << j;
      EXPECT_EQ(Columna(*t, j), col.celdas) << j;
      EXPECT_EQ(t->LeerAlineacion(j), k.alineaciones[static_cast<std::size_t>(j - 1)]) << j;
    }
    // Each column reached had its width fitted.
    if (k.barraDeEstado) {
      // This holds even for the case where the cells do not change. The cancelled case is left
      // out, and only the first column is measured.
      EXPECT_NE(t->getAnchoColumna(1), 3);
    }
  }
}

// Compared as text, "10" and "100" would come before "5". A space sorts before any digit, so
// padding to three characters puts the categories in numeric order.
TEST(TipoDeDato, PaddedCategoriesSortAsNumbers) {
  prueba::TablaDePrueba t(1, 4);
  LlenarColumna(*t, 1, tdEntero, {"100", "5", "", "10"});
  TipoCategoriaOrdenable(*t, 1);
  EXPECT_EQ(t->LeerCategorias(1).Textos(), V({"  5", " 10", "100"}));
  // The empty row keeps no category.
  EXPECT_EQ(t->LeerValor(Row{3}, Col{1}), MissingValue);
}

// With no dialog registered there is nobody to ask, and the result is the same as answering with
// criterion 2: "1" and "2" stay and "x" becomes empty.
TEST(TipoDeDato, WithoutTheQuestionCategoriesThatAreNumbersStay) {
  RegistroDeGestion().TFMensajeCambioTipoDatosDialog = {};
  prueba::TablaDePrueba t(1, 3);
  LlenarColumna(*t, 1, tdCategoria, {"1", "2", "x"});
  t->Setselection({1, 1, 1, 1});
  // The callback is empty as well, and the command still has to complete.
  CambiarTipoDato(*t, kEntero, {});
  EXPECT_EQ(t->LeerTipoDato(1), tdEntero);
  EXPECT_EQ(Columna(*t, 1), V({"1", "2", ""}));
}

}  // namespace type_change_test
}  // namespace corvana

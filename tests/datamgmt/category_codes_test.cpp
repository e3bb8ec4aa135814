// Codes to categories: the code list of a column, the categories read from a code file's
// lines and from pasted spreadsheet text, and the categorised column (against R's factor)
// with its description, its place, overwriting, "%n" and "Caso".
#include "datamgmt/category_codes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/table/grilla.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace category_codes_test {

using Textos = std::vector<std::string>;

class Codigos : public ::testing::Test {
 protected:
  Codigos() : tabla(2, 5) {
    tabla->GrabarEtiqueta(1, "x");
    prueba::LlenarColumna(*tabla, 1, tdReal, {"3", "1", "2", "1", ""});
    tabla->GrabarEtiqueta(2, "y");
  }
  TablaDeCodigos Tabla(const Textos& categorias) {
    TablaDeCodigos t = CodigosDeLaColumna(*tabla, 1);
    t.categorias = categorias;
    return t;
  }

  prueba::UiDePrueba ui;
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::TablaDePrueba tabla;
};

// x <- c(3, 1, 2, 1, NA); as.character(factor(x, levels = 1:3, labels = c("a", "b", "c")))
// in R: "c" "a" "b" "a" NA.
TEST_F(Codigos, TheCategorisedColumnAsRsFactor) {
  EXPECT_EQ(CodigosDeLaColumna(*tabla, 1).codigos, (Textos{"1", "2", "3"}));
  tabla->Setselection({1, 1, 1, 5});
  const int j = AsignarCategorias(*tabla, 1, Tabla({"a", "b", "c"}), {"Cat_x", true, 1});
  EXPECT_EQ(j, 2);
  EXPECT_EQ(prueba::Etiquetas(*tabla), (Textos{"x", "Cat_x", "y"}));
  EXPECT_EQ(prueba::Columna(*tabla, 2), (Textos{"c", "a", "b", "a", ""}));
  EXPECT_EQ(tabla->LeerTipoDato(2), tdCategoria);
  EXPECT_EQ(tabla->leerDescripcion(2), "Categorización de [x]\r\n1=a\r\n2=b\r\n3=c\r\n");
}

TEST_F(Codigos, OverwritingTwoNewColumnsNumbersAndCaso) {
  const TablaDeCodigos t = Tabla({"a", "", "c"});
  // The selection's left column is the last one: the new column is appended.
  AsignarCategorias(*tabla, 1, t, {"Cat_x", false, 2});
  AsignarCategorias(*tabla, 1, t, {"Cat_x", false, 3});
  EXPECT_EQ(prueba::Etiquetas(*tabla), (Textos{"x", "y", "Cat_x", "Cat_x1"}));
  // A code without a category gives empty cells.
  EXPECT_EQ(prueba::Columna(*tabla, 4), (Textos{"c", "a", "", "a", ""}));
  AsignarCategorias(*tabla, 1, Tabla({"p", "q", "r"}), {"cat_X", true, 2});
  EXPECT_EQ(tabla->LeerNroCampos(), 4);
  EXPECT_EQ(prueba::Columna(*tabla, 3), (Textos{"r", "p", "q", "p", ""}));
  // "%2" designates column 2.
  AsignarCategorias(*tabla, 1, t, {"%2", true, 2});
  EXPECT_EQ(prueba::Columna(*tabla, 2), (Textos{"c", "a", "", "a", ""}));
  // "Caso" never writes the case numbers: it makes a column of that label, found after.
  AsignarCategorias(*tabla, 1, t, {"Caso", true, 4});
  ASSERT_EQ(tabla->LeerNroCampos(), 5);
  EXPECT_EQ(tabla->LeerEtiqueta(5), "Caso");
  AsignarCategorias(*tabla, 1, Tabla({"u", "v", "w"}), {"Caso", true, 4});
  EXPECT_EQ(tabla->LeerNroCampos(), 5);
  EXPECT_EQ(prueba::Columna(*tabla, 5), (Textos{"w", "u", "v", "u", ""}));
}

// "2.50" and "2.5" differ as texts, so the code 2.5 is listed once for each; both cells take
// the category of the first. Numeric categories make a real column.
TEST_F(Codigos, OneNumberWrittenTwoWays) {
  prueba::LlenarColumna(*tabla, 1, tdReal, {"2.50", "2.5", "1", "", "2.5"});
  TablaDeCodigos t = CodigosDeLaColumna(*tabla, 1);
  EXPECT_EQ(t.codigos, (Textos{"1", "2.5", "2.5"}));
  t.categorias = {"10", "20", "30"};
  AsignarCategorias(*tabla, 1, t, {"Cat_x", true, 0});
  EXPECT_EQ(prueba::Columna(*tabla, 3), (Textos{"20", "20", "10", "", "20"}));
  EXPECT_EQ(tabla->LeerTipoDato(3), tdReal);
}

TEST_F(Codigos, CategoriesFromTheLinesOfACodeFile) {
  const struct {
    Textos lineas;
    Textos categorias;
    bool error;
  } casos[] = {
      {{"2;bajo"}, {"", "bajo", ""}, false},
      {{"2=bajo"}, {"", "bajo", ""}, false},
      {{"2\tbajo", "3 ; alto"}, {"", "bajo", " alto"}, false},
      {{";;1;uno", "7;siete"}, {"uno", "", ""}, false},
      {{"1,0;uno"}, {"uno", "", ""}, false},
      // A first field that is no number stops the loading; what came before stays.
      {{"1;uno", "dos;2", "3;tres"}, {"uno", "", ""}, true},
      // So does a blank line at the end.
      {{"1;uno", "3;tres", ""}, {"uno", "", "tres"}, true},
  };
  for (const auto& c : casos) {
    TablaDeCodigos t = Tabla({"z", "z", "z"});
    const std::optional<std::string> error = CargarCategoriasDeLineas(c.lineas, t);
    EXPECT_EQ(t.categorias, c.categorias) << c.lineas[0];
    EXPECT_EQ(error.has_value(), c.error) << c.lineas[0];
  }
  TablaDeCodigos t = Tabla({"", "", ""});
  const std::optional<std::string> error = CargarCategoriasDeLineas({"x=1"}, t);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(*error, "'x' is not a valid floating point value");
}

TEST_F(Codigos, FieldsOfPastedText) {
  const std::string texto = "1\ta\r\n\r\n2;b=c\vd\f";
  std::size_t p = 0;
  Textos campos;
  for (int k = 0; k < 7; ++k) campos.push_back(ProximoCampodelClipboard(texto, p));
  EXPECT_EQ(campos, (Textos{"1", "a", "2", "b", "c", "d", ""}));
  EXPECT_EQ(p, texto.size());

  const struct {
    std::string pegado;
    Textos categorias;
  } casos[] = {
      // Two spreadsheet columns, code and category.
      {"1\tuno\r\n2\tdos\r\n3\ttres\r\n", {"uno", "dos", "tres"}},
      // A heading that is no number is passed over alone; an unlisted code is ignored.
      {"x\tCategoria\r\n9\tnueve\r\n3\ttres\r\n", {"", "", "tres"}},
      // The reading stops at the first empty field.
      {"1\tuno\r\n\t\r\n3\ttres", {"uno", "", ""}},
      {"", {"", "", ""}},
  };
  for (const auto& c : casos) {
    TablaDeCodigos t = Tabla({"z", "z", "z"});
    CargarCategoriasDelTexto(c.pegado, t);
    EXPECT_EQ(t.categorias, c.categorias) << c.pegado;
  }
}

}  // namespace category_codes_test
}  // namespace corvana

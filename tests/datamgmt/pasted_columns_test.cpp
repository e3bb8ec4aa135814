// The pasted column through the analysis frame: every separator item and templates against
// the value each builds (the "." case against R's paste), the label, "Sólo registros
// completos" and inactive rows.
#include "datamgmt/pasted_columns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "analysis/variable_selector.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace pasted_columns_test {

using Textos = std::vector<std::string>;
using S = SeparadorDeCruce;

class Cruce : public ::testing::Test {
 protected:
  Cruce() : tabla(3, 2) {
    lastdata = tabla.tabla.get();
    Columna(1, "A", {"a1", "a2"});
    Columna(2, "B", {"b1", "b2"});
    Columna(3, "C", {"c1", "c2"});
    op.setFuenteDatos(tabla.tabla.get());
    op.SetSelector(&s);
    op.SetYlabel("Variables");
    op.Algoritmo = [this](TOperGen& o) {
      o.AlgoritmoEjecutado = true;
      CruzarColumnas(o, opciones);
    };
  }
  ~Cruce() override { lastdata = nullptr; }

  void Columna(int j, const std::string& etiqueta, const Textos& valores) {
    tabla->GrabarEtiqueta(j, etiqueta);
    prueba::LlenarColumna(*tabla, j, tdCategoria, valores);
  }

  prueba::UiDePrueba ui;
  prueba::VentanaPrincipalDePrueba ventana;
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::TablaDePrueba tabla;
  prueba::SelectorQueElige s;
  TOperGen op;
  OpcionesDeCruce opciones;
};

// paste(c("a1", "a2"), c("b1", "b2"), sep = ".") in R: "a1.b1" "a2.b2".
TEST_F(Cruce, EverySeparatorAndTemplate) {
  const struct {
    S separador;
    std::string otro, plantilla;
    Textos variables;
    std::string etiqueta;
    Textos celdas;
  } casos[] = {
      {S::Punto, "", "", {"A", "B"}, "A.B", {"a1.b1", "a2.b2"}},
      {S::GuionBajo, "", "", {"A", "B"}, "A_B", {"a1_b1", "a2_b2"}},
      {S::Espacio, "", "", {"A", "B"}, "A B", {"a1 b1", "a2 b2"}},
      {S::Nulo, "", "", {"A", "B"}, "AB", {"a1b1", "a2b2"}},
      {S::MasMenos, "", "", {"A", "B"}, "A ± B", {"a1 ± b1", "a2 ± b2"}},
      {S::Parentesis, "", "", {"A", "B"}, "A ( B)", {"a1 ( b1 )", "a2 ( b2 )"}},
      {S::Otro, "  |x ", "", {"A", "B"}, "A|B", {"a1|b1", "a2|b2"}},
      {S::Otro, "   ", "", {"A", "B"}, "AB", {"a1b1", "a2b2"}},
      {S::Plantilla,
       "",
       " * + * _ ( * ) ",
       {"A", "B", "C"},
       "A_B_C",
       {"a1 + b1 _ ( c1 )", "a2 + b2 _ ( c2 )"}},
      {S::Plantilla, "", "(* - *)", {"A", "B"}, "A_B", {"(a1 - b1)", "(a2 - b2)"}},
      {S::Plantilla, "", "[**; *]", {"A", "B"}, "A_B", {"[a1; b1]", "[a2; b2]"}},
      // A template without "*" is all prefix, and the values follow it unseparated.
      {S::Plantilla, "", "x=", {"A", "B"}, "A_B", {"x=a1b1", "x=a2b2"}},
  };
  for (const auto& c : casos) {
    opciones.separador = c.separador;
    opciones.EOtro = c.otro;
    opciones.lbMultiple = c.plantilla;
    s.roles = {{TCajaDeRol::Y, c.variables}};
    ASSERT_TRUE(op.Ejecutar());
    ASSERT_EQ(tabla->LeerNroCampos(), 4) << c.etiqueta;
    EXPECT_EQ(tabla->LeerEtiqueta(4), c.etiqueta);
    EXPECT_EQ(prueba::Columna(*tabla, 4), c.celdas) << c.etiqueta;
    // The next case's label is then free.
    tabla->EliminarColumna(4);
  }
}

// Numbers paste as shown (with the column's decimals); with "Sólo registros completos" a row
// with a missing value gets an empty cell; inactive rows are not written.
TEST_F(Cruce, CompleteRowsOnlyAndActiveRowsOnly) {
  tabla->AgregarFilas(2);
  Columna(1, "A", {"a1", "", "a3", "a4"});
  tabla->GrabarEtiqueta(2, "N");
  prueba::LlenarColumna(*tabla, 2, tdReal, {"1.5", "2", "", "4"});
  tabla->GrabarDecimales(2, 2);
  tabla->SetFilaSeleccionada(4, false);
  s.roles = {{TCajaDeRol::Y, {"A", "N"}}};
  ASSERT_TRUE(op.Ejecutar());
  EXPECT_EQ(prueba::Columna(*tabla, 4), (Textos{"a1.1.50", ".2.00", "a3.", ""}));
  opciones.omitirfaltantes = true;
  ASSERT_TRUE(op.Ejecutar());
  EXPECT_EQ(prueba::Columna(*tabla, 5), (Textos{"a1.1.50", "", "", ""}));
}

}  // namespace pasted_columns_test
}  // namespace corvana

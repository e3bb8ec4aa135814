// The indicator (dummy) columns through the analysis frame on a small table, against R's
// model.matrix: reference and no reference, numeric levels, covariate products with their
// decimals, overwriting, the reference chosen, missing and inactive rows, partitions, and the
// first visible row and column kept.
#include "datamgmt/indicator_columns.h"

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
namespace indicator_columns_test {

using Textos = std::vector<std::string>;

// sexo (categories, one missing), dosis (integers), peso (reals with three decimals, one
// missing), g (a by-variable).
class Indicadores : public ::testing::Test {
 protected:
  Indicadores() : tabla(4, 6) {
    lastdata = tabla.tabla.get();
    Columna(1, "sexo", tdCategoria, {"M", "F", "M", "", "F", "M"});
    Columna(2, "dosis", tdEntero, {"0", "5", "10", "5", "0", "10"});
    Columna(3, "peso", tdReal, {"60.5", "55.25", "", "70", "50", "80.125"});
    tabla->GrabarDecimales(3, 3);
    Columna(4, "g", tdCategoria, {"u", "u", "u", "v", "v", "v"});
    op.setFuenteDatos(tabla.tabla.get());
    op.SetSelector(&s);
    op.OpcionesSelector = TopcionesSelector{TOpSel::YaceptaClasificatorias, TOpSel::Zoptativas};
    op.SetYlabel("Variables a transformar");
    op.SetZlabel("Multiplicar por... (opcional)");
    op.Algoritmo = [this](TOperGen& o) {
      if (!o.AlgoritmoEjecutado) {
        listas = armarlistasdetratamientos(o);
        for (std::size_t k = 0; k < referencias.size() && k < listas.size(); ++k)
          listas[k].referencia.fvalor = referencias[k];
        o.AlgoritmoEjecutado = true;
      }
      CrearVariablesDummy(o, listas, opciones);
    };
  }
  ~Indicadores() override { lastdata = nullptr; }

  void Columna(int j, const std::string& etiqueta, TTipoDato tipo, const Textos& valores) {
    tabla->GrabarEtiqueta(j, etiqueta);
    prueba::LlenarColumna(*tabla, j, tipo, valores);
  }
  Textos Celdas(const std::string& etiqueta) const {
    const int j = tabla.tabla->IndiceDe(etiqueta, 2);
    return j < 1 ? Textos{} : prueba::Columna(*tabla.tabla, j);
  }
  Textos Etiquetas() const { return prueba::Etiquetas(*tabla.tabla); }

  prueba::UiDePrueba ui;
  prueba::VentanaPrincipalDePrueba ventana;
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::TablaDePrueba tabla;
  prueba::SelectorQueElige s;
  TOperGen op;
  ListasDeNiveles listas;
  std::vector<int> referencias;
  OpcionesDummy opciones;
};

// f <- factor(c("M","F","M",NA,"F","M")); d <- factor(c(0,5,10,5,0,10))
// mm <- function(x, fml) model.matrix(fml, model.frame(fml, data.frame(f = x), na.action =
// na.pass)) mm(f, ~ f)[, -1]; mm(f, ~ f - 1); mm(d, ~ f)[, -1] peso <- c(60.5, 55.25, NA, 70,
// 50, 80.125); ifelse(f == "M", peso, 0)
TEST_F(Indicadores, ColumnsAsRsModelMatrix) {
  const struct {
    std::vector<std::string> y, z;
    bool sinReferencia;
    std::vector<std::pair<std::string, Textos>> columnas;
  } casos[] = {
      {{"sexo"}, {}, false, {{"sexo_M", {"1", "0", "1", "", "0", "1"}}}},
      {{"sexo"},
       {},
       true,
       {{"sexo_F", {"0", "1", "0", "", "1", "0"}}, {"sexo_M", {"1", "0", "1", "", "0", "1"}}}},
      {{"dosis"},
       {},
       false,
       {{"dosis_5", {"0", "1", "0", "1", "0", "0"}}, {"dosis_10", {"0", "0", "1", "0", "0", "1"}}}},
      {{"sexo"},
       {"peso"},
       false,
       {{"sexo_M", {"1", "0", "1", "", "0", "1"}},
        {"sexo_M_peso", {"60.5", "0", "", "", "0", "80.125"}}}},
  };
  for (const auto& c : casos) {
    while (tabla->LeerNroCampos() > 4) tabla->EliminarColumna(tabla->LeerNroCampos());
    s.roles = {{TCajaDeRol::Y, c.y}};
    if (!c.z.empty()) s.roles.push_back({TCajaDeRol::Z, c.z});
    opciones.cbNoReference = c.sinReferencia;
    ASSERT_TRUE(op.Ejecutar());
    Textos esperadas{"sexo", "dosis", "peso", "g"};
    for (const auto& [etiqueta, celdas] : c.columnas) {
      esperadas.push_back(etiqueta);
      EXPECT_EQ(Celdas(etiqueta), celdas) << etiqueta;
    }
    EXPECT_EQ(Etiquetas(), esperadas);
  }
  // Indicators are integer columns; a product is real with the covariate's decimals.
  EXPECT_EQ(tabla->LeerTipoDato(5), tdEntero);
  EXPECT_EQ(tabla->LeerTipoDato(6), tdReal);
  EXPECT_EQ(tabla->LeerDecimales(6), 3);
}

TEST_F(Indicadores, TheLevelsInKeyOrderAndTheReferenceChosen) {
  s.roles = {{TCajaDeRol::Y, {"sexo", "dosis"}}};
  referencias = {1, 2};  // sexo M, dosis 10
  ASSERT_TRUE(op.Ejecutar());
  ASSERT_EQ(listas.size(), 2u);
  EXPECT_EQ(listas[0].niveles, (Textos{"F", "M"}));
  Textos niveles;
  for (const std::string& n : listas[1].niveles) niveles.push_back(EtiquetaDeNivel(n));
  EXPECT_EQ(niveles, (Textos{"0", "5", "10"}));
  EXPECT_EQ(Etiquetas(), (Textos{"sexo", "dosis", "peso", "g", "sexo_F", "dosis_0", "dosis_5"}));
}

TEST_F(Indicadores, OverwritingOrANewColumnWithAUniqueLabel) {
  s.roles = {{TCajaDeRol::Y, {"sexo"}}};
  ASSERT_TRUE(op.Ejecutar());
  tabla->SetFilaSeleccionada(1, false);
  prueba::LlenarColumna(*tabla, 1, tdCategoria, {"F", "M", "M", "M", "F", "M"});
  ASSERT_TRUE(op.Ejecutar());
  // The same column, rewritten in the active rows; the inactive row keeps its cell.
  EXPECT_EQ(Etiquetas(), (Textos{"sexo", "dosis", "peso", "g", "sexo_M"}));
  EXPECT_EQ(Celdas("sexo_M"), (Textos{"1", "1", "1", "1", "0", "1"}));
  opciones.cbsobreescribir = false;
  ASSERT_TRUE(op.Ejecutar());
  ASSERT_EQ(tabla->LeerNroCampos(), 6);
  EXPECT_NE(tabla->LeerEtiqueta(6), "sexo_M");
  EXPECT_EQ(tabla->LeerEtiqueta(6).rfind("sexo_M", 0), 0u);
  EXPECT_EQ(prueba::Columna(*tabla, 6), (Textos{"", "1", "1", "1", "0", "1"}));
}

// Each partition of the by-variable writes its own rows; a level key with blanks names its
// column trimmed; the table's first visible row and column stay where they were.
TEST_F(Indicadores, PartitionsTrimmedKeysAndTheViewKept) {
  prueba::LlenarColumna(*tabla, 1, tdCategoria, {" a b ", "c", " a b ", "c", "c", " a b "});
  s.roles = {{TCajaDeRol::Y, {"sexo"}}, {TCajaDeRol::By, {"g"}}};
  tabla->SetTopRow(3);
  tabla->SetLeftCol(2);
  ASSERT_TRUE(op.Ejecutar());
  EXPECT_EQ(Etiquetas(), (Textos{"sexo", "dosis", "peso", "g", "sexo_c"}));
  EXPECT_EQ(Celdas("sexo_c"), (Textos{"0", "1", "0", "1", "1", "0"}));
  EXPECT_EQ(tabla->GetTopRow(), 3);
  EXPECT_EQ(tabla->GetLeftCol(), 2);
}

}  // namespace indicator_columns_test
}  // namespace corvana

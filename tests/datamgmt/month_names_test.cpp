// The month converter run through the analysis frame on a table: month names in any case and
// with blanks around them, other spellings, several columns, a column that is not
// categorical, inactive rows, partitions, R's own lookup of the same texts, and the hidden
// data-window item that reaches it on the analyses selector.
#include "datamgmt/month_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "analysis/variable_selector.h"
#include "data/table/grid_column.h"
#include "data/window/data_commands.h"
#include "data/window/data_tool_launchers.h"
#include "datamgmt/ui/data_management_registration.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace month_names_test {

using Textos = std::vector<std::string>;

class ConversionDeMeses : public ::testing::Test {
 protected:
  ConversionDeMeses() : tabla(3, 1) {
    lastdata = tabla.tabla.get();
    dialogo.Metodo().setFuenteDatos(tabla.tabla.get());
    dialogo.Metodo().SetSelector(&s);
  }
  ~ConversionDeMeses() override { lastdata = nullptr; }

  void Columna(int j, const std::string& etiqueta, TTipoDato tipo, const Textos& valores) {
    const int filas = static_cast<int>(valores.size());
    if (filas > tabla->LeerNroRegistros()) tabla->AgregarFilas(filas - tabla->LeerNroRegistros());
    tabla->GrabarEtiqueta(j, etiqueta);
    prueba::LlenarColumna(*tabla, j, tipo, valores);
  }
  Textos Celdas(int j) const { return prueba::Columna(*tabla.tabla, j); }
  void Convertir(const Textos& variables, const Textos& particiones = {}) {
    s.roles = {{TCajaDeRol::Y, variables}};
    if (!particiones.empty()) s.roles.push_back({TCajaDeRol::By, particiones});
    ASSERT_TRUE(dialogo.Metodo().Ejecutar());
  }

  prueba::UiDePrueba ui;
  prueba::VentanaPrincipalDePrueba ventana;
  prueba::TablaDePrueba tabla;
  prueba::SelectorQueElige s;
  TFConversionMesANumero dialogo;
};

// The texts of R's reference: month names in every case, with blanks and a tab around them,
// the other spelling of September, abbreviations, an English name and an empty cell.
const Textos kReferencia = {"enero",     " Febrero ", "MARZO", "SEPTIEMBRE",    "setiembre",
                            "Ene",       "January",   "",      "  diciembre\t", "Abril",
                            "mayo ",     "JUNIO",     "julio", "agosto",        "Octubre",
                            "noviembre", "Dic",       "mar zo"};
// meses <- c("ENERO","FEBRERO","MARZO","ABRIL","MAYO","JUNIO","JULIO","AGOSTO","SETIEMBRE",
//            "OCTUBRE","NOVIEMBRE","DICIEMBRE")
// match(toupper(trimws(x)), meses)   (x the texts above; NA written as an empty cell)
const Textos kDeR = {"1", "2", "3", "",  "9", "",   "",   "", "12",
                     "4", "5", "6", "7", "8", "10", "11", "", ""};

TEST_F(ConversionDeMeses, EqualsRsLookupAndMakesACentredIntegerColumn) {
  Columna(1, "Mes", tdCategoria, kReferencia);
  Convertir({"Mes"});
  EXPECT_EQ(Celdas(1), kDeR);
  EXPECT_EQ(tabla->LeerTipoDato(1), tdEntero);
  EXPECT_EQ(tabla->LeerColumnas(1)->getalineacion(), taCenter);
  EXPECT_TRUE(ui.ui.mensajes.empty());
  EXPECT_EQ(NumeroDeMes(""), 0);
  EXPECT_EQ(MesesDelAnio().size(), 12u);
}

// Each column gets its own numbers; a numeric column is skipped without a word; inactive
// rows keep their texts.
TEST_F(ConversionDeMeses, EachColumnItsOwnNumbersOthersLeftAlone) {
  Columna(1, "Desde", tdCategoria, {"enero", "marzo", "junio", "julio"});
  Columna(2, "Hasta", tdCategoria, {"DICIEMBRE", "", "abril", "mayo"});
  Columna(3, "Monto", tdReal, {"3", "4", "5", "6"});
  tabla->SetFilaSeleccionada(4, false);
  tabla->Setcasosdesactivados(1);
  Convertir({"Desde", "Hasta", "Monto"});
  EXPECT_EQ(Celdas(1), (Textos{"1", "3", "6", "julio"}));
  EXPECT_EQ(Celdas(2), (Textos{"12", "", "4", "mayo"}));
  EXPECT_EQ(Celdas(3), (Textos{"3", "4", "5", "6"}));
  EXPECT_EQ(tabla->LeerTipoDato(3), tdReal);
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

// With partitions the algorithm runs once per partition: the later partitions are converted
// too, although the first run made the column numeric.
TEST_F(ConversionDeMeses, EveryPartitionIsConverted) {
  Columna(1, "Mes", tdCategoria, {"enero", "febrero", "marzo", "abril"});
  Columna(2, "Grupo", tdCategoria, {"a", "b", "a", "b"});
  Convertir({"Mes"}, {"Grupo"});
  EXPECT_EQ(Celdas(1), (Textos{"1", "2", "3", "4"}));
  EXPECT_EQ(tabla->LeerTipoDato(1), tdEntero);
}

// The hidden item of the data window runs the converter on the table's analyses selector.
TEST_F(ConversionDeMeses, TheHiddenItemRunsItOnTheAnalysesSelector) {
  const ComandoDeDatos* item = ComandoDeDatosLlamado("ItemConvertirMesANumero");
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->oculto);
  EXPECT_EQ(TextoDe(*item->titulo), "Convertir Mes a número");
  Columna(1, "Mes", tdCategoria, {"marzo", "Otro"});
  s.roles = {{TCajaDeRol::Y, {"Mes"}}};
  tabla->MiPSelvar = &s;
  RegistrarGestionDeDatos();
  const LanzadorDeHerramienta* lanzador = LanzadorDe("ItemConvertirMesANumero");
  ASSERT_NE(lanzador, nullptr);
  EXPECT_TRUE(lanzador->disponible());
  lanzador->ejecutar(VentanaDelLanzador{});
  tabla->MiPSelvar = nullptr;
  RegistroDeGestion() = {};
  EXPECT_EQ(Celdas(1), (Textos{"3", ""}));
}

}  // namespace month_names_test
}  // namespace corvana

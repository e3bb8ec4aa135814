// A result table turned into a data table: the raw cell values with all their digits, the
// column types decided cell by cell, the labels from the header, the decimals of the result
// column, a one-column table, and the progress window's caption and steps.
#include "analysis/result_to_data_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/result_document.h"
#include "analysis/result_table.h"
#include "core/missing_value.h"
#include "core/services/date_conversion.h"
#include "core/services/date_helpers.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/progress_window.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace result_to_data_table_test {

using Filas = std::vector<std::vector<std::string>>;

// The raw values a rendered missing number carries.
std::string Perdido() {
  return RtlFormat::EscribirGeneral(MissingValue, currentdecimalseparator);
}

// A rendered table: row 1 the header; every data cell typed by its column's letter.
TTabla Tabla(const Filas& filas, const std::string& tipos, int decimales = 2) {
  TTabla t;
  for (std::size_t i = 0; i < filas.size(); ++i)
    for (std::size_t j = 0; j < filas[i].size(); ++j) {
      const int c = static_cast<int>(j) + 1;
      if (i == 1) {
        t.SetCelType(c, tipos[j]);
        t.SetDecimals(c, decimales);
      }
      t.SetCelda(static_cast<int>(i) + 1, c, filas[i][j]);
      t.SetValor(static_cast<int>(i) + 1, c, filas[i][j]);
    }
  return t;
}

class TablaDeResultadoADatos : public ::testing::Test {
 protected:
  std::string Celda(int i, int j) { return datos->LeerCelda(Row{i}, Col{j}); }
  void Llenar(const TTabla& t, const std::string& nombre = "T") {
    TBarradeProgreso progreso;
    LlenarTablaDeDatos(t, nombre, *datos, progreso);
  }

  prueba::UiDePrueba ui;
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::TablaDePrueba datos{2, 1};
};

TEST_F(TablaDeResultadoADatos, LosValoresLleganConTodosSusDigitosYLosPerdidosVacios) {
  // Shown as 1.23 with 2 decimals; the data table gets the raw value and 4 decimals (those
  // of the R column), set after the cells, which would otherwise leave 2.
  Llenar(Tabla({{"Variable", "Media", "n"},
                {"peso", "1.23456789", "10"},
                {"altura", Perdido(), "12"},
                {"ancho", "2.5", "8"}},
               "CRI", 4));
  ASSERT_EQ(datos->LeerNroCampos(), 3);
  ASSERT_EQ(datos->LeerNroRegistros(), 3);
  EXPECT_EQ(datos->LeerEtiqueta(1), "Variable");
  EXPECT_EQ(datos->LeerEtiqueta(2), "Media");
  EXPECT_EQ(datos->LeerEtiqueta(3), "n");
  EXPECT_EQ(datos->LeerTipoDato(1), tdCategoria);
  EXPECT_EQ(datos->LeerTipoDato(2), tdReal);
  EXPECT_EQ(datos->LeerValor(Row{1}, Col{2}), 1.23456789);
  EXPECT_EQ(Celda(2, 2), "");
  EXPECT_FALSE(EsValido(datos->LeerValor(Row{2}, Col{2})));
  EXPECT_EQ(datos->LeerDecimales(2), 4);
  EXPECT_EQ(datos->LeerTipoDato(3), tdReal);
  EXPECT_EQ(datos->LeerDecimales(3), 0);  // integer cells show no decimals
  EXPECT_EQ(datos->LeerValor(Row{3}, Col{3}), 8);
  EXPECT_EQ(Celda(3, 1), "ancho");
}

TEST_F(TablaDeResultadoADatos, ReglasDeTipoCeldaACelda) {
  const std::string fecha = EmpaquetarFecha(45366.0);
  const std::string textoDeFecha = FechaEmpaquetada2Fecha(fecha);
  const struct {
    const char* caso;
    TTipoDato antes;
    std::string valor;
    std::string celda;
    TTipoDato despues;
  } casos[] = {
      {"undefined, a number", tdIndefinido, "12.5", "12.5", tdReal},
      {"undefined, a text", tdIndefinido, "abc", "abc", tdCategoria},
      {"undefined, a packed date", tdIndefinido, fecha, textoDeFecha, tdCategoria},
      {"undefined, an empty row's blank", tdIndefinido, " ", "", tdIndefinido},
      {"real, empty", tdReal, "", "", tdReal},
      {"real, an empty row's blank", tdReal, " ", "", tdReal},
      {"real, the missing number", tdReal, Perdido(), "", tdReal},
      {"real, a text", tdReal, "x", "x", tdCategoria},
      {"real, a comma number", tdReal, "3,25", "3.25", tdReal},
      {"categorical, a number", tdCategoria, "3", "3", tdCategoria},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    prueba::TablaDePrueba t{2, 1};
    t->GrabarTipoDato(1, c.antes);
    TBarradeProgreso progreso;
    LlenarTablaDeDatos(Tabla({{"h"}, {c.valor}}, "R"), "T", *t, progreso);
    EXPECT_EQ(t->LeerNroCampos(), 1);
    EXPECT_EQ(t->LeerCelda(Row{1}, Col{1}), c.celda);
    EXPECT_EQ(t->LeerTipoDato(1), c.despues);
  }
}

TEST_F(TablaDeResultadoADatos, UnaColumnaSeVuelveCategoricaEnUnTextoPosteriorYConservaLosNumeros) {
  Llenar(Tabla({{"Media", "Grupo"}, {"1.5", "A"}, {"2", "B"}, {"sd", "C"}}, "RC"));
  EXPECT_EQ(datos->LeerTipoDato(1), tdCategoria);
  EXPECT_EQ(Celda(1, 1), "1.5");
  EXPECT_EQ(Celda(2, 1), "2");
  EXPECT_EQ(Celda(3, 1), "sd");
  EXPECT_EQ(datos->LeerDecimales(1), datos->LeerDecimales(2));  // not the R column's
}

TEST_F(TablaDeResultadoADatos, LasEtiquetasSonLosEncabezadosYLasFechasSeLeen) {
  const std::string fecha = EmpaquetarFecha(45366.0);
  Llenar(Tabla({{fecha, "", "Otra"}, {"1", "2", "3"}, {"4", "5", "6"}}, "RRR"));
  EXPECT_EQ(datos->LeerEtiqueta(1), FechaEmpaquetada2Fecha(fecha));
  // A blank header (the corner over row names) keeps the column's own label.
  EXPECT_FALSE(datos->LeerEtiqueta(2).empty());
  EXPECT_EQ(datos->LeerEtiqueta(3), "Otra");
}

TEST_F(TablaDeResultadoADatos, ElProgresoMuestraElNombreYUnPasoPorFila) {
  const Filas filas{{"a", "b", "c", "d"}, {"1", "2", "3", "4"}, {"5", "6", "7", "8"}};
  Llenar(Tabla(filas, "RRRR"), "Medias_2");
  const auto& p = ui.ui.progreso;
  const auto titulo = std::find(p.begin(), p.end(), "FijarTitulo(Importando tabla : Medias_2)");
  ASSERT_NE(titulo, p.end());
  // Two columns added before the caption (range 0..2), then one step per row over 0..3.
  EXPECT_NE(std::find(p.begin(), titulo, "FijarRango(1,0,2)"), titulo);
  EXPECT_NE(std::find(titulo, p.end(), "FijarRango(1,0,3)"), p.end());
  EXPECT_NE(std::find(titulo, p.end(), "FijarPosicion(1,2)"), p.end());
  EXPECT_EQ(datos->LeerNroCampos(), 4);
  EXPECT_EQ(datos->LeerNroRegistros(), 2);
}

}  // namespace result_to_data_table_test
}  // namespace corvana

// The table as the text file R reads: which rows and columns, in which order, and what each
// cell becomes.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/errors.h"
#include "core/numeric/integer_vector.h"
#include "data/table/grilla.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/integer_vector_literal.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace r_text_export_test {

using prueba::CarpetasDePrueba;
using prueba::TablaDePrueba;

using prueba::Vector;

// Columns "Peso seco" (real), "Sitio" (categories), "Fecha" (dates) and a hidden "Oculta";
// rows 1 to 3, row 2 inactive.
class RTextExport : public ::testing::Test {
 protected:
  RTextExport() : t(4, 3) {
    const char* etiquetas[] = {"Peso seco", "Sitio", "Fecha", "Oculta"};
    for (int j = 1; j <= 4; ++j) t->GrabarEtiqueta(j, etiquetas[j - 1]);
    t->GrabarTipoDato(1, tdReal);
    t->GrabarTipoDato(2, tdCategoria);
    t->GrabarTipoDato(3, tdfecha);
    const char* filas[3][4] = {
        {"1.5", "Río\tNorte", "36526", "x"}, {"2", "Sur", "1", "y"}, {"", "", "1", "z"}};
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 4; ++j) t->grabarceldadirecta(Row{i}, Col{j}, filas[i - 1][j - 1]);
    t->SetVisible(4, false);
    t->SetFilaSeleccionada(2, false);
  }
  std::string Exportar(const TVectorEntero* filas, const TVectorEntero* columnas,
                       const std::string& nombre = "datos") {
    const std::string archivo = c.Ruta(nombre);
    t->ExportarComoTextoParaR(archivo, filas, columnas);
    return std::filesystem::exists(archivo) ? CarpetasDePrueba::Leer(archivo) : "(no file)";
  }
  prueba::ConfiguracionRegionalDePrueba regional{prueba::ConSeparadorDecimal('.')};
  prueba::UiDePrueba ui;
  CarpetasDePrueba c;
  TablaDePrueba t;
};

TEST_F(RTextExport, ActiveRowsAndVisibleColumnsWithRNamesNaAndDayNumbers) {
  // 36526 is 1 January 2000, 1 is 31 December 1899; a tab inside a text becomes a blank.
  EXPECT_EQ(Exportar(nullptr, nullptr),
            "Peso.seco\tSitio\tFecha\r\n"
            "1.5\tRío Norte\t36526\r\n"
            "NA\tNA\t1\r\n");
}

TEST_F(RTextExport, ListsGiveTheOrderAndAHiddenLastEntryLeavesNoTrailingTab) {
  const TVectorEntero filas = Vector({3, 2});
  const TVectorEntero columnas = Vector({2, 1, 4});
  EXPECT_EQ(Exportar(&filas, &columnas), "Sitio\tPeso.seco\r\nNA\tNA\r\nSur\t2\r\n");
  const TVectorEntero ninguna;
  EXPECT_EQ(Exportar(nullptr, &ninguna, "vacio"), "(no file)");
}

TEST_F(RTextExport, ADateCellThatIsNoDateStopsTheExportWithoutAFile) {
  t->LeerColumnas(3)->SetString(1, "mañana");
  EXPECT_THROW(Exportar(nullptr, nullptr), ErrorDeConversion);
  EXPECT_FALSE(std::filesystem::exists(c.Ruta("datos")));
}

}  // namespace r_text_export_test
}  // namespace corvana

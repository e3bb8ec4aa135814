// The reading of a workbook's sheet into a table on damaged workbooks, through the steps the
// import dialog's other choices take: the second used sheet behind an empty one, a start
// cell inside the sheet, no names row, fills as colours, and columns that mix dates, numbers
// and texts so that their type changes while they are read.
#include <gtest/gtest.h>

#include "tests/fuzz/excel_fuzzing.h"

namespace corvana {
namespace excel_table_reader_fuzz_test {

using prueba::LibroXlsxDePrueba;

class LectorDeTablaExcelBajoFuzz : public prueba::LectorExcelBajoFuzz {};

LibroXlsxDePrueba Muestra() {
  LibroXlsxDePrueba l;
  l.cadenas = {"<t>uno</t>", "<t> dos\tcon tab </t>"};
  l.hojas = {
      {"Vacia", ""},
      {"Primera", "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>\n"},
      {"Mezcla",
       "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" s=\"1\"><v>43831</v></c></row>\n"
       "<row r=\"2\"><c r=\"A2\"><v>2.5</v></c><c r=\"B2\" s=\"1\"><v>43832</v></c>"
       "<c r=\"C2\" s=\"3\"><v>7</v></c></row>\n"
       "<row r=\"3\"><c r=\"A3\" s=\"2\"><v>43833.25</v></c><c r=\"B3\" t=\"s\"><v>1</v></c>"
       "<c r=\"C3\" t=\"b\"><v>0</v></c></row>\n"
       "<row r=\"5\"><c r=\"B5\" s=\"5\"><v>-1e300</v></c><c r=\"D5\" t=\"e\"><v>#DIV/0!</v></c>"
       "</row>\n"}};
  return l;
}

TEST_F(LectorDeTablaExcelBajoFuzz, CadaEleccionDelDialogoDaUnaTablaOElResultado3) {
  dialogo.guion = {.hoja = 2, .fila = 2, .columna = 2, .nombres = false, .colores = true};
  const std::vector<prueba::Variante> variantes = VariantesDeXlsx(Muestra());
  {
    // The sound workbook reads, so the choices reach the table's steps.
    prueba::TablaDePrueba t(0, 1);
    RegistrarTablasExcel();
    ASSERT_EQ(Leertablaxls(*t, carpeta.Ruta("muestra.xlsx")), 1);
    EXPECT_GE(t->LeerNroCampos(), 3);
  }
  const auto informe = Probar("tabla-excel", ".xlsx", variantes);
  EXPECT_TRUE(informe.fallas.empty()) << informe.Texto();
  EXPECT_GT(informe.probadas, 4000u);
}

}  // namespace excel_table_reader_fuzz_test
}  // namespace corvana

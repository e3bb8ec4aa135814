// The .xlsx reader on damaged workbooks.
#include <gtest/gtest.h>

#include "tests/fuzz/excel_fuzzing.h"

namespace corvana {
namespace xlsx_reader_fuzz_test {

using prueba::LibroXlsxDePrueba;

class LectorXlsxBajoFuzz : public prueba::LectorExcelBajoFuzz {};

LibroXlsxDePrueba Muestra() {
  LibroXlsxDePrueba l;
  l.cadenas = {"<t>nombre</t>", "<r><t>en </t></r><r><t>partes</t></r>", "<t>x</t>"};
  l.hojas = {
      {"Vacia", ""},
      {"Datos",
       "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"inlineStr\"><is><t>f</t></is></c>"
       "<c r=\"C1\" t=\"s\"><v>2</v></c></row>\n"
       "<row r=\"2\"><c r=\"A2\" t=\"s\" s=\"3\"><v>1</v></c><c r=\"B2\" s=\"1\"><v>43831</v></c>"
       "<c r=\"C2\" s=\"5\"><v>1.5</v></c></row>\n"
       "<row r=\"3\"><c r=\"A3\" t=\"b\"><v>1</v></c><c r=\"B3\" s=\"2\"><v>43832.5</v></c>"
       "<c r=\"C3\" t=\"e\" s=\"4\"><v>#N/A</v></c></row>\n"
       "<row r=\"4\"><c r=\"A4\"><f>1+1</f><v>2</v></c><c r=\"B4\" s=\"6\"/><c r=\"D4\" s=\"3\"/></row>\n"}};
  return l;
}

TEST_F(LectorXlsxBajoFuzz, XlsxDaUnaTablaOElResultado3) {
  const std::vector<prueba::Variante> variantes = VariantesDeXlsx(Muestra());
  const auto informe = Probar("xlsx", ".xlsx", variantes);
  EXPECT_TRUE(informe.fallas.empty()) << informe.Texto();
  EXPECT_GT(informe.probadas, 4000u);
}

}  // namespace xlsx_reader_fuzz_test
}  // namespace corvana

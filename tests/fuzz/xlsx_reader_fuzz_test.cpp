// The .xlsx reader on damaged workbooks: the zip file itself damaged, and each XML part
// damaged and zipped again whole, so that the damage reaches the XML reader.
#include <gtest/gtest.h>

#include "tests/fuzz/excel_fuzzing.h"
#include "tests/fuzz/mutator.h"

namespace corvana {
namespace {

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
  const LibroXlsxDePrueba libro = Muestra();
  const std::string sana = carpeta.Ruta("muestra.xlsx");
  ASSERT_TRUE(libro.Escribir(sana));
  std::vector<prueba::Variante> variantes =
      prueba::VariantesDe({{"muestra.xlsx", prueba::CarpetasDePrueba::Leer(sana)}});
  // Each XML part damaged alone, the others whole.
  const std::vector<prueba::ParteDeZip> partes = libro.Partes();
  prueba::MedidaDeMutacion medida;
  medida.bitsVolteados = 300;
  medida.bytesInvalidos = 60;
  medida.lineasCambiadas = 40;
  medida.lineasLargas = 1;
  for (std::size_t k = 0; k < partes.size(); ++k)
    for (prueba::Variante& v :
         prueba::VariantesDe({{partes[k].nombre, partes[k].contenido}}, medida)) {
      std::vector<prueba::ParteDeZip> danadas = partes;
      danadas[k].contenido = std::move(v.bytes);
      const std::string ruta = carpeta.Ruta("parte.xlsx");
      ASSERT_TRUE(prueba::EscribirZip(ruta, danadas));
      variantes.push_back({v.nombre, prueba::CarpetasDePrueba::Leer(ruta)});
    }
  const auto informe = Probar("xlsx", ".xlsx", variantes);
  EXPECT_TRUE(informe.fallas.empty()) << informe.Texto();
  EXPECT_GT(informe.probadas, 4000u);
}

}  // namespace
}  // namespace corvana

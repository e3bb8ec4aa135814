// Text tables on damaged copies of CSV and tab-separated files, quoted fields among them: the
// import wizard's preview, the import it leads to, and the reader of tables that R and the
// analyses write. Each gives a table or the reader's error.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "data/formats/line_reader.h"
#include "data/formats/text_import_wizard.h"
#include "data/formats/text_table_reader.h"
#include "data/table/grilla.h"
#include "tests/data/table/table_fixture.h"
#include "tests/fuzz/table_verdict.h"
#include "tests/fuzz/variant_runner.h"
#include "tests/support/data_window_doubles.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace text_import_fuzz_test {

using prueba::CarpetasDePrueba;
using prueba::TablaDePrueba;

const std::string kCsv =
    "Peso,Lugar,Fecha;Dosis\r\n1.5,Córdoba,01/02/2020;3\r\n2,\"San Luis\",,sd\r\n"
    "-3e2,Río Cuarto,29/02/2024;4\r\n\r\n7,x,y,z,w\r\n";
const std::string kTabulado =
    "Variedad\tRendimiento\tBloque\nA\t12.5\t1\nB\t\t2\nÑ\t13,25\t3\n";
// Windows-1252: "Año" and "Córdoba".
const std::string kPaginaDeCodigos = "A\xF1o;Lugar\r\n2020;C\xF3rdoba\r\n2021;Salta\r\n";
// As R's write.csv writes: quoted names, row names and texts, a doubled quote, a quoted
// separator, NA among numbers and among texts, and a quote that does not close.
const std::string kComillas =
    "\"\",\"Peso\",\"Lugar\"\n\"1\",1.5,\"San \"\"Luis\"\", norte\"\n\"2\",NA,\"NA\"\n"
    "\"3\",sd,\"abierto;x\n\"4\",.,\"\"\n";

// The table left by an import: no more rows than the file has lines and no more columns than
// it has bytes, every cell reachable.
std::string Juzgar(const TGrilla& t, const std::string& bytes) {
  const long long filas = t.LeerNroRegistros();
  const long long columnas = t.LeerNroCampos();
  const long long lineas = static_cast<long long>(LectorDeLineas(bytes).LineasRestantes());
  if (filas < 1 || columnas < 1 || filas > lineas + 1 ||
      columnas > static_cast<long long>(bytes.size()) + 2)
    return "imported a table of " + std::to_string(filas) + " rows by " +
           std::to_string(columnas) + " columns from " + std::to_string(lineas) + " lines";
  return prueba::CeldasAlcanzables(t);
}

class ImportacionDeTextoBajoFuzz : public ::testing::Test {
 protected:
  prueba::UiDePrueba ui;
  prueba::EntornoDeVentanaDeDatos entorno;
  CarpetasDePrueba carpeta;
  std::vector<prueba::Variante> variantes =
      prueba::VariantesDe({{"tabla.csv", kCsv},
                           {"tabla.txt", kTabulado},
                           {"ansi.csv", kPaginaDeCodigos},
                           {"comillas.csv", kComillas}},
                          {.bitsVolteados = 600, .bytesInvalidos = 150, .lineasCambiadas = 100});
};

TEST_F(ImportacionDeTextoBajoFuzz, ElAsistenteYLaImportacionDanUnaTablaOSuError) {
  const auto informe = prueba::ProbarVariantes(
      "texto", ".csv", variantes, [&](const prueba::Variante& v) {
        const std::string ruta = carpeta.Escribir("variante.csv", v.bytes);
        return prueba::SoloErroresClaros([&] {
          AsistenteDeTexto asistente;
          asistente.AbrirArchivo(ruta);  // a ".csv" previews with "," and ";" at once
          asistente.separadores.tabulador = true;
          asistente.CBSeparadores = v.bytes.size() % 2 == 0;
          asistente.BtnActualizarClick();
          asistente.UpDown1Click(1);
          TablaDePrueba t(0, 1);
          LeerTablaTXT(*t, asistente.Opciones());
          return Juzgar(*t, v.bytes);
        });
      });
  EXPECT_TRUE(informe.fallas.empty()) << informe.Texto();
  EXPECT_GT(informe.probadas, 2000u);
}

TEST_F(ImportacionDeTextoBajoFuzz, LasTablasDeRDanUnaTablaOSuError) {
  const std::vector<std::string> clases{"numeric", "character", "factor", "integer"};
  const auto informe = prueba::ProbarVariantes(
      "tabla-de-r", ".txt", variantes, [&](const prueba::Variante& v) {
        const std::string ruta = carpeta.Escribir("variante.txt", v.bytes);
        return prueba::SoloErroresClaros([&] {
          TablaDePrueba t(2, 1);  // a new table, as the R bridge fills one
          t->LeerTablaCSV(ruta, ConjuntoDeCaracteres{'\t', ',', ';'}, 0, 3, 0, nullptr, nullptr,
                          &clases, false);
          return Juzgar(*t, v.bytes);
        });
      });
  EXPECT_TRUE(informe.fallas.empty()) << informe.Texto();
  EXPECT_GT(informe.probadas, 2000u);
}

}  // namespace text_import_fuzz_test
}  // namespace corvana

// Lists of labels for the variable organiser on damaged copies: each read either selects
// exactly the variables whose labels it lists, with the count in its message, or is refused
// with the program's message; the table stays as it was.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/platform/text_file.h"
#include "data/table/grilla.h"
#include "data/table/label_text.h"
#include "datamgmt/variable_organiser.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/fuzz/variant_runner.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace variable_list_file_fuzz_test {

const std::string kLista = "B\r\nno-es-columna\r\nD\r\n  a  \r\nB\r\n";
const std::string kWindows1252 = "C\nA\xF1o\n";

std::string Juzgar(const TGrilla& t, const OrganizadorDeVariables& o,
                   const std::optional<int>& contados, const std::string& ruta) {
  if (prueba::Etiquetas(t) != std::vector<std::string>{"A", "B", "C", "D", "Año"})
    return "the table's labels changed";
  if (!contados) return o.Seleccionados() == 0 ? "" : "a refused file selected something";
  // What the file lists, trimmed and letter case aside, is exactly what is selected.
  const std::optional<ArchivoDeTexto> texto = LeerArchivoDeTexto(ruta);
  std::set<int> esperados;
  for (const std::string& linea : texto->lineas) {
    const std::string e = RecortarBlancos(linea);
    if (const int j = e.empty() ? -1 : t.IndiceDe(e, 2); j >= 1) esperados.insert(j - 1);
  }
  const std::vector<int> elegidos = o.IndicesSeleccionados();
  if (std::set<int>(elegidos.begin(), elegidos.end()) != esperados)
    return "the selection is not what the file lists";
  if (*contados != static_cast<int>(elegidos.size())) return "the count differs from the selection";
  return "";
}

TEST(ListasDeVariablesBajoFuzz, SeleccionanLoQueListanOSeRechazanConSuMensaje) {
  prueba::UiDePrueba ui;
  prueba::CarpetasDePrueba carpeta;
  const auto variantes = prueba::VariantesDe({{"lista.txt", kLista}, {"ansi.txt", kWindows1252}},
                                             {.bitsVolteados = 300,
                                              .bytesInvalidos = 100,
                                              .lineasCambiadas = 60,
                                              .numerosExtremos = 0,
                                              .lineasLargas = 1});
  const auto informe =
      prueba::ProbarVariantes("listas", ".txt", variantes, [&](const prueba::Variante& v) {
        const std::string ruta = carpeta.Escribir("variante.txt", v.bytes);
        return prueba::SoloErroresClaros([&] {
          prueba::TablaDePrueba t(5, 1);
          prueba::LlenarConRotulos(*t);
          t->GrabarEtiqueta(5, "Año");
          OrganizadorDeVariables o;
          o.Llenar(t.tabla.get());
          return Juzgar(*t, o, o.SeleccionarDesdeArchivo(ruta), ruta);
        });
      });
  EXPECT_TRUE(informe.fallas.empty()) << informe.Texto();
  EXPECT_GT(informe.probadas, 400u);
}

}  // namespace variable_list_file_fuzz_test
}  // namespace corvana

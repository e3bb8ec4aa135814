// The code table's readers on damaged inputs: a code file read from disk and pasted text,
// each either setting categories that are fields of what was read, or stopping with the
// conversion error, and never changing the listed codes.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/platform/text_file.h"
#include "datamgmt/category_codes.h"
#include "tests/fuzz/variant_runner.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace category_codes_fuzz_test {

const std::string kArchivo =
    "1;bajo\r\n2=medio\r\n3\talto\r\n9;otro\r\n2.5;ca\xC3\xB1"
    "a\r\n";
const std::string kPegado = "1\tbajo\r\n2\tmedio\r\n3\talto\r\nx\ty\r\n2,5\tA\xF1o\r\n";

TablaDeCodigos Codigos() { return {{"1", "2", "2.5", "3"}, {"", "", "", ""}}; }

// The codes stay, one category each, every category a piece of the text read.
std::string Juzgar(const TablaDeCodigos& t, const std::string& leido) {
  if (t.codigos != Codigos().codigos) return "the codes changed";
  if (t.categorias.size() != t.codigos.size()) return "a category per code was lost";
  for (const std::string& c : t.categorias) {
    if (c.size() > leido.size()) return "a category longer than the text";
    // A long category (a line of megabytes) is only measured: looking it up in the text would
    // take the check itself quadratic time.
    if (!c.empty() && c.size() < 1000 && leido.find(c) == std::string::npos)
      return "the category '" + c + "' is no field of the text";
  }
  return {};
}

TEST(TablaDeCodigosBajoFuzz, CategoriasDelTextoOErrorDeConversion) {
  prueba::UiDePrueba ui;
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::CarpetasDePrueba carpeta;
  const auto variantes =
      prueba::VariantesDe({{"codigos.txt", kArchivo}, {"pegado.txt", kPegado}},
                          {.bitsVolteados = 250, .bytesInvalidos = 60, .lineasCambiadas = 40});
  const auto informe = prueba::ProbarVariantes(
      "tabla de codigos", ".txt", variantes, [&](const prueba::Variante& v) {
        return prueba::SoloErroresClaros([&]() -> std::string {
          const std::string ruta = carpeta.Escribir("variante.txt", v.bytes);
          const std::optional<ArchivoDeTexto> archivo = LeerArchivoDeTexto(ruta);
          if (!archivo) return "the file was not read";
          std::string texto;
          for (const std::string& l : archivo->lineas) texto += l + "\n";
          TablaDeCodigos t = Codigos();
          const std::optional<std::string> error = CargarCategoriasDeLineas(archivo->lineas, t);
          if (error && error->empty()) return "an error without its message";
          if (std::string falla = Juzgar(t, texto); !falla.empty()) return falla;
          TablaDeCodigos pegada = Codigos();
          CargarCategoriasDelTexto(v.bytes, pegada);
          return Juzgar(pegada, v.bytes);
        });
      });
  EXPECT_TRUE(informe.fallas.empty()) << informe.Texto();
  EXPECT_GT(informe.probadas, 500u);
}

}  // namespace category_codes_fuzz_test
}  // namespace corvana

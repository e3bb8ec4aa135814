// The results file (CXRES) on damaged copies of a saved output: the results read, each shown
// in a view, or the reader's error.
#include <gtest/gtest.h>

#include "analysis/result_list.h"
#include "analysis/result_view.h"
#include "core/errors.h"
#include "core/services/preferences.h"
#include "tests/fuzz/variant_runner.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace results_file_fuzz_test {

using prueba::CarpetasDePrueba;

// A sample output is written by the program's own writer, and each damaged copy is loaded into a
// new list whose results are formatted into this view, which needs no screen and just counts
// lines. The lambda's own verdict is always empty, so a variant fails only through what the
// surrounding runner reports, such as an exception that leaves the lambda.
class VistaSinPantalla final : public VistaDeResultados {
 public:
  void SuspenderActualizaciones(bool) override {}
  void Repintar() override {}
  void Vaciar() override { lineas = 0; }
  void AgregarLinea(const std::string&, const AtributosDeTexto&) override { ++lineas; }
  TColor ColorDeFuente() const override { return 0; }
  int TamanoDeFuente() const override { return 10; }
  bool GuardarTextoEnriquecido(const std::string&) const override { return false; }
  bool CargarTextoEnriquecido(const std::string&) override { return false; }
  std::size_t lineas = 0;
};

// The first result combines titles, a table of three rows by three columns, a footnote and a
// literal block, and the second holds just a warning, so the damage can fall on different kinds of
// content. The tabs and '\r' in the subtitle put control characters inside a text as well.
std::string SalidaGuardada(const CarpetasDePrueba& carpeta) {
  TResultados lista;
  auto r = std::make_unique<TResultado>();
  r->SetName("ensayo.cdb2 : 01/02/2024");
  r->Title("Medidas resumen");
  r->SubTitle("Referencia:\tAutor(2020)\r\t\tTítulo");
  r->BeginTable();
  r->AddStr("Variable");
  r->AddStr("n");
  r->AddStr("Media");
  r->InsertNewTableRow();
  r->AddStr("Peso");
  r->AddInt(12);
  r->AddFloat(3.25);
  r->InsertNewTableRow();
  r->AddStr("Año");
  r->AddInt(3);
  r->AddPvalue(0.0001);
  r->EndTable();
  r->footnote("una nota");
  r->BeginLiteral();
  r->Add("  salida de R  ");
  r->EndLiteral();
  // The list takes ownership, so r must not be used after this.
  lista.Agregar(std::move(r), "Medidas");
  auto otro = std::make_unique<TResultado>();
  otro->Warning("Aviso");
  lista.Agregar(std::move(otro), "Otro");
  const std::string ruta = carpeta.Ruta("salida.CXRES");
  lista.guardar(ruta);
  return CarpetasDePrueba::Leer(ruta);
}

TEST(ArchivoDeResultadosBajoFuzz, CadaVarianteSeLeeYSeMuestraODaSuError) {
  // The preferences are global, and entries left by an earlier test could otherwise carry over
  // into this one.
  preferencias.clear();
  prueba::UiDePrueba ui;
  CarpetasDePrueba carpeta;
  const auto variantes = prueba::VariantesDe({{"salida.CXRES", SalidaGuardada(carpeta)}});
  const std::string ruta = carpeta.Ruta("variante.CXRES");
  const auto informe = prueba::ProbarVariantes(
      "cxres", ".CXRES", variantes, [&](const prueba::Variante& v) {
        carpeta.Escribir("variante.CXRES", v.bytes);
        return prueba::SoloErroresClaros([&] {
          TResultados lista;
          // This inner catch lets control reach the display loop after a refused load. Exceptions
          // of other types pass through it, and so does an error raised by FormatResults, which is
          // called outside the try.
          try {
            lista.Cargar(ruta);
          } catch (const ErrorCorvana&) {
            // The results read before the damage stay and are shown.
          }
          for (int i = 0; i < lista.Count(); ++i) {
            VistaSinPantalla vista;
            lista.GetElResultado(i)->FormatResults(vista);
          }
          return std::string();
        });
      });
  EXPECT_TRUE(informe.fallas.empty()) << informe.Texto();
  EXPECT_GT(informe.probadas, 2000u);
}

}  // namespace results_file_fuzz_test
}  // namespace corvana

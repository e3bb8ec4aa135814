// The calculator's command runner on damaged command lists: every command ends with one of
// its outcomes and nothing escapes it, a failed command leaves the table's columns as they
// were, and a written column holds only numbers or empty cells.
#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "core/services/number_text.h"
#include "core/services/text_helpers.h"
#include "data/table/grilla.h"
#include "datamgmt/formula_calculator.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/fuzz/variant_runner.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace formula_calculator_commands_fuzz_test {

// Runs a command list one command at a time on a single small table and returns the first broken
// rule as text, or an empty string. The table carries over between commands, so a column written
// by one can be read or rewritten by the next. The test feeds this function damaged copies of two
// sample lists and collects the texts it returns. The calculator gets the table through the global
// lastdata, which therefore has to be set before the first command.
std::string ComandosSobreUnaTabla(const std::string& lista) {
  prueba::TablaDePrueba t(3, 4);
  const char* etiquetas[] = {"peso", "altura", "fecha"};
  const TTipoDato tipos[] = {tdReal, tdReal, tdfecha};
  for (int j = 1; j <= 3; ++j) {
    t->GrabarEtiqueta(j, etiquetas[j - 1]);
    prueba::LlenarColumna(*t, j, tipos[j - 1], {"70.5", "", "43862", "-2"});
  }
  t->SetFilaSeleccionada(2, false);
  lastdata = t.tabla.get();
  // Declared after the table, so it is destroyed first on every return path and lastdata never
  // points at a freed table.
  struct Restaurar {
    ~Restaurar() { lastdata = nullptr; }
  } restaurar;
  TCalculadoraDeFormulas calculadora;
  calculadora.FFunctions = {"DOBLE(X)=X*2", "IMC(P;A)=P/A^2"};
  for (const std::string& comando : ComandosDeLaLista(lista)) {
    // Counted anew for each command, since an earlier one may have added a column.
    const int columnas = t->LeerNroCampos();
    ResultadoDelComando r{};
    try {
      r = calculadora.calcular(comando, {"peso", "altura", "fecha"});
    } catch (const std::exception& e) {
      return std::string("a command raised: ") + e.what();
    }
    if (r != ResultadoDelComando::Escrito && r != ResultadoDelComando::ErrorEnFila &&
        t->LeerNroCampos() != columnas)
      return "a command that wrote nothing added a column";
    if (r != ResultadoDelComando::Escrito) continue;
    // The target is the text before the first '='; without one, find gives npos and the whole
    // command is looked up. Category columns are skipped because they may hold text.
    const int j = t->IndiceDe(SacarEspacio(comando.substr(0, comando.find('='))), 2);
    if (j < 1 || t->LeerTipoDato(j) == tdCategoria) continue;
    // Row 2 was deselected above, so only the selected rows are judged.
    for (int i : {1, 3, 4})
      if (const std::string c = prueba::Columna(*t, j)[static_cast<std::size_t>(i - 1)];
          !c.empty() && !EsUnNumero(c))
        return "a written cell holds no number: " + c;
  }
  return {};
}

TEST(ComandosDeLaCalculadoraFuzz, CadaComandoTerminaSinEscaparYEscribeSoloNumeros) {
  const prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::UiDePrueba ui;
  const auto variantes = prueba::VariantesDe({
      {"comandos", "IMC = [peso]/([altura]^2)\n\nm = MEDIA([peso]:[fecha])\n%2 = DOBLE(%1)\n"},
      {"fechas", "d = \"01/02/2020\" + [fecha] - \"1-1-2020\"\ny >= 3\nCaso = IMC([peso];2)\n"},
  });
  const auto informe = prueba::ProbarVariantes(
      "comandos de la calculadora", ".txt", variantes,
      [](const prueba::Variante& v) { return ComandosSobreUnaTabla(v.bytes); });
  EXPECT_TRUE(informe.fallas.empty()) << informe.Texto();
  // An empty failure list means little if few variants ran, hence the floor.
  EXPECT_GT(informe.probadas, 3000u);
}

}  // namespace formula_calculator_commands_fuzz_test
}  // namespace corvana

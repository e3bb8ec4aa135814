// The results file shown on top of the output editor.
#include <gtest/gtest.h>

#include "core/platform/file_system.h"
#include "r/r_commands.h"
#include "r/r_session.h"
#include "tests/r/memory_lines.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace r_results_display_test {

using prueba::LineasEnMemoria;

std::vector<std::string> Numeradas(const std::string& prefijo, int n) {
  std::vector<std::string> lineas;
  for (int i = 1; i <= n; ++i) lineas.push_back(prefijo + std::to_string(i));
  return lineas;
}

class ResultsDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    anterior_ = misRresultados;
    misRresultados = c.Ruta("misRResultados7.txt");
  }
  void TearDown() override { misRresultados = anterior_; }
  void Resultados(const std::vector<std::string>& lineas) {
    std::string texto;
    for (const std::string& l : lineas) texto += l + "\n";
    c.Escribir("misRResultados7.txt", texto);
  }

  prueba::UiDePrueba ui;
  prueba::CarpetasDePrueba c;
  std::string anterior_;
};

TEST_F(ResultsDisplay, NewestOutputOnTopThenTheSeparatorThenTheOlderContent) {
  Resultados({"[1] 1 2 3", "ñandú"});
  LineasEnMemoria salida({"viejo 1", "viejo 2"});
  mostrarresultados(&salida);
  EXPECT_EQ(salida.lineas,
            (std::vector<std::string>{"[1] 1 2 3", "ñandú", "", ">>>", "", "viejo 1", "viejo 2"}));
  EXPECT_FALSE(fs::Existe(misRresultados));
  EXPECT_EQ(salida.actualizaciones, (std::vector<std::string>{"suspendida", "activa"}));
  EXPECT_EQ(ui.ui.cursorOcupado, 0);
}

TEST_F(ResultsDisplay, OlderContentIsDroppedOnceTheWholeWouldPass200Lines) {
  for (const int n : {197, 198}) {
    Resultados(Numeradas("r", n));
    LineasEnMemoria salida(Numeradas("viejo", 5));
    mostrarresultados(&salida);
    std::vector<std::string> esperado = Numeradas("r", n);
    esperado.insert(esperado.end(), {"", ">>>", ""});
    if (n == 197) {
      const std::vector<std::string> viejas = Numeradas("viejo", 5);
      esperado.insert(esperado.end(), viejas.begin(), viejas.end());
    }
    EXPECT_EQ(salida.lineas, esperado) << n;
    EXPECT_FALSE(fs::Existe(misRresultados)) << n;
  }
}

TEST_F(ResultsDisplay, NoOrEmptyResultsLeaveTheEditorAndNoEditorLeavesTheFile) {
  LineasEnMemoria salida({"viejo"});
  mostrarresultados(&salida);  // no file
  EXPECT_EQ(salida.lineas, std::vector<std::string>{"viejo"});

  Resultados({});
  mostrarresultados(&salida);  // an empty file: no separator, file deleted
  EXPECT_EQ(salida.lineas, std::vector<std::string>{"viejo"});
  EXPECT_FALSE(fs::Existe(misRresultados));

  Resultados({"x"});
  mostrarresultados(nullptr);
  EXPECT_TRUE(fs::Existe(misRresultados));
}

}  // namespace r_results_display_test
}  // namespace corvana

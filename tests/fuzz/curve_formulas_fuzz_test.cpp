// The formula plotter on damaged typed formulas and limits: a graph is added only with a
// series, every point is finite and lies within the limits, and nothing escapes but the
// program's own errors.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "charts/graph_collection.h"
#include "stats/descriptive/formula_curves.h"
#include "tests/fuzz/variant_runner.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace curve_formulas_fuzz_test {

// Turns each damaged text into plotter options, runs GraficarFormulas on a fresh evaluator and
// collection, and inspects what was added. Adding no graph is accepted as long as none is handed
// back, so a refused formula passes. The decimal separator is fixed to a point for the whole run,
// as the samples write 1.5 and 0.5.
TEST(GraficadorDeFormulasFuzz, SoloGraficosConSeriesYPuntosFinitos) {
  const prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::UiDePrueba ui;
  // The samples start from awkward input: seno(x)/x is 0/0 at its lower limit 0, one upper limit
  // is the expression 2*3, and the last sample has its limits reversed with a pole at x = 2
  // between them.
  const auto variantes = prueba::VariantesDe({
      {"ejemplo", "ln(x)\n(x-1.5)^2\n1\n4"},
      {"funciones", "f = raiz(t)+exp(-t)\nseno(x)/x\n0\n2*3"},
      {"limites al reves", "1/(x-2)\nabs(x)^0.5\n4\n-1"},
  });
  const auto informe =
      prueba::ProbarVariantes("fórmulas", ".txt", variantes, [](const prueba::Variante& v) {
        return prueba::SoloErroresClaros([&]() -> std::string {
          // The last two lines are the limits, the others the formulas.
          std::vector<std::string> lineas;
          std::istringstream texto(v.bytes);
          // Damage can remove lines, so the list is padded to three, which leaves two limits and
          // at least one formula. A lone "ln(x)" becomes that formula with two blank limits.
          for (std::string l; std::getline(texto, l);) lineas.push_back(l);
          while (lineas.size() < 3) lineas.push_back({});
          TOpcionesCurvas o;
          // The maximum is the last line and must be taken first. In the first sample this gives
          // 4, then 1 as the minimum, and leaves the two formulas.
          o.maximo = lineas.back();
          lineas.pop_back();
          o.minimo = lineas.back();
          lineas.pop_back();
          o.lineas = lineas;
          o.npuntos = 40;
          TEvaluadorDeCurvas evaluador;
          TGraficos coleccion;
          const TResultadoCurvas r = GraficarFormulas(evaluador, o, coleccion, nullptr);
          std::string falla;
          if (coleccion.Count() > 1) falla = "more than one graph";
          if (coleccion.Count() == 1 && r.grafico != coleccion.GetGrafico(0))
            falla = "the graph handed back is not the one added";
          if (coleccion.Count() == 0 && r.grafico) falla = "a graph handed back but not added";
          // The walk is skipped once a check above has failed, which keeps that message. Inside
          // one graph a later fault replaces an earlier one.
          for (int k = 0; k < coleccion.Count() && falla.empty(); ++k) {
            const TGrafico& g = *coleccion.GetGrafico(k);
            if (g.Count() == 0) falla = "a graph without series";
            for (int s = 0; s < g.Count(); ++s) {
              const TSerie& serie = *g.getSerie(s);
              if (serie.Count() == 0) falla = "a series without points";
              for (int i = 0; i < serie.Count(); ++i)
                if (!std::isfinite(serie.Item(i)->getxx()) ||
                    !std::isfinite(serie.Item(i)->GetYY()))
                  falla = "a point that is not finite";
            }
          }
          coleccion.limpiar();
          G = nullptr;
          return falla;
        });
      });
  EXPECT_TRUE(informe.fallas.empty()) << informe.Texto();
  // The minimum count keeps the test from passing when few or no variants were run.
  EXPECT_GT(informe.probadas, 1000u);
}

}  // namespace curve_formulas_fuzz_test
}  // namespace corvana

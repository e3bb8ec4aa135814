// The nonlinear model on damaged typed models: the formula is refused with the program's own
// error, or it fits and every prediction, residual and parameter is a finite number or
// missing.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "stats/models/nonlinear_regression_model.h"
#include "tests/fuzz/variant_runner.h"
#include "tests/support/model_editor_double.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace nonlinear_model_fuzz_test {

using Editor = prueba::EditorDeModeloDePrueba;

// Each variant is split into formula lines, handed to the model through an editor double and
// fitted to six fixed points. The order matters: regressor names and data first, then the syntax
// check, the iteration limits, inicializar, EstimarMC and execute, and only then are the results
// examined. The lambda answers with an empty string for a good variant and with a short text
// naming what went wrong otherwise.
bool Finito(double v) { return std::isfinite(v); }

TEST(ModeloNoLinealFuzz, RechazoClaroOAjusteFinito) {
  const prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::UiDePrueba ui;
  const auto variantes = prueba::VariantesDe({
      {"logistico", "# Logístico\nalfa/(1+beta*exp(-gamma*Dosis))"},
      {"tramos", "alfa+(beta1*Dosis)*(Dosis<gamma)+\n(beta1*gamma)*(Dosis>=gamma)"},
      {"funciones", "a*ln(Dosis-c)+sqr(b)/max(1;Dosis)\n-d^2*(Dosis<>2) and not(Dosis>3)"},
  });
  // Both vectors must keep the same length, since n is taken from y and also indexes x.
  const std::vector<double> x = {0.5, 1, 2, 3, 4.5, 6}, y = {1.2, 2.1, 4.4, 6.0, 7.1, 7.4};
  const auto informe = prueba::ProbarVariantes(
      "modelo no lineal", ".txt", variantes, [&](const prueba::Variante& v) {
        return prueba::SoloErroresClaros([&]() -> std::string {
          Editor editor;
          std::istringstream texto(v.bytes);
          // getline cuts at '\n' only, so a '\r' stays in its line, and an empty variant leaves
          // the editor without lines.
          for (std::string l; std::getline(texto, l);) editor.lineas.push_back(l);
          TNonlinearRegressionModel m(&editor);
          m.ListaZEtiquetas = {"Dosis"};
          const int n = static_cast<int>(y.size());
          m.y.dim(n);
          m.Z.dim(n);
          m.sig.dim(n);
          m.RegresorasCompletas.assign(y.size(), true);
          m.ValoresRegresoras = x;
          // The model's vectors count from 1 and the standard ones from 0, so i = 1 stores y[0] =
          // 1.2 and x[0] = 0.5.
          for (int i = 1; i <= n; ++i) {
            m.y.Setvalue(i, y[static_cast<std::size_t>(i - 1)]);
            m.Z.Setvalue(i, x[static_cast<std::size_t>(i - 1)]);
            m.sig.Setvalue(i, 1);
          }
          m.ComprobarSintaxis();
          // The fit may stop at these limits before it converges; the checks below ask for finite
          // numbers, not for a good fit.
          m.MaximoNumeroDeIteracionesParaNelderMead = 40;
          m.iteraciones = 5;
          m.inicializar();
          m.EstimarMC();
          m.execute();
          for (int j = 1; j <= m.VectorDeParametros.Count(); ++j)
            if (!Finito(m.VectorDeParametros.getvalue(j))) return "a parameter that is not finite";
          for (const TvectorReal* vec : {&m.Predichos, &m.Residuos, &m.REstud})
            for (int i = 1; i <= vec->Count(); ++i)
              if (!Finito(vec->Getvalue(i))) return "a value that is not finite";
          if (!Finito(m.sce()) || !Finito(m.cme())) return "a sum of squares that is not finite";
          // Error alone is accepted here; what must not happen is Error and FEstimado both set
          // after the same run.
          if (m.Error && m.FEstimado) return "an error reported as a fit";
          return {};
        });
      });
  EXPECT_TRUE(informe.fallas.empty()) << informe.Texto();
  // Without a minimum, a run that tried hardly any variants would pass with no failures.
  EXPECT_GT(informe.probadas, 1000u);
}

}  // namespace nonlinear_model_fuzz_test
}  // namespace corvana

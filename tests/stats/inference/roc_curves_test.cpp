// The diagnostic measures against R: the cut-offs, the four counts and the measures at
// every cut-off, the area under the ROC curve with its standard error and p-value, and the
// degenerate curves (perfect separation either way, a response of one kind only).
#include "stats/inference/roc_curves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <vector>

#include "tests/stats/inference/roc_curves_reference.h"

namespace corvana {
namespace roc_curves_test {

namespace ref = prueba::referencia_roc;

std::vector<double> V(std::span<const double> x) { return {x.begin(), x.end()}; }

struct CasoDeR {
  const char* nombre;
  std::span<const double> respuesta, diagnostico, cortes, sensibilidad, especificidad, vpp, vpn;
  double area, errorestandar, p;
};

const CasoDeR kCasos[] = {
    {"Diez", ref::DiezRespuesta, ref::DiezDiagnostico, ref::DiezCortes, ref::DiezSensibilidad,
     ref::DiezEspecificidad, ref::DiezVPPositivo, ref::DiezVPNegativo, ref::DiezArea,
     ref::DiezErrorEstandar, ref::DiezP},
    {"Veinte", ref::VeinteRespuesta, ref::VeinteDiagnostico, ref::VeinteCortes,
     ref::VeinteSensibilidad, ref::VeinteEspecificidad, ref::VeinteVPPositivo,
     ref::VeinteVPNegativo, ref::VeinteArea, ref::VeinteErrorEstandar, ref::VeinteP},
    {"Inversa", ref::InversaRespuesta, ref::InversaDiagnostico, ref::InversaCortes,
     ref::InversaSensibilidad, ref::InversaEspecificidad, ref::InversaVPPositivo,
     ref::InversaVPNegativo, ref::InversaArea, ref::InversaErrorEstandar, ref::InversaP},
};

TEST(CurvasDiagnosticas, MeasuresAtEveryCutOffAndTheAreaMatchR) {
  for (const CasoDeR& c : kCasos) {
    SCOPED_TRACE(c.nombre);
    const TDatosDiagnosticos D(V(c.respuesta), V(c.diagnostico));
    const std::vector<TPuntoDeCorte> puntos = PuntosDeCorte(D);
    ASSERT_EQ(puntos.size(), c.cortes.size());
    for (std::size_t k = 0; k < puntos.size(); ++k) {
      const TPuntoDeCorte& p = puntos[k];
      EXPECT_EQ(p.corte, c.cortes[k]);
      EXPECT_EQ(p.vp + p.fn, D.Exitos());
      EXPECT_EQ(p.fp + p.vn, D.Fracasos());
      EXPECT_NEAR(p.Sensibilidad(), c.sensibilidad[k], 1e-12);
      EXPECT_NEAR(p.Especificidad(), c.especificidad[k], 1e-12);
      EXPECT_NEAR(p.VPPositivo(), c.vpp[k], 1e-12);
      EXPECT_NEAR(p.VPNegativo(), c.vpn[k], 1e-12);
    }
    double area = 0, ee = 0;
    arearoc(D, ee, area);
    EXPECT_NEAR(area, c.area, 1e-12);
    EXPECT_NEAR(ee, c.errorestandar, 1e-12);
    // The normal distribution function is good to 7.5e-8.
    EXPECT_NEAR(PValorDelArea(area, ee), c.p, 2e-7);
  }
}

// The records tied at a cut-off all lie on the positive side: at 3 in the small case the
// three records valued 3 (two failures, one success) are positive tests.
TEST(CurvasDiagnosticas, TiedRecordsAtACutOffArePositive) {
  const TDatosDiagnosticos D(V(ref::DiezRespuesta), V(ref::DiezDiagnostico));
  const TPuntoDeCorte tres = PuntosDeCorte(D)[1];
  EXPECT_EQ(tres.corte, 3);
  EXPECT_EQ(tres.vp, 4);
  EXPECT_EQ(tres.fp, 2);
  EXPECT_EQ(tres.fn, 1);
  EXPECT_EQ(tres.vn, 3);
}

TEST(CurvasDiagnosticas, CutOffsLeaveOutTheSmallestAndLargestValue) {
  struct Caso {
    std::vector<double> diagnostico;
    std::vector<double> cortes;
  };
  const Caso casos[] = {
      {{1, 2, 3, 4}, {2, 3}},
      {{4, 3, 2, 1, 2, 3}, {2, 3}},
      {{5, 5, 7}, {}},
      {{5, 7}, {}},
      {{5}, {}},
      {{}, {}},
  };
  for (const Caso& c : casos) {
    std::vector<double> respuesta(c.diagnostico.size());
    for (std::size_t i = 0; i < respuesta.size(); ++i) respuesta[i] = static_cast<double>(i % 2);
    std::vector<double> cortes;
    for (const TPuntoDeCorte& p : PuntosDeCorte(TDatosDiagnosticos(respuesta, c.diagnostico)))
      cortes.push_back(p.corte);
    EXPECT_EQ(cortes, c.cortes);
  }
}

// A record with a missing value in either column is left out; any response other than 1 is
// a failure.
TEST(CurvasDiagnosticas, MissingPairsAreLeftOutAndOnlyOneIsASuccess) {
  const TDatosDiagnosticos D({1, MissingValue, 0, 2, 1, 0}, {3, 1, MissingValue, 2, 4, 1});
  EXPECT_EQ(D.Exitos(), 2);
  EXPECT_EQ(D.Fracasos(), 2);
  ASSERT_EQ(D.Niveles().size(), 4u);
  EXPECT_EQ(D.Niveles().front().valor, 1);
}

TEST(CurvasDiagnosticas, ZeroDenominatorsGiveZeroButOneForTheNegativePredictiveValue) {
  const TPuntoDeCorte nada{.corte = 1, .vp = 0, .fp = 0, .fn = 0, .vn = 0};
  EXPECT_EQ(nada.Sensibilidad(), 0);
  EXPECT_EQ(nada.Especificidad(), 0);
  EXPECT_EQ(nada.VPPositivo(), 0);
  EXPECT_EQ(nada.VPNegativo(), 1);
  EXPECT_EQ(ErrorDeMedida(0.5, 0), 0);
  EXPECT_NEAR(ErrorDeMedida(0.8, 5), 100 * std::sqrt(0.8 * 0.2 / 5), 1e-12);
  EXPECT_EQ(ErrorDeMedida(1, 5), 0);
}

// Perfect separation gives A = 1, SE = 0, p = 0; the reversed diagnostic A = 0, SE = 0 and
// p = 1 (no evidence for A > 0.5); a response of one kind only has no area to test: A = 0
// and both SE and p missing.
TEST(CurvasDiagnosticas, DegenerateCurves) {
  struct Caso {
    const char* nombre;
    std::vector<double> respuesta, diagnostico;
    double area, errorestandar, p;
  };
  const Caso casos[] = {
      {"perfecta", {0, 0, 0, 1, 1}, {1, 2, 3, 4, 5}, 1, 0, 0},
      {"invertida", {1, 1, 0, 0, 0}, {1, 2, 3, 4, 5}, 0, 0, 1},
      {"solo exitos", {1, 1, 1}, {1, 2, 3}, 0, MissingValue, MissingValue},
      {"solo fracasos", {0, 0, 0}, {1, 2, 3}, 0, MissingValue, MissingValue},
      {"vacia", {}, {}, 0, MissingValue, MissingValue},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    double area = -1, ee = -1;
    arearoc(TDatosDiagnosticos(c.respuesta, c.diagnostico), ee, area);
    EXPECT_EQ(area, c.area);
    EXPECT_EQ(ee, c.errorestandar);
    EXPECT_EQ(PValorDelArea(area, ee), c.p);
  }
}

}  // namespace roc_curves_test
}  // namespace corvana

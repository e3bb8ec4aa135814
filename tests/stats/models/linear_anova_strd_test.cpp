// Classification mode on NIST's one-way analysis-of-variance reference data sets, read from a
// table as decimal text: F, both sums of squares and R² against the certified values. On
// SmLs07-09 the stored doubles themselves differ from the decimal data, so the F of those
// doubles, computed exactly, is the reference there.
#include <gtest/gtest.h>

#include <iomanip>
#include <iostream>

#include "stats/models/linear_model.h"
#include "tests/stats/inference/test_run_fixture.h"
#include "tests/stats/models/linear_model_test_support.h"
#include "tests/stats/models/strd_anova_data.h"

namespace corvana {
namespace linear_anova_strd_test {

using prueba::LRE;
using prueba::strd::ConjuntoAnova;

struct Resultado {
  double entre = 0, dentro = 0, f = 0, r2 = 0;
  int glEntre = 0, glDentro = 0;
};

class AnovaStRD : public prueba::CorridaDePrueba {
 protected:
  AnovaStRD() : CorridaDePrueba(18009) {}

  Resultado Correr(const ConjuntoAnova& c) {
    Columna(1, "g", tdCategoria, c.grupo);
    Columna(2, "y", tdReal, c.y);
    s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::X, {"g"}}};
    Resultado r;
    algoritmo = [&r](TOperGen& o) {
      TLinearRegressionModel m(&o);
      m.ModeloTipo = TmodeloTipo::Clasificacion;
      m.CalcularMatrizdeDisenio({"g"});
      m.SeleccionarVariableY(1);
      EXPECT_TRUE(m.EstimarModeloClasificacion());
      r.entre = m.FEfectos.gesumadecuadrados(0);
      r.glEntre = m.FEfectos.getgradosdelibertad(0);
      r.dentro = static_cast<double>(m.sumadecuadradosdelerror);
      r.glDentro = m.gradosdelibertaddelerror;
      r.f = (r.entre / r.glEntre) / (r.dentro / r.glDentro);
      r.r2 = r.entre / static_cast<double>(m.sumadecuadradostotal);
    };
    EXPECT_TRUE(CorridaDePrueba::Correr());
    return r;
  }
};

TEST_F(AnovaStRD, CertifiedValuesToNineDigits) {
  std::vector<ConjuntoAnova> conjuntos = {prueba::strd::SiRstv(),
                                          prueba::strd::SmLs("SmLs01", 21, "1"),
                                          prueba::strd::SmLs("SmLs02", 201, "1"),
                                          prueba::strd::SmLs("SmLs03", 2001, "1"),
                                          prueba::strd::SmLs("SmLs04", 21, "1000000"),
                                          prueba::strd::SmLs("SmLs05", 201, "1000000"),
                                          prueba::strd::SmLs("SmLs06", 2001, "1000000"),
                                          prueba::strd::AtmWtAg()};
  for (const ConjuntoAnova& c : conjuntos) {
    const Resultado r = Correr(c);
    const double lre = std::min({LRE(r.entre, c.scEntre), LRE(r.dentro, c.scDentro),
                                 LRE(r.f, c.f), LRE(r.r2, c.r2)});
    std::cout << std::fixed << std::setprecision(1) << c.nombre << ": " << lre << '\n';
    EXPECT_EQ(r.glEntre, c.glEntre) << c.nombre;
    EXPECT_EQ(r.glDentro, c.glDentro) << c.nombre;
    EXPECT_GE(lre, 9) << c.nombre;
  }
}

// 1000000000000.4 is no double: the data read are not NIST's. Against the exact F of the
// doubles read, nine digits; against the certified 21, 201 and 2001, the ceiling of about 4.
TEST_F(AnovaStRD, TwelveDigitOffsetsReachTheirDoublesExactF) {
  const std::vector<std::pair<ConjuntoAnova, double>> conjuntos = {
      {prueba::strd::SmLs("SmLs07", 21, "1000000000000"), 21.00081188781877},
      {prueba::strd::SmLs("SmLs08", 201, "1000000000000"), 201.01300409594845},
      {prueba::strd::SmLs("SmLs09", 2001, "1000000000000"), 2001.1349262209505}};
  for (const auto& [c, exacta] : conjuntos) {
    const Resultado r = Correr(c);
    std::cout << std::fixed << std::setprecision(1) << c.nombre << ": F " << LRE(r.f, c.f)
              << " against the certificate, " << LRE(r.f, exacta) << " against the doubles\n";
    EXPECT_GE(LRE(r.f, exacta), 9) << c.nombre;
    EXPECT_EQ(r.glDentro, c.glDentro) << c.nombre;
  }
}

}  // namespace linear_anova_strd_test
}  // namespace corvana

// The building blocks of the distribution library that other numerical code uses: the model
// names, the densities as integrands and the root-finder targets of the quantiles.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/numeric/continuous_distributions.h"
#include "core/numeric/integration.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace distribution_integrands_test {

using prueba::UiDePrueba;

// The enumerators are compared with plain integers from 0 to 17, so inserting or swapping one
// shifts the numbers and fails here.
TEST(TModeloDeDistribucion, DieciochoValoresEnSuOrden) {
  const std::vector<TModeloDeDistribucion> orden{
      dtuniforme, dtnormal,  dttstudent, dtchicuadrado,  dtfsnedecor,   dtexponencial,
      dtgamma,    dtbeta,    dtweibul,   dtdexponencial, dtlogistica,   dtpareto,
      dtgumbel,   dtpoisson, dtbinomial, dtgeometrica,   dtHgeometrica, dtbinomialneg};
  for (int i = 0; i < static_cast<int>(orden.size()); ++i) EXPECT_EQ(orden[i], i);
  // Counts the list above, not the enumeration itself.
  EXPECT_EQ(orden.size(), 18u);
}

// Integrating each density with Simpson's rule gives back its distribution function.
TEST(IntegrandosDeDensidad, SuIntegralEsLaFuncionDeDistribucion) {
  UiDePrueba ui;
  struct Caso {
    const char* nombre;
    // Owning the integrand makes Caso move-only. That is why the cases are pushed one by one: an
    // initializer list would have to copy them.
    std::unique_ptr<TFunction> densidad;
    double desde, hasta, esperado;
  };
  std::vector<Caso> casos;
  // Takes the base pointer, so each block sets the parameters through the derived type first and
  // then gives the object away; f is empty after the move.
  auto agregar = [&](const char* nombre, std::unique_ptr<TFunction> f, double desde, double hasta,
                     double esperado) {
    casos.push_back({nombre, std::move(f), desde, hasta, esperado});
  };
  {
    auto f = std::make_unique<TNormalDensityFunction>();
    f->parametros.rp1 = 1;
    f->parametros.rp2 = 2.5;
    // The lower limit -12 stands for minus infinity. It lies 13 / 2.5 = 5.2 standard deviations
    // below the mean, where the mass left out is about 1e-7, within the tolerance 1e-6.
    agregar("normal", std::move(f), -12, 2.2, NormalDFunction(2.2, 1, 2.5));
  }
  {
    auto f = std::make_unique<TChiSquareDensityFunction>();
    f->parametros.ip1 = 4;
    // Noncentrality in the library's scale, half of R's ncp: 1.5 here is ncp = 3 there.
    f->parametros.rp1 = 1.5;
    agregar("chi-square", std::move(f), 0, 6, ChiSquareDFunction(6, 4, 1.5));
  }
  {
    auto f = std::make_unique<TGammaDensityFunction>();
    // Rate first, then shape. With shape 3 the density starts from 0 like y squared, so the
    // integral can begin at the edge of the support.
    f->parametros.rp1 = 1.5;
    f->parametros.rp2 = 3;
    agregar("gamma", std::move(f), 0, 2.5, GammaDFunction(2.5, 1.5, 3));
  }
  {
    auto f = std::make_unique<TWeibullDensityFunction>();
    f->parametros.rp1 = 2;
    f->parametros.rp2 = 1.5;
    agregar("Weibull", std::move(f), 0, 1.3, WeibullDFunction(1.3, 2, 1.5));
  }
  {
    // With x0 = 1 and exponent 2 the expected area is 1 / 1.5^2 - 1 / 3^2 = 0.4444 - 0.1111 =
    // 0.3333.
    auto f = std::make_unique<TParetoDensityFunction>();
    f->parametros.rp1 = 1;
    f->parametros.rp2 = 2;
    // From above x0: the density jumps there, which Simpson's rule resolves slowly.
    agregar("Pareto", std::move(f), 1.5, 3, ParetoDFunction(3, 1, 2) - ParetoDFunction(1.5, 1, 2));
  }
  for (auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    TIntegral integral;
    double s = 0;
    integral.evaluate(*c.densidad, c.desde, c.hasta, s);
    EXPECT_NEAR(s, c.esperado, 1e-6);
  }
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

// Each target carries its parameters in the argument record, the probability in rp3.
TEST(ObjetivosDeLosCuantiles, DanLaFuncionDeDistribucionMenosLaProbabilidad) {
  struct Caso {
    const char* nombre;
    std::unique_ptr<TUserFunction> objetivo;
    TArgUnivar x;
    // The same distribution function with its parameters written out again; they have to match
    // those in x, or the case compares two different distributions.
    std::function<double(double)> F;
  };
  // Fills the whole record, with 0 for the fields a family does not use, and gives each case the
  // same probability 0.3.
  auto registro = [](double y, int ip1, int Ip2, double rp1, double rp2) {
    TArgUnivar x;
    x.Y = y;
    x.ip1 = ip1;
    x.Ip2 = Ip2;
    x.rp1 = rp1;
    x.rp2 = rp2;
    x.rp3 = 0.3;
    return x;
  };
  std::vector<Caso> casos;
  casos.push_back({"chi-square", std::make_unique<TFXChiSquareDFunction>(),
                   registro(1.7, 3, 0, 0.5, 0),
                   [](double y) { return ChiSquareDFunction(y, 3, 0.5); }});
  casos.push_back({"t", std::make_unique<TFXTStudentDFunction>(), registro(1.7, 4, 0, 0, 0),
                   [](double y) { return tStudentDFunction(y, 4); }});
  casos.push_back({"F", std::make_unique<TFXFSnedecorDFunction>(), registro(1.7, 3, 8, 1.2, 0),
                   [](double y) { return FSnedecorDFunction(y, 3, 8, 1.2); }});
  // With rate 0.8, F(1.7) = 1 - exp(-1.36) = 0.7433, so the target is 0.4433. It is positive
  // because 1.7 lies above the 0.3 quantile, which is where the target crosses zero.
  casos.push_back({"exponential", std::make_unique<TFXExponentialDFunction>(),
                   registro(1.7, 0, 0, 0.8, 0),
                   [](double y) { return ExponentialDFunction(y, 0.8); }});
  casos.push_back({"gamma", std::make_unique<TFXGammaDFunction>(), registro(1.7, 0, 0, 1.5, 2.5),
                   [](double y) { return GammaDFunction(y, 1.5, 2.5); }});
  // Evaluated at 0.4 and not 1.7, to stay inside the support (0, 1).
  casos.push_back({"beta", std::make_unique<TFXBetaDFunction>(), registro(0.4, 0, 0, 2, 3),
                   [](double y) { return BetaDFunction(y, 2, 3); }});
  casos.push_back({"logistic", std::make_unique<TFXLogisticDFunction>(), registro(1.7, 0, 0, 1, 2),
                   [](double y) { return LogisticDFunction(y, 1, 2); }});
  casos.push_back({"Gumbel", std::make_unique<TFXGumbelDFunction>(), registro(1.7, 0, 0, 1, 2),
                   [](double y) { return GumbelDFunction(y, 1, 2); }});
  casos.push_back({"Weibull", std::make_unique<TFXWeibullDFunction>(), registro(1.7, 0, 0, 2, 1.5),
                   [](double y) { return WeibullDFunction(y, 2, 1.5); }});
  casos.push_back({"Pareto", std::make_unique<TFXParetoDFunction>(), registro(1.7, 0, 0, 1, 2),
                   [](double y) { return ParetoDFunction(y, 1, 2); }});
  for (auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Allows a few units in the last place, so the target has to use the same distribution
    // function and not a rougher approximation.
    EXPECT_DOUBLE_EQ(c.objetivo->Ejecutar(c.x), c.F(c.x.Y) - 0.3);
  }
}

}  // namespace distribution_integrands_test
}  // namespace corvana

#include <gtest/gtest.h>

#include "core/numeric/f_distribution.h"
#include "core/numeric/student_t_distribution.h"
#include "tests/core/numeric/valores_de_r.h"

namespace corvana {
namespace t_and_f_distribution_test {

using prueba::CompararConR;
using prueba::UiDePrueba;

TEST(TStudent, DistribucionDensidadYCuantilCoincidenConR) {
  UiDePrueba ui;
  CompararConR(
      {
          {"pt(2.1, 5)", tStudentDFunction(2.1, 5), 0.95512337505770062, 1e-9},
          {"pt(-1.3, 12)", tStudentDFunction(-1.3, 12), 0.10900858554175707, 1e-9},
          {"pt(0.7, 1)", tStudentDFunction(0.7, 1), 0.69440011221421472, 1e-9},
          {"pt(-3, 2)", tStudentDFunction(-3, 2), 0.047732983133354563, 1e-9},
          {"pt(1.5, 100)", tStudentDFunction(1.5, 100), 0.93161747093765557, 1e-9},
          {"dt(0.5, 4)", TStudentDensityFunction(0.5, 4), 0.32226186856038702, 1e-10},
          {"dt(-2, 2.5)", TStudentDensityFunction(-2, 2.5), 0.06796349050979468, 1e-10},
          {"dt(0, 30)", TStudentDensityFunction(0, 30), 0.39563218489409785, 1e-10},
          {"qt(0.975, 10)", InverseTStudentDFunction(0.975, 10), 2.2281388519862739, 1e-6},
          {"qt(0.05, 3)", InverseTStudentDFunction(0.05, 3), -2.3533634348018255, 1e-6},
          {"qt(0.995, 1)", InverseTStudentDFunction(0.995, 1), 63.656741162871526, 1e-6},
          {"qt(0.6, 50)", InverseTStudentDFunction(0.6, 50), 0.25469934298858815, 1e-6},
      },
      ui.ui);
}

TEST(FSnedecor, DistribucionDensidadYCuantilCoincidenConR) {
  UiDePrueba ui;
  // The noncentral distribution function is a central approximation with
  // n0 = (v1 + 2L)^2 / (v1 + 4L) degrees of freedom, compared with the same approximation in
  // R; the exact pf(3, 4, 12, ncp = 4) is 0.73626.
  CompararConR(
      {
          {"pf(2.5, 3, 10)", FSnedecorDFunction(2.5, 3, 10, 0), 0.88096043734172191, 1e-8},
          {"pf(0.8, 5, 7)", FSnedecorDFunction(0.8, 5, 7, 0), 0.41695074117362668, 1e-8},
          {"pf(4, 1, 20)", FSnedecorDFunction(4, 1, 20, 0), 0.94073446455342946, 1e-8},
          {"pf(3 * 4 / 8, 64 / 12, 12)", FSnedecorDFunction(3, 4, 12, 2), 0.73970674092744559,
           1e-8},
          {"df(1.2, 3, 8)", FSnedecorDensityFunction(1.2, 3, 8, 0), 0.32082934732955593, 1e-10},
          {"df(0.4, 2.5, 6.5)", FSnedecorDensityFunction(0.4, 2.5, 6.5, 0), 0.63685752790828609,
           1e-10},
          {"df(2, 4, 10, ncp = 3)", FSnedecorDensityFunction(2, 4, 10, 1.5), 0.24119386132416251,
           1e-10},
          {"df(3, 3, 15, ncp = 40)", FSnedecorDensityFunction(3, 3, 15, 20), 0.0017606086005465518,
           1e-10},
          {"qf(0.95, 3, 10)", InverseFSnedecorDFunction(0.95, 3, 10, 0), 3.7082648190468426, 1e-8},
          {"qf(0.99, 2, 5)", InverseFSnedecorDFunction(0.99, 2, 5, 0), 13.273933612004827, 1e-8},
          {"qf(0.1, 6, 20)", InverseFSnedecorDFunction(0.1, 6, 20, 0), 0.35256708461310904, 1e-8},
      },
      ui.ui);
}

}  // namespace t_and_f_distribution_test
}  // namespace corvana

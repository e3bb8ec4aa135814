// The range of normal samples and the studentized range against R's values, and at their
// cut-offs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "core/missing_value.h"
#include "core/numeric/normal_distribution.h"
#include "core/numeric/normal_range_distribution.h"
#include "core/numeric/studentized_range_distribution.h"
#include "tests/core/numeric/studentized_range_reference.h"
#include "tests/core/numeric/valores_de_r.h"

namespace corvana {
namespace studentized_range_test {

using prueba::CompararConR;
using prueba::UiDePrueba;

TEST(RangosNormales, CoincidenConR) {
  UiDePrueba ui;
  // Φ is the approximation 26.2.17 of Abramowitz and Stegun (7.5e-8) and the integral stops
  // at a relative change of 1e-6.
  CompararConR(
      {
          {"ptukey(2, 2, Inf)", RangosNormalesDFunction(2, 2), 0.84270079294971478, 1e-6},
          {"ptukey(1, 3, Inf)", RangosNormalesDFunction(1, 3), 0.24071264122928304, 1e-6},
          {"ptukey(3, 5, Inf)", RangosNormalesDFunction(3, 5), 0.78912349503648005, 1e-6},
          {"ptukey(4.5, 10, Inf)", RangosNormalesDFunction(4.5, 10), 0.95269417270149259, 1e-6},
          {"ptukey(5, 150, Inf)", RangosNormalesDFunction(5, 150), 0.32311005362019385, 1e-5},
          // The error of Φ grows with the power 149 of the integrand.
          {"ptukey(6, 150, Inf)", RangosNormalesDFunction(6, 150), 0.88273742383271425, 5e-5},
      },
      ui.ui);
}

TEST(RangosNormales, CortesYRangoDeDosNormales) {
  UiDePrueba ui;
  EXPECT_EQ(RangosNormalesDFunction(0.001, 5), 0);  // below 0.002181·5 + 0.0001 = 0.011005
  EXPECT_EQ(RangosNormalesDFunction(0.011005, 5), 0);
  EXPECT_GT(RangosNormalesDFunction(0.02, 5), 0);
  EXPECT_EQ(RangosNormalesDFunction(3, 1), 1);
  EXPECT_EQ(RangosNormalesDFunction(3, 0), MissingValue);
  // The range of two normals is |Z1 - Z2|, a normal of variance 2 folded at 0.
  for (const double w : {0.3, 1.0, 2.5, 4.0, 7.0}) {
    SCOPED_TRACE(w);
    EXPECT_NEAR(RangosNormalesDFunction(w, 2), 2 * NormalDFunction(w / std::sqrt(2.0), 0, 1) - 1,
                1e-6);
  }
  // From w = 12 the integral's lower end passes its upper end: the mass there is nil.
  EXPECT_NEAR(RangosNormalesDFunction(12, 4), 1, 1e-6);
  EXPECT_NEAR(RangosNormalesDFunction(40, 4), 1, 1e-6);
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

// The distribution at R's quantiles gives back their probability, and the quantile gives
// back R's, over a grid of means and error degrees of freedom from those of small trials
// (4 treatments in 3 blocks leave 6) to large ones. R's ptukey and qtukey are themselves off
// by up to 4e-3 at v = 2 and 3, so the reference is R's integral of the same distribution
// (studentized_range_reference.R).
TEST(RangosEstudentizados, CoincidenConRSobreLaRejilla) {
  UiDePrueba ui;
  double peorP = 0, peorQ = 0;
  for (const auto& c : prueba::CuantilesDeTukey) {
    SCOPED_TRACE(testing::Message() << "k = " << c.k << ", v = " << c.v << ", p = " << c.p);
    const double p = RangosEstudentizadosDFunction(c.q, c.k, c.v);
    const double q = InverseRangosEstudentizadosDFunction(c.p, c.k, c.v);
    EXPECT_NEAR(p, c.p, 1e-6);
    EXPECT_NEAR(q, c.q, 1e-5);
    peorP = std::fmax(peorP, std::fabs(p - c.p));
    peorQ = std::fmax(peorQ, std::fabs(q - c.q));
  }
  std::printf("largest error against R: p %.3g, q %.3g\n", peorP, peorQ);
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

// Up to 10,000 degrees of freedom, where the density of the estimated deviation is narrow.
TEST(RangosEstudentizados, CoincidenConRConMuchosGrados) {
  UiDePrueba ui;
  for (const auto& c : prueba::PuntosConMuchosGrados) {
    SCOPED_TRACE(testing::Message() << "w = " << c.w << ", k = " << c.k << ", v = " << c.v);
    EXPECT_NEAR(RangosEstudentizadosDFunction(c.w, c.k, c.v), c.p, 1e-8);
  }
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

// The range of two means is sqrt(2) |t_v|, which R knows exactly; it is where an expansion
// in 1/v fails most, at one to a few degrees of freedom.
TEST(RangosEstudentizados, DosMediasSonUnaTDeStudent) {
  UiDePrueba ui;
  struct Caso {
    const char* expresionR;
    double w;
    int v;
    double deR;
  };
  const Caso casos[] = {
      {"2 * pt(0.5 / sqrt(2), 1) - 1", 0.5, 1, 0.21634689593878553},
      {"2 * pt(3 / sqrt(2), 1) - 1", 3, 1, 0.71956220199245657},
      {"2 * pt(12 / sqrt(2), 1) - 1", 12, 1, 0.92531811845145051},
      {"2 * pt(0.5 / sqrt(2), 2) - 1", 0.5, 2, 0.24253562503633308},
      {"2 * pt(3 / sqrt(2), 2) - 1", 3, 2, 0.83205029433784361},
      {"2 * pt(12 / sqrt(2), 2) - 1", 12, 2, 0.98639392383214375},
      {"2 * pt(0.5 / sqrt(2), 3) - 1", 0.5, 3, 0.25293992189533787},
      {"2 * pt(3 / sqrt(2), 3) - 1", 3, 3, 0.87597293734244541},
      {"2 * pt(12 / sqrt(2), 3) - 1", 12, 3, 0.99656305449943838},
      {"2 * pt(0.5 / sqrt(2), 6) - 1", 0.5, 6, 0.26423514012018789},
      {"2 * pt(3 / sqrt(2), 6) - 1", 3, 6, 0.92185925058878415},
      {"2 * pt(12 / sqrt(2), 6) - 1", 12, 6, 0.99985345741312548},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.expresionR);
    EXPECT_NEAR(RangosEstudentizadosDFunction(c.w, 2, c.v), c.deR, 1e-9);
  }
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

TEST(RangosEstudentizados, CortesLimitesYSinIntervalo) {
  UiDePrueba ui;
  // Above 120 means the degrees of freedom play no part.
  EXPECT_EQ(RangosEstudentizadosDFunction(5.5, 150, 10), RangosNormalesDFunction(5.5, 150));
  EXPECT_EQ(RangosEstudentizadosDFunction(5.5, 150, 0), RangosNormalesDFunction(5.5, 150));
  EXPECT_EQ(RangosEstudentizadosDFunction(0.008, 4, 10), 0);  // 0.002181·4 + 0.0001 = 0.008824
  EXPECT_EQ(RangosEstudentizadosDFunction(2, 1, 10), 1);
  EXPECT_EQ(RangosEstudentizadosDFunction(2, 3, 0), MissingValue);
  EXPECT_EQ(RangosEstudentizadosDFunction(2, 0, 10), MissingValue);
  // As v grows the studentized range tends to the range of normals, the gap shrinking like 1/v.
  const double R = RangosNormalesDFunction(3.5, 3);
  double anterior = 1;
  for (const int v : {5, 20, 100, 1000, 100000}) {
    SCOPED_TRACE(v);
    const double diferencia = std::fabs(RangosEstudentizadosDFunction(3.5, 3, v) - R);
    EXPECT_LT(diferencia, anterior);
    EXPECT_LT(diferencia, 1.0 / v);
    anterior = diferencia;
  }
  EXPECT_LT(anterior, 1e-5);
  EXPECT_EQ(InverseRangosEstudentizadosDFunction(1.5, 3, 10), 0);
  EXPECT_EQ(InverseRangosEstudentizadosDFunction(-0.5, 3, 10), 0);
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

}  // namespace studentized_range_test
}  // namespace corvana

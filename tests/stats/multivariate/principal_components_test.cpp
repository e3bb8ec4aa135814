// The principal components engine against R's prcomp, cor, cov, cor.test and dist on
// USArrests, standardised and centred (principal_components_reference.R), and its edge cases:
// equal eigenvalues, a constant variable, two rows and a row at the centre.
#include "stats/multivariate/principal_components.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/missing_value.h"
#include "tests/stats/multivariate/principal_components_reference.h"

namespace corvana {
namespace principal_components_test {

namespace ref = prueba::referencia_acp;

// A matrix of `columnas` columns from values given row by row.
TStatMatrix PorFilas(const std::vector<double>& v, int columnas) {
  const int filas = static_cast<int>(v.size()) / columnas;
  TStatMatrix m;
  m.dim(filas, columnas);
  for (int i = 1; i <= filas; ++i)
    for (int j = 1; j <= columnas; ++j)
      m.Setvalue(i, j, v[static_cast<std::size_t>((i - 1) * columnas + j - 1)]);
  return m;
}

// Every element within `relativo` of R's, relative to the largest magnitude of R's values.
void ComoR(const std::vector<double>& nuestro, const std::vector<double>& r, double relativo,
           const std::string& que) {
  ASSERT_EQ(nuestro.size(), r.size()) << que;
  double escala = 0;
  for (double x : r) escala = std::max(escala, std::abs(x));
  for (std::size_t i = 0; i < r.size(); ++i)
    EXPECT_NEAR(nuestro[i], r[i], relativo * escala) << que << " [" << i << "]";
}

std::vector<double> PorFilasDe(const Tmatriz& m, int filas, int columnas) {
  std::vector<double> v;
  for (int i = 1; i <= filas; ++i)
    for (int j = 1; j <= columnas; ++j) v.push_back(m.Getvalue(i, j));
  return v;
}

struct ConjuntoDeR {
  const char* nombre;
  bool estandarizar;
  const std::vector<double>& lambda;
  const std::vector<double>& proporcion;
  const std::vector<double>& acumulada;
  const std::vector<double>& V;
  const std::vector<double>& S;
  const std::vector<double>& C;
  const std::vector<double>& P;
  const std::vector<double>& correlaciones;
  const std::vector<double>& cri;
  double cofenetica;
};

class ComoPrcomp : public ::testing::TestWithParam<ConjuntoDeR> {};

// Rscript principal_components_reference.R: prcomp(USArrests, scale. = TRUE / FALSE) and the
// rest of the reference.
TEST_P(ComoPrcomp, AutovaloresVectoresPuntajesMatricesYProbabilidades) {
  const ConjuntoDeR& r = GetParam();
  TStatMatrix X = PorFilas(ref::Arrestos, 4);
  TComponentesPrincipales acp;
  acp.Calcular(X, r.estandarizar);
  ASSERT_EQ(acp.n, 50);
  ASSERT_EQ(acp.m, 4);
  std::vector<double> lambda, proporcion, acumulada;
  for (int i = 1; i <= 4; ++i) {
    lambda.push_back(acp.lambda.Getvalue(i));
    proporcion.push_back(acp.Proporcion(i));
    acumulada.push_back(acp.ProporcionAcumulada(i));
  }
  ComoR(lambda, r.lambda, 1e-10, "lambda");
  ComoR(proporcion, r.proporcion, 1e-10, "proporcion");
  ComoR(acumulada, r.acumulada, 1e-10, "acumulada");
  ComoR(PorFilasDe(acp.V, 4, 4), r.V, 1e-10, "V");
  ComoR(PorFilasDe(acp.S, 50, 4), r.S, 1e-10, "S");
  ComoR(PorFilasDe(acp.C, 4, 4), r.C, 1e-10, "C");

  std::vector<double> p, correlaciones, cri;
  for (int a = 2; a <= 4; ++a)
    for (int b = 1; b < a; ++b) p.push_back(ProbabilidadDeCorrelacion(acp.C, acp.n, a, b));
  for (double& x : p) EXPECT_GE(x, 0.0);
  ComoR(p, r.P, 1e-7, "p");
  for (int v = 1; v <= 4; ++v)
    for (int c = 1; c <= 4; ++c) correlaciones.push_back(acp.CorrelacionConLaVariable(v, c));
  ComoR(correlaciones, r.correlaciones, 1e-10, "correlaciones");
  for (int f = 1; f <= 50; ++f)
    for (int g = 1; g <= 4; ++g) cri.push_back(acp.CRI(f, g));
  ComoR(cri, r.cri, 1e-10, "CRI");
  EXPECT_NEAR(CorrelacionCofenetica(X, acp.S, 2), r.cofenetica, 1e-10 * r.cofenetica);
}

INSTANTIATE_TEST_SUITE_P(
    USArrests, ComoPrcomp,
    ::testing::Values(ConjuntoDeR{"Estandarizado", true, ref::EstandarizadoLambda,
                                  ref::EstandarizadoProporcion, ref::EstandarizadoAcumulada,
                                  ref::EstandarizadoV, ref::EstandarizadoS, ref::EstandarizadoC,
                                  ref::EstandarizadoP, ref::EstandarizadoCorrelacionesConVariables,
                                  ref::EstandarizadoCRI, ref::EstandarizadoCofenetica},
                      ConjuntoDeR{"Centrado", false, ref::CentradoLambda, ref::CentradoProporcion,
                                  ref::CentradoAcumulada, ref::CentradoV, ref::CentradoS,
                                  ref::CentradoC, ref::CentradoP,
                                  ref::CentradoCorrelacionesConVariables, ref::CentradoCRI,
                                  ref::CentradoCofenetica}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The count of eigenvalues not below their mean: two strong directions of four, and four
// equal ones (orthogonal columns of equal length), which give every axis.
TEST(EjesAutomaticos, AutovaloresNoMenoresQueSuMedia) {
  TStatMatrix X = PorFilas(ref::Arrestos, 4);
  TComponentesPrincipales acp;
  acp.Calcular(X, true);
  // prcomp(USArrests, scale. = TRUE)$sdev^2: 2.48, 0.99, 0.36, 0.17, mean 1.
  EXPECT_EQ(acp.EjesAutomaticos(), 1);
  TStatMatrix iguales = PorFilas({1, 0, 0, 0, -1, 0, 0,  0, 0, 1, 0, 0, 0, -1, 0, 0,
                                  0, 0, 1, 0, 0,  0, -1, 0, 0, 0, 0, 1, 0, 0,  0, -1},
                                 4);
  TComponentesPrincipales uniforme;
  uniforme.Calcular(iguales, false);
  EXPECT_EQ(uniforme.EjesAutomaticos(), 4);
}

// Standardising leaves a constant column as it is (neither centred nor scaled); centring
// turns it into zeros, and then its correlations cannot be computed: a missing probability,
// and missing correlations with the components except where the loading is exactly 0.
TEST(VariableConstante, EstandarizadaQuedaCentradaSeAnula) {
  const std::vector<double> filas = {1, 5, 2, 5, 4, 5, 7, 5};
  TStatMatrix estandarizada = PorFilas(filas, 2);
  TComponentesPrincipales a;
  a.Calcular(estandarizada, true);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(estandarizada.Getvalue(i, 2), 5);
  TStatMatrix centrada = PorFilas(filas, 2);
  TComponentesPrincipales b;
  b.Calcular(centrada, false);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(centrada.Getvalue(i, 2), 0);
  EXPECT_EQ(b.C.Getvalue(2, 2), 0);
  EXPECT_EQ(ProbabilidadDeCorrelacion(b.C, 4, 2, 1), MissingValue);
  EXPECT_EQ(b.lambda.Getvalue(2), 0);
  EXPECT_EQ(b.CorrelacionConLaVariable(2, 1), 0);
  EXPECT_NEAR(b.CorrelacionConLaVariable(1, 1), 1, 1e-12);
}

// Two rows lie on a line: every correlation is 1 in magnitude with probability 0.
TEST(DosFilas, CorrelacionesUnitariasConProbabilidadCero) {
  TStatMatrix X = PorFilas({1, 10, 3, 2, 4, 7}, 3);
  TComponentesPrincipales acp;
  acp.Calcular(X, true);
  for (int a = 2; a <= 3; ++a)
    for (int b = 1; b < a; ++b) {
      const double r =
          acp.C.Getvalue(a, b) / std::sqrt(acp.C.Getvalue(a, a) * acp.C.Getvalue(b, b));
      EXPECT_NEAR(std::abs(r), 1, 1e-12);
      EXPECT_EQ(ProbabilidadDeCorrelacion(acp.C, 2, a, b), 0);
    }
  // One pair of rows gives distances that do not vary.
  EXPECT_EQ(CorrelacionCofenetica(X, acp.S, 1), MissingValue);
}

// A row at the centre has all its scores 0: its relative contributions are empty, not 0/0.
TEST(CRI, FilaEnElCentroQuedaVacia) {
  TStatMatrix X = PorFilas({-1, -2, 0, 0, 1, 2, 2, -1, -2, 1}, 2);
  TComponentesPrincipales acp;
  acp.Calcular(X, false);
  EXPECT_EQ(acp.CRI(2, 1), MissingValue);
  EXPECT_EQ(acp.CRI(2, 2), MissingValue);
  EXPECT_NEAR(acp.CRI(1, 1) + acp.CRI(1, 2), 100, 1e-10);
}

}  // namespace principal_components_test
}  // namespace corvana

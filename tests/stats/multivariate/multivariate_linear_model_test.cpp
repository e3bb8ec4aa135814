// The multivariate linear model against R (multivariate_linear_model_reference.R): the fit of
// iris by species and of the unbalanced two-way survey with incomplete records, the type III
// cross products of every term, a column combination A, a dependent hypothesis, an
// unestimable one, least-squares means with a covariate and with a level without records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/missing_value.h"
#include "stats/multivariate/multivariate_linear_model.h"
#include "tests/stats/multivariate/multivariate_linear_model_reference.h"
#include "tests/stats/multivariate/multivariate_model_fixture.h"

namespace corvana {
namespace multivariate_linear_model_test {

namespace ref = prueba::referencia_modelo_multivariado;
using prueba::Celdas;

// Every element of m against R's matrix stored by columns, to a relative 1e-10 of the
// matrix's largest element.
void IgualA(const Tmatriz& m, const std::vector<double>& r, double rel = 1e-10) {
  ASSERT_EQ(static_cast<std::size_t>(m.GetRows() * m.GetColumns()), r.size());
  double escala = 0;
  for (double x : r) escala = std::max(escala, std::fabs(x));
  for (int j = 1; j <= m.GetColumns(); ++j)
    for (int i = 1; i <= m.GetRows(); ++i)
      EXPECT_NEAR(m.Getvalue(i, j), r[static_cast<std::size_t>((j - 1) * m.GetRows() + i - 1)],
                  rel * escala)
          << "(" << i << ", " << j << ")";
}

// The rows of the p-column identity that select columns `columnas`.
TStatMatrix Seleccion(int p, const std::vector<int>& columnas) {
  TStatMatrix c;
  c.dim(static_cast<int>(columnas.size()), p);
  c.SetToZero();
  for (std::size_t k = 0; k < columnas.size(); ++k)
    c.Setvalue(static_cast<int>(k) + 1, columnas[k], 1);
  return c;
}

TStatMatrix Matriz(int filas, int columnas, const std::vector<double>& porColumnas) {
  TStatMatrix m;
  m.dim(filas, columnas);
  for (int j = 1; j <= columnas; ++j)
    for (int i = 1; i <= filas; ++i)
      m.Setvalue(i, j, porColumnas[static_cast<std::size_t>((j - 1) * filas + i - 1)]);
  return m;
}

class ModeloMultivariado : public prueba::CorridaMultivariada {
 protected:
  // iris; the species whose measurements are blanked lose their responses.
  void Iris(const std::vector<std::string>& sinRespuestas = {}) {
    std::vector<std::vector<double>> y = {ref::IrisSL, ref::IrisSW, ref::IrisPL, ref::IrisPW};
    for (std::size_t i = 0; i < ref::IrisEspecie.size(); ++i)
      if (std::ranges::find(sinRespuestas, ref::IrisEspecie[i]) != sinRespuestas.end())
        for (auto& v : y) v[i] = std::nan("");
    Columna(1, "Especie", tdCategoria, ref::IrisEspecie);
    Columna(2, "SL", tdReal, Celdas(y[0]));
    Columna(3, "SW", tdReal, Celdas(y[1]));
    Columna(4, "PL", tdReal, Celdas(y[2]));
    Columna(5, "PW", tdReal, Celdas(y[3]));
    s.roles = {{TCajaDeRol::Y, {"SL", "SW", "PL", "PW"}}, {TCajaDeRol::X, {"Especie"}}};
  }
  void Encuesta() {
    Columna(1, "Sexo", tdCategoria, ref::EncSexo);
    Columna(2, "Ejercicio", tdCategoria, ref::EncEjercicio);
    Columna(3, "Altura", tdReal, Celdas(ref::EncAltura));
    Columna(4, "Mano", tdReal, Celdas(ref::EncMano));
    s.roles = {{TCajaDeRol::Y, {"Altura", "Mano"}}, {TCajaDeRol::X, {"Sexo", "Ejercicio"}}};
  }
};

TEST_F(ModeloMultivariado, IrisFitAgainstLm) {
  Iris();
  Ajustar({"Especie"}, [](TMultivariateLinearModel& m) {
    EXPECT_EQ(m.ModeloTipo, TmodeloTipo::Clasificacion);
    EXPECT_EQ(m.GetN(), 150);
    EXPECT_EQ(m.GetP(), 3);
    EXPECT_EQ(m.FNTCR, 3);
    EXPECT_EQ(m.GetNumeroDeCovariables(), 0);
    EXPECT_EQ(m.GetGLSCM(), 2);
    EXPECT_EQ(m.GetGLSCE(), 147);
    EXPECT_DOUBLE_EQ(m.GetXPrimaX(1, 1), 150);
    EXPECT_DOUBLE_EQ(m.GetXPrimaX(2, 3), 50);
    IgualA(m.FBeta, ref::IrisB);
    IgualA(m.GetSCE(), ref::IrisE);
    EXPECT_NEAR(m.GetCME(2), ref::IrisE[5] / 147, 1e-12);
    EXPECT_NEAR(m.Getyestimado(1, 1), ref::IrisMedias[0], 1e-12);
  });
}

// Incomplete records (a missing sex, height or hand span) count neither in the fit nor in
// the non-empty cells.
TEST_F(ModeloMultivariado, UnbalancedSurveyFitAgainstLm) {
  Encuesta();
  Ajustar({"Sexo", "Ejercicio", "Sexo*Ejercicio"}, [](TMultivariateLinearModel& m) {
    EXPECT_EQ(m.GetN(), ref::EncN);
    EXPECT_EQ(m.GetP(), 6);
    EXPECT_EQ(m.FNTCR, 6);
    EXPECT_EQ(m.GetGLSCE(), ref::EncN - 6);
    double enCeldas = 0;
    for (int t = 1; t <= m.Fn.Count(); ++t) enCeldas += m.Fn.Getvalue(t);
    EXPECT_EQ(enCeldas, ref::EncN);
    IgualA(m.FBeta, ref::EncB);
    IgualA(m.GetSCE(), ref::EncE);
    // Each weight carries its record's number in the table.
    EXPECT_EQ(m.FW.GetCaso(1), 1);
    EXPECT_EQ(m.FW.GetCaso(3), 4);
  });
}

// C selecting a term's columns gives its type III cross products and degrees of freedom.
TEST_F(ModeloMultivariado, TermHypothesesAgainstTypeIII) {
  Encuesta();
  Ajustar({"Sexo", "Ejercicio", "Sexo*Ejercicio"}, [](TMultivariateLinearModel& m) {
    struct Caso {
      std::vector<int> columnas;
      const std::vector<double>& ssp;
      int gl;
    };
    const std::vector<Caso> casos = {{{2}, ref::EncSSPSexo, 1},
                                     {{3, 4}, ref::EncSSPEjercicio, 2},
                                     {{5, 6}, ref::EncSSPInteraccion, 2}};
    for (const Caso& c : casos) {
      TStatMatrix Q;
      int gl = -1;
      m.Hipotesis(Seleccion(6, c.columnas), m.A, m.FBeta, nullptr, m.FInvXprimaX, Q, gl);
      EXPECT_EQ(gl, c.gl);
      IgualA(Q, c.ssp);
    }
  });
}

// The same for iris, with a zero B0 and with combinations A of the responses.
TEST_F(ModeloMultivariado, IrisHypothesesWithB0AndA) {
  Iris();
  Ajustar({"Especie"}, [](TMultivariateLinearModel& m) {
    const TStatMatrix C = Seleccion(3, {2, 3});
    TStatMatrix Q;
    int gl = 0;
    m.Hipotesis(C, m.A, m.FBeta, nullptr, m.FInvXprimaX, Q, gl);
    EXPECT_EQ(gl, 2);
    IgualA(Q, ref::IrisSSPEspecie);
    // A zero B0 is the hypothesis without one.
    TStatMatrix cero;
    cero.dim(2, 4);
    cero.SetToZero();
    m.Hipotesis(C, m.A, m.FBeta, &cero, m.FInvXprimaX, Q, gl);
    IgualA(Q, ref::IrisSSPEspecie);
    // Combinations of the responses: car's linearHypothesis with P = A.
    m.Hipotesis(C, Matriz(4, 3, ref::IrisA), m.FBeta, nullptr, m.FInvXprimaX, Q, gl);
    EXPECT_EQ(gl, 2);
    IgualA(Q, ref::IrisSSPEspecieConA);
  });
}

// Two equal rows of C: one degree of freedom, the cross products of the row alone.
TEST_F(ModeloMultivariado, DependentHypothesisTakesTheGeneralizedInverse) {
  Iris();
  Ajustar({"Especie"}, [](TMultivariateLinearModel& m) {
    TStatMatrix Q;
    int gl = 0;
    m.Hipotesis(Seleccion(3, {2, 2}), m.A, m.FBeta, nullptr, m.FInvXprimaX, Q, gl);
    EXPECT_EQ(gl, 1);
    IgualA(Q, ref::IrisSSPEspecie1);
  });
}

// With records of setosa alone, the species' second coefficient is not estimable: C has
// full row rank but C·G·C' is singular, and the hypothesis is that of its estimable row.
TEST_F(ModeloMultivariado, SingularHypothesisOfFullRankC) {
  Iris({"versicolor", "virginica"});
  Ajustar({"Especie"}, [](TMultivariateLinearModel& m) {
    EXPECT_EQ(m.FNTCR, 1);
    TStatMatrix Q;
    int gl = 0;
    m.Hipotesis(Seleccion(3, {2, 3}), m.A, m.FBeta, nullptr, m.FInvXprimaX, Q, gl);
    EXPECT_EQ(gl, 1);
    TStatMatrix Q1;
    int gl1 = 0;
    m.Hipotesis(Seleccion(3, {2}), m.A, m.FBeta, nullptr, m.FInvXprimaX, Q1, gl1);
    EXPECT_EQ(gl1, 1);
    for (int i = 1; i <= 4; ++i)
      for (int j = 1; j <= 4; ++j)
        EXPECT_NEAR(Q.Getvalue(i, j), Q1.Getvalue(i, j), 1e-9 * std::fabs(Q1.Getvalue(i, i)));
  });
}

TEST(ModeloMultivariadoSinAjuste, HypothesisOfAModelNotEstimated) {
  TMultivariateLinearModel m(nullptr);
  TStatMatrix C;
  C.SetToIdentity(2);
  TStatMatrix Q;
  Q.dim(2, 2);
  Q.Setvalue(1, 1, 7);
  int gl = 5;
  m.Hipotesis(C, C, C, nullptr, C, Q, gl);
  EXPECT_EQ(gl, 0);
  EXPECT_EQ(Q.GetRows(), 2);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) EXPECT_EQ(Q.Getvalue(i, j), 0);
}

TEST_F(ModeloMultivariado, LeastSquaresMeansAgainstEmmeans) {
  Iris();
  Ajustar({"Especie"}, [](TMultivariateLinearModel& m) {
    m.CalcularMediasyVarianzas("Especie");
    IgualA(m.FMedias, ref::IrisMedias);
    IgualA(m.FVarianzas, ref::IrisVarianzas);
    for (int l = 1; l <= 3; ++l) EXPECT_EQ(m.Fn.Getvalue(l), 50);
    EXPECT_NEAR(m.FMInvXprimaX.Getvalue(1, 1), 1.0 / 50, 1e-14);
    // A name that is not a term: one mean per occurring cell, here the species.
    m.CalcularMediasyVarianzas("Otro");
    IgualA(m.FMedias, ref::IrisMedias);
  });
}

TEST_F(ModeloMultivariado, UnbalancedMeansAgainstEmmeans) {
  Encuesta();
  Ajustar({"Sexo", "Ejercicio", "Sexo*Ejercicio"}, [](TMultivariateLinearModel& m) {
    m.CalcularMediasyVarianzas("Sexo");
    IgualA(m.FMedias, ref::EncMediasSexo);
    IgualA(m.FVarianzas, ref::EncVarianzasSexo);
    for (int l = 1; l <= 2; ++l)
      EXPECT_EQ(m.Fn.Getvalue(l), ref::EncNSexo[static_cast<std::size_t>(l - 1)]);
    m.CalcularMediasyVarianzas("Ejercicio");
    IgualA(m.FMedias, ref::EncMediasEjercicio);
    IgualA(m.FVarianzas, ref::EncVarianzasEjercicio);
    for (int l = 1; l <= 3; ++l)
      EXPECT_EQ(m.Fn.Getvalue(l), ref::EncNEjercicio[static_cast<std::size_t>(l - 1)]);
    m.CalcularMediasyVarianzas("Sexo Ejercicio");
    EXPECT_EQ(m.FMedias.GetRows(), 6);
    double n = 0;
    for (int l = 1; l <= 6; ++l) n += m.Fn.Getvalue(l);
    EXPECT_EQ(n, ref::EncN);
  });
}

// The means are taken at the covariate's mean.
TEST_F(ModeloMultivariado, MeansWithACovariate) {
  Columna(1, "Especie", tdCategoria, ref::IrisEspecie);
  Columna(2, "SL", tdReal, Celdas(ref::IrisSL));
  Columna(3, "SW", tdReal, Celdas(ref::IrisSW));
  Columna(4, "PW", tdReal, Celdas(ref::IrisPW));
  s.roles = {{TCajaDeRol::Y, {"SL", "SW"}}, {TCajaDeRol::X, {"Especie"}}, {TCajaDeRol::Z, {"PW"}}};
  Ajustar({"Especie", "PW"}, [](TMultivariateLinearModel& m) {
    EXPECT_EQ(m.GetNumeroDeCovariables(), 1);
    EXPECT_EQ(m.GetGLSCE(), 146);
    IgualA(m.GetSCE(), ref::CovE);
    m.CalcularMediasyVarianzas("Especie");
    IgualA(m.FMedias, ref::CovMedias);
    IgualA(m.FVarianzas, ref::CovVarianzas);
  });
}

// A species whose records all lack responses: its cell stays in the design, its means and
// variances are missing and the others are their samples' means.
TEST_F(ModeloMultivariado, LevelWithoutRecords) {
  Iris({"virginica"});
  Ajustar({"Especie"}, [](TMultivariateLinearModel& m) {
    EXPECT_EQ(m.GetN(), 100);
    EXPECT_EQ(m.FNTCR, 2);
    EXPECT_EQ(m.GetGLSCE(), 98);
    m.CalcularMediasyVarianzas("Especie");
    ASSERT_EQ(m.FMedias.GetRows(), 3);
    for (int j = 1; j <= 4; ++j) {
      EXPECT_NEAR(m.FMedias.Getvalue(1, j), ref::IrisMedias[static_cast<std::size_t>(3 * (j - 1))],
                  1e-12);
      EXPECT_NEAR(m.FMedias.Getvalue(2, j),
                  ref::IrisMedias[static_cast<std::size_t>(3 * (j - 1) + 1)], 1e-12);
      EXPECT_FALSE(EsValido(m.FMedias.Getvalue(3, j)));
      EXPECT_FALSE(EsValido(m.FVarianzas.Getvalue(3, j)));
      EXPECT_TRUE(EsValido(m.FVarianzas.Getvalue(1, j)));
    }
    EXPECT_EQ(m.Fn.Getvalue(3), 0);
  });
}

}  // namespace multivariate_linear_model_test
}  // namespace corvana

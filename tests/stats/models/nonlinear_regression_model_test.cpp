// Nonlinear least-squares fits against R's nls and minpack.lm::nlsLM
// (nonlinear_regression_reference.R) and against NIST's certified values, and the fit's
// edge cases: a bound, the smallest denominators, the step limit, a singular curvature
// matrix and a formula that does not compile.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/missing_value.h"
#include "stats/models/nonlinear_model_catalogue.h"
#include "stats/models/nonlinear_regression_model.h"
#include "tests/analysis/operator_table.h"
#include "tests/stats/models/nonlinear_regression_reference.h"
#include "tests/stats/models/strd_nonlinear_data.h"
#include "tests/support/model_editor_double.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace nonlinear_regression_model_test {

namespace ref = prueba::referencia_no_lineal;

using EditorDePrueba = prueba::EditorDeModeloDePrueba;

// A model of one regressor over the data, its parameters discovered from `formula`.
struct Ajuste {
  EditorDePrueba editor;
  TNonlinearRegressionModel m{&editor};

  Ajuste(const std::string& formula, const std::string& etiqueta, const std::vector<double>& x,
         const std::vector<double>& y, const std::vector<double>& pesos = {}) {
    m.ListaZEtiquetas = {etiqueta};
    const int n = static_cast<int>(y.size());
    m.y.dim(n);
    m.Z.dim(n);
    m.sig.dim(n);
    m.RegresorasCompletas.assign(y.size(), true);
    m.ValoresRegresoras = x;
    m.ConPesos = !pesos.empty();
    for (int i = 1; i <= n; ++i) {
      m.y.Setvalue(i, y[static_cast<std::size_t>(i - 1)]);
      m.Z.Setvalue(i, x[static_cast<std::size_t>(i - 1)]);
      m.sig.Setvalue(i, pesos.empty() ? 1 : 1 / std::sqrt(pesos[static_cast<std::size_t>(i - 1)]));
    }
    m.TheYlabel = "rate";
    m.ThePartitionLabel = "grupo 1";
    if (!formula.empty()) {
      editor.lineas = {formula};
      m.ComprobarSintaxis();
    }
  }
  void Iniciar(const std::vector<double>& inicio) {
    for (std::size_t j = 0; j < inicio.size(); ++j)
      m.VectorDeParametros.Setvalue(static_cast<int>(j) + 1, inicio[j]);
  }
  void Ajustar() {
    m.inicializar();
    m.EstimarMC();
    m.execute();
  }
  double ee(int j) const { return std::sqrt(m.covar.Getvalue(j, j) * m.cme()); }
};

std::vector<double> Vector(const double* v, std::size_t n) { return {v, v + n}; }

void CompararConR(const Ajuste& a, const ref::Ajuste& r, int p, const char* que) {
  ASSERT_TRUE(a.m.FEstimado) << que << ": " << a.m.MensajeDeError;
  for (int j = 1; j <= p; ++j) {
    const double b = r.b[j - 1], e = r.ee[j - 1];
    EXPECT_NEAR(a.m.VectorDeParametros.getvalue(j), b, 1e-5 * std::fabs(b)) << que << " b" << j;
    EXPECT_NEAR(a.ee(j), e, 1e-3 * e) << que << " E.E. " << j;
  }
  EXPECT_NEAR(a.m.sce(), r.sce, 1e-7 * r.sce) << que;
  EXPECT_NEAR(a.m.cme(), r.cme, 1e-7 * r.cme) << que;
}

TEST(RegresionNoLineal, HiperbolicoYLogisticoDelCatalogoComoNlsYNlsLM) {
  prueba::UiDePrueba ui;
  {
    Ajuste a("", "conc", Vector(ref::PuromycinConc, 12), Vector(ref::PuromycinRate, 12));
    ElegirModeloDeCatalogo(8, a.m);  // "Hiperbólico", from ALFA = min(rate), BETA = 0.001
    a.Ajustar();
    CompararConR(a, ref::PuromycinNls, 2, "Puromycin nls");
    CompararConR(a, ref::PuromycinNlsLM, 2, "Puromycin nlsLM");
  }
  {
    std::vector<double> lx;
    for (const double c : ref::DNaseConc) lx.push_back(std::log(c));
    Ajuste a("", "logconc", lx, Vector(ref::DNaseDensity, 16));
    ElegirModeloDeCatalogo(0, a.m);  // "Logístico"
    a.Ajustar();
    CompararConR(a, ref::DNaseNls, 3, "DNase nls");
    for (int j = 1; j <= 3; ++j)
      EXPECT_NEAR(a.m.VectorDeParametros.getvalue(j), ref::DNaseNlsLM.b[j - 1],
                  1e-5 * ref::DNaseNlsLM.b[j - 1]);
  }
}

TEST(RegresionNoLineal, ConPesosElCuadradoMedioEsLaSumaPonderadaSobreMMenosP) {
  prueba::UiDePrueba ui;
  std::vector<double> w;
  for (int i = 0; i < 12; ++i) w.push_back(i % 2 == 0 ? 1 : 2);
  Ajuste a("alfa*conc/(beta+conc)", "conc", Vector(ref::PuromycinConc, 12),
           Vector(ref::PuromycinRate, 12), w);
  a.Iniciar({200, 0.1});
  a.Ajustar();
  CompararConR(a, ref::PuromycinPesos, 2, "Puromycin weighted");
}

TEST(RegresionNoLineal, ConjuntosNistDesdeAmbosIniciosCertificados) {
  prueba::UiDePrueba ui;
  int k = 0;
  for (const auto& c : prueba::strd::ConjuntosNoLineales()) {
    const ref::AjusteNist& r = ref::Nist[k++];
    for (const auto& inicio : {c.inicio1, c.inicio2}) {
      Ajuste a(c.formula, "x", c.x, c.y);
      a.m.iteraciones = 200;
      a.Iniciar(inicio);
      a.Ajustar();
      ASSERT_TRUE(a.m.FEstimado) << c.nombre << ": " << a.m.MensajeDeError;
      EXPECT_FALSE(a.m.NoConvergido) << c.nombre;
      for (std::size_t j = 0; j < c.b.size(); ++j) {
        const double b = a.m.VectorDeParametros.getvalue(static_cast<int>(j) + 1);
        EXPECT_NEAR(b, c.b[j], 1e-4 * std::fabs(c.b[j])) << c.nombre << " certified b" << j + 1;
        EXPECT_NEAR(b, r.nls[j], 1e-4 * std::fabs(r.nls[j])) << c.nombre << " nls b" << j + 1;
        EXPECT_NEAR(b, r.nlsLM1[j], 1e-4 * std::fabs(r.nlsLM1[j])) << c.nombre << " nlsLM";
        EXPECT_NEAR(a.ee(static_cast<int>(j) + 1), c.ee[j], 1e-2 * c.ee[j])
            << c.nombre << " E.E. " << j + 1;
      }
      EXPECT_NEAR(a.m.sce(), c.sce, 1e-6 * c.sce) << c.nombre;
    }
  }
}

// The derivative step is relative to each parameter: with Misra1a's regressor in units ten
// thousand times smaller, b2 is about 5.5e-8, and the curvature matrix and the standard
// errors are still those of the certificate (scaled), as they are at the original scale.
TEST(RegresionNoLineal, LasDerivadasSiguenLaEscalaDeCadaParametro) {
  prueba::UiDePrueba ui;
  const auto& c = prueba::strd::ConjuntosNoLineales()[0];
  for (const double escala : {1.0, 1e4}) {
    SCOPED_TRACE(escala);
    std::vector<double> x;
    for (const double v : c.x) x.push_back(v * escala);
    Ajuste a(c.formula, "x", x, c.y);
    a.Iniciar({c.b[0], c.b[1] / escala});
    a.m.inicializar();
    a.m.execute();
    ASSERT_TRUE(a.m.FEstimado) << a.m.MensajeDeError;
    EXPECT_FALSE(a.m.NoConvergido);
    const double b1 = a.m.VectorDeParametros.getvalue(1), b2 = a.m.VectorDeParametros.getvalue(2);
    double c11 = 0, c22 = 0;
    for (const double v : x) {
      c11 += std::pow(1 - std::exp(-b2 * v), 2);
      c22 += std::pow(b1 * v * std::exp(-b2 * v), 2);
    }
    EXPECT_NEAR(a.m.alpha.Getvalue(1, 1), c11, 1e-7 * c11);
    EXPECT_NEAR(a.m.alpha.Getvalue(2, 2), c22, 1e-7 * c22);
    EXPECT_NEAR(b2, c.b[1] / escala, 1e-6 * c.b[1] / escala);
    EXPECT_NEAR(a.ee(1), c.ee[0], 1e-5 * c.ee[0]);
    EXPECT_NEAR(a.ee(2), c.ee[1] / escala, 1e-5 * c.ee[1] / escala);
  }
}

TEST(RegresionNoLineal, UnParametroEnSuLimiteQuedaDentroYNoSeMueveAlDerivar) {
  prueba::UiDePrueba ui;
  const std::vector<double> conc = Vector(ref::PuromycinConc, 12);
  {
    // The fit under the bound: nls(..., algorithm = "port", upper = c(Inf, 0.05)) reaches
    // sce 1577.06101275989, which no point inside the bound can beat.
    Ajuste a("alfa*conc/(beta+conc)", "conc", conc, Vector(ref::PuromycinRate, 12));
    a.m.VectorDeParametros.getparametro(1).SetLS(0.05);
    a.Iniciar({200, 0.05});
    a.Ajustar();
    ASSERT_TRUE(a.m.FEstimado);
    EXPECT_LE(a.m.VectorDeParametros.getvalue(2), 0.05);
    EXPECT_GE(a.m.sce(), 1577.06101275989 * (1 - 1e-12));
    EXPECT_NEAR(a.m.sce(), 1577.06101275989, 1e-4 * 1577.06101275989);
  }
  {
    // The refinement alone, from the bound itself: the parameter stays at the bound and its
    // derivative is taken one-sided below it, for every record.
    Ajuste a("alfa*conc/(beta+conc)", "conc", conc, Vector(ref::PuromycinRate, 12));
    a.m.VectorDeParametros.getparametro(1).SetLS(0.05);
    a.Iniciar({203.015301058783, 0.05});
    a.m.inicializar();
    a.m.execute();
    ASSERT_TRUE(a.m.FEstimado);
    const double alfa = a.m.VectorDeParametros.getvalue(1),
                 beta = a.m.VectorDeParametros.getvalue(2);
    EXPECT_LE(beta, 0.05);
    double curvatura = 0;
    for (const double c : conc) curvatura += std::pow(alfa * c / ((beta + c) * (beta + c)), 2);
    EXPECT_NEAR(a.m.alpha.Getvalue(2, 2), curvatura, 1e-4 * curvatura);
  }
}

TEST(RegresionNoLineal, DenominadorDelCuadradoMedioYLimiteDePasos) {
  prueba::UiDePrueba ui;
  {
    // Three records, two parameters: m - p = 1; two records: still 1.
    for (const std::size_t n : {std::size_t{3}, std::size_t{2}}) {
      const std::vector<double> x(ref::PuromycinConc + 4, ref::PuromycinConc + 4 + n);
      const std::vector<double> y(ref::PuromycinRate + 4, ref::PuromycinRate + 4 + n);
      Ajuste a("alfa*conc/(beta+conc)", "conc", x, y);
      a.Iniciar({200, 0.1});
      a.Ajustar();
      EXPECT_DOUBLE_EQ(a.m.cme(), a.m.sce()) << n;
    }
  }
  {
    Ajuste a("b1*(1-exp(-b2*x))", "x", prueba::strd::ConjuntosNoLineales()[0].x,
             prueba::strd::ConjuntosNoLineales()[0].y);
    a.m.MaximoNumeroDeIteracionesParaNelderMead = 5;
    a.m.iteraciones = 2;
    a.Iniciar({500, 1e-4});
    a.Ajustar();
    EXPECT_TRUE(a.m.FEstimado);
    EXPECT_LE(a.m.niter, 2);
    EXPECT_TRUE(a.m.NoConvergido);
  }
}

TEST(RegresionNoLineal, MatrizSingularYFormulaRechazada) {
  prueba::UiDePrueba ui;
  {
    // BETA does not move the model: its row of the curvature matrix is zero.
    Ajuste a("alfa*conc+0*beta", "conc", Vector(ref::PuromycinConc, 12),
             Vector(ref::PuromycinRate, 12));
    a.Ajustar();
    EXPECT_FALSE(a.m.FEstimado);
    EXPECT_TRUE(a.m.Error);
    EXPECT_EQ(a.m.MensajeDeError,
              "Matriz hesiana singular - verifique el modelo y los valores iniciales de sus "
              "parámetros. Variable = rate  (Partición = grupo 1)");
  }
  {
    Ajuste a("", "conc", Vector(ref::PuromycinConc, 12), Vector(ref::PuromycinRate, 12));
    a.editor.lineas = {"alfa*(conc+1"};
    EXPECT_THROW(a.m.ComprobarSintaxis(), ErrorCorvana);
    a.m.expresion = "alfa*nofuncion(conc)";
    try {
      a.m.inicializar();
      ADD_FAILURE() << "a formula that does not compile was accepted";
    } catch (const ErrorCorvana& e) {
      EXPECT_STREQ(e.what(), "El modelo no puede estimarse");
    }
    EXPECT_EQ(a.m.Predichos.Count(), 0);  // nothing was written
  }
}

TEST(RegresionNoLineal, UnRegistroNoCalculableNoImpideElAjuste) {
  prueba::UiDePrueba ui;
  // ln(conc - c) cannot be computed for records at or below c: the search keeps c below them.
  Ajuste a("alfa+beta*ln(conc-c)", "conc", Vector(ref::PuromycinConc, 12),
           Vector(ref::PuromycinRate, 12));
  a.Iniciar({150, 30, 0});
  a.Ajustar();
  ASSERT_TRUE(a.m.FEstimado);
  EXPECT_LT(a.m.VectorDeParametros.getvalue(3), 0.02);
  for (int i = 1; i <= 12; ++i) EXPECT_TRUE(EsValido(a.m.Predichos.Getvalue(i))) << i;

  // At c = 0.5 the first record cannot be computed: its residual is 1e20, the records after
  // it stay missing, and no standardised residual is given.
  a.m.VectorDeParametros.Setvalue(3, 0.5);
  a.m.CalcularPredichos();
  EXPECT_EQ(a.m.Residuos.Getvalue(1), 1e20);
  EXPECT_FALSE(EsValido(a.m.Predichos.Getvalue(1)));
  for (int i = 2; i <= 12; ++i) EXPECT_FALSE(EsValido(a.m.Residuos.Getvalue(i))) << i;
  for (int i = 1; i <= 12; ++i) EXPECT_FALSE(EsValido(a.m.REstud.Getvalue(i))) << i;
}

TEST(RegresionNoLineal, GrabarEscribeCadaRegistroEnSuFilaYVaciaLosFaltantes) {
  prueba::OperadorConTabla t{2, 6};
  Ajuste a("alfa*conc", "conc", {1, 2, 3}, {2, 4, 6});
  a.m.Metodo = &t.op;
  a.m.ndata = 3;
  t.op.RegistrosDe.dim(3);
  for (const auto& [i, fila] : {std::pair{1, 2}, std::pair{2, 4}, std::pair{3, 5}})
    t.op.RegistrosDe.Setvalue(i, fila);
  TvectorReal v;
  v.dim(3);
  v.Setvalue(1, 1.5);
  v.Setvalue(2, MissingValue);
  v.Setvalue(3, -2);
  const int antes = t.tabla->LeerNroCampos();
  a.m.grabar("Predichos_rate", v, false);
  const int j = t.tabla->LeerNroCampos();
  ASSERT_EQ(j, antes + 1);
  EXPECT_EQ(t.tabla->LeerEtiqueta(j), "Predichos_rate");
  const auto celda = [&](int fila) { return t.tabla->LeerCelda(Row{fila}, Col{j}); };
  EXPECT_EQ(celda(2), "1.5");
  EXPECT_EQ(celda(4), "");
  EXPECT_EQ(celda(5), "-2");
  EXPECT_EQ(celda(1), "");
  // Overwriting reuses the column.
  v.Setvalue(1, 7);
  a.m.grabar("Predichos_rate", v, true);
  EXPECT_EQ(t.tabla->LeerNroCampos(), j);
  EXPECT_EQ(celda(2), "7");
}

}  // namespace nonlinear_regression_model_test
}  // namespace corvana

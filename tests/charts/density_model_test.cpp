// The distribution models of the catalogue: their parameters and domains, and their
// densities, distribution functions, quantiles, centres and scales against R's values
// (tests/charts/density_model_reference.R).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "charts/density_model.h"
#include "core/missing_value.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace density_model_test {

// Sets the model with these parameter values (in list order).
void Preparar(Tdensidad& d, int modelo, const std::vector<double>& valores) {
  d.SetDistribucion(modelo);
  // This guards the indexing below against a short value list. A fatal assertion leaves just this
  // helper, not the test that called it, so the caller goes on with the model's initial values.
  ASSERT_EQ(d.LosParametros.Count(), static_cast<int>(valores.size())) << modelo;
  // setvalor rounds integers and clamps to the limits, so the tables must hold values inside each
  // parameter's range. Anything else would be altered here without notice and then compared with
  // figures for other parameters.
  for (int i = 0; i < d.LosParametros.Count(); ++i) d.LosParametros.setvalor(i, valores[i]);
}

// Expected state of one parameter straight after the model is chosen. Each limit is followed by
// its inclusive flag, in the same order that agregarparametro takes them.
struct ParametroEsperado {
  std::string nombre;
  TparametroTipo tipo;
  double valor, li;
  bool liInclusive;
  double ls;
  bool lsInclusive;
};

TEST(CatalogoDeDensidades, CadaModeloTieneSusParametrosYSuDominio) {
  struct Caso {
    int modelo;
    std::string nombre;
    std::vector<ParametroEsperado> parametros;
    // The domain's braces are ordered differently from a parameter's: both limits come first, then
    // both flags. {0, inf, false, true} therefore means that 0 is excluded and the upper end
    // included.
    TDominioDensidad dominio;
  };
  // The models write an unbounded limit as the finite number 1e20, so these comparisons are exact
  // and need no special case for infinity.
  const double inf = 1e20;
  const std::vector<Caso> casos = {
      {dtnormal,
       "Normal",
       {{"media", ptReal, 0, -inf, true, inf, true}, {"varianza", ptReal, 1, 0, false, inf, true}},
       {-inf, inf, true, true}},
      {dttstudent, "T Student", {{"v", ptEntero, 3, 1, true, inf, true}}, {-inf, inf, true, true}},
      {dtchicuadrado,
       "Chi cuadrado",
       {{"v", ptEntero, 3, 1, true, inf, true}},
       {0, inf, true, true}},
      {dtfsnedecor,
       "F-Snedecor",
       {{"u", ptEntero, 5, 1, true, inf, true},
        {"v", ptEntero, 5, 1, true, inf, true},
        {"l", ptReal, 0, 0, true, inf, true}},
       {0, inf, true, true}},
      {dtexponencial,
       "Exponencial",
       {{"lambda", ptReal, 0.5, 0, false, inf, true}},
       {0, inf, false, true}},
      {dtgamma,
       "Gama",
       {{"lambda", ptReal, 0.5, 0, false, inf, true}, {"r", ptReal, 2, 0, false, inf, true}},
       {0, inf, true, true}},
      {dtbeta,
       "Beta",
       {{"a", ptReal, 5, 0, false, inf, true}, {"b", ptReal, 5, 0, false, inf, true}},
       {0, 1, false, false}},
      {dtweibul,
       "Weibull",
       {{"a", ptReal, 0.5, 0, false, inf, true}, {"b", ptReal, 2, 0, false, inf, true}},
       {0, inf, false, true}},
      {dtpareto,
       "Pareto",
       {{"Xo", ptReal, 1, 0, false, inf, true}, {"Theta", ptReal, 2, 0, false, inf, true}},
       {1, inf, false, true}},
      {dtgumbel,
       "Gumbel",
       {{"a", ptReal, 0.5, -inf, false, inf, true}, {"b", ptReal, 2, 0, false, inf, true}},
       {-inf, inf, false, true}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Tdensidad d;
    // The model is set on a new object each time, so the checks see initial values with nothing
    // left over from another distribution. Pareto's domain, for instance, starts at 1, the same
    // number as its initial Xo.
    d.SetDistribucion(c.modelo);
    EXPECT_EQ(d.FModeloDeDistribucion, c.modelo);
    EXPECT_EQ(d.FNombre, c.nombre);
    ASSERT_EQ(d.LosParametros.Count(), static_cast<int>(c.parametros.size()));
    for (int i = 0; i < d.LosParametros.Count(); ++i) {
      const Tparametro& p = d.LosParametros.getparametro(i);
      const ParametroEsperado& e = c.parametros[static_cast<std::size_t>(i)];
      EXPECT_EQ(p.nombre, e.nombre);
      EXPECT_EQ(p.FTipo, e.tipo) << e.nombre;
      EXPECT_EQ(p.getvalor(), e.valor) << e.nombre;
      EXPECT_EQ(p.FLI, e.li) << e.nombre;
      EXPECT_EQ(p.FLS, e.ls) << e.nombre;
      EXPECT_EQ(p.LIinclusive, e.liInclusive) << e.nombre;
      EXPECT_EQ(p.LSInclusive, e.lsInclusive) << e.nombre;
      // Integers start with no decimals and reals with one. Typing a value with more decimals
      // changes this later, and with it the step used just inside an exclusive limit.
      EXPECT_EQ(p.decimales, e.tipo == ptEntero ? 0 : 1) << e.nombre;
      // Estimates start out as missing rather than zero, so an estimate that was never computed
      // cannot be taken for a real 0.
      EXPECT_FALSE(EsValido(p.FestimadorMV)) << e.nombre;
    }
    EXPECT_EQ(d.Dominio.LI, c.dominio.LI);
    EXPECT_EQ(d.Dominio.LS, c.dominio.LS);
    EXPECT_EQ(d.Dominio.LIinclusive, c.dominio.LIinclusive);
    EXPECT_EQ(d.Dominio.LSInclusive, c.dominio.LSInclusive);
  }
}

TEST(CatalogoDeDensidades, UnModeloFueraDelCatalogoNoTieneParametrosYTodoDaCero) {
  prueba::UiDePrueba ui;
  // The int{} conversions give the braced list a single element type, which the loop needs in
  // order to deduce it.
  for (int modelo : {int{dtuniforme}, int{dtdexponencial}, int{dtlogistica}, int{dtpoisson},
                     int{dtbinomial}, int{dtgeometrica}, int{dtHgeometrica}, int{dtbinomialneg}}) {
    SCOPED_TRACE(modelo);
    Tdensidad d;
    // Gamma is set first to leave something behind. Choosing an uncatalogued model then removes
    // its two parameters but not its name, which is why GetNombre gives "Gama()" with empty
    // brackets.
    d.SetDistribucion(dtgamma);
    d.SetDistribucion(modelo);
    EXPECT_EQ(d.FModeloDeDistribucion, modelo);
    EXPECT_EQ(d.LosParametros.Count(), 0);
    EXPECT_EQ(d.FNombre, "Gama");
    EXPECT_EQ(d.GetNombre(), "Gama()");
    // Both settings of the flag are tried because evaluar answers with the density or the
    // distribution function depending on it, and each has to fall back to 0.
    for (bool integral : {false, true}) {
      d.Integral = integral;
      EXPECT_EQ(d.evaluar(0.5), 0);
    }
    EXPECT_EQ(d.cuantil(0.5), 0);
    EXPECT_EQ(d.Centro(), 0);
    EXPECT_EQ(d.Escala(), 0);
    TvectorReal datos;
    // Five distinct values have a positive variance, so the refusal comes from the model and not
    // from the data.
    for (int i = 1; i <= 5; ++i) datos.Setvalue(i, i);
    EXPECT_FALSE(d.EstimarParametrosPorMaximaVerosimilitud(datos));
  }
}

// Tolerances of the distribution functions of the numeric core, by model: distribution
// function, density, quantile.
struct Tolerancia {
  // The fields run distribution, density, quantile, whereas the rows of the reference table give
  // the density before the distribution. Take care when copying figures from one to the other.
  double p, d, q;
};

Tolerancia ToleranciaDe(int modelo) {
  // Exponential and Gumbel fall to the default. They, Weibull and Pareto have elementary formulas
  // and are held close to double precision for the density and the distribution, at 1e-14 or
  // 1e-15. Their quantiles are allowed a far wider 1e-5 or 1e-6.
  switch (modelo) {
    case dtnormal:
      return {1e-7, 1e-12, 1e-6};
    case dttstudent:
      return {1e-9, 1e-10, 1e-6};
    case dtchicuadrado:
      return {1e-8, 1e-9, 1e-6};
    case dtfsnedecor:
      return {1e-8, 1e-10, 1e-7};
    case dtgamma:
      return {1e-8, 1e-10, 1e-6};
    case dtbeta:
      return {1e-9, 1e-9, 1e-5};
    case dtweibul:
      return {1e-15, 1e-15, 1e-5};
    case dtpareto:
      return {1e-14, 1e-14, 1e-5};
    default:
      return {1e-14, 1e-14, 1e-6};
  }
}

TEST(CatalogoDeDensidades, DensidadYDistribucionComoEnR) {
  struct Caso {
    int modelo;
    std::vector<double> parametros;
    double x, densidad, distribucion;
  };
  // The rows also pin down what the parameters mean. The normal's second one is a variance: with
  // {1, 4} at x = 3, z = (3 - 1) / 2 = 1 and the distribution is 0.8413. The exponential's lambda
  // is a rate: 1 - e^(-1.5) = 0.7769 at x = 1. Weibull's a is the shape and b the scale: 1 -
  // exp(-(2 / 2.5)^1.7) = 0.4956 at x = 2. Pareto gives 1 - (1.5 / 2.5)^3 = 0.784 at x = 2.5.
  const std::vector<Caso> casos = {
      {dtnormal, {1, 4}, -2, 0.064758797832945872, 0.066807201268858071},
      {dtnormal, {1, 4}, 0.5, 0.19333405840142462, 0.4012936743170763},
      {dtnormal, {1, 4}, 3, 0.12098536225957168, 0.84134474606854293},
      {dttstudent, {5}, -2.5, 0.033326238887022824, 0.027245049671188102},
      {dttstudent, {5}, 0.29999999999999999, 0.35982432834900979, 0.61187547886836269},
      {dttstudent, {5}, 1.7, 0.096607948713911831, 0.92506160657583814},
      {dtchicuadrado, {4}, 0.5, 0.097350097883925624, 0.026499021160743916},
      {dtchicuadrado, {4}, 3, 0.1673476201113224, 0.44217459962892536},
      {dtchicuadrado, {4}, 9, 0.024995242211045196, 0.93890051903966731},
      {dtfsnedecor, {4, 9, 0}, 0.29999999999999999, 0.6501395954336544, 0.12920696611613569},
      {dtfsnedecor, {4, 9, 0}, 1.2, 0.36454711267721929, 0.62523452128561585},
      {dtfsnedecor, {4, 9, 0}, 3.5, 0.038425859337887738, 0.94516136380206195},
      {dtexponencial, {1.5}, 0.20000000000000001, 1.1112273310225769, 0.25918177931828218},
      {dtexponencial, {1.5}, 1, 0.33469524022264474, 0.77686983985157021},
      {dtexponencial, {1.5}, 3, 0.016663494807363462, 0.98889100346175773},
      {dtgamma, {0.8, 2.5}, 0.5, 0.10205304829208064, 0.02296665624307373},
      {dtgamma, {0.8, 2.5}, 2, 0.24590229962856899, 0.33081709796675662},
      {dtgamma, {0.8, 2.5}, 6, 0.052083736153504333, 0.91260434667941781},
      {dtbeta, {2, 3.5}, 0.10000000000000001, 1.2102827174879436, 0.066353332223586858},
      {dtbeta, {2, 3.5}, 0.40000000000000002, 1.7567852458396844, 0.59844908666521512},
      {dtbeta, {2, 3.5}, 0.84999999999999998, 0.11666152023154164, 0.9948041507796036},
      {dtweibul, {1.7, 2.5}, 0.40000000000000002, 0.18035452616275122, 0.043391698805363026},
      {dtweibul, {1.7, 2.5}, 2, 0.2934132920683592, 0.49556190077673096},
      {dtweibul, {1.7, 2.5}, 5, 0.042874885680441954, 0.96118737060420734},
      {dtpareto, {1.5, 3}, 1.6000000000000001, 1.5449523925781248, 0.176025390625},
      {dtpareto, {1.5, 3}, 2.5, 0.25919999999999999, 0.78400000000000003},
      {dtpareto, {1.5, 3}, 6, 0.0078125, 0.984375},
      {dtgumbel, {0.5, 2}, -2, 0.05321099995044945, 0.030490413463062211},
      {dtgumbel, {0.5, 2}, 1, 0.17871767308609127, 0.45895606930766381},
      {dtgumbel, {0.5, 2}, 6, 0.02998448967748411, 0.93807266852024818},
  };
  for (const Caso& c : casos) {
    Tdensidad d;
    Preparar(d, c.modelo, c.parametros);
    const Tolerancia t = ToleranciaDe(c.modelo);
    SCOPED_TRACE(d.GetNombre() + " at " + std::to_string(c.x));
    // Integral selects what evaluar returns: the density when false, the distribution function
    // when true. The same object serves both checks, so the flag must be set before each call.
    d.Integral = false;
    EXPECT_NEAR(d.evaluar(c.x), c.densidad, t.d);
    d.Integral = true;
    EXPECT_NEAR(d.evaluar(c.x), c.distribucion, t.p);
  }
}

TEST(CatalogoDeDensidades, CuantilesComoEnR) {
  struct Caso {
    int modelo;
    std::vector<double> parametros;
    double p, q;
  };
  // Two rows can be checked by hand. The normal {1, 4} at 0.9 is 1 + 2 × 1.28155 = 3.5631, and the
  // Pareto {1.5, 3} at 0.5 is 1.5 × 2^(1/3) = 1.8899.
  const std::vector<Caso> casos = {
      {dtnormal, {1, 4}, 0.050000000000000003, -2.2897072539029453},
      {dtnormal, {1, 4}, 0.5, 1},
      {dtnormal, {1, 4}, 0.90000000000000002, 3.5631031310892016},
      {dttstudent, {5}, 0.050000000000000003, -2.0150483733330233},
      {dttstudent, {5}, 0.5, 0},
      {dttstudent, {5}, 0.90000000000000002, 1.4758840488244804},
      {dtchicuadrado, {4}, 0.050000000000000003, 0.71072302139732413},
      {dtchicuadrado, {4}, 0.5, 3.356693980033322},
      {dtchicuadrado, {4}, 0.90000000000000002, 7.7794403397348599},
      {dtfsnedecor, {4, 9, 0}, 0.050000000000000003, 0.16670058936947518},
      {dtfsnedecor, {4, 9, 0}, 0.5, 0.90580385439682554},
      {dtfsnedecor, {4, 9, 0}, 0.90000000000000002, 2.6926800625023417},
      {dtexponencial, {1.5}, 0.050000000000000003, 0.034195529591700358},
      {dtexponencial, {1.5}, 0.5, 0.46209812037329684},
      {dtexponencial, {1.5}, 0.90000000000000002, 1.5350567286626973},
      {dtgamma, {0.8, 2.5}, 0.050000000000000003, 0.71592264128860561},
      {dtgamma, {0.8, 2.5}, 0.5, 2.719662619434704},
      {dtgamma, {0.8, 2.5}, 0.90000000000000002, 5.7727230623632},
      {dtbeta, {2, 3.5}, 0.050000000000000003, 0.085727494214895242},
      {dtbeta, {2, 3.5}, 0.5, 0.34608605024787031},
      {dtbeta, {2, 3.5}, 0.90000000000000002, 0.62849223314506963},
      {dtweibul, {1.7, 2.5}, 0.050000000000000003, 0.43566444912593788},
      {dtweibul, {1.7, 2.5}, 0.5, 2.0151525429648021},
      {dtweibul, {1.7, 2.5}, 0.90000000000000002, 4.0832696513295348},
      {dtpareto, {1.5, 3}, 0.050000000000000003, 1.5258671522866516},
      {dtpareto, {1.5, 3}, 0.5, 1.8898815748423097},
      {dtpareto, {1.5, 3}, 0.90000000000000002, 3.2316520350478255},
      {dtgumbel, {0.5, 2}, 0.050000000000000003, -1.6943774007298975},
      {dtgumbel, {0.5, 2}, 0.5, 1.2330258411633288},
      {dtgumbel, {0.5, 2}, 0.90000000000000002, 5.0007346546248908},
      // Student's t through the F law with 1 and v degrees of freedom: qt(p, v).
      {dttstudent, {3}, 0.975, 3.1824463052837078},
      {dttstudent, {3}, 0.01, -4.5407028585681335},
      {dttstudent, {12}, 0.975, 2.1788128296672284},
      {dttstudent, {12}, 0.01, -2.680997993120914},
  };
  for (const Caso& c : casos) {
    Tdensidad d;
    Preparar(d, c.modelo, c.parametros);
    SCOPED_TRACE(d.GetNombre() + " at p = " + std::to_string(c.p));
    // The tolerance is relative for large quantiles and absolute for small ones. Gumbel's 5.0007
    // is allowed about 5e-6, while Student's median, 0, still gets 1e-6; a purely relative
    // tolerance would be zero there and demand an exact match.
    EXPECT_NEAR(d.cuantil(c.p), c.q, ToleranciaDe(c.modelo).q * std::max(1.0, std::abs(c.q)));
  }
}

TEST(CatalogoDeDensidades, LaFNoCentralTomaLComoMediaDeLosPesosDePoisson) {
  // df(x, 4, 9, ncp = 3): the noncentrality of the e^(-ncp/2) convention is twice l.
  Tdensidad d;
  // Here l = 1.5 is the mean of the Poisson weights, so it corresponds to ncp = 2 × 1.5 = 3 in R.
  // Passing 3 would describe a different law.
  Preparar(d, dtfsnedecor, {4, 9, 1.5});
  // Integral is left untouched, so this also relies on a new model evaluating the density by
  // default.
  EXPECT_NEAR(d.evaluar(0.5), 0.3337771473044302, 1e-9);
  EXPECT_NEAR(d.evaluar(2), 0.23671400429416317, 1e-9);
}

TEST(CatalogoDeDensidades, CentroYEscalaSonLaMediaYLaVarianza) {
  // R's numerical integration of x f(x) and (x - mean)^2 f(x).
  struct Caso {
    int modelo;
    std::vector<double> parametros;
    double media, varianza;
  };
  // Escala is a variance, not a standard deviation. For the Pareto {1.5, 3} the mean is 3 × 1.5 /
  // 2 = 2.25 and the variance 1.5² × 3 / (2² × 1) = 1.6875.
  const std::vector<Caso> casos = {
      {dtnormal, {1, 4}, 1, 4},
      {dttstudent, {5}, 0, 1.6666666666666665},
      {dtchicuadrado, {4}, 4.0000000000000009, 8.0000000000000018},
      {dtfsnedecor, {4, 9, 0}, 1.2857142857142856, 1.818367346938776},
      {dtexponencial, {1.5}, 0.66666666666666674, 0.44444444444444436},
      {dtgamma, {0.8, 2.5}, 3.125, 3.9062500000000018},
      {dtbeta, {2, 3.5}, 0.36363636363636265, 0.035600762873489761},
      {dtweibul, {1.7, 2.5}, 2.2306112562483094, 1.8240926702865832},
      {dtpareto, {1.5, 3}, 2.25, 1.6875},
      {dtgumbel, {0.5, 2}, 1.6544313298030657, 6.5797362673929065},
  };
  for (const Caso& c : casos) {
    Tdensidad d;
    Preparar(d, c.modelo, c.parametros);
    SCOPED_TRACE(d.GetNombre());
    // Gumbel's centre takes Euler's constant as 0.577216.
    EXPECT_NEAR(d.Centro(), c.media, 1e-6 * std::max(1.0, std::abs(c.media)));
    EXPECT_NEAR(d.Escala(), c.varianza, 1e-9 * std::max(1.0, c.varianza));
  }
}

TEST(CatalogoDeDensidades, CentroYEscalaSinMomentosUsanDivisoresAcotadosOLaMediana) {
  struct Caso {
    int modelo;
    std::vector<double> parametros;
    double centro, escala;
  };
  // With Xo = 1 the Pareto median is 2^(1/theta): about 2.378 for theta 0.8 and 1.587 for theta
  // 1.5.
  const double mediana08 = std::pow(2.0, 1 / 0.8), mediana15 = std::pow(2.0, 1 / 1.5);
  // For F with u = 5 and v = 3, the divisor v - 4 = -1 is raised to 1, so the centre is 3 / 1 = 3
  // and the scale 2 × 9 × 6 / 5 = 21.6. Student's t with v = 2 would divide by zero; the bound
  // gives 2 / 1 = 2. Pareto decides separately for each figure: theta 1.5 keeps its mean, 1.5 /
  // 0.5 = 3, but its scale is the squared distance from Xo to the median, 0.587² or about 0.345.
  const std::vector<Caso> casos = {
      // v - 2 and v - 4 are at least 1.
      {dtfsnedecor, {5, 3, 0}, 3, 2.0 * 9 * 6 / 5},
      {dtfsnedecor, {5, 4, 0}, 2, 2.0 * 16 * 7 / (5 * 4)},
      {dttstudent, {1}, 0, 1},
      {dttstudent, {2}, 0, 2},
      // Pareto with theta <= 1 has no mean and theta <= 2 no variance: the median stands in.
      {dtpareto, {1, 0.8}, mediana08, (mediana08 - 1) * (mediana08 - 1)},
      {dtpareto, {1, 1.5}, 3, (mediana15 - 1) * (mediana15 - 1)},
  };
  for (const Caso& c : casos) {
    Tdensidad d;
    Preparar(d, c.modelo, c.parametros);
    SCOPED_TRACE(d.GetNombre());
    // The expected figures come from the same closed formulas rather than from numerical
    // integration, so the margin can be as tight as 1e-12.
    EXPECT_NEAR(d.Centro(), c.centro, 1e-12);
    EXPECT_NEAR(d.Escala(), c.escala, 1e-12);
  }
}

}  // namespace density_model_test
}  // namespace corvana

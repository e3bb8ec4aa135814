/*
 * Describes ten continuous distributions in one catalogue and evaluates whichever of them is
 * selected. Selecting a model copies its parameters, domain and name from the catalogue, and from
 * then on the functions read the parameters by position, so the catalogue's order is a contract
 * with the switches below. The numerical work is left to the library functions; this code picks
 * the right one and passes it the parameters. The event's probability is built on the distribution
 * function, and the plotting range on the centre and the scale.
 */
#include "charts/density_model.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/missing_value.h"
#include "core/numeric/continuous_distributions.h"
#include "core/numeric/maximum_likelihood.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "texts/charts.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// Stands for a missing limit. It is an ordinary finite number, so comparisons and clamps need no
// special case for it.
constexpr double kInfinito = 1e20;

// The catalogue fills these fields by position, so a change in their order must be repeated in its
// rows.
struct TParametroDeCatalogo {
  IdTexto nombre;
  TparametroTipo tipo;
  double valor, li;
  bool liInclusive;
  double ls;
  bool lsInclusive;
};

// The position of a parameter in the list is the index that Valor and Entero receive. Swapping two
// of them changes the meaning of the formulas without any compile error.
struct TModeloDeCatalogo {
  int modelo;
  IdTexto nombre;
  std::vector<TParametroDeCatalogo> parametros;
  TDominioDensidad dominio;
};

// A parameter with no upper limit but the largest value.
TParametroDeCatalogo Positivo(IdTexto nombre, double valor) {
  return {nombre, ptReal, valor, 0, false, kInfinito, true};
}

// Built on the first call and kept until the program ends, so the pointers that BuscarModelo
// returns stay valid.
const std::vector<TModeloDeCatalogo>& Catalogo() {
  static const std::vector<TModeloDeCatalogo> catalogo = [] {
    const TDominioDensidad recta{-kInfinito, kInfinito, true, true};
    const TDominioDensidad positivos{0, kInfinito, true, true};
    const TDominioDensidad estrictamentePositivos{0, kInfinito, false, true};
    // Whole-number parameters start at 1, inclusive, which keeps them usable as divisors.
    const auto gl = [](IdTexto nombre, double valor) {
      return TParametroDeCatalogo{nombre, ptEntero, valor, 1, true, kInfinito, true};
    };
    return std::vector<TModeloDeCatalogo>{
        {dtnormal,
         Texto::MlgDistribucionNormal,
         {{Texto::ParametroMedia, ptReal, 0, -kInfinito, true, kInfinito, true},
          Positivo(Texto::ParametroVarianza, 1)},
         recta},
        {dttstudent, Texto::DensNombreTStudent, {gl(Texto::ParametroV, 3)}, recta},
        {dtchicuadrado, Texto::DistChiCuadrado, {gl(Texto::ParametroV, 3)}, positivos},
        {dtfsnedecor,
         Texto::DensNombreFSnedecor,
         {gl(Texto::ParametroU, 5),
          gl(Texto::ParametroV, 5),
          {Texto::ParametroL, ptReal, 0, 0, true, kInfinito, true}},
         positivos},
        {dtexponencial,
         Texto::FrecExponencial,
         {Positivo(Texto::ParametroLambda, 0.5)},
         estrictamentePositivos},
        {dtgamma,
         Texto::FrecGama,
         {Positivo(Texto::ParametroLambda, 0.5), Positivo(Texto::ParametroR, 2)},
         positivos},
        {dtbeta,
         Texto::FrecBeta,
         {Positivo(Texto::ParametroA, 5), Positivo(Texto::ParametroB, 5)},
         {0, 1, false, false}},
        {dtweibul,
         Texto::FrecWeibull,
         {Positivo(Texto::ParametroA, 0.5), Positivo(Texto::ParametroB, 2)},
         estrictamentePositivos},
        {dtpareto,
         Texto::HistPareto,
         {Positivo(Texto::ParametroXo, 1), Positivo(Texto::ParametroTheta, 2)},
         {1, kInfinito, false, true}},
        {dtgumbel,
         Texto::FrecGumbel,
         {{Texto::ParametroA, ptReal, 0.5, -kInfinito, false, kInfinito, true},
          Positivo(Texto::ParametroB, 2)},
         {-kInfinito, kInfinito, false, true}},
    };
  }();
  return catalogo;
}

const TModeloDeCatalogo* BuscarModelo(int modelo) {
  for (const TModeloDeCatalogo& m : Catalogo())
    if (m.modelo == modelo) return &m;
  return nullptr;
}

std::string TextoGeneralDelModelo(double x) {
  return RtlFormat::EscribirGeneral(x, currentdecimalseparator);
}

}  // namespace

Tdensidad::Tdensidad() { SetDistribucion(dtnormal); }

// The old parameters go first, so the indexes of the new model start at 0. For a model outside the
// catalogue the previous domain stays as well as the name, and the number is stored all the same.
void Tdensidad::SetDistribucion(int modelo) {
  LosParametros.limpiar();
  if (const TModeloDeCatalogo* m = BuscarModelo(modelo)) {
    for (const TParametroDeCatalogo& p : m->parametros)
      LosParametros.agregarparametro(std::string(TextoDe(p.nombre)), p.tipo, p.valor, p.li,
                                     p.liInclusive, p.ls, p.lsInclusive);
    Dominio = m->dominio;
    FNombre = std::string(TextoDe(m->nombre));
  }
  FModeloDeDistribucion = modelo;
}

double Tdensidad::Valor(int i) const {
  // A list read from a damaged file may lack parameters: they count as 0.
  return i < LosParametros.Count() ? LosParametros.getvalor(i) : 0;
}

// The clamp comes before the cast because converting a double outside the range of int is
// undefined. A value of 1e20, which the catalogue allows, becomes INT_MAX.
int Tdensidad::Entero(int i) const {
  // Degrees of freedom beyond the range of an int behave as the largest one.
  return static_cast<int>(std::clamp(Valor(i), double{INT_MIN}, double{INT_MAX}));
}

// The cases here, in Densidad and in cuantil must pass the same parameters in the same order, or
// the curve, its integral and its quantiles would belong to different laws.
double Tdensidad::Distribucion(double x) const {
  switch (FModeloDeDistribucion) {
    case dtnormal:
      return NormalDFunction(x, Valor(0), Valor(1));
    case dttstudent:
      return tStudentDFunction(x, Entero(0));
    case dtchicuadrado:
      return ChiSquareDFunction(x, Entero(0), 0);
    case dtfsnedecor:
      return FSnedecorDFunction(x, Entero(0), Entero(1), Valor(2));
    case dtexponencial:
      return ExponentialDFunction(x, Valor(0));
    case dtgamma:
      return GammaDFunction(x, Valor(0), Valor(1));
    case dtbeta:
      return BetaDFunction(x, Valor(0), Valor(1));
    case dtweibul:
      return WeibullDFunction(x, Valor(0), Valor(1));
    case dtpareto:
      return ParetoDFunction(x, Valor(0), Valor(1));
    case dtgumbel:
      return GumbelDFunction(x, Valor(0), Valor(1));
    default:
      return 0;
  }
}

double Tdensidad::Densidad(double x) const {
  switch (FModeloDeDistribucion) {
    case dtnormal:
      return NormalDensityFunction(x, Valor(0), Valor(1));
    case dttstudent:
      return TStudentDensityFunction(x, Entero(0));
    case dtchicuadrado:
      return ChiSquareDensityFunction(x, Entero(0), 0);
    case dtfsnedecor:
      return FSnedecorDensityFunction(x, Entero(0), Entero(1), Valor(2));
    case dtexponencial:
      return ExponentialDensityFunction(x, Valor(0));
    case dtgamma:
      return GammaDensityFunction(x, Valor(0), Valor(1));
    case dtbeta:
      return BetaDensityFunction(x, Valor(0), Valor(1));
    case dtweibul:
      return WeibullDensityFunction(x, Valor(0), Valor(1));
    case dtpareto:
      return ParetoDensityFunction(x, Valor(0), Valor(1));
    case dtgumbel:
      return GumbelDensityFunction(x, Valor(0), Valor(1));
    default:
      return 0;
  }
}

double Tdensidad::evaluar(double x) const { return Integral ? Distribucion(x) : Densidad(x); }

double Tdensidad::cuantil(double p) const {
  switch (FModeloDeDistribucion) {
    case dtnormal:
      return InverseNormalDFunction(p, Valor(0), Valor(1));
    case dttstudent: {
      // Through the F law with 1 and v degrees of freedom, which is t squared.
      const double m = std::min(p, 1 - p);
      // The smaller tail m is counted on both sides, since squaring t folds them together. For p =
      // 0.975 and v = 10, m is 0.025, the F quantile at 0.95 is about 4.96 and t is about 2.228.
      const double t = std::sqrt(InverseFSnedecorDFunction(1 - 2 * m, 1, Entero(0), 0));
      // The root has lost the sign, which comes back from the side of the median that p lies on.
      return p >= 0.5 ? t : -t;
    }
    case dtchicuadrado:
      return InverseChiSquareDFunction(p, Entero(0), 0);
    case dtfsnedecor:
      return InverseFSnedecorDFunction(p, Entero(0), Entero(1), Valor(2));
    case dtexponencial:
      return InverseExponentialDFunction(p, Valor(0));
    case dtgamma:
      return InverseGammaDFunction(p, Valor(0), Valor(1));
    case dtbeta:
      return InverseBetaDFunction(p, Valor(0), Valor(1));
    case dtweibul:
      return InverseWeibullDFunction(p, Valor(0), Valor(1));
    case dtpareto:
      return InverseParetoDFunction(p, Valor(0), Valor(1));
    case dtgumbel:
      return InverseGumbelDFunction(p, Valor(0), Valor(1));
    default:
      return 0;
  }
}

// A missing upper limit counts as probability 1 and a missing lower one as 0. For the standard
// normal between -1.96 and 1.96 this gives 0.975 - 0.025 = 0.95, or 0.05 for the complement. The
// clamp turns limits in the wrong order into 0, and also removes rounding beyond the ends.
double Tdensidad::probabilidaddelevento() const {
  double p = evento.LsEspecificado ? Distribucion(evento.FLS) : 1;
  if (evento.LiEspecificado) p -= Distribucion(evento.FLI);
  p = std::clamp(p, 0.0, 1.0);
  return evento.Feventocomplementario ? 1 - p : p;
}

// Borrows the event: it becomes "up to x" for one calculation, with the complement flag left in
// force, and then gets back its limits, flags and box texts. Those must be saved before the first
// assignment, because probabilidaddelevento reads the same fields.
double Tdensidad::probabilidad(double x) {
  const double li = evento.FLI, ls = evento.FLS;
  const bool liEspecificado = evento.LiEspecificado, lsEspecificado = evento.LsEspecificado;
  const std::string textoLi = evento.FeditLi ? evento.FeditLi->Text() : std::string();
  const std::string textoLs = evento.FeditLs ? evento.FeditLs->Text() : std::string();
  evento.LiEspecificado = false;
  evento.LsEspecificado = true;
  evento.FLS = x;
  const double p = probabilidaddelevento();
  evento.FLI = li;
  evento.FLS = ls;
  evento.LiEspecificado = liEspecificado;
  evento.LsEspecificado = lsEspecificado;
  if (evento.FeditLi) evento.FeditLi->SetText(textoLi);
  if (evento.FeditLs) evento.FeditLs->SetText(textoLs);
  return p;
}

// The mean where a formula gives one, otherwise a value that still places the plot.
double Tdensidad::Centro() const {
  switch (FModeloDeDistribucion) {
    case dtnormal:
      return Valor(0);
    case dttstudent:
      return 0;
    case dtchicuadrado:
      return Valor(0);
    case dtfsnedecor: {
      const double v = Valor(1);
      // The divisor is kept at 1 or more, because the mean has no finite value for v up to 2. With
      // v = 5 the result is 5/3; with v = 2 it is 2.
      return v / std::max(v - 2, 1.0);
    }
    case dtexponencial:
      return 1 / Valor(0);
    case dtgamma:
      return Valor(1) / Valor(0);
    case dtbeta:
      return Valor(0) / (Valor(0) + Valor(1));
    case dtweibul:
      // With the catalogue's values 0.5 and 2 this is 2 * gamma(3) = 4.
      return Valor(1) * std::tgamma(1 + 1 / Valor(0));
    case dtpareto: {
      // The mean exists only for a shape above 1; the median stands for it otherwise.
      const double x0 = Valor(0), theta = Valor(1);
      // With a minimum of 1, a shape of 2 gives a mean of 2, and a shape of 1 gives the median,
      // also 2.
      return theta > 1 ? theta * x0 / (theta - 1) : x0 * std::pow(2.0, 1 / theta);
    }
    case dtgumbel:
      return Valor(0) + 0.577216 * Valor(1);
    default:
      return 0;
  }
}

// A variance and not a deviation: callers take its square root. The normal returns its second
// parameter as it is, because that parameter is already the variance.
double Tdensidad::Escala() const {
  switch (FModeloDeDistribucion) {
    case dtnormal:
      return Valor(1);
    case dttstudent: {
      const double v = Valor(0);
      return v / std::max(v - 2, 1.0);
    }
    case dtchicuadrado:
      return 2 * Valor(0);
    case dtfsnedecor: {
      const double u = Valor(0), v = Valor(1);
      // Each divisor has its own floor of 1, so few degrees of freedom still give a finite,
      // positive scale. With u = v = 5, d2 is 3, d4 is 1 and the result is 400/45, about 8.9.
      const double d2 = std::max(v - 2, 1.0), d4 = std::max(v - 4, 1.0);
      return 2 * v * v * (u + v - 2) / (u * d2 * d2 * d4);
    }
    case dtexponencial:
      return 1 / (Valor(0) * Valor(0));
    case dtgamma:
      return Valor(1) / (Valor(0) * Valor(0));
    case dtbeta: {
      const double a = Valor(0), b = Valor(1);
      return a * b / ((a + b) * (a + b) * (a + b + 1));
    }
    case dtweibul: {
      const double a = Valor(0), b = Valor(1);
      const double g1 = std::tgamma(1 + 1 / a);
      // The second moment less the squared mean. For 0.5 and 2 it is 4 * (24 - 4) = 80.
      return b * b * (std::tgamma(1 + 2 / a) - g1 * g1);
    }
    case dtpareto: {
      // The variance exists only for a shape above 2; the median's distance from the
      // minimum, squared, stands for it otherwise.
      const double x0 = Valor(0), theta = Valor(1);
      // The test is strict because a shape of exactly 2 would divide by zero. The catalogue's
      // values, 1 and 2, therefore use the median: 1.414 - 1, squared, is about 0.17.
      if (theta > 2) return x0 * x0 * theta / ((theta - 1) * (theta - 1) * (theta - 2));
      const double d = x0 * std::pow(2.0, 1 / theta) - x0;
      return d * d;
    }
    case dtgumbel: {
      const double pb = std::numbers::pi * Valor(1);
      return pb * pb / 6;
    }
    default:
      return 0;
  }
}

// The values come through getvalor, so a whole-number parameter appears rounded, as the formulas
// use it.
std::string Tdensidad::GetNombre() const {
  std::string nombre = FNombre + "(";
  for (int i = 0; i < LosParametros.Count(); ++i) {
    if (i > 0) nombre += ",";
    nombre += TextoGeneralDelModelo(LosParametros.getvalor(i));
  }
  return nombre + ")";
}

bool Tdensidad::EstimarParametrosPorMaximaVerosimilitud(const TvectorReal& datos) {
  // There is room for three estimates even when the parameter list is shorter, because the
  // estimator for F writes three whatever the list holds.
  std::vector<double> e(static_cast<std::size_t>(std::max(LosParametros.Count(), 3)), 0.0);
  bool ok = false;
  switch (FModeloDeDistribucion) {
    case dtnormal:
      ok = EMVNormal(datos, e[0], e[1]);
      break;
    case dttstudent:
    case dtchicuadrado: {
      // These estimators return an int, which is then moved to the common list of doubles.
      int v = 0;
      ok = FModeloDeDistribucion == dttstudent ? EMVTStudent(datos, v)
                                               : EMVChiCuadradoCentral(datos, v);
      e[0] = v;
      break;
    }
    case dtfsnedecor:
      ok = EMVFSnedecor(datos, e[0], e[1], e[2]);
      break;
    case dtexponencial:
      ok = EMVExponencial(datos, e[0]);
      break;
    case dtgamma:
      ok = EMVGamma(datos, e[0], e[1]);
      break;
    case dtbeta:
      ok = EMVBeta(datos, e[0], e[1]);
      break;
    case dtweibul:
      ok = EMVWeibull(datos, e[0], e[1]);
      break;
    case dtpareto:
      ok = EMVPareto(datos, e[0], e[1]);
      break;
    case dtgumbel:
      ok = EMVGumbel(datos, e[0], e[1]);
      break;
    default:
      break;
  }
  // On failure the missing value replaces whatever the estimator may have written, so no partial
  // estimate is kept.
  for (int i = 0; i < LosParametros.Count(); ++i)
    LosParametros.SetEMV(i, ok ? e[static_cast<std::size_t>(i)] : MissingValue);
  return ok;
}

// The number is stored even outside 0 to 3, but then the boxes and the limit flags stay as they
// were. Within the range both limits are set each time, so going from 3 to 1 also removes the
// upper one.
void Tdensidad::SetGraficarEvento(int v) {
  Fgraficarevento = v;
  if (v < 0 || v > 3) return;
  evento.SetEditLIVisible(v == 1 || v == 3);
  evento.SetEditLSVisible(v == 2 || v == 3);
}

}  // namespace corvana

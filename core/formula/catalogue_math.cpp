// The arithmetic, trigonometric and area functions of the formula catalogue.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/formula/catalogue_rows.h"
#include "core/formula/exp_node.h"
#include "core/formula/formula_catalogue.h"
#include "core/missing_value.h"
#include "core/numeric/special_functions.h"

namespace corvana {

double AREAY(std::span<const double> y) {
  double area = 0;
  for (std::size_t i = 1; i < y.size(); ++i) area += (y[i - 1] + y[i]) / 2;
  return area;
}

double AREAYX(std::span<const double> valores) {
  if (valores.size() % 2 != 0) return MissingValue;
  std::vector<std::pair<double, double>> puntos;  // (x, y)
  for (std::size_t i = 0; i < valores.size(); i += 2)
    puntos.emplace_back(valores[i + 1], valores[i]);
  std::stable_sort(puntos.begin(), puntos.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  double area = 0;
  for (std::size_t i = 1; i < puntos.size(); ++i)
    area += (puntos[i].first - puntos[i - 1].first) * (puntos[i - 1].second + puntos[i].second) / 2;
  return area;
}

namespace formula {

namespace {

double Logaritmo(Valores x) { return x[0] > 0 ? std::log(x[0]) : MissingValue; }
double Logaritmo2(Valores x) { return x[0] > 0 ? std::log2(x[0]) : MissingValue; }
double Logaritmo10(Valores x) { return x[0] > 0 ? std::log10(x[0]) : MissingValue; }
double Exponencial(Valores x) { return std::exp(x[0]); }
// A missing argument is the smallest of all.
double Minimo(Valores x) { return *std::min_element(x.begin(), x.end()); }
double Maximo(Valores x) { return *std::max_element(x.begin(), x.end()); }
double Cuadrado(Valores x) { return x[0] * x[0]; }
double Raiz(Valores x) { return x[0] >= 0 ? std::sqrt(x[0]) : MissingValue; }
double Signo(Valores x) { return x[0] > 0 ? 1 : (x[0] < 0 ? -1 : 0); }
double Seno(Valores x) { return std::sin(x[0]); }
double Coseno(Valores x) { return std::cos(x[0]); }
double Tangente(Valores x) { return std::tan(x[0]); }
double ArcoSeno(Valores x) { return x[0] >= -1 && x[0] <= 1 ? std::asin(x[0]) : MissingValue; }
double ArcoCoseno(Valores x) { return x[0] >= -1 && x[0] <= 1 ? std::acos(x[0]) : MissingValue; }
double ArcoTangente(Valores x) { return std::atan(x[0]); }
double Absoluto(Valores x) { return std::fabs(x[0]); }

// The integer operations on round(a) and round(b), in 64 bits; C++ truncates the quotient
// toward zero and gives the remainder the sign of the dividend.
double Modulo(Valores x) {
  const std::int64_t a = Redondeo64(x[0]);
  const std::int64_t b = Redondeo64(x[1]);
  if (b == 0) return MissingValue;
  if (b == -1) return 0;  // the one remainder whose quotient may not fit
  return static_cast<double>(a % b);
}
double Division(Valores x) {
  const std::int64_t a = Redondeo64(x[0]);
  const std::int64_t b = Redondeo64(x[1]);
  if (b == 0) return MissingValue;
  if (b == -1 && a == INT64_MIN) return MissingValue;  // -a does not fit
  return static_cast<double>(a / b);
}

double Redondeo(Valores x) { return std::nearbyint(x[0]); }
double Truncado(Valores x) { return std::trunc(x[0]); }
// The product, as the "!" operator takes it: exp(ln Γ(n + 1)) would give 5! as 119.99999998.
double FactorialDe(Valores x) { return x[0] >= 0 ? Factorial(x[0]) : MissingValue; }
double Gamma(Valores x) { return x[0] >= 0 ? std::exp(Gammln(x[0])) : MissingValue; }

double Norma(Valores x) {
  double suma = 0;
  bool alguno = false;
  for (const double v : x)
    if (EsValido(v)) {
      suma += v * v;
      alguno = true;
    }
  return alguno ? std::sqrt(suma) : MissingValue;
}

double AreaY(Valores x) { return AREAY(x); }
double AreaYX(Valores x) {
  for (std::size_t i = 0; i < x.size(); i += 2)
    if (x[i] < 0) return MissingValue;
  return AREAYX(x);
}

// Σ a^(j + (j - 1) r) x_j over the arguments after a and r.
double TipoAR(Valores x) {
  const double a = x[0];
  const double r = x[1];
  if (!(a > 0)) return MissingValue;
  double suma = 0;
  for (std::size_t j = 1; j + 1 < x.size(); ++j)
    suma += std::pow(a, static_cast<double>(j) + static_cast<double>(j - 1) * r) * x[j + 1];
  return suma;
}

constexpr FilaDelCatalogo kFilasMatematicas[] = {
    {{"LOG", "LN"}, 1, Validez::Leidos, tdReal, Logaritmo},
    {{"LOG2"}, 1, Validez::Leidos, tdReal, Logaritmo2},
    {{"LOG10"}, 1, Validez::Leidos, tdReal, Logaritmo10},
    {{"EXP"}, 1, Validez::Todos, tdReal, Exponencial},
    {{"MIN"}, 1, Validez::Ninguna, tdReal, Minimo},
    {{"MAX"}, 1, Validez::Ninguna, tdReal, Maximo},
    {{"CUADRADO", "SQR"}, 1, Validez::Leidos, tdReal, Cuadrado},
    {{"RAIZ", "SQRT"}, 1, Validez::Leidos, tdReal, Raiz},
    {{"SIGNO", "SIGN"}, 1, Validez::Todos, tdReal, Signo},
    {{"SENO", "SIN"}, 1, Validez::Todos, tdReal, Seno},
    {{"COSENO", "COS"}, 1, Validez::Todos, tdReal, Coseno},
    {{"TANGENTE", "TAN"}, 1, Validez::Todos, tdReal, Tangente},
    {{"ARCOSENO", "ARCSIN", "ASIN"}, 1, Validez::Leidos, tdReal, ArcoSeno},
    {{"ARCOCOSENO", "ARCCOS", "ACOS"}, 1, Validez::Leidos, tdReal, ArcoCoseno},
    {{"ARCOTAN", "ARCOTANGENTE", "ARCTAN", "ATAN"}, 1, Validez::Todos, tdReal, ArcoTangente},
    {{"ABS"}, 1, Validez::Todos, tdReal, Absoluto},
    {{"MODULO", "MOD"}, 2, Validez::Todos, tdReal, Modulo},
    {{"DIV"}, 2, Validez::Todos, tdReal, Division},
    {{"REDONDEO", "ROUND"}, 1, Validez::Todos, tdReal, Redondeo},
    {{"TRUNCADO", "TRUNC"}, 1, Validez::Todos, tdReal, Truncado},
    {{"FACTORIAL"}, 1, Validez::Leidos, tdReal, FactorialDe},
    {{"GAMMA"}, 1, Validez::Leidos, tdReal, Gamma},
    {{"NORMA", "NORM"}, 1, Validez::Ninguna, tdReal, Norma},
    {{"AREAY"}, 1, Validez::Todos, tdReal, AreaY},
    {{"AREAYX"}, 2, Validez::Todos, tdReal, AreaYX},
    // A missing term would enter the sum as a huge negative number.
    {{"TIPOAR"}, 3, Validez::Todos, tdReal, TipoAR},
};

}  // namespace

std::span<const FilaDelCatalogo> FilasMatematicas() { return kFilasMatematicas; }

}  // namespace formula
}  // namespace corvana

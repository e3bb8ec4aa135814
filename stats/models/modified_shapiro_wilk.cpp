#include "stats/models/modified_shapiro_wilk.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/numeric/normal_distribution.h"
#include "core/numeric/random_generator.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/progress_window.h"
#include "texts/models.h"

namespace corvana {

namespace {

constexpr int MinimoDeCiclos = 1000;
constexpr int MaximoDeBloques = 100;
constexpr double CambioSuficiente = 5e-5;
constexpr int SemillaDeSimulacion = -500;

// A standard normal value from the generator's uniform; a draw of exactly 0 has no
// quantile and is drawn again.
double NormalEstandar(TRandGen& generador) {
  double u = 0;
  do u = generador.Ran3();
  while (!(u > 0));
  return InverseNormalDFunction(u, 0, 1);
}

// The normal score of a plotting position. The coefficients are second differences of the
// scores times their densities, which multiply the quantile's error by about (n + 1)^2: the
// quantile is refined by one Newton step on the distribution function through erfc, which
// brings it to the last digits.
double PuntajeNormal(double p) { return CuantilNormalRefinado(p, 1); }

}  // namespace

void TShapiroWilksModificado::execute() {
  if (!y || !y->novacio()) return;
  ciclos = std::max(ciclos, MinimoDeCiclos);
  y->DropMissing();
  n = y->Count();
  W = MissingValue;
  P = MissingValue;
  if (n < 3) {
    y->ordenar(1, n);
    return;
  }
  CalcularCoeficientes();
  W = doit(*y);
  if (EsValido(W) && CalcularValorP) SimularValorP();
}

void TShapiroWilksModificado::CalcularCoeficientes() {
  m.dim(n);
  d.dim(n);
  a.dim(n);
  for (int i = 1; i <= n; ++i) {
    m.Setvalue(i, PuntajeNormal(static_cast<double>(i) / (n + 1)));
    d.Setvalue(i, NormalDensityFunction(m.Getvalue(i), 0, 1));
  }
  // m0 = m(n+1) = 0 and d0 = d(n+1) = 0, so the ends of the recurrence lose their terms.
  const auto md = [this](int i) { return i < 1 || i > n ? 0.0 : m.Getvalue(i) * d.Getvalue(i); };
  const double factor = -static_cast<double>(n + 1) * (n + 2);
  double sumaDeCuadrados = 0;
  for (int i = 1; i <= n; ++i) {
    const double ai = factor * d.Getvalue(i) * (md(i - 1) - 2 * md(i) + md(i + 1));
    a.Setvalue(i, ai);
    sumaDeCuadrados += ai * ai;
  }
  const double norma = std::sqrt(sumaDeCuadrados);
  coeficientes_.resize(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) {
    a.Setvalue(i, a.Getvalue(i) / norma);
    coeficientes_[static_cast<std::size_t>(i - 1)] = a.Getvalue(i);
  }
}

double TShapiroWilksModificado::doit(TvectorReal& muestra) const {
  muestra.ordenar(1, muestra.Count());
  std::vector<double> x(static_cast<std::size_t>(muestra.Count()));
  for (int i = 1; i <= muestra.Count(); ++i)
    x[static_cast<std::size_t>(i - 1)] = muestra.Getvalue(i);
  return Estadistico(x);
}

double TShapiroWilksModificado::Estadistico(std::span<const double> x) const {
  // Equal first and last sorted values: no spread, and W would be 0/0.
  if (x.empty() || x.front() == x.back()) return MissingValue;
  double suma = 0;
  for (const double v : x) suma += v;
  const double media = suma / static_cast<double>(x.size());
  // Centred values: the coefficients add up to zero only up to rounding, which a large mean
  // would otherwise magnify.
  double lineal = 0, cuadrados = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    const double c = x[i] - media;
    lineal += coeficientes_[i] * c;
    cuadrados += c * c;
  }
  return lineal * lineal / cuadrados;
}

void TShapiroWilksModificado::SimularValorP() {
  TRandGen generador;
  generador.SetRandSeed(SemillaDeSimulacion);
  TBarradeProgreso progreso;
  progreso.setmin(1);
  progreso.setmax(ciclos * MaximoDeBloques);
  progreso.setfm(1);
  progreso.setCaption(std::string(TextoDe(Texto::EstimandoPValorShapiroWilks)));
  progreso.Show();
  std::vector<double> muestra(static_cast<std::size_t>(n));
  std::int64_t cuenta = 0;
  double estimacion = 0;
  for (int bloque = 1; bloque <= MaximoDeBloques; ++bloque) {
    for (int k = 0; k < ciclos; ++k) {
      for (double& v : muestra) v = NormalEstandar(generador);
      std::sort(muestra.begin(), muestra.end());
      if (Estadistico(muestra) <= W) ++cuenta;
      progreso.next();
    }
    const double anterior = estimacion;
    estimacion = static_cast<double>(cuenta) / (static_cast<double>(bloque) * ciclos);
    const double cambio = std::fabs(anterior - estimacion);
    progreso.setCaption(Formatear(Texto::EstimandoPValorShapiroWilksError,
                                  RtlFormat::EscribirFijo(cambio, 5, currentdecimalseparator)));
    if (cambio < CambioSuficiente) break;
  }
  P = estimacion;
  progreso.Hide();
}

}  // namespace corvana

/*
 * Reduces paired responses and diagnostic values to one entry per distinct diagnostic value and
 * derives the rest from those entries by running sums. The constructor does the only sort;
 * PuntosDeCorte and arearoc then walk the levels upwards, carrying the counts already passed, so
 * both depend on that ascending order. PValorDelArea takes the pair that arearoc produces, and a
 * missing standard error passes through it as a missing p-value.
 */
#include "stats/inference/roc_curves.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "core/numeric/normal_distribution.h"

namespace corvana {

namespace {

double Cociente(int numerador, int denominador, double siCero) {
  return denominador == 0 ? siCero : static_cast<double>(numerador) / denominador;
}

}  // namespace

TDatosDiagnosticos::TDatosDiagnosticos(const std::vector<double>& respuesta,
                                       const std::vector<double>& diagnostico) {
  const std::size_t n = std::min(respuesta.size(), diagnostico.size());
  std::vector<std::pair<double, bool>> pares;
  pares.reserve(n);
  for (std::size_t i = 0; i < n; ++i)
    if (EsValido(respuesta[i]) && EsValido(diagnostico[i]))
      pares.emplace_back(diagnostico[i], respuesta[i] == 1);
  // Ties may land in any order, because the loop below merges equal values into one level.
  std::sort(pares.begin(), pares.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [valor, exito] : pares) {
    if (niveles_.empty() || niveles_.back().valor != valor) niveles_.push_back({valor, 0, 0});
    if (exito) {
      ++niveles_.back().exitos;
      ++exitos_;
    } else {
      ++niveles_.back().fracasos;
      ++fracasos_;
    }
  }
}

// At each cut-off vp + fn is the total of successes, so this falls back to 0 only when the data
// hold no success.
double TPuntoDeCorte::Sensibilidad() const { return Cociente(vp, DenominadorSensibilidad(), 0); }
double TPuntoDeCorte::Especificidad() const { return Cociente(vn, DenominadorEspecificidad(), 0); }
double TPuntoDeCorte::VPPositivo() const { return Cociente(vp, DenominadorVPPositivo(), 0); }
double TPuntoDeCorte::VPNegativo() const { return Cociente(vn, DenominadorVPNegativo(), 1); }

std::vector<TPuntoDeCorte> PuntosDeCorte(const TDatosDiagnosticos& D) {
  const auto& niveles = D.Niveles();
  std::vector<TPuntoDeCorte> puntos;
  // Also keeps the unsigned size() - 2 below from wrapping.
  if (niveles.size() < 3) return puntos;
  puntos.reserve(niveles.size() - 2);
  // The records below the cut-off are the negative tests.
  int exitosDebajo = niveles.front().exitos;
  int fracasosDebajo = niveles.front().fracasos;
  for (std::size_t k = 1; k + 1 < niveles.size(); ++k) {
    puntos.push_back({.corte = niveles[k].valor,
                      .vp = D.Exitos() - exitosDebajo,
                      .fp = D.Fracasos() - fracasosDebajo,
                      .fn = exitosDebajo,
                      .vn = fracasosDebajo});
    // Added after the point is stored, since records at the cut-off itself test positive there.
    // With (successes, failures) of (0, 2), (1, 1), (2, 0), the one cut-off has vp 3, fp 1, fn 0,
    // vn 2.
    exitosDebajo += niveles[k].exitos;
    fracasosDebajo += niveles[k].fracasos;
  }
  return puntos;
}

double ErrorDeMedida(double v, int m) {
  if (m <= 0) return 0;
  return 100 * std::sqrt(std::max(0.0, v * (1 - v)) / m);
}

void arearoc(const TDatosDiagnosticos& D, double& errorestandar, double& area) {
  area = 0;
  errorestandar = MissingValue;
  // Held as double so that a * b cannot overflow an int.
  const double a = D.Exitos();
  const double b = D.Fracasos();
  if (a == 0 || b == 0) return;
  // Each success outranks the failures below its value and ties with half of those at it.
  double pares = 0;
  double fracasosDebajo = 0;
  for (const auto& nivel : D.Niveles()) {
    // Levels (0, 2), (1, 1), (2, 0) add 0, 2.5 and 6, so A is 8.5 / 9, about 0.944.
    pares += nivel.exitos * (fracasosDebajo + 0.5 * nivel.fracasos);
    fracasosDebajo += nivel.fracasos;
  }
  const double A = pares / (a * b);
  const double Q1 = A / (2 - A);
  const double Q2 = 2 * A * A / (1 + A);
  const double varianza = (A * (1 - A) + (a - 1) * (Q1 - A * A) + (b - 1) * (Q2 - A * A)) / (a * b);
  area = A;
  errorestandar = std::sqrt(std::max(0.0, varianza));
}

double PValorDelArea(double area, double errorestandar) {
  if (!EsValido(errorestandar) || !EsValido(area)) return MissingValue;
  if (errorestandar <= 0) return area > 0.5 ? 0 : 1;
  // The third argument is the variance, hence the square.
  return 1 - NormalDFunction(area, 0.5, errorestandar * errorestandar);
}

}  // namespace corvana

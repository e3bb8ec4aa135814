// Tdensidad: a continuous distribution of a fixed catalogue with named parameters, a domain
// and an interval event. It evaluates its density or its distribution function, its
// quantiles, the probability of its event, a centre and a scale that place a plotting range,
// and maximum-likelihood estimates of its parameters. Density curve series own one; other
// subsystems use it without a series.
#pragma once

#include <string>

#include "charts/density_event.h"
#include "charts/density_parameters.h"
#include "core/numeric/distribution_model.h"
#include "core/numeric/real_vector.h"

namespace corvana {

class TSerie;

struct TDominioDensidad {
  double LI = -1e20;
  double LS = 1e20;
  bool LIinclusive = true;
  bool LSInclusive = true;
};

class Tdensidad {
 public:
  // The standard normal, its event not complementary and not shaded, the density evaluated.
  Tdensidad();
  virtual ~Tdensidad() = default;
  Tdensidad(const Tdensidad&) = delete;
  Tdensidad& operator=(const Tdensidad&) = delete;

  // New parameters (with no controls), domain and name for the model; a model outside the
  // catalogue has no parameters and keeps the name, and every function gives 0 for it.
  void SetDistribucion(int modelo);
  int GetDistribucion() const { return FModeloDeDistribucion; }
  // The distribution function at x when `Integral`, else the density.
  double evaluar(double x) const;
  // P(X <= x), or P(X > x) for a complementary event; the event is left as it was.
  double probabilidad(double x);
  // The event's probability through the distribution function, within 0 .. 1.
  double probabilidaddelevento() const;
  // The value whose distribution function is p.
  double cuantil(double p) const;
  // A location and a variance: plotters show centre +- 5 sqrt(scale).
  double Centro() const;
  double Escala() const;
  // The name with the parameter values: "Normal(0,1)".
  std::string GetNombre() const;
  // The estimates into the parameters (not their values); all missing when the estimator
  // fails. The estimator's success.
  bool EstimarParametrosPorMaximaVerosimilitud(const TvectorReal& datos);
  // Which limits make the event, shown as boxes: 0 none, 1 lower, 2 upper, 3 both.
  void SetGraficarEvento(int v);

  // The model, domain, name, shaded event, parameters and event; `Integral` is not stored.
  void guardar(TEscritorGrafico& archivo) const;
  void cargar(TLectorGrafico& archivo);

  int FModeloDeDistribucion = dtnormal;
  TListaParametros LosParametros{this};
  TDominioDensidad Dominio;
  TEvento evento{this};
  // The series that owns the model, whose graph its changes redraw; none without one.
  TSerie* Serie = nullptr;
  bool Integral = false;
  std::string FNombre;
  int Fgraficarevento = 0;

 private:
  double Distribucion(double x) const;
  double Densidad(double x) const;
  double Valor(int i) const;
  int Entero(int i) const;
};

}  // namespace corvana

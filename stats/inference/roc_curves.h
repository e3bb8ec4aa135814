// The diagnostic measures of a variable against a success/failure response: for every
// cut-off the counts of true and false positives and negatives, the sensitivity,
// specificity and predictive values they give, and the area under the ROC curve with its
// Hanley-McNeil standard error and one-sided p-value. A record is a positive test when its
// diagnostic value is greater than or equal to the cut-off.
#pragma once

#include <vector>

#include "core/missing_value.h"

namespace corvana {

// The records of one response and one diagnostic variable, sorted by the diagnostic value.
class TDatosDiagnosticos {
 public:
  // One record per pair: a response of exactly 1 is a success, any other a failure.
  // Pairs with a missing value in either are left out.
  TDatosDiagnosticos(const std::vector<double>& respuesta, const std::vector<double>& diagnostico);

  int Exitos() const { return exitos_; }
  int Fracasos() const { return fracasos_; }

  // One entry per distinct diagnostic value, ascending: the value and the successes and
  // failures that hold it.
  struct TNivel {
    double valor;
    int exitos;
    int fracasos;
  };
  const std::vector<TNivel>& Niveles() const { return niveles_; }

 private:
  std::vector<TNivel> niveles_;
  int exitos_ = 0;
  int fracasos_ = 0;
};

// The four counts of one cut-off and the measures they give, each with its denominator.
struct TPuntoDeCorte {
  double corte;
  int vp, fp, fn, vn;  // true/false positives, false/true negatives

  int DenominadorSensibilidad() const { return vp + fn; }
  int DenominadorEspecificidad() const { return vn + fp; }
  int DenominadorVPPositivo() const { return vp + fp; }
  int DenominadorVPNegativo() const { return vn + fn; }
  // 0 when the denominator is 0, except the negative predictive value, which is then 1.
  double Sensibilidad() const;
  double Especificidad() const;
  double VPPositivo() const;
  double VPNegativo() const;
};

// The cut-offs are the distinct diagnostic values but the smallest and the largest, in
// ascending order; the counts follow from cumulative sums, so this is linear after the sort.
std::vector<TPuntoDeCorte> PuntosDeCorte(const TDatosDiagnosticos& D);

// The half-length 100 * sqrt(v (1 - v) / m) of the error bar of a measure v, in percent;
// 0 for a denominator m of 0.
double ErrorDeMedida(double v, int m);

// The area under the ROC curve as the Mann-Whitney estimate (ties count one half), from
// the distinct values, so in linear time; and its Hanley-McNeil standard error. Without
// both successes and failures the area is 0 and the standard error missing.
void arearoc(const TDatosDiagnosticos& D, double& errorestandar, double& area);

// The one-sided p-value of an area above 0.5: 1 - Phi((A - 0.5) / SE). Missing with a
// missing standard error; with a standard error of 0 (a curve that separates perfectly)
// 0 for an area above 0.5 and 1 below it.
double PValorDelArea(double area, double errorestandar);

}  // namespace corvana

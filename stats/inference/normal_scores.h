// The normal-scores tests of two independent samples: van der Waerden's, on the normal
// quantiles of the pooled ranks, and Bell-Doksum's, on an ordered random normal sample
// assigned by rank and compared with the pooled two-sample t statistic.
#pragma once

#include <string>
#include <vector>

#include "stats/inference/two_sample_description.h"
#include "stats/inference/two_sample_pairs.h"

namespace corvana {

// On a vector sorted ascending with valid values only: the value at positions k of N
// (counted in frequencies) becomes the normal quantile of k / (N + 1); the elements of a run
// of equal values share the mean of their positions' quantiles, so the scores still sum to 0
// and do not depend on the order the sort left ties in.
void PuntuacionesDeVanDerWaerden(TvectorReal& y);

// y: the pair vector of the two groups (case 0 sample 1, case 1 sample 2); on return its valid
// elements in sorted order, holding their scores when the test was made. Zs1 and Zs2 are the
// score sums, T the sum of the smaller sample (sample 1 on equal sizes) standardised by its
// permutation variance, p its two-sided normal p. Without two samples of 2 or more or with
// constant values: error and its message, Zs1, Zs2, T and p missing.
void VanDerWaerden(TvectorReal& y, TDescriptivosDeDosMuestras& d, double& Zs1, double& Zs2,
                   double& T, double& p, bool& error, std::string& errorMessage);

class TBeelDoksum {
 public:
  // The pair vector, not owned; execute leaves in it the valid elements in sorted order, each
  // holding its normal score.
  TvectorReal* y = nullptr;
  TDescriptivosDeDosMuestras d;
  double Zs1 = MissingValue, Zs2 = MissingValue, T = MissingValue, p = MissingValue;
  bool error = false;
  std::string errorMessage;

  // The scores are as many standard normal draws from the program-wide generator as y has
  // valid elements, sorted and given by rank. The test needs two samples of 2 or more whose
  // scores are not constant, so constant observations do not fail.
  void execute();
};

struct TOpcionesVanDerWaerden {
  TCasillasDescriptivas descriptivas;
  bool cbzs1 = false, cbzs2 = false, cbp = true, cbZ = false;
};

class TPruebaVanDerWaerden final : public TPruebaDeDosMuestras {
 public:
  explicit TPruebaVanDerWaerden(TOpcionesVanDerWaerden opciones) : opciones_(opciones) {}
  void SinDosPoblaciones() override;
  void Calcular(TOperGen& operador, TvectorReal& par) override;
  std::vector<std::string> Encabezados() const override;
  void Celdas(TResultado& resultado) const override;

 private:
  TOpcionesVanDerWaerden opciones_;
  TDescriptivosDeDosMuestras d_;
  double Zs1_ = MissingValue, Zs2_ = MissingValue, T_ = MissingValue, p_ = MissingValue;
};

struct TOpcionesBellDoksum {
  TCasillasDescriptivas descriptivas;
  bool cbzs1 = false, cbzs2 = false, cbp = true;
};

// T is written on every row, under "T", just before the p column.
class TPruebaBellDoksum final : public TPruebaDeDosMuestras {
 public:
  explicit TPruebaBellDoksum(TOpcionesBellDoksum opciones) : opciones_(opciones) {}
  void SinDosPoblaciones() override;
  void Calcular(TOperGen& operador, TvectorReal& par) override;
  std::vector<std::string> Encabezados() const override;
  void Celdas(TResultado& resultado) const override;

 private:
  TOpcionesBellDoksum opciones_;
  TBeelDoksum kernel_;
};

}  // namespace corvana

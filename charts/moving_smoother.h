// The moving-window smoothers: each point takes a statistic (LaFuncion) of a window of Y
// values, either the points nearest in X (centred) or the point and those before it
// (trailing). TMediaMovilSmooth takes the mean, TMedianaMovilSmooth the median.
#pragma once

#include <span>

#include "charts/smoother.h"
#include "core/numeric/real_vector.h"

namespace corvana {

class TMovilSmooth : public TSuavizador {
 public:
  // Data starts as a matrix of the smoother's own, until the series hands over its one.
  TMovilSmooth();

  // Centred: the window has p = 2 * max(periodo div 2, 1) + 1 points, the p nearest in X
  // among rows i - p + 1 .. i + p - 1 (all of them tied with x_i when more than p are).
  // Trailing: rows i - periodo + 1 .. i, from row periodo on; the rows before stay missing.
  void execute() override;
  // The statistic of a window; the base has none and gives MissingValue.
  virtual double LaFuncion(const TvectorReal& ventana) const;

  int periodo = 0;
  bool centrada = true;

 protected:
  // The statistic of a window's Y values, in the order they were taken (missing ones
  // included), which it may reorder: LaFuncion of them as a vector. The mean and the median
  // compute it on the values themselves, with the same arithmetic, so that a million windows
  // build no vector.
  virtual double DeLaVentana(std::span<double> valores) const;
  // execute with the statistic of a window given, which the mean and the median give inline.
  // Where the walk would take just rows i - h .. i + h, deLasFilas(x, y, i, h, valor) may
  // give their statistic, as it would be of the walk's values, read on the rows' X and Y
  // themselves, or return false to have the walk taken; nullptr for a statistic without it.
  template <class Estadistico, class DeLasFilas>
  void Suavizar(Estadistico&& deLaVentana, DeLasFilas&& deLasFilas);

 private:
  TStatMatrix propia_;
};

class TMediaMovilSmooth : public TMovilSmooth {
 public:
  void execute() override;
  double LaFuncion(const TvectorReal& ventana) const override;

 protected:
  double DeLaVentana(std::span<double> valores) const override;
};

class TMedianaMovilSmooth : public TMovilSmooth {
 public:
  void execute() override;
  double LaFuncion(const TvectorReal& ventana) const override;

 protected:
  double DeLaVentana(std::span<double> valores) const override;
};

}  // namespace corvana

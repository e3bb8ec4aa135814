// The choices of the control-chart dialog for one run, as typed: the kind, the multiple of
// sigma, the known parameters, the demerit weights, the moving-range span, the CUSUM
// parameters and the specification limits.
#pragma once

#include <array>
#include <string>

#include "stats/timeseries/control_chart_kinds.h"

namespace corvana {

// Known upper limit, centre and lower limit of one chart.
struct TFilaDeParametros {
  std::string superior = "0";
  std::string media = "0";
  std::string inferior = "0";
};

struct TOpcionesDiagramaDeControl {
  Tdiagrcontrolset tipo = dc_p;
  int k = 3;  // seNroDesvStd: the multiple of sigma in every limit
  bool parametrosConocidos = false;
  TFilaDeParametros primeraFila;  // the first chart
  TFilaDeParametros segundaFila;  // the second chart of X-bar R and X-bar S
  // Weights of the defect classes A to D of the demerit chart.
  std::array<std::string, 4> pesos{"100", "50", "10", "1"};
  int amplitudMovil = 2;
  std::string muObjetivo, delta, kCusum;
  std::string limiteInferior = "0", limiteSuperior = "0";  // specification limits
};

// The OK check: the fields the kind reads parse as numbers after the separator repair, as
// the run will read them; checked whether or not the known parameters are ticked.
bool ParametrosNumericos(const TOpcionesDiagramaDeControl& o);

// CUSUM's OK check after the numeric one: K = 0 would make the reference value b = σΔ/K
// infinite, so the dialog refuses it.
bool KCusumEsCero(const TOpcionesDiagramaDeControl& o);

// A field read as the run reads it: repaired, then converted; ErrorDeConversion otherwise.
double ValorDelCampo(const std::string& texto);

}  // namespace corvana

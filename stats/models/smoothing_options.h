// The choices of the smoothing dialog ("Suavizados y ajustes") as its run reads them.
#pragma once

#include <string>

#include "charts/smoothed_series.h"

namespace corvana {

struct TOpcionesSuavizado {
  // The chosen item of "Opciones de suavizado": a TSuavizado.
  int metodo = stRegLocPonderada;
  // The spin edit: the period of the moving methods, the degree of the polynomial.
  int periodo = 3;
  // The first real parameter, already validated (FraccionValidada): alpha of the exponential
  // methods, the span of the local regression.
  double parametro = 0.25;
  // The second real parameter as typed; read as a number only by the methods that use it,
  // so a text that is no number fails the run there.
  std::string gama = "0.25";
  bool sobreescribir = true;
  bool generarGrafico = true;
  bool particionesEnElMismoGrafico = false;
  bool incluirSerieOriginal = true;
};

}  // namespace corvana

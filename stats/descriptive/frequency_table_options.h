// What the frequency-table dialog collects for one variable's table, and what the run tells
// the dialog about that variable before it is shown.
#pragma once

#include <array>
#include <string>

#include "core/constants.h"
#include "core/missing_value.h"

namespace corvana {

// The variable being tabulated.
struct TVariableDeFrecuencias {
  TTipoDato DatoTipo = tdIndefinido;
  int Yn = 0;  // the sum of the frequencies of its valid values
  // The extremes passed once through their general text form (15 significant digits):
  // what the dialog shows and checks custom limits against.
  double yMINIMO = MissingValue;
  double yMAXIMO = MissingValue;
  std::string NombreVariable;
};

struct TOpcionesTablaDeFrecuencias {
  // "Número de clases": automatic, or the spin box's count and the typed class range.
  bool automatico = true;
  int nclases = 3;
  double minimo = 0;
  double maximo = 0;
  bool usarCalculoAutomaticoEnTodos = true;
  bool enterosComoConteos = true;
  bool cerradosPorDerecha = true;
  // The columns.
  bool LI = true, LS = true, MC = true, FA = true, FR = true, FAA = false, FRA = false;
  bool EFA = false, EFR = false, EFAA = false, EFRA = false;
  // The fit of a distribution: the code chosen (0 none); whether its parameters are
  // estimated from the data or given; the two parameter boxes read as numbers
  // (parametrosNumericos false when either box holds no number, which drops the fit); the
  // open tails; the test (0 chi-square, 1 G) and whether its p-value is written.
  int distribucion = 0;
  bool estimar = true;
  std::array<double, 5> pts{};
  bool parametrosNumericos = true;
  bool LIAbierto = true;
  bool LSAbierto = true;
  int test = 0;
  bool escribirP = false;
};

}  // namespace corvana

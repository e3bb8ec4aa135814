/*
 * Turns a t statistic into a p-value from lower tails alone: by symmetry, P(T >= t) equals P(T <=
 * -t).
 */
#include "stats/inference/t_tails.h"

#include <cmath>

#include "core/numeric/student_t_distribution.h"

namespace corvana {

double PValorDeT(double t, int gl, THipotesis h) {
  switch (h) {
    case THipotesis::UnilateralDerecha:
      return tStudentDFunction(-t, gl);
    case THipotesis::UnilateralIzquierda:
      return tStudentDFunction(t, gl);
    case THipotesis::Bilateral:
      break;
  }
  return 2 * tStudentDFunction(-std::fabs(t), gl);
}

}  // namespace corvana

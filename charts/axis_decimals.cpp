#include "charts/axis_decimals.h"

#include "core/services/number_conversion.h"

namespace corvana {

namespace {

constexpr int MaximoDeDecimales = 9;

// The value as it reads back once written in fixed notation with the decimals.
double Escrito(double x, int decimales) {
  return RtlFormat::TextoAReal(RtlFormat::EscribirFijo(x, decimales, '.'), '.').value_or(x);
}

// Two neighbouring ticks read alike: the ends may differ by straddling a rounding boundary
// while every label between them reads the same.
bool TicksIguales(double minimo, double maximo, int ticks, int decimales) {
  const double paso = ticks > 1 ? (maximo - minimo) / (ticks - 1) : 0;
  for (int i = 1; i < ticks; ++i)
    if (Escrito(minimo + (i - 1) * paso, decimales) == Escrito(minimo + i * paso, decimales))
      return true;
  return false;
}

}  // namespace

int DecimalesDelEje(double minimo, double maximo, int decimales, int ticks) {
  int d = decimales - 1;
  do {
    ++d;
  } while (d < MaximoDeDecimales && Escrito(maximo, d - 1) == Escrito(minimo, d - 1));
  while (d < MaximoDeDecimales && TicksIguales(minimo, maximo, ticks, d)) ++d;
  return d;
}

}  // namespace corvana

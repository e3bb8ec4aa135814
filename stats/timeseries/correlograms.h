// The correlogram of a series: a graph of bars at the lags' coefficients, over dots at 0
// whose arm-less error bars mark plus and minus two standard errors (the band of about 95 %).
#pragma once

#include <functional>
#include <string>

namespace corvana {

class TGraficos;
class TOperGen;

struct TCorrelograma {
  std::string titulo;
  std::function<double(int)> coef;
  std::function<double(int)> se;
  // The bar series takes the palette colour at the graph's series count plus this.
  int desplazamientoDeColor = 2;
};

// Adds the graph of lags 1..trunc(K/2) to the collection: the bar series named after the
// series, the dot series "IC" and that name; each item carries the case number, label and
// size of the partition's k-th record.
void GraficarCorrelograma(const TOperGen& op, const TCorrelograma& correlograma,
                          const std::string& etiqueta, int K, TGraficos& coleccion);

}  // namespace corvana

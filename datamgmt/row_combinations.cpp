/*
 * Copies one row into the caller's work vector and returns the statistic that vector computes for
 * the chosen combination.
 */
#include "datamgmt/row_combinations.h"

#include "core/missing_value.h"
#include "core/numeric/real_vector.h"

namespace corvana {

double CombinarFila(TCombinacion c, std::span<const double> fila, const TvectorReal& coeficientes,
                    TvectorReal& trabajo) {
  if (trabajo.Count() != static_cast<int>(fila.size())) trabajo.dim(static_cast<int>(fila.size()));
  trabajo.SetValores(1, fila);
  // Answered before the count of valid values, so a row with none still goes through the dot
  // product.
  if (c == TCombinacion::CombinacionLineal) return trabajo.ProductoPunto(coeficientes);
  if (trabajo.NumeroDeObservaciones() == 0) return MissingValue;
  switch (c) {
    case TCombinacion::Suma:
      return trabajo.suma();
    case TCombinacion::Media:
      return trabajo.Media();
    case TCombinacion::Mediana:
      return trabajo.Mediana();
    case TCombinacion::Varianza:
      return trabajo.Varianza();
    case TCombinacion::Desvio:
      return trabajo.Desvio();
    case TCombinacion::Minimo:
      return trabajo.minimo();
    case TCombinacion::Maximo:
      return trabajo.maximo();
    case TCombinacion::CombinacionLineal:
      break;
  }
  // Reached only by a value outside the enumeration, as the linear case has returned above.
  return MissingValue;
}

}  // namespace corvana

/*
 * Maps the item numbers of the check list to their texts and to the calculations on a sample
 * vector. The position of a text in the list is the same number that the switch receives, so the
 * list, the switch and the percentile orders have to change together. The percentiles share one
 * branch that turns the item number into an index, and the remaining statistics have a case each.
 */
#include "datamgmt/resampling_statistics.h"

#include "core/numeric/real_vector.h"
#include "texts/datamgmt.h"

namespace corvana {

namespace {

// The orders of the items "P01" to "P99".
constexpr int PrimerPercentil = 14;
// Entry k belongs to item 14 + k: item 14 gives 0.01, item 19 gives 0.50 and item 24 gives 0.99. A
// new order here would run into items 25 and 26, whose cases are matched first.
constexpr std::array<double, 11> OrdenesDePercentiles{0.01, 0.05, 0.10, 0.20, 0.25, 0.50,
                                                      0.75, 0.80, 0.90, 0.95, 0.99};

}  // namespace

const std::array<IdTexto, NumeroDeItemsGuardar>& ItemsDeGuardar() {
  using namespace Texto;
  // Built once, on the first call, and returned by reference afterwards. Moving an entry changes
  // which statistic its text stands for.
  static const std::array<IdTexto, NumeroDeItemsGuardar> items{RemuestreoMuestras,
                                                               RemuestreoMedia,
                                                               RemuestreoMediana,
                                                               RemuestreoMinimo,
                                                               RemuestreoMaximo,
                                                               RemuestreoRango,
                                                               RemuestreoVarianza,
                                                               RemuestreoDE,
                                                               RemuestreoErrorEstandar,
                                                               RemuestreoCV,
                                                               RemuestreoSuma,
                                                               RemuestreoSumaDeCuadrados,
                                                               RemuestreoSumaDeCuadradosCorregida,
                                                               RemuestreoMAD,
                                                               RemuestreoP01,
                                                               RemuestreoP05,
                                                               RemuestreoP10,
                                                               RemuestreoP20,
                                                               RemuestreoP25,
                                                               RemuestreoP50,
                                                               RemuestreoP75,
                                                               RemuestreoP80,
                                                               RemuestreoP90,
                                                               RemuestreoP95,
                                                               RemuestreoP99,
                                                               RemuestreoKurtosis,
                                                               RemuestreoAsimetria};
  return items;
}

// Delegates to the vector's own methods and adds the missing-value rule where a plain sum or
// difference would give a misleading number.
double EstadisticoDeMuestra(int item, const TvectorReal& x) {
  // Sums over no valid value are no statistic of the sample.
  const bool vacia = x.NumeroDeObservaciones() == 0;
  switch (item) {
    case 1:
      return x.Media();
    case 2:
      return x.Mediana();
    case 3:
      return x.minimo();
    case 4:
      return x.maximo();
    case 5: {
      // Both extremes are checked before subtracting, so a missing marker never enters the
      // arithmetic as if it were a number.
      const double menor = x.minimo(), mayor = x.maximo();
      return EsValido(menor) && EsValido(mayor) ? mayor - menor : MissingValue;
    }
    case 6:
      return x.Varianza();
    case 7:
      return x.Desvio();
    case 8:
      return x.ErrorEstandar();
    case 9:
      return x.coefvar();
    case 10:
      return vacia ? MissingValue : x.suma();
    case 11:
      return vacia ? MissingValue : x.SumaDeCuadrados();
    case 12:
      return vacia ? MissingValue : x.SumaDeCuadradosCorregida();
    case 13:
      return x.mad();
    case 25:
      return x.Kurtosis();
    case 26:
      return x.Asimetria();
    default:
      if (item >= PrimerPercentil &&
          item < PrimerPercentil + static_cast<int>(OrdenesDePercentiles.size()))
        return x.CuantilMuestral(
            OrdenesDePercentiles[static_cast<std::size_t>(item - PrimerPercentil)]);
      // Reached by item 0, which has no single value, and by numbers outside the list.
      return MissingValue;
  }
}

}  // namespace corvana

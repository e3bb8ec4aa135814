/*
 * Keeps a fixed table of success criteria, looks one up by its 1-based number and works out the
 * threshold it compares against. The table's position is the criterion's identity, so reordering
 * its rows changes what a stored or displayed number selects.
 */
#include "stats/inference/success_criteria.h"

#include "core/numeric/list_index.h"
#include "core/numeric/real_vector.h"
#include "texts/inference.h"

namespace corvana {

const std::array<TCriterioDeExito, NumeroDeCriteriosDeExito>& CriteriosDeExito() {
  using F = TFuenteDeUmbral;
  static constexpr std::array<TCriterioDeExito, NumeroDeCriteriosDeExito> criterios{{
      {Texto::ExitosMayoresQueLaMedia, F::Media, 0},
      {Texto::ExitosMayoresOIgualesQueLaMedia, F::Media, 1},
      {Texto::ExitosMenoresQueLaMedia, F::Media, 2},
      {Texto::ExitosMenoresOIgualesQueLaMedia, F::Media, 3},
      {Texto::ExitosMayoresQueLaMediana, F::Mediana, 0},
      {Texto::ExitosMayoresOIgualesQueLaMediana, F::Mediana, 1},
      {Texto::ExitosMenoresQueLaMediana, F::Mediana, 2},
      {Texto::ExitosMenoresOIgualesQueLaMediana, F::Mediana, 3},
      {Texto::ExitosMayoresQue, F::Tecleado, 0},
      {Texto::ExitosMayoresOIgualesQue, F::Tecleado, 1},
      {Texto::ExitosMenoresQue, F::Tecleado, 2},
      {Texto::ExitosMenoresOIgualesQue, F::Tecleado, 3},
      {Texto::ExitosIgualQue, F::Tecleado, 4},
      {Texto::ExitosDistintoQue, F::Tecleado, 5},
  }};
  return criterios;
}

const TCriterioDeExito& CriterioDeExito(int item) {
  // Checked before the subtraction, so 0 and 15 throw instead of indexing outside the table. Item
  // 6 reads index 5: at or above the median, comparison code 1.
  if (item < 1 || item > NumeroDeCriteriosDeExito) throw ErrorDeIndice(item);
  return CriteriosDeExito()[static_cast<std::size_t>(item - 1)];
}

// The typed value counts only for the last six criteria; those on the mean or median ignore it.
double UmbralDeExito(const TCriterioDeExito& c, const TvectorReal& valores, double tecleado) {
  switch (c.fuente) {
    case TFuenteDeUmbral::Media:
      return valores.Media();
    case TFuenteDeUmbral::Mediana:
      return valores.Mediana();
    case TFuenteDeUmbral::Tecleado:
      break;
  }
  return tecleado;
}

}  // namespace corvana

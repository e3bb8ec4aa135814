// The run shared by the tests for paired observations: every pair of the chosen variables
// (first with second, first with third, ..., second with third, ...) gives one row of the
// run's one table, from the differences first minus second over the records where both
// values are valid; each test adds its kernel, its headings and its cells.
#pragma once

#include <string>
#include <vector>

#include <initializer_list>
#include <utility>

#include "core/numeric/real_vector.h"
#include "core/resource_strings.h"

namespace corvana {

class TOperGen;
class TResultado;

// The pairs of two variables, in record order. The differences keep one element per record,
// missing where either value is, as every statistic of a vector skips those; the two samples'
// values are kept only for a test that reads them (TPruebaApareada::LeeLasMuestras), their
// means always.
struct TParesValidos {
  std::vector<double> primera, segunda;  // the valid pairs
  TvectorReal dif;  // primera - segunda, frequencies 1
  double media1 = 0, media2 = 0;  // missing without valid pairs
  int validos = 0;
  int Count() const { return validos; }
};

// What one test adds to the shared run.
class TPruebaApareada {
 public:
  virtual ~TPruebaApareada() = default;
  // Whether the test reads the values of the two samples, not only their differences.
  virtual bool LeeLasMuestras() const { return true; }
  // Too few valid pairs to test: the counts are those the test shows for them and the other
  // statistics missing.
  virtual void PocosPares(const TParesValidos& pares) = 0;
  // Runs the kernel on enough valid pairs; false when they still cannot be tested, which
  // fails the pair as too few pairs do.
  virtual bool Calcular(const TParesValidos& pares) = 0;
  // Written once, after the first pair has been computed, before the table opens.
  virtual void Subtitulos(TResultado&) {}
  virtual std::vector<std::string> Encabezados() const = 0;
  // The pair's cells, in the order of the headings.
  virtual void Celdas(TResultado& resultado) const = 0;
};

// The headings of the checked columns, in their order.
std::vector<std::string> EncabezadosMarcados(
    std::initializer_list<std::pair<bool, IdTexto>> columnas);

// One call per partition, once the dialog has been accepted.
void CompararMuestrasApareadas(TOperGen& operador, TPruebaApareada& prueba);

}  // namespace corvana

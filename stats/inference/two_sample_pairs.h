// The run shared by the tests that compare two independent samples formed by a
// classification variable with two categories: every classification variable (outer)
// crossed with every dependent variable (inner) gives one row of the run's one table, and
// each test adds its kernel, its headings and its cells.
#pragma once

#include <string>
#include <vector>

namespace corvana {

class TOperGen;
class TResultado;
class TvectorReal;

// What one test adds to the shared run.
class TPruebaDeDosMuestras {
 public:
  virtual ~TPruebaDeDosMuestras() = default;
  // Whether the pair vector carries the records' frequencies.
  virtual bool ConFrecuencias() const { return false; }
  // Before the first dependent variable of each classification variable.
  virtual void NuevaClasificacion() {}
  // The pair's outputs missing and its counts 0: the classification variable has not two
  // categories.
  virtual void SinDosPoblaciones() = 0;
  // Runs the kernel on the pair vector; the test clears or raises the operator's error flag
  // and sets its message (the flag is down on entry).
  virtual void Calcular(TOperGen& operador, TvectorReal& par) = 0;
  // Written once, after the first pair has been computed, before the table opens.
  virtual void Subtitulos(TResultado&) {}
  virtual std::vector<std::string> Encabezados() const = 0;
  // The pair's cells, in the order of the headings.
  virtual void Celdas(TResultado& resultado) const = 0;
};

// After the last row of a partition, once the run's table is open: the table ends after the
// last partition that has records (or at once without partitions); otherwise the next
// partition's rows follow after an empty row.
void TerminarParticion(TOperGen& operador);

// One call per partition, once the dialog has been accepted.
void CompararDosMuestras(TOperGen& operador, TPruebaDeDosMuestras& prueba);

}  // namespace corvana

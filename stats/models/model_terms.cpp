/*
 * Deep copying of a model's terms and upkeep of their named list, where the name and the effect at
 * one index belong together, so both vectors grow and empty in step.
 */
#include "stats/models/model_terms.h"

#include <algorithm>

namespace corvana {

void TEfecto::Assign(const TEfecto& otro) {
  if (this == &otro) return;
  separador = otro.separador;
  LookUp = otro.LookUp;
  indice = otro.indice;
  tipo = otro.tipo;
  Niveles = otro.Niveles;
  Parametros = otro.Parametros;
  sumadecuadrados = otro.sumadecuadrados;
  cuadradomedio = otro.cuadradomedio;
  gradosdelibertad = otro.gradosdelibertad;
  terminodeerror = otro.terminodeerror;
  otro.matrizsumadecuadrados.CopiarEn(matrizsumadecuadrados);
}

int TEfectos::IndexOf(const std::string& nombre) const {
  const auto it = std::find(nombres_.begin(), nombres_.end(), nombre);
  return it == nombres_.end() ? -1 : static_cast<int>(it - nombres_.begin());
}

int TEfectos::addObject(const std::string& nombre, std::unique_ptr<TEfecto> efecto) {
  // A null effect becomes a default one, so Objects can dereference the entry without a test.
  if (!efecto) efecto = std::make_unique<TEfecto>();
  nombres_.push_back(nombre);
  efectos_.push_back(std::move(efecto));
  return Count() - 1;
}

void TEfectos::Assign(const TEfectos& otros) {
  // Assigning a list to itself would otherwise clear the source before it is copied.
  if (this == &otros) return;
  clear();
  for (int i = 0; i < otros.Count(); ++i)
    addObject(otros.Strings(i), std::make_unique<TEfecto>(otros.Objects(i)));
}

void TEfectos::clear() {
  while (!efectos_.empty()) efectos_.pop_back();
  nombres_.clear();
}

void TEfectos::setsumadecuadrados(int i, double x) {
  // Clamps valid values alone: -1e-12 becomes 0, while the missing mark passes unchanged.
  Objects(i).sumadecuadrados = EsValido(x) ? std::max(0.0, x) : x;
}

}  // namespace corvana

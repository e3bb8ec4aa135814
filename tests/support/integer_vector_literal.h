// An integer vector written as a list, for row and column lists in tests.
#pragma once

#include <initializer_list>

#include "core/numeric/integer_vector.h"

namespace corvana::prueba {

inline TVectorEntero Vector(std::initializer_list<int> valores) {
  TVectorEntero v;
  for (const int x : valores) v.Setvalue(v.Count() + 1, x);
  return v;
}

}  // namespace corvana::prueba

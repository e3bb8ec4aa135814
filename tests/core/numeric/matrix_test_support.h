// Matrices for the tests of Tmatriz and its descendants, written row by row as they read on
// paper, and their content read back the same way.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "core/numeric/matrix.h"

namespace corvana::prueba {

// Matriz<TStatMatrix>(...) builds a statistical matrix.
template <class M = Tmatriz>
M Matriz(std::initializer_list<std::initializer_list<double>> filas) {
  M m;
  const int cols = filas.size() == 0 ? 0 : static_cast<int>(filas.begin()->size());
  m.dim(static_cast<int>(filas.size()), cols);
  int i = 0;
  for (const auto& fila : filas) {
    ++i;
    int j = 0;
    for (double x : fila) m.Setvalue(i, ++j, x);
  }
  return m;
}

using FilasDeMatriz = std::vector<std::vector<double>>;

inline FilasDeMatriz FilasDe(const Tmatriz& m) {
  FilasDeMatriz f(static_cast<std::size_t>(m.GetRows()));
  for (int i = 1; i <= m.GetRows(); ++i) {
    for (int j = 1; j <= m.GetColumns(); ++j)
      f[static_cast<std::size_t>(i - 1)].push_back(m.Getvalue(i, j));
  }
  return f;
}

inline std::vector<double> ValoresDe(const TvectorReal& v) {
  std::vector<double> x;
  for (int i = 1; i <= v.Count(); ++i) x.push_back(v.Getvalue(i));
  return x;
}

// Element by element within tol, with the position in the failure message.
inline void EsperarFilasCerca(const FilasDeMatriz& calculado, const FilasDeMatriz& esperado, double tol) {
  ASSERT_EQ(calculado.size(), esperado.size());
  for (std::size_t i = 0; i < esperado.size(); ++i) {
    ASSERT_EQ(calculado[i].size(), esperado[i].size()) << "row " << i + 1;
    for (std::size_t j = 0; j < esperado[i].size(); ++j)
      EXPECT_NEAR(calculado[i][j], esperado[i][j], tol) << i + 1 << "," << j + 1;
  }
}

}  // namespace corvana::prueba

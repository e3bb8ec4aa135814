// Matrices for the smoother tests: built from X and Y values (column 1 Y, column 2 X, each
// element carrying its input row as case number), and read back by column.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "core/missing_value.h"
#include "core/numeric/stat_matrix.h"

namespace corvana::prueba {

// NaN in the data stands for a missing value.
inline double ComoDato(double v) { return std::isnan(v) ? MissingValue : v; }

inline TStatMatrix MatrizSuavizador(std::span<const double> x, std::span<const double> y) {
  TStatMatrix m;
  m.dim(static_cast<int>(x.size()), 2);
  for (int i = 1; i <= m.GetRows(); ++i) {
    m.Setvalue(i, 1, ComoDato(y[static_cast<std::size_t>(i - 1)]));
    m.Setvalue(i, 2, ComoDato(x[static_cast<std::size_t>(i - 1)]));
    m.SetCaso(i, 1, i);
    m.SetCaso(i, 2, i);
  }
  return m;
}

inline std::vector<double> Columna(const TStatMatrix& m, int j) {
  std::vector<double> v;
  for (int i = 1; i <= m.GetRows(); ++i) v.push_back(m.Getvalue(i, j));
  return v;
}

// Every element of column j is missing.
inline bool TodoFaltante(const TStatMatrix& m, int j) {
  for (int i = 1; i <= m.GetRows(); ++i)
    if (m.Getvalue(i, j) != MissingValue) return false;
  return true;
}

// The reference's NaN (R's NA) must meet a missing value, a number a number within the
// relative tolerance (absolute below 1).
inline ::testing::AssertionResult IgualAReferencia(std::span<const double> obtenido,
                                                   std::span<const double> esperado,
                                                   double tolerancia) {
  if (obtenido.size() != esperado.size())
    return ::testing::AssertionFailure()
           << obtenido.size() << " rows, expected " << esperado.size();
  for (std::size_t i = 0; i < esperado.size(); ++i) {
    const double o = obtenido[i];
    const double e = esperado[i];
    if (std::isnan(e)) {
      if (o != MissingValue)
        return ::testing::AssertionFailure()
               << "row " << i + 1 << ": " << o << ", expected missing";
      continue;
    }
    if (!(std::fabs(o - e) <= tolerancia * std::max(1.0, std::fabs(e))))
      return ::testing::AssertionFailure()
             << "row " << i + 1 << ": " << o << ", expected " << e << " (diff " << o - e << ")";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace corvana::prueba

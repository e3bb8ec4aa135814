// Mantel's test between two square matrices of one order: completion of a matrix by symmetry,
// the moments of its entries above the diagonal, the standardised cross-product statistic
// and its p-value over accumulated random relabellings of one matrix.
#pragma once

#include <functional>
#include <vector>

namespace corvana {

// A square matrix of order p held row by row; MissingValue marks a missing entry. Entries
// are addressed from 1.
struct TMatrizCuadrada {
  int p = 0;
  std::vector<double> v;

  explicit TMatrizCuadrada(int orden = 0);
  double& operator()(int a, int b) {
    return v[static_cast<std::size_t>(a - 1) * static_cast<std::size_t>(p) +
             static_cast<std::size_t>(b - 1)];
  }
  double operator()(int a, int b) const {
    return v[static_cast<std::size_t>(a - 1) * static_cast<std::size_t>(p) +
             static_cast<std::size_t>(b - 1)];
  }
};

inline constexpr int kPermutacionesDeMantel = 1000;

// Makes the matrix symmetric in place, visiting (a, b) row by row: a valid (a, b) is copied to
// (b, a), otherwise (b, a) to (a, b). An entry above the diagonal thus wins over the one below
// it, and a matrix given below the diagonal only is completed from there.
void CompletaryChequearMatriz(TMatrizCuadrada& m);

// The mean and the standard deviation (divisor n - 1) of the valid entries above the
// diagonal; MissingValue where they are undefined (no entry; one entry for the deviation).
struct TMomentosDeMantel {
  double m;
  double s;
};
TMomentosDeMantel MomentosSobreLaDiagonal(const TMatrizCuadrada& m);

// The sum over the pairs a < b valid in both matrices of the standardised products
// ((X(a, b) - mX) / sX) ((Y(a, b) - mY) / sY), divided by the number of those pairs less
// one: the Pearson correlation of the off-diagonal entries when none is missing. MissingValue
// when a deviation is not positive or fewer than two pairs are valid in both.
double ZdeMantel(const TMatrizCuadrada& X, const TMatrizCuadrada& Y, double sY, double mY,
                 double sX, double mX);

// Exchanges rows i and j and then columns i and j: a relabelling of objects i and j.
void permutarmatriz(TMatrizCuadrada& m, int i, int j);

// The observed statistic of X against Y and the share of kPermutacionesDeMantel relabellings
// of X whose statistic is at least as large. Each relabelling exchanges two objects drawn
// from PlatformRandom (an integer below p, plus 1, for each) in the copy left by the one
// before, so they accumulate. Without an observed statistic nothing is drawn and both are
// missing. porPermutacion runs after each relabelling (a progress step).
struct TResultadoDeMantel {
  double Z;
  double p;
};
TResultadoDeMantel PruebaDeMantel(const TMatrizCuadrada& X, const TMomentosDeMantel& momentosX,
                                  const TMatrizCuadrada& Y, const TMomentosDeMantel& momentosY,
                                  const std::function<void()>& porPermutacion);

}  // namespace corvana

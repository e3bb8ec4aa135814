// The triangular factor R of a least-squares problem and Q'b, built one row at a time by
// Givens rotations in extended precision, so that a solve needs no copy of its design. The
// regression solve feeds it the weighted, standardized rows of the data; the all-subsets
// search feeds it the rows of the full model's R restricted to a subset, which gives the
// subset's own factor without going back to the data.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace corvana {

class FactorQR {
 public:
  using Largo = long double;

  // A column is taken as dependent on the ones before it when its diagonal entry of R is at
  // most this fraction of its own (weighted, standardized) norm.
  static constexpr Largo kDependencia = 1e-10L;

  explicit FactorQR(std::size_t p) : p_(p), r_(p * p, 0), qb_(p, 0), normas_(p, 0) {}

  // Rotates the row v (length p, overwritten) with right-hand side t into the factor.
  void Agregar(std::vector<Largo>& v, Largo t) {
    for (std::size_t k = 0; k < p_; ++k) normas_[k] += v[k] * v[k];
    for (std::size_t k = 0; k < p_; ++k) {
      if (v[k] == 0) continue;
      Largo* fila = r_.data() + k * p_;
      if (fila[k] == 0) {
        for (std::size_t j = k; j < p_; ++j) fila[j] = v[j];
        qb_[k] = t;
        return;
      }
      // Squares of doubles cannot overflow in extended precision, so the plain root serves
      // and costs far less than hypot.
      const Largo h = std::sqrt(fila[k] * fila[k] + v[k] * v[k]);
      const Largo c = fila[k] / h;
      const Largo s = v[k] / h;
      fila[k] = h;
      for (std::size_t j = k + 1; j < p_; ++j) {
        const Largo a = fila[j];
        fila[j] = c * a + s * v[j];
        v[j] = c * v[j] - s * a;
      }
      const Largo a = qb_[k];
      qb_[k] = c * a + s * t;
      t = c * t - s * a;
    }
    // What the columns cannot reach is the row's part of the residual sum of squares.
    residuo_ += t * t;
  }
  std::size_t Columnas() const { return p_; }
  // R(i, j), i <= j.
  Largo R(std::size_t i, std::size_t j) const { return r_[i * p_ + j]; }
  Largo Qb(std::size_t k) const { return qb_[k]; }
  // The sum of squares of the column k of the rows fed.
  Largo Norma2(std::size_t k) const { return normas_[k]; }
  // The residual sum of squares of the right-hand sides, when R has full rank.
  Largo Residuo() const { return residuo_; }
  // A column whose diagonal entry is at most kDependencia of its own norm depends on the
  // columns before it.
  bool RangoCompleto() const {
    for (std::size_t k = 0; k < p_; ++k)
      if (!(std::fabs(R(k, k)) > kDependencia * std::sqrt(normas_[k]))) return false;
    return true;
  }

 private:
  std::size_t p_;
  std::vector<Largo> r_;  // row-major, upper triangle
  std::vector<Largo> qb_;
  std::vector<Largo> normas_;  // sums of squares of the columns
  Largo residuo_ = 0;
};

}  // namespace corvana

// The triangular factor R of a least-squares problem and Q'b in extended precision, built
// from rows fed one at a time (Givens rotations) or a block at a time (Householder
// reflections), so that a solve needs no copy of its design. The regression solve feeds it
// the weighted, standardized rows of the data in blocks; the all-subsets search and the
// sums of squares feed it the rows of the full model's R restricted to a subset or put in
// another order, which gives that factor without going back to the data.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "stats/models/split_long_double.h"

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
  // Adds m rows at once, held column-major in b (column k at b + k * m) with their right-hand
  // sides in t; both are overwritten. One reflection per column of the triangle stacked over
  // the rows gives, to rounding, the factor that Agregar gives row by row, with one square
  // root per column of the block instead of one per element of R. The reflections go two at
  // a time through the columns after them, so that each such column is read twice and
  // written once per pair instead of per reflection.
  void AgregarBloque(LargoPartido* b, LargoPartido* t, std::size_t m) {
    for (std::size_t k = 0; k < p_; ++k) {
      const LargoPartido* bk = b + k * m;
      for (std::size_t i = 0; i < m; ++i) normas_[k] += bk[i].Valor() * bk[i].Valor();
    }
    // Column c is the right-hand side when c == p_.
    const auto columna = [&](std::size_t c) { return c < p_ ? b + c * m : t; };
    const auto arriba = [&](std::size_t k, std::size_t c) -> Largo& {
      return c < p_ ? r_[k * p_ + c] : qb_[k];
    };
    for (std::size_t k = 0; k < p_; k += 2) {
      const Largo tau1 = Reflejar(b + k * m, k, m);
      if (k + 1 == p_) {
        for (std::size_t c = k + 1; c <= p_; ++c)
          AplicarUna(b + k * m, tau1, arriba(k, c), columna(c), m);
        Positiva(k);
        break;
      }
      const LargoPartido* u1 = b + k * m;
      AplicarUna(u1, tau1, r_[k * p_ + k + 1], b + (k + 1) * m, m);
      const Largo tau2 = Reflejar(b + (k + 1) * m, k + 1, m);
      const LargoPartido* u2 = b + (k + 1) * m;
      // With bj' = bj - s1 u1: u2'bj' = u2'bj - s1 u2'u1.
      Largo cruce = 0;
      if (tau1 != 0 && tau2 != 0)
        for (std::size_t i = 0; i < m; ++i) cruce += u1[i].Valor() * u2[i].Valor();
      for (std::size_t c = k + 2; c <= p_; ++c) {
        LargoPartido* bj = columna(c);
        Largo s1 = 0;
        Largo s2 = 0;
        for (std::size_t i = 0; i < m; ++i) {
          const Largo x = bj[i].Valor();
          s1 += u1[i].Valor() * x;
          s2 += u2[i].Valor() * x;
        }
        Largo& r1 = arriba(k, c);
        Largo& r2 = arriba(k + 1, c);
        s1 = tau1 * (r1 + s1);
        s2 = tau2 * (r2 + s2 - s1 * cruce);
        r1 -= s1;
        r2 -= s2;
        for (std::size_t i = 0; i < m; ++i)
          bj[i].Poner(bj[i].Valor() - s1 * u1[i].Valor() - s2 * u2[i].Valor());
      }
      Positiva(k);
      Positiva(k + 1);
    }
    // What the columns cannot reach is the rows' part of the residual sum of squares.
    for (std::size_t i = 0; i < m; ++i) residuo_ += t[i].Valor() * t[i].Valor();
  }
  // Takes in the rows whose factor is `otro` (over the same columns): this becomes, to
  // rounding, the factor of its rows and otro's together. otro's triangle and Q'b go in as a
  // block of p rows; the column norms and the residual belong to the rows themselves and are
  // added as they are. Factors of stretches of rows so merge in a fixed order.
  void Fusionar(const FactorQR& otro) {
    std::vector<LargoPartido> b(p_ * p_);
    std::vector<LargoPartido> t(p_);
    for (std::size_t k = 0; k < p_; ++k)
      for (std::size_t i = 0; i <= k; ++i) b[k * p_ + i].Poner(otro.R(i, k));
    for (std::size_t i = 0; i < p_; ++i) t[i].Poner(otro.Qb(i));
    const std::vector<Largo> normas = normas_;
    AgregarBloque(b.data(), t.data(), p_);
    for (std::size_t k = 0; k < p_; ++k) normas_[k] = normas[k] + otro.normas_[k];
    residuo_ += otro.residuo_;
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
  // The reflection of column k of the block bk (m rows) with the diagonal of R into R(k, k):
  // bk becomes the lower part u of the reflector (its first element, 1, stays implicit) and
  // the result is tau of I - tau u u', 0 when the block's column is already zero.
  Largo Reflejar(LargoPartido* bk, std::size_t k, std::size_t m) {
    Largo suma = 0;
    for (std::size_t i = 0; i < m; ++i) suma += bk[i].Valor() * bk[i].Valor();
    if (suma == 0) return 0;
    Largo& diagonal = r_[k * p_ + k];
    const Largo alfa = diagonal;
    // The new diagonal takes the sign opposite to alfa, so that alfa - beta never cancels.
    const Largo norma = std::sqrt(alfa * alfa + suma);
    const Largo beta = alfa > 0 ? -norma : norma;
    const Largo escala = 1 / (alfa - beta);
    for (std::size_t i = 0; i < m; ++i) bk[i].Poner(bk[i].Valor() * escala);
    diagonal = beta;
    return (beta - alfa) / beta;
  }
  // One reflection applied to a column: r its element in R's row (or Q'b), bj its block part.
  static void AplicarUna(const LargoPartido* u, Largo tau, Largo& r, LargoPartido* bj,
                         std::size_t m) {
    if (tau == 0) return;
    Largo s = r;
    for (std::size_t i = 0; i < m; ++i) s += u[i].Valor() * bj[i].Valor();
    s *= tau;
    r -= s;
    for (std::size_t i = 0; i < m; ++i) bj[i].Poner(bj[i].Valor() - s * u[i].Valor());
  }
  // Row k of R with a non-negative diagonal, as the rotations leave it; the sign of a row of R
  // and of its element of Q'b changes nothing the factor is used for.
  void Positiva(std::size_t k) {
    if (!(r_[k * p_ + k] < 0)) return;
    for (std::size_t j = k; j < p_; ++j) r_[k * p_ + j] = -r_[k * p_ + j];
    qb_[k] = -qb_[k];
  }

  std::size_t p_;
  std::vector<Largo> r_;  // row-major, upper triangle
  std::vector<Largo> qb_;
  std::vector<Largo> normas_;  // sums of squares of the columns
  Largo residuo_ = 0;
};

// Gathers rows for FactorQR::AgregarBloque: each full block goes to the factor, and Vaciar
// sends the rows that remain.
class BloqueDeFilas {
 public:
  using Largo = FactorQR::Largo;
  // Rows per block: a block of ten or so columns stays in the second-level cache.
  static constexpr std::size_t kFilas = 256;

  explicit BloqueDeFilas(FactorQR& qr) : qr_(qr), b_(qr.Columnas() * kFilas), t_(kFilas) {}

  // The row peso·v with right-hand side peso·t: a weighted row needs no copy to weigh it.
  void Agregar(const std::vector<Largo>& v, Largo t, Largo peso = 1) {
    for (std::size_t k = 0; k < v.size(); ++k) b_[k * kFilas + m_].Poner(peso * v[k]);
    t_[m_++].Poner(peso * t);
    if (m_ == kFilas) Vaciar();
  }
  void Vaciar() {
    if (m_ == 0) return;
    // A short block is packed to its own number of rows; no column moves past its start.
    if (m_ < kFilas)
      for (std::size_t k = 1; k < qr_.Columnas(); ++k)
        std::copy_n(b_.begin() + static_cast<std::ptrdiff_t>(k * kFilas), m_,
                    b_.begin() + static_cast<std::ptrdiff_t>(k * m_));
    qr_.AgregarBloque(b_.data(), t_.data(), m_);
    m_ = 0;
  }

 private:
  FactorQR& qr_;
  std::vector<LargoPartido> b_;  // column k at k * kFilas
  std::vector<LargoPartido> t_;
  std::size_t m_ = 0;  // rows gathered
};

}  // namespace corvana

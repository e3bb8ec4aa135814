#include "core/numeric/fourier_transform.h"

#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>

namespace corvana {

namespace {

using Complejo = std::complex<double>;

bool EsPotenciaDeDos(std::size_t n) { return n > 0 && (n & (n - 1)) == 0; }

// a b, without the checks for infinite parts that the library's product makes (they cost
// more than the arithmetic in the inner loop; the values here are finite).
Complejo Producto(Complejo a, Complejo b) {
  return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

// exp(-2 pi i j / n) for j < n/2, each computed from its own angle, not by a recurrence, so
// that the error stays at a few units of the last place for any n.
std::vector<Complejo> Giros(std::size_t n) {
  std::vector<Complejo> giros(n / 2);
  for (std::size_t j = 0; j < n / 2; ++j) {
    const double angulo = -2 * std::numbers::pi * static_cast<double>(j) / static_cast<double>(n);
    giros[j] = Complejo(std::cos(angulo), std::sin(angulo));
  }
  return giros;
}

// The iterative radix-2 transform (n a power of two) on the twiddles of n: forward, or
// backward (the conjugate twiddles, unscaled).
void RadixDos(std::vector<Complejo>& x, const std::vector<Complejo>& giros, bool inversa) {
  const std::size_t n = x.size();
  if (n < 2) return;
  // Bit-reversal permutation.
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; (j & bit) != 0; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(x[i], x[j]);
  }
  for (std::size_t largo = 2; largo <= n; largo <<= 1) {
    const std::size_t mitad = largo / 2;
    const std::size_t paso = n / largo;
    for (std::size_t inicio = 0; inicio < n; inicio += largo)
      for (std::size_t k = 0; k < mitad; ++k) {
        const Complejo g = giros[k * paso];
        const Complejo u = x[inicio + k];
        const Complejo v = Producto(x[inicio + k + mitad], inversa ? std::conj(g) : g);
        x[inicio + k] = u + v;
        x[inicio + k + mitad] = u - v;
      }
  }
}

// Bluestein: with w(k) = exp(-i pi k^2 / n), X(k) = w(k) sum_t [x(t) w(t)] conj(w(k - t)),
// a convolution computed by radix-2 transforms of a length m >= 2n - 1. The chirp's angle
// takes k^2 modulo 2n first, so that it stays below 2 pi and keeps its digits at large n.
void Bluestein(std::vector<Complejo>& x) {
  const std::size_t n = x.size();
  std::size_t m = 1;
  while (m < 2 * n - 1) m <<= 1;
  std::vector<Complejo> chirp(n);
  const unsigned long long dosN = 2ULL * n;
  for (std::size_t k = 0; k < n; ++k) {
    const unsigned long long kk = (static_cast<unsigned long long>(k) * k) % dosN;
    const double angulo = -std::numbers::pi * static_cast<double>(kk) / static_cast<double>(n);
    chirp[k] = Complejo(std::cos(angulo), std::sin(angulo));
  }
  std::vector<Complejo> a(m), b(m);
  for (std::size_t k = 0; k < n; ++k) a[k] = Producto(x[k], chirp[k]);
  b[0] = std::conj(chirp[0]);
  for (std::size_t k = 1; k < n; ++k) b[k] = b[m - k] = std::conj(chirp[k]);
  const std::vector<Complejo> giros = Giros(m);
  RadixDos(a, giros, false);
  RadixDos(b, giros, false);
  for (std::size_t k = 0; k < m; ++k) a[k] = Producto(a[k], b[k]);
  RadixDos(a, giros, true);
  const double escala = 1.0 / static_cast<double>(m);
  for (std::size_t k = 0; k < n; ++k) x[k] = Producto(a[k], chirp[k]) * escala;
}

}  // namespace

void TransformadaDeFourier(std::vector<Complejo>& x) {
  if (x.size() < 2) return;
  if (EsPotenciaDeDos(x.size()))
    RadixDos(x, Giros(x.size()), false);
  else
    Bluestein(x);
}

std::vector<Complejo> TransformadaDeFourierReal(const std::vector<double>& x) {
  const std::size_t mitad = x.size() / 2;
  std::vector<Complejo> z(mitad);
  for (std::size_t t = 0; t < mitad; ++t) z[t] = Complejo(x[2 * t], x[2 * t + 1]);
  TransformadaDeFourier(z);
  // With E and O the transforms of the even and odd values, Z(k) = E(k) + i O(k), and
  // X(k) = E(k) + exp(-2 pi i k / n) O(k), where E(k) = (Z(k) + conj Z(m - k)) / 2 and
  // O(k) = (Z(k) - conj Z(m - k)) / 2i, indices modulo m = n/2.
  std::vector<Complejo> X(mitad + 1);
  if (mitad == 0) return X;
  const double n = static_cast<double>(x.size());
  for (std::size_t k = 0; k <= mitad; ++k) {
    const Complejo zk = z[k % mitad];
    const Complejo zc = std::conj(z[(mitad - k % mitad) % mitad]);
    const Complejo par = (zk + zc) * 0.5;
    const Complejo dif = (zk - zc) * 0.5;
    const Complejo impar(dif.imag(), -dif.real());  // dif / i
    const double angulo = -2 * std::numbers::pi * static_cast<double>(k) / n;
    X[k] = par + Producto(Complejo(std::cos(angulo), std::sin(angulo)), impar);
  }
  return X;
}

}  // namespace corvana

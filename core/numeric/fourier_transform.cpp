#include "core/numeric/fourier_transform.h"

#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>

namespace corvana {

namespace {

using Complejo = std::complex<double>;

bool EsPotenciaDeDos(std::size_t n) { return n > 0 && (n & (n - 1)) == 0; }

// The iterative radix-2 transform (n a power of two) with the sign of the exponent given:
// -1 forward, +1 backward (unscaled). Each twiddle factor is computed from its own angle,
// not by a recurrence, so that the error stays at a few units of the last place for any n.
void RadixDos(std::vector<Complejo>& x, int signo) {
  const std::size_t n = x.size();
  if (n < 2) return;
  // Bit-reversal permutation.
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; (j & bit) != 0; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(x[i], x[j]);
  }
  std::vector<Complejo> giros(n / 2);
  for (std::size_t j = 0; j < n / 2; ++j) {
    const double angulo = signo * 2 * std::numbers::pi * static_cast<double>(j) /
                          static_cast<double>(n);
    giros[j] = Complejo(std::cos(angulo), std::sin(angulo));
  }
  for (std::size_t largo = 2; largo <= n; largo <<= 1) {
    const std::size_t mitad = largo / 2;
    const std::size_t paso = n / largo;
    for (std::size_t inicio = 0; inicio < n; inicio += largo)
      for (std::size_t k = 0; k < mitad; ++k) {
        const Complejo u = x[inicio + k];
        const Complejo v = x[inicio + k + mitad] * giros[k * paso];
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
  for (std::size_t k = 0; k < n; ++k) a[k] = x[k] * chirp[k];
  b[0] = std::conj(chirp[0]);
  for (std::size_t k = 1; k < n; ++k) b[k] = b[m - k] = std::conj(chirp[k]);
  RadixDos(a, -1);
  RadixDos(b, -1);
  for (std::size_t k = 0; k < m; ++k) a[k] *= b[k];
  RadixDos(a, 1);
  const double escala = 1.0 / static_cast<double>(m);
  for (std::size_t k = 0; k < n; ++k) x[k] = a[k] * escala * chirp[k];
}

}  // namespace

void TransformadaDeFourier(std::vector<Complejo>& x) {
  if (x.size() < 2) return;
  if (EsPotenciaDeDos(x.size()))
    RadixDos(x, -1);
  else
    Bluestein(x);
}

}  // namespace corvana

// The discrete Fourier transform of a complex sequence of any length, in O(n log n): the
// periodogram of a series of 100,000 values takes milliseconds instead of the minutes of the
// direct cosine sums.
#pragma once

#include <complex>
#include <vector>

namespace corvana {

// x(k) becomes sum over t = 0..n-1 of x(t) exp(-2 pi i k t / n), k = 0..n-1. A length that is
// a power of two goes through the radix-2 transform itself; any other length through
// Bluestein's chirp, which turns it into a circular convolution of a power-of-two length.
void TransformadaDeFourier(std::vector<std::complex<double>>& x);

// X(0)..X(n/2) of a real sequence x of even length n, from the transform of half its length:
// the even values as real parts and the odd ones as imaginary parts, then split apart.
std::vector<std::complex<double>> TransformadaDeFourierReal(const std::vector<double>& x);

}  // namespace corvana

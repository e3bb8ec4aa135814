#include "stats/timeseries/time_series.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstddef>
#include <vector>

#include "core/missing_value.h"
#include "core/numeric/fourier_transform.h"

namespace corvana {

namespace {

// The elements 1..n of a series as a plain array, for the sums over lags.
std::vector<double> ValoresDeLaSerie(const TvectorReal& serie, int n) {
  std::vector<double> x(static_cast<std::size_t>(std::max(n, 0)));
  for (int t = 1; t <= n; ++t) x[static_cast<std::size_t>(t - 1)] = serie.Getvalue(t);
  return x;
}

// sum over t of a[t] * b[t] in four running sums: the sums of the autocorrelations and of
// the recursion are the cost of a long series (n K products), and one running sum would
// wait on each addition in turn.
double ProductoDeRetardos(const double* a, const double* b, std::size_t n) {
  std::array<double, 4> s{};
  std::size_t t = 0;
  for (; t + 4 <= n; t += 4)
    for (std::size_t j = 0; j < 4; ++j) s[j] += a[t + j] * b[t + j];
  for (; t < n; ++t) s[0] += a[t] * b[t];
  return (s[0] + s[1]) + (s[2] + s[3]);
}

}  // namespace

void TSerieTiempo::Calcular_acf() {
  const int n = Count();
  std::vector<double> x = ValoresDeLaSerie(*this, n);
  // A series of equal values is centred at that value itself, so that every deviation, and
  // D with it, is exactly 0 and the quotients are 0/0 (a computed mean of ten 0.1 need not be
  // 0.1); any other series at its mean.
  const double menor = minimo();
  const double centro = menor == maximo() ? menor : Media();
  for (double& v : x) v -= centro;
  // D from the centred values (a second pass): the raw sum of squares less n m^2 loses the
  // digits of the level of a series far from 0.
  const double D = ProductoDeRetardos(x.data(), x.data(), x.size());
  const int K = n / 2;
  acf_vector.dim(K);
  se_acf_vector.dim(K);
  pacf_vector.dim(K);
  se_pacf_vector.dim(K);
  const double unoSobreN = 1.0 / n;
  double sumaDeCuadrados = 0;  // r(1)^2 + ... + r(k - 1)^2
  std::vector<double> r(static_cast<std::size_t>(K) + 1);
  for (int k = 1; k <= K; ++k) {
    const auto retardo = static_cast<std::size_t>(k);
    const double rk = ProductoDeRetardos(x.data(), x.data() + retardo, x.size() - retardo) / D;
    r[retardo] = rk;
    acf_vector.Setvalue(k, rk);
    se_acf_vector.Setvalue(k, std::sqrt((1 + 2 * sumaDeCuadrados) * unoSobreN));
    sumaDeCuadrados += rk * rk;
    se_pacf_vector.Setvalue(k, std::sqrt(unoSobreN));
  }
  // Durbin-Levinson, keeping only the rows h - 1 and h of the K x K array of coefficients
  // (the whole array is 20 GB at n = 100,000): F(h, h) from row h - 1, then row h.
  if (K >= 1) {
    std::vector<double> anterior(static_cast<std::size_t>(K) + 1);
    std::vector<double> actual(static_cast<std::size_t>(K) + 1);
    // The lags reversed, so that sum over j of F(h-1, j) r(h - j) is a plain dot product.
    std::vector<double> rInvertido(r.rbegin(), r.rend() - 1);  // r(K), ..., r(1)
    anterior[1] = r[1];
    pacf_vector.Setvalue(1, r[1]);
    for (int h = 2; h <= K; ++h) {
      const auto hh = static_cast<std::size_t>(h);
      const std::size_t m = hh - 1;
      // sum over j = 1..h-1 of F(h-1, j) r(h - j): r(h - 1) .. r(1) lie at K - h + 1 .. K - 1
      // of the reversed lags.
      const double numerador = ProductoDeRetardos(
          anterior.data() + 1, rInvertido.data() + (static_cast<std::size_t>(K) - m), m);
      const double denominador = ProductoDeRetardos(anterior.data() + 1, r.data() + 1, m);
      const double fhh = (r[hh] - numerador) / (1 - denominador);
      for (std::size_t j = 1; j <= m; ++j) actual[j] = anterior[j] - fhh * anterior[hh - j];
      actual[hh] = fhh;
      pacf_vector.Setvalue(h, fhh);
      std::swap(anterior, actual);
    }
  }
  acf_calculada = true;
}

double TSerieTiempo::get_acf(int k) {
  if (!acf_calculada) Calcular_acf();
  return acf_vector.Getvalue(k);
}

double TSerieTiempo::get_se_acf(int k) {
  if (!acf_calculada) Calcular_acf();
  return se_acf_vector.Getvalue(k);
}

int TSerieTiempo::get_k_lags_acf() {
  if (!acf_calculada) Calcular_acf();
  return acf_vector.Count();
}

double TSerieTiempo::get_pacf(int k) {
  if (!acf_calculada) Calcular_acf();
  return pacf_vector.Getvalue(k);
}

double TSerieTiempo::get_se_pacf(int k) {
  if (!acf_calculada) Calcular_acf();
  return se_pacf_vector.Getvalue(k);
}

void TSerieTiempo::Calcular_SerialCorrStat() {
  const int n = Count();
  const int L = static_cast<int>(std::trunc(std::min(3 * std::sqrt(n), n / 2.0)));
  SerialCorrStat_matrix.dim(std::max(L, 0), 2);
  double S = 0, T = 0;
  for (int k = 1; k <= L; ++k) {
    const double r = get_acf(k);
    S += r * r;
    T += r * r / (n - k);
    if (k < 3) continue;
    SerialCorrStat_matrix.Setvalue(k, 1, n * S);
    SerialCorrStat_matrix.Setvalue(k, 2, n * (n + 2.0) * T);
  }
  SerialCorrStat_calculados = true;
}

double TSerieTiempo::get_BoxPierce(int k) {
  if (!SerialCorrStat_calculados) Calcular_SerialCorrStat();
  return SerialCorrStat_matrix.Getvalue(k, 1);
}

double TSerieTiempo::get_LjungBox(int k) {
  if (!SerialCorrStat_calculados) Calcular_SerialCorrStat();
  return SerialCorrStat_matrix.Getvalue(k, 2);
}

void TSerieTiempo::CalcularEspecPot() {
  const int M = NumeroDeObservaciones() / 2;
  const auto largo = static_cast<std::size_t>(2 * M);
  EspPot_vector.dim(M + 1);
  EspPot_vector.Setvalue(1, 0);
  // The periodogram of the first 2M values, [(sum x cos wt)^2 + (sum x sin wt)^2] / (2M),
  // which equals the cosine sums of their raw autocovariances. A constant adds nothing at a
  // Fourier frequency other than 0, so the values are centred first: the transform then
  // carries no digits of the series' level.
  std::vector<double> x = ValoresDeLaSerie(*this, static_cast<int>(largo));
  double media = 0;
  for (double v : x) media += v;
  media /= static_cast<double>(std::max<std::size_t>(largo, 1));
  for (double& v : x) v -= media;
  const std::vector<std::complex<double>> z = TransformadaDeFourierReal(x);
  for (int i = 1; i <= M; ++i)
    EspPot_vector.Setvalue(i + 1,
                           std::norm(z[static_cast<std::size_t>(i)]) / static_cast<double>(largo));
  EspPot_calculado = true;
}

double TSerieTiempo::Get_esppot(int i) {
  if (!EspPot_calculado) CalcularEspecPot();
  return EspPot_vector.Getvalue(i);
}

double TSerieTiempo::get_S3() const {
  const int n = Count();
  double suma = 0;
  for (int t = 1; t <= n; ++t) {
    const double x = Getvalue(t);
    suma += x * x * x;
  }
  const double s = Desvio();
  return (suma / n) / (s * s * s);
}

double TSerieTiempo::get_Kurt() const {
  const int n = Count();
  double suma = 0;
  for (int t = 1; t <= n; ++t) {
    const double x = Getvalue(t);
    suma += x * x * x * x;
  }
  const double s = Desvio();
  return (suma / n) / (s * s * s * s);
}

}  // namespace corvana

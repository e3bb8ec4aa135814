// The singular value decomposition of TStatMatrix (Golub-Reinsch: Householder bidiagonalisation,
// then implicitly shifted QR on the bidiagonal form), its normalisation (zeroing, signs and
// order) and the cached accessors. The arithmetic runs on column-major arrays: every long loop
// walks a column, so the rotations and reflections read contiguous memory.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/missing_value.h"
#include "core/numeric/quicksort.h"
#include "core/numeric/stat_matrix.h"
#include "core/ui_services.h"
#include "texts/core.h"

namespace corvana {

namespace {

constexpr int kIteracionesPorValor = 50;

double Signo(double a, double b) { return b >= 0 ? std::fabs(a) : -std::fabs(a); }

double Hipotenusa(double a, double b) { return std::sqrt(a * a + b * b); }

// Column-major m x n storage.
class Columnas {
 public:
  Columnas(std::vector<double>&& v, std::size_t filas) : v_(std::move(v)), m_(filas) {}
  double* operator[](std::size_t j) { return v_.data() + j * m_; }
  double& operator()(std::size_t i, std::size_t j) { return v_[i + j * m_]; }
  std::vector<double>& Valores() { return v_; }

 private:
  std::vector<double> v_;
  std::size_t m_;
};

// Applies the plane rotation (c, s) to columns p and q over their first filas elements.
void Rotar(double* p, double* q, std::size_t filas, double c, double s) {
  for (std::size_t t = 0; t < filas; ++t) {
    const double y = p[t];
    const double z = q[t];
    p[t] = y * c + z * s;
    q[t] = z * c - y * s;
  }
}

// a (m x n, m >= n) is replaced by U; w receives the singular values and v (n x n) V, with
// A = U diag(w) V'. False when a singular value did not converge: the iteration then stopped.
bool svdcmp(Columnas& a, std::size_t m, std::size_t n, std::vector<double>& w, Columnas& v) {
  std::vector<double> rv1(n, 0.0);
  std::vector<double> auxiliar(std::max(m, n), 0.0);
  double g = 0;
  double scale = 0;
  double anorm = 0;
  double s = 0;
  std::size_t l = 0;

  // Householder reduction to bidiagonal form.
  for (std::size_t i = 0; i < n; ++i) {
    l = i + 1;
    rv1[i] = scale * g;
    g = s = scale = 0;
    double* ai = a[i];
    for (std::size_t k = i; k < m; ++k) scale += std::fabs(ai[k]);
    if (scale != 0) {
      for (std::size_t k = i; k < m; ++k) {
        ai[k] /= scale;
        s += ai[k] * ai[k];
      }
      const double f = ai[i];
      g = -Signo(std::sqrt(s), f);
      const double h = f * g - s;
      ai[i] = f - g;
      for (std::size_t j = l; j < n; ++j) {
        double* aj = a[j];
        double suma = 0;
        for (std::size_t k = i; k < m; ++k) suma += ai[k] * aj[k];
        const double factor = suma / h;
        for (std::size_t k = i; k < m; ++k) aj[k] += factor * ai[k];
      }
      for (std::size_t k = i; k < m; ++k) ai[k] *= scale;
    }
    w[i] = scale * g;
    g = s = scale = 0;
    if (i + 1 != n) {
      for (std::size_t k = l; k < n; ++k) scale += std::fabs(a(i, k));
      if (scale != 0) {
        for (std::size_t k = l; k < n; ++k) {
          a(i, k) /= scale;
          s += a(i, k) * a(i, k);
        }
        const double f = a(i, l);
        g = -Signo(std::sqrt(s), f);
        const double h = f * g - s;
        a(i, l) = f - g;
        for (std::size_t k = l; k < n; ++k) rv1[k] = a(i, k) / h;
        // Rows l..m-1 take their product with row i times rv1. The products are gathered
        // column by column, each still summed over k ascending.
        std::fill(auxiliar.begin() + static_cast<std::ptrdiff_t>(l),
                  auxiliar.begin() + static_cast<std::ptrdiff_t>(m), 0.0);
        for (std::size_t k = l; k < n; ++k) {
          const double aik = a(i, k);
          const double* ak = a[k];
          for (std::size_t j = l; j < m; ++j) auxiliar[j] += ak[j] * aik;
        }
        for (std::size_t k = l; k < n; ++k) {
          const double r = rv1[k];
          double* ak = a[k];
          for (std::size_t j = l; j < m; ++j) ak[j] += auxiliar[j] * r;
        }
        for (std::size_t k = l; k < n; ++k) a(i, k) *= scale;
      }
    }
    anorm = std::max(anorm, std::fabs(w[i]) + std::fabs(rv1[i]));
  }

  // Accumulation of the right-hand transformations.
  for (std::size_t i = n; i-- > 0;) {
    if (i + 1 < n) {
      if (g != 0) {
        for (std::size_t j = l; j < n; ++j) auxiliar[j] = a(i, j);
        double* vi = v[i];
        for (std::size_t j = l; j < n; ++j) vi[j] = (auxiliar[j] / auxiliar[l]) / g;
        for (std::size_t j = l; j < n; ++j) {
          double* vj = v[j];
          double suma = 0;
          for (std::size_t k = l; k < n; ++k) suma += auxiliar[k] * vj[k];
          for (std::size_t k = l; k < n; ++k) vj[k] += suma * vi[k];
        }
      }
      for (std::size_t j = l; j < n; ++j) v(i, j) = v(j, i) = 0;
    }
    v(i, i) = 1;
    g = rv1[i];
    l = i;
  }

  // Accumulation of the left-hand transformations.
  for (std::size_t i = n; i-- > 0;) {
    l = i + 1;
    g = w[i];
    for (std::size_t j = l; j < n; ++j) a(i, j) = 0;
    double* ai = a[i];
    if (g != 0) {
      g = 1 / g;
      for (std::size_t j = l; j < n; ++j) {
        double* aj = a[j];
        double suma = 0;
        for (std::size_t k = l; k < m; ++k) suma += ai[k] * aj[k];
        const double f = (suma / ai[i]) * g;
        for (std::size_t k = i; k < m; ++k) aj[k] += f * ai[k];
      }
      for (std::size_t j = i; j < m; ++j) ai[j] *= g;
    } else {
      for (std::size_t j = i; j < m; ++j) ai[j] = 0;
    }
    ++ai[i];
  }

  // Diagonalisation of the bidiagonal form, one singular value at a time from the last.
  auto despreciable = [anorm](double x) { return std::fabs(x) + anorm == anorm; };
  for (std::size_t k = n; k-- > 0;) {
    for (int its = 1; its <= kIteracionesPorValor; ++its) {
      bool cancelar = true;
      std::size_t nm = 0;
      // rv1[0] is always 0: the search stops at l = 0 at the latest.
      for (l = k + 1; l-- > 0;) {
        if (l == 0 || despreciable(rv1[l])) {
          cancelar = false;
          break;
        }
        nm = l - 1;
        if (despreciable(w[nm])) break;
      }
      if (cancelar) {
        double c = 0;
        s = 1;
        for (std::size_t i = l; i <= k; ++i) {
          const double f = s * rv1[i];
          rv1[i] = c * rv1[i];
          if (despreciable(f)) break;
          g = w[i];
          double h = Hipotenusa(f, g);
          w[i] = h;
          h = 1 / h;
          c = g * h;
          s = -f * h;
          Rotar(a[nm], a[i], m, c, s);
        }
      }
      double z = w[k];
      if (l == k) {
        if (z < 0) {
          w[k] = -z;
          double* vk = v[k];
          for (std::size_t j = 0; j < n; ++j) vk[j] = -vk[j];
        }
        break;
      }
      if (its == kIteracionesPorValor) return false;
      double x = w[l];
      nm = k - 1;
      double y = w[nm];
      g = rv1[nm];
      double h = rv1[k];
      double f = ((y - z) * (y + z) + (g - h) * (g + h)) / (2 * h * y);
      g = Hipotenusa(f, 1);
      f = ((x - z) * (x + z) + h * ((y / (f + Signo(g, f))) - h)) / x;
      double c = 1;
      s = 1;
      for (std::size_t j = l; j <= nm; ++j) {
        const std::size_t i = j + 1;
        g = rv1[i];
        y = w[i];
        h = s * g;
        g = c * g;
        z = Hipotenusa(f, h);
        rv1[j] = z;
        c = f / z;
        s = h / z;
        f = x * c + g * s;
        g = g * c - x * s;
        h = y * s;
        y *= c;
        Rotar(v[j], v[i], n, c, s);
        z = Hipotenusa(f, h);
        w[j] = z;
        if (z != 0) {
          z = 1 / z;
          c = f * z;
          s = h * z;
        }
        f = c * g + s * y;
        x = c * y - s * g;
        Rotar(a[j], a[i], m, c, s);
      }
      rv1[l] = 0;
      rv1[k] = f;
      w[k] = x;
    }
  }
  return true;
}

}  // namespace

void TStatMatrix::svd() {
  FSVDCalculada = false;
  FRangoCalculado = false;
  const int filas = GetRows();
  const int n = GetColumns();
  if (filas < 1 || n < 1) return;
  // Fewer rows than columns: the decomposition of the matrix completed with zero rows, whose
  // rows of U are then left out.
  const int m = std::max(filas, n);
  const auto mm = static_cast<std::size_t>(m);
  const auto nn = static_cast<std::size_t>(n);
  std::vector<double> valores = Plano({});
  if (m > filas) {
    std::vector<double> completados(mm * nn, 0.0);
    for (std::size_t j = 0; j < nn; ++j)
      std::copy_n(valores.begin() + static_cast<std::ptrdiff_t>(j * filas), filas,
                  completados.begin() + static_cast<std::ptrdiff_t>(j * mm));
    valores = std::move(completados);
  }
  Columnas u(std::move(valores), mm);
  Columnas v(std::vector<double>(nn * nn, 0.0), nn);
  std::vector<double> w(nn, 0.0);
  if (!svdcmp(u, mm, nn, w, v)) Ui().Error(std::string(TextoDe(Texto::SVDNoConverge)));

  FDeterminante = 1;
  FRango = 0;
  for (double& x : w) {
    if (std::fabs(x) <= ErrorDeRepresentacion) {
      x = 0;
    } else {
      ++FRango;
    }
    FDeterminante *= x;
  }

  // Signs: the entry of largest magnitude of each column of V is positive.
  for (std::size_t j = 0; j < nn; ++j) {
    const auto [menor, mayor] = std::minmax_element(v[j], v[j] + nn);
    if (std::fabs(*menor) > std::fabs(*mayor)) {
      for (std::size_t t = 0; t < nn; ++t) v(t, j) = -v(t, j);
      for (std::size_t t = 0; t < mm; ++t) u(t, j) = -u(t, j);
    }
  }

  // Order: descending singular values, the columns of U and V moving with them.
  std::vector<double> claves(nn);
  for (std::size_t j = 0; j < nn; ++j) claves[j] = -w[j];
  OrdenarRapido(
      1, n, [&](int i) { return claves[static_cast<std::size_t>(i - 1)]; },
      [&](int i, int j) {
        const auto a = static_cast<std::size_t>(i - 1);
        const auto b = static_cast<std::size_t>(j - 1);
        std::swap(claves[a], claves[b]);
        std::swap(w[a], w[b]);
        std::swap_ranges(u[a], u[a] + mm, u[b]);
        std::swap_ranges(v[a], v[a] + nn, v[b]);
      });

  if (m > filas) {
    std::vector<double> recortados(static_cast<std::size_t>(filas) * nn);
    for (std::size_t j = 0; j < nn; ++j)
      std::copy_n(u[j], filas, recortados.begin() + static_cast<std::ptrdiff_t>(j * filas));
    u = Columnas(std::move(recortados), static_cast<std::size_t>(filas));
  }
  FU.Recibir(filas, n, std::move(u.Valores()));
  FV.Recibir(n, n, std::move(v.Valores()));
  TvectorReal valoresSingulares;
  valoresSingulares.dim(n);
  for (int j = 1; j <= n; ++j) valoresSingulares.Setvalue(j, w[static_cast<std::size_t>(j - 1)]);
  FW = std::move(valoresSingulares);
  FSVDCalculada = true;
  FRangoCalculado = true;
}

void TStatMatrix::AsegurarSVD() {
  if (!FSVDCalculada) svd();
}

const TvectorReal& TStatMatrix::GetAutovalores() {
  AsegurarSVD();
  return FW;
}

const Tmatriz& TStatMatrix::GetAutovecX() {
  AsegurarSVD();
  return FU;
}

const Tmatriz& TStatMatrix::GetAutovecXprima() {
  AsegurarSVD();
  return FV;
}

int TStatMatrix::GetRango() {
  if (!FRangoCalculado) svd();
  return FRangoCalculado ? FRango : 0;
}

double TStatMatrix::GetDeterminante() {
  AsegurarSVD();
  return FSVDCalculada ? static_cast<double>(FDeterminante) : 0.0;
}

}  // namespace corvana

// The eigenvalue route of TStatMatrix: balancing, Hessenberg reduction and the shifted QR
// algorithm for the values; inverse iteration refined by the simplex for the vectors.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/missing_value.h"
#include "core/numeric/eigenvector_search.h"
#include "core/numeric/simplex.h"
#include "core/numeric/stat_matrix.h"
#include "core/platform/platform_random.h"
#include "core/ui_services.h"
#include "texts/core.h"

namespace corvana {

namespace {

constexpr int kIteracionesHQR = 30;
constexpr int kIteracionesInversas = 10;
constexpr double kToleranciaRefinamiento = 1e-9;
constexpr double kDesplazamientoRelativo = 1e-9;

// The values of an n x n matrix, column-major, read 1-based as the algorithms are written.
class Cuadro {
 public:
  Cuadro(std::vector<double>&& v, int n) : v_(std::move(v)), n_(static_cast<std::size_t>(n)) {}
  double& operator()(int i, int j) {
    return v_[static_cast<std::size_t>(i - 1) + static_cast<std::size_t>(j - 1) * n_];
  }
  std::vector<double>& Valores() { return v_; }

 private:
  std::vector<double> v_;
  std::size_t n_;
};

double Signo(double a, double b) { return b >= 0 ? std::fabs(a) : -std::fabs(a); }

}  // namespace

void TStatMatrix::Balance() {
  const int n = GetRows();
  if (GetColumns() != n) return;
  constexpr double kBase = 2;
  Cuadro a(Plano({}), n);
  bool cambio = true;
  while (cambio) {
    cambio = false;
    for (int i = 1; i <= n; ++i) {
      double c = 0;
      double r = 0;
      for (int j = 1; j <= n; ++j) {
        if (j == i) continue;
        c += std::fabs(a(j, i));
        r += std::fabs(a(i, j));
      }
      if (c == 0 || r == 0) continue;
      const double s = c + r;
      double f = 1;
      while (c < r / kBase) {
        f *= kBase;
        c *= kBase * kBase;
      }
      while (c > r * kBase) {
        f /= kBase;
        c /= kBase * kBase;
      }
      if ((c + r) / f < 0.95 * s) {
        cambio = true;
        const double g = 1 / f;
        for (int j = 1; j <= n; ++j) a(i, j) *= g;
        for (int j = 1; j <= n; ++j) a(j, i) *= f;
      }
    }
  }
  Reemplazar(a.Valores());
}

void TStatMatrix::ELMHES() {
  const int n = GetRows();
  if (GetColumns() != n || n < 3) return;
  Cuadro a(Plano({}), n);
  for (int m = 2; m < n; ++m) {
    double x = 0;
    int i = m;
    for (int j = m; j <= n; ++j) {
      if (std::fabs(a(j, m - 1)) > std::fabs(x)) {
        x = a(j, m - 1);
        i = j;
      }
    }
    if (i != m) {
      for (int j = m - 1; j <= n; ++j) std::swap(a(i, j), a(m, j));
      for (int j = 1; j <= n; ++j) std::swap(a(j, i), a(j, m));
    }
    if (x == 0) continue;
    for (i = m + 1; i <= n; ++i) {
      double y = a(i, m - 1);
      if (y == 0) continue;
      y /= x;
      a(i, m - 1) = y;
      for (int j = m; j <= n; ++j) a(i, j) -= y * a(m, j);
      for (int j = 1; j <= n; ++j) a(j, m) += y * a(j, i);
    }
  }
  Reemplazar(a.Valores());
}

void TStatMatrix::HQR(TvectorReal& wr, TvectorReal& wi) {
  const int n = GetRows();
  wr.dim(n);
  wi.dim(n);
  wr.SetToZero();
  wi.SetToZero();
  if (GetColumns() != n || n < 1) return;
  Cuadro a(Plano({}), n);
  double anorm = 0;
  for (int i = 1; i <= n; ++i) {
    for (int j = std::max(i - 1, 1); j <= n; ++j) anorm += std::fabs(a(i, j));
  }
  int nn = n;
  double t = 0;
  double p = 0, q = 0, r = 0, s = 0, w = 0, x = 0, y = 0, z = 0;
  while (nn >= 1) {
    int its = 0;
    int l = 1;
    for (;;) {
      for (l = nn; l >= 2; --l) {
        s = std::fabs(a(l - 1, l - 1)) + std::fabs(a(l, l));
        if (s == 0) s = anorm;
        if (std::fabs(a(l, l - 1)) + s == s) {
          a(l, l - 1) = 0;
          break;
        }
      }
      x = a(nn, nn);
      if (l == nn) {
        wr.Setvalue(nn, x + t);
        wi.Setvalue(nn, 0);
        --nn;
        break;
      }
      y = a(nn - 1, nn - 1);
      w = a(nn, nn - 1) * a(nn - 1, nn);
      if (l == nn - 1) {
        p = 0.5 * (y - x);
        q = p * p + w;
        z = std::sqrt(std::fabs(q));
        x += t;
        if (q >= 0) {
          z = p + Signo(z, p);
          wr.Setvalue(nn - 1, x + z);
          wr.Setvalue(nn, z != 0 ? x - w / z : x + z);
          wi.Setvalue(nn - 1, 0);
          wi.Setvalue(nn, 0);
        } else {
          wr.Setvalue(nn - 1, x + p);
          wr.Setvalue(nn, x + p);
          wi.Setvalue(nn - 1, -z);
          wi.Setvalue(nn, z);
        }
        nn -= 2;
        break;
      }
      if (its == kIteracionesHQR) {
        // Stops with the values reached: the eigenvalues not found keep the diagonal of the
        // iterate, shifted back.
        Ui().Error(std::string(TextoDe(Texto::DemasiadasIteraciones)));
        for (int i = 1; i <= nn; ++i) wr.Setvalue(i, a(i, i) + t);
        nn = 0;
        break;
      }
      if (its == 10 || its == 20) {
        t += x;
        for (int i = 1; i <= nn; ++i) a(i, i) -= x;
        s = std::fabs(a(nn, nn - 1)) + std::fabs(a(nn - 1, nn - 2));
        y = x = 0.75 * s;
        w = -0.4375 * s * s;
      }
      ++its;
      int m = nn - 2;
      for (; m >= l; --m) {
        z = a(m, m);
        r = x - z;
        s = y - z;
        p = (r * s - w) / a(m + 1, m) + a(m, m + 1);
        q = a(m + 1, m + 1) - z - r - s;
        r = a(m + 2, m + 1);
        s = std::fabs(p) + std::fabs(q) + std::fabs(r);
        p /= s;
        q /= s;
        r /= s;
        if (m == l) break;
        const double u = std::fabs(a(m, m - 1)) * (std::fabs(q) + std::fabs(r));
        const double v =
            std::fabs(p) * (std::fabs(a(m - 1, m - 1)) + std::fabs(z) + std::fabs(a(m + 1, m + 1)));
        if (u + v == v) break;
      }
      for (int i = m + 2; i <= nn; ++i) {
        a(i, i - 2) = 0;
        if (i != m + 2) a(i, i - 3) = 0;
      }
      for (int k = m; k <= nn - 1; ++k) {
        if (k != m) {
          p = a(k, k - 1);
          q = a(k + 1, k - 1);
          r = 0;
          if (k != nn - 1) r = a(k + 2, k - 1);
          x = std::fabs(p) + std::fabs(q) + std::fabs(r);
          if (x != 0) {
            p /= x;
            q /= x;
            r /= x;
          }
        }
        s = Signo(std::sqrt(p * p + q * q + r * r), p);
        if (s == 0) continue;
        if (k == m) {
          if (l != m) a(k, k - 1) = -a(k, k - 1);
        } else {
          a(k, k - 1) = -s * x;
        }
        p += s;
        x = p / s;
        y = q / s;
        z = r / s;
        q /= p;
        r /= p;
        for (int j = k; j <= nn; ++j) {
          p = a(k, j) + q * a(k + 1, j);
          if (k != nn - 1) {
            p += r * a(k + 2, j);
            a(k + 2, j) -= p * z;
          }
          a(k + 1, j) -= p * y;
          a(k, j) -= p * x;
        }
        const int mmin = nn < k + 3 ? nn : k + 3;
        for (int i = l; i <= mmin; ++i) {
          p = x * a(i, k) + y * a(i, k + 1);
          if (k != nn - 1) {
            p += z * a(i, k + 2);
            a(i, k + 2) -= p * r;
          }
          a(i, k + 1) -= p * q;
          a(i, k) -= p;
        }
      }
    }
  }
  Reemplazar(a.Valores());
}

void TStatMatrix::Eigen(int k) {
  const int n = GetRows();
  k = std::clamp(k, 0, n);
  TMiBuscadordeAutovectores buscador;
  Submatriz({1, 1, n, n}, buscador.M);
  TStatMatrix h;
  Submatriz({1, 1, n, n}, h);
  h.Balance();
  h.ELMHES();
  TvectorReal wr;
  TvectorReal wi;
  h.HQR(wr, wi);
  wr.OrdenarArrastrando(wi, 1, n);

  TvectorReal valores;
  valores.dim(n);
  for (int i = 1; i <= n; ++i) valores.Setvalue(i, wr.Getvalue(i));
  FW = std::move(valores);
  FU.dim(n, k);

  buscador.Parametros.dim(1);
  // The generalised inverse of A - lambda I drops every singular value at or below the
  // tolerance, and for an accurate lambda that is the very direction sought: inverse
  // iteration would converge to a neighbouring eigenvector. The shift, far below any gap that
  // separates two eigenvalues, keeps that direction in the inverse as the dominant one.
  const double escala =
      n < 1 ? 0.0 : std::max(std::fabs(FW.Getvalue(1)), std::fabs(FW.Getvalue(n)));
  const double desplazamiento = kDesplazamientoRelativo * escala;
  for (int col = k; col >= 1; --col) {
    const double lambda = FW.Getvalue(n - k + col);
    buscador.Parametros.Setvalue(1, lambda);
    TStatMatrix b;
    buscador.M.CopiarEn(b);
    for (int i = 1; i <= n; ++i) b.Setvalue(i, i, b.Getvalue(i, i) - (lambda + desplazamiento));
    // A - lambda I of rank 0 has every vector as an eigenvector: the start vector stays.
    const bool invertida = b.GInvertir();
    TvectorReal d;
    d.dim(n);
    d.LlenarUniforme(0, 1);
    for (int paso = 0; invertida && paso < kIteracionesInversas; ++paso) {
      d.Normalizar();
      b.PosMultiplicarPorVector(d, d);
    }
    d.Normalizar();

    // Refinement: a simplex around d, on |A y - lambda y|^2.
    Tmatriz simplex;
    simplex.dim(n + 1, n);
    TvectorReal y;
    y.dim(n + 1);
    TvectorReal vertice;
    vertice.dim(n);
    for (int i = 1; i <= n + 1; ++i) {
      for (int j = 1; j <= n; ++j) {
        const double x = d.Getvalue(j) + (i == 1 ? 0.0 : PlatformRandom::Uniforme());
        simplex.Setvalue(i, j, x);
        vertice.Setvalue(j, x);
      }
      y.Setvalue(i, static_cast<double>(buscador.Evaluar(vertice)));
    }
    int iteraciones = 0;
    amoeba(simplex, y, n, kToleranciaRefinamiento, iteraciones, buscador);
    TvectorReal refinado;
    refinado.dim(n);
    for (int j = 1; j <= n; ++j) refinado.Setvalue(j, simplex.GetCol(j).Media());
    refinado.Normalizar();
    // The simplex stops within its tolerance of the offsets it started from, and in many
    // dimensions before it gets there: its mean is kept only when it scores better than d.
    FU.SetCol(col, buscador.Evaluar(refinado) < buscador.Evaluar(d) ? refinado : d);
  }
  EigenCalculado = true;
  // These results are not a singular value decomposition: the accessors recompute one.
  FSVDCalculada = false;
}

}  // namespace corvana

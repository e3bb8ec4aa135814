#include "core/numeric/function_minimiser.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "core/numeric/simplex.h"
#include "texts/core.h"

namespace corvana {

namespace {

// The simplex's first vertices lie this far from the start point along each axis.
constexpr double kPasoDelSimplex = 0.1;
// Bracketing of a line minimum.
constexpr double kDorado = 1.618034;
constexpr double kLimiteParabolico = 100;
constexpr double kDivisionMinima = 1e-20;
// Line minimisation.
constexpr double kToleranciaDeLinea = 1e-4;
constexpr double kSeccionDorada = 0.381966;
constexpr double kCeroAbsoluto = 1e-10;
constexpr int kIteracionesDeBrent = 100;
// Added to the gradient methods' convergence test for a minimum value near 0.
constexpr double kEpsilonGradiente = 1e-10;

// |a| with the sign of b.
double Signo(double a, double b) { return b >= 0 ? std::fabs(a) : -std::fabs(a); }

// Hands the minimiser's searched function to the simplex routine.
class FuncionBuscada final : public TfuncionRealArgumentoVectorial {
 public:
  explicit FuncionBuscada(std::function<long double(const TvectorReal&)> f) : f_(std::move(f)) {}
  long double Evaluar(const TvectorReal& x) override { return f_(x); }

 private:
  std::function<long double(const TvectorReal&)> f_;
};

void CopiarValores(const TvectorReal& desde, TvectorReal& hacia) {
  hacia.dim(desde.Count());
  for (int j = 1; j <= desde.Count(); ++j) hacia.Setvalue(j, desde.Getvalue(j));
}

}  // namespace

TMinMax::TMinMax() {
  BarradeProgreso.setmin(0);
  BarradeProgreso.setMostrarCadaTantoPorciento(5);
  setnmaxiter(300);
}

void TMinMax::setniter(int Value) {
  fniter = Value;
  BarradeProgreso.setposicion(Value);
}

void TMinMax::setnmaxiter(int Value) {
  fnmaxiter = Value;
  BarradeProgreso.setmax(Value);
}

void TMinMax::setmetodo(TMetodoDeBusqueda Value) {
  fmetodo = Value;
  static constexpr IdTexto kNombres[] = {Texto::MetodoNelderMead, Texto::MetodoPowell,
                                       Texto::MetodoFletcherReeves, Texto::MetodoPolakRibiere};
  BarradeProgreso.setCaption(std::string(TextoDe(kNombres[Value])));
}

void TMinMax::execute() {
  Error = false;
  const bool conGradiente = fmetodo == FletcheryReeves || fmetodo == PolakyRibiere;
  if (FFuncion == nullptr || (conGradiente && FGradiente == nullptr)) {
    Error = true;
    if (FFuncion != nullptr) Resultado = Funcion(FFuncion->Parametros);
    return;
  }
  // The window goes away even when the objective throws.
  struct Ocultar {
    TBarradeProgreso& barra;
    ~Ocultar() { barra.Hide(); }
  } ocultar{BarradeProgreso};
  if (!Fsilencioso) BarradeProgreso.Show();
  switch (fmetodo) {
    case NelderyMead:
      Resultado = Nelder_Mead();
      break;
    case Powell:
      Resultado = fPowell();
      break;
    case FletcheryReeves:
      Resultado = Fletcher_Reeves();
      break;
    case PolakyRibiere:
      Resultado = Polak_Ribiere();
      break;
  }
}

long double TMinMax::Funcion(const TvectorReal& p) {
  const long double f = FFuncion->Evaluar(p);
  return fobjetivo == Maximo ? -f : f;
}

void TMinMax::Gradiente(const TvectorReal& p, TvectorReal& g) {
  FGradiente->evaluar(p);
  CopiarValores(*FGradiente, g);
  if (fobjetivo == Maximo) g.MultiplicarPorEscalar(-1);
}

long double TMinMax::Nelder_Mead() {
  TvectorReal& inicio = FFuncion->Parametros;
  const int n = inicio.Count();
  if (n < 1) {
    setniter(0);
    return Funcion(inicio);
  }
  Tmatriz simplex;
  simplex.dim(n + 1, n);
  TvectorReal y;
  y.dim(n + 1);
  for (int i = 1; i <= n + 1; ++i) {
    for (int j = 1; j <= n; ++j)
      simplex.Setvalue(i, j, inicio.Getvalue(j) + (i == j + 1 ? kPasoDelSimplex : 0.0));
    y.Setvalue(i, static_cast<double>(Funcion(simplex.GetRow(i))));
  }
  FuncionBuscada funcion([this](const TvectorReal& x) { return Funcion(x); });
  int iteraciones = 0;
  amoeba(simplex, y, n, static_cast<double>(ftol), fnmaxiter, iteraciones, funcion,
         [this](int iter) { setniter(iter); });
  // The best vertex, not the first: with a tight iteration limit the first row can be far
  // from where the search got to.
  int mejor = 1;
  for (int i = 2; i <= n + 1; ++i) {
    if (y.Getvalue(i) < y.Getvalue(mejor)) mejor = i;
  }
  for (int j = 1; j <= n; ++j) inicio.Setvalue(j, simplex.Getvalue(mejor, j));
  return y.Getvalue(mejor);
}

long double TMinMax::fPowell() {
  TvectorReal p;
  CopiarValores(FFuncion->Parametros, p);
  Tmatriz direcciones;
  direcciones.SetToIdentity(p.Count());
  long double fret = 0;
  ppowell(p, direcciones, fret);
  CopiarValores(p, FFuncion->Parametros);
  return fret;
}

void TMinMax::ppowell(TvectorReal& p, Tmatriz& xi, long double& fret) {
  const int n = p.Count();
  TvectorReal pt;
  TvectorReal ptt;
  TvectorReal xit;
  fret = Funcion(p);
  CopiarValores(p, pt);
  setniter(0);
  for (;;) {
    setniter(fniter + 1);
    const long double fp = fret;
    int ibig = 0;
    long double del = 0;
    for (int i = 1; i <= n; ++i) {
      CopiarValores(xi.GetCol(i), xit);
      const long double fptt = fret;
      linmin(p, xit, fret, false);
      if (std::fabs(fptt - fret) > del) {
        del = std::fabs(fptt - fret);
        ibig = i;
      }
    }
    // An iteration limit of 0 still allows the one pass already made.
    if (2 * std::fabs(fp - fret) <= ftol * (std::fabs(fp) + std::fabs(fret)) || fniter >= fnmaxiter)
      return;
    ptt.dim(n);
    xit.dim(n);
    for (int j = 1; j <= n; ++j) {
      ptt.Setvalue(j, 2 * p.Getvalue(j) - pt.Getvalue(j));
      xit.Setvalue(j, p.Getvalue(j) - pt.Getvalue(j));
      pt.Setvalue(j, p.Getvalue(j));
    }
    const long double fptt = Funcion(ptt);
    if (fptt < fp) {
      const long double a = fp - fret - del;
      const long double b = fp - fptt;
      const long double t = 2 * (fp - 2 * fret + fptt) * a * a - del * b * b;
      if (t < 0) {
        linmin(p, xit, fret, false);
        if (ibig > 0) xi.SetCol(ibig, xit);
      }
    }
  }
}

long double TMinMax::frprmn(bool polakRibiere) {
  TvectorReal p;
  CopiarValores(FFuncion->Parametros, p);
  const int n = p.Count();
  TvectorReal xi;
  TvectorReal g;
  TvectorReal h;
  long double fp = Funcion(p);
  Gradiente(p, xi);
  g.dim(n);
  h.dim(n);
  for (int j = 1; j <= n; ++j) {
    g.Setvalue(j, -xi.Getvalue(j));
    h.Setvalue(j, g.Getvalue(j));
    xi.Setvalue(j, g.Getvalue(j));
  }
  // The first line search runs along the unit steepest descent, whatever the gradient's
  // scale. g and h keep the gradient's own length: the next conjugate direction weighs h by
  // a ratio of squared gradient lengths, which a unit g would throw off (Fletcher-Reeves
  // then stops short of the minimum of a plain quadratic).
  xi.Normalizar();
  long double fret = fp;
  setniter(0);
  for (int its = 1; its <= fnmaxiter; ++its) {
    setniter(its);
    linmin(p, xi, fret, true);
    if (2 * std::fabs(fret - fp) <= ftol * (std::fabs(fret) + std::fabs(fp) + kEpsilonGradiente))
      break;
    fp = Funcion(p);
    Gradiente(p, xi);
    long double gg = 0;
    long double dgg = 0;
    for (int j = 1; j <= n; ++j) {
      const long double gj = g.Getvalue(j);
      const long double xj = xi.Getvalue(j);
      gg += gj * gj;
      dgg += polakRibiere ? (xj + gj) * xj : xj * xj;
    }
    if (gg == 0) break;
    const long double gam = dgg / gg;
    for (int j = 1; j <= n; ++j) {
      g.Setvalue(j, -xi.Getvalue(j));
      h.Setvalue(j, static_cast<double>(g.Getvalue(j) + gam * h.Getvalue(j)));
      xi.Setvalue(j, h.Getvalue(j));
    }
  }
  CopiarValores(p, FFuncion->Parametros);
  return fret;
}

void TMinMax::linmin(TvectorReal& p, TvectorReal& xi, long double& fret, bool conDerivadas) {
  ncom = p.Count();
  CopiarValores(p, pcom);
  CopiarValores(xi, xicom);
  double ax = 0;
  double xx = 1;
  double bx = 2;
  double fa = 0;
  double fx = 0;
  double fb = 0;
  mnbrak(ax, xx, bx, fa, fx, fb);
  double xmin = 0;
  fret = conDerivadas ? dbrent(ax, xx, bx, kToleranciaDeLinea, xmin)
                      : brent(ax, xx, bx, kToleranciaDeLinea, xmin);
  for (int j = 1; j <= ncom; ++j) {
    xi.Setvalue(j, xi.Getvalue(j) * xmin);
    p.Setvalue(j, p.Getvalue(j) + xi.Getvalue(j));
  }
}

void TMinMax::PuntoDeLaLinea(double x, TvectorReal& punto) const {
  punto.dim(ncom);
  for (int j = 1; j <= ncom; ++j) punto.Setvalue(j, pcom.Getvalue(j) + x * xicom.Getvalue(j));
}

double TMinMax::func(double x) {
  TvectorReal punto;
  PuntoDeLaLinea(x, punto);
  return static_cast<double>(Funcion(punto));
}

double TMinMax::dfunc(double x) {
  TvectorReal punto;
  PuntoDeLaLinea(x, punto);
  TvectorReal g;
  Gradiente(punto, g);
  long double d = 0;
  for (int j = 1; j <= ncom; ++j) d += static_cast<long double>(g.Getvalue(j)) * xicom.Getvalue(j);
  return static_cast<double>(d);
}

void TMinMax::mnbrak(double& ax, double& bx, double& cx, double& fa, double& fb, double& fc) {
  fa = func(ax);
  fb = func(bx);
  if (fb > fa) {
    std::swap(ax, bx);
    std::swap(fa, fb);
  }
  cx = bx + kDorado * (bx - ax);
  fc = func(cx);
  while (fb > fc) {
    const double r = (bx - ax) * (fb - fc);
    const double q = (bx - cx) * (fb - fa);
    double u = bx - ((bx - cx) * q - (bx - ax) * r) /
                        (2 * Signo(std::max(std::fabs(q - r), kDivisionMinima), q - r));
    const double ulim = bx + kLimiteParabolico * (cx - bx);
    double fu = 0;
    if ((bx - u) * (u - cx) > 0) {
      fu = func(u);
      if (fu < fc) {
        ax = bx;
        bx = u;
        fa = fb;
        fb = fu;
        return;
      }
      if (fu > fb) {
        cx = u;
        fc = fu;
        return;
      }
      u = cx + kDorado * (cx - bx);
      fu = func(u);
    } else if ((cx - u) * (u - ulim) > 0) {
      fu = func(u);
      if (fu < fc) {
        bx = cx;
        cx = u;
        u = cx + kDorado * (cx - bx);
        fb = fc;
        fc = fu;
        fu = func(u);
      }
    } else if ((u - ulim) * (ulim - cx) >= 0) {
      u = ulim;
      fu = func(u);
    } else {
      u = cx + kDorado * (cx - bx);
      fu = func(u);
    }
    ax = bx;
    bx = cx;
    cx = u;
    fa = fb;
    fb = fc;
    fc = fu;
  }
}

double TMinMax::brent(double ax, double bx, double cx, double tol, double& xmin) {
  double a = std::min(ax, cx);
  double b = std::max(ax, cx);
  double x = bx;
  double w = bx;
  double v = bx;
  double fx = func(x);
  double fw = fx;
  double fv = fx;
  double d = 0;
  double e = 0;
  for (int iter = 1; iter <= kIteracionesDeBrent; ++iter) {
    const double xm = 0.5 * (a + b);
    const double tol1 = tol * std::fabs(x) + kCeroAbsoluto;
    const double tol2 = 2 * tol1;
    if (std::fabs(x - xm) <= tol2 - 0.5 * (b - a)) break;
    bool dorada = true;
    if (std::fabs(e) > tol1) {
      const double r = (x - w) * (fx - fv);
      double q = (x - v) * (fx - fw);
      double p = (x - v) * q - (x - w) * r;
      q = 2 * (q - r);
      if (q > 0) p = -p;
      q = std::fabs(q);
      const double etemp = e;
      e = d;
      if (!(std::fabs(p) >= std::fabs(0.5 * q * etemp) || p <= q * (a - x) || p >= q * (b - x))) {
        d = p / q;
        const double u = x + d;
        if (u - a < tol2 || b - u < tol2) d = Signo(tol1, xm - x);
        dorada = false;
      }
    }
    if (dorada) {
      e = x >= xm ? a - x : b - x;
      d = kSeccionDorada * e;
    }
    const double u = std::fabs(d) >= tol1 ? x + d : x + Signo(tol1, d);
    const double fu = func(u);
    if (fu <= fx) {
      if (u >= x) {
        a = x;
      } else {
        b = x;
      }
      v = w;
      w = x;
      x = u;
      fv = fw;
      fw = fx;
      fx = fu;
    } else {
      if (u < x) {
        a = u;
      } else {
        b = u;
      }
      if (fu <= fw || w == x) {
        v = w;
        w = u;
        fv = fw;
        fw = fu;
      } else if (fu <= fv || v == x || v == w) {
        v = u;
        fv = fu;
      }
    }
  }
  xmin = x;
  return fx;
}

double TMinMax::dbrent(double ax, double bx, double cx, double tol, double& xmin) {
  double a = std::min(ax, cx);
  double b = std::max(ax, cx);
  double x = bx;
  double w = bx;
  double v = bx;
  double fx = func(x);
  double fw = fx;
  double fv = fx;
  double dx = dfunc(x);
  double dw = dx;
  double dv = dx;
  double d = 0;
  double e = 0;
  for (int iter = 1; iter <= fnmaxiter; ++iter) {
    const double xm = 0.5 * (a + b);
    const double tol1 = tol * std::fabs(x) + kCeroAbsoluto;
    const double tol2 = 2 * tol1;
    if (std::fabs(x - xm) <= tol2 - 0.5 * (b - a)) break;
    bool biseccion = true;
    if (std::fabs(e) > tol1) {
      double d1 = 2 * (b - a);
      double d2 = d1;
      if (dw != dx) d1 = (w - x) * dx / (dx - dw);
      if (dv != dx) d2 = (v - x) * dx / (dx - dv);
      const double u1 = x + d1;
      const double u2 = x + d2;
      const bool ok1 = (a - u1) * (u1 - b) > 0 && dx * d1 <= 0;
      const bool ok2 = (a - u2) * (u2 - b) > 0 && dx * d2 <= 0;
      const double olde = e;
      e = d;
      if (ok1 || ok2) {
        if (ok1 && ok2) {
          d = std::fabs(d1) < std::fabs(d2) ? d1 : d2;
        } else {
          d = ok1 ? d1 : d2;
        }
        if (std::fabs(d) <= std::fabs(0.5 * olde)) {
          const double u = x + d;
          if (u - a < tol2 || b - u < tol2) d = Signo(tol1, xm - x);
          biseccion = false;
        }
      }
    }
    if (biseccion) {
      e = dx >= 0 ? a - x : b - x;
      d = 0.5 * e;
    }
    double u = 0;
    double fu = 0;
    if (std::fabs(d) >= tol1) {
      u = x + d;
      fu = func(u);
    } else {
      u = x + Signo(tol1, d);
      fu = func(u);
      // The minimum step goes uphill: x is the minimum to the tolerance.
      if (fu > fx) break;
    }
    const double du = dfunc(u);
    if (fu <= fx) {
      if (u >= x) {
        a = x;
      } else {
        b = x;
      }
      v = w;
      fv = fw;
      dv = dw;
      w = x;
      fw = fx;
      dw = dx;
      x = u;
      fx = fu;
      dx = du;
    } else {
      if (u < x) {
        a = u;
      } else {
        b = u;
      }
      if (fu <= fw || w == x) {
        v = w;
        fv = fw;
        dv = dw;
        w = u;
        fw = fu;
        dw = du;
      } else if (fu < fv || v == x || v == w) {
        v = u;
        fv = fu;
        dv = du;
      }
    }
  }
  xmin = x;
  return fx;
}

}  // namespace corvana

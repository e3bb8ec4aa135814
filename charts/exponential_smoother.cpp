/*
 * Smooths column 1 of the prepared matrix into column 3 by the method that tipo picks; method 3
 * also puts its trend in column 4. The first two methods run Suavizar once or twice, the third has
 * its own loop in execute. Ponderar carries a missing value on into the results after it.
 */
#include "charts/exponential_smoother.h"

#include "core/missing_value.h"
#include "core/services/progress_window.h"
#include "texts/charts.h"

namespace corvana {

namespace {

// w a + (1 - w) b, missing when either term is.
double Ponderar(double w, double a, double b) {
  return EsValido(a) && EsValido(b) ? w * a + (1 - w) * b : MissingValue;
}

// The recursion s_1 = alfa x_1, s_t = alfa x_t + (1 - alfa) s_(t-1), from x into s (which may
// be x itself), moving the bar one step per value.
void Suavizar(const TvectorReal& x, double alfa, TvectorReal& s, TBarradeProgreso& barra) {
  // Needs at least one value. x is read at t before s is written there, and the last result
  // travels in anterior, so one vector can serve as both.
  const int n = x.Count();
  double anterior = EsValido(x.Getvalue(1)) ? alfa * x.Getvalue(1) : MissingValue;
  s.Setvalue(1, anterior);
  barra.next();
  for (int t = 2; t <= n; ++t) {
    anterior = Ponderar(alfa, x.Getvalue(t), anterior);
    s.Setvalue(t, anterior);
    barra.next();
  }
}

}  // namespace

void TExponencialSmooth::execute() {
  if (!PrepararDatos()) return;
  TStatMatrix& m = *Data;
  const int n = m.GetRows();
  if (n < 1) return;
  const TvectorReal& y = m.GetCol(1);
  TvectorReal& s = m.GetCol(3);
  TBarradeProgreso barra;
  barra.setCaption(std::string(TextoDe(Texto::Suavizando)));
  barra.setmax(tipo == 2 ? 2 * n : n);
  barra.Show();
  switch (tipo) {
    case 1:
      Suavizar(y, alfa, s, barra);
      break;
    case 2:
      Suavizar(y, alfa, s, barra);
      // With alfa 0.5 and Y values 10, 20 the first run leaves 5, 12.5 and this one turns them
      // into 2.5, 7.5.
      Suavizar(s, alfa, s, barra);
      break;
    case 3: {
      ColumnaFaltante(4);
      TvectorReal& tendencia = m.GetCol(4);
      if (n >= 2) {
        const double y1 = y.Getvalue(1);
        double nivel = y.Getvalue(2);
        double b = EsValido(y1) && EsValido(nivel) ? nivel - y1 : MissingValue;
        s.Setvalue(2, nivel);
        tendencia.Setvalue(2, b);
        for (int t = 3; t <= n; ++t) {
          const double previo = nivel;
          // Here alfa weighs the forecast and not the new value. With 10, 12, 15 and both weights
          // 0.5, row 2 has level 12 and trend 2; row 3 gets 0.5 * 14 + 0.5 * 15 = 14.5 and trend
          // 0.5 * 2 + 0.5 * 2.5 = 2.25.
          nivel = EsValido(b) ? Ponderar(alfa, nivel + b, y.Getvalue(t)) : MissingValue;
          b = EsValido(nivel) ? Ponderar(gama, b, nivel - previo) : MissingValue;
          s.Setvalue(t, nivel);
          tendencia.Setvalue(t, b);
          barra.setposicion(t);
        }
      }
      break;
    }
    default:
      s.Setvalue(1, EsValido(y.Getvalue(1)) ? alfa * y.Getvalue(1) : MissingValue);
      break;
  }
  m.ResetearFlags();
  barra.cerrar();
}

}  // namespace corvana

#include "charts/moving_smoother.h"

#include <algorithm>
#include <span>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "charts/smoother_rows.h"
#include "core/missing_value.h"
#include "core/services/progress_window.h"
#include "texts/charts.h"

namespace corvana {

namespace {

// Inline in every window loop, where a call would cost as much as the comparisons.
[[gnu::always_inline]] inline double MedianaDeTres(double a, double b, double c) {
  return std::max(std::min(a, b), std::min(std::max(a, b), c));
}

// The middle of five: the middle of e and of the two inner values of the pairs (a, b), (c, d).
[[gnu::always_inline]] inline double MedianaDeCinco(double a, double b, double c, double d,
                                                    double e) {
  return MedianaDeTres(e, std::max(std::min(a, b), std::min(c, d)),
                       std::min(std::max(a, b), std::max(c, d)));
}

// The statistics of the mean and the median on a window's values (missing ones included), in
// the arithmetic of TvectorReal's, so that a million windows build no vector.
double MediaDe(std::span<double> valores) {
  // As TvectorReal::Media: a double sum in the order of the values, divided in long double.
  double suma = 0;
  int n = 0;
  for (const double y : valores) {
    if (!EsValido(y)) continue;
    suma += y;
    ++n;
  }
  if (n == 0) return MissingValue;
  return static_cast<double>(static_cast<long double>(suma) / n);
}

// The median of valid values by a selection, out of line: the windows of 3 and 5 seldom
// need it.
[[gnu::noinline]] double MedianaPorSeleccion(std::span<double> valores) {
  const auto n = static_cast<std::ptrdiff_t>(valores.size());
  const auto medio = valores.begin() + (n / 2 + n % 2 - 1);
  std::nth_element(valores.begin(), medio, valores.end());
  if (n % 2 == 1) return *medio;
  return (*medio + *std::min_element(medio + 1, valores.end())) / 2;
}

double MedianaDe(std::span<double> valores) {
  // As TvectorReal::Mediana: the value at rank ceil(n/2) of the valid values, with n even
  // the mean with the next one; a selection in the buffer, which the next window refills.
  const auto fin =
      std::remove_if(valores.begin(), valores.end(), [](double y) { return !EsValido(y); });
  const auto n = fin - valores.begin();
  if (n == 0) return MissingValue;
  // The windows of 3 and 5, the usual ones, by comparisons without a selection. Of tied
  // values the selection may pick another one, which only shows for a zero, whose sign it
  // decides: the selection then decides it here too.
  if (n == 3 || n == 5) {
    const double m =
        n == 3 ? MedianaDeTres(valores[0], valores[1], valores[2])
               : MedianaDeCinco(valores[0], valores[1], valores[2], valores[3], valores[4]);
    if (m != 0) return m;
  }
  return MedianaPorSeleccion(valores.first(static_cast<std::size_t>(n)));
}

// The median of rows taken as they lie, all valid: that of 3 or 5 by comparisons on them in
// place, any other as MedianaDe gives it, on a copy in a buffer that the next window reuses.
[[gnu::always_inline]] inline double MedianaDeFilas(std::span<const double> y,
                                                    std::vector<double>& copia) {
  if (y.size() == 5) return MedianaDeCinco(y[0], y[1], y[2], y[3], y[4]);
  if (y.size() == 3) return MedianaDeTres(y[0], y[1], y[2]);
  copia.assign(y.begin(), y.end());
  return MedianaDe(copia);
}

// On rows sorted by X, all usable, the walk from row i takes rows i - h .. i + h and no more
// when the h-th on the left comes before the (h + 1)-th on the right (the left one first at
// equal distances), the h-th on the right before the (h + 1)-th on the left, and the next
// row on the right is not tied with x_i (nor then the one on the left). Rows i - h - 1 and
// i + h + 1 exist. h is an int or, for the usual windows, a constant of the compiler's.
template <class H>
[[gnu::always_inline]] inline bool VentanaSimetrica(std::span<const double> x, int i, H h) {
  const double xi = x[static_cast<std::size_t>(i)];
  const double derecha = x[static_cast<std::size_t>(i + h + 1)] - xi;
  return xi - x[static_cast<std::size_t>(i - h)] <= derecha &&
         x[static_cast<std::size_t>(i + h)] - xi < xi - x[static_cast<std::size_t>(i - h - 1)] &&
         derecha > 0;
}

// The mean of a window that spans rows i - h .. i + h (VentanaSimetrica), summed as MediaDe
// sums the walk's values: row i, then the nearer of the next rows on the two sides, the left
// one at equal distances. What VentanaSimetrica asks makes the walk turn to the other side
// once a side has given its h rows, so the steps need not count them.
template <class H>
[[gnu::always_inline]] inline double MediaDeFilas(std::span<const double> x,
                                                  std::span<const double> y, int i, H h) {
  const double xi = x[static_cast<std::size_t>(i)];
  double suma = 0;
  suma += y[static_cast<std::size_t>(i)];
  auto izq = static_cast<std::size_t>(i - 1);
  auto der = static_cast<std::size_t>(i + 1);
  for (int paso = 0; paso < 2 * h; ++paso) {
    if (xi - x[izq] <= x[der] - xi) {
      suma += y[izq--];
    } else {
      suma += y[der++];
    }
  }
  return static_cast<double>(static_cast<long double>(suma) / (2 * h + 1));
}

// From row i on, the rows up to fin - 1 whose windows span rows i - h .. i + h take the
// statistic that deLasFilas(x, y, i, h, valor) gives on those rows, until one that the walk
// must take: its index is returned (fin when there is none). Out of line, so that its loop
// keeps its values in registers, away from those of the walk.
template <class H, class DeLasFilas>
[[gnu::noinline]] int PorLasFilas(const TFilasSuavizador& filas, int i, int fin, H h,
                                  std::span<double> suavizada, DeLasFilas& deLasFilas) {
  const std::span<const double> x = filas.X();
  const std::span<const double> y = filas.Y();
  for (; i < fin; ++i) {
    double valor;
    if (!VentanaSimetrica(x, i, h) || !deLasFilas(x, y, i, h, valor)) break;
    suavizada[static_cast<std::size_t>(i)] = valor;
  }
  return i;
}

// Runs tramo(desde, hasta) over the positions primera..ultima of the bar, a stretch at a time,
// and moves the bar at the end of each stretch. The stretches end at the positions the bar
// shows, so that it shows the same ones as when moved row by row, without a call a row.
template <class Tramo>
void PorTramos(TBarradeProgreso& barra, int primera, int ultima, Tramo&& tramo) {
  const long long paso = barra.PasoDeRefresco();
  for (long long desde = primera; desde <= ultima;) {
    const auto hasta =
        static_cast<int>(std::min<long long>(ultima, (desde + paso - 1) / paso * paso));
    tramo(static_cast<int>(desde), hasta);
    barra.setposicion(hasta);
    desde = hasta + 1LL;
  }
}

}  // namespace

TMovilSmooth::TMovilSmooth() { Data = &propia_; }

double TMovilSmooth::LaFuncion(const TvectorReal&) const { return MissingValue; }

double TMovilSmooth::DeLaVentana(std::span<double> valores) const {
  TvectorReal ventana;
  ventana.dim(static_cast<int>(valores.size()));
  for (std::size_t k = 0; k < valores.size(); ++k)
    ventana.Setvalue(static_cast<int>(k) + 1, valores[k]);
  return LaFuncion(ventana);
}

void TMovilSmooth::execute() {
  Suavizar([this](std::span<double> valores) { return DeLaVentana(valores); }, nullptr);
}

template <class Estadistico, class DeLasFilas>
void TMovilSmooth::Suavizar(Estadistico&& deLaVentana, DeLasFilas&& deLasFilas) {
  if (!PrepararDatos()) return;
  const TFilasSuavizador filas(*Data, TodasUtiles());
  const int n = filas.n();
  // It counts the rows without being shown: the windows are quick.
  TBarradeProgreso barra;
  barra.setCaption(std::string(TextoDe(Texto::Suavizando)));
  barra.setmax(n);
  // Written through the column's array, with the matrix told once at the end.
  const std::span<double> suavizada = Data->Valores(3);
  // One buffer for all the windows, as long as the longest; each row refills it.
  std::vector<double> ventana;
  if (centrada) {
    const int p = 2 * std::max(periodo / 2, 1) + 1;
    const int h = p / 2;
    // Beyond p values a window takes only rows tied with x_i, among 2p - 1 candidates.
    ventana.resize(static_cast<std::size_t>(std::min<long long>(2LL * p - 1, n)));
    const auto porElRecorrido = [&](int i) {
      std::size_t tomados = 0;
      RecorrerVecinos(filas, i, std::max(i - p + 1, 0), std::min(i + p - 1, n - 1),
                      [&](int, double d, double y) {
                        if (tomados >= static_cast<std::size_t>(p) && d > 0) return false;
                        ventana[tomados++] = y;
                        return true;
                      });
      suavizada[static_cast<std::size_t>(i)] = deLaVentana(std::span(ventana).first(tomados));
    };
    PorTramos(barra, 1, n, [&](int desde, int hasta) {
      int i = desde - 1;
      if (!filas.TodasUtiles()) {
        for (; i < hasta; ++i)
          if (filas.Util(i)) porElRecorrido(i);
        return;
      }
      if constexpr (!std::is_null_pointer_v<std::remove_cvref_t<DeLasFilas>>) {
        // Rows h + 1 .. n - h - 2 have a row beyond each end of rows i - h .. i + h.
        for (; i <= h && i < hasta; ++i) porElRecorrido(i);
        const int fin = std::min(hasta, n - h - 1);
        while (i < fin) {
          // The windows of 3 and 5, the usual ones, with h a constant.
          if (h == 1) {
            i = PorLasFilas(filas, i, fin, std::integral_constant<int, 1>(), suavizada, deLasFilas);
          } else if (h == 2) {
            i = PorLasFilas(filas, i, fin, std::integral_constant<int, 2>(), suavizada, deLasFilas);
          } else {
            i = PorLasFilas(filas, i, fin, h, suavizada, deLasFilas);
          }
          if (i < fin) porElRecorrido(i++);
        }
      }
      for (; i < hasta; ++i) porElRecorrido(i);
    });
  } else {
    const int largo = std::clamp(periodo, 0, n);
    ventana.resize(static_cast<std::size_t>(largo));
    PorTramos(barra, std::max(periodo, 1), n, [&](int desde, int hasta) {
      for (int i = desde; i <= hasta; ++i) {
        std::copy(filas.Y().begin() + (i - largo), filas.Y().begin() + i, ventana.begin());
        suavizada[static_cast<std::size_t>(i - 1)] = deLaVentana(std::span(ventana));
      }
    });
  }
  Data->ResetearFlags();
}

double TMediaMovilSmooth::LaFuncion(const TvectorReal& ventana) const { return ventana.Media(); }

double TMediaMovilSmooth::DeLaVentana(std::span<double> valores) const { return MediaDe(valores); }

void TMediaMovilSmooth::execute() {
  // A class derived from this one may give its windows another statistic: only the mean
  // itself runs its statistic inline.
  if (typeid(*this) != typeid(TMediaMovilSmooth)) {
    TMovilSmooth::execute();
    return;
  }
  Suavizar([](std::span<double> valores) { return MediaDe(valores); },
           [](std::span<const double> x, std::span<const double> y, int i, auto h, double& media) {
             media = MediaDeFilas(x, y, i, h);
             return true;
           });
}

double TMedianaMovilSmooth::LaFuncion(const TvectorReal& ventana) const {
  return ventana.Mediana();
}

double TMedianaMovilSmooth::DeLaVentana(std::span<double> valores) const {
  return MedianaDe(valores);
}

void TMedianaMovilSmooth::execute() {
  if (typeid(*this) != typeid(TMedianaMovilSmooth)) {
    TMovilSmooth::execute();
    return;
  }
  std::vector<double> copia;
  Suavizar(
      [](std::span<double> valores) { return MedianaDe(valores); },
      [&copia](std::span<const double>, std::span<const double> y, int i, auto h, double& mediana) {
        mediana = MedianaDeFilas(
            y.subspan(static_cast<std::size_t>(i - h), static_cast<std::size_t>(2 * h + 1)), copia);
        // A zero, whose sign the order of the values decides, is taken in the walk's order.
        return mediana != 0;
      });
}

}  // namespace corvana

#include "charts/moving_smoother.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <typeinfo>
#include <vector>

#include "charts/smoother_rows.h"
#include "core/missing_value.h"
#include "core/resource_strings.h"
#include "core/services/progress_window.h"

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
// place, any other as MedianaDe gives it, on a copy in the window's buffer.
double MedianaDeFilas(std::span<const double> y, std::span<double> buffer) {
  if (y.size() == 5) return MedianaDeCinco(y[0], y[1], y[2], y[3], y[4]);
  if (y.size() == 3) return MedianaDeTres(y[0], y[1], y[2]);
  std::copy(y.begin(), y.end(), buffer.begin());
  return MedianaDe(buffer.first(y.size()));
}

// On rows sorted by X, all usable, the walk from row i takes rows i - h .. i + h and no more
// when the h-th on the left comes before the (h + 1)-th on the right (the left one first at
// equal distances), the h-th on the right before the (h + 1)-th on the left, and the next
// row on the right is not tied with x_i (nor then the one on the left). Rows i - h - 1 and
// i + h + 1 exist.
bool VentanaSimetrica(const TFilasSuavizador& filas, int i, int h) {
  const double xi = filas.X(i);
  const double derecha = filas.X(i + h + 1) - xi;
  return xi - filas.X(i - h) <= derecha && filas.X(i + h) - xi < xi - filas.X(i - h - 1) &&
         derecha > 0;
}

// Runs tramo(desde, hasta) over the positions primera..ultima of the bar, a stretch at a time,
// and moves the bar at the end of each stretch. The bar shows a position only every step below
// a range of 100, else at the multiples of its step, about 5 % of the range: the stretches end
// there, so that it shows the same positions as when moved row by row, without a call a row.
template <class Tramo>
void PorTramos(TBarradeProgreso& barra, int primera, int ultima, Tramo&& tramo) {
  const long long paso =
      barra.max() < 100 ? 1 : std::max(static_cast<long long>(std::nearbyint(barra.max() / 20.0)), 1LL);
  for (long long desde = primera; desde <= ultima;) {
    const auto hasta = static_cast<int>(std::min<long long>(ultima, (desde + paso - 1) / paso * paso));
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
  Suavizar<false>([this](std::span<double> valores) { return DeLaVentana(valores); });
}

template <bool sinOrden, class Estadistico>
void TMovilSmooth::Suavizar(Estadistico&& deLaVentana) {
  if (!PrepararDatos()) return;
  const TFilasSuavizador filas(*Data, TodasUtiles());
  const int n = filas.n();
  const bool todasUtiles = filas.TodasUtiles();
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
    PorTramos(barra, 1, n, [&](int desde, int hasta) {
      for (int i = desde - 1; i < hasta; ++i) {
        if (!todasUtiles && !filas.Util(i)) continue;
        if constexpr (sinOrden) {
          if (todasUtiles && i > h && i + h + 1 < n && VentanaSimetrica(filas, i, h)) {
            const double m = MedianaDeFilas(
                filas.Y().subspan(static_cast<std::size_t>(i - h), static_cast<std::size_t>(p)),
                ventana);
            // A zero, whose sign the order of the values decides, is taken again in the walk's.
            if (m != 0) {
              suavizada[static_cast<std::size_t>(i)] = m;
              continue;
            }
          }
        }
        std::size_t tomados = 0;
        RecorrerVecinos(filas, i, std::max(i - p + 1, 0), std::min(i + p - 1, n - 1),
                        [&](int, double d, double y) {
                          if (tomados >= static_cast<std::size_t>(p) && d > 0) return false;
                          ventana[tomados++] = y;
                          return true;
                        });
        suavizada[static_cast<std::size_t>(i)] = deLaVentana(std::span(ventana).first(tomados));
      }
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
  Suavizar<false>([](std::span<double> valores) { return MediaDe(valores); });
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
  Suavizar<true>([](std::span<double> valores) { return MedianaDe(valores); });
}

}  // namespace corvana

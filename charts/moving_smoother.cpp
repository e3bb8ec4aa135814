#include "charts/moving_smoother.h"

#include <algorithm>

#include "charts/smoother_rows.h"
#include "core/missing_value.h"
#include "core/resource_strings.h"
#include "core/services/progress_window.h"

namespace corvana {

TMovilSmooth::TMovilSmooth() { Data = &propia_; }

double TMovilSmooth::LaFuncion(const TvectorReal&) const { return MissingValue; }

double TMovilSmooth::DeLaVentana(std::vector<double>& valores) const {
  TvectorReal ventana;
  ventana.dim(static_cast<int>(valores.size()));
  for (std::size_t k = 0; k < valores.size(); ++k)
    ventana.Setvalue(static_cast<int>(k) + 1, valores[k]);
  return LaFuncion(ventana);
}

void TMovilSmooth::execute() {
  if (!PrepararDatos()) return;
  const TFilasSuavizador filas(*Data);
  const int n = filas.n();
  // It counts the rows without being shown: the windows are quick.
  TBarradeProgreso barra;
  barra.setCaption(std::string(TextoDe(Texto::Suavizando)));
  barra.setmax(n);
  TvectorReal& suavizada = Data->GetCol(3);
  // One buffer for all the windows: each row refills it.
  std::vector<double> ventana;
  if (centrada) {
    const int p = 2 * std::max(periodo / 2, 1) + 1;
    for (int i = 0; i < n; ++i) {
      barra.setposicion(i + 1);
      if (!filas.Util(i)) continue;
      ventana.clear();
      RecorrerVecinos(filas, i, std::max(i - p + 1, 0), std::min(i + p - 1, n - 1),
                      [&](int, double d, double y) {
                        if (static_cast<int>(ventana.size()) >= p && d > 0) return false;
                        ventana.push_back(y);
                        return true;
                      });
      suavizada.Setvalue(i + 1, DeLaVentana(ventana));
    }
  } else {
    for (int i = std::max(periodo, 1); i <= n; ++i) {
      barra.setposicion(i);
      ventana.clear();
      for (int k = i - periodo + 1; k <= i; ++k) ventana.push_back(filas.Y(k - 1));
      suavizada.Setvalue(i, DeLaVentana(ventana));
    }
  }
  Data->ResetearFlags();
}

double TMediaMovilSmooth::LaFuncion(const TvectorReal& ventana) const { return ventana.Media(); }

double TMediaMovilSmooth::DeLaVentana(std::vector<double>& valores) const {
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

double TMedianaMovilSmooth::LaFuncion(const TvectorReal& ventana) const {
  return ventana.Mediana();
}

double TMedianaMovilSmooth::DeLaVentana(std::vector<double>& valores) const {
  // As TvectorReal::Mediana: the value at rank ceil(n/2) of the valid values, with n even
  // the mean with the next one; a selection in the buffer, which the next window refills.
  const auto fin =
      std::remove_if(valores.begin(), valores.end(), [](double y) { return !EsValido(y); });
  const auto n = fin - valores.begin();
  if (n == 0) return MissingValue;
  const auto medio = valores.begin() + (n / 2 + n % 2 - 1);
  std::nth_element(valores.begin(), medio, fin);
  if (n % 2 == 1) return *medio;
  return (*medio + *std::min_element(medio + 1, fin)) / 2;
}

}  // namespace corvana

#include "charts/moving_smoother.h"

#include <algorithm>

#include "charts/smoother_rows.h"
#include "core/missing_value.h"
#include "core/resource_strings.h"
#include "core/services/progress_window.h"

namespace corvana {

TMovilSmooth::TMovilSmooth() { Data = &propia_; }

double TMovilSmooth::LaFuncion(const TvectorReal&) const { return MissingValue; }

void TMovilSmooth::execute() {
  if (!PrepararDatos()) return;
  const TFilasSuavizador filas(*Data);
  const int n = filas.n();
  // It counts the rows without being shown: the windows are quick.
  TBarradeProgreso barra;
  barra.setCaption(std::string(TextoDe(Texto::Suavizando)));
  barra.setmax(n);
  TvectorReal& suavizada = Data->GetCol(3);
  TvectorReal ventana;
  if (centrada) {
    const int p = 2 * std::max(periodo / 2, 1) + 1;
    for (int i = 0; i < n; ++i) {
      barra.setposicion(i + 1);
      if (!filas.Util(i)) continue;
      ventana.dim(0);
      int tomados = 0;
      RecorrerVecinos(filas, i, std::max(i - p + 1, 0), std::min(i + p - 1, n - 1),
                      [&](int, double d, double y) {
                        if (tomados >= p && d > 0) return false;
                        ventana.Setvalue(++tomados, y);
                        return true;
                      });
      suavizada.Setvalue(i + 1, LaFuncion(ventana));
    }
  } else {
    for (int i = std::max(periodo, 1); i <= n; ++i) {
      barra.setposicion(i);
      ventana.dim(0);
      for (int k = i - periodo + 1; k <= i; ++k) ventana.Setvalue(k - i + periodo, filas.Y(k - 1));
      suavizada.Setvalue(i, LaFuncion(ventana));
    }
  }
  Data->ResetearFlags();
}

double TMediaMovilSmooth::LaFuncion(const TvectorReal& ventana) const { return ventana.Media(); }

double TMedianaMovilSmooth::LaFuncion(const TvectorReal& ventana) const {
  return ventana.Mediana();
}

}  // namespace corvana

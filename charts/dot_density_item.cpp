// A dot-density item: a column of dots per distinct value, side by side around the item's X.
#include <cmath>
#include <map>
#include <string>

#include "charts/axis.h"
#include "charts/item_kinds.h"
#include "charts/series.h"
#include "core/missing_value.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/number_text.h"

namespace corvana {

TDotDensityplotItem::TDotDensityplotItem(TSerie* serie) : TItemGrafico(serie) {
  Tipo = stDotDensityplot;
}

void TDotDensityplotItem::Show(TCanvas& canvas) {
  // Values count as equal when the Y axis writes them alike.
  const int decimales = EjeY().LaEscala->GetDecimales();
  const char separador = MisFormatingSettings.DecimalSeparator;
  std::map<std::string, int> cuentas;
  for (int i = 1; i <= FDatos.Count(); ++i) {
    const double v = FDatos.Getvalue(i);
    if (EsValido(v)) ++cuentas[RtlFormat::EscribirFijo(v, decimales, separador)];
  }
  const int s = GetSize();
  const int h = s / 2;
  const int e = h == 0 ? 1 : 0;
  const double x = getxx();
  for (const auto& [texto, n] : cuentas) {
    const TPoint p = FitToCoord(x, StrToFloat(texto));
    const int o = static_cast<int>(std::trunc(n * (s + 1) / 2.0 - s / 2.0));
    for (int j = 1; j <= n; ++j) {
      const int centro = p.X - o + (j - 1) * (s + 1);
      cuerpo.marco = {centro - h, p.Y - h, centro + h - e, p.Y + h - e};
      cuerpo.Show(canvas);
    }
  }
}

}  // namespace corvana

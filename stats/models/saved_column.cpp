#include "stats/models/saved_column.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

#include "core/missing_value.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "data/table/label_text.h"

namespace corvana {

int ColumnaParaGuardar(TGrilla& tabla, const std::string& etiqueta, bool sobrescribir) {
  const std::string nombre = PrimerosCaracteres(etiqueta, tabla.LongMaxNombreDeColumnas);
  if (sobrescribir) {
    const int j = tabla.IndiceDe(nombre, 2);
    if (j >= 1) return j;
  }
  tabla.AgregarColumna(tdReal);
  const int j = tabla.LeerNroCampos();
  tabla.GrabarEtiqueta(j, nombre);
  return j;
}

void GrabarCeldaGuardada(TGrilla& tabla, int registro, int columna, double x) {
  tabla.grabarceldadirecta(
      Row{registro}, Col{columna},
      EsValido(x) ? RtlFormat::EscribirGeneral(x, currentdecimalseparator) : std::string());
}

namespace {

// Below this magnitude the text of 15 significant digits never rounds past the largest
// double, so it always reads back as a number.
constexpr double kMayorQueSeLee = 1e308;

// A value whose text the cell write takes as it is: missing (an empty cell) or a finite
// number that reads back.
bool SeEscribeTalCual(double x) { return !EsValido(x) || std::fabs(x) < kMayorQueSeLee; }

}  // namespace

void GrabarColumnaGuardada(TGrilla& tabla, std::span<const int> registros, int columna,
                           std::span<const double> valores) {
  assert(registros.size() == valores.size() && "one value per record");
  const std::size_t n = std::min(registros.size(), valores.size());
  TColumnaGrilla* c = tabla.LeerColumnas(columna);
  const char separador = currentdecimalseparator;
  // The cell write reads the texts with the regional separator and looks for the current one
  // in them; only while they agree does each text read back as the value written.
  const bool directa =
      n > 0 && c && c->getTipoDato() == tdReal && !tabla.FUndo && !tabla.FOnActualizar &&
      separador == ConfiguracionRegional.DecimalSeparator &&
      std::all_of(registros.begin(), registros.begin() + static_cast<std::ptrdiff_t>(n),
                  [c](int r) { return r >= 1 && r < c->Count(); }) &&
      std::all_of(valores.begin(), valores.begin() + static_cast<std::ptrdiff_t>(n),
                  SeEscribeTalCual);
  if (!directa) {
    for (std::size_t k = 0; k < n; ++k)
      GrabarCeldaGuardada(tabla, registros[k], columna, valores[k]);
    return;
  }
  tabla.SetEditada(true);
  // A real text with a decimal separator sets the column's decimals to 2, as the cell write
  // of each such text does.
  bool conSeparador = false;
  for (std::size_t k = 0; k < n; ++k) {
    const double x = valores[k];
    if (!EsValido(x)) {
      c->SetString(registros[k], {});
      continue;
    }
    const std::string texto = RtlFormat::EscribirGeneral(x, separador);
    conSeparador = conSeparador || texto.find(separador) != std::string::npos;
    c->SetString(registros[k], texto);
  }
  if (conSeparador) c->setDecimales(2);
  c->setcategoriasmodificadas(true);
}

}  // namespace corvana

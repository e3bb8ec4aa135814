/*
 * Finds or adds the table column for saved results and fills it, one cell at a time or many rows
 * in one call. Callers get the column index first and pass it to the writes.
 */
#include "stats/models/saved_column.h"

#include <string>

#include "core/missing_value.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "data/table/grilla.h"
#include "data/table/label_text.h"

namespace corvana {

int ColumnaParaGuardar(TGrilla& tabla, const std::string& etiqueta, bool sobrescribir,
                       TTipoDato tipo) {
  // The cut comes before the search, so a long label still matches the shortened one stored by an
  // earlier save.
  const std::string nombre = PrimerosCaracteres(etiqueta, tabla.LongMaxNombreDeColumnas);
  if (sobrescribir) {
    const int j = tabla.IndiceDe(nombre, 2);
    if (j >= 1) return j;
  }
  tabla.AgregarColumna(tipo);
  const int j = tabla.LeerNroCampos();
  tabla.GrabarEtiqueta(j, nombre);
  return j;
}

void GrabarCeldaGuardada(TGrilla& tabla, int registro, int columna, double x) {
  tabla.grabarceldadirecta(
      Row{registro}, Col{columna},
      EsValido(x) ? RtlFormat::EscribirGeneral(x, currentdecimalseparator) : std::string());
}

void GrabarColumnaGuardada(TGrilla& tabla, std::span<const int> registros, int columna,
                           std::span<const double> valores) {
  tabla.GrabarNumeros(Col{columna}, registros, valores);
}

}  // namespace corvana

/*
 * Copies the results of an enumeration, held row after row in one vector, into a newly opened
 * grid. The grid gets its columns, labels, types and rows first, and only then its cells, while a
 * progress bar counts the rows. The bar is hidden again on both ways out once it has been shown.
 */
#include "stats/sampling/possible_samples_table.h"

#include <exception>
#include <string>
#include <vector>

#include "core/missing_value.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/progress_window.h"
#include "core/ui_services.h"
#include "data/table/grilla.h"
#include "data/window/new_data_table.h"
#include "stats/sampling/all_possible_samples.h"
#include "texts/sampling.h"

namespace corvana {

void EscribirTablaDeMuestras(const TEnumeracionDeMuestras& e, const TOpcionesMuestrasPosibles& o) {
  const int filas = e.Filas();
  const int columnas = e.Columnas();
  // Leaving here avoids opening a table and a progress bar for nothing.
  if (filas == 0) return;
  TBarradeProgreso progreso;
  progreso.setmin(0);
  progreso.setmax(filas);
  progreso.setMostrarCadaTantoPorciento(2);
  progreso.Show();
  const std::string nombre = NombreDeResultado(o.resultado);
  TGrilla* tabla = AbrirTablaNueva(nombre);
  if (!tabla) {
    progreso.Hide();
    return;
  }
  progreso.setCaption(Formatear(Texto::MpGenerandoLaTabla, nombre, std::to_string(filas)));
  try {
    // Starts at 2 because the new table is taken to have its first column already.
    for (int j = 2; j <= columnas; ++j) tabla->AgregarColumna(tdIndefinido);
    // The positions are whole numbers; values and results are reals from the start, so the
    // first cell written does not decide the column's decimals.
    const TTipoDato tipo = o.resultado == TResultadoDeMuestra::Indices ? tdEntero : tdReal;
    for (int j = 1; j <= columnas; ++j) {
      tabla->GrabarEtiqueta(j, EncabezadoDeResultado(o.resultado, j, o.tamanio));
      tabla->GrabarTipoDato(j, tipo);
    }
    // Only the shortfall is added: if 120 rows are needed and 20 exist, 100 are appended.
    if (tabla->LeerNroRegistros() < filas) tabla->AgregarFilas(filas - tabla->LeerNroRegistros());
    const std::vector<double>& E = e.Resultados();
    // k runs on across rows and is never reset: with 3 columns, row 2 starts at E[3]. E must
    // therefore hold filas · columnas entries in row order.
    std::size_t k = 0;
    for (int i = 1; i <= filas; ++i) {
      for (int j = 1; j <= columnas; ++j, ++k) {
        // A missing result leaves its cell unwritten, but k still advances, so later values keep
        // their places.
        const double x = E[k];
        if (EsValido(x))
          tabla->grabarceldadirecta(Row{i}, Col{j},
                                    RtlFormat::EscribirGeneral(x, currentdecimalseparator));
      }
      progreso.setposicion(i);
    }
  } catch (const std::exception& error) {
    Ui().Error(error.what());
  }
  // Also reached after a caught error, so a partly filled table is still shown and the bar still
  // goes away.
  tabla->AjustarAnchoColumnas();
  tabla->show();
  progreso.Hide();
}

}  // namespace corvana

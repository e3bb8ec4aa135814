#include "data/formats/excel_table_writer.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "core/errors.h"
#include "core/platform/whole_file.h"
#include "core/services/color_blend.h"
#include "core/services/file_names.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/number_text.h"
#include "core/services/progress_window.h"
#include "core/ui_services.h"
#include "data/formats/excel_sheet_output.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "data/table/visible_fields.h"
#include "texts/data.h"

namespace corvana {

namespace {

// The fill of a data cell: the row's colour mixed with the column's, then with the cell's.
// Black gets no fill, and neither does white, the colour of a cell without one, which would
// hide the sheet's grid lines.
std::optional<TColor> Relleno(const TGrilla& t, int r, int c) {
  const TColumnaGrilla* columna = t.LeerColumnas(c);
  const TColor colorColumna = columna ? columna->Atributos->color : clWhite;
  const TColor mezcla =
      CombinarColores(CombinarColores(t.GetColorFila(r), colorColumna, 0.6), t.getcolor(r, c), 0.6);
  if (mezcla == 0 || mezcla == clWhite) return std::nullopt;
  return mezcla;
}

// Row 0 (the labels), then the given rows, one sheet row each. The progress window, when there
// is one, follows the rows written.
void EscribirHoja(const TGrilla& t, std::span<const int> filas, HojaDeSalida& hoja,
                  TBarradeProgreso* progreso) {
  CeldaDeSalida celda;
  for (std::size_t f = 0; f <= filas.size(); ++f) {
    const int r = f == 0 ? 0 : filas[f - 1];
    if (progreso) progreso->setposicion(static_cast<int>(f));
    int k = 0;
    for (int c = 1; c <= t.LeerNroCampos(); ++c) {
      if (!t.getvisible(c)) continue;
      celda.fila = static_cast<int>(f);
      celda.columna = k++;
      celda.clase = CeldaDeSalida::Clase::Vacia;
      celda.relleno = r >= 1 ? Relleno(t, r, c) : std::nullopt;
      std::string texto = t.LeerCelda(Row{r}, Col{c});
      if (!texto.empty()) {
        const TTipoDato tipo = t.LeerTipoDato(c);
        std::optional<double> x;
        if (r >= 1 && (tipo == tdEntero || tipo == tdReal))
          x = RtlFormat::TextoAReal(convertirnumeromalescrito(texto), currentdecimalseparator);
        if (x) {
          celda.clase = CeldaDeSalida::Clase::Numero;
          celda.numero = *x;
        } else {
          celda.clase = CeldaDeSalida::Clase::Texto;
          celda.texto = std::move(texto);
        }
      }
      if (celda.clase != CeldaDeSalida::Clase::Vacia || celda.relleno) hoja.Escribir(celda);
    }
  }
}

// Raises ErrorCorvana naming the file when the rows and the visible columns do not fit a sheet
// of ".XLS".
void ComprobarQueCabe(const TGrilla& t, std::size_t filas, const std::string& archivo) {
  if (ExtensionEnMayusculas(archivo) == ".XLS" &&
      (static_cast<long long>(filas) + 1 > FilasMaximasXls ||
       CamposVisibles(t) > ColumnasMaximasXls))
    throw ErrorCorvana(Formatear(Texto::TablaNoCabeEnXls, archivo));
}

// The workbook of the rows, replacing the file atomically; raises ErrorCorvana naming the file
// when it is too large for ".XLS" or cannot be written.
void EscribirLibro(const TGrilla& t, std::span<const int> filas, const std::string& archivo,
                   TBarradeProgreso* progreso) {
  ComprobarQueCabe(t, filas.size(), archivo);
  const bool xls = ExtensionEnMayusculas(archivo) == ".XLS";
  bool escrito = false;
  try {
    escrito = EscribirArchivoAtomicoPorNombre(archivo, [&](const std::string& temporal) {
      std::unique_ptr<HojaDeSalida> hoja = xls ? NuevaHojaXls(temporal) : NuevaHojaXlsx(temporal);
      EscribirHoja(t, filas, *hoja, progreso);
      return hoja->Cerrar();
    });
  } catch (const ErrorCorvana&) {
    escrito = false;
  }
  if (!escrito) throw ErrorCorvana("I/O error: cannot write \"" + archivo + "\"");
}

}  // namespace

bool GuardarTablaXLS(TGrilla& tabla, const std::string& NombreDeLaTabla) {
  std::vector<int> filas(static_cast<std::size_t>(std::max(tabla.LeerNroRegistros(), 0)));
  std::iota(filas.begin(), filas.end(), 1);
  ComprobarQueCabe(tabla, filas.size(), NombreDeLaTabla);
  {
    TBarradeProgreso barradeprogreso;
    barradeprogreso.setmin(0);
    barradeprogreso.setmax(tabla.LeerNroRegistros());
    barradeprogreso.setCaption(Formatear(
        Texto::CargandoTablaExcel,
        std::to_string(static_cast<long long>(tabla.LeerNroRegistros()) * tabla.LeerNroCampos())));
    barradeprogreso.Show();
    try {
      EscribirLibro(tabla, filas, NombreDeLaTabla, &barradeprogreso);
    } catch (...) {
      barradeprogreso.cerrar();
      throw;
    }
    barradeprogreso.cerrar();
  }
  Ui().Informacion(std::string(TextoDe(Texto::FinalDeExportacionExcel)));
  return true;
}

void GuardarFilasComoLibroExcel(const TGrilla& tabla, std::span<const int> filas,
                                const std::string& archivo) {
  EscribirLibro(tabla, filas, archivo, nullptr);
}

}  // namespace corvana

#include "data/formats/excel_table_writer.h"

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

void EscribirHoja(const TGrilla& t, HojaDeSalida& hoja, TBarradeProgreso& progreso) {
  CeldaDeSalida celda;
  for (int r = 0; r <= t.LeerNroRegistros(); ++r) {
    progreso.setposicion(r);
    int k = 0;
    for (int c = 1; c <= t.LeerNroCampos(); ++c) {
      if (!t.getvisible(c)) continue;
      celda.fila = r;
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

}  // namespace

bool GuardarTablaXLS(TGrilla& tabla, const std::string& NombreDeLaTabla) {
  const bool xls = ExtensionEnMayusculas(NombreDeLaTabla) == ".XLS";
  if (xls && (tabla.LeerNroRegistros() + 1 > FilasMaximasXls ||
              CamposVisibles(tabla) > ColumnasMaximasXls))
    throw ErrorCorvana(Formatear(Texto::TablaNoCabeEnXls, NombreDeLaTabla));
  bool escrito = false;
  {
    TBarradeProgreso barradeprogreso;
    barradeprogreso.setmin(0);
    barradeprogreso.setmax(tabla.LeerNroRegistros());
    barradeprogreso.setCaption(Formatear(
        Texto::CargandoTablaExcel,
        std::to_string(static_cast<long long>(tabla.LeerNroRegistros()) * tabla.LeerNroCampos())));
    barradeprogreso.Show();
    try {
      escrito = EscribirArchivoAtomicoPorNombre(NombreDeLaTabla, [&](const std::string& temporal) {
        std::unique_ptr<HojaDeSalida> hoja = xls ? NuevaHojaXls(temporal) : NuevaHojaXlsx(temporal);
        EscribirHoja(tabla, *hoja, barradeprogreso);
        return hoja->Cerrar();
      });
    } catch (const ErrorCorvana&) {
      escrito = false;
    }
    barradeprogreso.cerrar();
  }
  if (!escrito) throw ErrorCorvana("I/O error: cannot write \"" + NombreDeLaTabla + "\"");
  Ui().Informacion(std::string(TextoDe(Texto::FinalDeExportacionExcel)));
  return true;
}

}  // namespace corvana

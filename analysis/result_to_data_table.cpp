#include "analysis/result_to_data_table.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "analysis/result_table.h"
#include "core/missing_value.h"
#include "core/services/date_helpers.h"
#include "core/services/number_text.h"
#include "core/services/progress_window.h"
#include "core/services/text_helpers.h"
#include "data/main_window_services.h"
#include "data/table/cell_text.h"
#include "data/table/grilla.h"
#include "data/window/window_table.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// A text with its packed dates written as dates, when that reads as a date; otherwise the
// text as it stands.
std::string ComoFecha(const std::string& texto) {
  const std::string fechas = FechasDesempaquetadas(texto);
  std::string prueba = fechas;
  return EsUnaFecha(prueba) ? fechas : texto;
}

// The text a number cell is written with: blanks dropped, a decimal comma read as a point.
std::string TextoNumerico(const std::string& v) {
  return convertirnumeromalescrito(SacarEspacio(v));
}

// Writes the raw value of table cell (i, j) into data row i - 1 by the column's type at this
// moment. `real` tells whether the column became real here, so it takes the table column's
// decimals once every cell is written (the cell writer sets 2 decimals for any number with a
// decimal separator).
void EscribirValor(const TTabla& tabla, TGrilla& datos, int i, int j, bool& real) {
  const std::string v = tabla.GetValor(i, j);
  const int fila = i - 1;
  const TTipoDato tipo = datos.LeerTipoDato(j);
  if (tipo == tdCategoria || tipo == tdfecha) {
    datos.GrabarCelda(Row{fila}, Col{j}, v);
    return;
  }
  // An empty row of the table holds a single blank in each cell.
  const std::string t = TextoNumerico(v);
  if (t.empty()) return;  // the cell stays empty, the column keeps its type
  if (const std::optional<double> x = celda::Numero(t)) {
    if (tipo == tdIndefinido) {
      datos.GrabarTipoDato(j, tdReal);
      real = true;
    }
    if (EsValido(*x)) datos.GrabarCelda(Row{fila}, Col{j}, t);
    return;
  }
  // Any other text makes the column categorical. The numbers this conversion already wrote
  // stay as the texts they were written with, not as the column's decimals would show them.
  datos.GrabarTipoDato(j, tdCategoria);
  if (real)
    for (int k = 2; k < i; ++k)
      if (!datos.LeerCelda(Row{k - 1}, Col{j}).empty())
        datos.GrabarCelda(Row{k - 1}, Col{j}, TextoNumerico(tabla.GetValor(k, j)));
  real = false;
  datos.GrabarCelda(Row{fila}, Col{j}, tipo == tdIndefinido ? ComoFecha(v) : v);
}

}  // namespace

void LlenarTablaDeDatos(const TTabla& tabla, const std::string& nombre, TGrilla& datos,
                        TBarradeProgreso& progreso) {
  const int filas = tabla.GetRows();
  const int columnas = tabla.GetColumns();
  const int agregadas = std::max(columnas - 2, 0);
  progreso.setmax(std::max(agregadas, 1));
  for (int k = 1; k <= agregadas; ++k) {
    datos.AgregarColumna(tdIndefinido);
    progreso.setposicion(k);
  }
  for (int j = 1; j <= columnas; ++j) datos.GrabarEtiqueta(j, ComoFecha(tabla.GetValor(1, j)));

  progreso.setCaption(Formatear(Texto::ImportandoTabla, nombre));
  progreso.setposicion(0);
  progreso.setmax(filas);
  datos.AgregarFilas(filas - 2);
  std::vector<char> reales(static_cast<std::size_t>(columnas), 0);
  for (int i = 2; i <= filas; ++i) {
    progreso.next();
    for (int j = 1; j <= columnas; ++j) {
      bool real = reales[static_cast<std::size_t>(j - 1)] != 0;
      EscribirValor(tabla, datos, i, j, real);
      reales[static_cast<std::size_t>(j - 1)] = real ? 1 : 0;
    }
  }
  for (int j = 1; j <= columnas; ++j)
    if (reales[static_cast<std::size_t>(j - 1)] && datos.LeerTipoDato(j) == tdReal)
      datos.GrabarDecimales(j, tabla.GetDecimals(j));
  if (columnas == 1) datos.EliminarColumna(2);
}

void ConvertirTablaDeResultadoEnDatos(const TTabla& tabla, const std::string& nombre) {
  if (!CorvaMainForm()) return;
  TBarradeProgreso progreso;
  progreso.setmin(0);
  TGrilla* datos = AbrirTablaNuevaOculta();
  if (!datos) return;
  datos->Setentradadigitada(false);
  NombrarTabla(*datos, nombre);
  progreso.Show();
  LlenarTablaDeDatos(tabla, nombre, *datos, progreso);
  progreso.cerrar();
  datos->AjustarAnchoColumnas();
  datos->show();
}

}  // namespace corvana

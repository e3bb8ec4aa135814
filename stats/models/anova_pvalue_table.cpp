/*
 * Builds a new data table from tab-separated result lines, one row per line. The columns are the
 * by-variables, the response, one per model term and the error, and each line is split and written
 * in that order. The table stays hidden while it is shaped and filled, then is sized, shown and
 * activated. The lines are consumed only once the cells are written; an early return leaves them
 * with the caller.
 */
#include "stats/models/anova_pvalue_table.h"

#include <optional>

#include "core/services/globals.h"
#include "core/services/progress_window.h"
#include "data/main_window_services.h"
#include "data/table/grilla.h"
#include "data/window/window_table.h"
#include "texts/models.h"

namespace corvana {

namespace {

constexpr int kDecimales = 6;

// The pieces of `texto` between the separators, in order.
std::vector<std::string> Partir(const std::string& texto, char separador) {
  // There is always at least one piece, and empty ones are kept, so "a::b" gives three and later
  // fields hold their positions.
  std::vector<std::string> partes;
  std::size_t desde = 0;
  while (true) {
    const std::size_t hasta = texto.find(separador, desde);
    partes.push_back(texto.substr(desde, hasta == std::string::npos ? hasta : hasta - desde));
    if (hasta == std::string::npos) return partes;
    desde = hasta + 1;
  }
}

}  // namespace

void GenerarTabladePvalores(std::vector<std::string>& lineas,
                            const std::vector<std::string>& porVariables,
                            const std::vector<std::string>& terminos) {
  if (lineas.empty() || !CorvaMainForm()) return;
  const int filas = static_cast<int>(lineas.size());
  TBarradeProgreso progreso;
  progreso.setCaption(std::string(TextoDe(Texto::AnavaGenerandoTablaDePvalores)));
  progreso.setmax(filas);
  progreso.Show();

  TGrilla* tabla = AbrirTablaNuevaOculta();
  if (!tabla) {
    progreso.Hide();
    return;
  }
  NombrarTabla(*tabla, std::string(TextoDe(Texto::AnavaTablaDePvalores)));

  const int b = static_cast<int>(porVariables.size());
  const int t = static_cast<int>(terminos.size());
  // The 2 stands for the response and error columns: with b = 1 and t = 2 there are 5, the
  // response in column 2, the terms in 3 and 4, the error in 5.
  const int columnas = b + t + 2;
  // The by-variables and the responses are labels; the other columns are numbers.
  for (int j = 1; j <= tabla->LeerNroCampos(); ++j)
    tabla->GrabarTipoDato(j, j <= b + 1 ? tdCategoria : tdReal);
  // The count before adding is one less than the new column's number, so a count below b + 1 means
  // a by-variable or the response.
  while (tabla->LeerNroCampos() < columnas)
    tabla->AgregarColumna(tabla->LeerNroCampos() < b + 1 ? tdCategoria : tdReal);
  for (int j = 0; j < b; ++j)
    tabla->GrabarEtiqueta(j + 1, porVariables[static_cast<std::size_t>(j)]);
  tabla->GrabarEtiqueta(b + 1, std::string(TextoDe(Texto::RegLinVariable)));
  for (int j = 0; j < t; ++j)
    tabla->GrabarEtiqueta(b + 2 + j, terminos[static_cast<std::size_t>(j)]);
  tabla->GrabarEtiqueta(columnas, std::string(TextoDe(Texto::RegLinError)));

  if (tabla->LeerNroRegistros() < filas) tabla->AgregarFilas(filas - tabla->LeerNroRegistros());
  for (int i = 1; i <= filas; ++i) {
    progreso.next();
    std::vector<std::string> campos = Partir(lineas[static_cast<std::size_t>(i - 1)], '\t');
    std::size_t primero = 0;
    if (b > 0 && !campos.empty()) {
      std::string clave = campos[0];
      // The key may open with its separator; left in place, ":A:B" would split into an empty piece
      // first and shift each value one column right.
      if (!clave.empty() && clave.front() == ':') clave.erase(0, 1);
      const std::vector<std::string> valores = Partir(clave, ':');
      for (int j = 0; j < b && j < static_cast<int>(valores.size()); ++j)
        tabla->grabarceldadirecta(Row{i}, Col{j + 1}, valores[static_cast<std::size_t>(j)]);
      primero = 1;
    }
    for (std::size_t k = primero; k < campos.size(); ++k) {
      // The first field after the key lands in column b + 1, the response; fields beyond the error
      // column are dropped.
      const int j = b + 1 + static_cast<int>(k - primero);
      if (j > columnas) break;
      tabla->grabarceldadirecta(Row{i}, Col{j}, campos[k]);
    }
  }
  lineas.clear();

  // After the cells: writing a number gives its column the number's own decimals.
  for (int j = b + 1; j <= columnas; ++j) tabla->GrabarDecimales(j, kDecimales);
  tabla->AjustarAnchoColumnas();
  tabla->AjustarAnchoVentana();
  tabla->show();
  if (TablaDeVentana* ventana = VentanaDeTabla(tabla)) ventana->Activar();
  progreso.Hide();
}

}  // namespace corvana

#include "stats/inference/correlation_pairs_export.h"

#include <optional>

#include "core/errors.h"
#include "core/platform/whole_file.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/ui_services.h"
#include "data/main_window_services.h"
#include "data/table/grilla.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// Missing values are written as the missing code itself, which the table reads back as
// missing.
std::string Numero(double x) { return RtlFormat::EscribirGeneral(x, currentdecimalseparator); }

std::vector<std::string> Campos(const ParDeCorrelacion& par) {
  return {par.variable1, par.variable2, std::to_string(par.n), Numero(par.valor), Numero(par.p)};
}

// The fields separated by a tab and a blank, ended as the program's text tables end lines.
std::string Linea(const std::vector<std::string>& campos) {
  std::string linea;
  for (std::size_t c = 0; c < campos.size(); ++c) linea += (c > 0 ? "\t " : "") + campos[c];
  return linea + "\r\n";
}

}  // namespace

void GuardarParesEnTablaNueva(const std::vector<std::string>& encabezado,
                              const std::vector<ParDeCorrelacion>& pares) {
  TGrilla* tabla = AbrirTablaNuevaOculta();
  if (!tabla) return;
  for (TTipoDato tipo : {tdEntero, tdReal, tdReal}) tabla->AgregarColumna(tipo);
  for (std::size_t c = 0; c < encabezado.size(); ++c)
    tabla->GrabarEtiqueta(static_cast<int>(c) + 1, encabezado[c]);
  int fila = 0;
  for (const ParDeCorrelacion& par : pares) {
    ++fila;
    if (fila > tabla->LeerNroRegistros()) tabla->AgregarUnaFila();
    const std::vector<std::string> campos = Campos(par);
    for (std::size_t c = 0; c < campos.size(); ++c)
      tabla->grabarceldadirecta(Row{fila}, Col{static_cast<int>(c) + 1}, campos[c]);
  }
  // After the cells: writing a number with decimals gives its column 2.
  tabla->GrabarDecimales(5, 6);
  tabla->AjustarAnchoColumnas();
  tabla->show();
}

void GuardarParesEnArchivoDeTexto(const std::string& archivo,
                                  const std::vector<std::string>& encabezado,
                                  const std::vector<ParDeCorrelacion>& pares) {
  std::string texto = Linea(encabezado);
  for (const ParDeCorrelacion& par : pares) texto += Linea(Campos(par));
  if (!EscribirArchivoAtomico(archivo, texto))
    throw ErrorCorvana("I/O error: cannot write \"" + archivo + "\"");
  Ui().Informacion(std::string(TextoDe(Texto::FinalDeExportacionDeTexto)));
}

}  // namespace corvana

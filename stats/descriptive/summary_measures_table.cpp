/*
 * Writes a run's measures as one table of the result document, either a row per variable or a row
 * per measure. A header call opens the table, the row calls then add cells in the column order the
 * header laid down, and Terminar closes the table or leaves an empty row before the next
 * partition. The horizontal header goes with FilaHorizontal and the vertical one with
 * FilasVerticales, since their columns differ.
 */
#include "stats/descriptive/summary_measures_table.h"

#include <utility>

#include "analysis/result_document.h"
#include "core/numeric/real_vector.h"
#include "core/services/date_helpers.h"
#include "texts/descriptive.h"
#include "texts/shared.h"

namespace corvana {

TTablaDeMedidasResumen::TTablaDeMedidasResumen(TResultado& resultado, TTipoDePercentil tipo,
                                               std::vector<TMedidaElegida> medidas,
                                               TRotulosDeMedidasResumen rotulos)
    : r_(resultado), tipo_(tipo), medidas_(std::move(medidas)), rotulos_(std::move(rotulos)) {}

void TTablaDeMedidasResumen::Frecuencia() {
  if (rotulos_.frecuencia.empty()) return;
  r_.SubTitle(Formatear("%s: %s", TextoDe(Texto::MedResFrecuencia), rotulos_.frecuencia));
  r_.SubTitle("");
}

void TTablaDeMedidasResumen::EncabezamientoHorizontal() {
  Frecuencia();
  r_.BeginTable();
  for (const std::string& s : rotulos_.porVariables) r_.AddStr(s);
  for (const std::string& s : rotulos_.clasificacion) r_.AddStr(s);
  r_.AddStr(std::string(TextoDe(Texto::MedResVariable)));
  for (const TMedidaElegida& m : medidas_) r_.AddStr(m.rotuloHorizontal);
}

void TTablaDeMedidasResumen::EncabezamientoVertical(bool claveActiva) {
  Frecuencia();
  r_.BeginTable();
  if (claveActiva)
    for (const std::string& s : rotulos_.porVariables) r_.AddStr(s);
  for (const std::string& s : rotulos_.clasificacion) r_.AddStr(s);
  r_.AddStr(std::string(TextoDe(Texto::MedResResumen)));
  for (const std::string& s : rotulos_.variables) r_.AddStr(s);
}

void TTablaDeMedidasResumen::Claves(const std::string& clave, const std::string& tratamiento) {
  r_.AddClaves(clave);
  // The same condition decides whether the header has classification cells. If the two disagreed,
  // each later cell of the row would stand under the wrong heading.
  if (!rotulos_.clasificacion.empty()) r_.AddClaves(FechaEmpaquetada2Fecha(tratamiento));
}

double TTablaDeMedidasResumen::Valor(const TMedidaElegida& m, const TvectorReal& v,
                                     int faltantes) const {
  return ValorDeMedida(m, v, faltantes, tipo_);
}

void TTablaDeMedidasResumen::FilaHorizontal(const std::string& clave,
                                            const std::string& tratamiento, int variable,
                                            const TvectorReal& valores, int faltantes) {
  r_.InsertNewTableRow();
  Claves(clave, tratamiento);
  // at() throws std::out_of_range for an index without a label.
  r_.AddStr(rotulos_.variables.at(static_cast<std::size_t>(variable)));
  for (const TMedidaElegida& m : medidas_) {
    const double x = Valor(m, valores, faltantes);
    // The cast drops any fraction, so 12.0 is written as the integer 12.
    if (EsMedidaEntera(m.medida))
      r_.AddInt(static_cast<int>(x));
    else
      r_.AddFloat(x);
  }
}

void TTablaDeMedidasResumen::FilasVerticales(const std::string& clave,
                                             const std::string& tratamiento,
                                             const std::vector<const TvectorReal*>& columnas,
                                             const std::vector<int>& faltantes) {
  r_.InsertNewTableRow();
  for (const TMedidaElegida& m : medidas_) {
    Claves(clave, tratamiento);
    r_.AddStr(m.rotuloVertical);
    // The columns must come in the order of rotulos_.variables, which heads them, and faltantes
    // needs an entry for each one. Integer measures go in as floats here too.
    for (std::size_t j = 0; j < columnas.size(); ++j)
      r_.AddFloat(Valor(m, *columnas[j], faltantes.at(j)));
    r_.InsertNewTableRow();
  }
}

void TTablaDeMedidasResumen::Terminar(bool ultimaClave, bool hayClaves) {
  // With three keys the first two calls add an empty row and the third ends the table. Without
  // keys the first call ends it.
  if (ultimaClave || !hayClaves)
    r_.EndTable();
  else
    r_.InsertEmptyRow();
}

}  // namespace corvana

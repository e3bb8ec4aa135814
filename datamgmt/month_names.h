// The month converter of the data window: categorical columns holding Spanish month names
// become month numbers 1 to 12, in place, on the rows the operator selected.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "analysis/analysis_operator.h"
#include "data/data_management_services.h"

namespace corvana {

// The twelve month names in upper case and calendar order, September written "SETIEMBRE".
const std::array<std::string_view, 12>& MesesDelAnio();

// The month number of a cell text: upper-cased and trimmed, its place in the month list from
// 1; 0 for an empty text or one that is no month name (SEPTIEMBRE, abbreviations).
int NumeroDeMes(std::string_view texto);

// The algorithm: each Y variable that is categorical becomes an integer column, centred, whose
// selected rows hold their month number or nothing; other variables are skipped silently and
// inactive rows keep their cells.
void ConvertirMesesANumeros(TOperGen& operador);

// The month converter as the data window runs it: an operator whose form is never shown, so
// the conversion runs as soon as the variable selector is confirmed.
class TFConversionMesANumero final : public DialogoDeOperador {
 public:
  TFConversionMesANumero();
  TOperGen& Metodo() override { return FMetodo; }
  void MetodoAlgoritmo(TOperGen& operador);

 private:
  TOperGen FMetodo;
};

}  // namespace corvana

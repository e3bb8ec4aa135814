// The frequency table of one variable in the result document: the fit's title line when a
// distribution is chosen, an empty subtitle, the header and one row per class in the chosen
// columns (the expected frequencies, the statistic and its p-value among them), and an empty
// subtitle after it.
#pragma once

#include <string>
#include <vector>

#include "core/constants.h"
#include "core/missing_value.h"
#include "stats/descriptive/frequency_table_options.h"

namespace corvana {

class TResultado;
class TStatMatrix;

struct TTablaDeFrecuenciasAEscribir {
  std::vector<std::string> porVariables;  // the by-variables' labels
  std::string clave;                      // the active partition key, without by-variables empty
  std::string variable;                   // the variable's label
  TTipoDato tipo = tdReal;
  // The texts of the rows of a categorical or date variable, in the order written.
  std::vector<std::string> textos;
  // The fit's title line (empty without a distribution chosen) and p-value; the expected
  // and statistic columns are written only for a variable of positive variance.
  std::string ajuste;
  double p = MissingValue;
  bool varianzaPositiva = false;
};

void EscribirTablaDeFrecuencias(TResultado& r, const TTablaDeFrecuenciasAEscribir& t,
                                const TOpcionesTablaDeFrecuencias& o, const TStatMatrix& F);

}  // namespace corvana

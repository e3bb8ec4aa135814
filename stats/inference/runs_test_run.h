// The one-sample runs test: each chosen variable, in record order, coded below and above a
// cut-off (its mean, its median or a typed value) and tested for randomness with the runs
// kernel, one row per variable in one table for the run.
#pragma once

#include <string>

namespace corvana {

class TOperGen;

// The items of "Rachas por encima y debajo de...".
enum class TCorteDeRachas { Media = 0, Mediana = 1, Umbral = 2 };

// What the dialog collects; the columns in the order of their check boxes.
struct TOpcionesRachas {
  TCorteDeRachas corte = TCorteDeRachas::Mediana;
  std::string umbral = "0";  // the text typed for Umbral
  bool cbN = true, cbr = true, cbn1 = true, cbm = true, cbn2 = true, cbZ = false, cbp = true;
};

// Writes the rows of the operator's active partition; a threshold text that is no number
// raises ErrorDeConversion, which the frame reports with its generic message.
void PruebaDeRachasDeUnaMuestra(TOperGen& operador, const TOpcionesRachas& opciones);

}  // namespace corvana

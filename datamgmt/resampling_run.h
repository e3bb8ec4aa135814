// The work of one call of the resampling dialog's algorithm once its choices are made: the
// samples of every selected variable within every group of the classification criteria of
// the operator's active partition, and a new table of their statistics or of the samples.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "datamgmt/resampling_options.h"

namespace corvana {

class TOperGen;

void Remuestrear(TOperGen& operador, const TOpcionesRemuestreo& opciones);

// The number or size box's value: a whole number as typed, else the fallback.
int NumeroDelCampoDeRemuestreo(const std::string& texto, int porDefecto);
// The seed that "Semilla" gives the run-time generator: the number (its other decimal
// separator repaired) rounded half to even, modulo 2^32; none when the text is no number.
std::optional<std::uint32_t> SemillaDelCampo(const std::string& texto);

}  // namespace corvana

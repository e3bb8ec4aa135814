// Unifying the spellings of a categorical column: each text is normalised as the options
// say (letter case, blanks, accents, punctuation), and texts that then agree become the
// first spelling met.
#pragma once

#include <string>

#include "data/data_management_services.h"

namespace corvana {

class TGrilla;

// The normalised form of one cell text: trimmed, case-changed, and, when it has two or more
// characters, without the blanks and signs the options remove (its first character stays).
std::string TextoUnificado(const std::string& texto, const OpcionesDeUnificacion& opciones);

// Every row of column j (active or not) receives its unified text, as one undo step, under a
// progress window; with cbMinMayIndistinguibles texts differing only in letter case agree.
void UnificarCategorias(TGrilla& tabla, int j, const OpcionesDeUnificacion& opciones);

}  // namespace corvana

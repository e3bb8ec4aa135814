// Tidying and checking a memo of model terms or grouping criteria against the variable list
// of a dialog, after every edit: names take the list's spelling, repeated and inner empty
// lines go, and a line with a name that is neither a variable nor one of the few allowed
// words is flagged.
#pragma once

#include <string>
#include <vector>

#include "r/mixed/term_controls.h"

namespace corvana {

// The code-editor form (fixed and random parts). A memo holding a random=... line is R code
// typed by the user: it is left untouched and reported valid. True when every examined line
// holds only valid names.
bool compactarmemoyvalidar(MemoDeCodigo& memo, const std::vector<std::string>& variables);

// The rich-edit form (grouping criteria): "," becomes "." and every examined line is marked
// (red and bold) exactly when it holds an invalid name.
bool compactarmemoyvalidar(MemoEnriquecido& memo, const std::vector<std::string>& variables);

// Whether a memo line reads random=... (the name before "=" is random, ignoring case and
// blanks).
bool EsLineaRandom(const std::string& linea);

}  // namespace corvana

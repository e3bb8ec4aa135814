// Short level labels for the coefficients of a model fitted in R, for the model dialogs:
// "tratA" of the terms "y ~ trat + bloque" is the level "A", "tratA:bloque2" is "A:2" and
// "(Intercept)" is "(const)".
#pragma once

#include <string>
#include <vector>

namespace corvana {

// The words of a model's terms, in order: the text cut at blanks, "+", "-", ":" and "~".
std::vector<std::string> TokensDelModelo(const std::string& terminos);

// The label of one coefficient name. Each ":"-separated piece loses the term it belongs to:
// the longest token the piece begins with, or else the first token in order found inside
// it (a token "1" becomes "const"). A name left empty is the intercept's "(const)", "const"
// for a piece "1", or else the token that matched, as a covariate's own name.
std::string EtiquetaDeCoeficiente(const std::string& nombre,
                                  const std::vector<std::string>& tokens);

// Builds in R the character vector `salida` of the labels of the coefficient names held by
// the R vector `nombres`, for the model terms.
void limpliarlista(const std::string& salida, const std::string& nombres,
                   const std::string& terminos);

}  // namespace corvana

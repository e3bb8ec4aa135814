// Interaction columns of model terms built inside an R data frame, for the model dialogs
// that hand R a term such as A:B or x*z: the pasted levels of factors, or the row-wise
// product of numeric columns.
#pragma once

#include <string>

namespace corvana {

// Adds the interaction column of the term to the data frame, unless it is already there.
// The new name is the term's parts joined by "_" (A*B gives A_B); it is empty for a term
// without an interaction operator and for a term that mixes factors and numbers, and then
// nothing is created.
void CrearVariableCombinada(const std::string& termino, const std::string& dataFrame,
                            std::string& nuevaColumna);

}  // namespace corvana

// The R session of the mixed models: reading a fitted object's formula, and removing what
// the means-comparison script and the dialogs leave behind. Every request goes through the
// connector of the run; a failure raises the client's error.
#pragma once

#include <string>

namespace corvana {

// The text of the last element of the formula of the R object named by the expression, or
// "" when the object has no elements (the formula is then not asked for).
std::string Leerformula(const std::string& expresion);

// Removes the objects that the means-comparison script leaves in R, one rm() each.
void RemoverObjetosDeLaLibreriaLSMeans();

// Removes the data frames and models that the mixed-model dialogs created: the names that
// begin with "R.data" and, for the identifier "Modelo", with "mlm.modelo" (for "NLModel",
// "mnlm.modelo"), compared as plain text. The user's own objects are kept.
void BorrarTodosLosDatosyModelosGenerados(const std::string& modelsnamesID);

}  // namespace corvana

// The two presentations of a correlation run in the result document: the matrix of
// coefficients and p-values, and the list of pairs. They write what the measure matrix holds.
#pragma once

#include <string>
#include <vector>

namespace corvana {

class TDistancia;
class TResultado;

// The subtitle of the measure's name and "Coeficientes\probabilidades", an empty subtitle,
// then one row per variable: the coefficients up to the diagonal, the p-values after it.
void MatrizDeCorrelaciones(TResultado& r, const TDistancia& d,
                           const std::vector<std::string>& variables);

// The subtitle of the measure's name, an empty subtitle, then one row per pair: compact,
// each pair once without the diagonal; otherwise every ordered pair. A row of blanks
// separates the pairs of one variable from those of the next.
void ListaDeCorrelaciones(TResultado& r, const TDistancia& d,
                          const std::vector<std::string>& variables, bool compacto,
                          const std::string& coeficiente);

// The heading cells of the list, of the saved table and of the text file: "Variable(1)",
// "Variable(2)", "n", the coefficient's item text and "p-valor".
std::vector<std::string> EncabezamientoDeLista(const std::string& coeficiente);

}  // namespace corvana

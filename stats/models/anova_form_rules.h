// What the analysis-of-variance forms and runs decide without widgets: the selection's
// covariates and which model terms can be compared or contrasted, the treatment combinations
// of a term, the contrast line generated from the treatments marked positive and negative, and
// the acceptance checks of the user's error mean square, the contrast lines and the
// hypothesised values.
#pragma once

#include <string>
#include <vector>

namespace corvana {

class TMatrizdeHipotesis;
class TOperGen;
class TvectorReal;

// The sums of coefficients and of their products that count as zero: the contrasts the form
// generates itself are exact in fractions but not in floating point.
inline constexpr double kCeroDeContrastes = 1e-12;

// The covariates' labels of the selection, in order.
std::vector<std::string> CovariablesDe(const TOperGen& op);

// The terms of the model lines that the comparisons and the contrasts offer: each non-blank
// line cut before its backslash and trimmed, leaving out every line that contains the name
// of a covariate anywhere (also as part of a longer name).
std::vector<std::string> TerminosComparables(const std::vector<std::string>& lineas,
                                             const std::vector<std::string>& covariables);

// One text per level combination of the term's variables, the last variable varying
// fastest: the level names, each trimmed, joined by `separador`. None for a text that names
// no selected variable.
std::vector<std::string> CombinacionesDelTermino(TOperGen& op, const std::string& termino,
                                                 const std::string& separador);

// The mark of a treatment in the contrasts tab.
enum class TMarcaDeTratamiento { Ninguna, Positiva, Negativa };

// One coefficient per treatment, in list order and separated by blanks, as integers or
// fractions: with P positive, Q negative and R unmarked treatments, a positive one gets 1/P,
// a negative one -1/Q, an unmarked one 1/R when P = 0, -1/R when Q = 0 and P > 0, and 0
// when both sides are marked (a denominator of 1 is not written).
std::string GenerarLineaDeContraste(const std::vector<TMarcaDeTratamiento>& marcas);

// The message for the error mean square typed with "Error", empty when it is a number above 0.
std::string ChequearErrorEspecificado(const std::string& texto);

// Reads the contrast lines into MH (v rows, one column per line, its label in rotulo) and
// returns the messages of the checks in order: each line that does not give exactly v
// coefficients or whose coefficients do not add up to 0 gets its own message; only when
// every line is valid and `ortogonalidad` holds, each pair whose products do not add up to
// 0 gets one. Without treatments (v = 0) no line is valid.
std::vector<std::string> ChequearContrastes(const std::vector<std::string>& lineas, int v,
                                            bool ortogonalidad, TMatrizdeHipotesis& MH);

// Reads the hypothesised values, one number per line, into h (v values, zero unless given);
// false when a line is no number or there are more lines than values.
bool LeerValoresEsperados(const std::vector<std::string>& lineas, int v, TvectorReal& h);

}  // namespace corvana

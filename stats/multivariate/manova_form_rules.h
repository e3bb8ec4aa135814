// What the multivariate analysis-of-variance form decides without its widgets: the acceptance
// checks of the coefficient lines (contrasts or rows of C) and of the column combinations A,
// and the level typed with "Otro".
#pragma once

#include <string>
#include <vector>

namespace corvana {

class TMatrizdeHipotesis;
class TStatMatrix;

// Reads the non-blank coefficient lines into MH (v rows, one column per line, its label in
// rotulo) and returns the refusals in order: each line that does not give exactly v
// coefficients, and with `contrastes` each line whose coefficients do not add up to 0; only
// when no line was refused, `contrastes` and `ortogonalidad` hold and there are two lines or
// more, each pair whose products do not add up to 0. Sums within kCeroDeContrastes count
// as 0.
std::vector<std::string> ChequearCoeficientesManova(const std::vector<std::string>& lineas, int v,
                                                    bool contrastes, bool ortogonalidad,
                                                    TMatrizdeHipotesis& MH);

// The column combinations of r responses: without lines the identity; otherwise one column
// per line with exactly r coefficients. Returns a refusal per line that gives no such column.
std::vector<std::string> LeerMatrizA(const std::vector<std::string>& lineas, int r, TStatMatrix& A);

// The level typed with "Otro": the number when the text reads as one in the locale's
// format, else 0.1.
double NivelOtro(const std::string& texto);

}  // namespace corvana

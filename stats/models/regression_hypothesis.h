// The general hypothesis Hb = h of a linear regression as the user types it: one line of H per
// row ("label: c1 c2 ..."), one value of h per line, and the count of numbers on a line being
// typed, so that the form can show which coefficients they apply to.
#pragma once

#include <string>
#include <vector>

namespace corvana {

class TMatrizdeHipotesis;
class TvectorReal;

enum class TLecturaDeHipotesis { Valida, FilaMalEspecificada, ValorMalEspecificado };

// Reads the non-empty lines of H, each with exactly `coeficientes` values (formulas allowed)
// and an optional label before ":", and the lines of h, each a number in either decimal
// format, one per row of H; rows without a line of h get 0. Blank lines at the end of h are
// ignored. H and h are written only when everything was read.
TLecturaDeHipotesis LeerHipotesisGeneral(const std::vector<std::string>& lineasH,
                                         const std::vector<std::string>& lineash, int coeficientes,
                                         TMatrizdeHipotesis& H, TvectorReal& h);

// The tokens of the line, separated by blanks, commas and semicolons, that read as numbers.
int NumerosEscritos(const std::string& linea);

}  // namespace corvana

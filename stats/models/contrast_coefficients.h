// The reader of a typed line of contrast or hypothesis coefficients, as the dialogs that take
// contrasts and linear hypotheses fill their hypothesis matrices row by row:
//   [<] [label :] c1 c2 ... cn [>]
// The coefficients are separated by "<", ">", NUL, tab, carriage return, blank or ";", and
// each one is a formula ("1/3", "-2*0.5") evaluated by the main window's formula evaluator
// (its own, configured the same way, when there is no main window). Because ";" separates
// coefficients, a formula function with two or more arguments cannot be typed as one
// coefficient. Lines of the mixed models may also carry "gle=" or "edf=" with the error
// degrees of freedom, read by the second overload.
#pragma once

#include <string>

namespace corvana {

class TvectorReal;

// True when exactly n valid coefficients were read and nothing but delimiters follows them.
// `vector` is emptied and receives the values read; a token the evaluator rejects appends
// MissingValue and ends the reading with false. `etiqueta` is the trimmed text before the
// first ":" (empty without one). Never raises.
bool obtenercoeficientes(const std::string& linea, int n, TvectorReal& vector,
                         std::string& etiqueta);
// The same after cutting a "gle=" setting and then an "edf=" one off the line (the later cut
// wins, and each cut takes the rest of the line with it); when the last cut held a number,
// `gradosDeLibertad` becomes it rounded to an integer (a half to the even integer), and is
// left as it was otherwise.
bool obtenercoeficientes(const std::string& linea, int n, TvectorReal& vector,
                         std::string& etiqueta, int& gradosDeLibertad);

// The coefficients typed so far on a line, as a form counts them while the user types: the
// pieces between blanks, commas and semicolons that, with the decimal separator repaired,
// start with "+", "-" or a digit, end with a digit and evaluate to a valid number ("1/3").
int CoeficientesEscritos(const std::string& linea);

// Cuts `texto` at 1-based position p (it keeps the characters before p) and returns the
// number written after the "=" that follows p, with either decimal separator repaired to the
// locale's; an empty text when there is none, and for p < 1, which leaves `texto` unchanged.
std::string extraererrordelvectordecoeficientes(std::string& texto, int p);

}  // namespace corvana

// The live check of a memo of coefficient lines typed beside the list of the coefficients
// they apply to, shared by the forms that take linear hypotheses or combinations: the rows
// of the list that the numbers of the caret's line apply to are selected as the user types.
#pragma once

#include <functional>
#include <string>

class QListWidget;
class QPlainTextEdit;

namespace corvana {

// After a change of `memo`: deselects every row of `coeficientes`; when the caret's line
// holds more numbers (as `contar` counts them; plain numbers by default) than the list has
// rows, shows "No puede especificar más coeficientes que
// parámetros" and gives the line the text `original` (kept before the key) back; otherwise
// selects the first rows, one per number. `restaurando` is on while the line is rewritten,
// so that the caller ignores the change this causes.
void RevisarLineaDeCoeficientes(QPlainTextEdit& memo, QListWidget& coeficientes,
                                const std::string& original, bool& restaurando,
                                const std::function<int(const std::string&)>& contar = {});

}  // namespace corvana

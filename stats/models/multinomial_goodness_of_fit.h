// The chi-square goodness-of-fit test of observed class frequencies against expected
// proportions or frequencies, as the calculator's grid holds them: reading the typed texts,
// the test, the enabled state of "Calcular", and the texts its copy and paste exchange.
// Nothing here touches a widget, so the numbers and the paste rules run headless.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/formula/fat_expression.h"

namespace corvana {

// How the second column is read.
enum ModoTeorico : int { ProporcionesEsperadas = 0, FrecuenciasEsperadas = 1 };

// The read-only fields of the calculator, as shown.
struct CamposMultinomial {
  std::string SumaO, SumaE, ChiCuadrado, gl, pvalor;
};

class TPruebaMultinomial {
 public:
  // The observed and expected texts of one class.
  using Fila = std::array<std::string, 2>;

  TPruebaMultinomial();

  // The value of a typed cell: either decimal separator, evaluated as a formula (so 1/3
  // reads); MissingValue for an empty cell or a text that gives no number.
  double ValorDeCelda(const std::string& texto);

  // Reads the classes into o and e and refreshes the sums. Not silent, it also checks the
  // values, sets s and shows the messages; true when they cannot be used for the test.
  bool actualizargrilla(const std::vector<Fila>& filas, ModoTeorico modo, bool silencioso);
  // "Calcular": reads the classes (with messages) and, when usable, fills the chi-square,
  // its degrees of freedom less `corregirGl` and the p-value.
  void Calcular(const std::vector<Fila>& filas, ModoTeorico modo, int corregirGl);
  // Whether "Calcular" and "Corregir gl" are usable after the last reading.
  bool CalculoHabilitado(ModoTeorico modo) const;
  // The number of valid observed values of the last reading.
  int ObservadosValidos() const;

  std::vector<double> o, e;
  double s = 1;  // turns an expected value into an expected frequency
  CamposMultinomial campos;

 private:
  void VaciarResultado();

  TFatExpression EvaluadorDeFormulas;
  double sumaO_ = 0, sumaE_ = 0;
  bool hayNegativos_ = false;
};

// The text "Copiar" puts on the clipboard: one line per row, the two columns separated by
// a tab, every line ended by CR LF.
std::string TextoDeCopiaMultinomial(const std::vector<TPruebaMultinomial::Fila>& filas);

// Cuts the next field of a pasted text from `posicion`, which moves past the field and its
// end. With a tab anywhere in the text, fields end at tab, LF, VT, FF, CR or the end;
// without one, a blank also ends a field and a run of blanks counts as one. `fin` gets the
// character that ended the field, 0 at the end of the text.
std::string_view ProximoCampo(std::string_view texto, std::size_t& posicion, bool conTabulador,
                              char& fin);

// One trimmed field of a pasted text and the grid cell it goes to.
struct CeldaPegada {
  int fila = 0;
  int columna = 0;
  std::string texto;
};

// Where the fields of a pasted text go, starting at (fila, columna): a tab or blank moves to
// the next column, a line end to the next row and back to the first column (CR LF is one
// line end). Fields falling at or beyond `columnas` are left out; rows are not bounded.
std::vector<CeldaPegada> CeldasDelTextoPegado(std::string_view texto, int fila, int columna,
                                              int columnas);

}  // namespace corvana

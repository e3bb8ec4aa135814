// The categories of the interval dialog, without widgets: the values of the active rows, the
// category names with their upper limits (equal widths, every distinct value, sample
// quantiles or typed limits), and the assignment of a category to every active row.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/constants.h"

namespace corvana {

class TGrilla;

// The bounds that take every value when all distinct values are categories.
inline constexpr double kCotaDeValoresDiferentes = 1e20;

class CategoriasDeIntervalos {
 public:
  // X: the values of the active rows of column c of the table, in row order (missing ones
  // stay missing), with the column's type and decimals.
  void LeerValores(const TGrilla& tabla, int c);
  // The same from given values, for a column of the given type and decimals.
  void FijarValores(std::vector<double> x, TTipoDato tipo, int decimales);
  const std::vector<double>& X() const { return X_; }
  // The smallest and largest valid value of X (MissingValue without one).
  double MinimoDeX() const { return minimoDeX_; }
  double MaximoDeX() const { return maximoDeX_; }

  // The current range and the width of the fixed intervals.
  double minimo = 0;
  double maximo = 0;
  double Intervalo = 0;
  // The categories must be assigned again.
  bool editado = false;
  // The names in order and the upper limit of each, as shown.
  std::vector<std::string> LCategorias;
  std::vector<std::string> LLimites;
  // The limits as numbers, at the same indexes as LLimites.
  const std::vector<double>& Limites() const { return limites_; }

  // k intervals of equal width between minimo and maximo: "C1" ... "Ck", limits accumulated
  // from minimo by adding the width, written with 3 decimals.
  void Fijo(int k);
  // One category per distinct value written with the column's decimals, in ascending order;
  // every active row receives at once the category of its value cut to those decimals, in
  // column 2 of grillaCate.
  void ValoresDiferentes(TGrilla& grillaCate);
  // k intervals bounded by the sample quantiles of order i * (100 div k) / 100, the last by
  // the maximum; minimo and maximo become those of X.
  void Probabilistico(int k);
  // "C" r for every row r (from 1) of the typed limits that holds a number.
  void Personalizado(const std::vector<std::string>& limites);
  // A category's name renamed; the rows must be assigned again when it changed.
  void Renombrar(int k, const std::string& nombre);

  // The category of x: empty when x is missing; "I" below inferior (added first, with
  // inferior as its limit, when not there yet); "S" above superior (added last, without a
  // limit); otherwise the category of the first limit with x <= limit + 1e-12, or the last
  // one when there is none.
  std::string CategoriaDe(double x, double inferior, double superior);
  // When editado: every active row's category into column 2 of grillaCate (row k for the
  // k-th active row), under a progress window; "I" and "S" are added before any row is
  // assigned, so that equal values always get the same category. Clears editado.
  void ActualizarGrilla(TGrilla& grillaCate);

  // The categories as "Numéricas" shows them: the name and, for a name "C" k, its code k
  // (or count - k + 1 when descending), right-aligned in parentheses.
  std::vector<std::string> NombresNumericos(bool descendente) const;

  // A limit's text padded on the left so that its decimal separator falls in column 5 (five
  // blanks when it has none).
  static std::string LimiteAlineado(const std::string& texto);

 private:
  void Reiniciar();
  void AgregarCategoria(std::string nombre, std::string limite, double valor);
  // Adds "I" and "S" as the values beyond the bounds ask for them.
  void AgregarExtremos(std::span<const double> valores, double inferior, double superior);
  // The name of the category of a valid x, the categories beyond the bounds being there.
  const std::string& NombreDe(double x, double inferior, double superior) const;
  void AsignarFilas(TGrilla& grillaCate, double inferior, double superior, bool cortar);
  // The value cut (not rounded) to the column's decimals.
  double Cortado(double x) const;

  std::vector<double> X_;
  TTipoDato tipo_ = tdReal;
  int decimales_ = 0;
  double minimoDeX_ = 0;
  double maximoDeX_ = 0;
  std::vector<double> limites_;
  // The running maximum of the limits: the first limit at or above x is the first running
  // maximum at or above it, which a binary search finds even for limits out of order.
  std::vector<double> maximosCorridos_;
  bool conInferior_ = false;
  bool conSuperior_ = false;
  bool valoresDiferentes_ = false;
};

}  // namespace corvana

// TFormulaCompilada: a model formula compiled once into a tree over a value array, so that
// a fit computes its model at every record of every step without reading the text again.
// The formula is split by the program's own expression trees (same precedence: comparisons
// bind tighter than + and -); each name is bound, once, to a slot of the value array, to a
// function of the formula catalogue, or to one of the catalogue's names without arguments.
#pragma once

#include <string>
#include <vector>

#include "core/formula/catalogue_rows.h"
#include "core/formula/fat_expression.h"

namespace corvana {

class TFormulaCompilada {
 public:
  // The most names a formula may bind (regressor labels plus parameters).
  static constexpr std::size_t MaximoDeNombres = 255;

  // Compiles `texto`. `nombres` holds the regressor labels, then the parameters: a name
  // among them (letter case aside) binds to its position. Another bare name is appended as
  // a new parameter, spelt as at its first occurrence in the text, when `agregarParametros`
  // is true. Raises ErrorCorvana on a
  // syntax fault, an unknown function, a name that is no parameter when none may be added,
  // or more than MaximoDeNombres names.
  void Compilar(const std::string& texto, std::vector<std::string>& nombres,
                bool agregarParametros);
  // The value at `valores` (in the order of the names); MissingValue where the formula
  // cannot be computed (a domain error, a division by zero, arithmetic beyond a double).
  double Evaluar(const double* valores) const;
  bool Compilada() const { return !nodos_.empty(); }

 private:
  enum class Clase { Numero, Casilla, Operador, Funcion, NombreDelCatalogo };
  struct Nodo {
    Clase clase = Clase::Numero;
    double numero = 0;      // Numero
    int casilla = 0;        // Casilla: position in the value array; Funcion: its buffer
    char32_t operador = 0;  // Operador
    const formula::FilaDelCatalogo* fila = nullptr;  // Funcion
    std::string nombre;                              // NombreDelCatalogo
    std::vector<int> hijos;                          // operands or arguments, by node index
  };

  int Traducir(const TExpNode& nodo, std::vector<std::string>& nombres, bool agregar);
  double Calcular(int i, const double* valores) const;
  double CalcularOperador(const Nodo& n, const double* valores) const;
  double CalcularFuncion(const Nodo& n, const double* valores) const;

  std::vector<Nodo> nodos_;  // the root is the last node
  // Argument buffers, one per function node, so an evaluation allocates nothing.
  mutable std::vector<std::vector<double>> argumentos_;
  // Serves the catalogue's names without arguments (the date, the random numbers).
  mutable TFatExpression expresion_;
};

}  // namespace corvana

// The frequency tables of a cross-classification: the levels of the rows, the columns and
// the strata of the active partition, one table of counts per stratum and the marginal
// table, their cell-by-cell sum.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/numeric/stat_matrix.h"

namespace corvana {

class TOperGen;

// The levels of one dimension: the treatment keys of its variables, levels that differ only
// in letter case taken as one when a variable does not tell case apart. A dimension without
// variables has the single empty level.
class TNivelesDeTabla {
 public:
  int Count() const { return static_cast<int>(claves_.size()); }
  const std::string& Clave(int i) const { return claves_.at(static_cast<std::size_t>(i)); }
  bool Vacio() const { return vacio_; }
  // The level of the key, added after the others when it is new.
  int Agregar(const std::string& clave);
  void Delete(int i);
  void Reiniciar(bool distinguir, bool vacio);

 private:
  std::string Indice(const std::string& clave) const;

  std::vector<std::string> claves_;
  std::unordered_map<std::string, int> indice_;
  bool distinguir_ = true;
  bool vacio_ = false;
};

struct TTablasDeContingencia {
  TNivelesDeTabla Filas, Columnas, Estratos;
  // The stratum tables in the order of Estratos, then the marginal table, always last.
  std::vector<TStatMatrix> tablas;
  // Their names: the stratum keys, then "Marginal" with strata or empty without.
  std::vector<std::string> nombres;

  bool ConEstratos() const { return tablas.size() > 1; }
  const TStatMatrix& Marginal() const { return tablas.back(); }
  // Drops from every table the columns, then the rows, whose marginal total is 0.
  void EliminarVacias();
};

// The variables of one set of tables, as columns of the operator's table.
struct TVariablesDeTabla {
  std::vector<int> filas, columnas, estratos;
};

// Builds the tables of the operator's active partition, weighting each record by its
// frequency rounded to the nearest integer (a half to the even one). Levels come in
// ascending order or in the order of their first record. The operator's X list and
// treatment list serve as working space; the caller restores the X list.
void calcular(TOperGen& operador, const TVariablesDeTabla& variables, bool alfabetico,
              TTablasDeContingencia& tablas);

}  // namespace corvana

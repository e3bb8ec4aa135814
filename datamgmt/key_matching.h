// The key columns of a join: each key of the target paired with the source column of the same
// label, their numeric types brought together so that both print their values alike, and put
// back as they were once the join is done; and the key of a row, as the join compares it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/constants.h"
#include "data/table/column_attributes.h"

namespace corvana {

class TGrilla;

// A key column's type, decimals and alignment before the matching changed them.
struct TMisAtributos {
  int Decimales = 0;
  TTipoDato TipoDato = tdIndefinido;
  TAlignment Alineacion = taLeftJustify;
  bool operator==(const TMisAtributos&) const = default;
};

// One column whose attributes the matching changed, with what they were.
struct ColumnaGuardada {
  int columna = 0;
  TMisAtributos atributos;
};

class EmparejamientoDeClaves {
 public:
  EmparejamientoDeClaves() = default;
  // Whatever is still changed goes back, however the owner ends.
  ~EmparejamientoDeClaves() { Deshacer(); }
  EmparejamientoDeClaves(const EmparejamientoDeClaves&) = delete;
  EmparejamientoDeClaves& operator=(const EmparejamientoDeClaves&) = delete;

  // Undoes an earlier matching, then pairs each target key column (in the given order) with
  // the source column of its label, letter case ignored, bringing numeric types together:
  // target real and source integer, the source becomes real with the target's decimals;
  // target integer and source real, the target becomes real with the source's decimals; both
  // real, the source takes the target's decimals. A key without such a column, or whose
  // types still differ, is not matched. Gives, per key, whether it matched.
  std::vector<bool> Emparejar(TGrilla& destino, const std::vector<int>& clavesDestino,
                              TGrilla& fuente);
  // Every key matched, so that the join can run.
  bool Completo() const { return completo_; }
  // The source's key columns, in the order of the target's keys (the matched ones only).
  const std::vector<int>& ClavesFuente() const { return clavesFuente_; }
  const std::vector<int>& ClavesDestino() const { return clavesDestino_; }
  TGrilla* Fuente() const { return fuente_; }
  TGrilla* Destino() const { return destino_; }

  // Puts back every change of the matching, the last first (type, then decimals, then
  // alignment), and the two tables' edited marks as they were before it; forgets the source.
  void Deshacer();

  // ListaBy: the internal names of the source's matched key columns.
  std::vector<std::string> ListaBy() const;

  // The changed columns of the source (L_D) and of the target (L_LD), in the order changed.
  std::vector<ColumnaGuardada> L_D, L_LD;

 private:
  void Guardar(std::vector<ColumnaGuardada>& lista, const TGrilla& tabla, int columna);

  TGrilla* destino_ = nullptr;
  TGrilla* fuente_ = nullptr;
  std::vector<int> clavesDestino_;
  std::vector<int> clavesFuente_;
  bool completo_ = false;
  // The edited marks before the matching (FEditada, FReEditada), target then source.
  bool editadaDestino_ = false, reEditadaDestino_ = false;
  bool editadaFuente_ = false, reEditadaFuente_ = false;
};

// The keys of a table's rows over its key columns, read once per column: a row with a
// missing value in any key column has no key.
class ClavesDeFilas {
 public:
  // `distinguirMayusculas` false folds letters to upper case, so that ABC and abc are one key.
  ClavesDeFilas(const TGrilla& tabla, const std::vector<int>& columnas, bool distinguirMayusculas);
  // Row r's key into `clave`; false (and `clave` undefined) when the row has none.
  bool Clave(int r, std::string& clave) const;

 private:
  struct ColumnaDeClave {
    int columna = 0;
    TTipoDato tipo = tdIndefinido;
    int decimales = 0;
    std::vector<double> valores;  // numeric and date columns: every row's value, row 0 first
  };
  const TGrilla& tabla_;
  std::vector<ColumnaDeClave> columnas_;
  bool distinguir_;
};

// The default suffix of a source window's caption: the text between its leading "-" and the
// next "-", untrimmed, when the caption holds a "-"; otherwise empty ("T2 - datos" gives
// "T2 ").
std::string SufijoPorDefecto(const std::string& caption);

}  // namespace corvana

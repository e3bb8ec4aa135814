// The multi-key row sort of the data window's "Ordenar": the first key orders the whole
// table, each further key only the runs of rows that the earlier keys leave equal. Rows move
// whole (every column, hidden ones too, with cell colours, the active flag and the row
// colour). Equal rows do not keep their order.
//
// The sort and the runs use different tests on purpose: a key compares categories by their
// texts and everything else by its value, while a run holds the rows whose exported texts
// are the same. So 1.5 and 1.50 sort together but start separate runs for the next key, and
// with letter case ignored abc and ABC sort together but are separate runs.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/table/row_runs.h"
#include "data/table/sort_key.h"

namespace corvana {

class TGrilla;

// How text keys treat letter case.
enum TSensibilidad : std::uint8_t {
  Sensitivo = 0,    // codes as they are
  NoSensitivo = 1,  // a to z count as A to Z (no other letter is folded)
};

class TOrdenadorDeFilas {
 public:
  // Sorts FGrilla by the keys in order (TSortInfo::col a column of the table). Keys naming no
  // column of the table are passed over; a table of fewer than two rows is left alone.
  void Ordenar(std::span<const TSortInfo> claves);
  // Sorts rows lo..hi by the column, orden 0 ascending, 1 descending; nothing unless
  // 1 <= lo < hi <= the table's rows.
  void OrdenarCol(int columna, std::uint8_t orden, int lo, int hi);
  // Replaces the runs by the runs of equal exported texts of column ColOrden within them
  // (the single run of every row when there is none yet).
  void ConstruirClaves(TClaves& Claves) const;

  TGrilla* FGrilla = nullptr;
  std::string FCaracterMedio;  // the pivot of a text key
  double FNumeroMedio = 0;     // the pivot of any other key
  std::int32_t ColOrden = 0;
  std::uint8_t Orden = 0;
  TSensibilidad DistingueMm = NoSensitivo;

 protected:
  // These work on the rows of the OrdenarCol under way, whose keys it has read.
  void Medio(int i);
  // Row i against the pivot: -1, 0 or 1.
  int CompararConMedio(int i) const;
  // Row a against row b: -1 when a's key is smaller, 1 when larger, 0 when equal.
  int HayOrden(int a, int b) const;
  // Exchanges rows a and b in the table and in the keys read.
  void IntercambiarFila(int a, int b);

 private:
  void LeerClaves(int lo, int hi);
  void OrdenarTramo(int lo, int hi);
  std::size_t Pos(int i) const { return static_cast<std::size_t>(i - primera_); }

  // The key of each row from primera_ on: texts (already folded when case is ignored) for a
  // categorical key, values for any other.
  int primera_ = 0;
  bool texto_ = false;
  std::vector<std::string> textos_;
  std::vector<double> valores_;
};

}  // namespace corvana

// TSuavizador: the base of the smoothers. A smoother computes, for every point of a scatter,
// a smoothed Y, in place on the matrix that its series hands it: column 1 Y, column 2 X,
// column 3 the smoothed values (and column 4 the trend of Holt's method).
#pragma once

#include <vector>

#include "core/numeric/stat_matrix.h"

namespace corvana {

class TSuavizador {
 public:
  TSuavizador() = default;
  virtual ~TSuavizador() = default;
  TSuavizador(const TSuavizador&) = delete;
  TSuavizador& operator=(const TSuavizador&) = delete;

  // Computes column 3 of Data; the base computes nothing.
  virtual void execute() {}

  // The series' matrix, never owned.
  TStatMatrix* Data = nullptr;

 protected:
  // The preparation every method starts with. The rows are sorted by X (missing X first),
  // stably, so that equal X keep their order, whole elements moving with their case numbers.
  // A matrix of exactly two columns first loses every row with a missing X or Y and gets
  // column 3; a wider one keeps its rows and has column 3 reset. Column 3 is then missing in
  // every row. False, with nothing changed, without Data or without an X column.
  bool PrepararDatos();
  // After PrepararDatos: every row has a valid X and Y (always so in a matrix of two columns,
  // which loses the others), as it found reading them.
  bool TodasUtiles() const { return todasUtiles_; }
  // Row k of the matrix becomes its row orden[k - 1].
  static void Permutar(TStatMatrix& m, const std::vector<int>& orden);
  // Column j exists (added, with the columns before it) and holds MissingValue in every row.
  void ColumnaFaltante(int j);

 private:
  bool todasUtiles_ = false;
};

}  // namespace corvana

// Where the rows of a result coming back into a table land: the k-th listed row when the
// caller gives a list of row numbers, else the k-th active row of the table in its own
// order, so that results line up with the rows they were computed from. The table grows at
// the end when it is too short.
#pragma once

namespace corvana {

class TGrilla;
class TVectorEntero;

class FilasDeDestino {
 public:
  // The list (row numbers), or none; neither is owned.
  FilasDeDestino(TGrilla& tabla, const TVectorEntero* filas);

  // The row that receives the k-th incoming row (k from 1), adding rows when needed; 0 when
  // the list has no k-th entry or that entry is no row number. Cheapest with k ascending.
  int Fila(int k);

 private:
  TGrilla& tabla_;
  const TVectorEntero* filas_;
  int k_ = 0;     // the last k answered without a list
  int fila_ = 0;  // and its row
};

}  // namespace corvana

#include "data/table/row_targets.h"

#include "core/numeric/integer_vector.h"
#include "data/table/grilla.h"

namespace corvana {

FilasDeDestino::FilasDeDestino(TGrilla& tabla, const TVectorEntero* filas)
    : tabla_(tabla), filas_(filas) {}

int FilasDeDestino::Fila(int k) {
  if (k < 1) return 0;
  if (filas_) {
    if (k > filas_->Count()) return 0;
    const int fila = filas_->Getvalue(k);
    if (fila < 1) return 0;
    if (fila > tabla_.LeerNroRegistros()) tabla_.AgregarFilas(fila - tabla_.LeerNroRegistros());
    return fila;
  }
  if (k <= k_) k_ = fila_ = 0;
  while (k_ < k) {
    ++fila_;
    if (fila_ > tabla_.LeerNroRegistros()) tabla_.AgregarUnaFila();
    if (tabla_.GetFilaSeleccionada(fila_)) ++k_;
  }
  return fila_;
}

}  // namespace corvana

#include "data/window/table_printing.h"

#include "data/table/grilla.h"

namespace corvana {

namespace {

ImpresionDeTabla& Impresion() {
  static ImpresionDeTabla impresion;
  return impresion;
}

}  // namespace

void InstalarImpresionDeTabla(ImpresionDeTabla impresion) { Impresion() = std::move(impresion); }

void TGrilla::Print() const {
  if (const ImpresionDeTabla& imprimir = Impresion()) imprimir(*this);
}

}  // namespace corvana

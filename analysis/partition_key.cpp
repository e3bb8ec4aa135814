#include "analysis/partition_key.h"

#include <utility>

#include "core/platform/utf8.h"
#include "core/services/date_helpers.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "data/table/grilla.h"

namespace corvana {

namespace {

constexpr std::size_t AnchoDeFecha = 8;

}  // namespace

std::string RellenarIzquierda(std::string texto, std::size_t ancho, char relleno) {
  const std::size_t largo = utf8::Largo(texto);
  if (largo < ancho) texto.insert(0, ancho - largo, relleno);
  return texto;
}

TTipoDato TipoDeClave(const TGrilla& tabla, int j) {
  if (j < 0 || j > tabla.LeerNroCampos() || (j > 0 && !tabla.LeerColumnas(j))) return tdIndefinido;
  return tabla.LeerTipoDato(j);
}

std::string ValorDeClave(const TGrilla& tabla, int j, int r) {
  switch (TipoDeClave(tabla, j)) {
    case tdEntero:
      return RtlFormat::EscribirFijo(tabla.LeerValor(Row(r), Col(j)), 0, currentdecimalseparator);
    case tdReal:
      return RtlFormat::EscribirFijo(tabla.LeerValor(Row(r), Col(j)), tabla.LeerDecimales(j),
                                     currentdecimalseparator);
    case tdCategoria:
      return tabla.LeerCelda(Row(r), Col(j));
    case tdfecha:
      return RellenarIzquierda(EmpaquetarFecha(tabla.LeerValor(Row(r), Col(j))), AnchoDeFecha, ' ');
    case tdIndefinido:
      break;
  }
  return {};
}

std::string ParteDeClave(const TGrilla& tabla, int j, std::string valor, std::size_t ancho) {
  switch (TipoDeClave(tabla, j)) {
    case tdEntero:
    case tdfecha:
      return RellenarIzquierda(std::move(valor), ancho, '0');
    case tdReal:
      return RellenarIzquierda(std::move(valor), ancho, ' ');
    case tdCategoria:
    case tdIndefinido:
      break;
  }
  return valor;
}

}  // namespace corvana

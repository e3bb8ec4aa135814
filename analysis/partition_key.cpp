#include "analysis/partition_key.h"

#include <utility>

#include "core/platform/utf8.h"
#include "core/services/date_helpers.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "data/table/grid_column.h"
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
  // The case number (column 0) is real while the grid counts it; a data column is looked up
  // once, for the readers of keys and categories ask for every record.
  if (j == 0) return tabla.LeerNroCampos() < 0 ? tdIndefinido : tabla.LeerTipoDato(0);
  const TColumnaGrilla* c = j > 0 ? tabla.LeerColumnas(j) : nullptr;
  return c ? c->getTipoDato() : tdIndefinido;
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

// Reading cells: the shown text, the number a cell stands for, the column's type and the
// hand-over of a row's values to the formula of a nonlinear fit.
#include <algorithm>
#include <cassert>
#include <memory>

#include "core/errors.h"
#include "core/missing_value.h"
#include "core/services/date_conversion.h"
#include "core/services/date_helpers.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "data/table/cell_text.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "texts/shared.h"

namespace corvana {

std::string TGrilla::LeerCelda(Row i, Col j) const {
  if (j < 1) return i == 0 ? std::string(TextoDe(Texto::Caso)) : std::to_string(i);
  if (i == 0)
    return Fmostrarnumerodecolumna ? std::to_string(numeracionvisible(j)) : LeerEtiqueta(j);
  const TColumnaGrilla* c = LeerColumnas(j);
  if (!c || i < 0 || i >= c->Count()) return {};
  const std::string_view texto = c->Strings(i);
  switch (c->getTipoDato()) {
    case tdCategoria:
      return std::string(texto);
    case tdfecha:
      if (const auto dia = celda::Numero(texto))
        if (auto fecha = celda::FechaCorta(*dia, MisFormatingSettings)) return *fecha;
      return std::string(texto);
    default:
      // A stray text in a numeric or undefined column (left there by a file) is never shown.
      return celda::Numero(texto) ? std::string(texto) : std::string();
  }
}

namespace {

// The number that a cell's non-empty text stands for in column j of the table, of type tipo.
double ValorDeTexto(const TGrilla& tabla, Col j, TTipoDato tipo, std::string_view texto) {
  switch (tipo) {
    case tdCategoria: {
      const int codigo = tabla.LeerCategorias(j).IndexOf(texto);
      return codigo < 0 ? MissingValue : codigo;
    }
    case tdfecha: {
      if (const auto dia = RtlFormat::TextoAFecha(texto, ConfiguracionRegional)) return *dia;
      if (const auto x = celda::Numero(texto)) return *x;
      std::string fecha(texto);
      if (!EsUnaFecha(fecha)) return MissingValue;
      if (const auto dia = RtlFormat::TextoAFecha(fecha, ConfiguracionRegional)) return *dia;
      throw ErrorDeConversion("'" + fecha + "' is not a valid date");
    }
    default:
      return celda::Numero(texto).value_or(MissingValue);
  }
}

}  // namespace

double TGrilla::LeerValor(Row i, Col j) const {
  if (j == 0) return i;
  const TColumnaGrilla* c = LeerColumnas(j);
  if (!c || i < 1 || i >= c->Count()) return MissingValue;
  const std::string_view texto = c->Strings(i);
  return texto.empty() ? MissingValue : ValorDeTexto(*this, j, c->getTipoDato(), texto);
}

namespace {

// True for the types whose cells are read as plain numbers (the default of ValorDeTexto).
bool LecturaDeNumeros(TTipoDato tipo) { return tipo != tdCategoria && tipo != tdfecha; }

// Every item of the column read as a plain number, with the stamp of the texts read.
std::shared_ptr<const NumerosLeidos> LeerColumnaEntera(const TColumnaGrilla& c, char separador) {
  auto leidos = std::make_shared<NumerosLeidos>();
  leidos->sello = c.Sello();
  leidos->separador = separador;
  const int n = c.Count();
  leidos->valores.resize(static_cast<std::size_t>(n));
  double* const v = leidos->valores.data();
  if (n > 0) v[0] = MissingValue;
  for (int i = 1; i < n; ++i) {
    const std::string_view texto = c.Strings(i);
    v[i] = texto.empty() ? MissingValue
                         : RtlFormat::TextoAReal(texto, separador).value_or(MissingValue);
  }
  return leidos;
}

}  // namespace

void TGrilla::LeerValores(Col j, std::span<const int> filas, std::span<double> valores) const {
  assert(valores.size() >= filas.size() && "one value per row");
  const std::size_t cuantos = std::min(filas.size(), valores.size());
  const TColumnaGrilla* c = j == 0 ? nullptr : LeerColumnas(j);
  if (j == 0 || !c) {
    for (std::size_t k = 0; k < cuantos; ++k) valores[k] = j == 0 ? filas[k] : MissingValue;
    return;
  }
  const TTipoDato tipo = c->getTipoDato();
  const int n = c->Count();
  if (LecturaDeNumeros(tipo)) {
    const char separador = ConfiguracionRegional.DecimalSeparator;
    auto leidos = c->NumerosGuardados.Vigentes(c->Sello(), separador);
    if (!leidos &&
        (cuantos >= kFilasParaGuardarNumeros || cuantos * 8 >= static_cast<std::size_t>(n))) {
      leidos = LeerColumnaEntera(*c, separador);
      c->NumerosGuardados.Guardar(leidos);
    }
    if (leidos) {
      // Item 0 holds MissingValue, as row 0 reads.
      const double* const v = leidos->valores.data();
      for (std::size_t k = 0; k < cuantos; ++k) {
        const int i = filas[k];
        valores[k] = i >= 0 && i < n ? v[i] : MissingValue;
      }
      return;
    }
  }
  for (std::size_t k = 0; k < cuantos; ++k) {
    const int i = filas[k];
    if (i < 1 || i >= n || c->Strings(i).empty()) {
      valores[k] = MissingValue;
    } else {
      valores[k] = ValorDeTexto(*this, j, tipo, c->Strings(i));
    }
  }
}

TTipoDato TGrilla::LeerTipoDato(int j) const {
  if (j == 0) return tdReal;
  const TColumnaGrilla* c = LeerColumnas(j);
  assert(c && "LeerTipoDato outside the table");
  return c ? c->getTipoDato() : tdIndefinido;
}

void TGrilla::asignarvaloresArtFormulaN(Row i, std::span<const int> columnas,
                                        std::span<double> valores) const {
  assert(valores.size() >= columnas.size() && "one value per column");
  for (std::size_t k = 0; k < columnas.size() && k < valores.size(); ++k)
    valores[k] = celda::Numero(LeerCelda(i, Col{columnas[k]})).value_or(MissingValue);
}

void TGrilla::asignarvaloresArtFormula(Row i, std::span<const int> columnas,
                                       std::span<formula::ItemDeCalculo> items) const {
  assert(items.size() >= columnas.size() && "one item per column");
  for (std::size_t k = 0; k < columnas.size() && k < items.size(); ++k) {
    const Col j{columnas[k]};
    switch (LeerTipoDato(j)) {
      case tdIndefinido:
        break;
      case tdCategoria:
        items[k].texto = LeerCelda(i, j);
        break;
      default:
        items[k].numero = celda::Numero(LeerCelda(i, j)).value_or(MissingValue);
        break;
    }
  }
}

}  // namespace corvana

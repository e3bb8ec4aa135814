// Sorting a table's rows by several key columns, each ascending or descending, on the
// stored cell texts as CompareValues orders them. Rows equal on every key keep their order.
#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>
#include <span>
#include <vector>

#include "core/services/number_conversion.h"
#include "data/table/cell_comparison.h"
#include "data/table/grilla.h"
#include "data/table/sort_key.h"

namespace corvana {

namespace {

// One key over rows primera.. of the sort: its cells, and their numbers when none of them
// holds a text.
struct ColumnaClave {
  const TColumnaGrilla* celdas;
  bool asc;
  std::vector<double> numeros;  // empty for a key of texts
};

// CompareValues compares two numbers as numbers and anything else as texts. On a key whose
// filled cells are all numbers, or all texts, that is a consistent order; on a key that mixes
// them it is not (a number can stand before a text that stands before a smaller number). An
// empty cell, as a text, stands before every other text and so before every number: in a
// column of numbers it reads as minus infinity, which no number text gives.
std::optional<ColumnaClave> ClaveDeOrden(const TColumnaGrilla& c, bool asc, int primera, int ultima) {
  std::vector<double> numeros;
  numeros.reserve(static_cast<std::size_t>(ultima - primera + 1));
  bool hayNumeros = false;
  bool hayTextos = false;
  for (int i = primera; i <= ultima && !(hayNumeros && hayTextos); ++i) {
    const std::string_view texto = c.Strings(i);
    if (texto.empty()) {
      numeros.push_back(-std::numeric_limits<double>::infinity());
    } else if (const auto x = RtlFormat::TextoAReal(texto, '.')) {
      numeros.push_back(*x);
      hayNumeros = true;
    } else {
      hayTextos = true;
    }
  }
  if (hayNumeros && hayTextos) return std::nullopt;
  if (hayTextos) numeros.clear();
  return ColumnaClave{&c, asc, std::move(numeros)};
}

}  // namespace

void TGrilla::SortGridByCols(std::span<const TSortInfo> claves, bool incluirEncabezado) {
  for (const TSortInfo& k : claves)
    if (k.col < 1 || k.col > LeerNroCampos()) return;
  const int primera = incluirEncabezado ? 0 : (FDisplay ? FDisplay->FixedRows() : 1);
  const int ultima = LeerNroRegistros();

  std::vector<ColumnaClave> orden;
  bool consistente = true;
  for (const TSortInfo& k : claves) {
    auto clave = ClaveDeOrden(*LeerColumnas(k.col), k.asc, primera, ultima);
    consistente = consistente && clave.has_value();
    if (clave) orden.push_back(std::move(*clave));
  }

  if (consistente && ultima > primera) {
    // A consistent order: the stable sort gives what the exchange passes give, in n log n.
    const auto compara = [&](int a, int b) {
      for (const ColumnaClave& k : orden) {
        int r = k.numeros.empty() ? CompareValues(k.celdas->Strings(a), k.celdas->Strings(b), true)
                                  : CompareNumber(k.numeros[static_cast<std::size_t>(a - primera)],
                                                  k.numeros[static_cast<std::size_t>(b - primera)]);
        if (r != 0) return k.asc ? r < 0 : r > 0;
      }
      return false;
    };
    const auto n = static_cast<std::size_t>(ultima - primera + 1);
    std::vector<int> destino(n);  // the row that goes to position primera + p
    std::iota(destino.begin(), destino.end(), primera);
    std::stable_sort(destino.begin(), destino.end(), compara);
    // Rows move by exchanges, which carry cells, colours, flags and row colours together.
    std::vector<int> enPos(n);  // the original row now at position primera + p
    std::vector<int> donde(n);  // the position of each original row
    std::iota(enPos.begin(), enPos.end(), primera);
    std::iota(donde.begin(), donde.end(), primera);
    for (std::size_t p = 0; p < n; ++p) {
      const int fila = destino[p];
      const int q = donde[static_cast<std::size_t>(fila - primera)];
      const int aqui = static_cast<int>(p) + primera;
      if (q == aqui) continue;
      IntercambiarFila(aqui, q);
      const int desplazada = enPos[p];
      enPos[static_cast<std::size_t>(q - primera)] = desplazada;
      donde[static_cast<std::size_t>(desplazada - primera)] = q;
      enPos[p] = fila;
      donde[static_cast<std::size_t>(fila - primera)] = aqui;
    }
  } else {
    // Passes of exchanges of neighbours until one pass exchanges nothing.
    const auto despues = [&](int a) {
      for (const TSortInfo& k : claves) {
        const TColumnaGrilla& c = *LeerColumnas(k.col);
        if (const int r = CompareValues(c.Strings(a), c.Strings(a + 1), k.asc); r != 0)
          return r > 0;
      }
      return false;
    };
    bool cambio = true;
    while (cambio) {
      cambio = false;
      for (int a = primera; a < ultima; ++a) {
        if (!despues(a)) continue;
        IntercambiarFila(a, a + 1);
        cambio = true;
      }
    }
  }
  Repaint();
}

}  // namespace corvana

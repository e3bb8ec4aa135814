#include "data/table/row_sort.h"

#include <utility>

#include "core/errors.h"
#include "core/missing_value.h"
#include "data/formats/text_table_writer.h"
#include "data/table/grilla.h"

namespace corvana {

namespace {

std::string PlegarMayusculas(std::string texto) {
  for (char& c : texto)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return texto;
}

// Text keys compare code by code: std::string orders its bytes as unsigned, which for UTF-8
// is the order of the code points.
int Comparar(const std::string& a, const std::string& b) {
  const int r = a.compare(b);
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int Comparar(double a, double b) { return a < b ? -1 : (a > b ? 1 : 0); }

bool EsColumna(const TGrilla& t, int j) { return j >= 1 && j <= t.numerodecolumnasenlagrilla(); }

}  // namespace

void TOrdenadorDeFilas::Ordenar(std::span<const TSortInfo> claves) {
  if (!FGrilla || FGrilla->LeerNroRegistros() < 2) return;
  const int filas = FGrilla->LeerNroRegistros();
  TClaves tramos;
  for (std::size_t k = 0; k < claves.size(); ++k) {
    const TSortInfo& clave = claves[k];
    if (!EsColumna(*FGrilla, clave.col)) continue;
    const std::uint8_t orden = clave.asc ? 0 : 1;
    if (tramos.empty()) {
      OrdenarCol(clave.col, orden, 1, filas);
    } else {
      for (int j = 1; j <= tramos.Count(); ++j)
        OrdenarCol(clave.col, orden, tramos.LeerInicial(j), tramos.LeerFinal(j));
    }
    if (k + 1 < claves.size()) ConstruirClaves(tramos);
  }
}

void TOrdenadorDeFilas::OrdenarCol(int columna, std::uint8_t orden, int lo, int hi) {
  ColOrden = columna;
  Orden = orden;
  // A range of one row has nothing to sort, and one outside the table must not touch the
  // header row or rows that do not exist.
  if (!FGrilla || lo < 1 || hi <= lo || hi > FGrilla->LeerNroRegistros()) return;
  if (!EsColumna(*FGrilla, columna)) return;
  LeerClaves(lo, hi);
  OrdenarTramo(lo, hi);
  textos_.clear();
  valores_.clear();
}

void TOrdenadorDeFilas::LeerClaves(int lo, int hi) {
  primera_ = lo;
  texto_ = FGrilla->LeerTipoDato(ColOrden) == tdCategoria;
  textos_.clear();
  valores_.clear();
  const TColumnaGrilla& c = *FGrilla->LeerColumnas(ColOrden);
  for (int i = lo; i <= hi; ++i) {
    if (texto_) {
      textos_.push_back(DistingueMm == NoSensitivo ? PlegarMayusculas(std::string(c.Strings(i)))
                                                   : std::string(c.Strings(i)));
    } else {
      double x = MissingValue;
      try {
        x = FGrilla->LeerValor(Row{i}, Col{ColOrden});
      } catch (const ErrorDeConversion&) {
        // A date text that does not convert is an invalid cell: it sorts as missing.
      }
      valores_.push_back(x);
    }
  }
}

void TOrdenadorDeFilas::OrdenarTramo(int lo, int hi) {
  const bool asc = Orden == 0;
  if (hi - lo > 1) {
    Medio((lo + hi) / 2);
    int i = lo;
    int j = hi;
    while (j >= i) {
      if (asc) {
        while (CompararConMedio(i) < 0) ++i;
        while (CompararConMedio(j) > 0) --j;
      } else {
        while (CompararConMedio(i) > 0) ++i;
        while (CompararConMedio(j) < 0) --j;
      }
      if (j >= i) {
        IntercambiarFila(j, i);
        ++i;
        --j;
      }
    }
    OrdenarTramo(lo, j);
    OrdenarTramo(i, hi);
  } else if (hi > lo) {
    const int r = HayOrden(hi, lo);
    if (asc ? r < 0 : r > 0) IntercambiarFila(hi, lo);
  }
}

void TOrdenadorDeFilas::Medio(int i) {
  if (texto_)
    FCaracterMedio = textos_[Pos(i)];
  else
    FNumeroMedio = valores_[Pos(i)];
}

int TOrdenadorDeFilas::CompararConMedio(int i) const {
  return texto_ ? Comparar(textos_[Pos(i)], FCaracterMedio)
                : Comparar(valores_[Pos(i)], FNumeroMedio);
}

int TOrdenadorDeFilas::HayOrden(int a, int b) const {
  return texto_ ? Comparar(textos_[Pos(a)], textos_[Pos(b)])
                : Comparar(valores_[Pos(a)], valores_[Pos(b)]);
}

void TOrdenadorDeFilas::IntercambiarFila(int a, int b) {
  if (a == b) return;
  FGrilla->IntercambiarFila(a, b);
  if (texto_)
    std::swap(textos_[Pos(a)], textos_[Pos(b)]);
  else
    std::swap(valores_[Pos(a)], valores_[Pos(b)]);
}

void TOrdenadorDeFilas::ConstruirClaves(TClaves& Claves) const {
  if (!FGrilla) return;
  const int filas = FGrilla->LeerNroRegistros();
  TClaves tramos = Claves;
  if (tramos.empty()) tramos.Add(filas);
  TClaves nuevos;
  for (int k = 1; k <= tramos.Count(); ++k) {
    const int lo = tramos.LeerInicial(k);
    const int hi = tramos.LeerFinal(k);
    std::string actual = TextoDeExportacion(*FGrilla, lo, ColOrden);
    for (int r = lo + 1; r <= hi; ++r) {
      std::string texto = TextoDeExportacion(*FGrilla, r, ColOrden);
      if (texto != actual) {
        nuevos.Add(r - 1);
        actual = std::move(texto);
      }
    }
    nuevos.Add(hi);
  }
  Claves = std::move(nuevos);
}

}  // namespace corvana

#include "analysis/result_table.h"

#include <algorithm>
#include <cmath>

#include "core/errors.h"
#include "core/missing_value.h"
#include "core/platform/utf8.h"
#include "core/services/date_helpers.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/number_text.h"
#include "core/services/text_helpers.h"
#include "texts/shared.h"

namespace corvana {

namespace {

ConversionDeTablaDeResultados conversionInstalada = nullptr;

// Values this small are zero for R and I cells even with exponent notation on: they are
// rounding noise of the computation, not results worth a mantissa.
constexpr double kCeroPractico = 1E-12;

char Separador() { return currentdecimalseparator; }

std::optional<double> Leer(const std::string& s) { return RtlFormat::TextoAReal(s, Separador()); }

int Largo(const std::string& s) { return static_cast<int>(utf8::Largo(s)); }

std::string Blancos(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), ' '); }

std::string Cortar(const std::string& s, int w) {
  std::u32string codigos = utf8::Codigos(s);
  if (static_cast<int>(codigos.size()) <= w) return s;
  codigos.resize(static_cast<std::size_t>(std::max(w, 0)));
  return utf8::Texto(codigos);
}

std::string Centrar(const std::string& s, int w) {
  const int n = Largo(s);
  const int antes = (w - n) / 2;
  return Cortar(Blancos(antes) + s + Blancos(w - n - antes), w);
}

std::string Justificar(const std::string& s, char justificacion, int w) {
  switch (justificacion) {
    case 'L':
      return Cortar(s + Blancos(w - Largo(s)), w);
    case 'R': {
      // A bracket in front stays in front of the blanks, so the numbers keep their column.
      if (!s.empty() && (s[0] == '(' || s[0] == '[')) {
        const std::string resto = s.substr(1);
        return s[0] + Blancos(w - Largo(resto)) + resto;
      }
      return Blancos(w - Largo(s)) + s;
    }
    case 'C':
      return Centrar(s, w);
    default:
      return s;
  }
}

char PrimeroNoBlanco(const std::string& s) {
  const std::size_t p = s.find_first_not_of(' ');
  return p == std::string::npos ? '\0' : s[p];
}

char UltimoNoBlanco(const std::string& s) {
  const std::size_t p = s.find_last_not_of(' ');
  return p == std::string::npos ? '\0' : s[p];
}

bool EsBlanco(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

std::string SinDato() { return std::string(TextoDe(Texto::SinDato)); }

}  // namespace

void InstalarConversionDeTablaDeResultados(ConversionDeTablaDeResultados conversion) {
  conversionInstalada = conversion;
}

void TTabla::generarunatabladedatos(const std::string& nombre) const {
  if (conversionInstalada) conversionInstalada(*this, nombre);
}

void TTabla::dim(int f, int c) {
  const auto filas = static_cast<std::size_t>(std::max({f, GetRows(), 1}));
  while (GetColumns() < c) columnas_.emplace_back();
  for (Columna& columna : columnas_)
    if (columna.celdas.size() < filas) columna.celdas.resize(filas);
}

const TTabla::Columna* TTabla::ColSiExiste(int j) const {
  return (j >= 1 && j <= GetColumns()) ? &columnas_[static_cast<std::size_t>(j - 1)] : nullptr;
}

const TTabla::Celda* TTabla::CeldaSiExiste(int i, int j) const {
  const Columna* columna = ColSiExiste(j);
  if (!columna || i < 1 || i > static_cast<int>(columna->celdas.size())) return nullptr;
  return &columna->celdas[static_cast<std::size_t>(i - 1)];
}

std::string TTabla::GetCelda(int i, int j) const {
  const Celda* celda = CeldaSiExiste(i, j);
  return celda ? celda->texto : std::string();
}

std::string TTabla::GetValor(int i, int j) const {
  const Celda* celda = CeldaSiExiste(i, j);
  return celda && celda->contenido ? celda->contenido->rotulo : std::string();
}

void TTabla::SetValor(int i, int j, const std::string& valor) {
  dim(i, j);
  CeldaDe(i, j).contenido = TcontenidoCelda{valor};
}

char TTabla::GetCelType(int j) const {
  const Columna* c = ColSiExiste(j);
  return c ? c->tipo : 'X';
}

void TTabla::SetCelType(int j, char tipo) {
  dim(1, j);
  Col(j).tipo = tipo;
}

char TTabla::GetColJustif(int j) const {
  const Columna* c = ColSiExiste(j);
  return c ? c->justificacion : 'C';
}

void TTabla::SetColJustif(int j, char justificacion) {
  dim(1, j);
  Col(j).justificacion = justificacion;
}

int TTabla::GetColWidth(int j) const {
  const Columna* c = ColSiExiste(j);
  return c ? c->ancho : 2;
}

void TTabla::SetColWidth(int j, int ancho) {
  dim(1, j);
  Col(j).ancho = ancho;
}

int TTabla::GetDecimals(int j) const {
  const Columna* c = ColSiExiste(j);
  if (!c) return 0;
  switch (c->tipo) {
    case 'R':
    case 'L':
    case 'M':
    case 'N':
    case 'O':
    case 'P':
      return c->decimales;
    default:
      return 0;
  }
}

void TTabla::SetDecimals(int j, int decimales) {
  dim(1, j);
  Col(j).decimales = std::clamp(decimales, 0, 9);
}

void TTabla::Setpdecimales(int decimales) { Fpdecimales = std::clamp(decimales, 1, 9); }

std::string TTabla::TextoDeNumero(char tipo, double v, int decimales) const {
  std::string t = RtlFormat::EscribirFijo(v, decimales, Separador());
  if (FNotacionExponencial && Leer(t) == 0.0 && (tipo == 'F' || std::abs(v) > kCeroPractico))
    t = RtlFormat::EscribirExponente(v, std::max(decimales - 3, 1), Separador());
  return t;
}

std::string TTabla::TextoDeDato(int j, const std::string& entrada) {
  Columna& c = Col(j);
  const std::string s = convertirnumeromalescrito(entrada);
  const std::optional<double> v = Leer(s);
  const bool valido = v && EsValido(*v);
  switch (c.tipo) {
    case 'C':
      c.justificacion = 'L';
      return FechasDesempaquetadas(s);
    case 'R':
    case 'I':
    case 'F':
      c.justificacion = 'R';
      if (v) return valido ? TextoDeNumero(c.tipo, *v, GetDecimals(j)) : SinDato();
      if (EsBlanco(s) || PrimeroNoBlanco(s) == '#' || PrimeroNoBlanco(s) == '*') return s;
      return SinDato();
    case 'L':
    case 'N': {
      c.justificacion = 'R';
      if (v)
        return valido ? (c.tipo == 'L' ? "[" : "(") + TextoDeNumero(c.tipo, *v, GetDecimals(j))
                      : SinDato();
      const char primero = PrimeroNoBlanco(s);
      return (EsBlanco(s) || primero == '(' || primero == '[') ? s : SinDato();
    }
    case 'M':
    case 'O': {
      c.justificacion = 'R';
      if (v)
        return valido ? TextoDeNumero(c.tipo, *v, GetDecimals(j)) + (c.tipo == 'M' ? " ]" : " )")
                      : SinDato();
      const char ultimo = UltimoNoBlanco(s);
      return (EsBlanco(s) || ultimo == ')' || ultimo == ']') ? s : SinDato();
    }
    case 'P':
      c.justificacion = 'R';
      if (v) return pvalortostring(*v, Fpdecimales);
      if (EsBlanco(s) || PrimeroNoBlanco(s) == '#' || PrimeroNoBlanco(s) == '*') return s;
      return SinDato();
    default:
      return s;
  }
}

void TTabla::SetCelda(int i, int j, const std::string& s) {
  if (i < 1 || j < 1) return;
  dim(i, j);
  int w = Col(j).ancho;
  std::string texto;
  if (i == 1) {
    w = std::max(w, Largo(s));
    texto = Centrar(s, w);
  } else {
    texto = TextoDeDato(j, s);
    w = std::max(w, Largo(texto));
    texto = Justificar(texto, Col(j).justificacion, w);
    CeldaDe(i, j).tipo = Col(j).tipo;
  }
  CeldaDe(i, j).texto = texto;
  if (w > Col(j).ancho) {
    Col(j).ancho = w;
    UpdateColumn(j, i - 1);
  }
}

void TTabla::UpdateColumn(int j, int k) {
  if (j < 1 || j > GetColumns()) return;
  // Each cell is formatted again from its raw value under the type it was formatted with:
  // formatted texts such as "<0.0001" or a string cell of a column whose later cells are
  // numbers would otherwise turn into "sd".
  const char tipo = Col(j).tipo;
  const char justificacion = Col(j).justificacion;
  const int filas = std::min(k, GetRows());
  for (int r = 1; r <= filas; ++r) {
    const Celda& celda = CeldaDe(r, j);
    const std::string fuente = celda.contenido ? celda.contenido->rotulo : celda.texto;
    if (r > 1) Col(j).tipo = celda.tipo;
    SetCelda(r, j, fuente);
    Col(j).tipo = tipo;
    Col(j).justificacion = justificacion;
  }
}

}  // namespace corvana

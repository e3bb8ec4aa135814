#include "charts/graph_file_codec.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "core/errors.h"
#include "core/numeric/list_index.h"
#include "core/numeric/matrix.h"
#include "core/numeric/real_vector.h"

namespace corvana {

namespace {

constexpr std::string_view kFinDeLinea = "\r\n";
constexpr std::size_t kAnchoDeReal = 23;

bool EsBlanco(char c) { return static_cast<unsigned char>(c) <= ' '; }

[[noreturn]] void EntradaNumericaInvalida() { throw ErrorCorvana("Invalid numeric input"); }

// The values that fill most of an item's record (its unused extents, errors, arrow and label
// place, its volume) with their lines, written and read without a number conversion.
struct RealFrecuente {
  double valor;
  std::string_view linea;
};
constexpr RealFrecuente kRealesFrecuentes[] = {{0.0, " 0.00000000000000E+0000"},
                                               {1.0, " 1.00000000000000E+0000"},
                                               {-1.0, "-1.00000000000000E+0000"}};

// The line of a frequent value; none for any other (a zero's sign tells them apart).
const RealFrecuente* Frecuente(double valor) {
  for (const RealFrecuente& f : kRealesFrecuentes)
    if (valor == f.valor && std::signbit(valor) == std::signbit(f.valor)) return &f;
  return nullptr;
}

// The frequent value written as the word; none for any other word.
const RealFrecuente* Frecuente(std::string_view palabra) {
  for (const RealFrecuente& f : kRealesFrecuentes) {
    std::string_view escrita = f.linea;
    if (escrita.front() == ' ') escrita.remove_prefix(1);
    if (palabra == escrita) return &f;
  }
  return nullptr;
}

}  // namespace

// --- Writer.

void TEscritorGrafico::Linea(std::string_view linea) {
  texto_ += linea;
  texto_ += kFinDeLinea;
}

void TEscritorGrafico::Entero(long long valor) {
  char buffer[24];
  const auto [fin, ec] = std::to_chars(buffer, buffer + sizeof buffer, valor);
  Linea(std::string_view(buffer, static_cast<std::size_t>(fin - buffer)));
}

void TEscritorGrafico::Real(double valor) {
  if (const RealFrecuente* f = Frecuente(valor)) return Linea(f->linea);
  char linea[kAnchoDeReal + 8];
  if (!std::isfinite(valor)) {
    const std::string_view palabra = std::isnan(valor) ? "Nan" : valor > 0 ? "+Inf" : "-Inf";
    std::fill_n(linea, kAnchoDeReal - palabra.size(), ' ');
    std::copy(palabra.begin(), palabra.end(), linea + kAnchoDeReal - palabra.size());
    return Linea(std::string_view(linea, kAnchoDeReal));
  }
  // "d.ddddddddddddddE+XXXX": the mantissa from to_chars, the exponent widened to four digits
  // (a double's exponent has at most three).
  linea[0] = std::signbit(valor) ? '-' : ' ';
  const auto [fin, ec] = std::to_chars(linea + 1, linea + sizeof linea, std::fabs(valor),
                                       std::chars_format::scientific, 14);
  char* e = std::find(linea + 1, fin, 'e');
  const bool negativo = e[1] == '-';
  int exponente = 0;
  std::from_chars(e + 2, fin, exponente);
  *e++ = 'E';
  *e++ = negativo ? '-' : '+';
  for (int divisor = 1000; divisor > 0; divisor /= 10)
    *e++ = static_cast<char>('0' + exponente / divisor % 10);
  Linea(std::string_view(linea, static_cast<std::size_t>(e - linea)));
}

void TEscritorGrafico::Texto(std::string_view texto) {
  const std::size_t inicio = texto_.size();
  texto_ += texto;
  std::replace_if(
      texto_.begin() + static_cast<std::ptrdiff_t>(inicio), texto_.end(),
      [](char c) { return c == '\r' || c == '\n'; }, ' ');
  texto_ += kFinDeLinea;
}

void TEscritorGrafico::Color(TColor color) { Entero(static_cast<std::int32_t>(color)); }

void TEscritorGrafico::guardarPen(const TPen& pen) {
  Color(pen.Color);
  Entero(pen.Style);
  Entero(pen.Width);
}

void TEscritorGrafico::guardarBrush(const TBrush& brush) {
  Color(brush.Color);
  Entero(brush.Style);
}

void TEscritorGrafico::guardarpunto(const TPoint& punto) {
  Entero(punto.X);
  Entero(punto.Y);
}

void TEscritorGrafico::guardarFont(const TFont& fuente) {
  Color(fuente.Color);
  Entero(fuente.Height);
  Texto(fuente.Name);
  Entero(fuente.Pitch);
  Entero(fuente.PixelsPerInch);
  Entero(fuente.Size());
  Booleano(fuente.Bold);
  Booleano(fuente.Italic);
  Booleano(fuente.Underline);
  Booleano(fuente.StrikeOut);
}

void TEscritorGrafico::guardarStringList(const std::vector<std::string>& lista) {
  Entero(static_cast<long long>(lista.size()));
  for (const std::string& s : lista) Texto(s);
}

void TEscritorGrafico::guardarvectorreal(const TvectorReal& vector) {
  Entero(vector.Count());
  for (int i = 1; i <= vector.Count(); ++i) {
    Real(vector.Getvalue(i));
    Entero(vector.GetFreq(i));
    Entero(vector.GetCaso(i));
  }
}

void TEscritorGrafico::guardarmatriz(const Tmatriz& matriz) {
  Entero(matriz.GetColumns());
  for (int j = 1; j <= matriz.GetColumns(); ++j) guardarvectorreal(matriz.GetCol(j));
}

// --- Reader.

TLectorGrafico::TLectorGrafico(std::string texto, int version)
    : versionalmacenada(version), texto_(std::move(texto)) {
  lineasTotales_ = static_cast<std::size_t>(std::count(texto_.begin(), texto_.end(), '\n'));
  if (!texto_.empty() && texto_.back() != '\n') ++lineasTotales_;
}

std::string_view TLectorGrafico::Linea() {
  if (AlFinal()) return {};
  const std::size_t fin = std::min(texto_.find('\n', pos_), texto_.size());
  std::string_view linea(texto_.data() + pos_, fin - pos_);
  pos_ = fin + 1;
  ++lineasLeidas_;
  if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
  return linea;
}

std::string_view TLectorGrafico::Palabra() {
  while (!AlFinal()) {
    const std::string_view linea = Linea();
    const auto inicio = std::find_if_not(linea.begin(), linea.end(), EsBlanco);
    if (inicio == linea.end()) continue;
    const auto fin = std::find_if(inicio, linea.end(), EsBlanco);
    return linea.substr(static_cast<std::size_t>(inicio - linea.begin()),
                        static_cast<std::size_t>(fin - inicio));
  }
  return {};
}

int TLectorGrafico::Entero() {
  std::string_view palabra = Palabra();
  if (palabra.empty()) return 0;
  if (palabra.size() > 1 && palabra[0] == '+') palabra.remove_prefix(1);
  int valor = 0;
  const char* fin = palabra.data() + palabra.size();
  const auto [p, ec] = std::from_chars(palabra.data(), fin, valor);
  if (ec != std::errc() || p != fin) EntradaNumericaInvalida();
  return valor;
}

double TLectorGrafico::Real() {
  std::string_view palabra = Palabra();
  if (palabra.empty()) return 0;
  if (const RealFrecuente* f = Frecuente(palabra)) return f->valor;
  if (palabra.size() > 1 && palabra[0] == '+') palabra.remove_prefix(1);
  double valor = 0;
  const char* fin = palabra.data() + palabra.size();
  const auto [p, ec] = std::from_chars(palabra.data(), fin, valor);
  // Beyond the range of a double the value is the infinity (or zero) it tends to.
  if (ec == std::errc::result_out_of_range && p == fin) {
    const std::size_t e = palabra.find_first_of("eE");
    const bool diminuto =
        e != std::string_view::npos && e + 1 < palabra.size() && palabra[e + 1] == '-';
    const double magnitud = diminuto ? 0.0 : HUGE_VAL;
    return palabra[0] == '-' ? -magnitud : magnitud;
  }
  if (ec != std::errc() || p != fin) EntradaNumericaInvalida();
  return valor;
}

TSerieTipo TLectorGrafico::TipoDeSerie() {
  const int tipo = Entero() & 0xFF;
  if (tipo >= CantidadDeTiposDeSerie) throw ErrorDeIndice(tipo);
  return static_cast<TSerieTipo>(tipo);
}

std::string TLectorGrafico::Texto() { return std::string(Linea()); }

int TLectorGrafico::Cuenta() {
  const int n = Entero();
  if (n <= 0) return 0;
  if (static_cast<std::size_t>(n) > lineasTotales_ - lineasLeidas_) throw ErrorDeIndice(n);
  return n;
}

void TLectorGrafico::cargarPen(TPen& pen) {
  pen.Color = Color();
  pen.Style = static_cast<TPenStyle>(Entero());
  pen.Width = Entero();
}

void TLectorGrafico::cargarBrush(TBrush& brush) {
  brush.Color = Color();
  brush.Style = static_cast<TBrushStyle>(Entero());
}

void TLectorGrafico::cargarpunto(TPoint& punto) {
  punto.X = Entero();
  punto.Y = Entero();
}

void TLectorGrafico::cargarFont(TFont& fuente) {
  fuente.Color = Color();
  fuente.Height = Entero();
  fuente.Name = Texto();
  fuente.Pitch = Entero();
  fuente.PixelsPerInch = Entero();
  fuente.SetSize(Entero());
  fuente.Bold = Booleano();
  fuente.Italic = Booleano();
  fuente.Underline = Booleano();
  fuente.StrikeOut = Booleano();
}

void TLectorGrafico::cargarStringList(std::vector<std::string>& lista) {
  lista.clear();
  const int n = Cuenta();
  lista.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) lista.push_back(Texto());
}

void TLectorGrafico::Cargarvectorreal(TvectorReal& vector) {
  const int n = Cuenta();
  vector.dim(n);
  for (int i = 1; i <= n; ++i) {
    vector.Setvalue(i, Real());
    vector.SetFreq(i, Entero());
    vector.SetCaso(i, Entero());
  }
}

void TLectorGrafico::cargarmatriz(Tmatriz& matriz) {
  const int columnas = Cuenta();
  matriz.dim(0, columnas);
  for (int j = 1; j <= columnas; ++j) Cargarvectorreal(matriz.GetCol(j));
}

// --- Delimited text.

std::string TextoDelimitado(const std::vector<std::string>& entradas) {
  std::string texto;
  for (std::size_t i = 0; i < entradas.size(); ++i) {
    if (i > 0) texto += '\t';
    const std::string& e = entradas[i];
    const bool entreComillas =
        std::any_of(e.begin(), e.end(), [](char c) { return EsBlanco(c) || c == '"'; });
    if (!entreComillas) {
      texto += e;
      continue;
    }
    texto += '"';
    for (char c : e) {
      if (c == '"') texto += '"';
      texto += c;
    }
    texto += '"';
  }
  return texto;
}

std::vector<std::string> EntradasDelimitadas(std::string_view texto) {
  std::vector<std::string> entradas;
  std::size_t i = 0;
  const auto saltarBlancos = [&] {
    while (i < texto.size() && EsBlanco(texto[i])) ++i;
  };
  saltarBlancos();
  while (i < texto.size()) {
    std::string entrada;
    if (texto[i] == '"') {
      ++i;
      while (i < texto.size()) {
        if (texto[i] == '"') {
          if (i + 1 < texto.size() && texto[i + 1] == '"') {
            entrada += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        entrada += texto[i++];
      }
    } else {
      while (i < texto.size() && !EsBlanco(texto[i])) entrada += texto[i++];
    }
    entradas.push_back(std::move(entrada));
    saltarBlancos();
  }
  return entradas;
}

}  // namespace corvana

#include "charts/graph_file_codec.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>

#include "core/errors.h"
#include "core/numeric/list_index.h"
#include "core/numeric/matrix.h"
#include "core/numeric/powers_of_ten.h"
#include "core/numeric/real_vector.h"
#include "core/platform/codepage1252.h"
#include "core/services/significant_digits.h"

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

// The line ends of the text, counted eight bytes at a time: a transfer file of a large
// series holds millions of lines.
std::size_t FinesDeLinea(std::string_view s) {
  constexpr std::uint64_t kSaltos = 0x0A0A0A0A0A0A0A0AULL;
  constexpr std::uint64_t kBajos = 0x7F7F7F7F7F7F7F7FULL;
  constexpr std::uint64_t kAltos = 0x8080808080808080ULL;
  constexpr std::uint64_t kPares = 0x00FF00FF00FF00FFULL;
  const std::size_t bloques = s.size() / 8;
  std::size_t n = 0;
  for (std::size_t b = 0; b < bloques;) {
    // One counter a byte, emptied before it can pass 255.
    std::uint64_t cuentas = 0;
    for (const std::size_t hasta = std::min(bloques, b + 255); b < hasta; ++b) {
      std::uint64_t x;
      std::memcpy(&x, s.data() + 8 * b, sizeof x);
      x ^= kSaltos;
      // The high bit of a byte is clear only where the byte is now 0, a line end.
      const std::uint64_t t = ((x & kBajos) + kBajos) | x;
      cuentas += (~t & kAltos) >> 7;
    }
    const std::uint64_t pares = (cuentas & kPares) + ((cuentas >> 8) & kPares);
    n += static_cast<std::size_t>((pares * 0x0001000100010001ULL) >> 48);
  }
  for (std::size_t i = 8 * bloques; i < s.size(); ++i) n += s[i] == '\n';
  return n;
}

// Past the line end that follows p, when p is at one (a CR LF, a LF, or the end of the text);
// none otherwise.
const char* TrasElFinDeLinea(const char* p, const char* fin) {
  if (p != fin && *p == '\r') ++p;
  if (p == fin) return p + 1;
  return *p == '\n' ? p + 1 : nullptr;
}

// Whether the eight bytes from p are all digits, and their value, eight at a time.
bool OchoCifras(const char* p) {
  std::uint64_t x;
  std::memcpy(&x, p, sizeof x);
  return (x & 0xF0F0F0F0F0F0F0F0ULL) == 0x3030303030303030ULL &&
         ((x + 0x0606060606060606ULL) & 0xF0F0F0F0F0F0F0F0ULL) == 0x3030303030303030ULL;
}
std::uint64_t ValorDeOchoCifras(const char* p) {
  std::uint64_t x;
  std::memcpy(&x, p, sizeof x);
  // The first digit is the lowest byte: pairs, then quadruples, then the whole.
  x -= 0x3030303030303030ULL;
  x = x * 10 + (x >> 8);
  x = (((x & 0x000000FF000000FFULL) * (100 + (1000000ULL << 32))) +
       (((x >> 16) & 0x000000FF000000FFULL) * (1 + (10000ULL << 32)))) >>
      32;
  return static_cast<std::uint32_t>(x);
}

bool EsCifra(char c) { return static_cast<unsigned char>(c - '0') <= 9; }

}  // namespace

// --- Writer.

TEscritorGrafico::TEscritorGrafico(std::function<void(std::string_view)> salida, std::size_t pieza)
    : salida_(std::move(salida)), pieza_(pieza) {
  // A piece passes its size by less than one line, mostly.
  texto_.reserve(pieza + pieza / 8);
}

void TEscritorGrafico::Vaciar() {
  if (!salida_ || texto_.empty()) return;
  salida_(texto_);
  texto_.clear();
}

void TEscritorGrafico::Linea(std::string_view linea) {
  texto_ += linea;
  texto_ += kFinDeLinea;
  Seguir();
}

void TEscritorGrafico::Entero(long long valor) {
  // The digits and the line end in one piece: most of a record's lines are integers.
  char buffer[24 + kFinDeLinea.size()];
  char* fin = std::to_chars(buffer, buffer + 24, valor).ptr;
  fin = std::copy(kFinDeLinea.begin(), kFinDeLinea.end(), fin);
  texto_.append(buffer, static_cast<std::size_t>(fin - buffer));
  Seguir();
}

void TEscritorGrafico::Real(double valor) {
  if (const RealFrecuente* f = Frecuente(valor)) return Linea(f->linea);
  char linea[kAnchoDeReal + kFinDeLinea.size()];
  if (!std::isfinite(valor)) {
    const std::string_view palabra = std::isnan(valor) ? "Nan" : valor > 0 ? "+Inf" : "-Inf";
    std::fill_n(linea, kAnchoDeReal - palabra.size(), ' ');
    std::copy(palabra.begin(), palabra.end(), linea + kAnchoDeReal - palabra.size());
    return Linea(std::string_view(linea, kAnchoDeReal));
  }
  // "d.ddddddddddddddE+XXXX": the 15 digits, the exponent widened to four digits (a double's
  // exponent has at most three).
  const RtlFormat::CifrasSignificativas c = RtlFormat::Cifras(valor, 15);
  char* l = linea;
  *l++ = std::signbit(valor) ? '-' : ' ';
  *l++ = c.digitos[0];
  *l++ = '.';
  l = std::copy(c.digitos + 1, c.digitos + 15, l);
  *l++ = 'E';
  *l++ = c.exponente < 0 ? '-' : '+';
  const int exponente = std::abs(c.exponente);
  for (int divisor = 1000; divisor > 0; divisor /= 10)
    *l++ = static_cast<char>('0' + exponente / divisor % 10);
  l = std::copy(kFinDeLinea.begin(), kFinDeLinea.end(), l);
  texto_.append(linea, static_cast<std::size_t>(l - linea));
  Seguir();
}

void TEscritorGrafico::Lineas(std::string_view lineas) {
  texto_ += lineas;
  Seguir();
}

void TEscritorGrafico::Texto(std::string_view texto) {
  const std::size_t inicio = texto_.size();
  texto_ += texto;
  std::replace_if(
      texto_.begin() + static_cast<std::ptrdiff_t>(inicio), texto_.end(),
      [](char c) { return c == '\r' || c == '\n'; }, ' ');
  texto_ += kFinDeLinea;
  Seguir();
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
    : TLectorGrafico(std::move(texto), {}, version) {}

TLectorGrafico TLectorGrafico::DeBytesDeArchivo(std::string_view bytes, int version) {
  if (const std::optional<std::string_view> texto = CodePage1252::TextoUtf8(bytes))
    return TLectorGrafico({}, *texto, version);
  return TLectorGrafico(CodePage1252::AUtf8(bytes), {}, version);
}

TLectorGrafico::TLectorGrafico(std::string propio, std::string_view ajeno, int version)
    : versionalmacenada(version), propio_(std::move(propio)) {
  texto_ = propio_.empty() ? ajeno : std::string_view(propio_);
  lineasTotales_ = FinesDeLinea(texto_);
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
  // The line the writer makes, an integer of up to ten digits alone on it, is read in one
  // pass; any other goes the general way. A single digit, the line of most flags, styles and
  // counts, is read first of all.
  if (!AlFinal()) {
    const char* const base = texto_.data();
    const char* const fin = base + texto_.size();
    const char* p = base + pos_;
    if (fin - p >= 3 && EsCifra(p[0]) && p[1] == '\r' && p[2] == '\n') {
      pos_ += 3;
      ++lineasLeidas_;
      return p[0] - '0';
    }
    const bool negativo = *p == '-';
    p += negativo;
    int cifras = 0;
    std::int64_t valor = 0;
    for (; cifras < 11 && p != fin && EsCifra(*p); ++cifras) valor = valor * 10 + (*p++ - '0');
    const char* const siguiente = cifras > 0 && cifras <= 10 ? TrasElFinDeLinea(p, fin) : nullptr;
    if (negativo) valor = -valor;
    if (siguiente && valor >= std::numeric_limits<int>::min() &&
        valor <= std::numeric_limits<int>::max()) {
      pos_ = static_cast<std::size_t>(siguiente - base);
      ++lineasLeidas_;
      return static_cast<int>(valor);
    }
  }
  return EnteroGeneral();
}

int TLectorGrafico::EnteroGeneral() {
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
  // The line the writer makes, " d.ddddddddddddddE+dddd" (or with "-"), is read in one pass
  // when its value is the 15-digit integer times a power of ten up to 10^22: both are exact
  // doubles, so their one product or quotient is the correctly rounded value, the same that
  // std::from_chars gives. Any other line goes the general way.
  if (texto_.size() - std::min(pos_, texto_.size()) >= kAnchoDeReal) {
    const char* const base = texto_.data();
    const char* const l = base + pos_;
    const char* const siguiente = TrasElFinDeLinea(l + kAnchoDeReal, base + texto_.size());
    // The fourteen decimals are checked and read as the eight from l + 3 and the eight from
    // l + 9, whose last six follow them.
    if (siguiente && (l[0] == ' ' || l[0] == '-') && EsCifra(l[1]) && l[2] == '.' &&
        OchoCifras(l + 3) && OchoCifras(l + 9) && l[17] == 'E' && (l[18] == '+' || l[18] == '-') &&
        EsCifra(l[19]) && EsCifra(l[20]) && EsCifra(l[21]) && EsCifra(l[22])) {
      const int cifrasDelExponente =
          ((l[19] - '0') * 10 + (l[20] - '0')) * 100 + (l[21] - '0') * 10 + (l[22] - '0');
      const int k = (l[18] == '-' ? -cifrasDelExponente : cifrasDelExponente) - 14;
      if (k >= -22 && k <= 22) {
        const std::uint64_t cifras = static_cast<std::uint64_t>(l[1] - '0') * 100000000000000 +
                                     ValorDeOchoCifras(l + 3) * 1000000 +
                                     ValorDeOchoCifras(l + 9) % 1000000;
        const auto entero = static_cast<double>(cifras);
        const double magnitud =
            k >= 0 ? entero * kPotenciasExactasDeDiez[static_cast<std::size_t>(k)]
                   : entero / kPotenciasExactasDeDiez[static_cast<std::size_t>(-k)];
        pos_ = static_cast<std::size_t>(siguiente - base);
        ++lineasLeidas_;
        return l[0] == '-' ? -magnitud : magnitud;
      }
    }
  }
  return RealGeneral();
}

double TLectorGrafico::RealGeneral() {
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

bool TLectorGrafico::Saltar(std::string_view lineas, std::size_t cuantas) {
  if (AlFinal() || texto_.compare(pos_, lineas.size(), lineas) != 0) return false;
  pos_ += lineas.size();
  lineasLeidas_ += cuantas;
  return true;
}

int TLectorGrafico::Cuenta() {
  const int n = Entero();
  if (n <= 0) return 0;
  if (static_cast<std::size_t>(n) > lineasTotales_ - lineasLeidas_) throw ErrorDeIndice(n);
  return n;
}

int TLectorGrafico::Medida() {
  const int valor = Entero();
  if (valor > kMedidaMaxima || valor < -kMedidaMaxima) EntradaNumericaInvalida();
  return valor;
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
  fuente.Height = Medida();
  fuente.Name = Texto();
  fuente.Pitch = Entero();
  fuente.PixelsPerInch = Medida();
  fuente.SetSize(Medida());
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

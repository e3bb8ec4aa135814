#include "data/formats/text_source.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "core/errors.h"
#include "core/platform/codepage1252.h"

namespace corvana {

namespace {

constexpr std::string_view MarcaUtf8 = "\xEF\xBB\xBF";

// Where a block may be cut so that no UTF-8 sequence is split: before a lead byte among the
// last four, whose sequence may go on in the next block; at the end otherwise.
std::size_t CorteDeSecuencias(std::string_view texto) {
  for (std::size_t k = 1; k <= 4 && k <= texto.size(); ++k) {
    const auto c = static_cast<unsigned char>(texto[texto.size() - k]);
    if ((c & 0xC0) != 0x80) return c >= 0xC0 ? texto.size() - k : texto.size();
  }
  return texto.size();
}

// The high bit of every byte of w that equals c.
std::uint64_t Iguales(std::uint64_t w, char c) {
  constexpr std::uint64_t bajos = 0x7F7F7F7F7F7F7F7Full;
  const std::uint64_t t = w ^ (0x0101010101010101ull * static_cast<unsigned char>(c));
  return ~(((t & bajos) + bajos) | t | bajos);
}

// The marks of the line ends (CR and LF) among the bytes of w.
std::uint64_t FinesDeLinea(std::uint64_t w) { return Iguales(w, '\r') | Iguales(w, '\n'); }

// Where the first CR or LF of the bytes [desde, n) of p is; n when there is none. Eight
// bytes at a time: a table file is scanned line by line on every read.
std::size_t BuscarFinDeLinea(const char* p, std::size_t desde, std::size_t n) {
  std::size_t k = desde;
  for (; k + 8 <= n; k += 8) {
    std::uint64_t w;
    std::memcpy(&w, p + k, 8);
    if (const std::uint64_t fines = FinesDeLinea(w))
      return k + static_cast<std::size_t>(std::countr_zero(fines) / 8);
  }
  while (k < n && p[k] != '\n' && p[k] != '\r') ++k;
  return k;
}

// Sixteen bytes at once, in the processor's vector registers (GCC and Clang vectors).
using Bytes16 = std::int8_t __attribute__((vector_size(16)));

// Adds the line ends in the bytes to `lineas`: each CR, and each LF that does not follow a
// CR (`retorno`: the byte before them was one). Sixteen bytes at a time, since a table file
// of many megabytes is counted on every read: each lane of a counter adds the ends it saw,
// up to 127 times before the lanes are added up. Whether the last byte was a CR.
bool ContarLineas(std::string_view bytes, bool retorno, std::size_t& lineas) {
  const auto esFin = [](char c, bool trasCr) { return c == '\r' || (c == '\n' && !trasCr); };
  if (bytes.empty()) return retorno;
  lineas += esFin(bytes[0], retorno);
  // From byte 1 on the byte before each one is in the text too.
  std::size_t i = 1;
  while (i + 16 <= bytes.size()) {
    Bytes16 cuenta = {};
    for (int vuelta = 0; vuelta < 127 && i + 16 <= bytes.size(); ++vuelta, i += 16) {
      Bytes16 v, antes;
      std::memcpy(&v, bytes.data() + i, 16);
      std::memcpy(&antes, bytes.data() + i - 1, 16);
      cuenta -= (v == '\r') | ((v == '\n') & ~(antes == '\r'));  // true lanes are -1
    }
    for (int k = 0; k < 16; ++k) lineas += static_cast<std::size_t>(cuenta[k]);
  }
  for (; i < bytes.size(); ++i) lineas += esFin(bytes[i], bytes[i - 1] == '\r');
  return bytes.back() == '\r';
}

}  // namespace

FuenteDeTexto::FuenteDeTexto(const std::string& ruta, std::size_t bloque)
    : ruta_(ruta), archivo_(ruta), tamanioDeBloque_(std::max<std::size_t>(bloque, 4)) {
  if (!archivo_.Abierto()) throw ErrorCorvana("I/O error: cannot open \"" + ruta + "\"");
  Examinar();
  if (!archivo_.AlComienzo()) ErrorDeLectura();
  Rellenar();
  // A file of a whole first block holds its mark there.
  if (utf8_ && std::string_view(bloque_.data(), fin_).starts_with(MarcaUtf8)) inicio_ = 3;
}

void FuenteDeTexto::ErrorDeLectura() const {
  throw ErrorCorvana("I/O error: cannot read \"" + ruta_ + "\"");
}

std::size_t FuenteDeTexto::Llenar(char* destino, std::size_t n) {
  std::size_t leidos = 0;
  while (leidos < n) {
    const auto k = archivo_.Leer(destino + leidos, n - leidos);
    if (!k) ErrorDeLectura();
    if (*k == 0) break;
    leidos += *k;
  }
  return leidos;
}

void FuenteDeTexto::Examinar() {
  // Room for the bytes of a sequence cut at the end of a block before the next block.
  bloque_.resize(tamanioDeBloque_ + 4);
  std::size_t arrastrados = 0;
  bool primero = true;
  bool marca = false;
  bool retorno = false;  // the last byte seen was a CR
  char ultimo = '\0';
  for (;;) {
    const std::size_t n = Llenar(bloque_.data() + arrastrados, tamanioDeBloque_);
    std::string_view texto(bloque_.data(), arrastrados + n);
    retorno = ContarLineas(texto.substr(arrastrados), retorno, lineas_);
    if (n > 0) ultimo = texto.back();
    tamanio_ += n;
    if (primero) {
      marca = texto.starts_with(MarcaUtf8);
      if (marca) texto.remove_prefix(MarcaUtf8.size());
      primero = false;
    }
    const bool fin = n < tamanioDeBloque_;
    arrastrados = 0;
    if (utf8_) {
      const std::size_t corte = fin ? texto.size() : CorteDeSecuencias(texto);
      utf8_ = CodePage1252::EsUtf8Valido(texto.substr(0, corte));
      arrastrados = texto.size() - corte;
      std::memmove(bloque_.data(), texto.data() + corte, arrastrados);
    }
    if (fin) break;
  }
  // A last line without an end of its own, unless the text is empty.
  const std::size_t sinMarca = utf8_ && marca ? MarcaUtf8.size() : 0;
  if (tamanio_ > sinMarca && ultimo != '\n' && ultimo != '\r') ++lineas_;
}

void FuenteDeTexto::Rellenar() {
  const std::size_t resto = fin_ - inicio_;
  if (inicio_ > 0 && resto > 0) std::memmove(bloque_.data(), bloque_.data() + inicio_, resto);
  inicio_ = 0;
  fin_ = resto;
  // A line longer than a block doubles the read, so that it is moved only a few times.
  const std::size_t pedidos = std::max(tamanioDeBloque_, resto);
  if (bloque_.size() < fin_ + pedidos) bloque_.resize(fin_ + pedidos);
  const std::size_t n = Llenar(bloque_.data() + fin_, pedidos);
  fin_ += n;
  alFinal_ = n < pedidos;
}

bool FuenteDeTexto::Leer(std::string_view& linea) {
  std::size_t visto = 0;  // the bytes of this line searched already
  for (;;) {
    const char* p = bloque_.data() + inicio_;
    const std::size_t n = fin_ - inicio_;
    const std::size_t k = BuscarFinDeLinea(p, visto, n);
    // The line may go on in the next block, and a CR at its end may be half of a CR LF.
    if (!alFinal_ && (k == n || (p[k] == '\r' && k + 1 == n))) {
      visto = k;
      Rellenar();
      continue;
    }
    if (n == 0) return false;
    linea = std::string_view(p, k);
    std::size_t usados = k;
    if (k < n) usados += p[k] == '\r' && k + 1 < n && p[k + 1] == '\n' ? 2 : 1;
    inicio_ += usados;
    ++numero_;
    if (!utf8_) {
      decodificada_ = CodePage1252::AUtf8(linea);
      linea = decodificada_;
    }
    return true;
  }
}

}  // namespace corvana

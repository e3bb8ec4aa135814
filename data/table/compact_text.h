// The text of one table cell in 16 bytes: up to 15 bytes inside the value itself, a longer
// text on the heap. A column of a million rows holds a million of these, so the value is half
// the size of a std::string, and moving one (what inserting, deleting and sorting rows do)
// copies its 16 bytes and touches no heap. A text is a run of bytes and may hold any of them,
// NUL included.
#pragma once

#include <bit>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace corvana {

class TextoCompacto {
 public:
  // The longest text kept inside the value.
  static constexpr std::size_t MaximoEnLinea = 15;

  TextoCompacto() noexcept = default;
  explicit TextoCompacto(std::string_view texto) { Construir(texto); }
  TextoCompacto(const TextoCompacto& otro) {
    if (otro.EnElMonticulo())
      Construir(otro.Vista());
    else
      std::memcpy(bytes_, otro.bytes_, sizeof bytes_);
  }
  TextoCompacto(TextoCompacto&& otro) noexcept {
    std::memcpy(bytes_, otro.bytes_, sizeof bytes_);
    otro.Vaciar();
  }
  ~TextoCompacto() { Liberar(); }

  TextoCompacto& operator=(const TextoCompacto& otro) {
    if (this != &otro) *this = TextoCompacto(otro);
    return *this;
  }
  TextoCompacto& operator=(TextoCompacto&& otro) noexcept {
    if (this != &otro) {
      Liberar();
      std::memcpy(bytes_, otro.bytes_, sizeof bytes_);
      otro.Vaciar();
    }
    return *this;
  }
  // The new text is read before the old one goes, so it may be a view into this one. A short
  // text over a short one (what filling a column does a million times) is written in place.
  TextoCompacto& operator=(std::string_view texto) {
    if (texto.size() <= MaximoEnLinea && !EnElMonticulo()) {
      EscribirEnLinea(texto);
      return *this;
    }
    return *this = TextoCompacto(texto);
  }

  std::string_view Vista() const noexcept {
    if (!EnElMonticulo()) return {bytes_, static_cast<unsigned char>(bytes_[kMarca])};
    const char* datos = nullptr;
    std::uint64_t palabra = 0;
    std::memcpy(&datos, bytes_, sizeof datos);
    std::memcpy(&palabra, bytes_ + 8, sizeof palabra);
    return {datos, static_cast<std::size_t>(palabra & kMascaraDeLargo)};
  }
  operator std::string_view() const noexcept { return Vista(); }

  std::size_t Largo() const noexcept { return Vista().size(); }
  bool Vacio() const noexcept { return bytes_[kMarca] == 0; }
  // Whether the text lives on the heap: longer than MaximoEnLinea.
  bool EnElMonticulo() const noexcept {
    return (static_cast<unsigned char>(bytes_[kMarca]) & kEnElMonticulo) != 0;
  }

  friend void swap(TextoCompacto& a, TextoCompacto& b) noexcept {
    char t[sizeof bytes_];
    std::memcpy(t, a.bytes_, sizeof t);
    std::memcpy(a.bytes_, b.bytes_, sizeof t);
    std::memcpy(b.bytes_, t, sizeof t);
  }
  friend bool operator==(const TextoCompacto& a, const TextoCompacto& b) noexcept {
    return a.Vista() == b.Vista();
  }
  friend std::strong_ordering operator<=>(const TextoCompacto& a, const TextoCompacto& b) noexcept {
    return a.Vista() <=> b.Vista();
  }
  friend bool operator==(const TextoCompacto& a, std::string_view b) noexcept {
    return a.Vista() == b;
  }
  friend std::strong_ordering operator<=>(const TextoCompacto& a, std::string_view b) noexcept {
    return a.Vista() <=> b;
  }

 private:
  // The last byte tells the two forms apart. Inside the value it is the text's length
  // (0 to 15) and the text fills the bytes before it. On the heap its top bit is set: the
  // first 8 bytes hold the pointer and the next 8 the length, whose top byte is this one.
  static constexpr std::size_t kMarca = 15;
  static constexpr unsigned char kEnElMonticulo = 0x80;
  static constexpr std::uint64_t kMascaraDeLargo = (std::uint64_t{1} << 56) - 1;
  static_assert(std::endian::native == std::endian::little,
                "the length's top byte must be the value's last byte");

  void Construir(std::string_view texto) {
    const std::size_t n = texto.size();
    if (n <= MaximoEnLinea) {
      EscribirEnLinea(texto);
      return;
    }
    if (n > kMascaraDeLargo) throw std::length_error("cell text too long");
    char* datos = new char[n];
    std::memcpy(datos, texto.data(), n);
    const std::uint64_t palabra = n | (std::uint64_t{kEnElMonticulo} << 56);
    std::memcpy(bytes_, &datos, sizeof datos);
    std::memcpy(bytes_ + 8, &palabra, sizeof palabra);
  }
  // Sets all 16 bytes from a text of at most MaximoEnLinea bytes: the text, zeros, its
  // length. The two words are gathered in registers by loads that stay inside the text and
  // then stored once each, rather than copied byte by byte and read back.
  void EscribirEnLinea(std::string_view texto) noexcept {
    const std::size_t n = texto.size();
    const char* p = texto.data();
    std::uint64_t bajo = 0;
    std::uint64_t alto = std::uint64_t{n} << 56;
    if (n >= 8) {
      bajo = Cargar<std::uint64_t>(p);
      // Bytes 8 to n - 1 are the top ones of the last eight; two shifts, as n = 8 takes 64.
      alto |= Cargar<std::uint64_t>(p + n - 8) >> ((15 - n) * 8) >> 8;
    } else if (n >= 4) {
      bajo = Cargar<std::uint32_t>(p) |
             std::uint64_t{Cargar<std::uint32_t>(p + n - 4)} >> ((8 - n) * 8) << 32;
    } else if (n > 0) {
      // n = 1 or 2 writes some byte twice over itself.
      bajo = std::uint64_t{static_cast<unsigned char>(p[0])} |
             std::uint64_t{static_cast<unsigned char>(p[n / 2])} << (n / 2 * 8) |
             std::uint64_t{static_cast<unsigned char>(p[n - 1])} << ((n - 1) * 8);
    }
    std::memcpy(bytes_, &bajo, sizeof bajo);
    std::memcpy(bytes_ + 8, &alto, sizeof alto);
  }
  template <class Palabra>
  static Palabra Cargar(const char* p) noexcept {
    Palabra w;
    std::memcpy(&w, p, sizeof w);
    return w;
  }
  void Liberar() noexcept {
    if (!EnElMonticulo()) return;
    char* datos = nullptr;
    std::memcpy(&datos, bytes_, sizeof datos);
    delete[] datos;
  }
  void Vaciar() noexcept { bytes_[kMarca] = 0; }

  alignas(8) char bytes_[16] = {};
};

static_assert(sizeof(TextoCompacto) == 16);

}  // namespace corvana

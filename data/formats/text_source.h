// The lines of a text file: a text table, or one of the program's own files. Its lines are
// taken as UTF-8 when the file has a UTF-8 byte-order mark or is valid UTF-8 (the text files
// made on this system), and as Windows-1252 otherwise, so that accented letters read right
// either way. Lines end at CR LF, LF or a lone CR; the last line needs no end of its own.
// The file is read in blocks, twice: once to tell its encoding and count its lines, once
// for the lines, so that a large file is never held whole in memory.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/platform/file_blocks.h"

namespace corvana {

class FuenteDeTexto {
 public:
  static constexpr std::size_t BloquePorDefecto = 1u << 20;

  // Raises ErrorCorvana when the file cannot be opened or read. `bloque` is the size of a
  // read; a line longer than that still reads whole.
  explicit FuenteDeTexto(const std::string& ruta, std::size_t bloque = BloquePorDefecto);
  FuenteDeTexto(const FuenteDeTexto&) = delete;
  FuenteDeTexto& operator=(const FuenteDeTexto&) = delete;

  // The next line in UTF-8, without its end; valid until the next call. False at the end.
  // Raises ErrorCorvana when the file cannot be read on.
  bool Leer(std::string_view& linea);

  // The size of the file in bytes.
  std::size_t Tamanio() const { return tamanio_; }
  bool EsUtf8() const { return utf8_; }
  // The number of the line read last, from 1; 0 before the first.
  std::size_t Numero() const { return numero_; }
  // The number of lines not read yet.
  std::size_t LineasRestantes() const { return lineas_ > numero_ ? lineas_ - numero_ : 0; }

 private:
  // The first pass: encoding, size and number of lines.
  void Examinar();
  // Moves the bytes not read yet to the front of the block and reads on after them; the
  // block grows when a line does not fit. Sets alFinal_ when the file has no more bytes.
  void Rellenar();
  // Reads until n bytes or the end of the file; the count read.
  std::size_t Llenar(char* destino, std::size_t n);
  [[noreturn]] void ErrorDeLectura() const;

  std::string ruta_;
  ArchivoPorBloques archivo_;
  std::size_t tamanioDeBloque_;
  std::size_t tamanio_ = 0;
  std::size_t lineas_ = 0;
  std::size_t numero_ = 0;
  bool utf8_ = true;
  std::string bloque_;
  std::size_t inicio_ = 0;  // the bytes not read yet are [inicio_, fin_) of the block
  std::size_t fin_ = 0;
  bool alFinal_ = false;
  std::string decodificada_;
};

}  // namespace corvana

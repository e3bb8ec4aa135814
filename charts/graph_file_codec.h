// The lines of a graph file (CGB) and of a single-graph snapshot: one value a line, each line
// ended by CR LF. TEscritorGrafico builds the whole text in memory, so that it is encoded and
// written once; TLectorGrafico reads it back value by value and knows the format version the
// text was written with. Every chart class writes and reads its record through these two,
// with the primitive records (pen, brush, point, font, string list, real vector, matrix).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "charts/drawing_tools.h"
#include "charts/series_kind.h"
#include "core/color.h"
#include "core/geometry.h"

namespace corvana {

class TvectorReal;
class Tmatriz;

// The format version this program writes.
inline constexpr int VersionDelArchivoGrafico = 3;

class TEscritorGrafico {
 public:
  TEscritorGrafico() = default;
  // A writer that hands its text on in pieces as it grows, each of at least `pieza` bytes
  // and ended by a line end, so that a large record is never held whole: a record of many
  // megabytes then goes to its file through one small piece that stays in the processor's
  // cache, rather than through as many megabytes of memory touched for the first time.
  // Vaciar hands on the rest.
  explicit TEscritorGrafico(std::function<void(std::string_view)> salida,
                            std::size_t pieza = std::size_t{1} << 18);

  // --- Value lines.
  void Entero(long long valor);
  // 23 characters of scientific notation with 15 significant digits and a point, whatever
  // the locale: " 1.50000000000000E+0000"; "Nan", "+Inf" and "-Inf" right-aligned.
  void Real(double valor);
  // The text as it is; a CR or LF inside it becomes a blank, so the text stays one line.
  void Texto(std::string_view texto);
  void Booleano(bool valor) { Entero(valor ? 1 : 0); }
  // As a signed 32-bit value: system colours are negative.
  void Color(TColor color);
  // Whole lines as another writer wrote them, each ended by CR LF.
  void Lineas(std::string_view lineas);

  // --- Primitive records.
  void guardarPen(const TPen& pen);
  void guardarBrush(const TBrush& brush);
  void guardarpunto(const TPoint& punto);
  void guardarFont(const TFont& fuente);
  void guardarStringList(const std::vector<std::string>& lista);
  void guardarvectorreal(const TvectorReal& vector);
  void guardarmatriz(const Tmatriz& matriz);

  // Room for so many more bytes, when they are about to be written; nothing for a writer
  // that hands its text on, which never holds more than a piece.
  void Reservar(std::size_t bytes) {
    if (!salida_) texto_.reserve(texto_.size() + bytes);
  }
  // Hands on what the writer holds, when it hands its text on.
  void Vaciar();

  // The text written so far (UTF-8), or what is not handed on yet.
  const std::string& Contenido() const { return texto_; }
  // The text written, handed over without a copy: the writer is left empty.
  std::string SoltarContenido() { return std::move(texto_); }

 private:
  void Linea(std::string_view linea);
  // Every value ends its line through here: a full piece is handed on.
  void Seguir() {
    if (texto_.size() >= pieza_) Vaciar();
  }

  std::string texto_;
  std::function<void(std::string_view)> salida_;
  std::size_t pieza_ = static_cast<std::size_t>(-1);
};

class TLectorGrafico {
 public:
  // The text of a file (UTF-8), LF-only lines accepted, read as the version given.
  explicit TLectorGrafico(std::string texto, int version = VersionDelArchivoGrafico);
  // The bytes of a file held elsewhere (a mapped file), which must outlive the reader,
  // decoded as the program's readers decode a file: read where they are when they are UTF-8
  // already, so that a file of many megabytes is not copied.
  static TLectorGrafico DeBytesDeArchivo(std::string_view bytes,
                                         int version = VersionDelArchivoGrafico);
  // The text is seen where it is held: a reader is neither copied nor moved.
  TLectorGrafico(const TLectorGrafico&) = delete;
  TLectorGrafico& operator=(const TLectorGrafico&) = delete;

  // --- Value lines. Numbers skip blank lines, take the run of characters up to the next
  // blank and skip the rest of their line; at the end of the text they read 0 and a text
  // reads empty. A number that is none stops the load with "Invalid numeric input".
  int Entero();
  double Real();
  std::string Texto();
  // True by the low 8 bits of the integer.
  bool Booleano() { return (Entero() & 0xFF) != 0; }
  TColor Color() { return static_cast<TColor>(Entero()); }
  // A series kind: the low 8 bits of the integer; a kind past the last one stops the load
  // with a list-index error.
  TSerieTipo TipoDeSerie();
  // A count of entries that follow: negative reads as 0; more than the lines left stops the
  // load with a list-index error, before anything is sized for it.
  int Cuenta();
  // A size in pixels or points (a font's height, size or pixels per inch, a text's or an axis's
  // margin): an
  // integer whose magnitude is beyond any graph's, kMedidaMaxima, stops the load with "Invalid
  // numeric input", so that the drawing's arithmetic on it never overflows.
  int Medida();
  static constexpr int kMedidaMaxima = 1 << 16;

  // --- Primitive records.
  void cargarPen(TPen& pen);
  void cargarBrush(TBrush& brush);
  void cargarpunto(TPoint& punto);
  void cargarFont(TFont& fuente);
  void cargarStringList(std::vector<std::string>& lista);
  void Cargarvectorreal(TvectorReal& vector);
  void cargarmatriz(Tmatriz& matriz);

  // When the text goes on with exactly these lines (`cuantas` of them, each ended by CR LF),
  // moves past them and says so; otherwise reads nothing. A record known beforehand is so
  // recognised without reading its values.
  bool Saltar(std::string_view lineas, std::size_t cuantas);

  bool AlFinal() const { return pos_ >= texto_.size(); }
  // The lines not read yet: a record of so many values one a line cannot hold more.
  std::size_t LineasPorLeer() const { return lineasTotales_ - lineasLeidas_; }
  // The next line without its line end; empty at the end.
  std::string_view Linea();

  // The version the text was written with (the axis records' inner-ticks line depends on it).
  int versionalmacenada;

 private:
  // The first run of non-blank characters after blank lines; empty at the end.
  std::string_view Palabra();
  // The numbers of any line, as Entero and Real describe them.
  int EnteroGeneral();
  double RealGeneral();

  TLectorGrafico(std::string propio, std::string_view ajeno, int version);

  // The text the reader holds itself, when it holds it; texto_ sees either it or bytes held
  // elsewhere.
  std::string propio_;
  std::string_view texto_;
  std::size_t pos_ = 0;
  std::size_t lineasLeidas_ = 0;
  std::size_t lineasTotales_ = 0;
};

// A string list's delimited text with the tab as delimiter: an entry holding a blank, a
// control character or a double quote goes in double quotes, inner quotes doubled.
std::string TextoDelimitado(const std::vector<std::string>& entradas);
// Back into entries: split at tabs and at blanks outside quotes, quotes removed.
std::vector<std::string> EntradasDelimitadas(std::string_view texto);

}  // namespace corvana

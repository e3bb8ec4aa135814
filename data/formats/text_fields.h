// The field rule of text tables, shared by the import wizard's preview and the import: which
// characters separate fields, which are invisible, and how the next field is cut off a line.
// Lines are UTF-8; the separator set holds the codes 0 to 255, and a character above 255 is
// never a separator. A field that begins with a double quote is quoted as CSV files quote
// it, unless the double quote is itself a separator.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/services/char_set.h"

namespace corvana {

// The most fields a line of a text table may give. Each field becomes a table column, which
// costs far more memory than the byte or two the field takes in the file: a line of millions
// of separators would take gigabytes before the first cell was read. Spreadsheets stop at
// the same width.
inline constexpr int MaximoDeCampos = 16384;

// The readers' error for a line of more than MaximoDeCampos fields (lines counted from 1):
// "línea 3: more than 16384 fields".
[[noreturn]] void DemasiadosCampos(int linea);

// The separator boxes of the import wizard.
struct SeparadoresElegidos {
  bool tabulador = true;
  bool puntoComa = false;
  bool coma = false;
  bool espacio = false;
  bool dosPuntos = false;
  bool otro = false;
  std::string textoOtro;  // EOtro, read only while `otro` is set
};

// Adds the other separator: one character adds it; a longer text beginning with "#" adds the
// character of the decimal code after it; any other text adds each of its characters. Only
// the low 8 bits of a code count ("#300" adds ","). "#" followed by something other than an
// integer raises ErrorDeConversion; an empty text adds nothing.
void AgregarOtroSeparador(ConjuntoDeCaracteres& conjunto, const std::string& otro);

// The set built from the boxes.
ConjuntoDeCaracteres ConjuntoDeSeparadores(const SeparadoresElegidos& elegidos);

// TImporTexto.EsSeparador: whether a character is in the set.
bool EsSeparador(const ConjuntoDeCaracteres& conjunto, char32_t caracter);

// How lines are cut into fields.
struct ReglaDeCampos {
  ConjuntoDeCaracteres separadores;
  bool consecutivosComoUno = false;  // a run of separators counts as one
  bool eliminarInvisibles = false;   // invisible characters are removed first
};

// Whether fields may be quoted under the separator set: not with an empty set (every
// character a field) nor when the double quote separates.
bool ConComillas(const ConjuntoDeCaracteres& separadores);

// The line without the invisible characters (codes 0-31, 34, 127-191, 254, 255) that are
// not separators. The double quote stays where fields may be quoted: the quote rule, not
// this cleaning, decides what becomes of it.
std::string SinCaracteresInvisibles(const std::string& linea,
                                    const ConjuntoDeCaracteres& separadores);

// The cutting of fields by one separator set, prepared once for the many lines of a file.
class CortadorDeCampos {
 public:
  CortadorDeCampos(const ConjuntoDeCaracteres& separadores, bool fusionar);

  // One cut on a line already cleaned, from `pos`: with an empty set the next character;
  // otherwise a leading separator is dropped (every leading one when `fusionar`), and the
  // field is the run of non-separators after it. `pos` is left on the separator that ended
  // the field, or at the end. A field that begins with a double quote (ConComillas) runs to
  // the quote that closes it, separators inside included, "" inside standing for one quote;
  // what follows the closing quote up to the next separator is kept as it stands. A quote
  // that never closes takes the rest of the line and sets `sinCierre`. The field is a view
  // of the line, or of `copia` when its text had to be rebuilt.
  std::string_view Cortar(std::string_view linea, std::size_t& pos, std::string& copia,
                          bool& sinCierre) const {
    if (pos >= linea.size()) return {};
    if (vacio_ || decodificar_) return CortarCaracteres(linea, pos, copia, sinCierre);
    // Byte by byte, inline where the lines of a file are cut.
    const auto separa = [&](std::size_t i, std::size_t& largo) {
      largo = 1;
      return porByte_[static_cast<unsigned char>(linea[i])];
    };
    const std::size_t inicio = SaltarSeparadores(linea, pos, separa);
    if (comillas_ && inicio < linea.size() && linea[inicio] == '"')
      return CortarEntreComillas(linea, inicio, pos, copia, sinCierre);
    return CampoDesde(linea, inicio, pos, separa);
  }

  // Calls `campo(k, texto)` for the fields k = 1, 2, ... of a line already cleaned: the cut
  // applied until the line is empty; an empty line gives one empty field. False when a
  // quoted field of the line never closed.
  template <class Funcion>
  bool Recorrer(std::string_view linea, Funcion&& campo) const {
    std::size_t pos = 0;
    int k = 0;
    std::string copia;
    bool sinCierre = false;
    do {
      campo(++k, Cortar(linea, pos, copia, sinCierre));
    } while (pos < linea.size());
    return !sinCierre;
  }

  // The number of separators in a line already cleaned, a run counting once when merging;
  // those inside quoted fields do not count.
  int ContarSeparadores(std::string_view linea) const;

 private:
  // The cut by an empty set or by one that decodes characters.
  std::string_view CortarCaracteres(std::string_view linea, std::size_t& pos, std::string& copia,
                                    bool& sinCierre) const;
  // Whether the character at i separates; `largo` is set to its length in bytes.
  bool Separa(std::string_view linea, std::size_t i, std::size_t& largo) const;
  // The quoted field whose opening quote stands at `comilla`.
  std::string_view CortarEntreComillas(std::string_view linea, std::size_t comilla,
                                       std::size_t& pos, std::string& copia, bool& sinCierre) const;

  // The two steps of a cut, with `separa(i, largo)` saying whether the character at i
  // separates and setting its length in bytes. First the position after the leading
  // separator of a cut from `pos` (after every leading one when merging):
  template <class PruebaDeSeparador>
  std::size_t SaltarSeparadores(std::string_view linea, std::size_t pos,
                                PruebaDeSeparador separa) const {
    std::size_t largo = 0;
    if (pos < linea.size() && separa(pos, largo)) {
      pos += largo;
      while (fusionar_ && pos < linea.size() && separa(pos, largo)) pos += largo;
    }
    return pos;
  }
  // then the run of non-separators from `inicio`, `pos` left on the separator that ends it.
  template <class PruebaDeSeparador>
  static std::string_view CampoDesde(std::string_view linea, std::size_t inicio, std::size_t& pos,
                                     PruebaDeSeparador separa) {
    // A local position, kept in a register while the bytes are scanned.
    std::size_t k = inicio;
    std::size_t largo = 0;
    while (k < linea.size() && !separa(k, largo)) k += largo;
    pos = k;
    return linea.substr(inicio, k - inicio);
  }

  ConjuntoDeCaracteres separadores_;
  bool fusionar_;
  bool vacio_;
  bool comillas_;
  // The set holds a code above 127, which UTF-8 writes in several bytes: characters are
  // decoded. Otherwise no byte above 127 separates, and a line is cut byte by byte.
  bool decodificar_ = false;
  // The bytes below 128 that separate; those above never do while nothing is decoded.
  bool porByte_[256] = {};
};

// The next field of a line from `pos`, as CortadorDeCampos(separadores, fusionar) cuts it.
std::string CortarCampo(std::string_view linea, std::size_t& pos,
                        const ConjuntoDeCaracteres& separadores, bool fusionar);

// TImporTexto.proximacolumna: cuts the next field off the front of S (S keeps the rest from
// the separator that ended the field) and returns it.
std::string proximacolumna(std::string& S, const ReglaDeCampos& regla);

// The fields of a line: the rule applied until the line is empty; an empty line gives one
// empty field. The line is cleaned first when the rule says so.
std::vector<std::string> SepararCampos(const std::string& linea, const ReglaDeCampos& regla);

// Calls `campo(k, texto)` for the fields k = 1, 2, ... of a line already cleaned, without
// building a list (CortadorDeCampos::Recorrer): false when a quoted field never closed.
template <class Funcion>
bool RecorrerCampos(std::string_view linea, const ReglaDeCampos& regla, Funcion&& campo) {
  return CortadorDeCampos(regla.separadores, regla.consecutivosComoUno)
      .Recorrer(linea, std::forward<Funcion>(campo));
}

// The number of separators in a line already cleaned; a run counts once when the rule
// merges consecutive separators, and those inside quoted fields do not count.
int ContarSeparadores(std::string_view linea, const ReglaDeCampos& regla);

}  // namespace corvana

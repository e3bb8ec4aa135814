// The field rule of text tables, shared by the import wizard's preview and the import: which
// characters separate fields, which are invisible, and how the next field is cut off a line.
// Lines are UTF-8; the separator set holds the codes 0 to 255, and a character above 255 is
// never a separator.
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

// The line without the invisible characters (codes 0-31, 34, 127-191, 254, 255) that are
// not separators.
std::string SinCaracteresInvisibles(const std::string& linea,
                                    const ConjuntoDeCaracteres& separadores);

// The cutting of fields by one separator set, prepared once for the many lines of a file.
class CortadorDeCampos {
 public:
  CortadorDeCampos(const ConjuntoDeCaracteres& separadores, bool fusionar);

  // One cut on a line already cleaned, from `pos`: with an empty set the next character;
  // otherwise a leading separator is dropped (every leading one when `fusionar`), and the
  // field is the run of non-separators after it. `pos` is left on the separator that ended
  // the field, or at the end.
  std::string_view Cortar(std::string_view linea, std::size_t& pos) const {
    if (pos >= linea.size()) return {};
    if (vacio_ || decodificar_) return CortarCaracteres(linea, pos);
    // Byte by byte, inline where the lines of a file are cut.
    return CortarCon(linea, pos, [&](std::size_t i, std::size_t& largo) {
      largo = 1;
      return porByte_[static_cast<unsigned char>(linea[i])];
    });
  }

  // Calls `campo(k, texto)` for the fields k = 1, 2, ... of a line already cleaned: the cut
  // applied until the line is empty; an empty line gives one empty field.
  template <class Funcion>
  void Recorrer(std::string_view linea, Funcion&& campo) const {
    std::size_t pos = 0;
    int k = 0;
    do {
      campo(++k, Cortar(linea, pos));
    } while (pos < linea.size());
  }

 private:
  // The cut by an empty set or by one that decodes characters.
  std::string_view CortarCaracteres(std::string_view linea, std::size_t& pos) const;

  // The cut with `separa(pos, largo)`, which says whether the character at pos separates
  // and sets its length in bytes.
  template <class Separa>
  std::string_view CortarCon(std::string_view linea, std::size_t& pos, Separa separa) const {
    // A local position, kept in a register while the bytes are scanned.
    std::size_t k = pos;
    std::size_t largo = 0;
    if (separa(k, largo)) {
      k += largo;
      while (fusionar_ && k < linea.size() && separa(k, largo)) k += largo;
    }
    const std::size_t inicio = k;
    while (k < linea.size() && !separa(k, largo)) k += largo;
    pos = k;
    return linea.substr(inicio, k - inicio);
  }

  ConjuntoDeCaracteres separadores_;
  bool fusionar_;
  bool vacio_;
  // The set holds a code above 127, which UTF-8 writes in several bytes: characters are
  // decoded. Otherwise no byte above 127 separates, and a line is cut byte by byte.
  bool decodificar_ = false;
  // The bytes below 128 that separate; those above never do while nothing is decoded.
  bool porByte_[256] = {};
};

// CortadorDeCampos(separadores, fusionar).Cortar(linea, pos).
std::string_view CortarCampo(std::string_view linea, std::size_t& pos,
                             const ConjuntoDeCaracteres& separadores, bool fusionar);

// TImporTexto.proximacolumna: cuts the next field off the front of S (S keeps the rest from
// the separator that ended the field) and returns it.
std::string proximacolumna(std::string& S, const ReglaDeCampos& regla);

// The fields of a line: the rule applied until the line is empty; an empty line gives one
// empty field. The line is cleaned first when the rule says so.
std::vector<std::string> SepararCampos(const std::string& linea, const ReglaDeCampos& regla);

// Calls `campo(k, texto)` for the fields k = 1, 2, ... of a line already cleaned, without
// building a list (CortadorDeCampos::Recorrer).
template <class Funcion>
void RecorrerCampos(std::string_view linea, const ReglaDeCampos& regla, Funcion&& campo) {
  CortadorDeCampos(regla.separadores, regla.consecutivosComoUno)
      .Recorrer(linea, std::forward<Funcion>(campo));
}

// The number of separators in a line already cleaned; a run counts once when the rule
// merges consecutive separators.
int ContarSeparadores(std::string_view linea, const ReglaDeCampos& regla);

}  // namespace corvana

// The scanner of R code colouring: it reads one line at a time and gives its successive
// tokens, each with a kind; the range carried from line to line lets strings span lines.
// It works on the UTF-8 bytes of a line, but "one character" is always one code point.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "r/r_keyword_list.h"
#include "r/r_token_kinds.h"

namespace corvana {

// The state at the end of a line, which the next line starts in.
struct RangoR {
  TRangeState fRange = rsUnKnown;
  char fStringStarter = 0;  // the quote of a one-quote string continued on the next line

  bool operator==(const RangoR&) const = default;
  // As one number, for an editor that keeps one number per line; two ranges that scan the
  // next line alike pack to the same number.
  int Empaquetado() const;
  static RangoR Desempaquetado(int valor);
};

class EscanerR {
 public:
  // Starts with the built-in keyword list and the normal range.
  EscanerR();

  // The line to scan (it may end in its line end); scanning starts at its first character in
  // the current range. The text must outlive the scan.
  void SetLine(std::string_view linea);
  // Moves to the next token.
  void Next();
  // True once the scan has passed the end of the line.
  bool GetEol() const { return run_ > linea_.size(); }

  TtkTokenKind GetTokenKind() const { return FTokenID; }
  TtkTokenKind GetTokenID() const { return FTokenID; }
  // The current token: byte offset in the line, length in bytes, text.
  std::size_t GetTokenPos() const { return inicio_; }
  std::size_t GetTokenLen() const {
    return inicio_ < linea_.size() ? std::min(run_, linea_.size()) - inicio_ : 0;
  }
  std::string_view GetToken() const {
    return inicio_ < linea_.size() ? linea_.substr(inicio_, GetTokenLen()) : std::string_view();
  }

  RangoR GetRange() const { return {fRange, fStringStarter}; }
  void SetRange(RangoR rango);
  void ResetRange();

  static bool IsIdentChar(char c);

  // Fills the list with the built-in words of the three lists, each with its kind; words
  // loaded from files are not included.
  static void GetKeywordIdentifiers(ListaDePalabrasR& lista);
  // The words of the file (one a line; a file that cannot be read gives none), each of the
  // given kind, appended to the keyword list (add) or made its whole content.
  void LoadExternalKeyWords(const std::string& archivo, TtkTokenKind tipo, bool add);
  const ListaDePalabrasR& FKeywords() const { return fKeywords_; }

 private:
  char Car(std::size_t i) const { return i < linea_.size() ? linea_[i] : '\0'; }
  bool FinDeLinea(std::size_t i) const;
  TtkTokenKind IdentKind(std::size_t pos);
  void Numero();
  void Cadena(char comilla);
  void FinDeCadena();
  // Scan a string's body to its closing quote(s), true when found before the line end.
  bool CadenaSimple(char comilla);
  bool CadenaTriple(char comilla);
  // Whether the token so far ends in a backslash (a one-quote string continues then).
  bool TerminaEnBarra() const;
  void SaltarCaracter();

  std::string_view linea_;
  std::size_t run_ = 0;
  std::size_t inicio_ = 0;
  char fStringStarter = 0;
  TRangeState fRange = rsUnKnown;
  TtkTokenKind FTokenID = tkNull;
  ListaDePalabrasR fKeywords_;
};

// The sample text of the editor's options page: fifteen lines, separated by line feeds.
std::string GetSampleSource();

}  // namespace corvana

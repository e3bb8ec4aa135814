/*
 * Cuts a line of R code into coloured tokens and carries an open string over to the following
 * line. For each line the caller gives the range with SetRange and the text with SetLine, calls
 * Next until GetEol, then keeps GetRange for the line below. Next marks the token start, looks at
 * the first character and hands strings, numbers and words to their own routines, which advance
 * the shared run_ to the token's end. During a scan only the string routines change the range, and
 * words take their kind from the keyword list first.
 */
#include "r/r_scanner.h"

#include <array>

namespace corvana {

// The normal state packs to 0, the value an editor holds for a line it never scanned, so a
// first colouring stops where the text has no open string. The quote counts only where a
// one-quote string goes on.
int RangoR::Empaquetado() const {
  // XOR with rsUnKnown (2) turns the normal state into 0, and the same XOR undoes it:
  // rsMultilineString (3) packs to 1 and rsMultilineString3 (5) to 7. With a double quote, code
  // 34, the latter becomes 7 + 34 * 256 = 8711.
  const int estado = static_cast<int>(fRange) ^ rsUnKnown;
  if (fRange != rsMultilineString3) return estado;
  return estado | (static_cast<unsigned char>(fStringStarter) << 8);
}

RangoR RangoR::Desempaquetado(int valor) {
  RangoR rango;
  const int estado = (valor & 0xFF) ^ rsUnKnown;
  // A low byte that matches no state, such as 4, which unpacks to 6, gives the normal range, so
  // the cast below stays within the enum.
  if (estado > rsMultilineString3) return rango;
  rango.fRange = static_cast<TRangeState>(estado);
  if (rango.fRange == rsMultilineString3)
    rango.fStringStarter = static_cast<char>((valor >> 8) & 0xFF);
  return rango;
}

namespace {

// Plain ASCII comparisons, independent of the locale. The bytes of a multi-byte UTF-8 character
// fail them all, so an accented letter ends an identifier.
bool EsDigito(char c) { return c >= '0' && c <= '9'; }
bool EsOctal(char c) { return c >= '0' && c <= '7'; }
bool EsHexadecimal(char c) {
  return EsDigito(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool EsLetra(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Symbols that are one character long. Next treats < and > apart because they may take a second
// character; a character found neither here nor in its other branches, such as $ or ?, becomes
// tkUnknown.
bool EsSimbolo(char c) {
  switch (c) {
    case '!':
    case '%':
    case '&':
    case '(':
    case ')':
    case '*':
    case '+':
    case ',':
    case '-':
    case '/':
    case ':':
    case ';':
    case '=':
    case '[':
    case '\\':
    case ']':
    case '^':
    case '{':
    case '}':
    case '~':
    case '`':
    case '|':
      return true;
    default:
      return false;
  }
}

// The length in bytes of the UTF-8 sequence that starts with this byte; a byte that starts
// no sequence counts alone.
std::size_t LargoDeSecuencia(unsigned char c) {
  if (c >= 0xF0 && c <= 0xF7) return 4;
  if (c >= 0xE0) return c <= 0xEF ? 3 : 1;
  if (c >= 0xC0) return 2;
  return 1;
}

}  // namespace

EscanerR::EscanerR() { GetKeywordIdentifiers(fKeywords_); }

void EscanerR::SetLine(std::string_view linea) {
  // The range is left as it was, so the state from the previous line goes on unless SetRange or
  // ResetRange changes it. No token is current until Next is called.
  linea_ = linea;
  run_ = 0;
  inicio_ = 0;
  FTokenID = tkNull;
}

void EscanerR::SetRange(RangoR rango) {
  fRange = rango.fRange;
  fStringStarter = rango.fStringStarter;
}

// fStringStarter keeps its old quote, which is read only under rsMultilineString3.
void EscanerR::ResetRange() { fRange = rsUnKnown; }

bool EscanerR::IsIdentChar(char c) { return c == '.' || c == '_' || EsDigito(c) || EsLetra(c); }

bool EscanerR::FinDeLinea(std::size_t i) const {
  // Car gives a null character past the text, so loops that test this also stop at the end of a
  // line without a line feed.
  const char c = Car(i);
  return c == '\0' || c == '\n' || c == '\r';
}

void EscanerR::SaltarCaracter() {
  run_ += LargoDeSecuencia(static_cast<unsigned char>(linea_[run_]));
  // A sequence cut short at the end of the text would carry run_ beyond it, and GetEol would turn
  // true before Next had given its tkNull token.
  run_ = std::min(run_, linea_.size());
}

void EscanerR::Next() {
  inicio_ = run_;
  const bool enCadena =
      fRange == rsMultilineString || fRange == rsMultilineString2 || fRange == rsMultilineString3;
  // An empty line inside an open string goes on to the ordinary branches, which leave fRange
  // alone, so the string stays open across it.
  if (enCadena && !FinDeLinea(run_)) {
    FinDeCadena();
    return;
  }
  const char c = Car(run_);
  const auto codigo = static_cast<unsigned char>(c);
  if (c == '\0') {
    FTokenID = tkNull;
    // At the end of the text this takes run_ to size + 1, the position that makes GetEol true.
    ++run_;
  } else if (c == '\n') {
    FTokenID = tkSpace;
    ++run_;
  } else if (c == '\r') {
    FTokenID = tkSpace;
    ++run_;
    if (Car(run_) == '\n') ++run_;
  } else if (codigo <= 32) {
    FTokenID = tkSpace;
    while (run_ < linea_.size() && static_cast<unsigned char>(linea_[run_]) <= 32 &&
           !FinDeLinea(run_))
      ++run_;
  } else if (EsSimbolo(c)) {
    FTokenID = tkSymbol;
    ++run_;
  } else if (c == '<') {
    FTokenID = tkSymbol;
    ++run_;
    // <= and <> are one token, while <- gives two: the - comes out as a symbol on the next call.
    if (Car(run_) == '=' || Car(run_) == '>') ++run_;
  } else if (c == '>') {
    FTokenID = tkSymbol;
    ++run_;
    if (Car(run_) == '=') ++run_;
  } else if (c == '#') {
    FTokenID = tkComment;
    while (!FinDeLinea(run_)) ++run_;
  } else if (c == '"' || c == '\'') {
    Cadena(c);
  } else if (c == '.' || c == '_' || EsLetra(c)) {
    FTokenID = IdentKind(run_);
  } else if (EsDigito(c)) {
    Numero();
  } else {
    FTokenID = tkUnknown;
    SaltarCaracter();
  }
}

TtkTokenKind EscanerR::IdentKind(std::size_t pos) {
  run_ = pos;
  while (IsIdentChar(Car(run_))) ++run_;
  const std::string_view palabra = linea_.substr(pos, run_ - pos);
  if (auto tipo = fKeywords_.Buscar(palabra)) return *tipo;
  const std::size_t n = palabra.size();
  // Exactly two underscores at each end with something between them: __x__ passes with the minimum
  // of five characters, ___x__ does not.
  if (n > 4 && palabra[0] == '_' && palabra[1] == '_' && palabra[2] != '_' &&
      palabra[n - 1] == '_' && palabra[n - 2] == '_' && palabra[n - 3] != '_')
    return tkSystemDefined;
  return tkIdentifier;
}

// A state machine that starts after the first digit or prefix. A pass that changes the state
// without advancing lets the new state read the same character again. In 3.5E2 the point leads to
// Punto, E to Exponente, and the 2 is read in DigitosDeExponente, which gives tkFloat.
void EscanerR::Numero() {
  enum Estado { Inicio, Punto, FaltaReal, Hexadecimal, Octal, Exponente, DigitosDeExponente, Malo };
  FTokenID = tkNumber;
  Estado estado = Inicio;
  if (Car(run_) == '0') {
    const char siguiente = Car(run_ + 1);
    if (siguiente == 'x' || siguiente == 'X') {
      estado = Hexadecimal;
      FTokenID = tkHex;
      run_ += 2;
    } else if (EsOctal(siguiente)) {
      estado = Octal;
      FTokenID = tkOct;
      run_ += 2;
    } else if (siguiente == '8' || siguiente == '9') {
      estado = FaltaReal;
      FTokenID = tkFloat;
      run_ += 2;
    } else {
      ++run_;  // a "." or anything else is judged as after any first digit
    }
  } else {
    ++run_;
  }
  // ".." after a number is no decimal point: the number ends before it.
  const auto dosPuntos = [this] { return Car(run_ + 1) == '.'; };
  for (;;) {
    const char c = Car(run_);
    const bool exponente = c == 'e' || c == 'E';
    const bool imaginaria = c == 'j' || c == 'J';
    const bool largo = c == 'l' || c == 'L';
    switch (estado) {
      case Inicio:
      case Punto:
      case FaltaReal:
        // A leading zero with an 8 or 9 (FaltaReal) reads as a decimal number, unless letters
        // or ".." follow.
        if (EsDigito(c)) {
          ++run_;
        } else if (exponente) {
          estado = Exponente;
        } else if (imaginaria) {
          ++run_;
          FTokenID = tkFloat;
          return;
        } else if (c == '.') {
          if (dosPuntos()) {
            // 1..5 ends here as the number 1, while 08..5 becomes a single tkUnknown token,
            // because Malo takes points too.
            if (estado != FaltaReal) return;
            estado = Malo;
          } else if (estado == Punto) {
            estado = Malo;
          } else {
            estado = Punto;
            FTokenID = tkFloat;
            ++run_;
          }
        } else if (IsIdentChar(c)) {
          estado = Malo;
        } else {
          return;
        }
        break;
      case Hexadecimal:
        if (EsHexadecimal(c)) {
          ++run_;
        } else if (largo) {
          ++run_;
          return;
        } else if (IsIdentChar(c)) {  // "." included
          estado = Malo;
        } else {
          return;
        }
        break;
      case Octal:
        if (EsOctal(c)) {
          ++run_;
        } else if (exponente) {
          estado = Exponente;
        } else if (imaginaria) {
          ++run_;
          FTokenID = tkFloat;
          return;
        } else if (c == '.') {
          if (dosPuntos()) return;
          estado = Punto;
          FTokenID = tkFloat;
          ++run_;
        } else if (largo) {
          ++run_;
          return;
        } else if (c == '8' || c == '9') {
          // An 8 or 9 rules out octal, so 0178 is read on as a decimal number.
          estado = FaltaReal;
          FTokenID = tkFloat;
          ++run_;
        } else if (IsIdentChar(c)) {
          estado = Malo;
        } else {
          return;
        }
        break;
      case Exponente:
        FTokenID = tkFloat;
        // This steps over the e itself, which the earlier state left unread. A digit must follow,
        // directly or after one sign: 1e+ ends as tkUnknown.
        ++run_;
        if (Car(run_) == '+' || Car(run_) == '-') ++run_;
        estado = EsDigito(Car(run_)) ? DigitosDeExponente : Malo;
        break;
      case DigitosDeExponente:
        if (EsDigito(c)) {
          ++run_;
        } else if (imaginaria) {
          ++run_;
          return;
        } else if (IsIdentChar(c)) {  // "." included
          estado = Malo;
        } else {
          return;
        }
        break;
      case Malo:
        // Takes the rest of the word, so 12abc is one tkUnknown token and not a number followed by
        // an identifier.
        FTokenID = tkUnknown;
        while (IsIdentChar(Car(run_))) ++run_;
        return;
    }
  }
}

bool EscanerR::CadenaSimple(char comilla) {
  while (!FinDeLinea(run_)) {
    const char c = linea_[run_++];
    if (c == comilla) return true;
    // A backslash takes the next character with it, so a quote after an odd number of
    // backslashes does not close the string.
    if (c == '\\' && !FinDeLinea(run_)) ++run_;
  }
  return false;
}

bool EscanerR::CadenaTriple(char comilla) {
  while (!FinDeLinea(run_)) {
    const char c = linea_[run_];
    if (c == comilla && Car(run_ + 1) == comilla && Car(run_ + 2) == comilla) {
      run_ += 3;
      return true;
    }
    ++run_;
    // The backslash shields one quote only; without this, a backslash before three quotes would
    // not stop them from closing the string.
    if (c == '\\' && Car(run_) == comilla) ++run_;
  }
  return false;
}

// CadenaSimple stops before the line end, so a backslash there is the last byte read. The first
// test keeps run_ - 1 inside the token.
bool EscanerR::TerminaEnBarra() const { return run_ > inicio_ && linea_[run_ - 1] == '\\'; }

void EscanerR::Cadena(char comilla) {
  // Two quotes alone fail this test and are read below as an empty one-quote string.
  if (Car(run_ + 1) == comilla && Car(run_ + 2) == comilla) {
    FTokenID = tkTrippleQuotedString;
    run_ += 3;
    fRange = CadenaTriple(comilla) ? rsUnKnown
             : comilla == '\''     ? rsMultilineString
                                   : rsMultilineString2;
    return;
  }
  FTokenID = tkString;
  ++run_;
  // An unclosed string without a final backslash ends with its line, and the next line starts in
  // the unchanged range.
  if (!CadenaSimple(comilla) && TerminaEnBarra()) {
    fStringStarter = comilla;
    fRange = rsMultilineString3;
  }
}

// Continues a string from the line above, as one token up to its closing quotes or the line end.
// While a triple-quoted string is not closed its range stays; a one-quote string needs a new
// backslash on each line to go on.
void EscanerR::FinDeCadena() {
  if (fRange == rsMultilineString3) {
    FTokenID = tkString;
    if (CadenaSimple(fStringStarter) || !TerminaEnBarra()) fRange = rsUnKnown;
    return;
  }
  FTokenID = tkTrippleQuotedString;
  if (CadenaTriple(fRange == rsMultilineString ? '\'' : '"')) fRange = rsUnKnown;
}

void EscanerR::GetKeywordIdentifiers(ListaDePalabrasR& lista) {
  // Sorted once; every highlighter starts from a copy.
  static const ListaDePalabrasR incorporadas = [] {
    ListaDePalabrasR l;
    l.Agregar(PalabrasReservadasR(), tkKey);
    l.Agregar(PalabrasNoReservadasR(), tkNonKeyword);
    l.Agregar(PalabrasModificadorasR(), tkModifier);
    return l;
  }();
  lista = incorporadas;
}

void EscanerR::LoadExternalKeyWords(const std::string& archivo, TtkTokenKind tipo, bool add) {
  const std::vector<std::string> leidas = LeerArchivoDePalabras(archivo);
  // The file is already read here. With add false, an unreadable file leaves the list empty,
  // without even the built-in words.
  if (!add) fKeywords_.Vaciar();
  fKeywords_.Agregar(std::vector<std::string_view>(leidas.begin(), leidas.end()), tipo);
}

std::string GetSampleSource() {
  // The lines that show one class each, with the comment that names it at column 34.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 11> comentadas{{
      {"[]{}()", "#Brackets"},
      {"pA = 2i", "#Complex number"},
      {"pB = 3.5E2", "#Float number"},
      {"0 1 2 3 4 5 6 8 9", "#Numbers"},
      {"variable_a = 1:100", "#Identifier"},
      {"+ - * / ^ = <- -> <> ~ $ ? ! & :", "#Operators"},
      {"() {} [] ; ,", "#Symbol"},
      {"NA, NULL, TRUE, FALSE, if", "#Reserved_1"},
      {"mean(Y); var(Y); sd(Y)", "#Reserved_2"},
      {"plot(Y ~ X, ylab = 'Y', xlab = 'X',", ""},
      {"     col = 'blue', cex = 0.5)", "#Reserved_3"},
  }};
  constexpr std::size_t kColumnaDelComentario = 33;  // zero-based
  std::string texto = "'R sample'\n#!Notes and observations\n";
  for (const auto& [codigo, comentario] : comentadas) {
    texto += codigo;
    if (!comentario.empty()) {
      // The subtraction is unsigned, so a line with a comment may have at most 33 characters. The
      // operators line has 32 and gets one blank; the plot line has 35 and must stay without a
      // comment.
      texto.append(kColumnaDelComentario - codigo.size(), ' ');
      texto += comentario;
    }
    texto += '\n';
  }
  // The doubled backslashes put a backslash and an n into the sample, not a line feed.
  texto += "cat('\\nI - Basics measures:'); cat('\\n\\n')\n";
  texto += "string = \"This is\" 'a string'";
  return texto;
}

}  // namespace corvana

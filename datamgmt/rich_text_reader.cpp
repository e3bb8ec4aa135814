// The RTF subset reader of table descriptions. It walks the bytes once, keeping the character
// and paragraph formatting of every open group on a stack; groups nested deeper than the
// stack holds only count their braces, so no document can make it use more than a fixed
// amount of memory per byte read.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <map>

#include "core/platform/codepage1252.h"
#include "core/platform/utf8.h"
#include "datamgmt/rich_text.h"

namespace corvana {

namespace {

// What the text of a group is for.
enum class DestinoRtf { Texto, Saltar, Fuentes, Colores, Vineta };

// AbrirGrupo copies this state for an inner group and CerrarGrupo discards the copy, so a format
// set inside braces ends with them: in "{\b a}b" only the a is bold.
struct EstadoDeGrupoRtf {
  DestinoRtf destino = DestinoRtf::Texto;
  bool negrita = false, cursiva = false, subrayado = false, tachado = false;
  int fuente = -1;  // -1: the document's default font
  // Font size in half points, as \fs gives it; 0 leaves the size to the editor.
  int medioPuntos = 0;
  int color = 0;  // 0: automatic
  AlineacionDeParrafo alineacion = AlineacionDeParrafo::Izquierda;
  bool vineta = false;
  int saltoUnicode = 1;        // characters that stand for a \u character (\uc)
  bool ignorable = false;      // the group began with \*
  bool primeraPalabra = true;  // no control word read in the group yet
};

constexpr std::size_t kProfundidadMaxima = 256;
constexpr int kMedioPuntosMaximo = 3276;
// Letters beyond this length are not part of the word and are read as text.
constexpr std::size_t kLargoDePalabraMaximo = 32;
// Ten digits always fit in the long long that Control parses into, so the conversion cannot
// overflow.
constexpr std::size_t kLargoDeParametroMaximo = 10;

// The destinations that hold no text of the document.
constexpr auto kDestinosSinTexto = std::to_array<std::string_view>({"stylesheet",
                                                                    "info",
                                                                    "pict",
                                                                    "object",
                                                                    "header",
                                                                    "headerl",
                                                                    "headerr",
                                                                    "headerf",
                                                                    "footer",
                                                                    "footerl",
                                                                    "footerr",
                                                                    "footerf",
                                                                    "footnote",
                                                                    "pntext",
                                                                    "listtext",
                                                                    "listtable",
                                                                    "listoverridetable",
                                                                    "revtbl",
                                                                    "rsidtbl",
                                                                    "filetbl",
                                                                    "themedata",
                                                                    "colorschememapping",
                                                                    "latentstyles",
                                                                    "datastore",
                                                                    "xmlnstbl",
                                                                    "generator",
                                                                    "fldinst",
                                                                    "bkmkstart",
                                                                    "bkmkend",
                                                                    "nonshppict",
                                                                    "shp",
                                                                    "template",
                                                                    "private"});

struct SimboloRtf {
  std::string_view palabra;
  char32_t codigo;
};
constexpr auto kSimbolosRtf = std::to_array<SimboloRtf>({{"tab", U'\t'},
                                                         {"line", U'\n'},
                                                         {"cell", U'\t'},
                                                         {"emdash", U'\u2014'},
                                                         {"endash", U'\u2013'},
                                                         {"bullet", U'\u2022'},
                                                         {"lquote", U'\u2018'},
                                                         {"rquote", U'\u2019'},
                                                         {"ldblquote", U'\u201C'},
                                                         {"rdblquote", U'\u201D'},
                                                         {"emspace", U' '},
                                                         {"enspace", U' '}});

class LectorRtf {
 public:
  // The encoding is decided once for all the bytes: raw bytes from 0x80 up are UTF-8 if the whole
  // document is valid UTF-8, else Windows-1252. The stack starts with one entry that stands for
  // the level outside the document's group.
  explicit LectorRtf(std::string_view rtf)
      : rtf_(rtf), utf8_(CodePage1252::EsUtf8Valido(rtf)), pila_(1) {}

  // Single use, since the result is moved out. A pending surrogate is closed first because its
  // replacement character may belong to the last paragraph. That paragraph is kept without a final
  // \par, while a document that does end in \par gains no empty paragraph.
  TextoEnriquecido Leer() {
    while (i_ < rtf_.size() && !terminado_) Paso();
    CerrarSustituto();
    if (!parrafo_.tramos.empty()) CerrarParrafo();
    return std::move(texto_);
  }

 private:
  EstadoDeGrupoRtf& Estado() { return pila_.back(); }

  void Paso() {
    const char c = rtf_[i_];
    switch (c) {
      case '{':
        ++i_;
        AbrirGrupo();
        break;
      case '}':
        ++i_;
        CerrarGrupo();
        break;
      case '\\':
        ++i_;
        Control();
        break;
      case '\r':
      case '\n':
        // Raw line ends are mere layout of the RTF source; paragraphs come from \par, \row or an
        // escaped line end.
        ++i_;
        break;
      default:
        TextoCrudo();
        break;
    }
  }

  void AbrirGrupo() {
    saltosPendientes_ = 0;
    if (pila_.size() >= kProfundidadMaxima) {
      ++sinEstado_;
      return;
    }
    EstadoDeGrupoRtf nuevo = Estado();
    nuevo.ignorable = false;
    nuevo.primeraPalabra = true;
    pila_.push_back(nuevo);
  }

  void CerrarGrupo() {
    saltosPendientes_ = 0;
    // The groups without a state are the innermost ones, so their closing braces are matched
    // first.
    if (sinEstado_ > 0) {
      --sinEstado_;
      return;
    }
    // The state is left on the stack here, so that Leer still finds the alignment and bullet of
    // the document's group when it closes the last paragraph. It also means the stack is never
    // empty.
    if (pila_.size() <= 2) {  // the document's own group has ended (the first entry is outside it)
      terminado_ = true;
      return;
    }
    const DestinoRtf destino = Estado().destino;
    pila_.pop_back();
    // A font's own group inside the table inherits the table's destination. In "{\fonttbl{\f0
    // Arial}}" no semicolon ends the name, so the inner brace stores it; after "Arial;" the name
    // is already empty and nothing happens.
    if (destino == DestinoRtf::Fuentes && Estado().destino == DestinoRtf::Fuentes) GuardarFuente();
  }

  // A plain character of the document, or the first byte of one.
  void TextoCrudo() {
    const std::size_t antes = i_;
    const auto byte = static_cast<unsigned char>(rtf_[i_]);
    char32_t codigo = byte;
    if (byte >= 0x80 && utf8_) {
      const long leido = utf8::SiguienteCodigo(rtf_, i_);
      // A \bin skip counts bytes and can land in the middle of a UTF-8 sequence. The byte is then
      // taken as Windows-1252 and the position set just past it, which guarantees progress.
      if (leido < 0) {
        i_ = antes + 1;
        codigo = CodePage1252::CodigoUnicode(byte);
      } else {
        codigo = static_cast<char32_t>(leido);
      }
    } else {
      ++i_;
      if (byte >= 0x80) codigo = CodePage1252::CodigoUnicode(byte);
    }
    Caracter(codigo);
  }

  void Control() {
    if (i_ >= rtf_.size()) return;
    const char c = rtf_[i_];
    const bool letra = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!letra) {
      ++i_;
      Simbolo(c);
      return;
    }
    const std::size_t inicio = i_;
    while (i_ < rtf_.size() && i_ - inicio < kLargoDePalabraMaximo &&
           ((rtf_[i_] >= 'a' && rtf_[i_] <= 'z') || (rtf_[i_] >= 'A' && rtf_[i_] <= 'Z')))
      ++i_;
    const std::string_view palabra = rtf_.substr(inicio, i_ - inicio);
    std::optional<int> parametro;
    const std::size_t inicioNumero = i_;
    if (i_ < rtf_.size() && rtf_[i_] == '-') ++i_;
    const std::size_t inicioDigitos = i_;
    while (i_ < rtf_.size() && i_ - inicioDigitos < kLargoDeParametroMaximo && rtf_[i_] >= '0' &&
           rtf_[i_] <= '9')
      ++i_;
    if (i_ > inicioDigitos) {
      long long valor = 0;
      std::from_chars(rtf_.data() + inicioDigitos, rtf_.data() + i_, valor);
      if (rtf_[inicioNumero] == '-') valor = -valor;
      // Ten digits can exceed an int: 9999999999 becomes 2147483647 instead of wrapping round.
      parametro = static_cast<int>(std::clamp<long long>(valor, INT32_MIN, INT32_MAX));
    } else {
      // A hyphen without digits after it is given back and read as text.
      i_ = inicioNumero;
    }
    // One space ends the control word and is dropped; a second one is text. For \bin this also
    // places the position on the first data byte.
    if (i_ < rtf_.size() && rtf_[i_] == ' ') ++i_;
    Palabra(palabra, parametro);
  }

  void Simbolo(char c) {
    switch (c) {
      case '\\':
      case '{':
      case '}':
        Caracter(static_cast<unsigned char>(c));
        break;
      case '~':
        Caracter(U'\u00A0');
        break;
      case '_':
        Caracter(U'-');
        break;
      case '\'':
        Hexadecimal();
        break;
      case '*':
        // The mark leaves primeraPalabra set, so the word that follows still counts as the group's
        // first and Palabra can decide whether to skip the group.
        if (Estado().primeraPalabra && sinEstado_ == 0) Estado().ignorable = true;
        break;
      case '\r':
      case '\n':
        saltosPendientes_ = 0;
        FinDeParrafo();
        break;
      default:  // \- (an optional hyphen), \: and the others: nothing of the text
        break;
    }
  }

  // Reads up to two hex digits as a Windows-1252 byte: \'e9 gives 14 * 16 + 9 = 233, an é. A
  // single digit is accepted, and a character that is no digit stays for the next step.
  void Hexadecimal() {
    int valor = 0;
    int digitos = 0;
    while (digitos < 2 && i_ < rtf_.size()) {
      const char h = rtf_[i_];
      int d = -1;
      if (h >= '0' && h <= '9')
        d = h - '0';
      else if (h >= 'a' && h <= 'f')
        d = h - 'a' + 10;
      else if (h >= 'A' && h <= 'F')
        d = h - 'A' + 10;
      if (d < 0) break;
      valor = valor * 16 + d;
      ++digitos;
      ++i_;
    }
    if (digitos == 0) return;
    Caracter(CodePage1252::CodigoUnicode(static_cast<unsigned char>(valor)));
  }

  // Applies one control word to the current group. The order matters: binary data is skipped first
  // whatever the destination, then a first word may redirect the group, and formats come last. In
  // a skipped group the words still act on its state; it is the characters that Emitir drops.
  void Palabra(std::string_view palabra, std::optional<int> parametro) {
    EstadoDeGrupoRtf& e = Estado();
    const bool primera = e.primeraPalabra;
    e.primeraPalabra = false;
    if (palabra != "u") saltosPendientes_ = 0;
    if (palabra == "bin") {
      // Binary data: its bytes are skipped, as many as there are.
      const std::size_t n = static_cast<std::size_t>(std::max(parametro.value_or(0), 0));
      // Limited to what is left, so a length larger than the document stops at its end.
      i_ += std::min(n, rtf_.size() - i_);
      return;
    }
    // Past the stack's depth a group shares the state of the deepest one kept: its formats
    // apply, but it cannot turn that group into another destination.
    if (primera && sinEstado_ == 0 && Destino(palabra)) return;
    // Tested after Destino, so "{\*\pn" still becomes a bullet group while other ignorable groups
    // are dropped whole.
    if (e.ignorable && primera && sinEstado_ == 0) {
      e.destino = DestinoRtf::Saltar;
      return;
    }
    // A switch without a number means on: \b gives 1 and \b0 gives 0. Words for which 1 would be
    // wrong take their own default from parametro.
    const int p = parametro.value_or(1);
    if (palabra == "u") {
      Unicode(parametro.value_or(0));
    } else if (palabra == "uc") {
      e.saltoUnicode = std::clamp(p, 0, 16);
    } else if (palabra == "par" || palabra == "row") {
      FinDeParrafo();
    } else if (palabra == "pard") {
      e.alineacion = AlineacionDeParrafo::Izquierda;
      e.vineta = false;
    } else if (palabra == "plain") {
      e.negrita = e.cursiva = e.subrayado = e.tachado = false;
      e.fuente = -1;
      e.medioPuntos = 0;
      e.color = 0;
    } else if (palabra == "b") {
      e.negrita = p != 0;
    } else if (palabra == "i") {
      e.cursiva = p != 0;
    } else if (palabra == "ul") {
      e.subrayado = p != 0;
    } else if (palabra == "ulnone") {
      e.subrayado = false;
    } else if (palabra == "strike") {
      e.tachado = p != 0;
    } else if (palabra == "f") {
      // In the font table \f names the entry being defined; elsewhere it selects a font for the
      // text.
      if (e.destino == DestinoRtf::Fuentes)
        fuenteEnTabla_ = parametro.value_or(0);
      else
        e.fuente = parametro.value_or(0);
    } else if (palabra == "deff") {
      fuentePorDefecto_ = parametro.value_or(0);
    } else if (palabra == "fs") {
      e.medioPuntos = std::clamp(parametro.value_or(0), 0, kMedioPuntosMaximo);
    } else if (palabra == "cf") {
      e.color = std::max(parametro.value_or(0), 0);
    } else if (palabra == "ql") {
      e.alineacion = AlineacionDeParrafo::Izquierda;
    } else if (palabra == "qc") {
      e.alineacion = AlineacionDeParrafo::Centro;
    } else if (palabra == "qr") {
      e.alineacion = AlineacionDeParrafo::Derecha;
    } else if (palabra == "qj") {
      e.alineacion = AlineacionDeParrafo::Justificado;
    } else if (palabra == "pnlvlblt") {
      // The word counts just inside a \pn group, where it marks the paragraph as bulleted.
      if (e.destino == DestinoRtf::Vineta) VinetaDelParrafo();
    } else if (palabra == "red" || palabra == "green" || palabra == "blue") {
      if (e.destino == DestinoRtf::Colores) Componente(palabra, p);
    } else {
      // Words that stand for a character. A word not found here either has no effect.
      for (const SimboloRtf& s : kSimbolosRtf)
        if (s.palabra == palabra) {
          Caracter(s.codigo);
          break;
        }
    }
  }

  // The first control word of a group that names where its text goes; false for others.
  bool Destino(std::string_view palabra) {
    EstadoDeGrupoRtf& e = Estado();
    if (palabra == "fonttbl") {
      e.destino = DestinoRtf::Fuentes;
      return true;
    }
    if (palabra == "colortbl") {
      e.destino = DestinoRtf::Colores;
      return true;
    }
    if (palabra == "pn") {
      e.destino = DestinoRtf::Vineta;
      return true;
    }
    if (std::find(kDestinosSinTexto.begin(), kDestinosSinTexto.end(), palabra) !=
        kDestinosSinTexto.end()) {
      e.destino = DestinoRtf::Saltar;
      return true;
    }
    return false;
  }

  // The bullet belongs to the paragraph being read and to those that follow until \pard.
  void VinetaDelParrafo() {
    // The \pn group closes before the paragraph's text, and its state goes with it. Setting the
    // flag on every open level keeps it alive for the enclosing groups.
    for (EstadoDeGrupoRtf& e : pila_) e.vineta = true;
  }

  // Replaces one byte of the colour, red lowest and blue highest: \red255\green128\blue0 gives
  // 0x0080FF. Values outside 0 to 255 are clamped so they cannot spill into another component.
  void Componente(std::string_view palabra, int valor) {
    const TColor v = static_cast<TColor>(std::clamp(valor, 0, 255));
    TColor& c = colorEnTabla_;
    if (palabra == "red")
      c = (c & 0xFFFF00) | v;
    else if (palabra == "green")
      c = (c & 0xFF00FF) | (v << 8);
    else
      c = (c & 0x00FFFF) | (v << 16);
    colorDefinido_ = true;
  }

  void Unicode(int valor) {
    saltosPendientes_ = 0;
    const auto u = static_cast<char32_t>(valor < 0 ? valor + 65536 : valor) & 0xFFFF;
    if (u >= 0xDC00 && u <= 0xDFFF && sustituto_ != 0) {
      const char32_t alto = sustituto_;
      sustituto_ = 0;
      Caracter(0x10000 + ((alto - 0xD800) << 10) + (u - 0xDC00));
    } else if (u >= 0xD800 && u <= 0xDBFF) {
      CerrarSustituto();
      sustituto_ = u;
    } else {
      Caracter(u);
    }
    // Set after the character is emitted, or Caracter would drop the character itself as its own
    // fallback.
    saltosPendientes_ = Estado().saltoUnicode;
  }

  // A high surrogate without its low half stands for a character that is not there.
  void CerrarSustituto() {
    if (sustituto_ == 0) return;
    sustituto_ = 0;
    Emitir(U'\uFFFD');
  }

  // One character of the current destination; the characters standing for a \u character
  // are dropped.
  void Caracter(char32_t c) {
    if (saltosPendientes_ > 0) {
      --saltosPendientes_;
      return;
    }
    if (sustituto_ != 0 && !(c >= 0xDC00 && c <= 0xDFFF)) CerrarSustituto();
    Emitir(c);
  }

  void Emitir(char32_t c) {
    const EstadoDeGrupoRtf& e = Estado();
    switch (e.destino) {
      case DestinoRtf::Texto:
        AlTexto(c);
        break;
      case DestinoRtf::Fuentes:
        if (c == U';')
          GuardarFuente();
        else if (c >= 0x20 && !(c >= 0xD800 && c <= 0xDFFF) && c <= 0x10FFFF)
          utf8::AgregarCodigo(nombreDeFuente_, c);
        break;
      case DestinoRtf::Colores:
        if (c == U';') {
          // A semicolon closes an entry, and its position is the number \cf uses. In
          // "{\colortbl;\red255;}" entry 0 has no components and stays without a colour, while
          // entry 1 is red.
          colores_.push_back(colorDefinido_ ? std::optional<TColor>(colorEnTabla_) : std::nullopt);
          // Changes the key in AlTexto, so the next character looks its colour up again even if
          // its number is the same.
          ++generacionDeTablas_;
          colorEnTabla_ = 0;
          colorDefinido_ = false;
        }
        break;
      case DestinoRtf::Saltar:
      case DestinoRtf::Vineta:
        break;
    }
  }

  void GuardarFuente() {
    std::string nombre = nombreDeFuente_;
    nombreDeFuente_.clear();
    const auto inicio = nombre.find_first_not_of(' ');
    // A blank name leaves the table as it was, which makes a second call after the semicolon
    // harmless.
    if (inicio == std::string::npos) return;
    nombre.erase(0, inicio);
    nombre.erase(nombre.find_last_not_of(' ') + 1);
    fuentes_[fuenteEnTabla_] = std::move(nombre);
    ++generacionDeTablas_;
  }

  // Appends a character to the paragraph, starting a run when the format changes. The key holds
  // the format as numbers, so consecutive characters with equal keys skip the table lookups.
  void AlTexto(char32_t c) {
    if (c == 0x2028) c = U'\n';
    // Control characters other than tab and line break have no place in the text, nor do
    // the halves of surrogate pairs or code points beyond Unicode.
    if ((c < 0x20 && c != U'\t' && c != U'\n') || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
      c = c < 0x20 ? 0 : U'\uFFFD';
    if (c == 0) return;
    const EstadoDeGrupoRtf& e = Estado();
    const int f = e.fuente >= 0 ? e.fuente : fuentePorDefecto_;
    const std::array<int, 8> clave = {
        (e.negrita ? 1 : 0) | (e.cursiva ? 2 : 0) | (e.subrayado ? 4 : 0) | (e.tachado ? 8 : 0),
        f,
        e.medioPuntos,
        e.color,
        generacionDeTablas_,
        0,
        0,
        0};
    std::vector<TramoEnriquecido>& tramos = parrafo_.tramos;
    // The key outlives the paragraph, so a new paragraph needs the check for an existing run
    // before appending to it.
    if (hayUltimo_ && clave == claveDelUltimo_ && !tramos.empty()) {
      utf8::AgregarCodigo(tramos.back().texto, c);
      return;
    }
    claveDelUltimo_ = clave;
    hayUltimo_ = true;
    TramoEnriquecido formato;
    formato.negrita = e.negrita;
    formato.cursiva = e.cursiva;
    formato.subrayado = e.subrayado;
    formato.tachado = e.tachado;
    if (const auto it = fuentes_.find(f); it != fuentes_.end()) formato.fuente = it->second;
    formato.puntos = e.medioPuntos / 2.0;
    // Colour 0 and numbers beyond the table leave the run without a colour of its own.
    if (e.color > 0 && static_cast<std::size_t>(e.color) < colores_.size())
      formato.color = colores_[static_cast<std::size_t>(e.color)];
    // Different keys can give the same format, such as two font numbers with one name; the text
    // then continues the previous run.
    if (tramos.empty() || !tramos.back().MismoFormato(formato))
      tramos.push_back(std::move(formato));
    utf8::AgregarCodigo(tramos.back().texto, c);
  }

  void FinDeParrafo() {
    // A \par inside a table or a skipped group ends no paragraph of the document.
    if (Estado().destino != DestinoRtf::Texto) return;
    CerrarSustituto();
    CerrarParrafo();
  }

  void CerrarParrafo() {
    // Alignment and bullet are those in force when the paragraph ends, not when it began. A
    // paragraph without runs is stored too, as a blank line.
    parrafo_.alineacion = Estado().alineacion;
    parrafo_.vineta = Estado().vineta;
    texto_.parrafos.push_back(std::move(parrafo_));
    parrafo_ = {};
  }

  std::string_view rtf_;
  std::size_t i_ = 0;
  const bool utf8_;
  std::vector<EstadoDeGrupoRtf> pila_;
  std::size_t sinEstado_ = 0;  // groups opened beyond the stack's depth
  bool terminado_ = false;
  int saltosPendientes_ = 0;
  // High surrogate waiting for its low half; 0 when there is none.
  char32_t sustituto_ = 0;
  std::map<int, std::string> fuentes_;
  int fuenteEnTabla_ = 0;
  std::string nombreDeFuente_;
  int fuentePorDefecto_ = 0;
  std::vector<std::optional<TColor>> colores_;
  TColor colorEnTabla_ = 0;
  bool colorDefinido_ = false;
  // The format of the last run and what it was made from, so that the characters of one run
  // take their format without looking it up again.
  std::array<int, 8> claveDelUltimo_{};
  bool hayUltimo_ = false;
  // Raised whenever a font or colour is stored, so a run's key cannot match one made from older
  // tables.
  int generacionDeTablas_ = 0;
  ParrafoEnriquecido parrafo_;
  TextoEnriquecido texto_;
};

}  // namespace

// Compares all but the text; a new format field must be added here, or runs that differ in it
// would be joined.
bool TramoEnriquecido::MismoFormato(const TramoEnriquecido& otro) const {
  return negrita == otro.negrita && cursiva == otro.cursiva && subrayado == otro.subrayado &&
         tachado == otro.tachado && fuente == otro.fuente && puntos == otro.puntos &&
         color == otro.color;
}

bool EsRtf(std::string_view texto) {
  const auto inicio = texto.find_first_not_of(" \t\r\n");
  return inicio != std::string_view::npos && texto.substr(inicio).starts_with("{\\rtf");
}

TextoEnriquecido LeerRtf(std::string_view rtf) { return LectorRtf(rtf).Leer(); }

TextoEnriquecido LeerTextoPlano(std::string_view texto) {
  const std::string utf8 = CodePage1252::DecodificarArchivo(std::string(texto));
  TextoEnriquecido r;
  std::size_t inicio = 0;
  while (true) {
    const std::size_t fin = utf8.find('\n', inicio);
    std::string_view linea = std::string_view(utf8).substr(
        inicio, fin == std::string::npos ? std::string::npos : fin - inicio);
    if (linea.ends_with('\r')) linea.remove_suffix(1);
    ParrafoEnriquecido p;
    if (!linea.empty()) {
      p.tramos.emplace_back();
      p.tramos.back().texto = linea;
    }
    if (fin == std::string::npos) {
      // A final line end opens no extra paragraph: "a\nb\n" gives two and "a\n\n" gives "a" and an
      // empty one. An empty text still gives one empty paragraph.
      if (!linea.empty() || r.parrafos.empty()) r.parrafos.push_back(std::move(p));
      break;
    }
    r.parrafos.push_back(std::move(p));
    inicio = fin + 1;
  }
  return r;
}

TextoEnriquecido LeerDescripcion(std::string_view descripcion) {
  return EsRtf(descripcion) ? LeerRtf(descripcion) : LeerTextoPlano(descripcion);
}

}  // namespace corvana

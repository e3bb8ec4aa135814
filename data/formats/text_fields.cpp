/*
 * Turns the chosen separators into a character set and cuts lines into fields by it. The free
 * cutting functions build a CortadorDeCampos for the one line they are given and hand it the work.
 * The cutter looks each byte up in a table, or decodes characters when the set is empty or holds a
 * code above 127. Each cut moves the caller's `pos` on and may overwrite the caller's `copia`, so
 * a field must be used or copied before the next cut. Invisible characters have to be removed
 * before cutting starts.
 */
#include "data/formats/text_fields.h"

#include <charconv>

#include "core/errors.h"
#include "core/platform/utf8.h"
#include "core/services/r_names.h"
#include "texts/data.h"

namespace corvana {

namespace {

// Going through unsigned long keeps the low 8 bits of a negative code too: -1 gives 255.
void AgregarCodigo(ConjuntoDeCaracteres& conjunto, long codigo) {
  conjunto.Agregar(static_cast<char>(static_cast<unsigned long>(codigo) & 0xFFu));
}

// The length in bytes of the character at pos and whether it is a separator. A byte that
// does not start valid UTF-8 counts as one character that separates nothing.
std::size_t Caracter(std::string_view linea, std::size_t pos,
                     const ConjuntoDeCaracteres& separadores, bool& separa) {
  const auto b = static_cast<unsigned char>(linea[pos]);
  if (b < 0x80) {
    separa = separadores.Contiene(static_cast<char>(b));
    return 1;
  }
  // Decoding moves `fin` past the character, which gives its length. After a failure `fin` is
  // ignored and the length is 1, so a scan still advances over bad bytes.
  std::size_t fin = pos;
  const long codigo = utf8::SiguienteCodigo(linea, fin);
  if (codigo < 0) {
    separa = false;
    return 1;
  }
  separa = EsSeparador(separadores, static_cast<char32_t>(codigo));
  return fin - pos;
}

}  // namespace

void AgregarOtroSeparador(ConjuntoDeCaracteres& conjunto, const std::string& otro) {
  const std::u32string codigos = utf8::Codigos(otro);
  // A lone "#" has one character and falls through to the loop below, which adds "#" itself.
  if (codigos.size() > 1 && codigos.front() == U'#') {
    const std::string numero = otro.substr(1);
    // std::from_chars accepts no leading plus, so it is stepped over: "#+59" adds ";" just as
    // "#59" does.
    const std::size_t signo = numero.size() > 1 && numero.front() == '+' ? 1 : 0;
    long codigo = 0;
    const char* fin = numero.data() + numero.size();
    const auto [p, error] = std::from_chars(numero.data() + signo, fin, codigo);
    if (error != std::errc() || p != fin)
      throw ErrorDeConversion("'" + numero + "' is not a valid integer value");
    AgregarCodigo(conjunto, codigo);
    return;
  }
  for (const char32_t c : codigos) AgregarCodigo(conjunto, static_cast<long>(c));
}

ConjuntoDeCaracteres ConjuntoDeSeparadores(const SeparadoresElegidos& elegidos) {
  ConjuntoDeCaracteres conjunto;
  if (elegidos.tabulador) conjunto.Agregar('\t');
  if (elegidos.puntoComa) conjunto.Agregar(';');
  if (elegidos.coma) conjunto.Agregar(',');
  if (elegidos.espacio) conjunto.Agregar(' ');
  if (elegidos.dosPuntos) conjunto.Agregar(':');
  if (elegidos.otro) AgregarOtroSeparador(conjunto, elegidos.textoOtro);
  return conjunto;
}

bool EsSeparador(const ConjuntoDeCaracteres& conjunto, char32_t caracter) {
  // The range test must come before the cast, which would cut code 300 down to 44 and take that
  // character for a comma.
  return caracter <= 255 && conjunto.Contiene(static_cast<char>(caracter));
}

bool ConComillas(const ConjuntoDeCaracteres& separadores) {
  return !separadores.Vacio() && !separadores.Contiene('"');
}

std::string SinCaracteresInvisibles(const std::string& linea,
                                    const ConjuntoDeCaracteres& separadores) {
  ConjuntoDeCaracteres conservados = separadores;
  if (ConComillas(separadores)) conservados.Agregar('"');
  return EliminarCaracteresEnIndeseables(linea, conservados);
}

CortadorDeCampos::CortadorDeCampos(const ConjuntoDeCaracteres& separadores, bool fusionar)
    : separadores_(separadores),
      fusionar_(fusionar),
      vacio_(separadores.Vacio()),
      comillas_(ConComillas(separadores)) {
  for (int c = 0; c < 256; ++c) {
    // A code such as 167 is the two bytes C2 A7 in UTF-8, so a lookup by single bytes cannot find
    // it; it switches the cutter to decoding instead.
    if (!separadores.Contiene(static_cast<char>(c))) continue;
    if (c < 128)
      porByte_[c] = true;
    else
      decodificar_ = true;
  }
}

bool CortadorDeCampos::Separa(std::string_view linea, std::size_t i, std::size_t& largo) const {
  if (!decodificar_) {
    largo = 1;
    return porByte_[static_cast<unsigned char>(linea[i])];
  }
  bool separa = false;
  largo = Caracter(linea, i, separadores_, separa);
  return separa;
}

std::string_view CortadorDeCampos::CortarCaracteres(std::string_view linea, std::size_t& pos,
                                                    std::string& copia, bool& sinCierre) const {
  if (vacio_) {
    bool separa = false;
    const std::size_t inicio = pos;
    pos += Caracter(linea, pos, separadores_, separa);
    return linea.substr(inicio, pos - inicio);
  }
  const auto separa = [&](std::size_t i, std::size_t& largo) { return Separa(linea, i, largo); };
  const std::size_t inicio = SaltarSeparadores(linea, pos, separa);
  // Only a quote at the very start of the field opens quoting; in a"b" the quotes are ordinary
  // text.
  if (comillas_ && inicio < linea.size() && linea[inicio] == '"')
    return CortarEntreComillas(linea, inicio, pos, copia, sinCierre);
  return CampoDesde(linea, inicio, pos, separa);
}

std::string_view CortadorDeCampos::CortarEntreComillas(std::string_view linea, std::size_t comilla,
                                                       std::size_t& pos, std::string& copia,
                                                       bool& sinCierre) const {
  // The field is a view of the line until a "" or text after the closing quote asks for
  // a copy. A quote byte is never part of a longer UTF-8 character, so bytes are searched.
  const std::size_t inicio = comilla + 1;
  bool copiado = false;
  std::size_t desde = inicio;
  // The first call clears `copia`, which may still hold an earlier field of the line; later calls
  // append to it.
  const auto agregar = [&](std::size_t hasta) {
    if (!copiado) copia.clear();
    copiado = true;
    copia.append(linea.substr(desde, hasta - desde));
  };
  // For "a""b"c;d the pair adds a and one quote, the closing quote adds b, and the tail adds c:
  // the field is a"bc and `pos` is left on the semicolon.
  for (;;) {
    const std::size_t cierre = linea.find('"', desde);
    if (cierre == std::string_view::npos) {
      sinCierre = true;
      pos = linea.size();
      if (!copiado) return linea.substr(inicio);
      agregar(linea.size());
      return copia;
    }
    if (cierre + 1 < linea.size() && linea[cierre + 1] == '"') {
      agregar(cierre + 1);  // one quote of the pair
      desde = cierre + 2;
      continue;
    }
    // Closed: what stands between the closing quote and the next separator is kept.
    std::size_t fin = cierre + 1;
    std::size_t largo = 0;
    while (fin < linea.size() && !Separa(linea, fin, largo)) fin += largo;
    pos = fin;
    if (!copiado && fin == cierre + 1) return linea.substr(inicio, cierre - inicio);
    agregar(cierre);
    copia.append(linea.substr(cierre + 1, fin - cierre - 1));
    return copia;
  }
}

int CortadorDeCampos::ContarSeparadores(std::string_view linea) const {
  // Each cut drops the separator (or run of them) that ends the field before it.
  int n = 0;
  std::string copia;
  bool sinCierre = false;
  std::size_t largo = 0;
  for (std::size_t pos = 0; pos < linea.size();) {
    // A cut leaves `pos` on the separator that ended its field, so testing before the next cut
    // counts it once. "a;b;;c" gives 3, or 2 when merging, since one cut then drops both middle
    // separators. Every cut moves at least one character, so the loop ends.
    if (!vacio_ && Separa(linea, pos, largo)) ++n;
    Cortar(linea, pos, copia, sinCierre);
  }
  return n;
}

std::string CortarCampo(std::string_view linea, std::size_t& pos,
                        const ConjuntoDeCaracteres& separadores, bool fusionar) {
  std::string copia;
  bool sinCierre = false;
  // The field may be a view of the local `copia`, so it is copied into a string before returning.
  return std::string(CortadorDeCampos(separadores, fusionar).Cortar(linea, pos, copia, sinCierre));
}

std::string proximacolumna(std::string& S, const ReglaDeCampos& regla) {
  if (regla.eliminarInvisibles) S = SinCaracteresInvisibles(S, regla.separadores);
  std::size_t pos = 0;
  std::string campo(CortarCampo(S, pos, regla.separadores, regla.consecutivosComoUno));
  // The separator stays at the front of S for the next call to drop: "a;b" returns "a" and leaves
  // ";b", which then returns "b" and leaves S empty.
  S.erase(0, pos);
  return campo;
}

std::vector<std::string> SepararCampos(const std::string& linea, const ReglaDeCampos& regla) {
  const std::string limpia =
      regla.eliminarInvisibles ? SinCaracteresInvisibles(linea, regla.separadores) : linea;
  std::vector<std::string> campos;
  // The fields are views into `limpia` or the cutter's reused buffer, so the list stores copies.
  RecorrerCampos(limpia, regla, [&](int, std::string_view campo) { campos.emplace_back(campo); });
  return campos;
}

void DemasiadosCampos(int linea) {
  throw ErrorCorvana(Formatear(Texto::LineaDelArchivo, std::to_string(linea),
                               "more than " + std::to_string(MaximoDeCampos) + " fields"));
}

int ContarSeparadores(std::string_view linea, const ReglaDeCampos& regla) {
  return CortadorDeCampos(regla.separadores, regla.consecutivosComoUno).ContarSeparadores(linea);
}

}  // namespace corvana

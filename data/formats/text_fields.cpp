#include "data/formats/text_fields.h"

#include <charconv>

#include "core/errors.h"
#include "core/platform/utf8.h"
#include "core/services/r_names.h"
#include "texts/data.h"

namespace corvana {

namespace {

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
  if (codigos.size() > 1 && codigos.front() == U'#') {
    const std::string numero = otro.substr(1);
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
  return caracter <= 255 && conjunto.Contiene(static_cast<char>(caracter));
}

std::string SinCaracteresInvisibles(const std::string& linea,
                                    const ConjuntoDeCaracteres& separadores) {
  return EliminarCaracteresEnIndeseables(linea, separadores);
}

CortadorDeCampos::CortadorDeCampos(const ConjuntoDeCaracteres& separadores, bool fusionar)
    : separadores_(separadores), fusionar_(fusionar), vacio_(separadores.Vacio()) {
  for (int c = 0; c < 256; ++c) {
    if (!separadores.Contiene(static_cast<char>(c))) continue;
    if (c < 128)
      porByte_[c] = true;
    else
      decodificar_ = true;
  }
}

std::string_view CortadorDeCampos::CortarCaracteres(std::string_view linea,
                                                    std::size_t& pos) const {
  bool separa = false;
  if (vacio_) {
    const std::size_t inicio = pos;
    pos += Caracter(linea, pos, separadores_, separa);
    return linea.substr(inicio, pos - inicio);
  }
  return CortarCon(linea, pos, [&](std::size_t i, std::size_t& largo) {
    largo = Caracter(linea, i, separadores_, separa);
    return separa;
  });
}

std::string_view CortarCampo(std::string_view linea, std::size_t& pos,
                             const ConjuntoDeCaracteres& separadores, bool fusionar) {
  return CortadorDeCampos(separadores, fusionar).Cortar(linea, pos);
}

std::string proximacolumna(std::string& S, const ReglaDeCampos& regla) {
  if (regla.eliminarInvisibles) S = SinCaracteresInvisibles(S, regla.separadores);
  std::size_t pos = 0;
  std::string campo(CortarCampo(S, pos, regla.separadores, regla.consecutivosComoUno));
  S.erase(0, pos);
  return campo;
}

std::vector<std::string> SepararCampos(const std::string& linea, const ReglaDeCampos& regla) {
  const std::string limpia =
      regla.eliminarInvisibles ? SinCaracteresInvisibles(linea, regla.separadores) : linea;
  std::vector<std::string> campos;
  RecorrerCampos(limpia, regla, [&](int, std::string_view campo) { campos.emplace_back(campo); });
  return campos;
}

void DemasiadosCampos(int linea) {
  throw ErrorCorvana(Formatear(Texto::LineaDelArchivo, std::to_string(linea),
                               "more than " + std::to_string(MaximoDeCampos) + " fields"));
}

int ContarSeparadores(std::string_view linea, const ReglaDeCampos& regla) {
  int n = 0;
  bool anterior = false;
  for (std::size_t pos = 0; pos < linea.size();) {
    bool separa = false;
    pos += Caracter(linea, pos, regla.separadores, separa);
    if (separa && !(anterior && regla.consecutivosComoUno)) ++n;
    anterior = separa;
  }
  return n;
}

}  // namespace corvana

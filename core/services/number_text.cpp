#include "core/services/number_text.h"

#include <algorithm>
#include <charconv>

#include "core/errors.h"
#include "core/missing_value.h"
#include "core/platform/utf8.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "texts/shared.h"

namespace corvana {

namespace {

char Separador() { return ConfiguracionRegional.DecimalSeparator; }

std::optional<double> Leer(std::string_view texto) {
  return RtlFormat::TextoAReal(texto, Separador());
}

}  // namespace

bool EsUnNumero(std::string_view texto) { return Leer(texto).has_value(); }

std::string convertirnumeromalescrito(std::string_view texto) {
  if (EsUnNumero(texto)) return std::string(texto);
  return SeparadorReparado(texto).value_or(std::string(texto));
}

std::optional<std::string> SeparadorReparado(std::string_view texto) {
  const char separador = Separador();
  const char otro = separador == '.' ? ',' : separador == ',' ? '.' : 0;
  // Without the other separator there is nothing to repair (most texts that are no number).
  if (otro == 0 || texto.find(otro) == std::string_view::npos) return std::nullopt;
  std::string reparado(texto);
  std::replace(reparado.begin(), reparado.end(), otro, separador);
  if (!EsUnNumero(reparado)) return std::nullopt;
  return reparado;
}

double StrToFloat(const std::string& texto) {
  const std::string reparado = convertirnumeromalescrito(texto);
  if (const auto x = Leer(reparado)) return *x;
  throw ErrorDeConversion(Formatear("'%s' is not a valid floating point value", reparado));
}

int StrToInt(const std::string& texto) {
  const std::size_t signo = texto.size() > 1 && texto.front() == '+' ? 1 : 0;
  const char* fin = texto.data() + texto.size();
  int k = 0;
  const auto [p, error] = std::from_chars(texto.data() + signo, fin, k);
  if (error != std::errc() || p != fin || texto.empty() || (signo && texto[1] == '-'))
    throw ErrorDeConversion(Formatear("'%s' is not a valid integer value", texto));
  return k;
}

std::string pvalortostring(double p, int decimales) {
  if (!EsValido(p)) return std::string(TextoDe(Texto::SinDato));
  const char separador = Separador();
  const auto d = static_cast<std::size_t>(std::max(decimales, 1));
  std::string t = RtlFormat::EscribirFijo(p, static_cast<int>(d), separador);
  const auto leido = RtlFormat::TextoAReal(t, separador);  // nothing for "INF"
  if (leido == 0.0) return std::string("<0") + separador + std::string(d - 1, '0') + "1";
  if (leido == 1.0) return std::string(">0") + separador + std::string(d, '9');
  return t;
}

std::string PrepararEtiqueta(const std::string& etiqueta, const std::string& valor, int modo,
                             int ancho) {
  const int espacio = ancho - static_cast<int>(utf8::Largo(valor)) - 2;
  const int h = espacio / 2;
  std::string rotulo = etiqueta;
  const std::u32string letras = utf8::Codigos(etiqueta);
  if (espacio < static_cast<int>(letras.size())) {
    if (h <= 0) {
      rotulo = " ";
    } else {
      const auto mitad = static_cast<std::size_t>(h);
      rotulo = utf8::Texto(letras.substr(0, mitad)) + " " +
               utf8::Texto(letras.substr(letras.size() - mitad));
    }
  }
  return modo == 2 ? rotulo + " " + valor : valor + " " + rotulo;
}

std::string LabelComparaciones(int n) {
  static constexpr std::string_view kAlfabeto =
      "ABCDEFGHIJKLMNOPQRSTUWXYZabcdefghijklmnopqrstuvwxyz012345678";
  if (n < 0) return {};  // groups are counted from 0
  const int k = n + 1;
  const int q = k / 61;
  const int r = k % 61;
  if (r != 0) return std::string(static_cast<std::size_t>(q), '.') + kAlfabeto[r - 1];
  return std::string(static_cast<std::size_t>(q - 1), '.') + "9";
}

}  // namespace corvana

/*
 * Reads a typed line of coefficients into a vector. The front of the line gives up an optional "<"
 * and a label, and the rest is cut field by field, each field being evaluated as a formula, so
 * that "1/3" is one number. The reader with degrees of freedom first cuts that setting off a copy
 * of the line and hands what is left to the plain reader. The count made while the user types
 * evaluates in the same way, but skips a piece it cannot use where the reader stops.
 */
#include "stats/models/contrast_coefficients.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>

#include "analysis/main_window_link.h"
#include "core/formula/fat_expression.h"
#include "core/missing_value.h"
#include "core/numeric/real_vector.h"
#include "core/services/globals.h"
#include "core/services/number_text.h"
#include "core/services/text_helpers.h"
#include "data/table/formula_binding.h"

namespace corvana {

namespace {

ConjuntoDeCaracteres DelimitadoresDeCoeficientes() {
  ConjuntoDeCaracteres d = separadoresdecampo;
  d.Agregar('<');
  d.Agregar('>');
  return d;
}

// The main window's evaluator, or one of its own configured the same way: the formula
// language's functions and no table's columns.
class Evaluador {
 public:
  Evaluador() {
    if (EnlaceConVentanaPrincipal* v = VentanaPrincipalDeAnalisis())
      expresion_ = v->EvaluadorDeFormulas();
    if (!expresion_) {
      propia_ = std::make_unique<TFatExpression>();
      EnlazarConTabla(*propia_, nullptr);
      expresion_ = propia_.get();
    }
  }

  // The token's value; nothing for a formula that does not compile, fails, or is no number.
  std::optional<double> Valor(std::string_view token) {
    try {
      // A half-typed formula is ordinary input here, so an exception counts as "no value", like a
      // parse error.
      expresion_->SetText(std::string(token));
      const double v = expresion_->ParseValue();
      if (expresion_->parseerror() || !EsValido(v) || !std::isfinite(v)) return std::nullopt;
      return v;
    } catch (...) {
      return std::nullopt;
    }
  }

 private:
  // Borrowed from the main window, or pointing at propia_, which alone is owned here. Valor sets a
  // new text each time, so nothing may count on the text left in it.
  TFatExpression* expresion_ = nullptr;
  std::unique_ptr<TFatExpression> propia_;
};

}  // namespace

bool obtenercoeficientes(const std::string& linea, int n, TvectorReal& vector,
                         std::string& etiqueta) {
  vector.dim(0);
  std::string_view resto = linea;
  // The copy without spaces only tells whether the line opens with "<". The cut is made on the
  // view of `linea`, which outlives the loop, and not on that temporary.
  if (SacarEspacio(linea).starts_with('<')) resto.remove_prefix(resto.find('<') + 1);
  etiqueta.clear();
  if (const auto dosPuntos = resto.find(':'); dosPuntos != std::string_view::npos) {
    etiqueta = SacarEspacio(std::string(resto.substr(0, dosPuntos)));
    resto.remove_prefix(dosPuntos + 1);
  }
  static const ConjuntoDeCaracteres delimitadores = DelimitadoresDeCoeficientes();
  Evaluador evaluador;
  while (vector.Count() < n) {
    const std::string_view token = proximocampo(resto, delimitadores);
    if (token.empty()) break;
    const std::optional<double> v = evaluador.Valor(token);
    // Writing one past the end extends the vector, so Count() is also the reading position. If the
    // second of three tokens is rejected, the vector ends with two entries, the second one
    // missing.
    vector.Setvalue(vector.Count() + 1, v.value_or(MissingValue));
    if (!v) return false;
  }
  // A value beyond the n-th would be dropped without a word and the analysis would test a
  // contrast that was not typed: the line is wrong.
  return vector.Count() == n && proximocampo(resto, delimitadores).empty();
}

bool obtenercoeficientes(const std::string& linea, int n, TvectorReal& vector,
                         std::string& etiqueta, int& gradosDeLibertad) {
  std::string corta = linea;
  std::string valor;
  // The second search runs on the line as the first cut left it: "gle=5 edf=7" gives 5, because
  // "edf=" went with the cut, while "edf=7 gle=5" gives 7.
  for (const char* clave : {"gle=", "edf="})
    if (const auto p = corta.find(clave); p != std::string::npos)
      valor = extraererrordelvectordecoeficientes(corta, static_cast<int>(p) + 1);
  if (!valor.empty()) {
    const double g = std::nearbyint(StrToFloat(valor));
    // The range is tested before the cast, since converting a double that does not fit an int is
    // undefined; a NaN fails the test too.
    if (std::fabs(g) <= std::numeric_limits<int>::max()) gradosDeLibertad = static_cast<int>(g);
  }
  return obtenercoeficientes(corta, n, vector, etiqueta);
}

int CoeficientesEscritos(const std::string& linea) {
  static const ConjuntoDeCaracteres separadores{' ', ',', ';'};
  const auto digito = [](char c) { return c >= '0' && c <= '9'; };
  Evaluador evaluador;
  std::string_view resto(linea);
  int coeficientes = 0;
  while (!resto.empty()) {
    const std::string pieza =
        convertirnumeromalescrito(std::string(proximocampo(resto, separadores)));
    // A name such as "x2" fails on its first character and an unfinished "1/" on its last, so
    // neither reaches the evaluator.
    if (pieza.empty() || !(pieza.front() == '+' || pieza.front() == '-' || digito(pieza.front())) ||
        !digito(pieza.back()))
      continue;
    if (evaluador.Valor(pieza)) ++coeficientes;
  }
  return coeficientes;
}

std::string extraererrordelvectordecoeficientes(std::string& texto, int p) {
  if (p < 1) return {};
  const auto corte = std::min(static_cast<std::size_t>(p - 1), texto.size());
  const std::string parte = texto.substr(corte);
  // The text is shortened before the "=" is looked for, so it stays cut even when no number is
  // returned.
  texto.resize(corte);
  ConjuntoDeCaracteres delimitadores = separadoresdecampo;
  delimitadores.Agregar('=');
  std::string_view resto = parte;
  const auto igual = resto.find('=');
  if (igual == std::string_view::npos) return {};
  // The view now starts at the "=" itself, which is a delimiter, so the next field is what follows
  // it: "gle=12 x" gives "12".
  resto.remove_prefix(igual);
  const std::string valor =
      convertirnumeromalescrito(SacarEspacio(std::string(proximocampo(resto, delimitadores))));
  return EsUnNumero(valor) ? valor : std::string();
}

}  // namespace corvana

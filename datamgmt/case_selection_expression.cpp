/*
 * Builds and rewrites the text of a case selection, in which variables appear as [name] or
 * ([name]) joined by .AND. and .OR. connectives. ExpresionConEtiqueta and ExpresionConMarcador add
 * a variable or take it out through controlarduplicados, while CriterioEnX writes a criterion on a
 * placeholder x. For evaluation, ExpandirMarcadores puts each variable's criterion in place of its
 * label, and ExpresionParaEvaluar strips the dots from the connectives.
 */
#include "datamgmt/case_selection_expression.h"

#include <string_view>

#include "core/resource_strings.h"
#include "core/services/date_conversion.h"
#include "core/services/date_helpers.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/number_text.h"
#include "core/services/text_helpers.h"
#include "core/ui_services.h"
#include "texts/datamgmt.h"

namespace corvana {

namespace {

// Every occurrence of `buscado` replaced, letter case as written; the text inserted is not
// searched again.
std::string ReemplazarEnSeleccion(std::string texto, std::string_view buscado,
                                  std::string_view nuevo) {
  // An empty text is found at every position, so the loop would never end.
  if (buscado.empty()) return texto;
  for (std::size_t p = texto.find(buscado); p != std::string::npos;
       p = texto.find(buscado, p + nuevo.size()))
    texto.replace(p, buscado.size(), nuevo);
  return texto;
}

// The connectives ".AND." and ".OR." (also typed in lower case) in upper case with exactly one
// blank on each side, however the user spaced them, so that a criterion and the connective
// next to it are found together.
std::string ConectoresEspaciados(const std::string& texto) {
  // Only spellings wholly in lower or upper case are listed; ".And." passes through as typed.
  static constexpr std::pair<std::string_view, std::string_view> kConectores[] = {
      {".and.", " .AND. "}, {".AND.", " .AND. "}, {".or.", " .OR. "}, {".OR.", " .OR. "}};
  const auto blanco = [](char c) { return c == ' ' || c == '\t'; };
  std::string r;
  for (std::size_t p = 0; p < texto.size();) {
    std::string_view conector;
    std::size_t largo = 0;
    for (const auto& [escrito, espaciado] : kConectores)
      if (texto.compare(p, escrito.size(), escrito) == 0) {
        conector = espaciado;
        largo = escrito.size();
      }
    if (largo == 0) {
      r += texto[p++];
      continue;
    }
    while (!r.empty() && blanco(r.back())) r.pop_back();
    // Blanks before the connective were taken off r and those after it are skipped next, so "[A]
    // .and.[B]" becomes "[A] .AND. [B]".
    r += conector;
    for (p += largo; p < texto.size() && blanco(texto[p]);) ++p;
  }
  return r;
}

// The characters around a standalone token: operators, blanks and brackets.
bool VecinoDeTokenAislado(char c) {
  return std::string_view("+-*/!^><= ([)]").find(c) != std::string_view::npos;
}

// The day number of a text that is a date, in the general number format.
std::optional<std::string> DiaDeLaFecha(std::string texto) {
  if (!EsUnaFecha(texto)) return std::nullopt;
  const std::optional<double> dia = RtlFormat::TextoAFecha(texto, MisFormatingSettings);
  if (!dia) return std::nullopt;
  return RtlFormat::EscribirGeneral(*dia, currentdecimalseparator);
}

}  // namespace

// The brackets mark where the name ends, so the label [A] is not found inside [AB].
std::string EtiquetaDeSeleccion(const std::string& nombre) { return "[" + nombre + "]"; }

// The round brackets remain when ExpandirMarcadores replaces the label within them, so a criterion
// with connectives of its own still acts as one operand.
std::string MarcadorDeSeleccion(const std::string& nombre) { return "([" + nombre + "])"; }

std::string controlarduplicados(const std::string& expresion, const std::string& etiqueta) {
  std::string s = ConectoresEspaciados(SacarEspacio(expresion));
  // The bare label comes last. Removed first, [A] in "[A] .AND. [B]" would leave a connective with
  // nothing on its left; in this order the result is "[B]".
  for (const std::string& quitar :
       {".AND. " + etiqueta, etiqueta + " .AND.", ".OR. " + etiqueta, etiqueta + " .OR.", etiqueta})
    s = ReemplazarEnSeleccion(s, quitar, "");
  return SacarEspacio(s);
}

std::string substituir(const std::string& token, const std::string& texto,
                       const std::string& reemplazo) {
  if (token.empty()) return texto;
  std::string resultado;
  std::size_t desde = 0;
  for (std::size_t p = texto.find(token); p != std::string::npos; p = texto.find(token, desde)) {
    const std::size_t fin = p + token.size();
    // With token X, "EXP(X)" changes only in its second X: the first has a letter before it.
    const bool aislado = (p == 0 || VecinoDeTokenAislado(texto[p - 1])) &&
                         (fin == texto.size() || VecinoDeTokenAislado(texto[fin]));
    resultado.append(texto, desde, p - desde);
    resultado += aislado ? reemplazo : token;
    // The search goes on in the original text, so a replacement that contains the token, such as
    // [X] for X, is not replaced again.
    desde = fin;
  }
  resultado.append(texto, desde, std::string::npos);
  return resultado;
}

std::string ExpresionConEtiqueta(const std::string& expresion, const std::string& nombre,
                                 bool hayMarcadas) {
  const std::string etiqueta = EtiquetaDeSeleccion(nombre);
  if (!hayMarcadas) return controlarduplicados(expresion, etiqueta);
  // A label already present is not added a second time.
  if (expresion.find(etiqueta) != std::string::npos) return expresion;
  return expresion.empty() ? etiqueta : expresion + " .AND. " + etiqueta;
}

std::string ExpresionConMarcador(const std::string& expresion, const std::string& nombre,
                                 const std::string& criterio) {
  const std::string marcador = MarcadorDeSeleccion(nombre);
  if (BuscarEnString(marcador, expresion)) return expresion;
  if (StringVacio(criterio)) return controlarduplicados(expresion, marcador);
  return expresion.empty() ? marcador : expresion + " .AND. " + marcador;
}

std::string NormalizarLimite(const std::string& texto) {
  // Dates are tried before numbers and become day numbers, so a date limit is compared like any
  // other number.
  if (const std::optional<std::string> dia = DiaDeLaFecha(texto)) return *dia;
  if (EsUnNumero(texto)) return texto;
  return convertirnumeromalescrito(texto);
}

std::string CriterioEnX(int tipo, const std::string& inferior, const std::string& superior,
                        const std::string& formula) {
  // Limits 18 and 65 with CriterioEntre give "(x>(18)) .AND. (x<(65))", both ends excluded. The
  // brackets keep a limit such as -3 one operand. CriterioMenorQue takes its only limit from
  // inferior too.
  switch (tipo) {
    case CriterioMenorQue:
      return Formatear("x<(%s)", inferior);
    case CriterioMayorQue:
      return Formatear("x>(%s)", inferior);
    case CriterioEntre:
      return Formatear("(x>(%s)) .AND. (x<(%s))", inferior, superior);
    case CriterioNoEntre:
      return Formatear("NOT ((x>(%s)) .AND. (x<(%s)))", inferior, superior);
    default:
      return formula;
  }
}

std::string FechasEntreComillasComoDias(const std::string& criterio) {
  if (criterio.find('"') == std::string::npos) return criterio;
  const ConjuntoDeCaracteres comillas{'"'};
  std::string resto = criterio;
  std::string resultado;
  while (!resto.empty()) {
    const std::string antes = resto.front() == '"' ? std::string() : proximocampo(resto, comillas);
    const std::string citado = proximocampo(resto, comillas);
    const std::string despues = proximocampo(resto, comillas);
    const std::optional<std::string> dia = DiaDeLaFecha(citado);
    if (!dia) {
      Ui().Error(Formatear(Texto::CalcNoEsUnaFecha, citado));
      // The pieces of this turn are left out of the result, and the rest of the criterion is still
      // converted.
      continue;
    }
    // Each piece is trimmed; a blank between two pieces keeps a connective that ended the
    // first piece apart from the number that starts the next one.
    const std::string pieza = SacarEspacio(antes + *dia + despues);
    if (!resultado.empty() && !pieza.empty()) resultado += ' ';
    resultado += pieza;
  }
  return resultado;
}

std::optional<std::string> ExpandirMarcadores(const std::string& expresion,
                                              const std::vector<CriterioDeVariable>& variables,
                                              std::string& sinCriterio) {
  std::string resultado = expresion;
  for (const CriterioDeVariable& v : variables) {
    // Labels of variables of other types stay in the expression as they are.
    if (v.TipoDato != tdEntero && v.TipoDato != tdReal && v.TipoDato != tdfecha) continue;
    const std::string nombre = MayusculasLatinas(EtiquetaDeSeleccion(v.Nombre));
    const std::string mayusculas = MayusculasLatinas(resultado);
    if (mayusculas.find(nombre) == std::string::npos) continue;
    // The first variable that is named in the expression but has no criterion stops the expansion,
    // and its name is returned in sinCriterio.
    if (!v.criterio || StringVacio(*v.criterio)) {
      sinCriterio = v.Nombre;
      return std::nullopt;
    }
    // For a variable EDAD, "x>(5)" becomes "[EDAD]>(5)", and the next line turns "([EDAD])" into
    // "([EDAD]>(5))". Both texts are in upper case, so the letter case typed does not matter.
    const std::string c = substituir("X", MayusculasLatinas(*v.criterio), nombre);
    resultado = substituir(nombre, mayusculas, c);
  }
  return resultado;
}

std::string ExpresionParaEvaluar(const std::string& expresion) {
  // Only upper-case connectives match. The blanks around them stay and keep AND and OR apart from
  // their operands.
  return ReemplazarEnSeleccion(ReemplazarEnSeleccion(expresion, ".AND.", "AND"), ".OR.", "OR");
}

}  // namespace corvana

/*
 * Fills the editor's completion lists by running code in R. ClaveDeLaEntrada cuts a key from the
 * text before the caret; PedirCompletado tests it, sends the requests and reads the answers back
 * from a few R variables whose names begin with a dot. For the "$" and "(" lists the key is pasted
 * in as code, so the Pide tests turn away keywords and loose ends first. TextoElegido later gives
 * the text to insert for the chosen item.
 */
#include "r/console/editor_completion.h"

#include <algorithm>
#include <array>

#include "core/services/number_text.h"
#include "core/services/r_string_literal.h"
#include "r/r_connector.h"

namespace corvana {

namespace {

// Neither set holds ".", "_" or "$", so a dotted name or a chain stays in one piece: "x+a$b$"
// gives the key "a$b".
constexpr std::string_view kSeparadoresPredeterminados = "!\"#%&'()*+,-/:;=[]{|}~ ";
constexpr std::string_view kSeparadoresTrasParentesis = "!\"#%&*+,-/:;<=>[]|}~ ";
// A key ending in one of these names no object whose components could be listed.
constexpr std::string_view kFinesSinComponentes = "$)^{}";

char Disparador(ListaDeCompletado lista) {
  switch (lista) {
    case ListaDeCompletado::Componentes:
      return '$';
    case ListaDeCompletado::Argumentos:
      return '(';
    case ListaDeCompletado::Metodos:
      return '.';
    case ListaDeCompletado::Objetos:
      break;
  }
  // The object list has no trigger character; '\0' tells ClaveDeLaEntrada to strip nothing.
  return '\0';
}

bool Entre(std::string_view clave, std::initializer_list<std::string_view> palabras) {
  return std::find(palabras.begin(), palabras.end(), clave) != palabras.end();
}

// A key cut after ")" still ends in ")" and is refused here, so "f(x)$" lists nothing instead of
// the names of x, which the default separators would have cut out.
bool PideComponentes(const ClaveDeCompletado& c) {
  const std::string_view separadores =
      c.segundoConjunto ? kSeparadoresTrasParentesis : kSeparadoresPredeterminados;
  if (c.clave.empty() || Entre(c.clave, {")", "else", "$", "in"})) return false;
  const char ultimo = c.clave.back();
  return separadores.find(ultimo) == std::string_view::npos &&
         kFinesSinComponentes.find(ultimo) == std::string_view::npos;
}

bool PideArgumentos(const ClaveDeCompletado& c) {
  // "for", "while" and "repeat" are no names: is.function(for) does not even parse, so R
  // would answer with an error at each loop typed.
  if (c.clave.empty() ||
      Entre(c.clave, {"if", "else", "$", "in", "function", "for", "while", "repeat"}))
    return false;
  return kSeparadoresPredeterminados.find(c.clave.back()) == std::string_view::npos;
}

}  // namespace

ClaveDeCompletado ClaveDeLaEntrada(std::string_view entrada, ListaDeCompletado lista) {
  ClaveDeCompletado c;
  // Decided before the trigger is removed: in "f(x)$" the ")" is the last character but one.
  c.segundoConjunto = lista == ListaDeCompletado::Componentes && entrada.size() >= 2 &&
                      entrada[entrada.size() - 2] == ')';
  const char disparador = Disparador(lista);
  if (disparador != '\0' && !entrada.empty() && entrada.back() == disparador)
    entrada.remove_suffix(1);
  const std::string_view separadores =
      c.segundoConjunto ? kSeparadoresTrasParentesis : kSeparadoresPredeterminados;
  const std::size_t fin = entrada.find_last_not_of(separadores);
  if (fin == std::string_view::npos) return c;
  // In "y=mean" the key ends at 5 and the separator before it is at 1, so four characters from 2
  // are taken: "mean". Without a separator the key starts at 0.
  const std::size_t antes = entrada.find_last_of(separadores, fin);
  const std::size_t inicio = antes == std::string_view::npos ? 0 : antes + 1;
  c.clave = std::string(entrada.substr(inicio, fin + 1 - inicio));
  return c;
}

std::string_view CaracteresDeFinDeLista(ListaDeCompletado lista) {
  switch (lista) {
    case ListaDeCompletado::Componentes:
      return "=[(+-/";
    case ListaDeCompletado::Argumentos:
      return "=[";
    case ListaDeCompletado::Objetos:
      return "=";
    case ListaDeCompletado::Metodos:
      break;
  }
  return "(";
}

Completado PedirCompletado(TRConnector& r, ListaDeCompletado lista,
                           const ClaveDeCompletado& clave) {
  Completado c;
  // A request that fails in R leaves its variable untouched, so each call resets them; otherwise
  // the previous key's list or hint would be shown again.
  r.ENR(".mypropertylistof=NULL");
  r.ENR(".myfunctionarguments=NULL");
  r.ENR(".myfunctionargumentserror=F");
  const std::string& k = clave.clave;
  switch (lista) {
    case ListaDeCompletado::Componentes:
      if (PideComponentes(clave))
        r.ENR("tryCatch(expr={.mypropertylistof=names(unclass(" + k + "))},error=function(e){})");
      break;
    // The error handler is a function of its own, so it needs <<- to reach the flag outside it.
    // While the flag is set, pista stays without a value.
    case ListaDeCompletado::Argumentos:
      if (PideArgumentos(clave)) {
        // An object that is no function gets no hint, as a name that R does not know.
        r.ENR("tryCatch(if (is.function(" + k +
              ")) .myfunctionarguments=names(unlist(as.list(args(" + k +
              ")))) else .myfunctionargumentserror=T,"
              "error=function(e){.myfunctionargumentserror<<-T})");
        std::string texto = r.stringEvaluate("paste0(" + LiteralDeR(k) +
                                             ",\"(\",paste(.myfunctionarguments,collapse=\",\"),"
                                             "\")\")");
        if (!r.booleanEvaluate(".myfunctionargumentserror")) c.pista = std::move(texto);
      }
      break;
    case ListaDeCompletado::Objetos:
      // ls() leaves out names that begin with a dot, so the helper variables do not show up among
      // the user's objects.
      r.ENR(".mypropertylistof=as.vector(ls())");
      break;
    // A key that is also an object in the workspace lists no methods, since the "." may belong to
    // a longer object name. Otherwise the generic itself is put in front of its methods, unless
    // already among them.
    case ListaDeCompletado::Metodos: {
      const std::string literal = LiteralDeR(k);
      r.ENR("tryCatch(if (!(" + literal + "%in%ls())) .mypropertylistof=methods(" + literal +
            "),error=function(e){})");
      r.ENR("if(!is.null(.mypropertylistof)) if (!(" + literal +
            "%in%.mypropertylistof)) .mypropertylistof=c(" + literal + ",.mypropertylistof)");
      c.metodo = k;
      break;
    }
  }
  // The argument request never fills this variable, so the "(" list ends here with usado false and
  // at most a hint.
  if (r.intEvaluate("length(.mypropertylistof)") < 1) return c;
  r.ENR(".mypropertylistof=c(.mypropertylistof,\" \")");
  c.usado = true;
  for (std::string& nombre : r.getStringVector(".mypropertylistof")) {
    if (lista == ListaDeCompletado::Argumentos) {
      if (r.booleanEvaluate("!is.element(class(get(" + LiteralDeR(nombre) + ")),c(\"function\"))"))
        c.items.push_back(std::move(nombre));
    } else {
      // R does not parse x$1990 but accepts x$'1990', so a name that reads as a number is quoted.
      c.items.push_back(EsUnNumero(nombre) ? "'" + nombre + "'" : std::move(nombre));
    }
  }
  return c;
}

// The blank last item is shorter than a generic such as "print": min(5, 1) cuts at its end and
// gives an empty text, where substr(5) would throw.
std::string TextoElegido(ListaDeCompletado lista, const std::string& metodo,
                         const std::string& item) {
  if (lista != ListaDeCompletado::Metodos) return item;
  // "print." and "print.default" chosen give "print.default", the typed "." kept once.
  std::string resto = item.substr(std::min(metodo.size(), item.size()));
  if (!resto.empty() && resto.front() == '.') resto.erase(0, 1);
  return resto;
}

}  // namespace corvana

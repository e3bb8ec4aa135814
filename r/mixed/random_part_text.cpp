// The random part of the model written from the random-effects tree or memo.
#include <algorithm>
#include <set>

#include "core/resource_strings.h"
#include "core/services/r_string_literal.h"
#include "core/services/text_helpers.h"
#include "r/mixed/mixed_model_globals.h"
#include "r/mixed/model_text_names.h"
#include "r/mixed/random_effects.h"
#include "r/r_bridge.h"
#include "r/r_connector.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// With sinVaciasIniciales, empty pieces are dropped until the first filled one, and later ones
// stay: +a++b gives a, an empty piece and b.
std::vector<std::string> PiezasDeParteAleatoria(const std::string& texto, char separador,
                                                bool sinVaciasIniciales) {
  std::vector<std::string> piezas;
  std::size_t inicio = 0;
  while (true) {
    const std::size_t fin = texto.find(separador, inicio);
    std::string pieza =
        texto.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio);
    if (!(sinVaciasIniciales && piezas.empty() && pieza.empty()))
      piezas.push_back(std::move(pieza));
    if (fin == std::string::npos) return piezas;
    inicio = fin + 1;
  }
}

std::string UnirPartesAleatorias(const std::vector<std::string>& partes, const char* separador) {
  std::string texto;
  for (std::size_t k = 0; k < partes.size(); ++k) texto += (k ? separador : "") + partes[k];
  return texto;
}

// The tree shows the intercept under a text from the program's resources, so it must be recognized
// by that text and turned into 1 before it reaches R.
bool EsConstanteDelArbol(const std::string& texto) { return texto == TextoDe(Texto::MlgConstante); }

// The term (level 0) above a node, or none.
const NodoDeArbol* TerminoDelNodo(const std::vector<NodoDeArbol>& nodos, std::size_t i) {
  // The search goes backwards from the node before i, so the nearest level 0 node wins, which is
  // the parent term in tree order.
  while (i-- > 0)
    if (nodos[i].nivel == 0) return &nodos[i];
  return nullptr;
}

// Adds to misdatos the column of a crossed grouping (a*b becomes a_b, the pasted levels).
// The data frame is detached whatever the cbind gave, so that a failure leaves no frame
// masking later names.
void CrearAgrupamientoCruzado(const std::string& agrupamiento, const std::string& nombre) {
  TRConnector& r = ConectorDeR();
  // For a*b the factors become a,b, and the new column is paste(a,b) under the name a_b.
  std::string factores;
  for (const std::string& f : PiezasDeParteAleatoria(agrupamiento, '*', false))
    factores += (factores.empty() ? "" : ",") + SimboloSiHaceFalta(SacarEspacio(f));
  // Attaching lets paste find the factors by bare column name. It stands outside the try, since a
  // failed attach leaves nothing to detach.
  r.ENR("attach(" + misdatos + ")");
  try {
    r.ENR(misdatos + "<-cbind(" + misdatos + "," + LiteralDeR(nombre) + "=paste(" + factores +
          "))");
  } catch (...) {
    r.ENR("detach(" + misdatos + ")");
    throw;
  }
  r.ENR("detach(" + misdatos + ")");
}

// Checked groupings with the same text under different terms are gathered here, so that their
// entries come out side by side.
struct GrupoAleatorio {
  std::string clave;  // the node text in lower case
  std::string Estrato;
  std::vector<TEfectoAleatorio> terminos;
};

// The first pass collects the checked groupings with their term and covariance class; the second
// writes them in order of first appearance. Nothing checked gives an empty text.
std::string ParteAleatoriaDelArbol(const ArbolDeEfectos& arbol, bool enviarAR) {
  const std::vector<NodoDeArbol> nodos = arbol.Nodos();
  std::vector<GrupoAleatorio> grupos;
  // A crossed grouping may be checked under several terms; remembering its name keeps the column
  // from being added to the data more than once.
  std::set<std::string> cruzadosCreados;
  for (std::size_t i = 0; i < nodos.size(); ++i) {
    if (nodos[i].nivel != 1 || nodos[i].estado != cFlatChecked) continue;
    TEfectoAleatorio efecto;
    std::string estrato = nodos[i].texto;
    // Leading parentheses go, then the text is cut at the next one: (bloque and bloque(x) both
    // give bloque.
    estrato.erase(0, estrato.find_first_not_of('('));
    estrato = estrato.substr(0, estrato.find('('));
    if (estrato.find('*') != std::string::npos) {
      std::string cruzado = estrato;
      std::replace(cruzado.begin(), cruzado.end(), '*', '_');
      if (enviarAR && cruzadosCreados.insert(cruzado).second)
        CrearAgrupamientoCruzado(estrato, cruzado);
      estrato = cruzado;
    }
    efecto.Estrato = estrato;
    if (const NodoDeArbol* termino = TerminoDelNodo(nodos, i)) {
      efecto.Terminoaleatorio = EsConstanteDelArbol(termino->texto) ? "1" : termino->texto;
      // In a model formula a*b would expand to main effects plus interaction; a:b keeps the
      // interaction alone.
      std::replace(efecto.Terminoaleatorio.begin(), efecto.Terminoaleatorio.end(), '*', ':');
    }
    // Only this grouping's own children; without a chosen class the term keeps pdSymm.
    for (std::size_t j = i + 1; j < nodos.size() && nodos[j].nivel > 1; ++j) {
      // The first selected class ends the search, and the loop itself stops at the next grouping
      // or term.
      if (nodos[j].nivel == 2 && nodos[j].estado == cFlatRadioChecked) {
        efecto.TipoVarianza = nodos[j].texto;
        break;
      }
    }
    // The key is the whole node text, before the cut at the parenthesis, so bloque and bloque(x)
    // stay separate groups.
    const std::string clave = MinusculasLatinas(nodos[i].texto);
    auto g = std::find_if(grupos.begin(), grupos.end(),
                          [&](const GrupoAleatorio& x) { return x.clave == clave; });
    if (g == grupos.end()) {
      grupos.push_back({clave, estrato, {}});
      // push_back may move the vector's storage, so the iterator is taken again.
      g = grupos.end() - 1;
    }
    g->terminos.push_back(std::move(efecto));
  }
  std::string texto;
  for (const GrupoAleatorio& g : grupos) {
    const std::string nombre = SimboloSiHaceFalta(SacarEspacio(g.Estrato));
    std::string e = g.terminos.front().expresion();
    // The name is repeated for each further term: bloque under 1 and x gives
    // bloque=pdSymm(~1),bloque=pdSymm(~x-1).
    for (std::size_t k = 1; k < g.terminos.size(); ++k)
      e += "," + nombre + "=" + g.terminos[k].expresion();
    texto += nombre + "=" + e + ",";
  }
  if (texto.empty()) return {};
  // Each group ended with a comma; the last one goes. The empty case has returned already, as
  // pop_back needs a character.
  texto.pop_back();
  return ",random=list(" + texto + ")";
}

std::string ParteAleatoriaDelMemo(MemoDeCodigo& memo, bool enviarAR) {
  std::vector<std::string> lineas = memo.Lineas();
  for (std::string& l : lineas) std::replace(l.begin(), l.end(), '*', ':');
  // Blank lines must go before any indexing, because a crossed line takes the line directly above
  // it as its grouping.
  lineas.erase(std::remove_if(lineas.begin(), lineas.end(),
                              [](const std::string& l) { return StringVacio(l); }),
               lineas.end());
  memo.FijarLineas(lineas);

  const auto cruzada = [](const std::string& l) { return l.find('+') != std::string::npos; };
  // One slot per line, filled for the lines with "+" before the parts are put together.
  std::vector<std::vector<std::string>> escritos(lineas.size());
  for (std::size_t k = lineas.size(); k-- > 0;) {
    if (!cruzada(lineas[k])) continue;
    for (const std::string& t : PiezasDeParteAleatoria(lineas[k], '+', true))
      escritos[k].push_back(
          procesartermino(t, true, tieneanidamientopropio(lineas[k]), lineas, enviarAR));
  }
  std::vector<std::string> partes;
  // Going from the bottom up lets a crossed line claim the line above before that line is written
  // as a part of its own. The lines bloque and f+g give the single part
  // bloque=pdBlocked(list(pdIdent(~1),pdIdent(~f-1),pdIdent(~g-1))).
  for (std::size_t k = lineas.size(); k-- > 0;) {
    const std::string& linea = lineas[k];
    if (!cruzada(linea)) {
      partes.push_back(procesartermino(linea, false, false, lineas, enviarAR));
    } else if (k > 0) {
      // The line above is the grouping of this line's crossed terms.
      partes.push_back(SimboloSiHaceFalta(SacarEspacio(lineas[k - 1])) +
                       "=pdBlocked(list(pdIdent(~1)," + UnirPartesAleatorias(escritos[k], ",") +
                       "))");
      // Skips the grouping line just used; the loop head then steps past this one.
      --k;
    } else {
      // A first line has nothing above it, so its grouping comes from its own outer levels: a>b+c
      // gives a=pdBlocked(list(pdIdent(~b-1),pdIdent(~c-1))).
      const std::vector<std::string> niveles = PiezasDeParteAleatoria(linea, '>', true);
      std::string g = niveles.empty() ? std::string() : niveles.front();
      for (std::size_t j = 1; j + 1 < niveles.size(); ++j) g += ":" + niveles[j];
      g = SacarEspacio(g);
      const std::string terminos = UnirPartesAleatorias(escritos[k], ",");
      if (tieneanidamientopropio(linea) && !g.empty()) {
        partes.push_back(SimboloSiHaceFalta(g) + "=pdBlocked(list(" + terminos + "))");
      } else {
        // All the rows form one group, .U.
        if (enviarAR) ConectorDeR().ENR(".U.=rep(\"U\",nrow(" + misdatos + "))");
        // Terms without an outer level end up here: f+g alone gives
        // .U.=pdBlocked(list(pdIdent(~f-1),pdIdent(~g-1))).
        partes.push_back(".U.=pdBlocked(list(" + terminos + "))");
      }
    }
  }
  // The parts were gathered from the bottom up; nlme takes the order of the list as the order of
  // nesting, so the memo's order has to be restored.
  std::reverse(partes.begin(), partes.end());
  // The list has at least one part, since the caller comes here only when some line holds "+" or
  // ">".
  return ",random=list(" + UnirPartesAleatorias(partes, ",") + ")";
}

std::string ParteAleatoriaNlme(MemoDeCodigo& memo, const ArbolDeEfectos& arbol, bool enviarAR) {
  const std::string texto = UnirPartesAleatorias(memo.Lineas(), "\n");
  // A memo without "+" or ">" says nothing beyond the tree's own choices, so the tree decides; a
  // line such as a*b alone also takes that road.
  if (texto.find_first_of("+>") == std::string::npos)
    return ParteAleatoriaDelArbol(arbol, enviarAR);
  return ParteAleatoriaDelMemo(memo, enviarAR);
}

}  // namespace

std::string EvaluarExpresionParaEfectosAleatorios(MemoDeCodigo& MemoEfectosAleatorios,
                                                  const ArbolDeEfectos& treeview1) {
  return ParteAleatoriaNlme(MemoEfectosAleatorios, treeview1, true);
}

std::string Rdirect_EvaluarExpresionParaEfectosAleatorios(MemoDeCodigo& MemoEfectosAleatorios,
                                                          const ArbolDeEfectos& treeview1) {
  return ParteAleatoriaNlme(MemoEfectosAleatorios, treeview1, false);
}

std::string EvaluarExpresionParaEfectosAleatoriosModelo_mer(
    const MemoDeCodigo& MemoEfectosAleatorios, const ArbolDeEfectos& treeview1) {
  std::vector<std::string> lineas;
  // A memo line may hold several groupings separated by ";", and each is looked up on its own.
  for (const std::string& l : MemoEfectosAleatorios.Lineas())
    for (const std::string& pieza : PiezasDeParteAleatoria(l, ';', false)) lineas.push_back(pieza);
  const std::vector<NodoDeArbol> nodos = treeview1.Nodos();
  std::string texto;
  for (const std::string& linea : lineas) {
    for (std::size_t i = 0; i < nodos.size(); ++i) {
      // The match is exact, letter case included. Terms follow the memo's order, and a grouping
      // checked under two terms adds one for each.
      if (nodos[i].nivel != 1 || nodos[i].estado != cFlatChecked || nodos[i].texto != linea)
        continue;
      const NodoDeArbol* termino = TerminoDelNodo(nodos, i);
      const std::string padre = termino ? termino->texto : std::string("1");
      std::string t;
      // lme4 also implies an intercept: the constant gives 1, 1+x stays as it is, and x becomes
      // x-1.
      if (EsConstanteDelArbol(padre))
        t = "1";
      else if (incluyeElterminoUno(padre))
        t = TerminoDeModeloEnR(padre);
      else
        t = TerminoDeModeloEnR(padre) + "-1";
      // Each "+" piece gets its own term, with nesting and crossing both written as an
      // interaction: a>b+c under x adds +(x-1|a:b)+(x-1|c).
      for (std::string p : PiezasDeParteAleatoria(nodos[i].texto, '+', false)) {
        std::replace(p.begin(), p.end(), '>', ':');
        std::replace(p.begin(), p.end(), '*', ':');
        texto += "+(" + t + "|" + TerminoDeModeloEnR(p) + ")";
      }
    }
  }
  return texto;
}

}  // namespace corvana

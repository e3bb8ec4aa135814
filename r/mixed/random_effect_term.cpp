// One random term, the small readers of random terms and a memo line's term.
#include <algorithm>

#include "core/services/text_helpers.h"
#include "r/mixed/mixed_model_globals.h"
#include "r/mixed/model_text_names.h"
#include "r/mixed/random_effects.h"
#include "r/r_bridge.h"
#include "r/r_connector.h"

namespace corvana {

namespace {

// Empty pieces are kept: a++b gives a, an empty piece and b. An empty text gives one empty piece,
// so the result always has a front and a back.
std::vector<std::string> PartirTerminoAleatorio(const std::string& texto, char separador) {
  std::vector<std::string> piezas;
  std::size_t inicio = 0;
  while (true) {
    const std::size_t fin = texto.find(separador, inicio);
    piezas.push_back(
        texto.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio));
    if (fin == std::string::npos) return piezas;
    inicio = fin + 1;
  }
}

bool MismoTerminoAleatorio(const std::string& a, const std::string& b) {
  return MinusculasLatinas(a) == MinusculasLatinas(b);
}

}  // namespace

// R adds an intercept to a formula by itself, hence the -1: with pdSymm, x gives pdSymm(~x-1),
// while 1+x gives pdSymm(~1+x).
std::string TEfectoAleatorio::expresion() const {
  const std::string termino = TerminoDeModeloEnR(Terminoaleatorio);
  if (Terminoaleatorio == "1" || incluyeconstante(Terminoaleatorio))
    return TipoVarianza + "(~" + termino + ")";
  return TipoVarianza + "(~" + termino + "-1)";
}

std::string TEfectoAleatorio::estratificacion() const {
  if (!MemoRandomGrouping) return {};
  const std::vector<std::string> lineas = MemoRandomGrouping->Lineas();
  if (lineas.empty()) return {};
  std::string texto = "|";
  for (std::size_t k = 0; k < lineas.size(); ++k) texto += (k ? "/" : "") + lineas[k];
  return texto;
}

void TEfectoAleatorio::show() {
  if (edRandomExpression) edRandomExpression->FijarTexto(expresion());
  if (!rgRandomVarType) return;
  // The handler is detached before the selection is set, so that selecting the class here cannot
  // start another round of show.
  rgRandomVarType->FijarAlPulsar({});
  const std::vector<std::string> items = rgRandomVarType->Items();
  const auto i = std::find(items.begin(), items.end(), TipoVarianza);
  // A class that is not among the items leaves the selection as it was.
  if (i != items.end()) rgRandomVarType->FijarItemIndex(static_cast<int>(i - items.begin()));
  // The handler keeps this object's address, so the object must neither move nor die while the
  // group can still call it.
  rgRandomVarType->FijarAlPulsar([this] { rgRandomVarTypeOnClick(); });
}

void TEfectoAleatorio::rgRandomVarTypeOnClick() {
  const std::vector<std::string> items = rgRandomVarType->Items();
  const int i = rgRandomVarType->ItemIndex();
  // With nothing selected the index is -1 and the class stays; show then rewrites the expression
  // from the current one.
  if (i >= 0 && i < static_cast<int>(items.size()))
    TipoVarianza = items[static_cast<std::size_t>(i)];
  show();
}

bool incluyeconstante(const std::string& texto) {
  const std::vector<std::string> piezas = PartirTerminoAleatorio(texto, '+');
  return std::any_of(piezas.begin(), piezas.end(),
                     [](const std::string& p) { return SacarEspacio(p) == "1"; });
}

// 1+x passes, but 1 + x does not, since its first piece still carries a blank; incluyeconstante
// accepts both.
bool incluyeElterminoUno(const std::string& texto) {
  const std::vector<std::string> piezas = PartirTerminoAleatorio(texto, '+');
  return std::find(piezas.begin(), piezas.end(), "1") != piezas.end();
}

bool tieneanidamientopropio(const std::string& texto) {
  return texto.find('>') != std::string::npos;
}

std::string procesartermino(const std::string& termino, bool cruzado, bool anidado,
                            const std::vector<std::string>& lineas, bool enviarAR) {
  // The names of the lines above the line that is this term: the levels declared before it.
  std::vector<std::string> anteriores;
  // A piece of a "+" line normally equals no whole line, so it finds no place here and gets no
  // earlier levels.
  const auto propia = std::find_if(lineas.begin(), lineas.end(), [&](const std::string& l) {
    return MismoTerminoAleatorio(SacarEspacio(l), SacarEspacio(termino));
  });
  if (propia != lineas.end()) {
    for (auto l = lineas.begin(); l != propia; ++l)
      for (const std::string& cruzada : PartirTerminoAleatorio(*l, '+'))
        for (const std::string& nivel : PartirTerminoAleatorio(cruzada, '>'))
          anteriores.push_back(SacarEspacio(nivel));
  }
  if (!tieneanidamientopropio(termino)) {
    // No grouping name is written, because the caller puts crossed pieces inside a pdBlocked list
    // that already has one.
    if (cruzado) return "pdIdent(~" + TerminoDeModeloEnR(termino) + "-1)";
    return SimboloSiHaceFalta(SacarEspacio(termino)) + "=pdIdent(~1)";
  }
  std::vector<std::string> niveles = PartirTerminoAleatorio(termino, '>');
  for (std::string& n : niveles) n = SacarEspacio(n);
  const std::string interior = niveles.back();
  std::string exterior = niveles.front();
  // With a>b>c the interior is c and the exterior becomes a_b., the interaction of columns a and
  // b. Two levels need no new factor: the outer one is used directly.
  if (niveles.size() > 2) {
    exterior.clear();
    std::string factores;
    for (std::size_t k = 0; k + 1 < niveles.size(); ++k) {
      exterior += (k ? "_" : "") + niveles[k];
      factores += (k ? "," : "") + misdatos + "$" + SimboloSiHaceFalta(niveles[k]);
    }
    exterior += ".";
    if (enviarAR)
      ConectorDeR().ENR(SimboloSiHaceFalta(exterior) + "=interaction(" + factores + ")");
  }
  const bool declarado =
      std::any_of(anteriores.begin(), anteriores.end(),
                  [&](const std::string& t) { return MismoTerminoAleatorio(t, exterior); });
  // The outer level already has its own entry, so the inner one becomes a grouping with a random
  // intercept: the lines a and a>b give b=pdIdent(~1) for the second.
  if (declarado) return SimboloSiHaceFalta(interior) + "=pdIdent(~1)";
  if (anidado) return "pdIdent(~" + TerminoDeModeloEnR(interior) + "-1)";
  // Nothing above declares the outer level, so this entry does: a>b alone gives a=pdIdent(~b-1).
  return SimboloSiHaceFalta(exterior) + "=pdIdent(~" + TerminoDeModeloEnR(interior) + "-1)";
}

}  // namespace corvana

/*
 * Builds interaction terms one order at a time: the root loads the factor names as terms of order
 * 1, and siguiente crosses one generator's terms with later factors to fill its child. Each new
 * term goes to the child, for the next order, and to the output list L1. Inicializar must run on
 * the root before ExecuteAndAutoDestroy, whose first pass starts from the root's terms, and L1
 * must be set by then because a child copies the pointer when it is built.
 */
#include "stats/models/interaction_terms.h"

#include "analysis/list_box.h"

namespace corvana {

TGeneradorTerminosDeInteraccion::TGeneradorTerminosDeInteraccion(
    TGeneradorTerminosDeInteraccion* padre, char simbolo)
    : simbolodeinteraccion(simbolo), MiPadre(padre) {
  if (padre != nullptr) L1 = padre->L1;
}

TGeneradorTerminosDeInteraccion::~TGeneradorTerminosDeInteraccion() = default;

const std::vector<std::string>& TGeneradorTerminosDeInteraccion::L0() const {
  const TGeneradorTerminosDeInteraccion* raiz = this;
  while (raiz->MiPadre != nullptr) raiz = raiz->MiPadre;
  return raiz->FL0;
}

void TGeneradorTerminosDeInteraccion::agregaritem(const std::string& termino, int indice) {
  terminos_.push_back(termino);
  indices_.push_back(indice);
}

void TGeneradorTerminosDeInteraccion::Inicializar() {
  if (MiPadre == nullptr) {
    FL0.clear();
    if (ListBox != nullptr) {
      const bool todos = ListBox->SelCount() == 0;
      for (int i = 0; i < ListBox->Count(); ++i)
        if (todos || ListBox->Selected(i)) FL0.push_back(ListBox->Texto(i));
    } else {
      FL0 = ListBoxItems;
    }
  }
  terminos_.clear();
  indices_.clear();
  const std::vector<std::string>& factores = L0();
  for (std::size_t i = 0; i < factores.size(); ++i)
    agregaritem(factores[i], static_cast<int>(i) + 1);
}

void TGeneradorTerminosDeInteraccion::siguiente(TGeneradorTerminosDeInteraccion& hijo) {
  const std::vector<std::string>& factores = L0();
  const int n = static_cast<int>(factores.size());
  for (int t = 0; t < Count(); ++t) {
    // Starting after the term's last factor avoids repeats and keeps list order: with A, B, C, the
    // term A*B (index 2) takes only C, and B*C (index 3) takes nothing.
    for (int j = Findice(t) + 1; j <= n; ++j) {
      const std::string termino =
          Strings(t) + simbolodeinteraccion + factores[static_cast<std::size_t>(j - 1)];
      hijo.agregaritem(termino, j);
      if (L1 != nullptr) L1->push_back(termino);
    }
  }
}

void TGeneradorTerminosDeInteraccion::ExecuteAndAutoDestroy() {
  // Each order is built from the one before it; only the current pair is kept alive.
  auto actual = std::make_unique<TGeneradorTerminosDeInteraccion>(this, simbolodeinteraccion);
  siguiente(*actual);
  std::vector<std::unique_ptr<TGeneradorTerminosDeInteraccion>> cadena;
  // An order of two or more holds a single term only when it uses all the factors: three factors
  // give three terms, then one, and the loop ends.
  while (actual->Count() >= 2) {
    auto hijo = std::make_unique<TGeneradorTerminosDeInteraccion>(actual.get(),
                                                                  simbolodeinteraccion);
    actual->siguiente(*hijo);
    // Finished orders stay in cadena because L0 climbs the MiPadre pointers to the root; a parent
    // freed here would leave its child with a dangling pointer.
    cadena.push_back(std::move(actual));
    actual = std::move(hijo);
  }
}

}  // namespace corvana

/*
 * Keeps a model's parameter names, their values and bounds in the base list, and up to two
 * on-screen lists in step. Each addition reaches all of them in the same order, so one position
 * means the same parameter everywhere. Either screen list may be null.
 */
#include "stats/models/nonlinear_parameters.h"

#include <algorithm>

#include "core/formula/formula_characters.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"

namespace corvana {

std::string TextoDeParametro(double x) {
  return RtlFormat::EscribirFijo(x, 6, currentdecimalseparator);
}

void TVectordeParametros::agregarparametro(const std::string& nombre, TparametroTipo tipo,
                                           double valor, double li, bool liInclusive, double ls,
                                           bool lsInclusive, TControlDeEdicion* edit,
                                           TControlDeEtiqueta* etiqueta) {
  TListaParametros::agregarparametro(nombre, tipo, valor, li, liInclusive, ls, lsInclusive, edit,
                                     etiqueta);
  listaDeNombres.push_back(nombre);
  // The parameter just added is the last one, at Count() - 1 in the base list's 0-based numbering.
  getparametro(Count() - 1).decimales = 6;
  if (ListBoxName) ListBoxName->Add(nombre);
  if (ListBoxValue) ListBoxValue->Add(TextoDeParametro(valor));
}

void TVectordeParametros::agregar(const std::string& nombre) {
  agregarparametro(nombre, ptReal, ValorInicial, -Limite, true, Limite, true);
}

void TVectordeParametros::Setvalue(int i, double x) {
  // Positions outside 1..Count() are ignored.
  if (i < 1 || i > Count()) return;
  setvalor(i - 1, x);
  // The text is read back from the stored value, because the bounds may have changed x.
  if (ListBoxValue && ListBoxValue->Tag() == 0)
    ListBoxValue->SetItem(i - 1, TextoDeParametro(getvalue(i)));
}

void TVectordeParametros::clear() {
  try {
    // The model's own lists are emptied before the screen ones, so a failure on screen cannot
    // leave old parameters behind.
    listaDeNombres.clear();
    limpiar();
    if (ListBoxName) ListBoxName->Clear();
    if (ListBoxValue) ListBoxValue->Clear();
  } catch (...) {
    // A list that cannot be emptied on screen leaves the model's own lists empty all the same.
  }
}

int TVectordeParametros::Posicion(const std::string& nombre) const {
  const auto it =
      std::find_if(listaDeNombres.begin(), listaDeNombres.end(),
                   [&](const std::string& s) { return formula::IgualesSinMayusculas(s, nombre); });
  return it == listaDeNombres.end() ? 0 : static_cast<int>(it - listaDeNombres.begin()) + 1;
}

}  // namespace corvana

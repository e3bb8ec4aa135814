// The completion lists of the R script editor, filled by asking R: the key cut from the text
// before the caret, the requests each list sends, and the items and argument hint that come
// back. The R variables the requests set stay in R.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvana {

class TRConnector;

// The four lists by their tags: components after "$", the argument hint after "(", the
// objects of Ctrl+Space, the methods of a generic after ".".
enum class ListaDeCompletado : int { Componentes = 1, Argumentos = 2, Objetos = 3, Metodos = 4 };

struct ClaveDeCompletado {
  std::string clave;
  // The "$" list's separators after ")", which keep a call before "$" whole.
  bool segundoConjunto = false;
};

// The key of the text before the caret: a final trigger character of the list removed, then
// the last run of characters between separators (the default set with the blank, or the
// second set).
ClaveDeCompletado ClaveDeLaEntrada(std::string_view entrada, ListaDeCompletado lista);

// The characters that, typed while the list shows, choose the item and are then typed.
std::string_view CaracteresDeFinDeLista(ListaDeCompletado lista);

struct Completado {
  // The list's items, a blank item last; empty when R gave nothing.
  std::vector<std::string> items;
  // The argument hint, "name(arg1,arg2)", for a function's name.
  std::optional<std::string> pista;
  // The generic whose methods are listed.
  std::string metodo;
  // A list was filled.
  bool usado = false;
};

// Asks R for the list's items (and the "(" list's hint) of the key. R errors inside the
// requests are caught in R; a connector failure raises the connector's error.
Completado PedirCompletado(TRConnector& r, ListaDeCompletado lista, const ClaveDeCompletado& clave);

// The text a chosen item puts at the caret: the item itself, or for a method its part after
// the generic's name and the "." already typed.
std::string TextoElegido(ListaDeCompletado lista, const std::string& metodo,
                         const std::string& item);

}  // namespace corvana

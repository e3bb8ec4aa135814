/*
 * Splits a term text at its separators and resolves the pieces to table columns and 1-based role
 * positions, found by exact name match.
 */
#include "stats/models/term_pieces.h"

#include <algorithm>

#include "core/services/text_helpers.h"
#include "data/table/grilla.h"

namespace corvana {

namespace {

int Posicion(const ListaDeRol& lista, const std::string& nombre) {
  for (int i = 0; i < lista.Count(); ++i)
    if (lista.Strings(i) == nombre) return i + 1;
  return 0;
}

}  // namespace

std::vector<PiezaDeTermino> PiezasDeTermino(const TOperGen& metodo, const std::string& termino) {
  std::vector<PiezaDeTermino> piezas;
  const TGrilla* tabla = metodo.FuenteDatos();
  if (tabla == nullptr) return piezas;
  std::string resto = termino;
  while (!resto.empty()) {
    // npos is the largest size_t, so min gives the nearest separator, or npos when neither is
    // left. In "A*B>C" it is 1, then 1 again in the remaining "B>C".
    const std::size_t corte = std::min(resto.find('*'), resto.find('>'));
    PiezaDeTermino p;
    std::string pieza = resto;
    if (corte != std::string::npos) {
      p.separador = resto[corte];
      pieza = resto.substr(0, corte);
      resto = resto.substr(corte + 1);
    } else {
      resto.clear();
    }
    p.texto = SacarEspacio(pieza);
    if (p.texto.empty()) continue;
    p.columna = tabla->IndiceDe(p.texto, 2);
    if (p.columna < 0) continue;
    const std::string nombre = tabla->LeerNombre(p.columna);
    // The role lists are searched with the name the table gives for the column, not with the text
    // as typed.
    p.enX = Posicion(metodo.ListaX, nombre);
    p.enZ = Posicion(metodo.ListaZ, nombre);
    piezas.push_back(std::move(p));
  }
  return piezas;
}

}  // namespace corvana

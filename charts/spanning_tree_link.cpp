/*
 * Holds one program-wide function pointer, null at start; installing another replaces the one
 * before.
 */
#include "charts/spanning_tree_link.h"

namespace corvana {

namespace {

ArbolDeLaSerie g_arbolDeLaSerie = nullptr;

}  // namespace

ArbolDeLaSerie ArbolDeLaSerieInstalado() { return g_arbolDeLaSerie; }

void InstalarArbolDeLaSerie(ArbolDeLaSerie arbol) { g_arbolDeLaSerie = arbol; }

}  // namespace corvana

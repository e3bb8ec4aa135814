/*
 * Keeps the search options compatible with each other and derives the dialog's layout from them.
 * The click functions clear the boxes that the new choice excludes; the layout is computed
 * afterwards from the result and may itself reset the relation.
 */
#include "datamgmt/search_options_rules.h"

namespace corvana {

namespace {

constexpr int kRelacionIgual = 0;
constexpr int kRelacionDistinto = 3;

}  // namespace

DisposicionDeBusqueda DisponerBusqueda(OpcionesDeBusqueda& o) {
  DisposicionDeBusqueda d;
  if (o.cbCeldaCompleta) {
    d.relacionHabilitada = {true, true, true, true};
  } else {
    // Inside a cell only equality can be asked for, and its negation while nothing is
    // replaced.
    d.relacionHabilitada = {true, false, false, !o.cbReemplazar};
    // Relation 3 survives only while nothing is replaced; 1 and 2 fall back to 0 either way.
    if (!(o.rg == kRelacionDistinto && !o.cbReemplazar)) o.rg = kRelacionIgual;
  }
  // Matters for whole-cell searches, where the branch above leaves the relation unchecked.
  if (o.rg < 0 || o.rg > 3) o.rg = kRelacionIgual;
  d.Panel1 = o.cbReemplazar;
  d.altoPanel1 = o.cbCeldaCompleta ? 86 : 35;
  d.arribaPanel1 = o.cbReemplazar ? 110 : 132;
  d.cbCasoContrario = o.cbCeldaCompleta;
  d.Edit2 = o.cbCasoContrario;
  d.cbOmitir = !o.cbReemplazar;
  d.cbColorear = !o.cbReemplazar && !o.cbOmitir;
  d.cbActivarCasoContrario = o.cbOmitir && !o.cbReemplazar;
  d.arribaBotones = o.cbReemplazar ? 197 : 107;
  d.alto = o.cbReemplazar ? 261 : 170;
  return d;
}

void AlCambiarReemplazar(OpcionesDeBusqueda& o) {
  if (!o.cbReemplazar) return;
  o.cbOmitir = false;
  o.cbColorear = false;
  o.cbActivarCasoContrario = false;
}

void AlCambiarOmitir(OpcionesDeBusqueda& o) {
  if (o.cbOmitir) {
    o.cbReemplazar = false;
    o.cbColorear = false;
    o.cbCasoContrario = false;
  } else {
    // This box is offered only while cbOmitir is on, so it is cleared along with it.
    o.cbActivarCasoContrario = false;
  }
}

void AlColorear(OpcionesDeBusqueda& o, TColor color) {
  o.Color = color;
  o.cbReemplazar = false;
  o.cbCasoContrario = false;
}

}  // namespace corvana

/*
 * Moves a block of series by one place or renames a series, first in the graph itself and then in
 * the graphs subscribed to its format. EleccionDeSeries tells for each follower whether series are
 * matched by name, by position or not at all. The names used for matching are copied before the
 * graph changes, since afterwards the same indexes or labels no longer lead to them.
 */
#include "charts/series_list_edits.h"

#include <optional>

#include "charts/format_inheritance_link.h"
#include "charts/graph.h"

namespace corvana {

namespace {

// How a follower takes series attributes from the graph it follows.
constexpr int PorNombre = 1;
constexpr int PorOrden = 2;

// A graph without format inheritance gives 0, which matches neither choice, so the callers leave
// it alone.
int EleccionDeSeries(const TGrafico& seguidor) {
  const std::optional<HerenciaDeFormato> herencia = HerenciaDeFormatoDe(seguidor);
  return herencia ? herencia->rgAtributosdeSeries : 0;
}

// With duplicate names the first one counts; the -1 for a missing name is turned down by the range
// check in Mover.
int PosicionDe(const TGrafico& grafico, const std::string& nombre) {
  for (int i = 0; i < grafico.Count(); ++i)
    if (grafico.Strings(i) == nombre) return i;
  return -1;
}

// The block moves because one neighbour jumps over it: for block 2..4, up is Move(1, 4), leaving
// the block at 1..3, and down is Move(5, 2), leaving it at 3..5.
bool Mover(TGrafico& grafico, int primero, int ultimo, SentidoDelBloque sentido) {
  if (primero < 0 || primero > ultimo || ultimo >= grafico.Count()) return false;
  if (sentido == SentidoDelBloque::Arriba) {
    if (primero == 0) return false;
    grafico.Move(primero - 1, ultimo);
  } else {
    if (ultimo == grafico.Count() - 1) return false;
    grafico.Move(ultimo + 1, primero);
  }
  return true;
}

}  // namespace

bool MoverBloqueDeSeries(TGrafico& grafico, int primero, int ultimo, SentidoDelBloque sentido) {
  if (primero < 0 || primero > ultimo || ultimo >= grafico.Count()) return false;
  const std::string nombrePrimero = grafico.Strings(primero);
  const std::string nombreUltimo = grafico.Strings(ultimo);
  if (!Mover(grafico, primero, ultimo, sentido)) return false;
  for (TGrafico* seguidor : grafico.FSubscriptoresdeFormato) {
    if (!seguidor) continue;
    switch (EleccionDeSeries(*seguidor)) {
      case PorNombre:
        // The follower may hold other series between the two names, and they move along; if it has
        // the names in reverse order, Mover refuses.
        Mover(*seguidor, PosicionDe(*seguidor, nombrePrimero), PosicionDe(*seguidor, nombreUltimo),
              sentido);
        break;
      case PorOrden:
        Mover(*seguidor, primero, ultimo, sentido);
        break;
      default:
        break;
    }
  }
  return true;
}

void RenombrarSerie(TGrafico& grafico, int i, const std::string& nombre) {
  TSerie* serie = grafico.getSerie(i);
  if (!serie) return;
  const std::string anterior = serie->FEtiqueta;
  serie->SetEtiqueta(nombre);
  for (TGrafico* seguidor : grafico.FSubscriptoresdeFormato) {
    if (!seguidor) continue;
    switch (EleccionDeSeries(*seguidor)) {
      case PorNombre:
        // Renames every series with the former name, duplicates included.
        for (int k = 0; k < seguidor->Count(); ++k)
          if (seguidor->Strings(k) == anterior) seguidor->getSerie(k)->SetEtiqueta(nombre);
        break;
      case PorOrden:
        // Equal counts also guarantee that i is a valid index in the follower.
        if (seguidor->Count() == grafico.Count()) seguidor->getSerie(i)->SetEtiqueta(nombre);
        break;
      default:
        break;
    }
  }
}

}  // namespace corvana

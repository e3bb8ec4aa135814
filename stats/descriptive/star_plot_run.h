// The work of one call of the star-plot compute method: the groups of the classification
// variables, each group's mean of every response standardised across the groups, and one
// star per group whose rays grow with those means.
#pragma once

#include "core/numeric/matrix.h"

namespace corvana {

class TGraficos;
class TGraficosDeLaCorrida;
class TOperGen;

// The check boxes of the options form, which the run reads without showing it.
struct TOpcionesEstrellas {
  bool estrellaCerrada = false;
  bool conTerminaciones = true;
};

// One row per group of the operator's group list, one column per response: the group's mean
// of the response's valid values, missing when it has none.
Tmatriz MediasPorGrupo(TOperGen& op);

// The ray lengths from the means, column by column: standardised (left as they are when
// their standard deviation is not positive), then |z - min z| + 1, so that the group with
// the smallest mean gets 1. A missing mean stays missing.
void RadiosDeLasEstrellas(Tmatriz& medias);

// The whole call for the active partition: groups (sorted), their stars into one new graph.
// A single group gives one star named "Estrella simple" with rays of length 1; no group, no
// graph.
void GraficoDeEstrellas(TOperGen& op, const TOpcionesEstrellas& opciones,
                        TGraficosDeLaCorrida& corrida, TGraficos& coleccion);

}  // namespace corvana

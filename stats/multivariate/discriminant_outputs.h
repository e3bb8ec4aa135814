// What a linear discriminant run leaves besides its tables: the canonical scores and the
// classification written back into the operator's table, and the canonical plots, one graph
// per pair of shown functions, with the cases' vectors to the centroid of the group each is
// classified into.
#pragma once

namespace corvana {

class TDiscriminanteLineal;
class TGraficos;
class TOperGen;

// The columns "Eje Canónico 1" .. "Eje Canónico a": each record's score in the general
// number format, an empty cell for an invalid score. With `sobrescribir` a column of that
// label is reused.
void GuardarPuntuacionesDiscriminantes(TOperGen& op, const TDiscriminanteLineal& d,
                                       bool sobrescribir);

// The category column "Clasificación" with the run's description: each classified record its
// assigned group's compacted name with ":" made "_", every other record of the partition an
// empty cell, so that a reused column keeps nothing of an earlier run.
void GuardarClasificacionDiscriminante(TOperGen& op, const TDiscriminanteLineal& d,
                                       bool sobrescribir);

// One graph per pair of the a shown functions (nothing for a < 2), added to `graficos`: the
// scores by group and a last series "Desconocido" for the records outside the groups, with
// the spanning tree of the scores (`arbol`) and the variables' biplot (`biplot`). Sets the
// operator's GraphicMethod.
void GraficosCanonicos(TOperGen& op, const TDiscriminanteLineal& d, bool biplot, bool arbol,
                       TGraficos& graficos);

}  // namespace corvana

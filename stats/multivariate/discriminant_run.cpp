/*
 * Runs either the neighbour classification or the linear discriminant, whose results then feed the
 * column savers and the plots.
 */
#include "stats/multivariate/discriminant_run.h"

#include "analysis/analysis_operator.h"
#include "data/table/grilla.h"
#include "stats/multivariate/discriminant_outputs.h"

namespace corvana {

void AnalisisDiscriminante(TOperGen& op, const TOpcionesDiscriminante& o, TDistancia& distancias,
                           TGraficos* graficos) {
  if (o.paginaKNN) {
    KVecinosMasCercanos(op, o.vecinos, distancias);
    return;
  }
  TDiscriminanteLineal d(op);
  // When execute returns false, no column is written and no graph is added.
  if (!d.execute(o.lineal)) return;
  if (o.cbGuardarScore) GuardarPuntuacionesDiscriminantes(op, d, o.cbSobreescribir);
  if (o.cbGuardarClasificacion) GuardarClasificacionDiscriminante(op, d, o.cbSobreescribir);
  // The window is fitted once, after both kinds of columns have been written.
  if ((o.cbGuardarScore || o.cbGuardarClasificacion) && op.FuenteDatos() != nullptr)
    op.FuenteDatos()->AjustarAnchoVentana();
  if (o.cbPlot && graficos != nullptr) GraficosCanonicos(op, d, o.cbBiplot, o.cbMST, *graficos);
}

}  // namespace corvana

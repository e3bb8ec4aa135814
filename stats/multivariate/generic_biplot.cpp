/*
 * Splits a matrix by singular values into row and column markers and draws them for each pair of
 * axes. BiplotGenerico loads the group means, centres or standardises each column, sets the
 * colours and options, and then calls execute. The order matters: the decomposition must see the
 * prepared columns, and the axis count it may lower decides whether the operator reports a graph.
 */
#include "stats/multivariate/generic_biplot.h"

#include <algorithm>
#include <cmath>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/resource_strings.h"
#include "texts/shared.h"

namespace corvana {

void TBiplotGenerico::execute() {
  datos.ResetearFlags();
  datos.svd();
  datos.FW.CopiarEn(w);
  datos.FU.CopiarEn(cp);
  datos.FV.CopiarEn(av);
  const int ejes = w.Count();
  for (int j = 1; j <= ejes; ++j) {
    // The exponents add up to 1, so the product of the markers is the same for any alfa. A
    // singular value of 9 with alfa 0.5 scales both sides by 3; alfa 1 gives the rows all 9.
    const double s = w.Getvalue(j);
    if (j <= cp.GetColumns())
      for (double& x : cp.Valores(j)) x *= std::pow(s, alfa);
    if (j <= av.GetColumns())
      for (double& x : av.Valores(j)) x *= std::pow(s, 1 - alfa);
  }
  cp.ResetearFlags();
  av.ResetearFlags();
  numerodeejes = std::min(ejes, numerodeejes);
  for (int a = 1; a <= numerodeejes; ++a)
    for (int c = a + 1; c <= numerodeejes; ++c) show(a, c, -1, -1);
}

void BiplotGenerico(TOperGen& op, const TOpcionesBiplotGenerico& o, TGraficos* graficos) {
  // The error is set first so that the early return leaves it in place.
  op.Error = true;
  op.ErrorMessage = std::string(TextoDe(Texto::NoHayDatosParaElConjuntoSeleccionado));
  if (op.RegistrosDe.Count() == 0) return;
  op.Error = false;
  op.ErrorMessage.clear();
  op.ListaTratamientos.clear();
  op.AlgoritmoEjecutado = true;

  TBiplotGenerico b;
  b.plotMST = o.arbol;
  b.numerodeejes = o.numeroEjes;
  b.DatosEstandarizados = o.estandarizar;
  b.alfa = o.alfa;
  // Without classification variables the loader makes every record a group through the case
  // column, which leaves the list again afterwards.
  const bool sinGrupos = op.ListaX.Count() == 0;
  // The mean of each group's valid values per variable; groups without any value leave.
  op.CargarDatosPorFila(b.datos, 0, false, false, true);
  if (sinGrupos) op.ListaX.Clear();
  op.IdentificarColores();
  for (int c = 1; c <= b.datos.GetColumns(); ++c) {
    TvectorReal& columna = b.datos.GetCol(c);
    if (o.estandarizar) {
      columna.Estandarizar();
    } else {
      columna.centrar(columna.Media());
    }
    // A group lacking the variable sits at the column's mean.
    for (int r = 1; r <= columna.Count(); ++r)
      if (!EsValido(columna.Getvalue(r))) columna.Setvalue(r, 0);
  }
  b.datos.ResetearFlags();
  // Records of one group share a marker, so the last record's colour stays.
  if (op.ListaC.Count() > 0) {
    b.color.dim(b.datos.GetRows());
    for (int i = 1; i <= op.RegistrosDe.Count() && i <= op.IndiceTrat.Count(); ++i)
      if (const int t = op.IndiceTrat.Getvalue(i); t >= 0 && t < b.datos.GetRows())
        b.color.Setvalue(t + 1, op.GetColor(i));
  }
  b.Graficos = graficos;
  b.Metodo = &op;
  b.EscalaAutomatica = false;
  b.escala = o.escala;
  b.execute();
  op.GraphicMethod = b.numerodeejes >= 2;
}

}  // namespace corvana

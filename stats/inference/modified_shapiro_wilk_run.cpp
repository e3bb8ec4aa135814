/*
 * Writes one row per dependent variable for the active partition, opening the table and its
 * headings on the first partition that gets this far. The operator's executed flag is the state
 * shared between calls: once set, later partitions append to the same table. The cells must follow
 * the order of the headings, with the partition keys first.
 */
#include "stats/inference/modified_shapiro_wilk_run.h"

#include <string>

#include "analysis/analysis_operator.h"
#include "core/numeric/real_vector.h"
#include "stats/models/modified_shapiro_wilk.h"
#include "texts/inference.h"
#include "texts/shared.h"

namespace corvana {

namespace {

void Encabezamiento(TOperGen& op) {
  TResultado& r = *op.Resultado;
  op.AlgoritmoEjecutado = true;
  r.SubTitle("");
  r.BeginTable();
  for (int i = 0; i < op.ListaB.Count(); ++i) r.AddStr(op.LeerListaByEtiqueta(i));
  for (IdTexto t : {Texto::DosMuestrasVariable, Texto::MedResN, Texto::Media,
                  Texto::DesvioEstandarAbreviado, Texto::ShapiroWilksW,
                  Texto::UnaMediaPUnilateralD})
    r.AddStr(std::string(TextoDe(t)));
}

}  // namespace

void PruebaDeShapiroWilksModificado(TOperGen& op) {
  // The state is cleared only until the headings exist; after that, a nonzero state makes the
  // partition return without rows.
  if (!op.AlgoritmoEjecutado) op.Estado = 0;
  if (op.Estado != 0) return;
  if (!op.AlgoritmoEjecutado) Encabezamiento(op);
  const int filas = op.RegistrosDe.Count();
  TResultado& r = *op.Resultado;
  for (int j = 1; j <= op.ListaY.Count(); ++j) {
    TvectorReal y;
    y.dim(filas);
    for (int i = 1; i <= filas; ++i) y.Setvalue(i, op.LeerDatosY(i, j));
    const int n = y.NumeroDeObservaciones();
    const double media = y.Media();
    const double desvio = y.Desvio();
    double w = MissingValue, p = MissingValue;
    if (n >= 3 && y.Varianza() > 0) {
      TShapiroWilksModificado prueba;
      // The kernel works through a pointer to the local vector, so it must not outlive this
      // iteration.
      prueba.y = &y;
      prueba.execute();
      w = prueba.W;
      p = prueba.P;
    }
    r.InsertNewTableRow();
    if (!op.Claves.empty()) r.AddClaves(op.ClaveActiva());
    r.AddStr(op.LeerListaYEtiqueta(j - 1));
    r.AddInt(n);
    r.AddFloat(media);
    r.AddFloat(desvio);
    r.AddFloat(w);
    r.AddPvalue(p);
  }
}

}  // namespace corvana

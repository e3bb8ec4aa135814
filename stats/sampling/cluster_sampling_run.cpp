/*
 * Turns the active partition into table rows, taking each treatment as a sampled cluster and
 * giving each response variable its own TMuestreoPorConglomerados. The records are split into one
 * column per treatment, empty clusters are dropped, and the estimator works on what is left.
 * AlgoritmoEjecutado lets the header be written once, so the cells of every later row have to keep
 * its column order.
 */
#include "stats/sampling/cluster_sampling_run.h"

#include <cstdint>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/numeric/real_vector.h"
#include "core/services/number_text.h"
#include "core/services/text_helpers.h"
#include "stats/sampling/cluster_sampling.h"
#include "texts/sampling.h"

namespace corvana {

namespace {

void Encabezado(TOperGen& op, const TOpcionesMCong& o) {
  TResultado& r = *op.Resultado;
  r.SubTitle("");
  r.BeginTable();
  for (int i = 0; i < op.ListaB.Count(); ++i) r.AddStr(op.LeerListaByEtiqueta(i));
  // These five headings stand over the label, m.N, m.TPC, m.nn and m.npumpc cells of each row;
  // reorder both together.
  for (IdTexto t : {Texto::MuestreoEncabezadoVariable, Texto::MuestreoEncabezadoN,
                  Texto::MconEncabezadoTamanioPromedio, Texto::MuestreoEncabezadon,
                  Texto::MconEncabezadoPromedioMuestral})
    r.AddStr(std::string(TextoDe(t)));
  AgregarEncabezadoDeEstimacion(r, o.estimacion);
}

}  // namespace

void MuestreoPorConglomerados(TOperGen& op, const TOpcionesMCong& o) {
  op.IdentificarTratamientosyGenerarIndices();
  if (!op.AlgoritmoEjecutado) {
    Encabezado(op, o);
    op.AlgoritmoEjecutado = true;
  }
  const int M = StrToInt(SacarEspacio(o.conglomerados));
  const double TPC = StrToFloat(o.tamanioPromedio);
  TResultado& r = *op.Resultado;
  const TOpcionesDeEstimacion& e = o.estimacion;
  const std::vector<std::int32_t> f = FrecuenciasDeRegistros(op);
  const std::string clave = op.ClaveActiva();
  const int K = op.ListaTratamientos.Count();
  for (int j = 1; j <= op.ListaY.Count(); ++j) {
    // A cluster without observations of the variable is left out of its estimate.
    std::vector<TvectorReal> conglomerados;
    // The returned vector is a temporary that lives until the loop ends, so its columns can be
    // moved out rather than copied.
    for (TvectorReal& c : ColumnasPorTratamiento(op, j, f))
      if (c.NumeroDeObservaciones() > 0) conglomerados.push_back(std::move(c));
    if (EsDeExitos(e.caracteristica))
      for (TvectorReal& c : conglomerados) Dicotomizar(c, e.criterioDeExito, e.umbral);
    TMuestreoPorConglomerados m;
    // The estimator only points at this local vector, so m must be used within this iteration.
    m.data = &conglomerados;
    m.confianza = e.confianza;
    m.TPC = TPC;
    m.M = M;
    m.Estadistico = static_cast<int>(e.caracteristica);
    m.execute();

    r.InsertNewTableRow();
    r.AddClaves(clave);
    r.AddStr(op.LeerListaYEtiqueta(j - 1));
    // M · Ñ can have a fraction, which the cell drops: 40 clusters of mean size 12.34 give 493.6,
    // shown as 493.
    AgregarTamanio(r, m.N);
    r.AddFloat(ValorFinito(m.TPC));
    AgregarTamanio(r, m.nn);
    r.AddFloat(ValorFinito(m.npumpc));
    AgregarCeldasDeEstimacion(r, e, m.output);
    // K counts the listed treatments, including those left out as empty. The blank row separates
    // variables, so none follows the last one.
    if (K > 1 && j < op.ListaY.Count()) r.InsertEmptyRow();
  }
  TerminarParticion(op, false);
}

}  // namespace corvana

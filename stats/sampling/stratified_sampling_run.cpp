/*
 * Turns typed stratum sizes and the active partition's data into table rows. On a run's first call
 * the sizes are stored by stratum name and the header is written; each call then looks up the
 * sizes of its strata, splits every variable into one column per stratum, lets
 * TMuestreoEstratificado compute, and writes the entries in order. IdentificarEstratos must have
 * filled the treatment list beforehand, since list position ties together labels, sizes, columns
 * and results.
 */
#include "stats/sampling/stratified_sampling_run.h"

#include <cstddef>

#include "analysis/analysis_operator.h"
#include "core/errors.h"
#include "core/numeric/integer_vector.h"
#include "core/numeric/real_vector.h"
#include "core/services/number_text.h"
#include "core/services/text_helpers.h"
#include "stats/sampling/stratified_sampling.h"
#include "texts/sampling.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The cells must keep the order in which MuestreoEstratificado fills a row: partition keys,
// stratum, variable, N, n, then the estimation cells.
void Encabezado(TOperGen& op, const TOpcionesMEstrat& o) {
  TResultado& r = *op.Resultado;
  r.SubTitle(o.postestratificado ? std::string(TextoDe(Texto::MestPostEstratificado)) : "");
  r.SubTitle("");
  r.BeginTable();
  for (int i = 0; i < op.ListaB.Count(); ++i) r.AddStr(op.LeerListaByEtiqueta(i));
  // Kept with a single stratum too: every row carries the stratum's label or "Todos".
  r.AddStr(std::string(TextoDe(Texto::MestEstratos)));
  r.AddStr(std::string(TextoDe(Texto::MuestreoEncabezadoVariable)));
  r.AddStr(std::string(TextoDe(Texto::MuestreoEncabezadoN)));
  r.AddStr(std::string(TextoDe(Texto::MuestreoEncabezadon)));
  AgregarEncabezadoDeEstimacion(r, o.estimacion);
}

// The sizes typed, paired with the strata listed at the run's first call.
void LeerTamanios(const TOperGen& op, const TOpcionesMEstrat& o, TDisposicionMEstrat& d) {
  const TListaTratamientos& estratos = op.ListaTratamientos;
  if (static_cast<int>(o.tamanios.size()) != estratos.Count())
    throw ErrorCorvana("the sizes do not pair with the strata");
  // Sizes left by an earlier run would otherwise pass for those of strata this run never listed.
  d.tamanios.clear();
  for (int h = 0; h < estratos.Count(); ++h)
    d.tamanios[estratos.Strings(h)] =
        StrToInt(SacarEspacio(o.tamanios[static_cast<std::size_t>(h)]));
}

}  // namespace

std::vector<std::string> IdentificarEstratos(TOperGen& op) {
  op.ListaTratamientos.SetSorted(false);
  op.IdentificarTratamientosyGenerarIndices();
  std::vector<std::string> etiquetas;
  for (int h = 0; h < op.ListaTratamientos.Count(); ++h)
    etiquetas.push_back(EtiquetaDeTratamiento(op.ListaTratamientos.Strings(h)));
  return etiquetas;
}

void MuestreoEstratificado(TOperGen& op, const TOpcionesMEstrat& o, TDisposicionMEstrat& d) {
  const TListaTratamientos& estratos = op.ListaTratamientos;
  const int H = estratos.Count();
  if (!op.AlgoritmoEjecutado) {
    // Reading comes before the header and the flag, so a size that raises leaves neither a header
    // in the table nor a run marked as started.
    LeerTamanios(op, o, d);
    Encabezado(op, o);
    op.AlgoritmoEjecutado = true;
  }
  TVectorEntero Nh;
  for (int h = 0; h < H; ++h) {
    // With sizes 100 for A and 300 for B, a later partition that meets B first gets 300, 100.
    const auto tamanio = d.tamanios.find(estratos.Strings(h));
    if (tamanio == d.tamanios.end()) {
      op.Error = true;
      op.ErrorMessage =
          Formatear(Texto::MestEstratoSinTamanio, EtiquetaDeTratamiento(estratos.Strings(h)));
      return;
    }
    Nh.Setvalue(h + 1, tamanio->second);
  }

  TResultado& r = *op.Resultado;
  const TOpcionesDeEstimacion& e = o.estimacion;
  const std::vector<std::int32_t> f = FrecuenciasDeRegistros(op);
  const std::string clave = op.ClaveActiva();
  for (int j = 1; j <= op.ListaY.Count(); ++j) {
    // Built afresh for each variable; m only points at these columns and at Nh, so both must
    // outlive execute.
    std::vector<TvectorReal> columnas = ColumnasPorTratamiento(op, j, f);
    for (TvectorReal& c : columnas) {
      // A stratum's size without its observations has nothing to pair with.
      if (c.NumeroDeObservaciones() == 0) throw ErrorCorvana("a stratum without observations");
      if (EsDeExitos(e.caracteristica)) Dicotomizar(c, e.criterioDeExito, e.umbral);
    }
    TMuestreoEstratificado m;
    m.data = &columnas;
    m.Nh = &Nh;
    m.confianza = e.confianza;
    m.Estadistico = static_cast<int>(e.caracteristica);
    m.postestratificado = o.postestratificado;
    m.execute();

    // One pass more than there are strata: h == H is the combined row, found at the last index of
    // output and observaciones.
    for (int h = 0; h <= H; ++h) {
      const auto k = static_cast<std::size_t>(h);
      r.InsertNewTableRow();
      r.AddClaves(clave);
      if (h < H) {
        r.AddStr(EtiquetaDeTratamiento(estratos.Strings(h)));
        r.AddStr(op.LeerListaYEtiqueta(j - 1));
        r.AddInt(Nh.Getvalue(h + 1));
      } else {
        r.AddStr(std::string(TextoDe(Texto::MuestreoTodos)));
        r.AddStr(op.LeerListaYEtiqueta(j - 1));
        // A sum of 0, as when every size is 0, is shown in words instead of a number.
        if (m.N < 1)
          r.AddStr(std::string(TextoDe(Texto::MuestreoPoblacionInfinita)));
        else
          AgregarTamanio(r, m.N);
      }
      AgregarTamanio(r, m.observaciones[k]);
      AgregarCeldasDeEstimacion(r, e, m.output[k]);
    }
    if (H > 1 && j < op.ListaY.Count()) r.InsertEmptyRow();
  }
  TerminarParticion(op, true);
}

}  // namespace corvana

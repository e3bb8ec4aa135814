/*
 * Turns two pooled samples into a sequence of group labels in order of value and tests its runs.
 * Calcular fills rachas_, from which Celdas later prints the columns named by Encabezados.
 */
#include "stats/inference/wald_wolfowitz.h"

#include <utility>

#include "analysis/analysis_operator.h"
#include "core/numeric/real_vector.h"
#include "texts/inference.h"

namespace corvana {

void TPruebaWaldWolfowitz::SinDosPoblaciones() { rachas_ = TRachas{}; }

void TPruebaWaldWolfowitz::Calcular(TOperGen& op, TvectorReal& par) {
  // A negative case number marks a value to leave out; it is made missing so that DropMissing
  // removes it before sorting.
  for (int i = 1; i <= par.Count(); ++i)
    if (par.GetCaso(i) < 0) par.Setvalue(i, MissingValue);
  par.DropMissing();
  par.ordenar(1, par.Count());
  // Sorting must be finished, as the values are now overwritten: 1.2, 3.4, 5.0 with cases 0, 1, 1
  // become 0, 1, 1.
  for (int i = 1; i <= par.Count(); ++i) par.Setvalue(i, static_cast<double>(par.GetCaso(i)));
  rachas_ = PruebadeRachas(par);
  op.Error = rachas_.error;
  if (rachas_.error) op.ErrorMessage = rachas_.errormessage;
}

std::vector<std::string> TPruebaWaldWolfowitz::Encabezados() const {
  const TOpcionesWaldWolfowitz& o = opciones_;
  const std::pair<bool, IdTexto> columnas[] = {
      {o.cbN, Texto::RachasN},     {o.cbn1, Texto::Rachasn1},       {o.cbn2, Texto::Rachasn2},
      {o.cbr, Texto::WaldRachas},  {o.cbm, Texto::RachasEsperanza}, {o.cbZ, Texto::RachasZ},
      {o.cbp, Texto::PDosColas}};
  std::vector<std::string> h;
  for (const auto& [marcada, texto] : columnas)
    if (marcada) h.emplace_back(TextoDe(texto));
  return h;
}

// Keep this order equal to that of Encabezados, or numbers land under the wrong heading.
void TPruebaWaldWolfowitz::Celdas(TResultado& r) const {
  const TOpcionesWaldWolfowitz& o = opciones_;
  const TRachas& t = rachas_;
  if (o.cbN) r.AddInt(t.nn1 + t.nn2);
  if (o.cbn1) r.AddInt(t.nn1);
  if (o.cbn2) r.AddInt(t.nn2);
  if (o.cbr) r.AddInt(t.r);
  if (o.cbm) r.AddFloat(t.m);
  if (o.cbZ) r.AddFloat(t.z);
  if (o.cbp) r.AddPvalue(t.p);
}

}  // namespace corvana

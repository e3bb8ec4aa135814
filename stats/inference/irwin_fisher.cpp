/*
 * Recodes the pooled values of two samples as successes and failures and tests the two
 * proportions. Calcular leaves its results in the object and Celdas writes them, so Calcular or
 * SinDosPoblaciones has to run first for each pair. Encabezados and Celdas depend on the same
 * option flags.
 */
#include "stats/inference/irwin_fisher.h"

#include <utility>

#include "analysis/analysis_operator.h"
#include "core/numeric/real_vector.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "stats/inference/success_criteria.h"
#include "stats/inference/two_proportions.h"
#include "texts/inference.h"

namespace corvana {

double UmbralTecleado(const std::string& texto) {
  return RtlFormat::TextoAReal(texto, currentdecimalseparator).value_or(0);
}

// Clears the previous pair's results, so Celdas writes zero counts and missing values instead of
// stale numbers.
void TPruebaIrwinFisher::SinDosPoblaciones() {
  nn1_ = nn2_ = 0;
  p1_ = p2_ = delta_ = p_ = MissingValue;
}

void TPruebaIrwinFisher::Calcular(TOperGen& op, TvectorReal& par) {
  const TCriterioDeExito& c = CriterioDeExito(opciones_.criterio);
  // The threshold is worked out from par's values before the call recodes them.
  par.dicotomizar(UmbralDeExito(c, par, UmbralTecleado(opciones_.umbral)), c.comparacion);
  bool error = false;
  std::string mensaje;
  IrwinFisher(par, nn1_, nn2_, p1_, p2_, delta_, p_, error, mensaje);
  op.Error = error;
  if (error) op.ErrorMessage = mensaje;
}

void TPruebaIrwinFisher::Subtitulos(TResultado& r) {
  const TCriterioDeExito& c = CriterioDeExito(opciones_.criterio);
  std::string s = std::string(TextoDe(Texto::SeConsideranExitosAValores)) + " " +
                  std::string(TextoDe(c.texto));
  // Goes through UmbralTecleado again, so text that is no number shows the 0 that Calcular used.
  if (c.fuente == TFuenteDeUmbral::Tecleado)
    s += "(" + RtlFormat::EscribirFijo(UmbralTecleado(opciones_.umbral), 6, currentdecimalseparator) +
         ")";
  r.SubTitle(s);
  r.SubTitle("");
}

std::vector<std::string> TPruebaIrwinFisher::Encabezados() const {
  const TOpcionesIrwinFisher& o = opciones_;
  // Array order is column order and must match the order of the calls in Celdas.
  const std::pair<bool, IdTexto> columnas[] = {
      {o.cbn1, Texto::Mannn1},     {o.cbn2, Texto::Mannn2},       {o.cbp1, Texto::Irwinp1},
      {o.cbp2, Texto::Irwinp2},    {o.cbdelta, Texto::IrwinDelta}, {o.cbp, Texto::PDosColas}};
  std::vector<std::string> h;
  for (const auto& [marcada, texto] : columnas)
    if (marcada) h.emplace_back(TextoDe(texto));
  return h;
}

void TPruebaIrwinFisher::Celdas(TResultado& r) const {
  const TOpcionesIrwinFisher& o = opciones_;
  if (o.cbn1) r.AddInt(nn1_);
  if (o.cbn2) r.AddInt(nn2_);
  if (o.cbp1) r.AddFloat(p1_);
  if (o.cbp2) r.AddFloat(p2_);
  if (o.cbdelta) r.AddFloat(delta_);
  if (o.cbp) r.AddPvalue(p_);
}

}  // namespace corvana

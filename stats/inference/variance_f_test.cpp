/*
 * Computes the F test for two variances and writes a table row per comparison. PruebaF is the pure
 * calculation on two group summaries. The comparison class feeds it from the two-population base,
 * stores the statistic and p, and later prints them. ValidarGruposDePruebaF checks beforehand that
 * the group selection can form pairs.
 */
#include "stats/inference/variance_f_test.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/analysis_operator.h"
#include "analysis/list_box.h"
#include "core/missing_value.h"
#include "core/numeric/f_distribution.h"
#include "texts/inference.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// Group sizes are doubles, so n - 1 is rounded to the nearest integer: 12 gives 11.
int GradosDe(double n) { return static_cast<int>(std::lround(n - 1)); }

// The F distribution function, reaching 1 at an infinite ratio (a zero variance below).
double DistribucionF(double x, int g1, int g2) {
  return std::isinf(x) ? 1 : FSnedecorDFunction(x, g1, g2, 0);
}

}  // namespace

TResultadoPruebaF PruebaF(const TResumenDeGrupo& g1, const TResumenDeGrupo& g2, THipotesis h) {
  if (g1.n < 2 || g2.n < 2) return {MissingValue, MissingValue};
  const double v1 = g1.varianza, v2 = g2.varianza;
  const int gl1 = GradosDe(g1.n), gl2 = GradosDe(g2.n);
  const double infinito = std::numeric_limits<double>::infinity();
  const auto cociente = [infinito](double a, double b) { return b == 0 ? infinito : a / b; };
  TResultadoPruebaF r;
  r.F = cociente(v1, v2);
  switch (h) {
    case THipotesis::Bilateral: {
      // With v1 = 2 and v2 = 8 the reported F stays 0.25, but the tail is taken at R = 4. The
      // degrees of freedom swap with the variances, because gl2 now belongs to the numerator.
      const double R = v2 > v1 ? cociente(v2, v1) : r.F;
      const double cola = v2 > v1 ? 1 - DistribucionF(R, gl2, gl1) : 1 - DistribucionF(R, gl1, gl2);
      // Twice the upper tail of a ratio near 1 exceeds 1 when the degrees of freedom differ.
      r.p = std::min(1.0, 2 * cola);
      break;
    }
    case THipotesis::UnilateralDerecha:
      // The right-sided alternative says the first variance is larger, so large F counts as
      // evidence and the upper tail is used; the left-sided one takes the lower tail.
      r.p = 1 - DistribucionF(r.F, gl1, gl2);
      break;
    case THipotesis::UnilateralIzquierda:
      r.p = DistribucionF(r.F, gl1, gl2);
      break;
  }
  return r;
}

TPruebaFParaComparacionDe2Varianzas::TPruebaFParaComparacionDe2Varianzas(
    TControlesDeComparacion& controles, TOperGen& operador)
    : TComparacionDeDosPoblaciones(controles, operador) {
  NombreDelaPrueba = TextoDe(Texto::PruebaFTitulo);
}

bool TPruebaFParaComparacionDe2Varianzas::algoritmo() {
  // The base step runs first; when it returns false, the statistic and p keep their earlier values
  // and no test is made.
  if (!TComparacionDeDosPoblaciones::algoritmo()) return false;
  const TResultadoPruebaF r = PruebaF(Resumen(1), Resumen(2), Hipotesis());
  estadistico = r.F;
  p = r.p;
  return true;
}

void TPruebaFParaComparacionDe2Varianzas::mostrarresultados(int /*variable*/) {
  TOperGen& op = Metodo();
  TResultado& r = *op.Resultado;
  // The heading is written once per run. Setting the flag also stops the dialog from being shown
  // again on later calls.
  if (!op.AlgoritmoEjecutado) {
    r.SubTitle("");
    r.BeginTable();
    for (int i = 0; i < op.ListaB.Count(); ++i) r.AddStr(op.LeerListaByEtiqueta(i));
    for (IdTexto t : {Texto::CompVariable, Texto::PruebaFGrupo1, Texto::PruebaFGrupo2,
                    Texto::PruebaTN1, Texto::PruebaTN2, Texto::PruebaTVar1, Texto::PruebaTVar2,
                    Texto::PruebaFF, Texto::PruebaTP, Texto::CompPrueba})
      r.AddStr(std::string(TextoDe(t)));
    op.AlgoritmoEjecutado = true;
  }
  r.InsertNewTableRow();
  // The cells must follow the heading order: partition labels first, then the variable, groups,
  // sizes, variances, F, p and the test type.
  if (!op.Claves.empty()) r.AddClaves(op.ClaveActiva());
  r.AddStr(NombreVariable);
  r.AddStr(getGrupo(1));
  r.AddStr(getGrupo(2));
  r.AddInt(static_cast<int>(std::lround(getn(1))));
  r.AddInt(static_cast<int>(std::lround(getn(2))));
  r.AddFloat(getvarianza(1));
  r.AddFloat(getvarianza(2));
  r.AddFloat(estadistico);
  r.AddPvalue(p);
  r.AddStr(gettipodeprueba());
}

std::string ValidarGruposDePruebaF(TControlesDeComparacion& controles) {
  const CajaDeLista& grupos = controles.ListaGrupos();
  if (grupos.Count() < 2) return std::string(TextoDe(Texto::CompAlMenosDosGrupos));
  // Comparing all against all needs no selection. Otherwise selected groups face unselected ones,
  // so both sides need a member: with 4 groups, 1 to 3 may be selected.
  if (controles.Comparaciones() == TComparaciones::TodosContraTodos) return {};
  const int elegidos = grupos.SelCount();
  if (elegidos == grupos.Count()) return std::string(TextoDe(Texto::CompFaltaNoSeleccionado));
  if (elegidos == 0) return std::string(TextoDe(Texto::CompFaltaSeleccionado));
  return {};
}

}  // namespace corvana

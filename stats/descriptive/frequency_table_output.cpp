/*
 * Writes a filled class table to the result document, heading first and then one row per class.
 * Which columns appear is settled by flags worked out once from the variable's type, its variance
 * and the chosen options. The heading and the row loop test the same conditions in the same
 * sequence, so a column added or moved in one must be changed in the other, or cells end up under
 * the wrong heading.
 */
#include "stats/descriptive/frequency_table_output.h"

#include <cmath>

#include "analysis/result_document.h"
#include "core/missing_value.h"
#include "core/numeric/stat_matrix.h"
#include "stats/descriptive/frequency_fit.h"
#include "stats/descriptive/frequency_table.h"
#include "texts/descriptive.h"
#include "texts/shared.h"

namespace corvana {

namespace {

std::string T(IdTexto t) { return std::string(TextoDe(t)); }

// Limits are written for continuous data only: not for integer counts, whose classes are
// the values themselves, nor for categories and dates.
bool ConLimites(const TTablaDeFrecuenciasAEscribir& t, const TOpcionesTablaDeFrecuencias& o) {
  // An undefined type gets limits like continuous data, though it gets no class mark column.
  return t.tipo == tdReal || t.tipo == tdIndefinido ||
         (t.tipo == tdEntero && !o.enterosComoConteos);
}

}  // namespace

void EscribirTablaDeFrecuencias(TResultado& r, const TTablaDeFrecuenciasAEscribir& t,
                                const TOpcionesTablaDeFrecuencias& o, const TStatMatrix& F) {
  const bool limites = ConLimites(t, o);
  const bool categorias = t.tipo == tdCategoria || t.tipo == tdfecha;
  const bool marcas = o.MC && t.tipo != tdIndefinido;

  // The fit's columns: the expected ones as their boxes say, the statistic and p with a
  // distribution chosen; none for a variable without spread.
  const bool conAjuste = t.varianzaPositiva && o.distribucion > 0;
  // These depend on the variance but not on a chosen distribution: with code 0 a ticked box still
  // gives its column, filled with the missing values F holds.
  const bool efa = o.EFA && t.varianzaPositiva, efr = o.EFR && t.varianzaPositiva;
  const bool efaa = o.EFAA && t.varianzaPositiva, efra = o.EFRA && t.varianzaPositiva;
  const bool g = o.test == PruebaG;

  // Tests the option alone, so the title also appears for a variable without spread, whose fit
  // columns are left out.
  if (o.distribucion > 0) r.Title(t.ajuste);
  r.SubTitle("");
  r.BeginTable();
  for (const std::string& s : t.porVariables) r.AddStr(s);
  r.AddStr(T(Texto::MedResVariable));
  r.AddStr(T(Texto::FrecClase));
  if (o.LI && limites) r.AddStr(T(Texto::GuardarLimiteInferior));
  if (o.LS && limites) r.AddStr(T(Texto::GuardarLimiteSuperior));
  if (marcas)
    r.AddStr(t.tipo == tdCategoria ? T(Texto::Categorias)
             : t.tipo == tdfecha   ? T(Texto::Fecha)
                                   : T(Texto::FrecMC));
  if (o.FA) r.AddStr(T(Texto::FrecFA));
  if (o.FR) r.AddStr(T(Texto::FrecFR));
  if (o.FAA) r.AddStr(T(Texto::FrecFAA));
  if (o.FRA) r.AddStr(T(Texto::FrecFRA));
  if (efa) r.AddStr(T(Texto::FrecEFA));
  if (efr) r.AddStr(T(Texto::FrecEFR));
  if (efaa) r.AddStr(T(Texto::FrecEFAA));
  if (efra) r.AddStr(T(Texto::FrecEFRA));
  if (conAjuste) {
    r.AddStr(g ? T(Texto::FrecEstadisticoG) : T(Texto::MultinomialChiCuadrado));
    if (o.escribirP) r.AddStr(T(Texto::ParametroP));
  }

  const int k = F.GetRows();
  for (int i = 1; i <= k; ++i) {
    r.InsertNewTableRow();
    if (!t.porVariables.empty()) r.AddClaves(t.clave);
    r.AddStr(t.variable);
    // The class number is the row's position as written, after any reordering.
    r.AddInt(i);
    if (o.LI && limites) {
      const double x = F.Getvalue(i, LI);
      // Classes closed on the right are open on the left, except the first, which also holds the
      // minimum: limits 0, 10, 20 read [0, 10] and (10, 20].
      if (i == 1 || !o.cerradosPorDerecha)
        r.AddFloatCloseLeft(x);
      else
        r.AddFloatOpenLeft(x);
    }
    if (o.LS && limites) {
      const double x = F.Getvalue(i, LS);
      // The mirror case: closed on the left they read [0, 10) and [10, 20], the last class closing
      // to take in the maximum.
      if (i == k || o.cerradosPorDerecha)
        r.AddFloatCloseRight(x);
      else
        r.AddFloatOpenRight(x);
    }
    if (marcas) {
      const double mc = F.Getvalue(i, MC);
      // textos must follow the row order of F and have a text for every row; at() throws if it is
      // shorter.
      if (categorias)
        r.AddStr(t.textos.at(static_cast<std::size_t>(i - 1)));
      else if (t.tipo == tdEntero && o.enterosComoConteos)
        // A count's class mark is a whole number; a negative one is no count.
        mc < 0 ? r.AddFloat(MissingValue) : r.AddInt(static_cast<int>(std::nearbyint(mc)));
      else
        r.AddFloat(mc);
    }
    if (o.FA) r.AddInt(static_cast<int>(std::trunc(F.Getvalue(i, FA))));
    if (o.FR) r.AddFloat(F.Getvalue(i, FR));
    if (o.FAA) r.AddInt(static_cast<int>(std::trunc(F.Getvalue(i, FAA))));
    if (o.FRA) r.AddFloat(F.Getvalue(i, FRA));
    if (efa) r.AddFloat(F.Getvalue(i, EFA));
    if (efr) r.AddFloat(F.Getvalue(i, EFR));
    if (efaa) r.AddFloat(F.Getvalue(i, EFAA));
    if (efra) r.AddFloat(F.Getvalue(i, EFRA));
    if (conAjuste) {
      // CHI and GMV are running sums, so the last row carries the statistic of the whole table.
      r.AddFloat(F.Getvalue(i, g ? GMV : CHI));
      // The p-value belongs to that total and goes on the last row only; the blanks keep the other
      // rows at full width.
      if (o.escribirP) i == k ? r.AddPvalue(t.p) : r.AddStr(" ");
    }
  }
  r.EndTable();
  r.SubTitle("");
}

}  // namespace corvana

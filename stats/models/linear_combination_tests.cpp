/*
 * Computes Wald chi-squares for lines of coefficients, adjusts their p-values and writes the
 * result tables. ContrastarCombinaciones reads each line, stores its weights by column in MH and
 * as a row in H, tests it alone and finally hands H to ChiConjunto for the joint test.
 * EscribirContrastesDeCombinaciones then takes that structure, fills in the adjusted p-values
 * through AjustarPvalores and prints it, so the tests must be computed first. What cannot be
 * computed is carried as MissingValue, and the R session is used only for the adjustment.
 */
#include "stats/models/linear_combination_tests.h"

#include <cmath>

#include "analysis/result_document.h"
#include "core/missing_value.h"
#include "core/numeric/chi_square_distribution.h"
#include "core/numeric/real_vector.h"
#include "r/r_connector.h"
#include "stats/models/linear_combination_lines.h"
#include "texts/models.h"
#include "texts/shared.h"

namespace corvana {

namespace {

double PvalorDeCombinacion(double chi, int gl) {
  return EsValido(chi) ? 1 - ChiSquareDFunction(chi, gl, 0) : MissingValue;
}

// A statistic that came out non-finite or negative cannot be reported.
double Estadistico(double x) { return std::isfinite(x) && x >= 0 ? x : MissingValue; }

// h'b over the non-zero coefficients of h; false when an estimate it needs is missing.
bool Lineal(const std::vector<double>& h, const TvectorReal& beta, double& hb) {
  hb = 0;
  for (std::size_t a = 0; a < h.size(); ++a) {
    // Skipping zero weights lets a comparison such as 1 -1 0 be tested even when the third
    // estimate is missing.
    if (h[a] == 0) continue;
    const double b = beta.Getvalue(static_cast<int>(a) + 1);
    if (!EsValido(b)) return false;
    hb += h[a] * b;
  }
  return true;
}

// h'Vg over the non-zero coefficients of h and g; false when a covariance it needs is missing.
bool Cruzado(const std::vector<double>& h, const TStatMatrix& V, const std::vector<double>& g,
             double& hVg) {
  hVg = 0;
  for (std::size_t a = 0; a < h.size(); ++a) {
    if (h[a] == 0) continue;
    for (std::size_t c = 0; c < g.size(); ++c) {
      // The same holds on this side: only covariances between coefficients that both lines use can
      // make the result missing.
      if (g[c] == 0) continue;
      const double v = V.Getvalue(static_cast<int>(a) + 1, static_cast<int>(c) + 1);
      if (!EsValido(v)) return false;
      hVg += h[a] * v * g[c];
    }
  }
  return true;
}

// (H'b)'(H'VH)⁻¹(H'b) over the lines h_u of H, on copies; missing when H'VH cannot be
// inverted.
double ChiConjunto(const std::vector<std::vector<double>>& H, const TvectorReal& beta,
                   const TStatMatrix& V) {
  const int k = static_cast<int>(H.size());
  std::vector<double> Hb(H.size(), 0);
  TStatMatrix HVH;
  HVH.dim(k, k);
  for (int u = 1; u <= k; ++u) {
    const auto& hu = H[static_cast<std::size_t>(u - 1)];
    if (!Lineal(hu, beta, Hb[static_cast<std::size_t>(u - 1)])) return MissingValue;
    for (int t = 1; t <= k; ++t) {
      double hVh = 0;
      if (!Cruzado(hu, V, H[static_cast<std::size_t>(t - 1)], hVh)) return MissingValue;
      HVH.Setvalue(u, t, hVh);
    }
  }
  // Linearly dependent lines make this matrix singular: 1 -1 0, 0 1 -1 and 1 0 -1 hold only two
  // independent comparisons, as the third is the sum of the others. The inverse replaces HVH in
  // place and V is untouched.
  if (!HVH.Invertir()) return MissingValue;
  double W = 0;
  for (int u = 1; u <= k; ++u)
    for (int t = 1; t <= k; ++t)
      W += Hb[static_cast<std::size_t>(u - 1)] * HVH.Getvalue(u, t) *
           Hb[static_cast<std::size_t>(t - 1)];
  return Estadistico(W);
}

// The R code that leaves in "mis.pvalues" the p-values adjusted by the chosen procedure.
const char* SeleccionDelAjuste(TAjustePvalores ajuste) {
  switch (ajuste) {
    case TAjustePvalores::Sidak:
      return "mis.pvalues=pAjustados$SidakSS";
    case TAjustePvalores::BH:
      return "mis.pvalues=pAjustados$BH";
    case TAjustePvalores::BY:
      return "mis.pvalues=pAjustados$BY";
    // The choice "No" would also land here, but AjustarPvalores returns before asking for it.
    default:
      return "mis.pvalues=pAjustados$Bonferroni";
  }
}

}  // namespace

std::string TextoDelAjuste(TAjustePvalores ajuste) {
  // The texts are indexed by the enum's value, so both must keep the same order; a value outside 0
  // to 4 falls back to the first text.
  static const IdTexto textos[] = {Texto::BotonNo, Texto::MetodoBonferroni, Texto::MlgAjusteSidak,
                                 Texto::MlgAjusteBH, Texto::MlgAjusteBY};
  const int fila = static_cast<int>(ajuste);
  return std::string(TextoDe(textos[fila >= 0 && fila <= 4 ? fila : 0]));
}

TContrastesDeCombinaciones ContrastarCombinaciones(const std::vector<std::string>& lineas,
                                                   const TvectorReal& beta, const TStatMatrix& V) {
  const int p = beta.Count();
  const int k = static_cast<int>(lineas.size());
  TContrastesDeCombinaciones c;
  c.MH.dim(p, k);
  // Zeros come first because a line that does not read never writes its column, which then shows
  // as zeros in the coefficients' table.
  for (int a = 1; a <= p; ++a)
    for (int u = 1; u <= k; ++u) c.MH.Setvalue(a, u, 0);
  std::vector<std::vector<double>> H;
  bool todas = k > 0;
  for (int u = 1; u <= k; ++u) {
    TCombinacionLineal comb;
    const bool leida = LeerCombinacionLineal(lineas[static_cast<std::size_t>(u - 1)], p, comb);
    TContrasteDeCombinacion fila;
    fila.etiqueta =
        comb.etiqueta.empty() ? Formatear(Texto::MlgCombNumero, std::to_string(u)) : comb.etiqueta;
    fila.chi = MissingValue;
    double hb = 0, hVh = 0;
    if (leida) {
      for (int a = 1; a <= p; ++a) c.MH.Setvalue(a, u, comb.h[static_cast<std::size_t>(a - 1)]);
      H.push_back(comb.h);
      // The variance must be positive before dividing. With h = 1 -1, estimates 3 and 1, and the
      // identity as V, h'b is 2 and h'Vh is 2, so the chi-square is 4 / 2 = 2.
      if (Lineal(comb.h, beta, hb) && Cruzado(comb.h, V, comb.h, hVh) && hVh > 0)
        fila.chi = Estadistico(hb * hb / hVh);
    } else {
      todas = false;
    }
    fila.p = PvalorDeCombinacion(fila.chi, 1);
    fila.pAjustado = fila.p;
    c.filas.push_back(fila);
  }
  // One unread line cancels the joint test: H would then have fewer rows than the k degrees of
  // freedom used for its p-value. An empty list gives a missing joint test too, since todas starts
  // false.
  c.chiTotal = todas ? ChiConjunto(H, beta, V) : MissingValue;
  c.pTotal = PvalorDeCombinacion(c.chiTotal, k);
  return c;
}

std::vector<double> AjustarPvalores(const std::vector<double>& p, TAjustePvalores ajuste) {
  bool alguno = false;
  for (double x : p) alguno = alguno || EsValido(x);
  if (ajuste == TAjustePvalores::No || p.size() < 2 || !alguno) return p;
  // From here on the R connector must exist; the return above covers the cases that need no
  // adjustment, a single p-value among them.
  TRConnector& r = *RCon;
  r.setDoubleVector("mis.pvalues", p);
  r.ENR(
      "pFWER= mt.rawp2adjp(mis.pvalues, proc=c(\"Bonferroni\", \"SidakSS\", \"BH\", \"BY\"),"
      "na.rm = TRUE)");
  // mt.rawp2adjp returns its rows sorted by raw p-value; ordering by its index restores the order
  // of the lines, on which the matching by position further on depends.
  r.ENR("pAjustados=as.data.frame(pFWER$adjp[order(pFWER$index),])");
  r.ENR("rm(pFWER)");
  // The chosen column overwrites the input variable, so it must be read back before the removal of
  // mis.pvalues below; pAjustados is no longer needed once the column is copied.
  r.ENR(SeleccionDelAjuste(ajuste));
  r.ENR("rm(pAjustados)");
  std::vector<double> ajustados = r.getDoubleVector("mis.pvalues");
  r.ENR("rm(mis.pvalues)");
  // A reply of another length cannot be matched to the lines.
  if (ajustados.size() != p.size()) ajustados.assign(p.size(), MissingValue);
  for (double& x : ajustados)
    if (!std::isfinite(x)) x = MissingValue;
  return ajustados;
}

void EscribirContrastesDeCombinaciones(TResultado& r, TContrastesDeCombinaciones& c,
                                       TAjustePvalores ajuste,
                                       const std::vector<std::string>& nombres) {
  const bool ajustar = ajuste != TAjustePvalores::No;
  if (ajustar) {
    std::vector<double> p;
    for (const TContrasteDeCombinacion& f : c.filas) p.push_back(f.p);
    const std::vector<double> ajustados = AjustarPvalores(p, ajuste);
    // Matching by position works because AjustarPvalores returns as many values as it receives on
    // each of its paths.
    for (std::size_t u = 0; u < c.filas.size(); ++u) c.filas[u].pAjustado = ajustados[u];
  }
  const int k = static_cast<int>(c.filas.size());

  r.SubTitle("");
  r.SubTitle(std::string(TextoDe(Texto::MlgContrasteDeCombinaciones)));
  r.SubTitle("");
  r.BeginTable();
  r.AddStr(std::string(TextoDe(Texto::MlgPaginaCombLineal)));
  r.AddStr(std::string(TextoDe(Texto::PruebaTGl)));
  r.AddStr(std::string(TextoDe(Texto::MlgChi2)));
  r.AddStr(std::string(TextoDe(Texto::TextoPValor)));
  if (ajustar)
    r.AddStr(std::string(TextoDe(Texto::TextoPValor)) +
             Formatear(Texto::MlgEntreParentesis, TextoDelAjuste(ajuste)));
  for (const TContrasteDeCombinacion& f : c.filas) {
    r.InsertNewTableRow();
    r.AddStr(f.etiqueta);
    r.AddInt(1);
    r.AddFloat(f.chi);
    r.AddPvalue(f.p);
    if (ajustar) r.AddPvalue(f.pAjustado);
  }
  r.InsertNewTableRow();
  r.AddStr(std::string(TextoDe(Texto::RegLinTotal)));
  r.AddInt(k);
  r.AddFloat(c.chiTotal);
  r.AddPvalue(c.pTotal);
  // The joint test is one p-value with nothing to adjust it against, so it is repeated to fill the
  // extra column and keep the row as wide as the heading.
  if (ajustar) r.AddPvalue(c.pTotal);
  r.EndTable();

  r.SubTitle("");
  r.SubTitle(std::string(TextoDe(Texto::MlgCoeficientesDeLasCombinaciones)));
  r.BeginTable();
  r.AddStr(std::string(TextoDe(Texto::IntervalosParametro)));
  // Columns are headed by line number even when a line has its own label, so the u-th heading
  // corresponds to the u-th row of the tests' table.
  for (int u = 1; u <= k; ++u) r.AddStr(Formatear(Texto::MlgCombNumero, std::to_string(u)));
  for (int a = 1; a <= c.MH.GetRows(); ++a) {
    r.InsertNewTableRow();
    // MH has a row per estimate; if fewer names are given, the remaining rows are written with a
    // blank name.
    r.AddStr(a - 1 < static_cast<int>(nombres.size()) ? nombres[static_cast<std::size_t>(a - 1)]
                                                      : std::string());
    for (int u = 1; u <= k; ++u) r.AddFloat(c.MH.Getvalue(a, u));
  }
  r.EndTable();
}

}  // namespace corvana

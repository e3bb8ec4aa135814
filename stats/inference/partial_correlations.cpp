/*
 * Computes partial correlations by removing from the covariances of the Y variables what the Z
 * variables explain, then writes them with their p-values. CorrelacionesParciales loads the
 * records with the Y columns first and the Z columns after them, the layout TCorrParcial::Execute
 * relies on to tell the two groups apart. Execute leaves coefficients and p-values in the two
 * triangles of RP, from which the first table is written; a second table lists the fixed
 * variables.
 */
#include "stats/inference/partial_correlations.h"

#include <cmath>
#include <string>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/numeric/student_t_distribution.h"
#include "stats/inference/correlation_data.h"
#include "texts/inference.h"
#include "texts/shared.h"

namespace corvana {

bool TCorrParcial::Execute(const Tmatriz& datos, const std::vector<int>& filas, int k, int q) {
  n = static_cast<int>(filas.size());
  Corr.Tipo = TTipoDistancia::Covarianza;
  Corr.ejecutarsilenciosamente = true;
  Corr.executeEntreColumnas(datos, filas);
  TStatMatrix zz;
  zz.dim(q, q);
  // The fixed variables sit after the k correlated ones, hence the offset k in both indices.
  for (int a = 1; a <= q; ++a)
    for (int b = 1; b <= q; ++b) zz.Setvalue(a, b, Corr.Getvalue(k + a, k + b));
  // Without fixed variables there is nothing to invert, and the sums below leave the plain
  // covariances.
  if (q > 0 && !zz.Invertir()) return false;
  // The partial covariances S_YY - S_YZ S_ZZ^-1 S_ZY.
  TStatMatrix parcial;
  parcial.dim(k, k);
  // Only the lower triangle and the diagonal are filled, which is all the scaling below reads.
  for (int i = 1; i <= k; ++i)
    for (int j = 1; j <= i; ++j) {
      // With one fixed variable of variance 1, a covariance of 0.5 and covariances 0.6 and 0.5
      // with the fixed one give 0.5 - 0.6 * 0.5 = 0.2.
      long double s = Corr.Getvalue(i, j);
      for (int a = 1; a <= q; ++a)
        for (int b = 1; b <= q; ++b)
          s -= static_cast<long double>(Corr.Getvalue(i, k + a)) * zz.Getvalue(a, b) *
               Corr.Getvalue(j, k + b);
      parcial.Setvalue(i, j, static_cast<double>(s));
    }
  RP.dim(k, k);
  for (int i = 1; i <= k; ++i) {
    RP.Setvalue(i, i, 1);
    for (int j = 1; j < i; ++j) {
      // Continuing that case with unit variances, the partial variances are 0.64 and 0.75, so the
      // coefficient is 0.2 / sqrt(0.48), about 0.289.
      const double d = parcial.Getvalue(i, i) * parcial.Getvalue(j, j);
      RP.Setvalue(i, j, d > 0 ? parcial.Getvalue(i, j) / std::sqrt(d) : MissingValue);
    }
  }
  // The correlation of two variables given q others: n - 2 - q degrees of freedom, whatever
  // the number of variables correlated.
  const int gl = n - 2 - q;
  for (int i = 1; i <= k; ++i)
    for (int j = i + 1; j <= k; ++j) {
      const double r = RP.Getvalue(j, i);
      double p = MissingValue;
      // A coefficient of 1 or -1 gets p = 0 directly, since the t formula would divide by zero.
      // Otherwise, r = 0.6 with n = 19 and q = 1 has gl = 16 and t = 0.6 / sqrt(0.64 / 16) = 3.
      if (gl >= 1 && EsValido(r))
        p = std::abs(r) >= 1
                ? 0
                : 2 * (1 - tStudentDFunction(std::abs(r) / std::sqrt((1 - r * r) / gl), gl));
      RP.Setvalue(i, j, p);
    }
  RP.ResetearFlags();
  return true;
}

void CorrelacionesParciales(TOperGen& op) {
  if (!op.AlgoritmoEjecutado) {
    op.Estado = 0;
    op.AlgoritmoEjecutado = true;
  }
  if (op.Estado != 0) return;
  if (op.RegistrosDe.Count() == 0) {
    op.Error = true;
    op.ErrorMessage = TextoDe(Texto::NoHayDatosParaElConjuntoSeleccionado);
    return;
  }
  const int k = op.ListaY.Count();
  const int q = op.ListaZ.Count();
  std::vector<VariableDeCorrelacion> variables;
  for (int j = 1; j <= k; ++j) variables.push_back({false, j});
  for (int j = 1; j <= q; ++j) variables.push_back({true, j});
  TStatMatrix datos;
  const std::vector<int> filas = CargarDatosDeCorrelacion(op, variables, true, datos);
  TCorrParcial parcial;
  // Checked before anything is written, so a singular matrix leaves no partial table behind.
  if (!parcial.Execute(datos, filas, k, q)) {
    op.Error = true;
    op.ErrorMessage = TextoDe(Texto::CorrMatrizSingular);
    return;
  }
  TResultado& r = *op.Resultado;
  r.SubTitle("");
  r.SubTitle(std::string(TextoDe(Texto::CorrCoeficientesProbabilidades)));
  r.SubTitle("");
  r.BeginTable();
  r.AddStr(" ");
  for (int i = 0; i < k; ++i) r.AddStr(op.LeerListaYEtiqueta(i));
  // Row i holds i coefficients and then k - i p-values; the matrix counts from 1 and the label
  // lists from 0.
  for (int i = 1; i <= k; ++i) {
    r.InsertNewTableRow();
    r.AddStr(op.LeerListaYEtiqueta(i - 1));
    for (int j = 1; j <= i; ++j) r.AddFloat(parcial.RP.Getvalue(i, j));
    for (int j = i + 1; j <= k; ++j) r.AddPvalue(parcial.RP.Getvalue(i, j));
  }
  r.EndTable();
  r.SubTitle("");
  r.BeginTable();
  r.AddStr(std::string(TextoDe(Texto::CorrVariablesFijadas)));
  for (int j = 0; j < q; ++j) {
    r.InsertNewTableRow();
    r.AddStr(op.LeerListaZEtiqueta(j));
  }
  r.EndTable();
}

}  // namespace corvana

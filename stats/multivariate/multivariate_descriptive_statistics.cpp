/*
 * Computes means, counts, cross-product, covariance and correlation matrices of several variables,
 * in total, within groups and between groups. A run starts in execute, which first removes
 * unusable rows from the groups and marks them in the case and treatment indices, then drops
 * emptied groups and renumbers the rest. The remaining rows give the total matrix SCT, the groups
 * one by one add up to the within matrix SCC, and the between matrix SCB is their difference. Each
 * step relies on the group lists left by the one before, so the order matters. Problems are
 * reported through error1, error2 and the method's error fields.
 */
#include "stats/multivariate/multivariate_descriptive_statistics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/missing_value.h"
#include "core/services/progress_window.h"
#include "core/ui_services.h"
#include "stats/multivariate/cross_product_matrix.h"
#include "texts/multivariate.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// c = s / divisor, element by element.
void Dividir(const TStatMatrix& s, double divisor, TStatMatrix& c) {
  // The order is taken from s, which must be square; the divisor must not be zero, which the
  // callers see to.
  const int p = s.GetRows();
  c.dim(p, p);
  for (int i = 1; i <= p; ++i)
    for (int j = 1; j <= p; ++j) c.Setvalue(i, j, s.Getvalue(i, j) / divisor);
}

// The correlations of a cross-product matrix; 0 where a sum of squares is not positive.
void Correlaciones(const TStatMatrix& s, TStatMatrix& r) {
  const int p = s.GetRows();
  r.dim(p, p);
  for (int i = 1; i <= p; ++i)
    for (int j = 1; j <= p; ++j) {
      // The square root of a negative diagonal entry, which a difference such as SCB can produce
      // by rounding, is NaN; the comparison with 0 is then false and the cell becomes 0.
      const double d = std::sqrt(s.Getvalue(i, i)) * std::sqrt(s.Getvalue(j, j));
      r.Setvalue(i, j, d > 0 ? s.Getvalue(i, j) / d : 0);
    }
}

std::vector<int> Filas(const TVectorEntero& grupo) {
  std::vector<int> filas;
  filas.reserve(static_cast<std::size_t>(grupo.Count()));
  for (int k = 1; k <= grupo.Count(); ++k) filas.push_back(grupo.Getvalue(k));
  return filas;
}

}  // namespace

// Only stores its arguments; the work waits for execute. Inside each initialiser's parentheses the
// name means the parameter, which hides the member of the same name.
TEstadisticaDescriptivaMultivariada::TEstadisticaDescriptivaMultivariada(
    const ListaDeRol& MetodoListaY, TListaTratamientos& MetodoListaTratamientos,
    TVectorEntero& MetodoRegistrosDe, TVectorEntero& MetodoIndiceCaso,
    TVectorEntero& MetodoIndiceTrat, TStatMatrix* datos)
    : MetodoListaY(MetodoListaY),
      MetodoListaTratamientos(MetodoListaTratamientos),
      datos(datos),
      MetodoRegistrosDe(MetodoRegistrosDe),
      MetodoIndiceCaso(MetodoIndiceCaso),
      MetodoIndiceTrat(MetodoIndiceTrat) {}

void TEstadisticaDescriptivaMultivariada::EliminarRegistros() {
  const int p = MetodoListaY.Count();
  TBarradeProgreso progreso;
  progreso.setCaption(std::string(TextoDe(Texto::PreparandoDatos)));
  progreso.setmin(0);
  progreso.setmax(MetodoListaTratamientos.Count());
  progreso.Show();
  for (int g = MetodoListaTratamientos.Count() - 1; g >= 0; --g) {
    TVectorEntero* grupo = MetodoListaTratamientos.Objects(g);
    if (grupo == nullptr) continue;
    // Runs from the last item to the first, because deleting item k shifts the ones after it,
    // which have already been visited.
    for (int k = grupo->Count(); k >= 1; --k) {
      ++DatosTotales;
      const int fila = grupo->Getvalue(k);
      int validos = 0;
      for (int c = 1; c <= p; ++c) validos += EsValido(datos->Getvalue(fila, c)) ? 1 : 0;
      // A row without any valid value always goes; a partly valid one goes only with
      // EliminarRegistrosIncompletos. With 3 variables and 2 valid values the row stays unless
      // that option is set.
      if (validos > 0 && !(EliminarRegistrosIncompletos && validos < p)) continue;
      // Negating the absolute value marks the case as removed yet keeps its number, and marking it
      // again, as for a row listed in two groups, leaves it negative.
      if (fila >= 1 && fila <= MetodoIndiceCaso.Count())
        MetodoIndiceCaso.Setvalue(fila, -std::abs(MetodoIndiceCaso.Getvalue(fila)));
      if (fila >= 1 && fila <= MetodoIndiceTrat.Count()) MetodoIndiceTrat.Setvalue(fila, -1);
      grupo->deleteitem(k);
      ++DatosEliminados;
    }
    progreso.next();
  }
  progreso.cerrar();
}

void TEstadisticaDescriptivaMultivariada::MediasYCuentas(const std::vector<int>& filas,
                                                         TStatMatrix& m, TStatMatrix& n,
                                                         int fila) const {
  const int p = MetodoListaY.Count();
  for (int c = 1; c <= p; ++c) {
    // Sum and count are kept per column, so a missing value in one variable does not cost the row
    // its values in the others. A column without valid values gets a missing mean and a count of
    // 0.
    long double s = 0;
    int k = 0;
    for (int r : filas) {
      const double x = datos->Getvalue(r, c);
      if (!EsValido(x)) continue;
      s += x;
      ++k;
    }
    m.Setvalue(fila, c, k > 0 ? static_cast<double>(s / k) : MissingValue);
    n.Setvalue(fila, c, k);
  }
}

void TEstadisticaDescriptivaMultivariada::SingularValues(const std::vector<int>& filas) {
  const int p = MetodoListaY.Count();
  // The decomposition works on the raw values of the rows; no means are subtracted.
  TStatMatrix x;
  x.dim(static_cast<int>(filas.size()), p);
  for (std::size_t k = 0; k < filas.size(); ++k)
    for (int c = 1; c <= p; ++c)
      x.Setvalue(static_cast<int>(k) + 1, c, datos->Getvalue(filas[k], c));
  x.svd();
  // Ascending singular values, the vectors reordered with them.
  const int m = x.FW.Count();
  w.dim(m);
  u.dim(x.FU.GetRows(), m);
  v.dim(x.FV.GetRows(), m);
  for (int k = 1; k <= m; ++k) {
    // Reverses the order: with m = 3, positions 1, 2, 3 take 3, 2, 1. The columns of u and v move
    // with their singular value, so that the triplets stay matched.
    const int origen = m - k + 1;
    w.Setvalue(k, x.FW.Getvalue(origen));
    for (int i = 1; i <= x.FU.GetRows(); ++i) u.Setvalue(i, k, x.FU.Getvalue(i, origen));
    for (int i = 1; i <= x.FV.GetRows(); ++i) v.Setvalue(i, k, x.FV.Getvalue(i, origen));
  }
}

void TEstadisticaDescriptivaMultivariada::execute() {
  const int p = MetodoListaY.Count();
  SCT.dim(p, p);
  // Stays zero when too few rows remain for the total matrices to be computed.
  SCT.SetToZero();
  MTotal.dim(1, p);
  NTotal.dim(1, p);
  error1 = error2 = false;
  // Must run before anything reads the groups, since it shortens their row lists.
  EliminarRegistros();
  CursorOcupadoGuard ocupado;
  if (DatosEliminados > 0) {
    // Goes backwards so that a deletion does not move groups still to be checked.
    for (int g = MetodoListaTratamientos.Count() - 1; g >= 0; --g) {
      const TVectorEntero* grupo = MetodoListaTratamientos.Objects(g);
      if (grupo == nullptr || grupo->Count() == 0) MetodoListaTratamientos.Delete(g);
    }
    // With no group left the run ends with error1 set and no means or matrices computed.
    if (MetodoListaTratamientos.Count() == 0) {
      error1 = true;
      return;
    }
    // Deleting groups shifts the positions of those behind them, so the index is rebuilt: if group
    // 0 goes, rows of group 1 now carry 0. Rows in no group keep -1.
    MetodoIndiceTrat.dim(MetodoRegistrosDe.Count());
    MetodoIndiceTrat.SetTo(-1);
    for (int g = 0; g < MetodoListaTratamientos.Count(); ++g) {
      const TVectorEntero* grupo = MetodoListaTratamientos.Objects(g);
      for (int k = 1; grupo != nullptr && k <= grupo->Count(); ++k) {
        const int fila = grupo->Getvalue(k);
        if (fila >= 1 && fila <= MetodoIndiceTrat.Count()) MetodoIndiceTrat.Setvalue(fila, g);
      }
    }
  }
  // The totals run over the rows that the groups kept, so that the between-group matrix is
  // the total less the within-group one over the same rows.
  std::vector<int> todas;
  for (int g = 0; g < MetodoListaTratamientos.Count(); ++g) {
    const TVectorEntero* grupo = MetodoListaTratamientos.Objects(g);
    if (grupo == nullptr) continue;
    const std::vector<int> filas = Filas(*grupo);
    todas.insert(todas.end(), filas.begin(), filas.end());
  }
  // Sorting brings repeated rows together for unique, so a row listed in two groups counts once in
  // the totals.
  std::sort(todas.begin(), todas.end());
  todas.erase(std::unique(todas.begin(), todas.end()), todas.end());
  MediasYCuentas(todas, MTotal, NTotal, 1);
  const int N = static_cast<int>(todas.size());
  if (descomposicionSV) SingularValues(todas);
  // With two rows or fewer the total covariances and correlations are not assigned in this run.
  if (N > 2) {
    MatrizDeProductosCruzados(*datos, todas, SCT);
    Dividir(SCT, N, CovTN);
    Dividir(SCT, N - 1, CovTN1);
    Correlaciones(SCT, RT);
  }
  SCC.dim(p, p);
  SCC.SetToZero();
  const int G = MetodoListaTratamientos.Count();
  // Keeps one row in the tables of means and counts even when there are no groups.
  MPorGrupo.dim(std::max(G, 1), p);
  NPorGrupo.dim(std::max(G, 1), p);
  int W = 0;
  for (int g = 0; g < G; ++g) {
    const TVectorEntero* grupo = MetodoListaTratamientos.Objects(g);
    const std::vector<int> filas = grupo != nullptr ? Filas(*grupo) : std::vector<int>{};
    MediasYCuentas(filas, MPorGrupo, NPorGrupo, g + 1);
    if (filas.empty()) {
      // An empty group raises the error but does not stop the loop, so the other groups still get
      // their means and add to SCC.
      error1 = MetodoError = true;
      MetodoErrorMessage = std::string(TextoDe(Texto::GrupoConMenosDeDosObservaciones));
      continue;
    }
    TStatMatrix sc;
    MatrizDeProductosCruzados(*datos, filas, sc);
    SCC.SumarMatriz(sc);
    // Adds the group's degrees of freedom: groups of 5, 1 and 4 rows give 4 + 0 + 3 = 7.
    W += static_cast<int>(filas.size()) - 1;
  }
  // Reached when no group has more than one row; returning here also keeps W from being a zero
  // divisor below.
  if (W == 0) {
    error2 = MetodoError = true;
    MetodoErrorMessage = std::string(TextoDe(Texto::SinGradosDeLibertadParaEstimar));
    return;
  }
  // A single group has no between-group variation, and G - 1 would be a zero divisor.
  if (G > 1) {
    SCB.dim(p, p);
    // SCT is copied first so that the subtraction works on SCB and leaves the total matrix intact.
    SCT.CopiarEn(SCB);
    SCB.RestarMatriz(SCC);
    Dividir(SCB, G, CovBG);
    Dividir(SCB, G - 1, CovBG1);
    Correlaciones(SCB, RB);
  }
  Dividir(SCC, N, CovCN);
  // Dividing by W gives the pooled within-group covariance matrix, while CovCN uses the number of
  // distinct rows.
  Dividir(SCC, W, CovCN1);
  Correlaciones(SCC, RC);
}

}  // namespace corvana

/*
 * Compares treatments by their mean ranks once a Kruskal-Wallis run has filled its rank and value
 * columns. Pairs and contrasts are each reduced to a squared difference over its variance, read as
 * a chi-square with 1 degree of freedom. Both share the variance unit N(N + 1)/12, and only the
 * contrasts also multiply it by the tie factor. The kernel is read and not changed, so it must
 * have been executed first, and results follow the order of its columns.
 */
#include "stats/inference/kruskal_wallis_comparisons.h"

#include "core/numeric/chi_square_distribution.h"
#include "core/services/text_helpers.h"
#include "stats/inference/kruskal_wallis.h"
#include "stats/models/contrast_coefficients.h"

namespace corvana {

namespace {

// A treatment never grouped with another in the letter search.
constexpr double SinComparacion = 1e30;

// N(N + 1)/12, the variance unit of a mean rank.
double Escala(double N) { return N * (N + 1) / 12; }

// With N = 12 the unit s is 13; mean ranks 9.5 and 3.5 of 4 observations each give 36 / (13 * 0.5)
// = 5.54. Both sizes must be above zero, which callers check.
double ChiCuadradoDeAPar(double Ri, double ni, double Rj, double nj, double s) {
  const double D = Ri - Rj;
  return D * D / (s * (1 / ni + 1 / nj));
}

std::vector<std::string> LineasNoVacias(const std::vector<std::string>& lineas) {
  std::vector<std::string> l;
  for (const std::string& s : lineas)
    if (!StringVacio(s)) l.push_back(s);
  return l;
}

}  // namespace

// Visits each pair once with i < j, so p goes above the diagonal and the mirrored cell (j, i) is
// free for the lower choice.
TStatMatrix ComparacionesDeAPares(const TKruskalWallis& kw, DiagonalInferiorKW inferior) {
  const int k = kw.Data.GetColumns();
  const double s = Escala(kw.nn);
  TStatMatrix m;
  m.dim(k, k);
  for (int i = 1; i <= k; ++i)
    for (int j = i + 1; j <= k; ++j) {
      const TvectorReal& a = kw.Data.GetCol(i);
      const TvectorReal& b = kw.Data.GetCol(j);
      const double ni = a.NumeroDeObservaciones();
      const double nj = b.NumeroDeObservaciones();
      if (ni <= 0 || nj <= 0) continue;
      const double K = ChiCuadradoDeAPar(a.Media(), ni, b.Media(), nj, s);
      m.Setvalue(i, j, 1 - ChiSquareDFunction(K, 1, 0));
      const TvectorReal& va = kw.Datay.GetCol(i);
      const TvectorReal& vb = kw.Datay.GetCol(j);
      switch (inferior) {
        case DiagonalInferiorKW::SinDatos:
          break;
        case DiagonalInferiorKW::Estadisticos:
          m.Setvalue(j, i, K);
          break;
        case DiagonalInferiorKW::DifMediasDeRangos:
          // Differences are treatment i minus treatment j but sit in row j, so they read as column
          // minus row.
          m.Setvalue(j, i, a.Media() - b.Media());
          break;
        case DiagonalInferiorKW::DifMedianas:
          m.Setvalue(j, i, va.Mediana() - vb.Mediana());
          break;
        case DiagonalInferiorKW::DifMedias:
          m.Setvalue(j, i, va.Media() - vb.Media());
          break;
      }
    }
  return m;
}

void generarpresentacionenlista(const TStatMatrix& Data, const TStatMatrix& Datay, TStatMatrix& a,
                                MostrarEnListaKW mostrar, double nivel, double n) {
  const int k = Data.GetColumns();
  a.dim(k, 4);
  for (int t = 1; t <= k; ++t) {
    const TvectorReal& rangos = Data.GetCol(t);
    const TvectorReal& valores = Datay.GetCol(t);
    // The position is stored before sorting because it is the only link from a sorted row back to
    // the treatment's name.
    a.Setvalue(t, 1, t);
    a.Setvalue(t, 2, rangos.Media());
    a.Setvalue(t, 3,
               mostrar == MostrarEnListaKW::Medias     ? valores.Media()
               : mostrar == MostrarEnListaKW::Medianas ? valores.Mediana()
                                                       : MissingValue);
    a.Setvalue(t, 4, rangos.NumeroDeObservaciones());
  }
  const double s = Escala(n);
  // A pair stays together while its chi-square does not pass this value, about 3.84 for nivel
  // 0.05.
  const double corte = InverseChiSquareDFunction(1 - nivel, 1, 0);
  a.sortby(2);
  int i = 1;
  int j = 0;
  do {
    // Searches from the farthest row back, so the first pair within corte gives the longest group
    // starting at i; without one, j ends equal to i and the row stands alone.
    for (j = k; j > i; --j) {
      const double ni = a.Getvalue(i, 4);
      const double nj = a.Getvalue(j, 4);
      const double v = ni > 0 && nj > 0
                           ? ChiCuadradoDeAPar(a.Getvalue(i, 2), ni, a.Getvalue(j, 2), nj, s)
                           : SinComparacion;
      if (v <= corte) break;
    }
    const int ultima = a.GetColumns();
    // A new letter is needed only if row j lacks the last one; otherwise i..j lies inside the
    // previous group. Mean ranks 3.5, 6.5 and 9.5 with 4 observations each give groups 1..2 and
    // 2..3.
    if (ultima == 4 || !EsValido(a.Getvalue(j, ultima))) {
      a.AddColumn();
      for (int f = i; f <= j; ++f) a.Setvalue(f, ultima + 1, 1);
    }
    ++i;
  } while (j < k);
}

ContrastesKW CalcularContrastes(const TKruskalWallis& kw, const std::vector<std::string>& lineas) {
  const int k = kw.Data.GetColumns();
  const int L = static_cast<int>(lineas.size());
  ContrastesKW r;
  r.coeficientes.dim(k, L);
  r.H.dim(L);
  r.Var.dim(L);
  r.p.dim(L);
  const double N = kw.nn;
  for (int l = 1; l <= L; ++l) {
    TvectorReal coef;
    std::string etiqueta;
    // An unreadable line keeps its column with missing results, so contrast l still matches line
    // l.
    if (!obtenercoeficientes(lineas[static_cast<std::size_t>(l - 1)], k, coef, etiqueta)) continue;
    r.coeficientes.SetCol(l, coef);
    double Lc = 0, Sc = 0;
    for (int t = 1; t <= k; ++t) {
      const TvectorReal& col = kw.Data.GetCol(t);
      const double nt = col.NumeroDeObservaciones();
      if (nt <= 0) continue;
      const double aj = coef.Getvalue(t);
      Lc += aj * col.Media();
      Sc += aj * aj / nt;
    }
    if (!(N > 0 && Sc > 0)) continue;
    // For coefficients 1, -1, 0 over 4 observations each, Sc is 0.5; with N = 12 and no ties the
    // variance is 6.5.
    const double var = Sc * Escala(N) * kw.c;
    const double H = Lc * Lc / var;
    r.Var.Setvalue(l, var);
    r.H.Setvalue(l, H);
    r.p.Setvalue(l, 1 - ChiSquareDFunction(H, 1, 0));
  }
  return r;
}

// All lines are read before any product is taken, so a malformed line is reported ahead of a lack
// of orthogonality.
ValidacionDeContrastes ValidarContrastes(const std::vector<std::string>& lineas, int k,
                                         bool probarOrtogonalidad) {
  const std::vector<std::string> l = LineasNoVacias(lineas);
  if (l.empty()) return ValidacionDeContrastes::MalEspecificado;
  std::vector<TvectorReal> c(l.size());
  for (std::size_t i = 0; i < l.size(); ++i) {
    std::string etiqueta;
    if (!obtenercoeficientes(l[i], k, c[i], etiqueta))
      return ValidacionDeContrastes::MalEspecificado;
  }
  if (probarOrtogonalidad)
    for (std::size_t i = 0; i < c.size(); ++i)
      for (std::size_t j = i + 1; j < c.size(); ++j) {
        // Plain sum of products, not weighted by sample size: 1, -1, 0 against 1, 1, -2 gives 0.
        double producto = 0;
        for (int t = 1; t <= k; ++t) producto += c[i].Getvalue(t) * c[j].Getvalue(t);
        if (producto != 0) return ValidacionDeContrastes::NoOrtogonales;
      }
  return ValidacionDeContrastes::Valida;
}

}  // namespace corvana

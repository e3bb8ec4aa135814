/*
 * Splits the total cross products of the complete records into a within-group part W and a
 * between-group part B, finds the directions that best separate the groups relative to W, scores
 * the records on them and assigns each scored record to its nearest group centroid. execute runs
 * the steps in a fixed order because each reads members left by earlier ones: LeerDatos picks the
 * rows, the two sum-of-squares steps give means and matrices, and FuncionesCanonicas gives the
 * coefficients that Puntuaciones and Clasificar need. Falla ends a run with too few records or
 * groups before anything divides by G - 1 or nuW. The printing methods run last and mostly read
 * those members. Group numbers are 0-based in GrupoDe and grupos_ but 1-based in M, centroides and
 * asignado.
 */
#include "stats/multivariate/linear_discriminant.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/errors.h"
#include "core/missing_value.h"
#include "core/numeric/chi_square_distribution.h"
#include "core/numeric/f_distribution.h"
#include "core/numeric/pearson_correlation.h"
#include "core/services/text_helpers.h"
#include "stats/multivariate/cross_product_matrix.h"
#include "texts/multivariate.h"
#include "texts/shared.h"

namespace corvana {

namespace {

std::string TextoDiscriminante(IdTexto id) { return std::string(TextoDe(id)); }

// The divisions of the run that the data can make zero stop it instead of printing an
// infinity, as every analysis does.
double DividirDiscriminante(double numerador, double divisor) {
  if (divisor == 0) throw FloatingPointError("Floating point division by zero");
  return numerador / divisor;
}

// The means of the columns of `datos` over the given rows, with one correction pass.
std::vector<double> MediasDiscriminante(const TStatMatrix& datos, const std::vector<int>& filas) {
  // filas holds 1-based record numbers while the column spans are 0-based, hence the - 1 below.
  // The buffer is shared by all columns and fully overwritten for each.
  std::vector<double> medias;
  std::vector<double> valores(filas.size());
  for (int v = 1; v <= datos.GetColumns(); ++v) {
    const std::span<const double> columna = datos.Valores(v);
    for (std::size_t k = 0; k < filas.size(); ++k)
      valores[k] = columna[static_cast<std::size_t>(filas[k] - 1)];
    medias.push_back(MediaCorregida(valores));
  }
  return medias;
}

}  // namespace

// Returns how many canonical functions the data can support, the smaller of groups - 1 and the
// number of variables: 3 groups and 5 variables give 2. With no groups k - 1 is -1, and the outer
// max turns it into 0.
int TDiscriminanteLineal::IdentificarGrupos(TOperGen& op) {
  op.ListaTratamientos.SetSorted(false);
  op.IdentificarTratamientosyGenerarIndices();
  const int k = op.ListaTratamientos.Count();
  return std::max(0, std::min(k - 1, op.ListaY.Count()));
}

// The 0-based group of record w, or -1 when w lies past the end of the index. Callers test both
// ends of the range before using the result as a subscript.
int TDiscriminanteLineal::GrupoDe(int w) const {
  return w <= Metodo.IndiceTrat.Count() ? Metodo.IndiceTrat.Getvalue(w) : -1;
}

// Copies the dependent variables into datos_ and lists the complete records twice, by group in
// grupos_ and together in completas_. The total and within-group matrices are later built from
// these two lists, so they must hold the same records for B = T - W to hold.
void TDiscriminanteLineal::LeerDatos() {
  p = Metodo.ListaY.Count();
  Nr = Metodo.RegistrosDe.Count();
  datos_.dim(Nr, p);
  for (int v = 1; v <= p; ++v) {
    const TvectorReal y = Metodo.ColumnaY(v);
    const std::span<double> columna = datos_.Valores(v);
    for (int w = 1; w <= Nr; ++w) columna[static_cast<std::size_t>(w - 1)] = y.Getvalue(w);
  }
  datos_.ResetearFlags();
  // The complete records of each group, in the partition's order.
  const int k = Metodo.ListaTratamientos.Count();
  grupos_.assign(static_cast<std::size_t>(k), {});
  completas_.clear();
  for (int w = 1; w <= Nr; ++w) {
    const int t = GrupoDe(w);
    // A record without a group enters neither list, so it affects no mean or matrix, yet its row
    // stays in datos_ and can still be scored and classified.
    if (t < 0 || t >= k) continue;
    bool completa = true;
    for (int v = 1; v <= p && completa; ++v) completa = EsValido(datos_.Getvalue(w, v));
    if (!completa) continue;
    grupos_[static_cast<std::size_t>(t)].push_back(w);
    completas_.push_back(w);
  }
}

void TDiscriminanteLineal::CalcularMatrizSumadeCuadradosTotal() {
  N = static_cast<int>(completas_.size());
  m.dim(p);
  // With no complete record the means and T are not computed; Falla then stops the run because N
  // is below 2.
  if (N == 0) return;
  const std::vector<double> medias = MediasDiscriminante(datos_, completas_);
  for (int v = 1; v <= p; ++v) m.Setvalue(v, medias[static_cast<std::size_t>(v - 1)]);
  MatrizDeProductosCruzados(datos_, completas_, T);
}

// Pools the groups by adding their cross-product matrices, each taken about its own group's means.
// It also keeps each group's log determinant and rank for the homogeneity test or the table that
// replaces it.
void TDiscriminanteLineal::CalcularMatrizSumadeCuadradosComun() {
  W.dim(p, p);
  W.SetToZero();
  M.dim(p, static_cast<int>(grupos_.size()));
  lnDet_.clear();
  rangos_.clear();
  G = 0;
  nuW = 0;
  singular = false;
  for (const std::vector<int>& filas : grupos_) {
    // G counts only the groups with records, so an empty group would shift later ones in M and
    // lnDet_ against grupos_. Falla rejects such a run, and from then on G equals grupos_.size()
    // and g - 1 indexes the group everywhere.
    if (filas.empty()) continue;
    ++G;
    const std::vector<double> medias = MediasDiscriminante(datos_, filas);
    for (int v = 1; v <= p; ++v) M.Setvalue(v, G, medias[static_cast<std::size_t>(v - 1)]);
    TStatMatrix A;
    MatrizDeProductosCruzados(datos_, filas, A);
    const double det = A.GetDeterminante();
    // The homogeneity test reads the logarithms; an exact 0 makes the group's matrix singular.
    singular = singular || det == 0;
    lnDet_.push_back(det > 0 ? std::log(det) : MissingValue);
    rangos_.push_back(A.GetRango());
    W.SumarMatriz(A);
    // Each group loses one degree of freedom to its own mean: sizes 5, 8 and 7 give 4 + 7 + 6 =
    // 17, which is N - G.
    nuW += static_cast<int>(filas.size()) - 1;
  }
}

// Returns the message that stops the run, or an empty string when it can go on. The N < 2 test
// also covers a run with no groups at all, for which any_of is false.
std::string TDiscriminanteLineal::Falla() const {
  // A group whose records all miss a value has fewer than two complete records too: it
  // would leave the groups numbered apart from the treatments.
  const bool pocos = N < 2 || std::any_of(grupos_.begin(), grupos_.end(),
                                          [](const std::vector<int>& g) { return g.size() < 2; });
  if (pocos) return TextoDiscriminante(Texto::GrupoConMenosDeDosObservaciones);
  // A single group has no between-group degree of freedom: its test and covariances would
  // divide by G - 1 = 0.
  if (nuW == 0 || G < 2) return TextoDiscriminante(Texto::SinGradosDeLibertadParaEstimar);
  return {};
}

// Box's test that the groups share one covariance matrix, with its chi-square approximation. The
// determinants are those of the cross-product sums rather than of covariances, so the divisors nug
// and nu enter separately through S2 and the P * nu / 2 * log(nu) term of chi2.
void TDiscriminanteLineal::pruebadehomocedasticidad() {
  // chi2, gl and pvalor keep their former values here; Homogeneidad tests the same flag and prints
  // ranks instead of them.
  if (singular) return;
  const double nu = nuW;
  const double P = p;
  double S1 = 0, S2 = 0, inversas = 0;
  for (int g = 1; g <= G; ++g) {
    // Falla has required two complete records in each group, so nug is at least 1 and both its
    // logarithm and its inverse are defined.
    const double nug = static_cast<double>(grupos_[static_cast<std::size_t>(g - 1)].size()) - 1;
    S1 += nug / 2 * lnDet_[static_cast<std::size_t>(g - 1)];
    S2 += P * nug / 2 * std::log(nug);
    inversas += 1 / nug;
  }
  TStatMatrix w;
  W.CopiarEn(w);
  const double detW = w.GetDeterminante();
  // Written as a negation so that a NaN determinant is refused together with zero and negative
  // ones.
  if (!(detW > 0)) throw FloatingPointError("Invalid floating point operation");
  S1 -= nu / 2 * std::log(detW);
  // The correction factor that brings the statistic closer to a chi-square. With P = 2, G = 3 and
  // nug = 10 in each group, it is 1 - (0.3 - 1/30) * 13 / 36, about 0.904.
  const double e = 1 - (inversas - 1 / nu) * (2 * P * P + 3 * P - 1) / (6 * (P + 1) * (G - 1));
  chi2 = -2 * e * (P * nu / 2 * std::log(nu) + S1 - S2);
  // P * (P + 1) is even, so the value is whole: G = 3 and P = 4 give 20. Rounding only keeps the
  // cast from truncating.
  gl = static_cast<int>(std::nearbyint((G - 1) * 0.5 * P * (P + 1)));
  pvalor = 1 - ChiSquareDFunction(chi2, gl, 0);
}

// Solves the eigenproblem of Inv(W)B, which is not symmetric in general, through a symmetric one:
// B is whitened with a factor of W, decomposed, and the eigenvectors are carried back to the
// original variables. Leaves the eigenvalues in mu, the raw coefficients in O and the standardised
// ones in Q.
void TDiscriminanteLineal::FuncionesCanonicas() {
  // W = U diag(lambda) U'; K = U diag(sqrt(lambda)) and its generalised inverse whitens W.
  TStatMatrix w;
  // The decomposition runs on a copy because W itself is needed afterwards, for the scaling of Q
  // and for the tables.
  W.CopiarEn(w);
  w.svd();
  TStatMatrix K;
  K.dim(p, p);
  for (int j = 1; j <= p; ++j) {
    const double raiz = std::sqrt(w.FW.Getvalue(j));
    for (int i = 1; i <= p; ++i) K.Setvalue(i, j, w.FU.Getvalue(i, j) * raiz);
  }
  TStatMatrix L;
  // K is inverted in place just below, so L must take the factor before that; it is needed again
  // for the way back from the whitened space.
  K.CopiarEn(L);
  if (!K.GInvertir()) throw FloatingPointError("Invalid floating point operation");
  // B* = K B K': its eigenvalues are those of Inv(W)B.
  TStatMatrix KB, Bs;
  K.PosMultiplicarPor(B, KB);
  KB.PosMultiplicarPorTranspuesta(K, Bs);
  Bs.svd();
  mu.dim(p);
  Tmatriz V = Bs.FV;
  // The signs are flipped around the sort so that it yields decreasing eigenvalues: 0.4 and 2.5
  // become -0.4 and -2.5, sort to -2.5, -0.4 and return as 2.5, 0.4. The columns of V move along,
  // so each vector stays with its eigenvalue.
  for (int j = 1; j <= p; ++j) mu.Setvalue(j, -Bs.FW.Getvalue(j));
  mu.OrdenarArrastrando(V, 1, p);
  for (int j = 1; j <= p; ++j) mu.Setvalue(j, -mu.Getvalue(j));
  // Summed over all p eigenvalues, as the divisor of the percentages. Those past f are zero apart
  // from rounding, since B has rank at most G - 1.
  muTotal_ = 0;
  for (int j = 1; j <= p; ++j) muTotal_ += mu.Getvalue(j);
  // Back from the whitened space, scaled to unit pooled within-group variance.
  TStatMatrix Vf;
  Vf.dim(p, f);
  for (int j = 1; j <= f; ++j)
    for (int i = 1; i <= p; ++i) Vf.Setvalue(i, j, V.Getvalue(i, j));
  L.transponer();
  if (!L.GInvertir()) throw FloatingPointError("Invalid floating point operation");
  L.PosMultiplicarPor(Vf, O);
  // Before this step O'WO is the identity. Multiplying by the root of nuW makes O'(W / nuW)O the
  // identity instead, so with nuW = 16 each coefficient grows fourfold.
  O.MultiplicarPorEscalar(std::sqrt(static_cast<double>(nuW)));
  // The coefficient of largest magnitude of each function is made positive.
  for (int j = 1; j <= f; ++j) {
    double menor = O.Getvalue(1, j), mayor = menor;
    for (int i = 2; i <= p; ++i) {
      menor = std::min(menor, O.Getvalue(i, j));
      mayor = std::max(mayor, O.Getvalue(i, j));
    }
    // The sign of an eigenvector is arbitrary, so this fixes one: (-0.9, 0.4) becomes (0.9, -0.4),
    // while equal magnitudes leave the column alone. It happens before Q and the scores are
    // computed, so coefficients, scores and centroids agree in sign.
    if (std::abs(menor) > std::abs(mayor) && menor < 0)
      for (int i = 1; i <= p; ++i) O.Setvalue(i, j, -O.Getvalue(i, j));
  }
  Q.dim(p, f);
  for (int i = 1; i <= p; ++i) {
    // The pooled within-group standard deviation of variable i. With W(i, i) = 68 and nuW = 17 it
    // is 2, and a raw coefficient of 0.3 becomes 0.6, comparable between variables measured in
    // different units.
    const double escala = std::sqrt(W.Getvalue(i, i) / nuW);
    for (int j = 1; j <= f; ++j) Q.Setvalue(i, j, O.Getvalue(i, j) * escala);
  }
}

// Computes each record's scores as the deviations from the overall means m times the coefficients
// in O, then averages them by group. Clasificar relies on a record having either all f scores or
// none.
void TDiscriminanteLineal::Puntuaciones() {
  // The columns and coefficients as plain arrays: a million records pass through here.
  std::vector<std::span<const double>> y;
  for (int v = 1; v <= p; ++v) y.push_back(std::as_const(datos_).Valores(v));
  // Laid out function by function, so the p coefficients of one function are contiguous for the
  // inner loop over variables.
  std::vector<double> o(static_cast<std::size_t>(p) * static_cast<std::size_t>(f));
  for (int j = 1; j <= f; ++j)
    for (int v = 1; v <= p; ++v)
      o[static_cast<std::size_t>((j - 1) * p + v - 1)] = O.Getvalue(v, j);
  // The means centre every record, so a single missing one leaves the whole score matrix missing.
  bool mediasValidas = true;
  for (int v = 1; v <= p; ++v) mediasValidas = mediasValidas && EsValido(m.Getvalue(v));
  scores.dim(Nr, f);
  std::vector<std::span<double>> s;
  for (int j = 1; j <= f; ++j) s.push_back(scores.Valores(j));
  std::vector<double> centrado(static_cast<std::size_t>(p));
  for (std::size_t w = 0; w < static_cast<std::size_t>(Nr); ++w) {
    // A record with a missing value keeps the missing scores of the dimensioned matrix.
    bool valido = mediasValidas;
    for (int v = 0; v < p && valido; ++v) {
      const double x = y[static_cast<std::size_t>(v)][w];
      valido = EsValido(x);
      centrado[static_cast<std::size_t>(v)] = x - m.Getvalue(v + 1);
    }
    if (!valido) continue;
    for (int j = 0; j < f; ++j) {
      long double suma = 0;
      const double* oj = o.data() + static_cast<std::size_t>(j) * static_cast<std::size_t>(p);
      for (int v = 0; v < p; ++v) suma += centrado[static_cast<std::size_t>(v)] * oj[v];
      s[static_cast<std::size_t>(j)][w] = static_cast<double>(suma);
    }
  }
  scores.ResetearFlags();
  // The centroids: the mean valid score of each group's records.
  centroides.dim(G, f);
  for (int j = 1; j <= f; ++j) {
    std::vector<long double> suma(static_cast<std::size_t>(G), 0);
    std::vector<int> n(static_cast<std::size_t>(G), 0);
    const std::span<const double> sj = std::as_const(scores).Valores(j);
    for (int w = 1; w <= Nr; ++w) {
      const int t = GrupoDe(w);
      const double x = sj[static_cast<std::size_t>(w - 1)];
      // Records without a group or without a score do not move the centroids. The others are the
      // same complete records that Falla counted, so with valid means no group divides by zero.
      if (t < 0 || t >= G || !EsValido(x)) continue;
      suma[static_cast<std::size_t>(t)] += x;
      ++n[static_cast<std::size_t>(t)];
    }
    for (int g = 1; g <= G; ++g)
      centroides.Setvalue(g, j,
                          static_cast<double>(suma[static_cast<std::size_t>(g - 1)] /
                                              n[static_cast<std::size_t>(g - 1)]));
  }
}

// Assigns records by squared Euclidean distance to the centroids. Scores have unit within-group
// variance and are uncorrelated within groups, so this plain distance already allows for the
// covariance of the original variables.
void TDiscriminanteLineal::Clasificar() {
  // Indexed by the 1-based record number, so entry 0 is unused; a 0 elsewhere marks a record that
  // was not classified. In confusion the row is the actual group and the column the assigned one.
  asignado.assign(static_cast<std::size_t>(Nr) + 1, 0);
  confusion.assign(static_cast<std::size_t>(G), std::vector<int>(static_cast<std::size_t>(G), 0));
  std::vector<std::span<const double>> s;
  for (int j = 1; j <= f; ++j) s.push_back(std::as_const(scores).Valores(j));
  std::vector<double> c(static_cast<std::size_t>(G) * static_cast<std::size_t>(f));
  for (int g = 1; g <= G; ++g)
    for (int j = 1; j <= f; ++j)
      c[static_cast<std::size_t>((g - 1) * f + j - 1)] = centroides.Getvalue(g, j);
  for (int w = 1; w <= Nr; ++w) {
    const auto k = static_cast<std::size_t>(w - 1);
    // The first function stands for all, because a record's scores are written together or not at
    // all.
    if (!EsValido(s[0][k])) continue;
    // The nearest centroid over all f functions; on equal distances the first group.
    int elegido = 0;
    double menor = 0;
    for (int g = 0; g < G; ++g) {
      const double* cg = c.data() + static_cast<std::size_t>(g) * static_cast<std::size_t>(f);
      double d2 = 0;
      for (int j = 0; j < f; ++j) {
        const double d = s[static_cast<std::size_t>(j)][k] - cg[j];
        d2 += d * d;
      }
      // The test for 0 accepts the first group at whatever distance. A score of 1 against
      // centroids -0.5 and 2 gives 2.25 and then 1, so the second group replaces the first.
      if (elegido == 0 || d2 < menor) {
        elegido = g + 1;
        menor = d2;
      }
    }
    asignado[static_cast<std::size_t>(w)] = elegido;
    const int t = GrupoDe(w);
    // A record without a group keeps its assignment but cannot be right or wrong, so it stays out
    // of the table.
    if (t >= 0 && t < G)
      ++confusion[static_cast<std::size_t>(t)][static_cast<std::size_t>(elegido - 1)];
  }
}

// Runs the whole analysis and prints it. Returns false, with the message left in Metodo, when the
// data cannot support it; nothing has been printed by then.
bool TDiscriminanteLineal::execute(const TOpcionesDiscriminanteLineal& opciones) {
  Metodo.AlgoritmoEjecutado = true;
  LeerDatos();
  CalcularMatrizSumadeCuadradosTotal();
  CalcularMatrizSumadeCuadradosComun();
  const std::string falla = Falla();
  if (!falla.empty()) {
    Metodo.Error = true;
    Metodo.ErrorMessage = falla;
    return false;
  }
  f = std::min(G - 1, p);
  // The option limits only the functions shown in the tables, while scores and classification use
  // all f. With G = 4 and p = 2, f is 2, and a request for 5 shows 2.
  a = std::max(0, std::min(f, opciones.funciones));
  pruebadehomocedasticidad();
  T.CopiarEn(B);
  B.RestarMatriz(W);
  FuncionesCanonicas();
  Puntuaciones();
  Clasificar();

  // Output begins only after the computations above have succeeded, so an exception in them leaves
  // no partial tables.
  Encabezamiento();
  MatricesOptativas(opciones);
  Subtitulos();
  if (opciones.cbAnavasUnivariados) AnavasUnivariados();
  Homogeneidad();
  Autovalores();
  Coeficientes();
  Centroides();
  if (opciones.cbMClasificacion)
    MostrarMatrizDeClasifivacionCruzada(TextoDiscriminante(Texto::ADLClasificacionCruzada));
  return true;
}

// --- The tables -------------------------------------------------------------------------------

std::string TDiscriminanteLineal::Variable(int v) const { return Metodo.LeerListaYEtiqueta(v - 1); }

std::string TDiscriminanteLineal::Grupo(int g) const {
  return Compactar(Metodo.ListaTratamientos.Strings(g - 1));
}

void TDiscriminanteLineal::Encabezamiento() {
  const std::string& clave = Metodo.ClaveActiva();
  if (clave.empty()) return;
  TResultado& r = *Metodo.Resultado;
  r.SubTitle("");
  r.Title(Metodo.GetEncabezamientoClaveActiva() + clave);
}

// Prints a p by p matrix, either multiplied by factor or as correlations. For correlations factor
// is ignored because a common scale cancels: an entry of 6 with diagonals 4 and 36 gives 6 / 12 =
// 0.5.
void TDiscriminanteLineal::MostrarMatriz(const std::string& titulo, const TStatMatrix& x,
                                         double factor, bool correlacion) {
  TResultado& r = *Metodo.Resultado;
  r.Title(titulo);
  r.BeginTable();
  r.AddStr("");
  for (int v = 1; v <= p; ++v) r.AddStr(Variable(v));
  for (int u = 1; u <= p; ++u) {
    r.InsertNewTableRow();
    r.AddStr(Variable(u));
    for (int v = 1; v <= p; ++v) {
      if (!correlacion) {
        r.AddFloat(x.Getvalue(u, v) * factor);
        continue;
      }
      const double du = x.Getvalue(u, u), dv = x.Getvalue(v, v);
      // A variable with practically no variation gets 0 across its row and column, its own
      // diagonal included, instead of a division by zero.
      const bool nula = du < ErrorDeRepresentacion || dv < ErrorDeRepresentacion;
      r.AddFloat(nula ? 0 : x.Getvalue(u, v) / std::sqrt(du * dv));
    }
  }
  r.EndTable();
}

void TDiscriminanteLineal::MatricesOptativas(const TOpcionesDiscriminanteLineal& o) {
  if (o.cbMCovEntre) MostrarMatriz(TextoDiscriminante(Texto::ADLMatrizCovEntre), B, 1.0 / (G - 1));
  if (o.cbMSCEntre) MostrarMatriz(TextoDiscriminante(Texto::ADLMatrizSCEntre), B, 1);
  if (o.cbMCovComun) MostrarMatriz(TextoDiscriminante(Texto::ADLMatrizCovComun), W, 1.0 / nuW);
  if (o.cbMCorParcial) MostrarMatriz(TextoDiscriminante(Texto::ADLMatrizCorParcial), W, 1, true);
  if (o.cbMSCComun) MostrarMatriz(TextoDiscriminante(Texto::ADLMatrizSCComun), W, 1);
}

void TDiscriminanteLineal::Subtitulos() {
  TResultado& r = *Metodo.Resultado;
  r.SubTitle(TextoDiscriminante(Texto::ADLTitulo));
  r.SubTitle("");
  // Nr counts every record of the partition, including incomplete ones; Homogeneidad shows the
  // number actually used.
  r.SubTitle(Formatear(Texto::ConglomeradoCasosLeidos, Nr));
  r.SubTitle("");
  std::vector<std::string> y, x;
  for (int i = 0; i < Metodo.ListaY.Count(); ++i) y.emplace_back(Metodo.ListaY.Strings(i));
  for (int i = 0; i < Metodo.ListaX.Count(); ++i) x.emplace_back(Metodo.ListaX.Strings(i));
  Metodo.MostrarListaDeVariables(TextoDiscriminante(Texto::Variables), y);
  Metodo.MostrarListaDeVariables(TextoDiscriminante(Texto::VariablesDeClasificacion), x);
  r.SubTitle("");
}

// One-way analysis of variance for each variable alone, read from the diagonals of B and W. With G
// = 3 and nuW = 17, sums of 40 and 34 give mean squares 20 and 2, so F = 10 on 2 and 17 degrees of
// freedom.
void TDiscriminanteLineal::AnavasUnivariados() {
  TResultado& r = *Metodo.Resultado;
  r.Title(TextoDiscriminante(Texto::ADLAnavasUnivariados));
  r.BeginTable();
  for (IdTexto id : {Texto::ADLVariable, Texto::ADLSCTrat, Texto::ADLGlGrupo, Texto::ADLCMGrupo,
                     Texto::ADLCMError, Texto::ADLGlError, Texto::PruebaFF, Texto::ADLPValor})
    r.AddStr(TextoDiscriminante(id));
  for (int v = 1; v <= p; ++v) {
    const double cmGrupo = B.Getvalue(v, v) / (G - 1);
    const double cmError = W.Getvalue(v, v) / nuW;
    // A variable with a within-group sum of exactly zero has no F, and the exception ends the run
    // here.
    const double F = DividirDiscriminante(cmGrupo, cmError);
    r.InsertNewTableRow();
    r.AddStr(Variable(v));
    r.AddFloat(B.Getvalue(v, v));
    r.AddInt(G - 1);
    r.AddFloat(cmGrupo);
    r.AddFloat(cmError);
    r.AddInt(nuW);
    r.AddFloat(F);
    r.AddPvalue(1 - FSnedecorDFunction(F, G - 1, nuW, 0));
  }
  r.EndTable();
}

// Prints the test, or, when some group's determinant is exactly zero, the size, rank and log
// determinant of each group so that the singular ones can be found.
void TDiscriminanteLineal::Homogeneidad() {
  TResultado& r = *Metodo.Resultado;
  if (singular) {
    r.Title(TextoDiscriminante(Texto::ADLMatrizSingular));
    r.BeginTable();
    for (IdTexto id : {Texto::ADLGrupo, Texto::ADLN, Texto::ADLRango, Texto::ADLLnDet})
      r.AddStr(TextoDiscriminante(id));
    for (int g = 1; g <= G; ++g) {
      const auto k = static_cast<std::size_t>(g - 1);
      r.InsertNewTableRow();
      r.AddStr(Grupo(g));
      r.AddInt(static_cast<int>(grupos_[k].size()));
      r.AddInt(rangos_[k]);
      if (EsValido(lnDet_[k]))
        r.AddFloat(lnDet_[k]);
      else
        r.AddStr(" ");
    }
    r.EndTable();
    return;
  }
  r.Title(TextoDiscriminante(Texto::ADLHomogeneidad));
  r.BeginTable();
  for (IdTexto id : {Texto::ADLGrupos, Texto::ADLNTotal, Texto::ADLEstadistico, Texto::PruebaTGl,
                     Texto::ADLPValor})
    r.AddStr(TextoDiscriminante(id));
  r.InsertNewTableRow();
  r.AddInt(G);
  // Adding back the one degree of freedom lost per group gives the number of complete records.
  r.AddInt(nuW + G);
  r.AddFloat(chi2);
  r.AddInt(gl);
  r.AddPvalue(pvalor);
  r.EndTable();
}

// Lists all f eigenvalues, not just the a functions shown elsewhere. Values 3 and 1 print as 75
// and 25 percent, accumulating to 75 and 100.
void TDiscriminanteLineal::Autovalores() {
  TResultado& r = *Metodo.Resultado;
  r.Title(TextoDiscriminante(Texto::ADLAutovaloresTitulo));
  r.BeginTable();
  for (IdTexto id : {Texto::ADLAutovalores, Texto::ADLPorCiento, Texto::ADLPorCientoAcumulado})
    r.AddStr(TextoDiscriminante(id));
  double acumulado = 0;
  for (int j = 1; j <= f; ++j) {
    acumulado += mu.Getvalue(j);
    r.InsertNewTableRow();
    r.AddFloat(mu.Getvalue(j));
    r.AddFloat(DividirDiscriminante(100 * mu.Getvalue(j), muTotal_));
    r.AddFloat(DividirDiscriminante(100 * acumulado, muTotal_));
  }
  r.EndTable();
}

void TDiscriminanteLineal::Coeficientes() {
  TResultado& r = *Metodo.Resultado;
  const auto encabezar = [&](IdTexto titulo) {
    r.Title(TextoDiscriminante(titulo));
    r.BeginTable();
    r.AddStr("");
    for (int j = 1; j <= a; ++j) r.AddStr(std::to_string(j));
  };
  encabezar(Texto::ADLFuncionesCanonicas);
  r.InsertNewTableRow();
  r.AddStr(TextoDiscriminante(Texto::MlgConstante));
  for (int j = 1; j <= a; ++j) {
    long double c = 0;
    // The constant absorbs the centring, so that constant plus coefficients times raw values
    // equals the score from Puntuaciones. Coefficients 0.5 and -1 with means 4 and 1 give -(2 - 1)
    // = -1.
    for (int v = 1; v <= p; ++v) c -= static_cast<long double>(O.Getvalue(v, j)) * m.Getvalue(v);
    r.AddFloat(static_cast<double>(c));
  }
  for (const TStatMatrix* coeficientes : {&O, &Q}) {
    // The raw table is already open with its constant row, so only the second pass starts a new
    // one. Standardised coefficients apply to centred values and have no constant.
    if (coeficientes == &Q) encabezar(Texto::ADLFuncionesEstandarizadas);
    for (int v = 1; v <= p; ++v) {
      r.InsertNewTableRow();
      r.AddStr(Variable(v));
      for (int j = 1; j <= a; ++j) r.AddFloat(coeficientes->Getvalue(v, j));
    }
    r.EndTable();
  }
}

void TDiscriminanteLineal::Centroides() {
  TResultado& r = *Metodo.Resultado;
  r.Title(TextoDiscriminante(Texto::ADLCentroides));
  r.BeginTable();
  r.AddStr(TextoDiscriminante(Texto::ADLGrupo));
  for (int j = 1; j <= a; ++j) r.AddStr(Formatear(Texto::ADLEje, std::to_string(j)));
  for (int g = 1; g <= G; ++g) {
    r.InsertNewTableRow();
    r.AddStr(Grupo(g));
    for (int j = 1; j <= a; ++j) r.AddFloat(centroides.Getvalue(g, j));
  }
  r.EndTable();
}

void TDiscriminanteLineal::MostrarMatrizDeClasifivacionCruzada(const std::string& titulo) {
  TResultado& r = *Metodo.Resultado;
  const int n = static_cast<int>(confusion.size());
  std::vector<int> columnas(static_cast<std::size_t>(n), 0);
  int total = 0;
  for (const std::vector<int>& fila : confusion)
    for (int j = 0; j < n; ++j) {
      columnas[static_cast<std::size_t>(j)] += fila[static_cast<std::size_t>(j)];
      total += fila[static_cast<std::size_t>(j)];
    }
  // With nothing classified only a title is printed, which also keeps the overall percentage below
  // from dividing by zero.
  if (total <= 0) {
    r.Title(Formatear(Texto::ADLSinClasificacionCruzada, n));
    return;
  }
  r.Title(titulo);
  r.BeginTable();
  r.AddStr(TextoDiscriminante(Texto::ADLGrupo));
  for (int g = 1; g <= n; ++g) r.AddStr(Grupo(g));
  r.AddStr(TextoDiscriminante(Texto::RegLinTotal));
  r.AddStr(TextoDiscriminante(Texto::ADLErrorPorCiento));
  int errores = 0;
  for (int i = 0; i < n; ++i) {
    const std::vector<int>& fila = confusion[static_cast<std::size_t>(i)];
    int enFila = 0;
    r.InsertNewTableRow();
    r.AddStr(Grupo(i + 1));
    for (int j = 0; j < n; ++j) {
      r.AddInt(fila[static_cast<std::size_t>(j)]);
      enFila += fila[static_cast<std::size_t>(j)];
    }
    r.AddInt(enFila);
    // Everything off the diagonal is an error: a first row of 8, 2, 0 has 2 wrong out of 10, or 20
    // percent.
    const int mal = enFila - fila[static_cast<std::size_t>(i)];
    if (enFila > 0) errores += mal;
    r.AddFloat(enFila > 0 ? 100.0 * mal / enFila : MissingValue);
  }
  r.InsertNewTableRow();
  r.AddStr(TextoDiscriminante(Texto::RegLinTotal));
  for (int j = 0; j < n; ++j) r.AddInt(columnas[static_cast<std::size_t>(j)]);
  r.AddInt(total);
  // The overall rate weights groups by size. With 2 of 10 and 5 of 40 wrong it is 7 / 50 = 14
  // percent, not the 16.25 that averaging the two row percentages would give.
  r.AddFloat(100.0 * errores / total);
  r.EndTable();
}

}  // namespace corvana

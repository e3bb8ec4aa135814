/*
 * Runs the paired t test on every pair of the Y variables, working on the differences of the cases
 * valid in both. PruebaTApareada gathers the differences, calls TestTApareado when they can be
 * tested, and writes one row per pair in either case. The heading and the row are built by
 * separate runs of the same option tests, so a column added to one must be added to the other at
 * the same place.
 */
#include "stats/tests/paired_t_test.h"

#include <cmath>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/numeric/real_vector.h"
#include "core/resource_strings.h"
#include "core/services/globals.h"
#include "stats/tests/one_sample_t_test.h"
#include "stats/tests/two_sample_pairs.h"

namespace corvana {

namespace {

// Fewer complete pairs than this leave too little to test with.
constexpr int kParesMinimos = 3;

void Encabezamiento(TOperGen& op, const TOpcionesPruebaTApareada& o) {
  TResultado& r = *op.Resultado;
  // Marks the run as started, so that the heading is not repeated for later pairs or partitions.
  op.AlgoritmoEjecutado = true;
  r.BeginTable();
  for (int i = 0; i < op.ListaB.Count(); ++i) r.AddStr(op.LeerListaByEtiqueta(i));
  r.AddStr(Formatear(Texto::ApareadaObs, "1"));
  r.AddStr(Formatear(Texto::ApareadaObs, "2"));
  if (o.n) r.AddStr(std::string(TextoDe(Texto::ApareadaN)));
  if (o.mdif) r.AddStr(std::string(TextoDe(Texto::ApareadaMediaDif)));
  if (o.medias) {
    r.AddStr(std::string(TextoDe(Texto::ApareadaMedia)) + "(1)");
    r.AddStr(std::string(TextoDe(Texto::ApareadaMedia)) + "(2)");
  }
  if (o.dedif) r.AddStr(std::string(TextoDe(Texto::ApareadaDEDif)));
  // Both limits get a heading whatever the hypothesis; in a one-sided test, one of the two columns
  // holds missing values.
  if (o.intervalo) {
    const std::string nivel = std::to_string(o.nivel) + "%";
    r.AddStr(Formatear(Texto::PruebaTLI, nivel));
    r.AddStr(Formatear(Texto::PruebaTLS, nivel));
  }
  if (o.t) r.AddStr(std::string(TextoDe(Texto::ApareadaT)));
  if (o.p) r.AddStr(std::string(TextoDe(RotuloDeP(o.prueba, Texto::CompBilateral))));
}

TvectorReal Vector(const std::vector<double>& valores) {
  TvectorReal v;
  v.dim(static_cast<int>(valores.size()));
  // Moves from the 0-based std::vector to the 1-based TvectorReal, hence the + 1.
  for (std::size_t i = 0; i < valores.size(); ++i) v.Setvalue(static_cast<int>(i) + 1, valores[i]);
  return v;
}

// A mean from its sum, divided as `TvectorReal::Media` divides; missing without values.
double MediaDeSuma(double suma, std::size_t n) {
  if (n == 0) return MissingValue;
  return static_cast<double>(static_cast<long double>(suma) / static_cast<long double>(n));
}

}  // namespace

// Fills n, m and ds from the differences in every case. The limits, t and P are first set to
// missing, so an early return or a one-sided test leaves the unused ones in that state.
void TestTApareado(const TvectorReal& dif, int& n, double& m, double& ds, double& li, double& ls,
                   double conf, double& t, double& P, THipotesis tipo) {
  n = dif.NumeroDeObservaciones();
  m = dif.Media();
  ds = dif.Desvio();
  li = MissingValue;
  ls = MissingValue;
  t = MissingValue;
  P = MissingValue;
  // Differences that do not vary would give a standard error of 0 and a division by it below.
  if (!EsValido(ds) || ds <= 0) return;
  // With 25 differences of mean 5 and deviation 10, se is 2 and t is 2.5, on 24 degrees of
  // freedom.
  const double se = ds / std::sqrt(n);
  t = m / se;
  P = PValorDeT(t, n - 1, tipo);
  // conf comes in percent. At 95, c is 0.95 and the two-sided limits use the probabilities 0.025
  // and 0.975.
  const double c = conf / 100;
  switch (tipo) {
    case THipotesis::Bilateral:
      li = LimiteT(m, (1 - c) / 2, n - 1, se);
      ls = LimiteT(m, 1 - (1 - c) / 2, n - 1, se);
      break;
    // A one-sided test puts the whole error in one tail. At 95 percent this lower limit uses 0.05,
    // and ls stays missing.
    case THipotesis::UnilateralDerecha:
      li = LimiteT(m, 1 - c, n - 1, se);
      break;
    // The mirror case: the upper limit uses 0.95 and li stays missing.
    case THipotesis::UnilateralIzquierda:
      ls = LimiteT(m, c, n - 1, se);
      break;
  }
}

void PruebaTApareada(TOperGen& op, const TOpcionesPruebaTApareada& o) {
  const int filas = op.RegistrosDe.Count();
  const int k = op.ListaY.Count();
  // Each variable is read once for all its pairs.
  std::vector<std::vector<double>> columnas(static_cast<std::size_t>(k));
  for (int j = 1; j <= k; ++j) {
    std::vector<double>& c = columnas[static_cast<std::size_t>(j - 1)];
    c.resize(static_cast<std::size_t>(filas));
    // Rows and variables are read from 1 and stored from 0, so both indexes drop by one.
    for (int i = 1; i <= filas; ++i) c[static_cast<std::size_t>(i - 1)] = op.LeerDatosY(i, j);
  }
  for (int a = 1; a < k; ++a) {
    for (int b = a + 1; b <= k; ++b) {
      const std::vector<double>& xa = columnas[static_cast<std::size_t>(a - 1)];
      const std::vector<double>& xb = columnas[static_cast<std::size_t>(b - 1)];
      // The two means over the complete pairs are summed on the way, as a vector's mean sums
      // its values, instead of copying both variables into vectors of their own.
      std::vector<double> d;
      // Room for every row is an upper limit; d.size() afterwards is the number of complete pairs,
      // the divisor of both means.
      d.reserve(static_cast<std::size_t>(filas));
      double sumaA = 0, sumaB = 0;
      for (int i = 0; i < filas; ++i) {
        const auto u = static_cast<std::size_t>(i);
        if (!EsValido(xa[u]) || !EsValido(xb[u])) continue;
        d.push_back(xa[u] - xb[u]);
        sumaA += xa[u];
        sumaB += xb[u];
      }
      const TvectorReal dif = Vector(d);
      int n = static_cast<int>(d.size());
      // The mean and deviation are taken before the test is decided, so the row can show them even
      // when t and P stay missing.
      double m = dif.Media(), ds = dif.Desvio(), li = MissingValue, ls = MissingValue;
      double t = MissingValue, P = MissingValue;
      // Cleared for each pair, so that one failure does not mark the pairs after it.
      op.Error = false;
      // Three equal differences are enough cases but have no spread to test against. The condition
      // is written as a negation so that a range of NaN would also end in the error branch.
      if (n < kParesMinimos || !(dif.rango() > 0)) {
        op.Error = true;
        op.ErrorMessage = TextoDe(Texto::ApareadaSinPares);
      } else {
        TestTApareado(dif, n, m, ds, li, ls, o.nivel, t, P, o.prueba);
      }
      if (!op.AlgoritmoEjecutado) Encabezamiento(op, o);

      TResultado& r = *op.Resultado;
      const std::string etiquetaA = op.LeerListaYEtiqueta(a - 1);
      const std::string etiquetaB = op.LeerListaYEtiqueta(b - 1);
      r.InsertNewTableRow();
      if (!op.Claves.empty()) r.AddClaves(op.ClaveActiva());
      r.AddStr(etiquetaA);
      r.AddStr(etiquetaB);
      // From here the cells follow the order of Encabezamiento: n, mean difference, the two means,
      // deviation, limits, t and P.
      if (o.n) r.AddInt(n);
      if (o.mdif) r.AddFloat(m);
      if (o.medias) {
        // Both means use only the complete pairs, so without rounding their difference is the mean
        // difference in the same row.
        r.AddFloat(MediaDeSuma(sumaA, d.size()));
        r.AddFloat(MediaDeSuma(sumaB, d.size()));
      }
      if (o.dedif) r.AddFloat(ds);
      if (o.intervalo) {
        r.AddFloat(li);
        r.AddFloat(ls);
      }
      if (o.t) r.AddFloat(t);
      if (o.p) r.AddPvalue(P);
      // The key and both labels go in front of the message only when ShowErrorMessage is on;
      // otherwise the plain text stays.
      if (op.Error && ShowErrorMessage)
        op.ErrorMessage =
            op.ClaveActiva() + "-" + etiquetaA + ":" + etiquetaB + ": " + op.ErrorMessage;
    }
  }
  // Called once per partition, after the last pair, and also when there were no pairs to compare.
  TerminarParticion(op);
}

}  // namespace corvana

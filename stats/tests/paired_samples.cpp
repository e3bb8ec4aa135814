/*
 * Applies a paired test to every pair of the Y variables and writes one table row for each. The
 * variables are read into columns, Pares keeps the cases valid in both, and the TPruebaApareada
 * object computes and then writes its own cells. The row is written even when the test fails. The
 * shared AlgoritmoEjecutado flag makes the heading appear once, before the first row.
 */
#include "stats/tests/paired_samples.h"

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/resource_strings.h"
#include "core/services/globals.h"
#include "stats/tests/two_sample_pairs.h"

namespace corvana {

namespace {

// Fewer valid pairs than this leave too little to test with.
constexpr int kParesMinimos = 3;

void Encabezamiento(TOperGen& op, TPruebaApareada& prueba) {
  TResultado& r = *op.Resultado;
  // Setting the flag here is what keeps later pairs and partitions from starting another table.
  op.AlgoritmoEjecutado = true;
  prueba.Subtitulos(r);
  r.BeginTable();
  for (int i = 0; i < op.ListaB.Count(); ++i) r.AddStr(op.LeerListaByEtiqueta(i));
  r.AddStr(Formatear(Texto::ApareadaObs, "1"));
  r.AddStr(Formatear(Texto::ApareadaObs, "2"));
  for (const std::string& h : prueba.Encabezados()) r.AddStr(h);
}

// A mean from its sum, divided as `TvectorReal::Media` divides; missing without values.
double MediaDeSuma(double suma, std::size_t n) {
  if (n == 0) return MissingValue;
  return static_cast<double>(static_cast<long double>(suma) / static_cast<long double>(n));
}

// The pairs are counted first, so that the differences are laid out once at their size.
TParesValidos Pares(const std::vector<double>& xa, const std::vector<double>& xb,
                    bool conMuestras) {
  std::size_t n = 0;
  // The size of xa bounds both vectors, so xb must be at least as long. The caller fills both with
  // the same number of rows.
  for (std::size_t i = 0; i < xa.size(); ++i)
    if (EsValido(xa[i]) && EsValido(xb[i])) ++n;
  TParesValidos p;
  p.dif.dim(static_cast<int>(n));
  // The two samples are copied only for a test that asks for them; the others work from the
  // differences alone.
  if (conMuestras) {
    p.primera.reserve(n);
    p.segunda.reserve(n);
  }
  // The means are summed over the valid pairs, as a vector's mean sums its values.
  double suma1 = 0, suma2 = 0;
  int k = 0;
  for (std::size_t i = 0; i < xa.size(); ++i) {
    // A case missing in either variable is left out of everything. With 5, missing, 7, 9 against
    // 4, 2, missing, 6, the differences are 1 and 3 and the means are 7 and 5.
    if (!EsValido(xa[i]) || !EsValido(xb[i])) continue;
    suma1 += xa[i];
    suma2 += xb[i];
    // The vector counts from 1, so k is raised before it is used.
    p.dif.Setvalue(++k, xa[i] - xb[i]);
    if (conMuestras) {
      p.primera.push_back(xa[i]);
      p.segunda.push_back(xb[i]);
    }
  }
  p.media1 = MediaDeSuma(suma1, n);
  p.media2 = MediaDeSuma(suma2, n);
  return p;
}

}  // namespace

std::vector<std::string> EncabezadosMarcados(
    std::initializer_list<std::pair<bool, Texto>> columnas) {
  std::vector<std::string> h;
  // Keeps the headings of the marked columns in the order given, so a caller must write its cells
  // in that same order.
  for (const auto& [marcada, texto] : columnas)
    if (marcada) h.emplace_back(TextoDe(texto));
  return h;
}

void CompararMuestrasApareadas(TOperGen& op, TPruebaApareada& prueba) {
  const int filas = op.RegistrosDe.Count();
  const int k = op.ListaY.Count();
  // Each variable is read once for all its pairs.
  std::vector<std::vector<double>> columnas(static_cast<std::size_t>(k));
  for (int j = 1; j <= k; ++j) {
    std::vector<double>& c = columnas[static_cast<std::size_t>(j - 1)];
    c.reserve(static_cast<std::size_t>(filas));
    for (int i = 1; i <= filas; ++i) c.push_back(op.LeerDatosY(i, j));
  }
  TResultado& r = *op.Resultado;
  // Each pair is taken once, with the earlier variable first: three variables give (1,2), (1,3)
  // and (2,3). With fewer than two variables there is no row and no heading.
  for (int a = 1; a < k; ++a) {
    for (int b = a + 1; b <= k; ++b) {
      const TParesValidos pares = Pares(columnas[static_cast<std::size_t>(a - 1)],
                                        columnas[static_cast<std::size_t>(b - 1)],
                                        prueba.LeeLasMuestras());
      // Too few pairs go to PocosPares instead of Calcular, so the test object is told of this
      // pair too before Celdas is called.
      op.Error = pares.Count() < kParesMinimos;
      if (op.Error)
        prueba.PocosPares(pares);
      else
        op.Error = !prueba.Calcular(pares);
      if (op.Error) op.ErrorMessage = TextoDe(Texto::ApareadaSinPares);
      if (!op.AlgoritmoEjecutado) Encabezamiento(op, prueba);

      // The labels are indexed from 0, while LeerDatosY above counts variables from 1.
      const std::string etiquetaA = op.LeerListaYEtiqueta(a - 1);
      const std::string etiquetaB = op.LeerListaYEtiqueta(b - 1);
      r.InsertNewTableRow();
      if (!op.Claves.empty()) r.AddClaves(op.ClaveActiva());
      r.AddStr(etiquetaA);
      r.AddStr(etiquetaB);
      prueba.Celdas(r);
      // The message is given the partition key and both labels, so that it tells which pair
      // failed.
      if (op.Error && ShowErrorMessage)
        op.ErrorMessage =
            op.ClaveActiva() + "-" + etiquetaA + ":" + etiquetaB + ": " + op.ErrorMessage;
    }
  }
  TerminarParticion(op);
}

}  // namespace corvana

#include "stats/inference/paired_samples.h"

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/services/globals.h"
#include "stats/inference/two_sample_pairs.h"
#include "texts/inference.h"

namespace corvana {

namespace {

// Fewer valid pairs than this leave too little to test with.
constexpr int kParesMinimos = 3;

void Encabezamiento(TOperGen& op, TPruebaApareada& prueba) {
  TResultado& r = *op.Resultado;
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

// Both variables are read together, record by record, straight into the differences: no
// copy of either column is held, which keeps the run's memory to the one vector.
TParesValidos Pares(const TOperGen& op, int a, int b, bool conMuestras) {
  const int filas = op.RegistrosDe.Count();
  TParesValidos p;
  p.dif.dim(filas);
  if (conMuestras) {
    p.primera.reserve(static_cast<std::size_t>(filas));
    p.segunda.reserve(static_cast<std::size_t>(filas));
  }
  // The means are summed over the valid pairs, as a vector's mean sums its values.
  double suma1 = 0, suma2 = 0;
  for (int i = 1; i <= filas; ++i) {
    const double xa = op.LeerDatosY(i, a);
    const double xb = op.LeerDatosY(i, b);
    if (!EsValido(xa) || !EsValido(xb)) continue;
    suma1 += xa;
    suma2 += xb;
    ++p.validos;
    p.dif.Setvalue(i, xa - xb);
    if (conMuestras) {
      p.primera.push_back(xa);
      p.segunda.push_back(xb);
    }
  }
  const auto n = static_cast<std::size_t>(p.validos);
  p.media1 = MediaDeSuma(suma1, n);
  p.media2 = MediaDeSuma(suma2, n);
  return p;
}

}  // namespace

std::vector<std::string> EncabezadosMarcados(
    std::initializer_list<std::pair<bool, IdTexto>> columnas) {
  std::vector<std::string> h;
  for (const auto& [marcada, texto] : columnas)
    if (marcada) h.emplace_back(TextoDe(texto));
  return h;
}

void CompararMuestrasApareadas(TOperGen& op, TPruebaApareada& prueba) {
  const int k = op.ListaY.Count();
  TResultado& r = *op.Resultado;
  for (int a = 1; a < k; ++a) {
    for (int b = a + 1; b <= k; ++b) {
      const TParesValidos pares = Pares(op, a, b, prueba.LeeLasMuestras());
      op.Error = pares.Count() < kParesMinimos;
      if (op.Error)
        prueba.PocosPares(pares);
      else
        op.Error = !prueba.Calcular(pares);
      if (op.Error) op.ErrorMessage = TextoDe(Texto::ApareadaSinPares);
      if (!op.AlgoritmoEjecutado) Encabezamiento(op, prueba);

      const std::string etiquetaA = op.LeerListaYEtiqueta(a - 1);
      const std::string etiquetaB = op.LeerListaYEtiqueta(b - 1);
      r.InsertNewTableRow();
      if (!op.Claves.empty()) r.AddClaves(op.ClaveActiva());
      r.AddStr(etiquetaA);
      r.AddStr(etiquetaB);
      prueba.Celdas(r);
      if (op.Error && ShowErrorMessage)
        op.ErrorMessage =
            op.ClaveActiva() + "-" + etiquetaA + ":" + etiquetaB + ": " + op.ErrorMessage;
    }
  }
  TerminarParticion(op);
}

}  // namespace corvana

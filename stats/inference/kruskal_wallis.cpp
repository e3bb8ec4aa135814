#include "stats/inference/kruskal_wallis.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/numeric/chi_square_distribution.h"
#include "stats/models/possible_samples.h"

namespace corvana {

namespace {

constexpr int LimiteDeObservaciones = 20;
constexpr std::int64_t LimiteDeConfiguraciones = 100000;
// Equal statistics summed in another treatment order differ in their last bits.
constexpr double ToleranciaRelativa = 1e-9;

}  // namespace

void TKruskalWallis::inicializar() {
  TListaTratamientos& lista = Metodo->ListaTratamientos;
  const int k = lista.Count();
  // Only the records of a treatment are ranked and counted: a record whose classification
  // is empty belongs to no treatment, and ranking its value would shift every other rank.
  TvectorReal valores;
  std::vector<int> tratamientoDe;
  for (int i = 1; i <= y->Count(); ++i) {
    const int t = i <= Metodo->IndiceTrat.Count() ? Metodo->IndiceTrat.Getvalue(i) : -1;
    if (t < 0 || t >= k || !EsValido(y->Getvalue(i))) continue;
    const int e = valores.Count() + 1;
    valores.Setvalue(e, y->Getvalue(i));
    valores.SetFreq(e, y->GetFreq(i));
    tratamientoDe.push_back(t);
  }
  valores.rank(r, ties);
  Data.dim(0, k);
  Datay.dim(0, k);
  for (int e = 1; e <= r.Count(); ++e) {
    const int j = tratamientoDe[static_cast<std::size_t>(e - 1)] + 1;
    for (auto [m, v] : {std::pair{&Data, r.Getvalue(e)}, std::pair{&Datay, valores.Getvalue(e)}}) {
      TvectorReal& col = m->GetCol(j);
      const int fila = col.Count() + 1;
      col.Setvalue(fila, v);
      col.SetFreq(fila, valores.GetFreq(e));
    }
  }
  // Treatments without observations leave the columns and the list; the record indices
  // follow the list.
  std::vector<bool> conservar(static_cast<std::size_t>(k));
  std::vector<int> nuevo(static_cast<std::size_t>(k), -1);
  int quedan = 0;
  for (int j = 1; j <= k; ++j)
    if ((conservar[static_cast<std::size_t>(j - 1)] = Data.GetCol(j).NumeroDeObservaciones() > 0))
      nuevo[static_cast<std::size_t>(j - 1)] = quedan++;
  for (int j = k; j >= 1; --j)
    if (!conservar[static_cast<std::size_t>(j - 1)]) {
      Data.DeleteColumn(j);
      Datay.DeleteColumn(j);
    }
  lista.Conservar(conservar);
  for (int i = 1; i <= Metodo->IndiceTrat.Count(); ++i) {
    const int t = Metodo->IndiceTrat.Getvalue(i);
    if (t >= 0 && t < k) Metodo->IndiceTrat.Setvalue(i, nuevo[static_cast<std::size_t>(t)]);
  }
  r.DropMissing();
  if (quedan >= 2) Metodo->Error = false;
}

void TKruskalWallis::doit() {
  long double N = 0, suma = 0;
  gl = 0;
  for (int j = 1; j <= Data.GetColumns(); ++j) {
    const TvectorReal& col = Data.GetCol(j);
    const double ni = col.NumeroDeObservaciones();
    if (ni <= 0) continue;
    const double Ri = col.suma();
    suma += static_cast<long double>(Ri) * Ri / ni;
    N += ni;
    ++gl;
  }
  nn = static_cast<int>(N);
  --gl;
  const double n = static_cast<double>(N);
  ek = static_cast<double>(suma * 12 / (N * (N + 1)) - 3 * (N + 1));
  long double empates = 0;
  for (int i = 1; i <= ties.Count(); ++i) {
    const long double t = ties.Getvalue(i);
    empates += t * t * t - t;
  }
  c = ties.Count() == 0 ? 1 : static_cast<double>(1 - empates / (N * N * N - N));
  // A constant variable leaves no spread to rank (C = 0), and a single treatment no
  // comparison: nothing is computed.
  if (gl < 1 || !(c > 0) || n < 2) {
    H = p = MissingValue;
    return;
  }
  H = ek / c;
  p = 1 - ChiSquareDFunction(H, gl, 0);
}

void TKruskalWallis::execute() {
  exacta = false;
  inicializar();
  doit();
  if (!EsValido(H)) return;
  TVectorEntero tamanos;
  int elementos = 0;
  for (int j = 1; j <= Data.GetColumns(); ++j) {
    tamanos.Setvalue(j, Data.GetCol(j).Count());
    elementos += Data.GetCol(j).Count();
  }
  // The enumerator assigns elements, so the exact road needs one observation per element.
  if (nn >= LimiteDeObservaciones || elementos != nn) return;
  TMuestrasPosibles pp;
  pp.o = &r;
  pp.r = &tamanos;
  pp.inicializar();
  const std::int64_t C = pp.Getconfiguraciones();
  if (C >= LimiteDeConfiguraciones) return;
  const TStatMatrix copia = Data;
  const double observado = H;
  const double umbral = observado - ToleranciaRelativa * std::fabs(observado);
  std::int64_t cuenta = 0;
  bool otra = true;
  while (otra) {
    otra = pp.next();
    int e = 1;
    for (int j = 1; j <= Data.GetColumns(); ++j) {
      TvectorReal& col = Data.GetCol(j);
      for (int i = 1; i <= col.Count(); ++i) col.Setvalue(i, pp.y.Getvalue(e++));
    }
    doit();
    if (H >= umbral) ++cuenta;
  }
  Data = copia;
  doit();
  p = static_cast<double>(cuenta) / static_cast<double>(C);
  exacta = true;
}

}  // namespace corvana

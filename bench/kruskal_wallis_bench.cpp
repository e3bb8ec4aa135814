// The Kruskal-Wallis test over 1,000,000 values in 10 treatments, beside R's
// kruskal.test(y, g) on the same data in the same run: the kernel alone (ranking, the
// statistic and the pairs with their letter list), and the whole run from the columns read by
// role to the finished result document with the pairs in a list. The values are a fixed
// integer sequence both sides compute alike, with ties.
#include <benchmark/benchmark.h>

#include <string>

#include "analysis/analysis_operator.h"
#include "bench/support/beside_r.h"
#include "bench/support/headless_table.h"
#include "bench/support/operator_roles.h"
#include "core/services/number_conversion.h"
#include "data/table/grid_column.h"
#include "stats/inference/kruskal_wallis.h"
#include "stats/inference/kruskal_wallis_comparisons.h"
#include "stats/inference/kruskal_wallis_run.h"

namespace {

using namespace corvana;

constexpr int kValores = 1000000;
constexpr int kTratamientos = 10;

double Valor(int i) {
  return static_cast<double>((static_cast<long long>(i) * 7919) % 100003) + i % 10;
}

void BM_KruskalWallis(benchmark::State& state) {
  TvectorReal y;
  for (int i = 1; i <= kValores; ++i) y.Setvalue(i, Valor(i));
  for (auto _ : state) {
    TOperGen op;
    for (int t = 0; t < kTratamientos; ++t) op.ListaTratamientos.Add("T" + std::to_string(t));
    op.IndiceTrat.dim(kValores);
    for (int i = 1; i <= kValores; ++i) op.IndiceTrat.Setvalue(i, i % kTratamientos);
    TKruskalWallis kw;
    kw.y = &y;
    kw.Metodo = &op;
    kw.execute();
    TStatMatrix lista;
    generarpresentacionenlista(kw.Data, kw.Datay, lista, MostrarEnListaKW::Medias, 0.05, kw.nn);
    benchmark::DoNotOptimize(kw.H);
    benchmark::DoNotOptimize(lista.GetColumns());
  }
  state.SetItemsProcessed(state.iterations() * kValores);
}

// Column 1 the treatment ("T0" ... "T9"), column 2 the value; built once, outside the timings.
banco::Tabla& TablaDeTratamientos() {
  static banco::Tabla t = [] {
    banco::Tabla b;
    TGrilla& tabla = *b.tabla;
    tabla.GrabarNroRegistros(kValores);
    tabla.AsignarColumna(1);
    tabla.AsignarColumna(2);
    tabla.LeerColumnas(1)->setTipoDato(tdCategoria);
    tabla.LeerColumnas(2)->setTipoDato(tdReal);
    tabla.LeerColumnas(2)->setDecimales(0);
    for (int i = 1; i <= kValores; ++i) {
      tabla.LeerColumnas(1)->SetString(i, "T" + std::to_string(i % kTratamientos));
      tabla.LeerColumnas(2)->SetString(i, RtlFormat::EscribirFijo(Valor(i), 0, '.'));
    }
    return b;
  }();
  return t;
}

void BM_PruebaDeKruskalWallis(benchmark::State& state) {
  TablaDeTratamientos();
  TOpcionesKruskalWallis opciones;
  opciones.comparaciones = ComparacionesKW::DeAPares;
  opciones.soloSiSignificativa = false;
  opciones.mostrarEnLista = MostrarEnListaKW::Medias;
  for (auto _ : state) {
    TOperGen op;
    op.setFuenteDatos(TablaDeTratamientos().tabla.get());
    banco::Rol(op, op.ListaX, 1);
    banco::Rol(op, op.ListaY, 2);
    op.SeleccionarRegistros();
    PruebaDeKruskalWallis(op, opciones);
    benchmark::DoNotOptimize(op.Resultado->Count());
  }
  state.SetItemsProcessed(state.iterations() * kValores);
}

const char* CodigoR = R"(
i <- 1:1000000
y <- as.numeric((i * 7919) %% 100003) + i %% 10
g <- i %% 10
t <- median(sapply(1:3, function(k) system.time(kruskal.test(y, g))[["user.self"]]))
cat(sprintf("R kruskal.test(y, g): %.3f s cpu (median of 3 runs)\n", t))
)";

}  // namespace

BENCHMARK(BM_KruskalWallis)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PruebaDeKruskalWallis)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return banco::CorrerJuntoAR(argc, argv, CodigoR); }

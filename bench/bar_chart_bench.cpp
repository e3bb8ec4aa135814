// A box plot and a bar chart with standard errors of 1,000,000 records in 10 groups through
// the chart builder: the values read by role, the groups identified, the series built and
// one drawing pass at 1600 x 1000 onto a headless surface. R draws the same pictures of the
// same data afterwards in the same run: png(f, 1600, 1000, type = "cairo"); boxplot(y ~ g);
// dev.off(), and a barplot of the tapply means with arrows for the standard errors.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "analysis/analysis_operator.h"
#include "bench/support/beside_r.h"
#include "bench/support/headless_table.h"
#include "bench/support/operator_roles.h"
#include "charts/bar_chart.h"
#include "charts/graph.h"
#include "core/services/number_conversion.h"
#include "data/table/grid_column.h"

namespace {

using namespace corvana;

constexpr int kFilas = 1000000;
const QSize kTamanio(1600, 1000);

// Column 1 the group "g0" .. "g9" (i mod 10), column 2 values with two decimals shifted by
// the group.
banco::Tabla& LaTabla() {
  static banco::Tabla t = [] {
    banco::Tabla b;
    TGrilla& tabla = *b.tabla;
    tabla.GrabarNroRegistros(kFilas);
    tabla.AsignarColumna(1);
    tabla.AsignarColumna(2);
    tabla.LeerColumnas(1)->setTipoDato(tdCategoria);
    tabla.LeerColumnas(2)->setTipoDato(tdReal);
    tabla.LeerColumnas(2)->setDecimales(2);
    for (std::int64_t i = 1; i <= kFilas; ++i) {
      const double x =
          static_cast<double>((i * 7919) % 1000003) / 100 + static_cast<double>(i % 10);
      tabla.LeerColumnas(1)->SetString(static_cast<int>(i), "g" + std::to_string(i % 10));
      tabla.LeerColumnas(2)->SetString(static_cast<int>(i), RtlFormat::EscribirFijo(x, 2, '.'));
    }
    return b;
  }();
  return t;
}

void Corrida(benchmark::State& state, int tipo, int subtipo) {
  TOperGen op;
  op.setFuenteDatos(LaTabla().tabla.get());  // built once, outside the timing
  banco::Rol(op, op.ListaY, 2);
  banco::Rol(op, op.ListaX, 1);
  op.SeleccionarRegistros();
  std::size_t items = 0;
  for (auto _ : state) {
    LienzoSinVentana lienzo(kTamanio);
    auto grafico = std::make_unique<TGrafico>();
    grafico->ElLienzo = &lienzo;
    grafico->Setundoactivo(false);
    TBarChart b;
    b.Metodo = &op;
    b.UnGrafico = grafico.get();
    b.Tipo = tipo;
    b.Subtipo = subtipo;
    b.ErrorTipo = 1;
    b.execute();
    grafico->Show();
    items = static_cast<std::size_t>(grafico->getSerie(0)->Count());
    if (lienzo.Imagen().size() != kTamanio) state.SkipWithError("no picture");
    // The graph's release is not part of the work.
    state.PauseTiming();
    grafico.reset();
    state.ResumeTiming();
  }
  if (items != 10) state.SkipWithError("not 10 groups");
  state.SetItemsProcessed(state.iterations() * kFilas);
}

void BM_Cajas(benchmark::State& s) { Corrida(s, 1, -1); }
void BM_BarrasConErrorEstandar(benchmark::State& s) { Corrida(s, 0, 0); }
BENCHMARK(BM_Cajas)->Name("BM_Cajas1000000En10Grupos")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarrasConErrorEstandar)
    ->Name("BM_BarrasConErrorEstandar1000000En10Grupos")
    ->Unit(benchmark::kMillisecond);

constexpr const char* kCodigoR = R"(
i <- 1:1e6
y <- round(((i * 7919) %% 1000003) / 100 + i %% 10, 2)
g <- factor(paste0("g", i %% 10), levels = paste0("g", c(1:9, 0)))
f <- tempfile(fileext = ".png")
medir <- function(nombre, veces, dibujo) {
  t <- system.time(for (r in 1:veces) {
    png(f, 1600, 1000, type = "cairo"); dibujo(); dev.off()
  })[["elapsed"]] / veces
  cat(sprintf("R %-58s %9.2f ms (mean of %d runs)\n", nombre, 1000 * t, veces))
}
medir("boxplot(y ~ g), 1,000,000 values in 10 groups", 3, function() boxplot(y ~ g))
medir("barplot of tapply means + arrows of the standard errors", 3, function() {
  m <- tapply(y, g, mean)
  e <- tapply(y, g, function(x) sd(x) / sqrt(length(x)))
  x <- barplot(m, ylim = c(0, max(m + e)))
  arrows(x, m, x, m + e, angle = 90, length = 0.05)
})
unlink(f)
)";

}  // namespace

int main(int argc, char** argv) { return banco::CorrerJuntoAR(argc, argv, kCodigoR); }

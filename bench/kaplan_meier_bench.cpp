// Kaplan-Meier survival curves over 1,000,000 records in two groups (integer times, 80 %
// deaths), beside R's survfit and survdiff on the same data in the same run: the survival
// table and the log-rank test from the columns read by role to the finished result document,
// and, apart, the building of the graph of the curves.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "analysis/analysis_operator.h"
#include "bench/support/beside_r.h"
#include "bench/support/headless_table.h"
#include "bench/support/operator_roles.h"
#include "charts/graph_collection.h"
#include "data/table/grid_column.h"
#include "stats/inference/kaplan_meier.h"
#include "stats/inference/kaplan_meier_run.h"

namespace {

using namespace corvana;

constexpr int kRegistros = 1000000;

// The same formulas as the R code below: group by parity, times 1 to 365 (the second group
// a little longer), a death unless the scramble's last digit is 8 or 9.
int Tiempo(std::int64_t i) {
  return static_cast<int>((i * 7919) % 100003 % 365) + 1 + (i % 2 == 0 ? 20 : 0);
}
int Codigo(std::int64_t i) { return (i * 104729) % 10 < 8 ? 1 : 2; }

// Column 1 the group, 2 the time, 3 the code; built once, outside the timings.
banco::Tabla& TablaDeSobrevida() {
  static banco::Tabla t = [] {
    banco::Tabla b;
    TGrilla& tabla = *b.tabla;
    tabla.GrabarNroRegistros(kRegistros);
    for (int j = 1; j <= 3; ++j) tabla.AsignarColumna(j);
    tabla.LeerColumnas(1)->setTipoDato(tdCategoria);
    tabla.LeerColumnas(2)->setTipoDato(tdEntero);
    tabla.LeerColumnas(3)->setTipoDato(tdEntero);
    for (std::int64_t i = 1; i <= kRegistros; ++i) {
      const int r = static_cast<int>(i);
      tabla.LeerColumnas(1)->SetString(r, i % 2 == 0 ? "b" : "a");
      tabla.LeerColumnas(2)->SetString(r, std::to_string(Tiempo(i)));
      tabla.LeerColumnas(3)->SetString(r, std::to_string(Codigo(i)));
    }
    return b;
  }();
  return t;
}

void Roles(TOperGen& op) {
  op.setFuenteDatos(TablaDeSobrevida().tabla.get());
  banco::Rol(op, op.ListaX, 1);
  banco::Rol(op, op.ListaY, 2);
  banco::Rol(op, op.ListaZ, 3);
  op.SeleccionarRegistros();
}

void BM_TablaYLogRank(benchmark::State& state) {
  TablaDeSobrevida();
  for (auto _ : state) {
    TOperGen op;
    Roles(op);
    SobrevidaDeKaplanMeier(op, nullptr);
    benchmark::DoNotOptimize(op.Resultado->Count());
  }
  state.SetItemsProcessed(state.iterations() * kRegistros);
}

void BM_GraficoDeLasCurvas(benchmark::State& state) {
  TOperGen op;
  Roles(op);
  op.IdentificarTratamientosyGenerarIndices();
  TKaplanMeier km;
  km.Metodo = &op;
  km.datos.dim(0, 4);
  for (int i = 1; i <= op.RegistrosDe.Count(); ++i) {
    const int g = op.IndiceTrat.Getvalue(i);
    TvectorReal& t = km.datos.GetCol(2 * g + 1);
    TvectorReal& c = km.datos.GetCol(2 * g + 2);
    t.Setvalue(t.Count() + 1, op.LeerDatosY(i, 1));
    c.Setvalue(c.Count() + 1, op.LeerDatosZ(i, 1));
  }
  km.execute();
  for (auto _ : state) {
    TGraficos graficos;
    km.Graficos = &graficos;
    km.show();
    benchmark::DoNotOptimize(graficos.Count());
  }
}

const char* CodigoR = R"(
suppressPackageStartupMessages(library(survival))
i <- 1:1000000
b <- i %% 2 == 0
t <- ((i * 7919) %% 100003) %% 365 + 1 + ifelse(b, 20, 0)
codigo <- ifelse((i * 104729) %% 10 < 8, 1, 2)
g <- ifelse(b, "b", "a")
medir <- function(expr) { x <- system.time(expr); x[["user.self"]] + x[["sys.self"]] }
s <- median(sapply(1:3, function(k) medir({
  f <- summary(survfit(Surv(t, codigo == 1) ~ g))
  d <- survdiff(Surv(t, codigo == 1) ~ g)
})))
cat(sprintf("R survfit + survdiff: %.3f s cpu (median of 3 runs)\n", s))
)";

}  // namespace

BENCHMARK(BM_TablaYLogRank)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraficoDeLasCurvas)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return banco::CorrerJuntoAR(argc, argv, CodigoR); }

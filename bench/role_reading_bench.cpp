// Reading a column of 1,000,000 cells by role, as every analysis starts: selecting the
// records, and the values of a Y variable read into the vector the analysis works on, case
// by case and in one pass over the column. Every read parses the cells' texts again (the table
// keeps no numbers), so each iteration costs what the first read of a run costs. R converts the
// same texts with as.numeric in the same run.
#include <benchmark/benchmark.h>

#include "analysis/analysis_operator.h"
#include "bench/support/beside_r.h"
#include "bench/support/operator_roles.h"
#include "bench/support/two_group_table.h"

namespace {

using namespace corvana;

using banco::kFilasDeDosGrupos;

void Operador(TOperGen& op) {
  op.setFuenteDatos(banco::TablaDeDosGrupos().tabla.get());
  banco::Rol(op, op.ListaY, 2);
}

void BM_SeleccionarRegistros(benchmark::State& state) {
  banco::TablaDeDosGrupos();
  TOperGen op;
  Operador(op);
  for (auto _ : state) {
    op.SeleccionarRegistros();
    benchmark::DoNotOptimize(op.RegistrosDe.Count());
  }
  state.SetItemsProcessed(state.iterations() * kFilasDeDosGrupos);
}

void BM_LeerDatosYPorCaso(benchmark::State& state) {
  banco::TablaDeDosGrupos();
  TOperGen op;
  Operador(op);
  op.SeleccionarRegistros();
  const int n = op.RegistrosDe.Count();
  for (auto _ : state) {
    TvectorReal v;
    v.dim(n);
    for (int i = 1; i <= n; ++i) v.Setvalue(i, op.LeerDatosY(i, 1));
    benchmark::DoNotOptimize(v.Getvalue(n));
  }
  state.SetItemsProcessed(state.iterations() * kFilasDeDosGrupos);
}

void BM_ColumnaY(benchmark::State& state) {
  banco::TablaDeDosGrupos();
  TOperGen op;
  Operador(op);
  op.SeleccionarRegistros();
  for (auto _ : state) {
    const TvectorReal v = op.ColumnaY(1);
    benchmark::DoNotOptimize(v.Getvalue(v.Count()));
  }
  state.SetItemsProcessed(state.iterations() * kFilasDeDosGrupos);
}

const std::string CodigoR = std::string(banco::CodigoRDeDosGrupos) + R"(
textos <- sprintf("%.2f", x)
t <- median(sapply(1:5, function(k) medir(as.numeric(textos))))
cat(sprintf("R as.numeric of the 1,000,000 texts: %.3f s cpu (median of 5 runs)\n", t))
)";

}  // namespace

BENCHMARK(BM_SeleccionarRegistros)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeerDatosYPorCaso)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColumnaY)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return banco::CorrerJuntoAR(argc, argv, CodigoR.c_str()); }

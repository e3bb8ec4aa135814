// The analysis of variance of many responses summarised as a p-value table: 10,000
// responses on 60 rows (A with 4 levels by B with 3, 5 replicates), model A, B, A*B, "Sólo
// generar tabla resumen con p-valores", from the run up to the finished table. R times aov
// with the 10,000-column response matrix and its summary (one table per response) in the
// same run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "analysis/analysis_operator.h"
#include "bench/support/deterministic_values.h"
#include "bench/support/beside_r.h"
#include "bench/support/headless_main_window.h"
#include "bench/support/headless_table.h"
#include "bench/support/operator_roles.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "data/table/grid_column.h"
#include "stats/models/anova_pvalue_table.h"
#include "stats/models/anova_run.h"

namespace {

using namespace corvana;

constexpr int kFilas = 60;
constexpr int kRespuestas = 10000;

// Deterministic values in [0, 1) from the row and column, as the R code below makes them.
using banco::ValorDeterminista;

banco::Tabla& TablaDeRespuestas() {
  static banco::Tabla t = [] {
    banco::Tabla b;
    TGrilla& tabla = *b.tabla;
    tabla.GrabarNroRegistros(kFilas);
    for (int j = 1; j <= kRespuestas + 2; ++j) tabla.AsignarColumna(j);
    tabla.LeerColumnas(1)->setTipoDato(tdCategoria);
    tabla.LeerColumnas(2)->setTipoDato(tdCategoria);
    tabla.GrabarEtiqueta(1, "A");
    tabla.GrabarEtiqueta(2, "B");
    for (int i = 1; i <= kFilas; ++i) {
      // Row i: A = 1 + (i - 1) / 15, B = 1 + ((i - 1) / 5) % 3.
      tabla.LeerColumnas(1)->SetString(i, "a" + std::to_string(1 + (i - 1) / 15));
      tabla.LeerColumnas(2)->SetString(i, "b" + std::to_string(1 + ((i - 1) / 5) % 3));
    }
    for (int j = 3; j <= kRespuestas + 2; ++j) {
      TColumnaGrilla& c = *tabla.LeerColumnas(j);
      c.setTipoDato(tdReal);
      c.setDecimales(4);
      tabla.GrabarEtiqueta(j, "y" + std::to_string(j - 2));
      for (int i = 1; i <= kFilas; ++i)
        c.SetString(i, RtlFormat::EscribirFijo(10 * ValorDeterminista(i, j - 2), 4, '.'));
    }
    return b;
  }();
  return t;
}

void BM_AnavaTablaDePvalores(benchmark::State& state) {
  TGrilla& datos = *TablaDeRespuestas().tabla;  // made once, outside the timing
  banco::VentanaPrincipalSinVentanas principal;
  InstalarCorvaMainForm(&principal);
  for (auto _ : state) {
    TOperGen op;
    op.setFuenteDatos(&datos);
    banco::Rol(op, op.ListaX, 1);
    banco::Rol(op, op.ListaX, 2);
    for (int j = 3; j <= kRespuestas + 2; ++j) banco::Rol(op, op.ListaY, j);
    op.SeleccionarRegistros();
    op.Resultado = std::make_unique<TResultado>();
    TAnava anava;
    anava.opciones.Memo1 = {"A", "B", "A*B"};
    anava.opciones.cbPvalue = true;
    anava.MetodoAlgoritmo(op);
    GenerarTabladePvalores(anava.ListaPvalues, {}, anava.TerminosDelModelo);
    if (lastdata == nullptr || lastdata->LeerNroRegistros() != kRespuestas)
      state.SkipWithError("no p-value table");
  }
  InstalarCorvaMainForm(nullptr);
  lastdata = nullptr;
  state.SetItemsProcessed(state.iterations() * kRespuestas);
}

const char* const CodigoR = R"(
valor <- function(i, j) ((i * 7919 + j * 104729) %% 1000003) / 1000003
i <- 1:60
a <- factor(paste0("a", 1 + (i - 1) %/% 15)); b <- factor(paste0("b", 1 + ((i - 1) %/% 5) %% 3))
Y <- round(10 * outer(i, 1:10000, valor), 4)
t <- system.time({ ajuste <- aov(Y ~ a * b); tablas <- summary(ajuste) })
cat(sprintf("R aov(Y ~ a * b) + summary, 10,000 responses x 60 rows: %.2f s cpu, %.2f s wall\n",
            t[["user.self"]] + t[["sys.self"]], t[["elapsed"]]))
)";

}  // namespace

BENCHMARK(BM_AnavaTablaDePvalores)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) { return banco::CorrerJuntoAR(argc, argv, CodigoR); }

// The diversity tree on 2,000 sampling units of 200 species in 20 groups of 100 (classified by
// group and unit), B = 1,000, all nine indices with normal, percentile and BCa limits: the
// root and every group resampled by units, each jackknifed for BCa. R's Shannon index alone
// on the bootstrap samples of each group (bench/diversity_bootstrap_bench.R) is timed after it
// in the same run.
#include <benchmark/benchmark.h>

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QListWidget>
#include <cmath>
#include <memory>
#include <string>

#include "analysis/analysis_operator.h"
#include "bench/support/beside_r.h"
#include "bench/support/deterministic_values.h"
#include "bench/support/headless_table.h"
#include "bench/support/operator_roles.h"
#include "core/platform/platform_random.h"
#include "data/table/grid_column.h"
#include "stats/ecology/diversity_run.h"
#include "stats/ecology/diversity_tree.h"
#include "stats/multivariate/ui/measure_controls_qt.h"

namespace {

using namespace corvana;

constexpr int kUnidades = 2000;
constexpr int kEspecies = 200;

// Counts 0 to 9, many of them 0, as the R code makes them.
banco::Tabla& TablaDeAbundancias() {
  static banco::Tabla t = [] {
    banco::Tabla b;
    TGrilla& tabla = *b.tabla;
    tabla.GrabarNroRegistros(kUnidades);
    for (int j = 1; j <= kEspecies + 2; ++j) tabla.AsignarColumna(j);
    tabla.LeerColumnas(1)->setTipoDato(tdCategoria);
    tabla.LeerColumnas(2)->setTipoDato(tdEntero);
    tabla.GrabarEtiqueta(1, "grupo");
    tabla.GrabarEtiqueta(2, "unidad");
    for (int i = 1; i <= kUnidades; ++i) {
      tabla.LeerColumnas(1)->SetString(i, "g" + std::to_string(1 + (i - 1) / 100));
      tabla.LeerColumnas(2)->SetString(i, std::to_string(i));
    }
    for (int j = 3; j <= kEspecies + 2; ++j) {
      TColumnaGrilla& c = *tabla.LeerColumnas(j);
      c.setTipoDato(tdEntero);
      tabla.GrabarEtiqueta(j, "sp" + std::to_string(j - 2));
      for (int i = 1; i <= kUnidades; ++i) {
        const double v = banco::ValorDeterminista(i, j - 2);
        c.SetString(i, std::to_string(static_cast<int>(std::floor(10 * v * v))));
      }
    }
    return b;
  }();
  return t;
}

void BM_DiversidadConBCa(benchmark::State& state) {
  TGrilla& datos = *TablaDeAbundancias().tabla;  // made once, outside the timing
  QListWidget lista;
  QGroupBox grupo;
  for (auto _ : state) {
    TOperGen op;
    op.setFuenteDatos(&datos);
    banco::Rol(op, op.ListaX, 1);
    banco::Rol(op, op.ListaX, 2);
    for (int j = 3; j <= kEspecies + 2; ++j) banco::Rol(op, op.ListaY, j);
    op.SeleccionarRegistros();
    op.Resultado = std::make_unique<TResultado>();
    TArbolDiversidad arbol(&op, new GrupoDeOpcionesQt(&grupo), new ListaDeVerificacionQt(&lista));
    for (int i = 0; i < lista.count(); ++i) lista.item(i)->setCheckState(Qt::Checked);
    TOpcionesDiversidad opciones;
    opciones.ciclosBootstrap = 1000;
    opciones.bootstrapParaCasos = false;
    PlatformRandom::FijarSemilla(1);
    MedidasDeDiversidad(arbol, opciones);
    benchmark::DoNotOptimize(arbol.NodoRaiz->Estimaciones.Getvalue(1, 3));
  }
  state.SetItemsProcessed(state.iterations() * 21 * 1000);
}
BENCHMARK(BM_DiversidadConBCa)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  return banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                              [] { return QStringList{CORVANA_DIVERSITY_BOOTSTRAP_BENCH_R}; });
}

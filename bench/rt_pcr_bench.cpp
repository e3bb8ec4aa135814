// The real-time PCR comparison on 20 conditions of 6 biological replicates with 3 technical
// replicates of each gene, B = 5,000 reallocations per pair under "Aleatorio": the 190
// pairs' randomisation tests and the bootstrap errors of the 380 ordered pairs, without the
// charts. The R replay of the same computation (tests/stats/genomics/against_r/rt_pcr_replay.R)
// is timed after it on the same data in the same run.
#include <benchmark/benchmark.h>

#include <QtCore/QDir>
#include <QtCore/QStringList>
#include <fstream>
#include <memory>
#include <string>

#include "analysis/analysis_operator.h"
#include "analysis/result_document.h"
#include "bench/support/beside_r.h"
#include "bench/support/deterministic_values.h"
#include "bench/support/headless_table.h"
#include "bench/support/operator_roles.h"
#include "data/table/grid_column.h"
#include "stats/genomics/rt_pcr_comparison.h"

namespace {

using namespace corvana;

constexpr int kCondiciones = 20;
constexpr int kBiologicas = 6;
constexpr int kTecnicas = 3;
constexpr int kCiclos = 5000;
constexpr int kRegistros = kCondiciones * kBiologicas;
constexpr double kET = 1.9, kER = 1.85;

// Cq of record i at column j: the target drifting with the condition, the reference steady.
double Cq(int i, int j) {
  const int condicion = (i - 1) / kBiologicas;
  const double base = j <= kTecnicas ? 22 + 0.15 * condicion : 18;
  return base + banco::ValorDeterminista(i, j);
}

std::string ArchivoDeDatos() { return QDir::tempPath().toStdString() + "/rt_pcr_bench.tsv"; }

banco::Tabla& TablaDeCiclos() {
  static banco::Tabla t = [] {
    banco::Tabla b;
    TGrilla& tabla = *b.tabla;
    tabla.GrabarNroRegistros(kRegistros);
    for (int j = 1; j <= 1 + 2 * kTecnicas; ++j) tabla.AsignarColumna(j);
    tabla.LeerColumnas(1)->setTipoDato(tdCategoria);
    tabla.GrabarEtiqueta(1, "trat");
    std::ofstream datos(ArchivoDeDatos());
    datos.precision(17);
    datos << "cond\tet\ter\tt1\tt2\tt3\tq1\tq2\tq3\n";
    for (int i = 1; i <= kRegistros; ++i) {
      const int condicion = 1 + (i - 1) / kBiologicas;
      tabla.LeerColumnas(1)->SetString(i, "c" + std::to_string(100 + condicion));
      datos << condicion << '\t' << kET << '\t' << kER;
      for (int j = 1; j <= 2 * kTecnicas; ++j) {
        datos << '\t' << Cq(i, j);
        tabla.LeerColumnas(j + 1)->SetString(i, std::to_string(Cq(i, j)));
      }
      datos << '\n';
    }
    for (int j = 2; j <= 1 + 2 * kTecnicas; ++j) {
      tabla.LeerColumnas(j)->setTipoDato(tdReal);
      tabla.GrabarEtiqueta(
          j, (j <= 1 + kTecnicas ? "t" : "q") + std::to_string((j - 2) % kTecnicas + 1));
    }
    return b;
  }();
  return t;
}

void BM_ComparacionRTPCR(benchmark::State& state) {
  TGrilla& datos = *TablaDeCiclos().tabla;  // made once, outside the timing
  for (auto _ : state) {
    TOperGen op;
    op.setFuenteDatos(&datos);
    banco::Rol(op, op.ListaX, 1);
    for (int j = 2; j <= 1 + kTecnicas; ++j) banco::Rol(op, op.ListaY, j);
    for (int j = 2 + kTecnicas; j <= 1 + 2 * kTecnicas; ++j) banco::Rol(op, op.ListaZ, j);
    op.SeleccionarRegistros();
    op.Resultado = std::make_unique<TResultado>();
    TOpcionesRTPCR opciones;
    opciones.etarget = kET;
    opciones.ERef = kER;
    opciones.ciclos = kCiclos;
    opciones.tiporemuestreosubmuestras = rsAleatorio;
    CompararExpresionRelativaRTPCR(op, opciones, nullptr);
    benchmark::DoNotOptimize(op.Resultado->Count());
  }
  state.SetItemsProcessed(state.iterations() * kCondiciones * (kCondiciones - 1) / 2 * kCiclos);
}
BENCHMARK(BM_ComparacionRTPCR)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  return banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])", [] {
    return QStringList{CORVANA_RT_PCR_BENCH_R, QString::fromStdString(ArchivoDeDatos()),
                       QString::number(kCiclos), QString::number(rsAleatorio)};
  });
}

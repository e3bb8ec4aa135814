// The case selector's run on a 1,000,000-row table: "[Sexo] .AND. ([Peso])" with Sexo's
// categories M and F checked and "Entre..." 2 and 5 for Peso, as "Aceptar" hands it over
// (every row evaluated, then its flag written, the grid hidden meanwhile, the status line
// refreshed once). R's d$sexo %in% c("M", "F") & d$peso > 2 & d$peso < 5 on data of the same
// kind (bench/case_selection_bench.R) is timed after it in the same run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/support/beside_r.h"
#include "bench/support/headless_table.h"
#include "core/services/number_conversion.h"
#include "core/ui_services.h"
#include "data/table/grid_column.h"
#include "datamgmt/case_selection_expression.h"
#include "datamgmt/case_selection_run.h"

namespace {

using namespace corvana;

constexpr int kFilasSeleccionadas = 1000000;

// The message of each run goes nowhere.
class UiCallada final : public UiServices {
 public:
  void Mensaje(TipoMensaje, const std::string&) override {}
  Respuesta PreguntarSiNo(const std::string&) override { return Respuesta::No; }
  Respuesta PreguntarSiNoCancelar(const std::string&) override { return Respuesta::Cancelar; }
  void CursorOcupado(bool) override {}
  std::optional<std::string> PedirArchivo(const PedidoDeArchivo&) override { return std::nullopt; }
  std::unique_ptr<ProgressView> CrearProgreso() override { return nullptr; }
};

// Sexo: M, F or X; Peso 0 to 8 with every hundredth one missing; from a fixed seed.
struct TablaDeSeleccion : banco::Tabla {
  TablaDeSeleccion() {
    TGrilla& g = *tabla;
    g.GrabarNroRegistros(kFilasSeleccionadas);
    g.AsignarColumna(1);
    g.AsignarColumna(2);
    g.LeerColumnas(1)->setTipoDato(tdCategoria);
    g.LeerColumnas(2)->setTipoDato(tdReal);
    g.GrabarEtiqueta(1, "Sexo");
    g.GrabarEtiqueta(2, "Peso");
    const char* sexos[] = {"M", "F", "X"};
    std::uint32_t semilla = 2024;
    for (int i = 1; i <= kFilasSeleccionadas; ++i) {
      semilla = semilla * 134775813u + 1;
      g.LeerColumnas(1)->SetString(i, sexos[(semilla >> 8) % 3]);
      semilla = semilla * 134775813u + 1;
      const double x = (semilla >> 8) / 2097152.0;  // 0 to 8
      g.LeerColumnas(2)->SetString(i, i % 100 == 0 ? "" : RtlFormat::EscribirFijo(x, 2, '.'));
    }
  }
};

void BM_SeleccionarCasos(benchmark::State& state) {
  UiCallada ui;
  InstalarUi(&ui);
  TablaDeSeleccion t;
  const std::vector<VariableDeSeleccion> variables = {{"Sexo", tdCategoria, 1, {"M", "F"}},
                                                      {"Peso", tdReal, 2, {}}};
  std::string sinCriterio;
  OpcionesDeSeleccionDeCasos o;
  o.expresion = ExpresionParaEvaluar(
      *ExpandirMarcadores("[Sexo] .AND. ([Peso])",
                          {{"Sexo", tdCategoria, std::nullopt},
                           {"Peso", tdReal, CriterioEnX(CriterioEntre, "2", "5", "")}},
                          sinCriterio));
  TSeleccionDeCasos seleccion;
  int activas = 0;
  for (auto _ : state) activas = seleccion.Aplicar(*t.tabla, variables, o);
  InstalarUi(nullptr);
  state.counters["activas"] = activas;
  state.SetItemsProcessed(state.iterations() * kFilasSeleccionadas);
}
BENCHMARK(BM_SeleccionarCasos)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                              [] { return QStringList{CORVANA_CASE_SELECTION_BENCH_R}; });
}

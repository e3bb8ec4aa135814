// An analysis run split by one by-variable: 100,000 records in 200 partitions, the algorithm
// only counting the records it receives, so the time is the frame's selection of each
// partition's records.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "analysis/variable_selector.h"
#include "data/table/grilla.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"

namespace {

using namespace corvana;

// Drives a split run through the selector's own steps: reset, select the variable labelled
// Parcela, pass it to the By role, then execute. The table is filled once before the loop, while
// every iteration makes a new selector and operator, so their setup is timed too. Algoritmo only
// adds up the record counts it is given.
constexpr int kFilas = 100000;
constexpr int kParticiones = 200;

class SelectorAceptado final : public TSelvar {
 public:
  // Answers accept at once, so no user is needed.
  int Mostrar() override { return ResultadoAceptar; }
};

void BM_CorridaPorParticiones(benchmark::State& state) {
  prueba::VentanaPrincipalDePrueba ventana;
  prueba::TablaDePrueba tabla{2, kFilas};
  lastdata = tabla.tabla.get();
  tabla->GrabarEtiqueta(1, "Parcela");
  std::vector<std::string> valores;
  // Values run from 0 to 199, 500 rows each and never adjacent: rows 1, 201, 401 and so on hold 1.
  for (int i = 1; i <= kFilas; ++i) valores.push_back(std::to_string(i % kParticiones));
  prueba::LlenarColumna(*tabla, 1, tdEntero, valores);
  for (auto _ : state) {
    SelectorAceptado s;
    TOperGen op;
    op.setFuenteDatos(tabla.tabla.get());
    op.SetSelector(&s);
    int recibidos = 0;
    op.Algoritmo = [&](TOperGen& o) { recibidos += o.RegistrosDe.Count(); };
    s.BtnResetClick();
    for (int i = 0; i < s.ListaVar.count(); ++i)
      s.ListaVar.Setselected(i, s.ListaVar.Texto(i) == "Parcela");
    s.ClickEnListaVar();
    s.Pasar(TCajaDeRol::By);
    op.Ejecutar();
    benchmark::DoNotOptimize(recibidos);
  }
  // The global must not outlive the local table it points to.
  lastdata = nullptr;
  state.SetItemsProcessed(state.iterations() * kFilas);
}

}  // namespace

BENCHMARK(BM_CorridaPorParticiones)->Unit(benchmark::kMillisecond);

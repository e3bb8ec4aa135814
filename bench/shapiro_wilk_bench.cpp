// The simulated p-value of the modified Shapiro-Wilk test at n = 5,000: one block of 1000
// samples (a sample whose W lies below every simulated one stops after the first block), and
// the whole run on a normal sample with the number of blocks it needs, beside R's
// replicate(1000, sort(rnorm(5000))) in the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "bench/support/beside_r.h"
#include "core/numeric/random_generator.h"
#include "core/ui_services.h"
#include "stats/models/modified_shapiro_wilk.h"

namespace {

using namespace corvana;

constexpr int kTamano = 5000;

// Counts the captions of the progress window: one at the start and one per block.
class ContadorDeBloques final : public UiServices {
 public:
  class Vista final : public ProgressView {
   public:
    explicit Vista(int& titulos) : titulos_(titulos) {}
    void Mostrar() override {}
    void Ocultar() override {}
    void FijarTitulo(const std::string&) override { ++titulos_; }
    void FijarRango(int, int, int) override {}
    void FijarPosicion(int, int) override {}
    void FijarAltura(int) override {}
    void ProcesarEventos() override {}
    void Repintar() override {}

   private:
    int& titulos_;
  };
  void Mensaje(TipoMensaje, const std::string&) override {}
  Respuesta PreguntarSiNo(const std::string&) override { return Respuesta::No; }
  Respuesta PreguntarSiNoCancelar(const std::string&) override { return Respuesta::Cancelar; }
  void CursorOcupado(bool) override {}
  std::optional<std::string> PedirArchivo(const PedidoDeArchivo&) override { return std::nullopt; }
  std::unique_ptr<ProgressView> CrearProgreso() override {
    return std::make_unique<Vista>(titulos);
  }
  int titulos = 0;
};

void BM_UnBloque(benchmark::State& state) {
  for (auto _ : state) {
    TvectorReal x;
    for (int i = 1; i <= kTamano; ++i) x.Setvalue(i, i % 2);
    TShapiroWilksModificado sw;
    sw.y = &x;
    sw.execute();
    benchmark::DoNotOptimize(sw.P);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}

void BM_MuestraNormal(benchmark::State& state) {
  ContadorDeBloques contador;
  InstalarUi(&contador);
  TRandGen g;
  g.SetRandSeed(20261215);
  double P = 0;
  for (auto _ : state) {
    TvectorReal x;
    for (int i = 1; i <= kTamano; ++i) x.Setvalue(i, g.GetZRandNum(0, 1));
    contador.titulos = 0;
    TShapiroWilksModificado sw;
    sw.y = &x;
    sw.execute();
    P = sw.P;
  }
  InstalarUi(nullptr);
  state.counters["bloques"] = contador.titulos - 1;
  state.counters["P"] = P;
}

const char* CodigoR = R"(
set.seed(1)
t <- median(sapply(1:3, function(k) system.time(replicate(1000, sort(rnorm(5000))))[["user.self"]]))
cat(sprintf("R replicate(1000, sort(rnorm(5000))): %.3f s cpu (median of 3 runs)\n", t))
)";

}  // namespace

BENCHMARK(BM_UnBloque)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MuestraNormal)->Unit(benchmark::kSecond)->Iterations(1);

int main(int argc, char** argv) { return banco::CorrerJuntoAR(argc, argv, CodigoR); }

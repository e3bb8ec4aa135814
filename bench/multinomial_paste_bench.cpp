// The paste of a 10,000-line text of two columns into the multinomial goodness-of-fit
// calculator: the field splitting alone, and the whole paste into a fresh form (its grid
// grows from 100 classes to 10,000) with the reading that follows.
#include <benchmark/benchmark.h>

#include <QtWidgets/QTableWidget>
#include <string>

#include "core/platform/system_clipboard.h"
#include "stats/models/multinomial_goodness_of_fit.h"
#include "stats/models/ui/multinomial_goodness_of_fit_dialog.h"

namespace {

using namespace corvana;

constexpr int kLineas = 10000;

std::string Texto() {
  std::string t;
  for (int i = 1; i <= kLineas; ++i) t += std::to_string(i % 97) + "\t0.0001\r\n";
  return t;
}

// A clipboard holding a fixed text, so the desktop's is never touched.
class PortapapelesFijo final : public PortapapelesDelSistema {
 public:
  explicit PortapapelesFijo(std::string t) : texto_(std::move(t)) { InstalarPortapapeles(this); }
  ~PortapapelesFijo() override { InstalarPortapapeles(nullptr); }
  void OfrecerTexto(std::function<std::string()>) override {}
  void PonerTexto(const std::string&) override {}
  bool TieneTexto() const override { return true; }
  std::string LeerTexto() const override { return texto_; }
  void Vaciar() override {}
  void PonerDatosConImagen(const std::string&, const std::string&, const QImage&) override {}

 private:
  std::string texto_;
};

void BM_CamposDelTextoPegado(benchmark::State& state) {
  const std::string t = Texto();
  for (auto _ : state) benchmark::DoNotOptimize(CeldasDelTextoPegado(t, 1, 1, 3));
}
BENCHMARK(BM_CamposDelTextoPegado)->Unit(benchmark::kMillisecond);

void BM_PegarEnElFormulario(benchmark::State& state) {
  PortapapelesFijo portapapeles(Texto());
  for (auto _ : state) {
    state.PauseTiming();
    auto d = std::make_unique<TFPruebaMultinomialDialog>();
    d->SGrid->setCurrentCell(1, 1);
    state.ResumeTiming();
    d->EditPaste1Execute();
    benchmark::DoNotOptimize(d->SumaO);
    state.PauseTiming();
    d.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PegarEnElFormulario)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

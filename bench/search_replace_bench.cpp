// Search and replace over a 1,000,000-row categorical column: a whole-cell replacement
// (trimmed, upper case) and an inside-cell one, beside R's
//   x[toupper(trimws(x)) == "A"] <- "B"   and   gsub("ab", "x", x, fixed = TRUE)
// on a vector of the same texts, timed by Rscript in the same run.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "bench/support/beside_r.h"
#include "bench/support/headless_table.h"
#include "data/table/grid_column.h"
#include "data/window/search_replace.h"

namespace {

using namespace corvana;

constexpr int kFilas = 1000000;
// Cell i holds kTextos[i % 6], as R's rep_len does.
constexpr std::array<const char*, 6> kTextos{"a", " A ", "abab", "b", "cab", "xyz"};

// The dialog as the user leaves it: OK once, with the options given.
class Dialogo final : public DialogoBuscarReemplazar {
 public:
  explicit Dialogo(OpcionesDeBusqueda o) : opciones_(std::move(o)) {}
  int ShowModal() override { return ResultadoOK; }
  OpcionesDeBusqueda Opciones() const override { return opciones_; }
  void FijarTexto(Campo, const std::string&) override {}

 private:
  OpcionesDeBusqueda opciones_;
};

void Llenar(TGrilla& t) {
  TColumnaGrilla* c = t.LeerColumnas(1);
  c->setTipoDato(tdCategoria);
  for (int i = 1; i <= kFilas; ++i) c->SetString(i, kTextos[static_cast<std::size_t>(i % 6)]);
  c->setcategoriasmodificadas(true);
}

void Reemplazar(benchmark::State& state, const OpcionesDeBusqueda& opciones) {
  banco::Tabla t;
  t.tabla->GrabarNroRegistros(kFilas);
  t.tabla->AsignarColumna(1);
  for (auto _ : state) {
    state.PauseTiming();
    Llenar(*t.tabla);
    t.tabla->Setselection({1, 1, 1, kFilas});
    Dialogo dialogo(opciones);
    state.ResumeTiming();
    ItemBuscar1Click(*t.tabla, dialogo, {});
  }
  state.SetItemsProcessed(state.iterations() * kFilas);
}

void BM_ReemplazoDeCeldaCompleta(benchmark::State& state) {
  OpcionesDeBusqueda o;
  o.Edit = "a";
  o.Edit1 = "B";
  o.cbReemplazar = true;
  Reemplazar(state, o);
}
BENCHMARK(BM_ReemplazoDeCeldaCompleta)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReemplazoDentroDeLaCelda(benchmark::State& state) {
  OpcionesDeBusqueda o;
  o.Edit = "ab";
  o.Edit1 = "x";
  o.cbCeldaCompleta = false;
  o.cbReemplazar = true;
  Reemplazar(state, o);
}
BENCHMARK(BM_ReemplazoDentroDeLaCelda)->Unit(benchmark::kMillisecond)->Iterations(3);

constexpr const char* kCodigoR = R"(
textos <- c("a", " A ", "abab", "b", "cab", "xyz")
x0 <- rep_len(textos[c(2:6, 1)], 1e6)  # row i holds textos[i %% 6 + 1], from row 1
veces <- 3
entera <- sapply(1:veces, function(k) {
  x <- x0
  system.time(x[toupper(trimws(x)) == "A"] <- "B")[["elapsed"]]
})
dentro <- sapply(1:veces, function(k) {
  x <- x0
  system.time(x <- gsub("ab", "x", x, fixed = TRUE))[["elapsed"]]
})
cat(sprintf("R whole-cell replacement of 1e6 texts: %.3f s elapsed (median of %d runs)\n",
            median(entera), veces))
cat(sprintf("R inside-cell replacement (gsub fixed) of 1e6 texts: %.3f s elapsed (median of %d runs)\n",
            median(dentro), veces))
)";

}  // namespace

int main(int argc, char** argv) { return corvana::banco::CorrerJuntoAR(argc, argv, kCodigoR); }

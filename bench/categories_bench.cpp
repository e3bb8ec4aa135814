// A table of 1,000,000 rows: the interval dialog's own work, reading the values and
// assigning fixed-width classes or 4 quantile classes (beside R's cut(x, breaks) and
// quantile(x, type = 1) with findInterval()), writing the categories that the dialog
// assigned (beside R's cut(x, breaks) on the same values), unifying a column of 1,000 spellings
// (beside R's tolower and gsub, then match), and the frequency count of a categorical column
// (beside R's table(x)), all timed in the same run.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "bench/support/beside_r.h"
#include "core/services/number_conversion.h"
#include "data/table/grilla.h"
#include "data/window/categorise_intervals.h"
#include "data/window/category_frequencies.h"
#include "data/window/category_unification.h"
#include "datamgmt/interval_categories.h"
#include "tests/data/table/table_fixture.h"

namespace {

using namespace corvana;

constexpr int kFilas = 1000000;
constexpr int kOrtografias = 1000;

// x_i = ((i * 7919) mod 1000003) / 100, as the R code below computes it.
double Valor(long long i) { return static_cast<double>((i * 7919) % 1000003) / 100; }

// One of 250 names, spelt four ways: as it is, in lower case with a doubled blank, in upper
// case, with a blank in front.
std::string Ortografia(long long i) {
  const long long k = (i * 31) % kOrtografias;
  const std::string nombre = "Rio Negro " + std::to_string(k / 4);
  switch (k % 4) {
    case 0: return nombre;
    case 1: return "rio  negro " + std::to_string(k / 4);
    case 2: return "RIO NEGRO " + std::to_string(k / 4);
    default: return " " + nombre;
  }
}

// Column 1 the values, 2 the target of the categories, 3 the spellings, 4 twelve categories.
struct Tabla : prueba::TablaDePrueba {
  Tabla() : TablaDePrueba(4, kFilas) {
    const TTipoDato tipos[] = {tdReal, tdCategoria, tdCategoria, tdCategoria};
    for (int j = 1; j <= 4; ++j) tabla->LeerColumnas(j)->setTipoDato(tipos[j - 1]);
    tabla->GrabarEtiqueta(2, "Destino");
    for (int i = 1; i <= kFilas; ++i) {
      tabla->LeerColumnas(1)->SetString(i, RtlFormat::EscribirGeneral(Valor(i), '.'));
      tabla->LeerColumnas(3)->SetString(i, Ortografia(i));
      tabla->LeerColumnas(4)->SetString(i, "Tratamiento " + std::to_string(i % 12));
    }
  }
};

Tabla& LaTabla() {
  static Tabla t;
  return t;
}

// Five intervals of width 2000 over 0 ... 10000, right-closed as cut() makes them.
void BM_EscribirCategoriasDeIntervalos(benchmark::State& state) {
  TGrilla& t = *LaTabla().tabla;
  CategorizacionElegida e;
  e.ListaCol = "Destino";
  e.cbSobreescribir = true;
  e.LCategorias = {"C1", "C2", "C3", "C4", "C5"};
  e.LLimites = {"2000", "4000", "6000", "8000", "10000"};
  e.categoriasPorFila.reserve(kFilas);
  for (int i = 1; i <= kFilas; ++i) {
    const double x = Valor(i);
    const int k = x <= 2000 ? 1 : x <= 4000 ? 2 : x <= 6000 ? 3 : x <= 8000 ? 4 : 5;
    e.categoriasPorFila.push_back("C" + std::to_string(k));
  }
  for (auto _ : state) {
    VistaDeCategorizacion vista;
    PrepararCategorizacion(t, 1, vista);
    EscribirCategorizacion(t, 1, e, vista);
    // Not timed: column 2 is given back its label and its empty cells, so that every round
    // writes the same million cells into "Destino" and the later benchmarks find the columns
    // they name where the table had them.
    state.PauseTiming();
    t.GrabarEtiqueta(2, "Destino");
    TColumnaGrilla* destino = t.LeerColumnas(2);
    for (int i = 1; i <= kFilas; ++i) destino->SetString(i, "");
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kFilas);
}

// What the dialog does between showing and "Aceptar": the active rows' values read, the
// classes built, and every row's class put into the preview table.
void CategorizarEnLaVista(benchmark::State& state,
                          const std::function<void(CategoriasDeIntervalos&)>& construir) {
  TGrilla& t = *LaTabla().tabla;
  VistaDeCategorizacion vista;
  const PedidoDeCategorizacion p = PrepararCategorizacion(t, 1, vista);
  for (auto _ : state) {
    CategoriasDeIntervalos c;
    c.LeerValores(t, 1);
    c.minimo = c.MinimoDeX();
    c.maximo = c.MaximoDeX();
    construir(c);
    c.ActualizarGrilla(*p.GrillaCate);
    benchmark::DoNotOptimize(c.LCategorias.data());
  }
  state.SetItemsProcessed(state.iterations() * kFilas);
}

// round(log2(n + 1)) = 20 classes, the dialog's first proposal.
void BM_CategorizarEnClasesFijas(benchmark::State& state) {
  CategorizarEnLaVista(state, [](CategoriasDeIntervalos& c) { c.Fijo(20); });
}

void BM_CategorizarEnCuatroCuantiles(benchmark::State& state) {
  CategorizarEnLaVista(state, [](CategoriasDeIntervalos& c) { c.Probabilistico(4); });
}

void BM_UnificarMilOrtografias(benchmark::State& state) {
  TGrilla& t = *LaTabla().tabla;
  OpcionesDeUnificacion o;
  o.cbMinMayIndistinguibles = true;
  o.cbEspaciosadicionales = true;
  for (auto _ : state) {
    UnificarCategorias(t, 3, o);
    // The undo step gives the spellings back; not timed.
    state.PauseTiming();
    t.PasteFromUndoBuffer();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kFilas);
}

void BM_ContarFrecuencias(benchmark::State& state) {
  const TGrilla& t = *LaTabla().tabla;
  for (auto _ : state) benchmark::DoNotOptimize(FrecuenciasDeColumna(t, 4));
  state.SetItemsProcessed(state.iterations() * kFilas);
}

BENCHMARK(BM_CategorizarEnClasesFijas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CategorizarEnCuatroCuantiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EscribirCategoriasDeIntervalos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnificarMilOrtografias)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContarFrecuencias)->Unit(benchmark::kMillisecond);

const char* const CodigoR = R"(
i <- 1:1e6
x <- ((i * 7919) %% 1000003) / 100
k <- (i * 31) %% 1000
base <- paste("Rio Negro", k %/% 4)
s <- ifelse(k %% 4 == 0, base, ifelse(k %% 4 == 1, paste("rio  negro", k %/% 4),
       ifelse(k %% 4 == 2, paste("RIO NEGRO", k %/% 4), paste0(" ", base))))
g <- paste("Tratamiento", i %% 12)
veces <- 3
mediana <- function(f) 1000 * median(sapply(1:veces, function(r) system.time(f())[["elapsed"]]))
cat(sprintf("R, cut(x, breaks): %.0f ms\n",
            mediana(function() cut(x, c(-Inf, 2000, 4000, 6000, 8000, Inf), labels = paste0("C", 1:5)))))
cat(sprintf("R, cut(x, breaks), 20 fixed classes: %.0f ms\n", mediana(function()
  cut(x, seq(min(x), max(x), length.out = 21), include.lowest = TRUE))))
cat(sprintf("R, quantile(x, type = 1) + findInterval(): %.0f ms\n", mediana(function() {
  q <- c(quantile(x, c(0.25, 0.5, 0.75), type = 1, names = FALSE), max(x))
  findInterval(x, q, left.open = TRUE) + 1
})))
cat(sprintf("R, tolower + gsub, then match: %.0f ms\n", mediana(function() {
  u <- gsub("  +", " ", trimws(tolower(s)))
  r <- s[match(u, u)]
})))
cat(sprintf("R, table(x): %.0f ms\n", mediana(function() table(g))))
)";

}  // namespace

int main(int argc, char** argv) { return banco::CorrerJuntoAR(argc, argv, CodigoR); }

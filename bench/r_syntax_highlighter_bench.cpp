// Colouring R code: a script of about 10,000 lines (the sample tests/fixtures/r_code_sample.R
// repeated) styled in an offscreen code editor, and the scanner alone over 1,000,000 lines;
// beside R's parse(text = ...) of the same script, timed by Rscript in the same run.
#include <benchmark/benchmark.h>

#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "bench/support/beside_r.h"
#include "core/platform/folders.h"
#include "core/platform/whole_file.h"
#include "r/r_scanner.h"
#include "r/ui/r_syntax_highlighter.h"

namespace {

using namespace corvana;

std::string RutaDeLaMuestra() { return carpetas::Programa() + "tests/fixtures/r_code_sample.R"; }

// Whole copies of the sample, so that every copy parses, up to at least `lineas` lines.
std::string Guion(std::size_t lineas) {
  const std::string muestra = LeerArchivoCompleto(RutaDeLaMuestra()).value_or("x <- 1\n");
  const auto porCopia = static_cast<std::size_t>(std::count(muestra.begin(), muestra.end(), '\n'));
  std::string guion;
  for (std::size_t n = 0; n < lineas; n += porCopia) guion += muestra;
  return guion;
}

void BM_ColorearGuionEnElEditor(benchmark::State& state) {
  QsciScintilla editor;
  TSynRSyn resaltador(&editor);
  resaltador.AdjuntarA(editor);
  editor.setText(QString::fromStdString(Guion(10000)));
  const long largo = editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
  for (auto _ : state) {
    editor.SendScintilla(QsciScintillaBase::SCI_STARTSTYLING, 0UL);
    editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
  }
  if (editor.SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED) != largo)
    state.SkipWithError("the script was not styled to its end");
  state.counters["lineas"] = static_cast<double>(editor.lines());
}
BENCHMARK(BM_ColorearGuionEnElEditor)->Unit(benchmark::kMillisecond);

void BM_EscanearUnMillonDeLineas(benchmark::State& state) {
  const std::string guion = Guion(1000000);
  std::vector<std::string_view> lineas;
  for (std::string_view resto = guion; !resto.empty();) {
    const std::size_t largo = std::min(resto.find('\n') + 1, resto.size());
    lineas.push_back(resto.substr(0, largo));
    resto.remove_prefix(largo);
  }
  EscanerR escaner;
  for (auto _ : state) {
    std::size_t tokens = 0;
    for (std::string_view linea : lineas) {
      escaner.SetLine(linea);
      for (escaner.Next(); !escaner.GetEol(); escaner.Next()) ++tokens;
    }
    benchmark::DoNotOptimize(tokens);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lineas.size()));
}
BENCHMARK(BM_EscanearUnMillonDeLineas)->Unit(benchmark::kMillisecond);

constexpr const char* kCodigoR = R"(
muestra <- readLines(commandArgs(trailingOnly = TRUE)[1])
lineas <- rep(muestra, ceiling(10000 / length(muestra)))
veces <- 5
t <- sapply(1:veces, function(k) system.time(parse(text = lineas, keep.source = TRUE))[["elapsed"]])
cat(sprintf("R parse(text = ...) of %d lines (keep.source = TRUE): %.1f ms elapsed (median of %d runs)\n",
            length(lineas), 1000 * median(t), veces))
t <- sapply(1:veces, function(k) system.time(parse(text = lineas, keep.source = FALSE))[["elapsed"]])
cat(sprintf("R parse(text = ...) of %d lines (keep.source = FALSE): %.1f ms elapsed (median of %d runs)\n",
            length(lineas), 1000 * median(t), veces))
)";

}  // namespace

int main(int argc, char** argv) {
  return corvana::banco::CorrerJuntoAR(
      argc, argv, kCodigoR, [] { return QStringList{QString::fromStdString(RutaDeLaMuestra())}; });
}

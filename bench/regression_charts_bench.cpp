// The regression's seven diagnostic charts on 50,000 cases (the most the form allows) and
// one regressor: the run with every chart chosen, both bands included, building the graphs
// and drawing each once on the graph window's 1280 x 800 picture, beside the same run with
// no chart. R, in the same run, fits lm and draws plot(fit, which = 1:6), a normal Q-Q plot
// and the fitted line with predict(interval =) bands to a png device of the same size. The
// data are a fixed integer sequence both sides compute alike, rounded to 6 decimals.
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <cstdint>
#include <string>

#include "analysis/analysis_operator.h"
#include "bench/support/beside_r.h"
#include "bench/support/graph_window_picture.h"
#include "bench/support/headless_table.h"
#include "bench/support/operator_roles.h"
#include "charts/graph_collection.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "data/table/grid_column.h"
#include "stats/models/linear_regression_run.h"
#include "stats/models/regression_diagnostic_charts.h"

namespace {

using namespace corvana;

constexpr int kCasos = 50000;

double Valor(std::int64_t i, std::int64_t j) {
  return static_cast<double>((i * 7919 + j * 104729 + i * j * 31) % 1000003) / 1000003.0;
}

// Column 1 the response, column 2 the regressor; built once, outside the timings.
banco::Tabla& TablaDeRegresion() {
  static banco::Tabla t = [] {
    banco::Tabla b;
    TGrilla& tabla = *b.tabla;
    tabla.GrabarNroRegistros(kCasos);
    for (int j = 1; j <= 2; ++j) {
      tabla.AsignarColumna(j);
      tabla.LeerColumnas(j)->setTipoDato(tdReal);
      tabla.LeerColumnas(j)->setDecimales(6);
      tabla.GrabarEtiqueta(j, j == 1 ? "y" : "x");
    }
    for (int i = 1; i <= kCasos; ++i) {
      const double x = Valor(i, 2);
      tabla.LeerColumnas(2)->SetString(i, RtlFormat::EscribirFijo(x, 6, '.'));
      tabla.LeerColumnas(1)->SetString(i, RtlFormat::EscribirFijo(Valor(i, 99) + 2 * x, 6, '.'));
    }
    return b;
  }();
  return t;
}

void Correr(bool conGraficos) {
  TOperGen op;
  op.setFuenteDatos(TablaDeRegresion().tabla.get());
  TRegresionLineal regresion;
  TGraficosDeDiagnostico graficos;
  regresion.ConfigurarOperador(op);
  TOpcionesRegresion& o = regresion.opciones;
  o.cbResiduosvsPredichos = conGraficos;
  if (conGraficos) {
    o.cbGraficarResidualesParciales = o.cbMostrarREstudVsRExtEstud = o.cbMostrarLeverage =
        o.cbMostrarDcook = o.cbqqplot = o.cbMostrarAjuste = o.cbBandasConfianza =
            o.CbBandasPrediccion = true;
    regresion.Graficos = &graficos;
  }
  banco::Rol(op, op.ListaY, 1);
  banco::Rol(op, op.ListaX, 2);
  regresion.ListBoxZAmpliada.push_back({"x", TIndice{2, 1, tdReal, 1}});
  op.SeleccionarRegistros();
  regresion.MetodoAlgoritmo(op);
  for (int i = 0; i < Graficos->Count(); ++i) {
    G = Graficos->GetGrafico(i);
    G->Show();
  }
}

void BM_GraficosDeRegresion(benchmark::State& state) {
  TablaDeRegresion();
  banco::VentanaDeGraficos v;
  // The smaller graphs keep an undo snapshot at each drawing, as in the program.
  const QTemporaryDir trabajo;
  RUTATEMPORAL = trabajo.path().toStdString() + "/";
  const bool conGraficos = state.range(0) == 1;
  // The first drawing of the program loads its fonts: once before the timing.
  Correr(conGraficos);
  int graficos = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Graficos->limpiar();
    state.ResumeTiming();
    Correr(conGraficos);
    graficos = Graficos->Count();
  }
  if (conGraficos && graficos != 7) state.SkipWithError("not seven graphs");
  state.counters["graficos"] = graficos;
  state.SetLabel(conGraficos ? "run with the seven charts, each drawn once" : "run without charts");
  Graficos->limpiar();
  RUTATEMPORAL.clear();
}

const char* CodigoR = R"(
valor <- function(i, j) ((i * 7919 + j * 104729 + i * j * 31) %% 1000003) / 1000003
i <- 1:50000
x <- round(valor(i, 2), 6)
y <- round(valor(i, 99) + 2 * valor(i, 2), 6)
f <- tempfile(fileext = ".png")
t <- system.time(for (r in 1:3) {
  png(f, width = 1280, height = 800)
  fit <- lm(y ~ x)
  plot(fit, which = 1:6, ask = FALSE)
  rs <- rstandard(fit)
  plot(qnorm(ppoints(length(rs), a = 3/8)), sort(rs)); abline(0, 1)
  o <- order(x)
  ic <- predict(fit, interval = "confidence"); ip <- suppressWarnings(predict(fit, interval = "prediction"))
  plot(x, y); matlines(x[o], cbind(ic[o, ], ip[o, 2:3]))
  dev.off()
})[["elapsed"]] / 3
unlink(f)
cat(sprintf("R lm + plot(fit, which = 1:6) + Q-Q + fitted line with bands to png, 50,000 cases: %.1f ms (mean of 3 runs)\n", 1000 * t))
)";

}  // namespace

BENCHMARK(BM_GraficosDeRegresion)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return banco::CorrerJuntoAR(argc, argv, CodigoR); }

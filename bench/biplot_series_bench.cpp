// Rescaling and drawing a biplot of 10,000 points with arrows, and one perspective surface
// of fxy on a 50 x 50 grid drawn by R through the real connector end to end (picture device,
// script, grid, persp, picture shown); bench/biplot_series_bench.R then times the same R
// commands inside R.
#include <benchmark/benchmark.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QTcpServer>
#include <filesystem>
#include <fstream>

#include "bench/support/beside_r.h"
#include "bench/support/scatter_points.h"
#include "charts/biplot_series.h"
#include "charts/graph.h"
#include "charts/item_kinds.h"
#include "charts/r_drawing_link.h"
#include "charts/r_drawn_series.h"
#include "core/platform/folders.h"
#include "core/services/globals.h"
#include "r/r_connector.h"

namespace {

using namespace corvana;

void BM_Biplot10000(benchmark::State& state) {
  LienzoSinVentana lienzo(QSize(800, 600));
  TGrafico grafico;
  grafico.ElLienzo = &lienzo;
  auto serie = std::make_unique<TSerieGraficaBiplot>(&grafico);
  serie->SetTipo(stbiplot);
  serie->FConnector.SetVisible(true);
  constexpr int n = 10000;
  serie->PrepararParaCargarDatos(n);
  for (int i = 1; i <= n; ++i) {
    TItemGrafico* item = CrearItemGrafico(stbiplot, serie.get());
    item->setXX(banco::U(i, 7919) - 0.5);
    item->FDatos.Setvalue(1, banco::U(i, 15485863) - 0.5);
    item->vector.Direccion = {banco::U(i, 104729) - 0.5, banco::U(i, 1299709) - 0.5};
  }
  serie->Update();
  grafico.AddSerie(std::move(serie));
  grafico.Show();
  int posicion = 0;
  for (auto _ : state) {
    ReescalarBiplots(grafico, {0}, posicion, true);
    posicion = (posicion + 7) % 42;
  }
}
BENCHMARK(BM_Biplot10000)->Unit(benchmark::kMillisecond);

// The connector of the run, started in a scratch folder on a free port; R works there.
class RDelBanco final : public EnlaceConRParaGraficos {
 public:
  RDelBanco() {
    RutaRoaming = carpeta_.path().toStdString() + "/";
    for (const char* archivo : {"RCorvana", "RCorvana.R"})
      std::filesystem::copy_file(carpetas::Programa() + "connector/" + archivo,
                                 RutaRoaming + archivo);
    QTcpServer libre;
    libre.listen(QHostAddress::LocalHost, 0);
    const std::string puerto = std::to_string(libre.serverPort());
    libre.close();
    std::ofstream(RutaRoaming + "config.xml")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ports>\n  <currentPort>" << puerto
        << "</currentPort>\n</ports>\n";
    // R starts in the scratch folder too, so nothing it writes lands where the bench ran.
    QDir::setCurrent(carpeta_.path());
    cliente_ = TRConnector::Create(false);
    cliente_->setWorkingDirectory(carpeta_.path().toStdString());
  }
  void ENR(const std::string& codigo) override { cliente_->ENR(codigo); }
  std::string getWorkingDirectory() override { return cliente_->getWorkingDirectory(); }

 private:
  QTemporaryDir carpeta_;
  std::unique_ptr<TRConnector> cliente_;
};

void BM_SuperficieDeR50x50(benchmark::State& state) {
  static RDelBanco r;
  InstalarRParaGraficos(&r);
  LienzoSinVentana lienzo(QSize(700, 500));
  TGrafico grafico;
  grafico.ElLienzo = &lienzo;
  auto serie = std::make_unique<TSerieGraficaR>(&grafico);
  TSerieGraficaR& s = *serie;
  grafico.AddSerie(std::move(serie));
  s.script = {"fxy <- function(x, y) x^2 + y^2"};
  s.xmin = s.ymin = 0;
  s.xmax = s.ymax = 1;
  s.niveles = 49;  // 50 values per axis
  s.indice = 2;
  s.color = "aquamarine";
  s.fontescale = 1;
  s.shade = 0.5;
  s.phi = 30;
  s.theta = 30;
  grafico.Titulo->SetVisible(false);
  for (auto _ : state) grafico.Show();
  InstalarRParaGraficos(nullptr);
}
BENCHMARK(BM_SuperficieDeR50x50)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  return banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                              [] { return QStringList{CORVANA_BIPLOT_SERIES_BENCH_R}; });
}

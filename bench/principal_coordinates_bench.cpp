// Principal coordinates of 2,000 points in four dimensions, from the data to the coordinates
// (Euclidean distances, -0.5 D^2, double centring, decomposition, coordinates), on the local
// road and on the R road through the real connector; bench/principal_coordinates_bench.R then
// times cmdscale(dist(x), k = 3, eig = TRUE) on the same points in the same run. The points:
// x_ij = u(i, p_j), u(i, p) = ((i p) mod 1000003 + 0.5) / 1000003, p = 7919, 15485863,
// 104729, 1299709. The counter is the sum of the positive eigenvalues, which R prints too.
#include <benchmark/benchmark.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QTcpServer>
#include <filesystem>
#include <fstream>
#include <memory>

#include "bench/support/beside_r.h"
#include "bench/support/scatter_points.h"
#include "core/numeric/stat_matrix.h"
#include "core/platform/folders.h"
#include "core/services/globals.h"
#include "r/r_connector.h"
#include "stats/multivariate/distance_matrix.h"
#include "stats/multivariate/principal_coordinates.h"

namespace {

using namespace corvana;

TStatMatrix PuntosDelBanco(int n) {
  TStatMatrix x;
  x.dim(n, 4);
  const int primos[] = {7919, 15485863, 104729, 1299709};
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= 4; ++j) x.Setvalue(i, j, banco::U(i, primos[j - 1]));
  return x;
}

// The connector of the run, started in a scratch folder on a free port; R works there.
class ConectorDelBanco {
 public:
  ConectorDelBanco() : antes_(QDir::currentPath()) {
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
    QDir::setCurrent(carpeta_.path());
    RCon = TRConnector::Create(false);
    RCon->setWorkingDirectory(carpeta_.path().toStdString());
  }
  // R's time that follows runs in the folder the benchmark started in.
  ~ConectorDelBanco() {
    RCon.reset();
    QDir::setCurrent(antes_);
  }

 private:
  QString antes_;
  QTemporaryDir carpeta_;
};

void CoordenadasDelBanco(benchmark::State& state, bool porR) {
  std::unique_ptr<ConectorDelBanco> conector;
  if (porR) conector = std::make_unique<ConectorDelBanco>();
  TStatMatrix x = PuntosDelBanco(static_cast<int>(state.range(0)));
  double suma = 0;
  for (auto _ : state) {
    TDistancia d;
    d.data = &x;
    d.ejecutarsilenciosamente = true;
    d.execute();
    d.data = nullptr;
    EscalarDistancias(d, false);
    d.CentrarPorFilasyColumnas();
    TStatMatrix B;
    d.CopiarEn(B);
    TDescomposicionACoorP e;
    if (porR) {
      RSVD(B, 3, e);
    } else {
      DescomponerLocalmente(B, e);
    }
    TStatMatrix Q;
    CoordenadasPrincipales(e, Q);
    suma = e.SumaPositivos();
  }
  state.counters["suma"] = suma;
}

void BM_CoordenadasPrincipalesLocal(benchmark::State& state) { CoordenadasDelBanco(state, false); }
void BM_CoordenadasPrincipalesPorR(benchmark::State& state) { CoordenadasDelBanco(state, true); }
BENCHMARK(BM_CoordenadasPrincipalesLocal)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CoordenadasPrincipalesPorR)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  return banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                              [] { return QStringList{CORVANA_PRINCIPAL_COORDINATES_BENCH_R}; });
}

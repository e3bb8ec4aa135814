// The thinning of large scatters on generated tables with the uniform generator's seed
// fixed: the points kept are those of the test's own replay of the rule (one draw of the
// generator's formula per record with both values, in record order; kept below the share of
// the record count, or within 1e-12 of an extreme of either column), so every point at the
// edges of the cloud stays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "charts/graph_collection.h"
#include "core/missing_value.h"
#include "core/platform/platform_random.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "stats/descriptive/partition_graphs.h"
#include "stats/descriptive/scatter_diagram_run.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace scatter_thinning_test {

// Record i: x = i mod 1000 (many records share each extreme), y = i * 15485863 mod 1000003;
// every 1009th x and every 997th y missing.
double X(std::int64_t i) { return i % 1009 == 0 ? MissingValue : static_cast<double>(i % 1000); }
double Y(std::int64_t i) {
  return i % 997 == 0 ? MissingValue : static_cast<double>((i * 15485863) % 1000003);
}

std::unique_ptr<prueba::TablaDePrueba> Generada(int registros) {
  auto t = std::make_unique<prueba::TablaDePrueba>(2, registros);
  TGrilla& tabla = **t;
  for (int j = 1; j <= 2; ++j) {
    tabla.LeerColumnas(j)->setTipoDato(tdEntero);
    tabla.GrabarEtiqueta(j, j == 1 ? "x" : "y");
  }
  for (int i = 1; i <= registros; ++i) {
    const double x = X(i);
    const double y = Y(i);
    tabla.LeerColumnas(1)->SetString(i, EsValido(x) ? std::to_string(static_cast<int>(x)) : "");
    tabla.LeerColumnas(2)->SetString(i, EsValido(y) ? std::to_string(static_cast<int>(y)) : "");
  }
  return t;
}

void Rol(TOperGen& op, ListaDeRol& lista, int j) {
  auto indice = std::make_unique<TIndiceColumna>();
  indice->Setvalue(j);
  lista.Add(op.FuenteDatos()->LeerNombre(j), std::move(indice));
}

// The rows the rule keeps, replayed from the seed.
std::vector<int> Replay(int registros, double p, std::uint32_t semilla) {
  double xmax = MissingValue, ymax = MissingValue, xmin = 1e300, ymin = 1e300;
  for (int i = 1; i <= registros; ++i) {
    if (EsValido(X(i))) xmax = std::max(xmax, X(i)), xmin = std::min(xmin, X(i));
    if (EsValido(Y(i))) ymax = std::max(ymax, Y(i)), ymin = std::min(ymin, Y(i));
  }
  const double e = 1e-12;
  std::vector<int> filas;
  for (int i = 1; i <= registros; ++i) {
    const double x = X(i), y = Y(i);
    if (!EsValido(x) || !EsValido(y)) continue;
    semilla = semilla * 134775813u + 1u;
    const double r = semilla / 4294967296.0;
    if (r < p || x > xmax - e || x < xmin + e || y > ymax - e || y < ymin + e) filas.push_back(i);
  }
  return filas;
}

TEST(RaleoDeDispersion, KeepsTheShareOfTheRecordCountAndEveryExtreme) {
  prueba::UiDePrueba ui;
  const struct {
    int registros;
    double p;
  } casos[] = {{50000, 1},    {50001, 0.2},   {100000, 0.2},
               {100001, 0.1}, {1000000, 0.1}, {1000001, 0.01}};
  constexpr std::uint32_t semilla = 20240613;
  for (const auto& c : casos) {
    const auto tabla = Generada(c.registros);
    TOperGen op;
    op.setFuenteDatos(tabla->tabla.get());
    Rol(op, op.ListaY, 2);
    Rol(op, op.ListaZ, 1);
    op.SeleccionarRegistros();
    ASSERT_EQ(op.RegistrosDe.Count(), c.registros);
    TGraficos graficos;
    TGraficosDeLaCorrida corrida;
    PlatformRandom::FijarSemilla(semilla);
    DiagramaDeDispersion(op, {}, corrida, graficos);
    ASSERT_EQ(graficos.Count(), 1) << c.registros;
    const TSerie& serie = *graficos.GetGrafico(0)->getSerie(0);
    std::vector<int> filas;
    for (int i = 0; i < serie.Count(); ++i)
      filas.push_back(static_cast<int>(serie.Item(i)->FCasos.Getvalue(1)));
    const std::vector<int> esperadas = Replay(c.registros, c.p, semilla);
    EXPECT_EQ(filas, esperadas) << c.registros;
    // Near p of the records with both values (99.8 %), and the edges of the cloud all
    // there: x at 0 and at 999.
    const double parte = static_cast<double>(filas.size()) / c.registros;
    EXPECT_NEAR(parte, c.p * 0.998, 0.006) << c.registros;
    int bordes = 0, bordesDibujados = 0;
    for (int i = 1; i <= c.registros; ++i) {
      if (!EsValido(X(i)) || !EsValido(Y(i)) || (X(i) != 0 && X(i) != 999)) continue;
      ++bordes;
      bordesDibujados += std::ranges::binary_search(filas, i);
    }
    EXPECT_GT(bordes, 0);
    EXPECT_EQ(bordesDibujados, bordes) << c.registros;
  }
}

}  // namespace scatter_thinning_test
}  // namespace corvana

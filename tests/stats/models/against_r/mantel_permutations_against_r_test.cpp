// The Mantel test's p-values through the analysis frame against an R replay of the program's
// generator (mantel_permutations_replay.R beside this file): from the same seed, the same
// counts of relabellings whose statistic reaches the observed one, pair after pair, with a
// pair missing in both triangles of one matrix and blank separator rows.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "charts/graph_collection.h"
#include "core/platform/folders.h"
#include "core/platform/platform_random.h"
#include "stats/multivariate/mantel_run.h"
#include "tests/charts/graph_window_double.h"
#include "tests/stats/inference/test_run_fixture.h"
#include "tests/stats/models/against_r/rscript_output.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace mantel_permutations_against_r_test {

using prueba::Numero;
using prueba::Textos;

// Three 6 x 6 matrices one below the other, a blank row after each; "" is a blank cell.
const std::vector<Textos> kFilas = {{"0", "3", "5", "7", "9", "2"},
                                    {"3", "0", "2", "6", "8", "4"},
                                    {"5", "2", "0", "4", "6.5", "1"},
                                    {"7", "6", "4", "0", "1.5", "3"},
                                    {"9", "8", "6.5", "1.5", "0", "5"},
                                    {"2", "4", "1", "3", "5", "0"},
                                    {"", "", "", "", "", ""},
                                    {"0", "2.5", "4", "8", "7", "3"},
                                    {"", "0", "1", "5", "9", "2"},
                                    {"4", "1", "0", "6", "5.5", "7"},
                                    {"8", "5", "6", "0", "2", "1"},
                                    {"7", "9", "5.5", "2", "0", "6"},
                                    {"3", "2", "7", "1", "6", "0"},
                                    {"", "", "", "", "", ""},
                                    {"0", "9", "1", "4", "2", "8"},
                                    {"9", "0", "7", "3", "6", "5"},
                                    {"1", "7", "0", "8", "5", "2"},
                                    {"4", "3", "8", "0", "4.5", "6"},
                                    {"2", "6", "5", "4.5", "0", "3"},
                                    {"8", "5", "2", "6", "3", "0"},
                                    {"", "", "", "", "", ""}};

// Sets up a run over 24 records, enough for the 21 stacked rows, with the global Graficos alive
// for the length of the test. The constructor body runs after the members exist and the destructor
// body before they go, so Graficos is created after ventanaDeGraficos and released before it.
class PermutacionesDeMantel : public prueba::CorridaDePrueba {
 protected:
  PermutacionesDeMantel() : prueba::CorridaDePrueba(24) {
    Graficos = std::make_unique<TGraficos>();
    // Graficos is dereferenced when the algorithm runs, not when the lambda is stored.
    algoritmo = [](TOperGen& o) { PruebaDeMantelEntreMatrices(o, *Graficos); };
  }
  ~PermutacionesDeMantel() override { Graficos.reset(); }
  prueba::VentanaDeGraficosDePrueba ventanaDeGraficos;
  prueba::CarpetasDePrueba escritorio;
};

TEST_F(PermutacionesDeMantel, ReplayInRGivesTheSameCounts) {
  // Pair (1, 2) is blank in both triangles of matrix 2.
  std::vector<Textos> filas = kFilas;
  // Rows 0 to 5 are matrix 1 and row 6 its separator, so row 7 is the first row of matrix 2 and
  // cell 1 its pair (1, 2). The mirror cell, row 8 cell 0, is already blank in kFilas; without
  // this line the pair would still have a value in one triangle.
  filas[7][1] = "";
  Textos etiquetas;
  std::ostringstream texto;
  // kFilas is written by rows but the table is filled by columns, so each pass gathers one cell
  // from every row, separators included.
  for (std::size_t c = 0; c < 6; ++c) {
    etiquetas.push_back("m" + std::to_string(c + 1));
    Textos columna;
    for (const Textos& f : filas) columna.push_back(f[c]);
    Columna(static_cast<int>(c) + 1, etiquetas.back(), tdReal, columna);
  }
  // The same rows for R, tab-separated and without a header. Blank cells become NA, so a separator
  // arrives as a row of six NA and the stacking is kept.
  for (const Textos& f : filas) {
    for (std::size_t c = 0; c < 6; ++c) texto << (c ? "\t" : "") << (f[c].empty() ? "NA" : f[c]);
    texto << "\n";
  }
  s.roles = {{TCajaDeRol::Y, etiquetas}};
  // One constant feeds both the program and the script, so the two generators start alike. It
  // exceeds 2147483647, the largest signed 32-bit value, hence the unsigned type.
  constexpr std::uint32_t kSemilla = 3141592653u;
  PlatformRandom::FijarSemilla(kSemilla);
  ASSERT_TRUE(Correr());
  const std::vector<prueba::FilasDeTabla> tablas = prueba::TablasDe(*op.Resultado);
  ASSERT_EQ(tablas.size(), 2u);
  std::vector<int> cuentas;
  // The p-values are turned back into counts out of 1000: 0.034 gives 34. Rounding is needed
  // because the product can fall just under the whole number, and a plain cast would then lose
  // one. The pairs are taken in the order 2-1, 3-1, 3-2, which must be the order of the script's
  // output line.
  for (const auto& [fila, columna] : {std::pair{2, 1}, {3, 1}, {3, 2}})
    cuentas.push_back(static_cast<int>(std::lround(Numero(tablas[1][fila][columna]) * 1000)));

  // With 2>&1 a warning from R would also enter the text and break the exact comparison below.
  const std::string orden = "Rscript --vanilla '" + carpetas::Programa() +
                            "tests/stats/models/against_r/mantel_permutations_replay.R' '" +
                            escritorio.Escribir("apiladas.txt", texto.str()) + "' " +
                            std::to_string(kSemilla) + " 2>&1";
  const prueba::SalidaDeOrden r = prueba::CorrerOrden(orden);
  ASSERT_EQ(r.estado, 0) << r.texto;
  const std::string& salida = r.texto;
  std::ostringstream esperado;
  // The space before the line end belongs to the expected text, since the whole output is compared
  // and not searched.
  esperado << "counts " << cuentas[0] << " " << cuentas[1] << " " << cuentas[2] << " \n";
  EXPECT_EQ(salida, esperado.str());
}

}  // namespace mantel_permutations_against_r_test
}  // namespace corvana

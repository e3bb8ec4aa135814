// Mantel's test through the analysis frame: stacked matrices with blank separator rows,
// completion by symmetry, the statistic against vegan's mantel, the two result tables, the
// scatter plot of each pair, the shape error, a matrix without spread and a pair missing in
// both triangles.
#include "stats/multivariate/mantel_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/movable_text.h"
#include "charts/plot_frame.h"
#include "charts/plotted_item.h"
#include "charts/series.h"
#include "core/platform/platform_random.h"
#include "tests/charts/graph_window_double.h"
#include "tests/stats/inference/test_run_fixture.h"

namespace corvana {
namespace mantel_run_test {

using prueba::FilasDeTabla;
using prueba::Numero;
using prueba::Textos;

// The three 5 x 5 matrices of the R session below (full, symmetric, zero diagonal):
//   low <- function(v, p = 5) { m <- matrix(0, p, p); m[lower.tri(m)] <- v; m + t(m) }
//   M1 <- low(c(3, 5, 7, 9, 2, 6, 8, 4, 6.5, 1.5))
//   M2 <- low(c(2.5, 4, 8, 7, 1, 5, 9, 6, 5.5, 2))
//   M3 <- low(c(9, 1, 4, 2, 7, 3, 6, 8, 5, 4.5))
using Matriz = std::vector<std::vector<double>>;
const Matriz M1{
    {0, 3, 5, 7, 9}, {3, 0, 2, 6, 8}, {5, 2, 0, 4, 6.5}, {7, 6, 4, 0, 1.5}, {9, 8, 6.5, 1.5, 0}};
const Matriz M2{
    {0, 2.5, 4, 8, 7}, {2.5, 0, 1, 5, 9}, {4, 1, 0, 6, 5.5}, {8, 5, 6, 0, 2}, {7, 9, 5.5, 2, 0}};
const Matriz M3{
    {0, 9, 1, 4, 2}, {9, 0, 7, 3, 6}, {1, 7, 0, 8, 5}, {4, 3, 8, 0, 4.5}, {2, 6, 5, 4.5, 0}};
// library(vegan); z <- function(a, b) mantel(as.dist(a), as.dist(b), method = "pearson")$statistic
// print(c(z(M1, M2), z(M1, M3), z(M2, M3)), digits = 17)
constexpr double kZ12 = 0.88367290153194888;
constexpr double kZ13 = -0.47588490433991065;
constexpr double kZ23 = -0.23634128322951117;

// Two 4 x 4 matrices:
//   A <- low(c(1, 4, 2, 3, 5, 6), 4); B <- low(c(2, 3, 1, 6, 4, 5), 4)
//   mantel(as.dist(A), as.dist(B))$statistic  # 0.59999999999999998
const Matriz A4{{0, 1, 4, 2}, {1, 0, 3, 5}, {4, 3, 0, 6}, {2, 5, 6, 0}};
const Matriz B4{{0, 2, 3, 1}, {2, 0, 6, 4}, {3, 6, 0, 5}, {1, 4, 5, 0}};

const double kFalta = std::nan("");

class CorridaDeMantel : public prueba::CorridaDePrueba {
 protected:
  CorridaDeMantel() : prueba::CorridaDePrueba(24) {
    Graficos = std::make_unique<TGraficos>();
    algoritmo = [](TOperGen& o) { PruebaDeMantelEntreMatrices(o, *Graficos); };
    PlatformRandom::FijarSemilla(20261218);
  }
  ~CorridaDeMantel() override { Graficos.reset(); }

  // The matrices one below the other in columns a, b, ..., each followed by a blank row when
  // `separar`; NaN is an empty cell.
  void Apilar(const std::vector<Matriz>& matrices, bool separar) {
    const std::size_t p = matrices.front().size();
    std::vector<std::vector<double>> columnas(p);
    for (const Matriz& m : matrices) {
      for (const auto& fila : m)
        for (std::size_t c = 0; c < p; ++c) columnas[c].push_back(fila[c]);
      if (separar)
        for (auto& c : columnas) c.push_back(kFalta);
    }
    Textos etiquetas;
    for (std::size_t c = 0; c < p; ++c) {
      etiquetas.push_back(std::string(1, static_cast<char>('a' + c)));
      Columna(static_cast<int>(c) + 1, etiquetas.back(), tdReal, prueba::Celdas(columnas[c]));
    }
    s.roles = {{TCajaDeRol::Y, etiquetas}};
  }
  std::vector<FilasDeTabla> Tablas() const { return prueba::TablasDe(*op.Resultado); }

  prueba::VentanaDeGraficosDePrueba ventanaDeGraficos;
};

// The lower triangle of m with its diagonal, the rest blank.
Matriz BajoLaDiagonal(const Matriz& m) {
  Matriz b = m;
  for (std::size_t a = 0; a < b.size(); ++a)
    for (std::size_t c = a + 1; c < b.size(); ++c) b[a][c] = kFalta;
  return b;
}

TEST_F(CorridaDeMantel, TresMatricesSeparadasComoVegan) {
  Apilar({M1, M2, M3}, true);
  ASSERT_TRUE(Correr());
  const std::vector<FilasDeTabla> tablas = Tablas();
  ASSERT_EQ(tablas.size(), 2u);
  const FilasDeTabla& r = tablas[0];
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0], (Textos{"C", "C1", "C2", "C3"}));
  EXPECT_EQ(r[1][0], "C1");
  EXPECT_EQ(Numero(r[1][1]), 1);
  EXPECT_EQ(r[1][2], "C");
  EXPECT_NEAR(Numero(r[2][1]), kZ12, 1e-12);
  EXPECT_EQ(Numero(r[2][2]), 1);
  EXPECT_NEAR(Numero(r[3][1]), kZ13, 1e-12);
  EXPECT_NEAR(Numero(r[3][2]), kZ23, 1e-12);
  EXPECT_EQ(Numero(r[3][3]), 1);

  const FilasDeTabla& p = tablas[1];
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(p[0], (Textos{"C", "C1", "C2", "C3"}));
  for (int f = 1; f <= 3; ++f) {
    EXPECT_EQ(p[f][f], "C******");
    for (int c = 1; c < f; ++c) {
      ASSERT_EQ(p[f][c].front(), 'P');
      const double v = Numero(p[f][c]);
      EXPECT_GE(v, 0);
      EXPECT_LE(v, 1);
    }
    for (int c = f + 1; c <= 3; ++c) EXPECT_EQ(p[f][c], "C");
  }
  // The strong positive pair is rarely beaten by a relabelling, the negative ones mostly.
  EXPECT_LT(Numero(p[2][1]), 0.1);
  EXPECT_GT(Numero(p[3][1]), 0.5);

  const Textos titulos{"Matriz 1 vs. Matriz 2", "Matriz 1 vs. Matriz 3", "Matriz 2 vs. Matriz 3"};
  const int pares[3][2] = {{1, 2}, {1, 3}, {2, 3}};
  const Matriz* matrices[] = {&M1, &M2, &M3};
  ASSERT_EQ(Graficos->Count(), 3);
  for (int g = 0; g < 3; ++g) {
    SCOPED_TRACE(titulos[static_cast<std::size_t>(g)]);
    const TGrafico& G = *Graficos->GetGrafico(g);
    EXPECT_EQ(G.Titulo->FText, titulos[static_cast<std::size_t>(g)]);
    const int i = pares[g][0];
    const int j = pares[g][1];
    const double pvalor = Numero(p[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)]);
    char esperado[64];
    std::snprintf(esperado, sizeof esperado, "Mantel p-valor = %.4f", pvalor);
    EXPECT_EQ(G.SubTitulo->FText, esperado);
    EXPECT_EQ(G.coordenadas->EjeX->etiqueta->FText, "Matriz " + std::to_string(i));
    EXPECT_EQ(G.coordenadas->PrimerEjeY().etiqueta->FText, "Matriz " + std::to_string(j));
    ASSERT_EQ(G.Count(), 1);
    const TSerie& serie = *G.getSerie(0);
    EXPECT_EQ(serie.getetiqueta(), titulos[static_cast<std::size_t>(g)]);
    ASSERT_EQ(serie.Count(), 10);
    int k = 0;
    for (int a = 0; a < 5; ++a)
      for (int b = a + 1; b < 5; ++b, ++k) {
        const TItemGrafico& punto = *serie.GetItem(k);
        const std::string rotulo{static_cast<char>('a' + a), ',', static_cast<char>('a' + b)};
        EXPECT_EQ(punto.GetRotulo(), rotulo);
        EXPECT_EQ(punto.getxx(), (*matrices[i - 1])[a][b]);
        EXPECT_EQ(punto.GetYY(), (*matrices[j - 1])[a][b]);
      }
  }
}

// The cases of a pair of matrices: the correlation cell and the p-value cell of the pair.
TEST_F(CorridaDeMantel, CasosDeUnPar) {
  // Upper entries that disagree with the lower ones: the upper ones are taken.
  Matriz M1Contradicha = M1;
  for (std::size_t a = 0; a < 5; ++a)
    for (std::size_t b = 0; b < a; ++b) M1Contradicha[a][b] = 100 + static_cast<double>(a + b);
  // A pair missing in both triangles of matrix 2 is left out of the statistic:
  //   x <- M2[upper.tri(M2)]; y <- M1[upper.tri(M1)]; x[1] <- NA; ok <- !is.na(x)
  //   sum(((x - mean(x, na.rm = TRUE)) / sd(x, na.rm = TRUE) * (y - mean(y)) / sd(y))[ok]) /
  //     (sum(ok) - 1)  # 0.88004278984725193
  Matriz M2SinPar = M2;
  M2SinPar[0][1] = M2SinPar[1][0] = kFalta;
  Matriz constante(5, std::vector<double>(5, 2.0));
  const struct {
    const char* caso;
    std::vector<Matriz> matrices;
    double z;  // NaN: a missing cell
    int graficos;
  } casos[] = {
      {"lower triangles only", {BajoLaDiagonal(A4), BajoLaDiagonal(B4)}, 0.59999999999999998, 1},
      {"upper triangle wins", {M1Contradicha, M2}, kZ12, 1},
      {"identical matrices", {M3, M3}, 1, 1},
      {"pair missing in both triangles", {M1, M2SinPar}, 0.88004278984725193, 1},
      {"constant entries above the diagonal", {M1, constante}, kFalta, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    Graficos->limpiar();
    Apilar(c.matrices, false);
    PlatformRandom::FijarSemilla(4242);
    ASSERT_TRUE(Correr());
    const std::vector<FilasDeTabla> tablas = Tablas();
    ASSERT_EQ(tablas.size(), 2u);
    const double z = Numero(tablas[0][2][1]);
    const double p = Numero(tablas[1][2][1]);
    EXPECT_EQ(Graficos->Count(), c.graficos);
    if (std::isnan(c.z)) {
      EXPECT_TRUE(std::isnan(z));
      EXPECT_TRUE(std::isnan(p));
      continue;
    }
    EXPECT_NEAR(z, c.z, 1e-12);
    // A count of relabellings out of 1000.
    EXPECT_GE(p, 0);
    EXPECT_LE(p, 1);
    EXPECT_NEAR(p * 1000, std::round(p * 1000), 1e-9);
  }
}

// Identical matrices: every relabelling that brings the copy back to the original order
// counts, so the p-value is at least their share (the generator replayed from the seed).
TEST_F(CorridaDeMantel, IdenticasCuentanLasPermutacionesAlineadas) {
  Apilar({A4, A4}, false);
  constexpr std::uint32_t kSemilla = 99;
  PlatformRandom::FijarSemilla(kSemilla);
  ASSERT_TRUE(Correr());
  const double p = Numero(Tablas()[1][2][1]);
  PlatformRandom::FijarSemilla(kSemilla);
  std::vector<int> orden{0, 1, 2, 3};
  int alineadas = 0;
  for (int k = 0; k < kPermutacionesDeMantel; ++k) {
    const int i = PlatformRandom::Entero(4);
    const int j = PlatformRandom::Entero(4);
    std::swap(orden[static_cast<std::size_t>(i)], orden[static_cast<std::size_t>(j)]);
    alineadas += orden == std::vector<int>{0, 1, 2, 3};
  }
  ASSERT_GT(alineadas, 0);
  EXPECT_GE(p, alineadas / 1000.0);
}

// 9 valid rows in 2 columns make no square matrices: the message, and nothing drawn.
TEST_F(CorridaDeMantel, FilasQueNoFormanMatricesCuadradas) {
  Columna(1, "a", tdReal, {"1", "2", "3", "", "4", "5", "6", "7", "8", "9"});
  Columna(2, "b", tdReal, {"1", "2", "3", "", "4", "5", "6", "7", "8", "9"});
  s.roles = {{TCajaDeRol::Y, {"a", "b"}}};
  EXPECT_FALSE(Correr());
  EXPECT_EQ(ui.ui.Textos(), (Textos{"Error: Los datos no conforman para matrices simetricas"}));
  EXPECT_EQ(Graficos->Count(), 0);
  EXPECT_TRUE(Tablas().empty());
}

}  // namespace mantel_run_test
}  // namespace corvana

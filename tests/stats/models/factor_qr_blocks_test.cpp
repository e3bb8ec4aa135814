// The factor fed a block of rows at a time (Householder reflections) against the same rows
// fed one at a time (Givens rotations): R up to the sign of each row with Q'b alongside, the
// column norms and the residual sum of squares, on blocks that fill, on a short last block,
// on an odd number of columns (the reflections go in pairs), on a single row, on a zero row,
// on a dependent column and on no rows at all; and the factors of stretches of rows merged in
// order against the factor of all the rows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "stats/models/givens_qr.h"

namespace corvana {
namespace factor_qr_blocks_test {

using Largo = FactorQR::Largo;
using Filas = std::vector<std::vector<Largo>>;

// Row i of a cubic in a badly scaled x, with a right-hand side that the columns do not fit.
std::vector<Largo> Fila(std::size_t i) {
  const Largo x = 1000 + static_cast<Largo>((i * 7919) % 101) / 7;
  return {1, x, x * x, x * x * x};
}

Largo Lado(std::size_t i) { return static_cast<Largo>((i * 104729) % 1009) / 13 - 30; }

struct Factores {
  FactorQR filaAFila;
  FactorQR porBloques;
};

Factores Alimentar(const Filas& filas, const std::vector<Largo>& lados, std::size_t p) {
  Factores f{FactorQR(p), FactorQR(p)};
  BloqueDeFilas bloque(f.porBloques);
  for (std::size_t i = 0; i < filas.size(); ++i) {
    std::vector<Largo> v = filas[i];
    f.filaAFila.Agregar(v, lados[i]);
    bloque.Agregar(filas[i], lados[i]);
  }
  bloque.Vaciar();
  return f;
}

Factores DeFilas(std::size_t n) {
  Filas filas;
  std::vector<Largo> lados;
  for (std::size_t i = 0; i < n; ++i) {
    filas.push_back(Fila(i));
    lados.push_back(Lado(i));
  }
  return Alimentar(filas, lados, 4);
}

// R and Q'b row by row (the first `filas` rows), each row taken with a non-negative
// diagonal; the column norms and, when every row is compared, the residual, all within a few
// units of rounding of their scale. Past a dependent column R and Q'b are rounding noise.
void Iguales(const Factores& f, std::size_t filas = 4) {
  const FactorQR& a = f.filaAFila;
  const FactorQR& b = f.porBloques;
  const std::size_t p = a.Columnas();
  ASSERT_EQ(b.Columnas(), p);
  Largo escala = 0;
  for (std::size_t k = 0; k < p; ++k) escala = std::max(escala, std::sqrt(a.Norma2(k)));
  escala = std::max(escala, std::sqrt(a.Residuo()));
  const double tolerancia = static_cast<double>(1e-14L * std::max<Largo>(escala, 1));
  for (std::size_t i = 0; i < p; ++i) {
    EXPECT_NEAR(static_cast<double>(a.Norma2(i)), static_cast<double>(b.Norma2(i)),
                tolerancia * static_cast<double>(escala));
  }
  for (std::size_t i = 0; i < filas; ++i) {
    const Largo sa = a.R(i, i) < 0 ? -1 : 1;
    const Largo sb = b.R(i, i) < 0 ? -1 : 1;
    for (std::size_t j = i; j < p; ++j)
      EXPECT_NEAR(static_cast<double>(sa * a.R(i, j)), static_cast<double>(sb * b.R(i, j)),
                  tolerancia)
          << "R(" << i << ", " << j << ")";
    EXPECT_NEAR(static_cast<double>(sa * a.Qb(i)), static_cast<double>(sb * b.Qb(i)), tolerancia)
        << "Qb(" << i << ")";
  }
  if (filas == p)
    EXPECT_NEAR(static_cast<double>(a.Residuo()), static_cast<double>(b.Residuo()),
                tolerancia * static_cast<double>(escala));
  EXPECT_EQ(a.RangoCompleto(), b.RangoCompleto());
}

TEST(FactorQRPorBloques, FullBlocksAndAShortLastOne) {
  const Factores f = DeFilas(2 * BloqueDeFilas::kFilas + 37);
  EXPECT_TRUE(f.porBloques.RangoCompleto());
  Iguales(f);
}

TEST(FactorQRPorBloques, AnOddNumberOfColumnsEndsOnASingleReflection) {
  Filas filas;
  std::vector<Largo> lados;
  for (std::size_t i = 0; i < BloqueDeFilas::kFilas + 5; ++i) {
    std::vector<Largo> v = Fila(i);
    v.pop_back();
    filas.push_back(v);
    lados.push_back(Lado(i));
  }
  Iguales(Alimentar(filas, lados, 3), 3);
}

TEST(FactorQRPorBloques, ExactlyOneBlock) { Iguales(DeFilas(BloqueDeFilas::kFilas)); }

TEST(FactorQRPorBloques, OneRowFillsOnlyTheFirstRowOfR) {
  const Factores f = DeFilas(1);
  EXPECT_FALSE(f.porBloques.RangoCompleto());
  EXPECT_EQ(f.porBloques.R(1, 1), 0);
  Iguales(f);
}

TEST(FactorQRPorBloques, NoRowsLeaveAnEmptyFactor) {
  const Factores f = DeFilas(0);
  for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(f.porBloques.R(k, k), 0);
  EXPECT_EQ(f.porBloques.Residuo(), 0);
  Iguales(f);
}

TEST(FactorQRPorBloques, AZeroRowAddsOnlyItsRightHandSide) {
  Filas filas;
  std::vector<Largo> lados;
  for (std::size_t i = 0; i < 20; ++i) {
    filas.push_back(i == 5 ? std::vector<Largo>(4, 0) : Fila(i));
    lados.push_back(Lado(i));
  }
  Iguales(Alimentar(filas, lados, 4));
}

TEST(FactorQRPorBloques, ADependentColumnFailsTheRankTestBothWays) {
  Filas filas;
  std::vector<Largo> lados;
  for (std::size_t i = 0; i < 300; ++i) {
    std::vector<Largo> v = Fila(i);
    v[3] = 2 * v[1] - v[0];
    filas.push_back(v);
    lados.push_back(Lado(i));
  }
  const Factores f = Alimentar(filas, lados, 4);
  EXPECT_FALSE(f.porBloques.RangoCompleto());
  Iguales(f, 3);
}

// Stretches cut anywhere, an empty one among them: merged in order they give the factor of
// every row fed one at a time.
TEST(FactorQRPorBloques, StretchesMergedInOrderGiveTheFactorOfAllTheRows) {
  for (const std::vector<std::size_t>& cortes :
       {std::vector<std::size_t>{0, 700}, {0, 256, 512, 700}, {0, 3, 3, 400, 700}, {0, 1, 2}}) {
    FactorQR todas(4);
    FactorQR fusion(4);
    for (std::size_t t = 0; t + 1 < cortes.size(); ++t) {
      FactorQR tramo(4);
      BloqueDeFilas bloque(tramo);
      for (std::size_t i = cortes[t]; i < cortes[t + 1]; ++i) {
        std::vector<Largo> v = Fila(i);
        todas.Agregar(v, Lado(i));
        bloque.Agregar(Fila(i), Lado(i));
      }
      bloque.Vaciar();
      if (t == 0)
        fusion = tramo;
      else
        fusion.Fusionar(tramo);
    }
    Iguales({todas, fusion}, cortes.back() >= 4 ? 4 : cortes.back());
  }
}

// A weighted row is the row and its right-hand side times the weight.
TEST(FactorQRPorBloques, AWeightScalesTheRowAndItsRightHandSide) {
  FactorQR pesadas(4);
  FactorQR escaladas(4);
  BloqueDeFilas a(pesadas);
  BloqueDeFilas b(escaladas);
  for (std::size_t i = 0; i < 300; ++i) {
    const Largo peso = 1 + static_cast<Largo>(i % 7) / 4;
    std::vector<Largo> v = Fila(i);
    a.Agregar(v, Lado(i), peso);
    for (Largo& x : v) x *= peso;
    b.Agregar(v, peso * Lado(i));
  }
  a.Vaciar();
  b.Vaciar();
  for (std::size_t i = 0; i < 4; ++i) {
    for (std::size_t j = i; j < 4; ++j) EXPECT_EQ(pesadas.R(i, j), escaladas.R(i, j));
    EXPECT_EQ(pesadas.Qb(i), escaladas.Qb(i));
  }
  EXPECT_EQ(pesadas.Residuo(), escaladas.Residuo());
}

}  // namespace factor_qr_blocks_test
}  // namespace corvana

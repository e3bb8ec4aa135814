// Simple and double exponential smoothing against R's recursive filter, Holt's method against
// R's HoltWinters, and the short and unknown cases.
#include <gtest/gtest.h>

#include <limits>
#include <span>
#include <vector>

#include "charts/exponential_smoother.h"
#include "tests/charts/smoother_fixture.h"
#include "tests/charts/smoothers_reference.h"

namespace corvana {
namespace exponential_smoother_test {

namespace ref = prueba::referencia_suavizadores;
using prueba::Columna;
using prueba::MatrizSuavizador;

TStatMatrix Suavizar(int tipo, double alfa, double gama, std::span<const double> x,
                     std::span<const double> y) {
  TStatMatrix m = MatrizSuavizador(x, y);
  TExponencialSmooth s;
  s.tipo = tipo;
  s.alfa = alfa;
  s.gama = gama;
  s.Data = &m;
  s.execute();
  return m;
}

TEST(SuavizadoExponencial, SimpleEmpiezaEnAlfaPorElPrimerValor) {
  // s_1 = alfa y_1, not y_1: the first smoothed values start low.
  const double x[] = {1, 2};
  const double y[] = {2, 4};
  EXPECT_EQ(Columna(Suavizar(1, 0.5, 0, x, y), 3), (std::vector<double>{1, 2.5}));
}

TEST(SuavizadoExponencial, SimpleYDobleComoR) {
  EXPECT_TRUE(prueba::IgualAReferencia(Columna(Suavizar(1, ref::Alfa, 0, ref::ExpX, ref::ExpY), 3),
                                       ref::Simple, 1e-12));
  EXPECT_TRUE(prueba::IgualAReferencia(Columna(Suavizar(2, ref::Alfa, 0, ref::ExpX, ref::ExpY), 3),
                                       ref::Doble, 1e-12));
}

TEST(SuavizadoExponencial, HoltComoHoltWinters) {
  const TStatMatrix m = Suavizar(3, ref::Alfa, ref::Gama, ref::ExpX, ref::ExpY);
  ASSERT_EQ(m.GetColumns(), 4);
  EXPECT_TRUE(prueba::IgualAReferencia(Columna(m, 3), ref::HoltNivel, 1e-12));
  EXPECT_TRUE(prueba::IgualAReferencia(Columna(m, 4), ref::HoltTendencia, 1e-12));
}

TEST(SuavizadoExponencial, HoltConUnaYDosFilas) {
  const double x[] = {1, 2};
  const double y[] = {5, 8};
  const TStatMatrix dos = Suavizar(3, 0.3, 0.4, x, y);
  EXPECT_EQ(Columna(dos, 3), (std::vector<double>{MissingValue, 8}));
  EXPECT_EQ(Columna(dos, 4), (std::vector<double>{MissingValue, 3}));

  const TStatMatrix una = Suavizar(3, 0.3, 0.4, std::span(x, 1), std::span(y, 1));
  ASSERT_EQ(una.GetColumns(), 4);
  EXPECT_EQ(Columna(una, 3), (std::vector<double>{MissingValue}));
  EXPECT_EQ(Columna(una, 4), (std::vector<double>{MissingValue}));
}

TEST(SuavizadoExponencial, OtroTipoSoloEscribeElPrimero) {
  const double x[] = {3, 1, 2};
  const double y[] = {9, 4, 6};
  for (int tipo : {0, 4}) {
    EXPECT_EQ(Columna(Suavizar(tipo, 0.25, 0, x, y), 3),
              (std::vector<double>{1, MissingValue, MissingValue}))
        << tipo;
  }
}

TEST(SuavizadoExponencial, UnYFaltanteNoEntraEnLaCuenta) {
  // In a matrix that keeps its rows, a missing Y makes its value and those after it missing
  // rather than numbers computed from the missing code.
  const double x[] = {1, 2, 3, 4};
  const double y[] = {2, 4, std::numeric_limits<double>::quiet_NaN(), 6};
  TStatMatrix m = MatrizSuavizador(x, y);
  m.AddColumn();
  TExponencialSmooth s;
  s.tipo = 1;
  s.alfa = 0.5;
  s.Data = &m;
  s.execute();
  EXPECT_EQ(Columna(m, 3), (std::vector<double>{1, 2.5, MissingValue, MissingValue}));
}

}  // namespace exponential_smoother_test
}  // namespace corvana

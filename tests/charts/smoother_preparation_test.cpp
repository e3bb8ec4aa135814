// What every smoother does before its method: rows with a missing value leave a two-column
// matrix, rows are sorted stably by X with their case numbers, column 3 starts missing; a
// method with no usable rows leaves it so; the progress windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "charts/exponential_smoother.h"
#include "charts/local_regression_smoother.h"
#include "charts/moving_smoother.h"
#include "charts/polynomial_smoother.h"
#include "tests/charts/smoother_fixture.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace smoother_preparation_test {

using prueba::Columna;
using prueba::MatrizSuavizador;
using prueba::TodoFaltante;

constexpr double NA = std::numeric_limits<double>::quiet_NaN();

struct Metodo {
  const char* nombre;
  std::function<std::unique_ptr<TSuavizador>()> crear;
};

// Each method with settings under which it computes something on any usable row.
const std::vector<Metodo>& Metodos() {
  static const std::vector<Metodo> metodos = {
      {"media movil",
       [] {
         auto s = std::make_unique<TMediaMovilSmooth>();
         s->periodo = 3;
         return s;
       }},
      {"mediana movil trasera",
       [] {
         auto s = std::make_unique<TMedianaMovilSmooth>();
         s->periodo = 1;
         s->centrada = false;
         return s;
       }},
      {"exponencial doble",
       [] {
         auto s = std::make_unique<TExponencialSmooth>();
         s->alfa = 0.4;
         s->tipo = 2;
         return s;
       }},
      {"Holt",
       [] {
         auto s = std::make_unique<TExponencialSmooth>();
         s->alfa = 0.4;
         s->gama = 0.5;
         s->tipo = 3;
         return s;
       }},
      {"lowess",
       [] {
         auto s = std::make_unique<TLocalWeightedRegressionSmooth>();
         s->f = 0.5;
         return s;
       }},
      {"polinomio",
       [] {
         auto s = std::make_unique<TpolinomialSmooth>();
         s->grado = 2;
         return s;
       }},
  };
  return metodos;
}

TEST(PreparacionDelSuavizador, DosColumnasPierdenFaltantesYQuedanOrdenadasConSusCasos) {
  const double x[] = {3, NA, 1, 2, 1.5, 5, 2};
  const double y[] = {30, 20, NA, 21, 11, 50, 22};
  TStatMatrix m = MatrizSuavizador(x, y);
  TMovilSmooth sinFuncion;  // writes nothing of its own
  sinFuncion.periodo = 3;
  sinFuncion.Data = &m;
  sinFuncion.execute();

  ASSERT_EQ(m.GetColumns(), 3);
  EXPECT_EQ(Columna(m, 2), (std::vector<double>{1.5, 2, 2, 3, 5}));
  EXPECT_EQ(Columna(m, 1), (std::vector<double>{11, 21, 22, 30, 50}));
  const std::intptr_t casos[] = {5, 4, 7, 1, 6};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(m.GetCaso(i, 1), casos[i - 1]) << i;
    EXPECT_EQ(m.GetCaso(i, 2), casos[i - 1]) << i;
  }
  EXPECT_TRUE(TodoFaltante(m, 3));
}

TEST(PreparacionDelSuavizador, XIgualesConservanSuOrden) {
  // 40 rows over three X values, Y the input row: a sort that is not stable scrambles them.
  std::vector<double> x, y;
  for (int i = 1; i <= 40; ++i) {
    x.push_back((i * 7) % 3);
    y.push_back(i);
  }
  TStatMatrix m = MatrizSuavizador(x, y);
  TMediaMovilSmooth s;
  s.periodo = 3;
  s.Data = &m;
  s.execute();
  for (int i = 2; i <= m.GetRows(); ++i) {
    ASSERT_LE(m.Getvalue(i - 1, 2), m.Getvalue(i, 2)) << i;
    if (m.Getvalue(i - 1, 2) == m.Getvalue(i, 2)) {
      EXPECT_LT(m.Getvalue(i - 1, 1), m.Getvalue(i, 1)) << i;
    }
    EXPECT_EQ(m.GetCaso(i, 1), static_cast<std::intptr_t>(m.Getvalue(i, 1)));
  }
}

TEST(PreparacionDelSuavizador, ElOrdenEsElDeUnaOrdenacionEstable) {
  // Keys of every sign and size, both zeros (equal, so they keep their order), infinities,
  // many ties and missing X (first, in their order, in a wider matrix that keeps its rows).
  constexpr double inf = std::numeric_limits<double>::infinity();
  const double valores[] = {3.5, -0.0, 0.0, -2, inf, -inf, 1e-300, -1e300, 7, -0.0, 2.25};
  std::vector<double> x, y;
  for (int i = 0; i < 500; ++i) {
    x.push_back(i % 13 == 0 ? NA : valores[(i * 7) % 11]);
    y.push_back(i);
  }
  TStatMatrix m = MatrizSuavizador(x, y);
  m.AddColumn();
  TMovilSmooth sinFuncion;
  sinFuncion.Data = &m;
  sinFuncion.execute();

  std::vector<int> esperado(x.size());
  for (std::size_t k = 0; k < esperado.size(); ++k) esperado[k] = static_cast<int>(k);
  // What is not a valid X (missing, -inf, below the missing-value code) sorts as -inf.
  const auto clave = [&x](int k) {
    const double v = prueba::ComoDato(x[static_cast<std::size_t>(k)]);
    return EsValido(v) ? v : -inf;
  };
  std::stable_sort(esperado.begin(), esperado.end(),
                   [&](int a, int b) { return clave(a) < clave(b); });
  ASSERT_EQ(m.GetRows(), 500);
  for (int i = 1; i <= m.GetRows(); ++i) {
    const int fila = esperado[static_cast<std::size_t>(i - 1)];
    EXPECT_EQ(m.GetCaso(i, 1), fila + 1) << i;
    EXPECT_EQ(m.Getvalue(i, 1), fila) << i;
    EXPECT_EQ(std::signbit(m.Getvalue(i, 2)),
              std::signbit(prueba::ComoDato(x[static_cast<std::size_t>(fila)])))
        << i;
  }
}

TEST(PreparacionDelSuavizador, MatrizConColumnaTresConservaFilasYLaReinicia) {
  const double x[] = {4, 1, NA, 2};
  const double y[] = {40, 10, 30, NA};
  TStatMatrix m = MatrizSuavizador(x, y);
  m.AddColumn();
  for (int i = 1; i <= 4; ++i) m.Setvalue(i, 3, 99);
  TMovilSmooth sinFuncion;
  sinFuncion.Data = &m;
  sinFuncion.execute();

  ASSERT_EQ(m.GetRows(), 4);
  ASSERT_EQ(m.GetColumns(), 3);
  EXPECT_EQ(Columna(m, 2), (std::vector<double>{MissingValue, 1, 2, 4}));
  EXPECT_EQ(Columna(m, 1), (std::vector<double>{30, 10, MissingValue, 40}));
  EXPECT_TRUE(TodoFaltante(m, 3));
}

TEST(PreparacionDelSuavizador, EnOrdenLasFilasConFaltantesSeQuitanOSePasanPorAlto) {
  // Rows in order by X but for a missing value at the start, inside or at the end: two
  // columns lose that row, keeping the others' order and cases; a wider matrix keeps it (a
  // missing X first), and its moving means, which pass over it, are those of the other rows.
  const double x[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  const double y[] = {5, 1, 4, 2, 8, 3, 9, 7, 6, 0};
  struct Caso {
    int fila;  // 1-based
    bool enX;
  };
  const Caso casos[] = {{1, true}, {1, false}, {5, false}, {6, true}, {10, false}, {10, true}};
  for (const Caso& c : casos) {
    std::vector<double> xs(std::begin(x), std::end(x));
    std::vector<double> ys(std::begin(y), std::end(y));
    (c.enX ? xs : ys)[static_cast<std::size_t>(c.fila - 1)] = NA;
    const TStatMatrix datos = MatrizSuavizador(xs, ys);
    const auto suavizar = [](TStatMatrix& m) {
      TMediaMovilSmooth s;
      s.periodo = 3;
      s.Data = &m;
      s.execute();
    };
    TStatMatrix dos = datos;
    suavizar(dos);
    TStatMatrix ancha = datos;
    ancha.AddColumn();
    suavizar(ancha);

    ASSERT_EQ(dos.GetRows(), 9) << c.fila;
    ASSERT_EQ(ancha.GetRows(), 10) << c.fila;
    for (int k = 1; k <= 9; ++k) {
      const std::intptr_t caso = k < c.fila ? k : k + 1;
      EXPECT_EQ(dos.GetCaso(k, 1), caso) << c.fila;
      EXPECT_EQ(dos.Getvalue(k, 2), x[caso - 1]) << c.fila;
    }
    for (int i = 1; i <= 10; ++i) {
      const std::intptr_t caso = ancha.GetCaso(i, 1);
      if (caso == c.fila) {
        EXPECT_EQ(i, c.enX ? 1 : c.fila) << c.fila;
        EXPECT_EQ(ancha.Getvalue(i, 3), MissingValue) << c.fila;
      } else {
        EXPECT_EQ(ancha.Getvalue(i, 3), dos.Getvalue(caso < c.fila ? caso : caso - 1, 3))
            << c.fila << " case " << caso;
      }
    }
  }
}

TEST(PreparacionDelSuavizador, SinFilasUtilesColumnaTresQuedaFaltante) {
  prueba::UiDePrueba ui;
  for (const Metodo& metodo : Metodos()) {
    // Two columns whose every row lacks a value: no rows are left.
    const double x1[] = {NA, 2, NA};
    const double y1[] = {1, NA, NA};
    TStatMatrix vacia = MatrizSuavizador(x1, y1);
    auto s = metodo.crear();
    s->Data = &vacia;
    EXPECT_NO_THROW(s->execute()) << metodo.nombre;
    EXPECT_EQ(vacia.GetRows(), 0) << metodo.nombre;
    EXPECT_GE(vacia.GetColumns(), 3) << metodo.nombre;

    // A wider matrix without a single valid Y: its rows stay, nothing is computed.
    const double x2[] = {1, 2, 3, 4};
    const double y2[] = {NA, NA, NA, NA};
    TStatMatrix sinY = MatrizSuavizador(x2, y2);
    sinY.AddColumn();
    auto t = metodo.crear();
    t->Data = &sinY;
    EXPECT_NO_THROW(t->execute()) << metodo.nombre;
    EXPECT_EQ(sinY.GetRows(), 4) << metodo.nombre;
    EXPECT_TRUE(TodoFaltante(sinY, 3)) << metodo.nombre;
  }
  EXPECT_TRUE(ui.ui.mensajes.empty());

  TSuavizador sinMatriz;
  EXPECT_NO_THROW(sinMatriz.execute());
}

TEST(PreparacionDelSuavizador, VentanasDeProgreso) {
  // The moving windows count the rows without showing their window; the others show theirs,
  // captioned "Suavizando", and hide it at the end.
  const double x[] = {1, 2, 3, 4, 5};
  const double y[] = {2, 1, 4, 3, 5};
  for (const Metodo& metodo : Metodos()) {
    prueba::UiDePrueba ui;
    TStatMatrix m = MatrizSuavizador(x, y);
    auto s = metodo.crear();
    s->Data = &m;
    s->execute();
    const std::vector<std::string>& r = ui.ui.progreso;
    const auto cuenta = [&r](const std::string& llamada) {
      return std::count(r.begin(), r.end(), llamada);
    };
    EXPECT_EQ(cuenta("FijarTitulo(Suavizando)"), 1) << metodo.nombre;
    const bool movil = dynamic_cast<TMovilSmooth*>(s.get()) != nullptr;
    EXPECT_EQ(cuenta("Mostrar()"), movil ? 0 : 1) << metodo.nombre;
    if (!movil) {
      EXPECT_EQ(r.back(), "Ocultar()") << metodo.nombre;
    }
  }
}

}  // namespace smoother_preparation_test
}  // namespace corvana

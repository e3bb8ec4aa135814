// Centred and trailing moving means and medians against R's filter and running median (and
// the same windows by hand at the ends), ties in X, and windows larger than the data.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "charts/moving_smoother.h"
#include "core/services/progress_window.h"
#include "tests/charts/smoother_fixture.h"
#include "tests/charts/smoothers_reference.h"
#include "tests/support/recording_ui.h"
#include "texts/charts.h"

namespace corvana {
namespace moving_smoother_test {

namespace ref = prueba::referencia_suavizadores;
using prueba::Columna;
using prueba::MatrizSuavizador;

std::unique_ptr<TMovilSmooth> Movil(bool mediana, int periodo, bool centrada) {
  std::unique_ptr<TMovilSmooth> s;
  if (mediana) {
    s = std::make_unique<TMedianaMovilSmooth>();
  } else {
    s = std::make_unique<TMediaMovilSmooth>();
  }
  s->periodo = periodo;
  s->centrada = centrada;
  return s;
}

std::vector<double> Suavizar(bool mediana, int periodo, bool centrada, std::span<const double> x,
                             std::span<const double> y) {
  TStatMatrix m = MatrizSuavizador(x, y);
  auto s = Movil(mediana, periodo, centrada);
  s->Data = &m;
  s->execute();
  return Columna(m, 3);
}

TEST(SuavizadoMovil, ComoR) {
  struct Caso {
    bool mediana;
    int periodo;
    bool centrada;
    std::span<const double> esperado;
  };
  const Caso casos[] = {
      {false, 3, true, ref::MediaCentrada3},  {false, 4, true, ref::MediaCentrada5},
      {false, 5, true, ref::MediaCentrada5},  {true, 3, true, ref::MedianaCentrada3},
      {true, 4, true, ref::MedianaCentrada5}, {true, 5, true, ref::MedianaCentrada5},
      {false, 3, false, ref::MediaTrasera3},  {false, 4, false, ref::MediaTrasera4},
      {true, 3, false, ref::MedianaTrasera3}, {true, 4, false, ref::MedianaTrasera4},
  };
  for (const Caso& c : casos) {
    EXPECT_TRUE(prueba::IgualAReferencia(
        Suavizar(c.mediana, c.periodo, c.centrada, ref::MovilX, ref::MovilY), c.esperado, 1e-12))
        << (c.mediana ? "mediana" : "media") << " periodo " << c.periodo
        << (c.centrada ? " centrada" : " trasera");
  }
}

TEST(SuavizadoMovil, MasEmpatesQueVentanaTomaTodosLosEmpatados) {
  // Rows 5 to 10 share x = 5. Rows 6 to 9 see all six among their candidates; rows 5 and 10
  // see five of them, which fill the window of 5.
  const std::vector<double> r = Suavizar(true, 5, true, ref::EmpateX, ref::EmpateY);
  for (int i = 6; i <= 9; ++i) EXPECT_DOUBLE_EQ(r[i - 1], ref::EmpateMedianaDeLosSeis) << i;
  EXPECT_DOUBLE_EQ(r[4], ref::EmpateMedianaFilas5a9);
  EXPECT_DOUBLE_EQ(r[9], ref::EmpateMedianaFilas6a10);
}

TEST(SuavizadoMovil, PocasFilas) {
  const double uno[] = {7};
  EXPECT_EQ(Suavizar(false, 3, true, uno, uno), (std::vector<double>{7}));
  EXPECT_EQ(Suavizar(true, 1, false, uno, uno), (std::vector<double>{7}));
  EXPECT_EQ(Suavizar(false, 3, false, uno, uno), (std::vector<double>{MissingValue}));

  // A window larger than the data: centred, every row takes all of them; trailing, none.
  const double x[] = {1, 2, 3, 4};
  const double y[] = {1, 2, 3, 10};
  EXPECT_EQ(Suavizar(false, 9, true, x, y), (std::vector<double>(4, 4)));
  EXPECT_EQ(Suavizar(true, 9, true, x, y), (std::vector<double>(4, 2.5)));
  EXPECT_EQ(Suavizar(false, 9, false, x, y), (std::vector<double>(4, MissingValue)));
}

// The plain path: every window as a vector, through LaFuncion (TvectorReal's mean or median).
template <class Suavizador>
class PorVector : public Suavizador {
 protected:
  double DeLaVentana(std::span<double> valores) const override {
    return TMovilSmooth::DeLaVentana(valores);
  }
};

// Smooths `rapida` with the smoother and `plana` with the same smoother on the plain path.
void SuavizarAmbas(TStatMatrix& rapida, TStatMatrix& plana, bool mediana, int periodo,
                   bool centrada) {
  auto s = Movil(mediana, periodo, centrada);
  std::unique_ptr<TMovilSmooth> p;
  if (mediana) {
    p = std::make_unique<PorVector<TMedianaMovilSmooth>>();
  } else {
    p = std::make_unique<PorVector<TMediaMovilSmooth>>();
  }
  p->periodo = periodo;
  p->centrada = centrada;
  s->Data = &rapida;
  p->Data = &plana;
  s->execute();
  p->execute();
}

TEST(SuavizadoMovil, LasVentanasDanLoMismoQueComoVector) {
  // Ties in X, signed zeros and repeated values in Y, and, in a wider matrix that keeps its
  // rows, missing X and Y; one row and none.
  std::vector<double> x, y;
  for (int i = 1; i <= 300; ++i) {
    x.push_back((i * 37) % 61 / 4.0);
    y.push_back(i % 4 == 0 ? -0.0 : i % 4 == 1 ? 0.0 : (i * 13) % 7 - 3);
  }
  std::vector<double> conFaltantes = y;
  for (std::size_t k = 0; k < conFaltantes.size(); k += 11) conFaltantes[k] = MissingValue;
  const auto bits = [](const TStatMatrix& m) {
    std::vector<std::uint64_t> b;
    for (const double v : Columna(m, 3)) b.push_back(std::bit_cast<std::uint64_t>(v));
    return b;
  };
  const auto comparar = [&](std::span<const double> xs, std::span<const double> ys, bool ancha) {
    for (const bool mediana : {false, true})
      for (const bool centrada : {false, true})
        for (const int periodo : {1, 3, 4, 5, 7}) {
          TStatMatrix rapida = MatrizSuavizador(xs, ys);
          if (ancha) rapida.AddColumn();
          TStatMatrix plana = rapida;
          SuavizarAmbas(rapida, plana, mediana, periodo, centrada);
          EXPECT_EQ(bits(rapida), bits(plana))
              << (mediana ? "mediana" : "media") << " periodo " << periodo
              << (centrada ? " centrada" : " trasera") << " filas " << xs.size();
        }
  };
  // Already in order, the wider matrix keeps rows that the walks must pass over, and the
  // narrower one, which loses them, none.
  std::vector<double> enOrden = x;
  std::sort(enOrden.begin(), enOrden.end());
  comparar(x, y, false);
  comparar(x, conFaltantes, true);
  comparar(x, conFaltantes, false);
  comparar(enOrden, conFaltantes, true);
  comparar(enOrden, conFaltantes, false);
  comparar(std::span(x).first(1), std::span(y).first(1), false);
  comparar({}, {}, false);
}

TEST(SuavizadoMovil, LasVentanasDeFilasDistintasSonLasDelRecorrido) {
  // Distinct X, evenly spaced (every inner window the rows it spans), unevenly spaced and in
  // steps that tie at equal distances; in Y signed zeros and repeated values, runs of ties
  // with infinities, and values of very different sizes, whose sum depends on its order: the
  // windows taken as the rows they span meet the vector path, for the median and the mean.
  const auto bits = [](const TStatMatrix& m) {
    std::vector<std::uint64_t> b;
    for (const double v : Columna(m, 3)) b.push_back(std::bit_cast<std::uint64_t>(v));
    return b;
  };
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<double> pareja, desigual, escalones, y, empates, tamanos;
  for (int i = 1; i <= 400; ++i) {
    pareja.push_back(i);
    desigual.push_back(i + 0.9 * std::sin(i));
    escalones.push_back(i + (i / 3) * 2.0);
    y.push_back(i % 7 == 0 ? -0.0 : i % 5 == 0 ? 0.0 : (i * 13) % 9 - 4);
    empates.push_back(i % 11 < 4 ? 2.5 : i % 11 == 6 ? inf : i % 11 == 9 ? -0.0 : (i * 7) % 5);
    tamanos.push_back(std::ldexp(i % 2 == 0 ? 1.0 : -1.0, (i * 7) % 55) + 1.0 / i);
  }
  for (const bool mediana : {true, false})
    for (const auto* x : {&pareja, &desigual, &escalones})
      for (const auto* ys : {&y, &empates, &tamanos})
        for (const int periodo : {3, 5, 7, 9}) {
          TStatMatrix rapida = MatrizSuavizador(*x, *ys);
          TStatMatrix plana = rapida;
          SuavizarAmbas(rapida, plana, mediana, periodo, true);
          EXPECT_EQ(bits(rapida), bits(plana))
              << (mediana ? "mediana" : "media") << " periodo " << periodo << " y "
              << (ys == &y         ? "ceros"
                  : ys == &empates ? "empates"
                                   : "tamanos")
              << " x " << (*x)[1];
        }
}

TEST(SuavizadoMovil, LaBarraVeLasPosicionesDeUnaFilaTrasOtra) {
  // The window sees what a bar moved at every row would show it: below 100 rows every
  // position, above them the steps of about 5 %, whether the last row is one of them or not,
  // and from the first row with a trailing window.
  for (const int n : {5, 99, 100, 250, 1001})
    for (const bool mediana : {true, false})
      for (const bool centrada : {true, false}) {
        std::vector<double> x, y;
        for (int i = 1; i <= n; ++i) {
          x.push_back(i);
          y.push_back(i % 3);
        }
        TStatMatrix m = MatrizSuavizador(x, y);
        auto s = Movil(mediana, 4, centrada);
        s->Data = &m;
        std::vector<std::string> vistas;
        {
          prueba::UiDePrueba ui;
          s->execute();
          vistas = ui.ui.progreso;
        }
        prueba::UiDePrueba ui;
        {
          TBarradeProgreso barra;
          barra.setCaption(std::string(TextoDe(Texto::Suavizando)));
          barra.setmax(n);
          for (int i = centrada ? 1 : 4; i <= n; ++i) barra.setposicion(i);
        }
        EXPECT_EQ(vistas, ui.ui.progreso) << n << " filas, " << (mediana ? "mediana" : "media")
                                          << (centrada ? " centrada" : " trasera");
      }
}

TEST(SuavizadoMovil, LaBaseNoTieneFuncionYUsaSuPropiaMatrizHastaRecibirLaDeLaSerie) {
  TMovilSmooth s;
  ASSERT_NE(s.Data, nullptr);
  EXPECT_EQ(s.LaFuncion(TvectorReal()), MissingValue);
  EXPECT_NO_THROW(s.execute());
}

}  // namespace moving_smoother_test
}  // namespace corvana

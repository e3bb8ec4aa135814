// Centred and trailing moving means and medians against R's filter and running median (and
// the same windows by hand at the ends), ties in X, and windows larger than the data.
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <vector>

#include "charts/moving_smoother.h"
#include "tests/charts/smoother_fixture.h"
#include "tests/charts/smoothers_reference.h"

namespace corvana {
namespace {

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

TEST(SuavizadoMovil, LaBaseNoTieneFuncionYUsaSuPropiaMatrizHastaRecibirLaDeLaSerie) {
  TMovilSmooth s;
  ASSERT_NE(s.Data, nullptr);
  EXPECT_EQ(s.LaFuncion(TvectorReal()), MissingValue);
  EXPECT_NO_THROW(s.execute());
}

}  // namespace
}  // namespace corvana

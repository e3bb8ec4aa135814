// Filling the active table's selection: the walk over every selected cell (inactive rows and
// hidden columns too) in one undo step, the seed, parameters that name columns, the integer
// columns, the silent end on bad parameters, and the random draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/platform/platform_random.h"
#include "data/table/grilla.h"
#include "data/table/undo.h"
#include "data/window/column_filler.h"
#include "data/window/distribution_fillers.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace column_filler_test {

using prueba::Columna;
using Textos = std::vector<std::string>;

// An active table of the given size under a decimal point.
class Relleno : public ::testing::Test {
 protected:
  void Tabla(int columnas, int filas) {
    t_ = std::make_unique<prueba::TablaDePrueba>(columnas, filas);
    lastdata = t_->tabla.get();
  }
  void TearDown() override { lastdata = nullptr; }
  TGrilla& t() { return **t_; }

  template <class Filler>
  void Llenar(const TGridRect& seleccion, const ParametrosDeRelleno& parametros,
              TTipoDato tipo = tdReal, const std::string& titulo = "Prueba") {
    t().Setselection(seleccion);
    Filler f;
    f.tipodato = tipo;
    f.FillSelection(titulo, parametros);
  }

  prueba::UiDePrueba ui_;
  prueba::ConfiguracionRegionalDePrueba regional_{prueba::ConSeparadorDecimal('.')};
  std::unique_ptr<prueba::TablaDePrueba> t_;
};

bool EsEntero(const std::string& s) {
  return !s.empty() && std::all_of(s.begin() + (s[0] == '-' ? 1 : 0), s.end(),
                                   [](char c) { return c >= '0' && c <= '9'; });
}

TEST_F(Relleno, LaSecuenciaCorreDeUnaColumnaALaOtra) {
  Tabla(2, 3);
  t().Setselection({1, 1, 2, 3});
  TFillSequence f;
  f.InitSequence({"0", "1", "1"});
  f.FillSelection("Secuencia", {"0", "1", "1"});
  EXPECT_EQ(Columna(t(), 1), (Textos{"1", "2", "3"}));
  EXPECT_EQ(Columna(t(), 2), (Textos{"4", "5", "6"}));

  TFillSequence g;
  g.InitSequence({"0", "0.5", "-0.25"});
  t().Setselection({2, 2, 2, 3});
  g.FillSelection("Secuencia", {"0"});
  EXPECT_EQ(Columna(t(), 2), (Textos{"4", "0.5", "0.25"}));
  EXPECT_THROW(g.InitSequence({"0", "uno", "1"}), std::exception);
}

// One undo step covers every written cell, a hidden column's and an inactive row's too.
TEST_F(Relleno, LlenaTodaLaSeleccionEnUnPasoDeDeshacer) {
  Tabla(3, 4);
  prueba::LlenarColumna(t(), 1, tdCategoria, {"a", "b", "c", "d"});
  prueba::LlenarColumna(t(), 2, tdReal, {"1.5", "", "2", ""});
  prueba::LlenarColumna(t(), 3, tdReal, {"7", "7", "7", "7"});
  t().SetVisible(2, false);
  t().SetFilaSeleccionada(3, false);
  const int pasos = t().UndobufferList->Count();
  t().Setselection({1, 2, 2, 4});
  TFillSequence f;
  f.InitSequence({"0", "10", "10"});
  f.FillSelection("Secuencia", {"0"});
  EXPECT_EQ(Columna(t(), 1), (Textos{"a", "10", "20", "30"}));
  EXPECT_EQ(Columna(t(), 2), (Textos{"1.5", "40", "50", "60"}));
  EXPECT_EQ(Columna(t(), 3), (Textos{"7", "7", "7", "7"}));
  EXPECT_EQ(t().UndobufferList->Count(), pasos + 1);
  EXPECT_FALSE(t().FUndo);
  t().Undo();
  EXPECT_EQ(Columna(t(), 1), (Textos{"a", "b", "c", "d"}));
  EXPECT_EQ(Columna(t(), 2), (Textos{"1.5", "", "2", ""}));
  EXPECT_EQ(t().LeerTipoDato(1), tdCategoria);
}

TEST_F(Relleno, ElProgresoLlevaElTituloYCuentaLasCeldas) {
  Tabla(2, 3);
  Llenar<TFillUniform>({1, 1, 2, 3}, {"0", "0", "1"}, tdReal, "Con Uniforme (0,1)");
  const auto& r = ui_.ui.progreso;
  EXPECT_NE(std::find(r.begin(), r.end(), "FijarTitulo(Con Uniforme (0,1))"), r.end());
  EXPECT_NE(std::find(r.begin(), r.end(), "FijarRango(1,0,6)"), r.end());
  EXPECT_NE(std::find(r.begin(), r.end(), "Mostrar()"), r.end());
  EXPECT_TRUE(ui_.ui.mensajes.empty());
}

TEST_F(Relleno, LaSemillaRepiteLaColumnaYCeroNo) {
  Tabla(1, 5);
  const auto columna = [this](const std::string& semilla, auto filler) {
    // Without a seed both generators start from the clock, which counts milliseconds.
    if (semilla == "0") std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Llenar<decltype(filler)>({1, 1, 1, 5}, {semilla, "2", "3"});
    return Columna(t(), 1);
  };
  // The uniform draws come from the platform generator, the gamma draws from Ran3.
  EXPECT_EQ(columna("123", TFillUniform{}), columna("123", TFillUniform{}));
  EXPECT_EQ(columna("123", TFillGamma{}), columna("123", TFillGamma{}));
  EXPECT_NE(columna("123", TFillUniform{}), columna("124", TFillUniform{}));
  EXPECT_NE(columna("0", TFillUniform{}), columna("0", TFillUniform{}));
  EXPECT_NE(columna("0", TFillGamma{}), columna("0", TFillGamma{}));

  // A non-zero seed is also the platform generator's seed.
  PlatformRandom::FijarSemilla(1);
  t().Setselection({1, 1, 1, 1});
  TFillUniform f;
  f.FillSelection("Prueba", {"77", "0", "1"});
  PlatformRandom::FijarSemilla(77);
  EXPECT_NEAR(t().LeerValor(Row{1}, Col{1}), PlatformRandom::Uniforme(), 1e-14);
}

// Bad parameters end the fill silently: what was written stays, the rest is untouched, and
// the undo step gives the table back.
TEST_F(Relleno, UnParametroMaloTerminaElRellenoSinMensaje) {
  const struct {
    const char* caso;
    ParametrosDeRelleno parametros;
    Textos esperada;
  } casos[] = {
      {"seed 1.5", {"1.5", "0", "1"}, {"9", "9", "9", "9"}},
      {"seed missing", {}, {"9", "9", "9", "9"}},
      {"P1 neither number nor label", {"0", "media", "1"}, {"9", "9", "9", "9"}},
      {"P2 empty", {"0", "0", ""}, {"9", "9", "9", "9"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    Tabla(1, 4);
    prueba::LlenarColumna(t(), 1, tdReal, {"9", "9", "9", "9"});
    const int pasos = t().UndobufferList->Count();
    Llenar<TFillNormal>({1, 1, 1, 4}, c.parametros);
    EXPECT_EQ(Columna(t(), 1), c.esperada);
    EXPECT_EQ(t().UndobufferList->Count(), pasos + 1);
    EXPECT_TRUE(ui_.ui.mensajes.empty());
  }
  // "2.5" for an integer parameter; a label column with a text in row 3 stops at row 3.
  Tabla(2, 4);
  prueba::LlenarColumna(t(), 1, tdReal, {"9", "9", "9", "9"});
  Llenar<TFillBinomial>({1, 1, 1, 4}, {"0", "2.5", "0.5"});
  EXPECT_EQ(Columna(t(), 1), (Textos{"9", "9", "9", "9"}));
  t().GrabarEtiqueta(2, "M");
  prueba::LlenarColumna(t(), 2, tdCategoria, {"1", "2", "tres", "4"});
  Llenar<TFillNormal>({1, 1, 1, 4}, {"0", "M", "0"});
  EXPECT_EQ(Columna(t(), 1), (Textos{"1", "2", "9", "9"}));
  t().Undo();
  EXPECT_EQ(Columna(t(), 1), (Textos{"9", "9", "9", "9"}));
}

// A parameter naming a column (by its label, in any case, or "Caso") takes that row's cell.
TEST_F(Relleno, UnParametroQueNombraUnaColumnaTomaLaCeldaDeCadaFila) {
  Tabla(3, 4);
  t().GrabarEtiqueta(2, "Medias");
  prueba::LlenarColumna(t(), 2, tdReal, {"10", "-20", "300", "4000"});
  Llenar<TFillNormal>({1, 1, 1, 4}, {"5", "medias", "0.0001"});
  const Textos medias{"10", "-20", "300", "4000"};
  for (int i = 1; i <= 4; ++i)
    EXPECT_NEAR(t().LeerValor(Row{i}, Col{1}), std::stod(medias[i - 1]), 0.1) << i;
  // The case column is column 0: the row number.
  Llenar<TFillNormal>({3, 1, 3, 4}, {"5", "Caso", "0.0001"});
  for (int i = 1; i <= 4; ++i) EXPECT_NEAR(t().LeerValor(Row{i}, Col{3}), i, 0.1) << i;
}

TEST_F(Relleno, ElTipoEnteroDejaLasColumnasSinDecimalesYLosAnchosSeAjustan) {
  Tabla(2, 3);
  t().SetAnchoColumna(1, 3);
  t().SetAnchoColumna(2, 3);
  Llenar<TFillPoisson>({1, 1, 2, 3}, {"5", "1000"}, tdEntero);
  for (const int j : {1, 2}) {
    EXPECT_EQ(t().LeerDecimales(j), 0) << j;
    EXPECT_GT(t().getAnchoColumna(j), 3) << j;
    for (const std::string& s : Columna(t(), j)) EXPECT_TRUE(EsEntero(s)) << s;
  }
  // The same draws as reals keep the decimals the writer gave the column.
  Tabla(1, 3);
  Llenar<TFillNormal>({1, 1, 1, 3}, {"5", "0", "1"});
  EXPECT_EQ(t().LeerDecimales(1), 2);
}

// The integer draws write whole numbers; a seed repeats them.
TEST_F(Relleno, LosSorteosEnterosSonEnterosYSeRepitenConSemilla) {
  const struct {
    const char* clase;
    std::unique_ptr<TFiller> (*crear)();
    ParametrosDeRelleno parametros;
  } casos[] = {
      {"TFillPoisson",
       []() -> std::unique_ptr<TFiller> { return std::make_unique<TFillPoisson>(); },
       {"11", "3.5"}},
      {"TFillBinomial",
       []() -> std::unique_ptr<TFiller> { return std::make_unique<TFillBinomial>(); },
       {"11", "12", "0.4"}},
      {"TFillGeometrica",
       []() -> std::unique_ptr<TFiller> { return std::make_unique<TFillGeometrica>(); },
       {"11", "0.3"}},
      {"TFillHipergeometrica",
       []() -> std::unique_ptr<TFiller> { return std::make_unique<TFillHipergeometrica>(); },
       {"11", "50", "10", "5"}},
      {"TFillNegativeBinomial",
       []() -> std::unique_ptr<TFiller> { return std::make_unique<TFillNegativeBinomial>(); },
       {"11", "3", "2"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.clase);
    Tabla(1, 40);
    const auto llenar = [&] {
      t().Setselection({1, 1, 1, 40});
      c.crear()->FillSelection("Prueba", c.parametros);
      return Columna(t(), 1);
    };
    const Textos primera = llenar();
    for (const std::string& s : primera) EXPECT_TRUE(EsEntero(s)) << s;
    EXPECT_GT(std::set<std::string>(primera.begin(), primera.end()).size(), 1u);
    EXPECT_EQ(llenar(), primera);
  }
}

// A truncated parameter draws as its whole part: v = 5.9 repeats the draws of v = 5.
TEST_F(Relleno, LosGradosDeLibertadTruncadosSortean) {
  Tabla(1, 20);
  Llenar<TFillTStudent>({1, 1, 1, 20}, {"9", "5.9"});
  const Textos truncado = Columna(t(), 1);
  Llenar<TFillTStudent>({1, 1, 1, 20}, {"9", "5"});
  EXPECT_EQ(Columna(t(), 1), truncado);
  Llenar<TFillChiSquare>({1, 1, 1, 20}, {"9", "3.9", "0"});
  const Textos chi = Columna(t(), 1);
  Llenar<TFillChiSquare>({1, 1, 1, 20}, {"9", "3", "0"});
  EXPECT_EQ(Columna(t(), 1), chi);
}

// 10,000 normal draws with mean 5 and variance 4: the mean within 4 standard errors of 5,
// the standard deviation within 3 % of 2.
TEST_F(Relleno, LosSorteosNormalesTienenLaMediaYLaVarianzaPedidas) {
  constexpr int n = 10000;
  Tabla(1, n);
  Llenar<TFillNormal>({1, 1, 1, n}, {"2026", "5", "4"});
  double suma = 0, cuadrados = 0;
  for (int i = 1; i <= n; ++i) suma += t().LeerValor(Row{i}, Col{1});
  const double media = suma / n;
  for (int i = 1; i <= n; ++i) cuadrados += std::pow(t().LeerValor(Row{i}, Col{1}) - media, 2);
  const double de = std::sqrt(cuadrados / (n - 1));
  EXPECT_NEAR(media, 5, 4 * 2 / std::sqrt(double{n}));
  EXPECT_NEAR(de, 2, 0.03 * 2);
}

// The base filler writes "***"; a derived filler sees the cell it fills.
TEST_F(Relleno, UnRellenoDerivadoVeLaCeldaQueLlena) {
  struct Posicion final : TFiller {
    void FillFunction(const ParametrosDeRelleno&, std::string& r) override {
      r = std::to_string(Columna * 100 + Fila);
    }
  };
  Tabla(3, 3);
  Llenar<TFiller>({1, 1, 1, 2}, {"0"});
  Llenar<Posicion>({2, 2, 3, 3}, {"0"});
  EXPECT_EQ(Columna(t(), 1), (Textos{"***", "***", ""}));
  EXPECT_EQ(Columna(t(), 2), (Textos{"", "202", "203"}));
  EXPECT_EQ(Columna(t(), 3), (Textos{"", "302", "303"}));
}

}  // namespace column_filler_test
}  // namespace corvana

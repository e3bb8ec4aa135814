// The interval categories without the dialog: fixed widths, sample quantiles (both against
// R), typed limits, every distinct value, the categories below and above the bounds, the
// assignment into the preview table and the names that "Numéricas" shows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/missing_value.h"
#include "data/table/grilla.h"
#include "datamgmt/interval_categories.h"
#include "tests/data/table/table_fixture.h"
#include "tests/datamgmt/interval_categories_reference.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace interval_categories_test {

namespace ref = prueba::referencia_intervalos;
using V = std::vector<std::string>;

std::vector<double> Valores(std::initializer_list<double> x) { return x; }

// A preview table of two columns and one row per value, as the data window prepares it.
struct Vista {
  explicit Vista(std::size_t filas) : tabla(2, static_cast<int>(std::max<std::size_t>(filas, 1))) {
    tabla->LeerColumnas(2)->setTipoDato(tdCategoria);
  }
  V Columna2(std::size_t filas) {
    V r;
    for (std::size_t k = 1; k <= filas; ++k)
      r.emplace_back(tabla->LeerColumnas(2)->Strings(static_cast<int>(k)));
    return r;
  }
  prueba::TablaDePrueba tabla;
};

class CategoriasDeIntervalosTest : public ::testing::Test {
 protected:
  // The categories of the values after building with `construir` and assigning.
  V Asignar(std::vector<double> x, const std::function<void(CategoriasDeIntervalos&)>& construir,
            TTipoDato tipo = tdReal, int decimales = 2) {
    const std::size_t n = x.size();
    c_.FijarValores(std::move(x), tipo, decimales);
    c_.minimo = c_.MinimoDeX();
    c_.maximo = c_.MaximoDeX();
    construir(c_);
    vista_ = std::make_unique<Vista>(n);
    c_.ActualizarGrilla(*vista_->tabla);
    EXPECT_FALSE(c_.editado);
    return vista_->Columna2(n);
  }
  prueba::ConfiguracionRegionalDePrueba regional_{prueba::ConSeparadorDecimal('.')};
  prueba::UiDePrueba ui_;
  CategoriasDeIntervalos c_;
  std::unique_ptr<Vista> vista_;
};

TEST_F(CategoriasDeIntervalosTest, FixedWidthsAndQuantilesGiveRsClasses) {
  struct Caso {
    const char* que;
    std::function<void(CategoriasDeIntervalos&)> construir;
    const double* limites;
    const int* codigos;
    const int* cuentas;
    int k;
  };
  const std::vector<Caso> casos = {
      {"5 fixed", [](auto& c) { c.Fijo(5); }, ref::LimitesFijos5, ref::CodigosFijos5,
       ref::CuentasFijos5, 5},
      {"3 fixed", [](auto& c) { c.Fijo(3); }, ref::LimitesFijos3, ref::CodigosFijos3,
       ref::CuentasFijos3, 3},
      {"4 quantiles", [](auto& c) { c.Probabilistico(4); }, ref::LimitesCuantiles4,
       ref::CodigosCuantiles4, ref::CuentasCuantiles4, 4},
      {"3 quantiles", [](auto& c) { c.Probabilistico(3); }, ref::LimitesCuantiles3,
       ref::CodigosCuantiles3, ref::CuentasCuantiles3, 3},
      {"10 quantiles", [](auto& c) { c.Probabilistico(10); }, ref::LimitesCuantiles10,
       ref::CodigosCuantiles10, ref::CuentasCuantiles10, 10},
  };
  std::vector<double> x;
  for (const double v : ref::X) x.push_back(std::isnan(v) ? MissingValue : v);
  for (const Caso& c : casos) {
    const V categorias = Asignar(x, c.construir);
    ASSERT_EQ(c_.Limites().size(), static_cast<std::size_t>(c.k)) << c.que;
    ASSERT_EQ(c_.LCategorias.size(), static_cast<std::size_t>(c.k)) << c.que;  // no "I", no "S"
    for (int j = 0; j < c.k; ++j) EXPECT_NEAR(c_.Limites()[j], c.limites[j], 1e-12) << c.que;
    std::vector<int> cuentas(static_cast<std::size_t>(c.k));
    for (std::size_t i = 0; i < x.size(); ++i) {
      const std::string esperada = c.codigos[i] == 0 ? "" : "C" + std::to_string(c.codigos[i]);
      EXPECT_EQ(categorias[i], esperada) << c.que << ", value " << x[i];
      if (c.codigos[i] > 0) ++cuentas[static_cast<std::size_t>(c.codigos[i] - 1)];
    }
    EXPECT_EQ(cuentas, std::vector<int>(c.cuentas, c.cuentas + c.k)) << c.que;
  }
}

TEST_F(CategoriasDeIntervalosTest, FixedClassesOfOneToTen) {
  std::vector<double> x;
  for (int v = 1; v <= 10; ++v) x.push_back(v);
  const V categorias = Asignar(x, [](auto& c) { c.Fijo(3); });
  EXPECT_EQ(c_.Intervalo, 3);
  EXPECT_EQ(c_.LCategorias, (V{"C1", "C2", "C3"}));
  EXPECT_EQ(c_.LLimites, (V{"   4.000", "   7.000", "  10.000"}));
  EXPECT_EQ(categorias, (V{"C1", "C1", "C1", "C1", "C2", "C2", "C2", "C3", "C3", "C3"}));
  EXPECT_EQ(c_.CategoriaDe(4.5, 1, 10), "C2");
  EXPECT_EQ(c_.CategoriaDe(4 + 1e-13, 1, 10), "C1");
  EXPECT_EQ(c_.CategoriaDe(MissingValue, 1, 10), "");
}

TEST_F(CategoriasDeIntervalosTest, ValuesBeyondTheBoundsFallInIAndS) {
  // A typed minimum of 3 and maximum of 8; the first 3 comes before any value below it, and
  // still falls in "I" with every other 3.
  const V categorias = Asignar(Valores({3, 5, 1, 3, 10, 8, 2}), [](auto& c) {
    c.minimo = 3;
    c.maximo = 8;
    c.Fijo(2);
  });
  EXPECT_EQ(c_.LCategorias, (V{"I", "C1", "C2", "S"}));
  EXPECT_EQ(c_.LLimites, (V{"   3.000", "   5.500", "   8.000"}));
  EXPECT_EQ(categorias, (V{"I", "C1", "I", "I", "S", "C2", "I"}));
}

TEST_F(CategoriasDeIntervalosTest, EdgeCasesOfTheRange) {
  // Every value equal: width 0, all in the first class.
  EXPECT_EQ(Asignar(Valores({4, 4, 4}), [](auto& c) { c.Fijo(3); }), (V{"C1", "C1", "C1"}));
  EXPECT_EQ(c_.LCategorias, (V{"C1", "C2", "C3"}));
  // Two rows in two quantile classes: the median is the smaller value.
  EXPECT_EQ(Asignar(Valores({9, 7}), [](auto& c) { c.Probabilistico(2); }), (V{"C2", "C1"}));
  // Typed limits: a row that holds no number is skipped, the others keep their numbers; a
  // value above every limit but within the bounds takes the last class.
  EXPECT_EQ(Asignar(Valores({1, 4, 6, 9}),
                    [](auto& c) {
                      c.maximo = 10;
                      c.Personalizado({"3", "", "x", " 5.5", "8"});
                    }),
            (V{"C1", "C4", "C5", "C5"}));
  EXPECT_EQ(c_.LCategorias, (V{"C1", "C4", "C5"}));
  EXPECT_EQ(c_.LLimites, (V{"     3", "   5.5", "     8"}));
  // Typed limits out of order: the first limit at or above the value, as a scan finds it.
  EXPECT_EQ(Asignar(Valores({1, 3, 5, 7}),
                    [](auto& c) {
                      c.Personalizado({"4", "2", "6", "8"});
                    }),
            (V{"C1", "C1", "C3", "C4"}));
}

TEST_F(CategoriasDeIntervalosTest, EveryDistinctValueIsACategory) {
  // Real values with 2 decimals: written rounded, assigned cut.
  c_.FijarValores(Valores({1.256, 1.254, 0.29, MissingValue}), tdReal, 2);
  Vista vista(4);
  c_.ValoresDiferentes(*vista.tabla);
  EXPECT_EQ(c_.LCategorias, (V{"C1", "C2", "C3"}));
  EXPECT_EQ(c_.LLimites, (V{"   0.29", "   1.25", "   1.26"}));
  EXPECT_EQ(vista.Columna2(4), (V{"C2", "C2", "C1", ""}));
  EXPECT_FALSE(c_.editado);
  // A renamed category is assigned again by the same rule.
  c_.Renombrar(1, "Bajo");
  EXPECT_TRUE(c_.editado);
  c_.ActualizarGrilla(*vista.tabla);
  EXPECT_EQ(vista.Columna2(4), (V{"Bajo", "Bajo", "C1", ""}));
  // Integer values right-aligned in 6 characters.
  c_.FijarValores(Valores({12, 5, 12, -300}), tdEntero, 0);
  c_.ValoresDiferentes(*vista.tabla);
  EXPECT_EQ(c_.LLimites, (V{"  -300", "     5", "    12"}));
  EXPECT_EQ(vista.Columna2(4), (V{"C3", "C2", "C3", "C1"}));
}

TEST_F(CategoriasDeIntervalosTest, NumericNamesAndAlignedLimits) {
  c_.LCategorias = {"C1", "I", "C2", "Alto", "C3"};
  EXPECT_EQ(c_.NombresNumericos(false), (V{"C1 (1)", "I", "C2 (2)", "Alto", "C3 (3)"}));
  EXPECT_EQ(c_.NombresNumericos(true), (V{"C1 (5)", "I", "C2 (4)", "Alto", "C3 (3)"}));
  const std::vector<std::pair<std::string, std::string>> limites = {
      {"4.000", "   4.000"}, {"10", "     10"}, {"-12.5", " -12.5"}, {"12345.5", "12345.5"}};
  for (const auto& [texto, alineado] : limites)
    EXPECT_EQ(CategoriasDeIntervalos::LimiteAlineado(texto), alineado);
}

}  // namespace interval_categories_test
}  // namespace corvana

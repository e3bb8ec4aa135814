// The samples of a finite population: their order and results against R's combn, the
// systematic samples, the count and its notice, the subsample of large counts, the counts
// that do not fit, and the table they are written to.
#include "stats/sampling/all_possible_samples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/missing_value.h"
#include "core/platform/platform_random.h"
#include "stats/sampling/possible_samples_table.h"
#include "tests/stats/sampling/all_possible_samples_reference.h"
#include "tests/stats/sampling/new_table_windows.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace all_possible_samples_test {

using R = TResultadoDeMuestra;
using Textos = std::vector<std::string>;

std::vector<double> Secuencia(int n) {
  std::vector<double> y(static_cast<std::size_t>(n));
  std::iota(y.begin(), y.end(), 1.0);
  return y;
}

// Every k-subset of 1..N in lexicographic order, built independently of the enumeration.
std::vector<std::vector<int>> Combinaciones(int N, int k) {
  std::vector<bool> elegido(static_cast<std::size_t>(N), false);
  std::fill(elegido.begin(), elegido.begin() + k, true);
  std::vector<std::vector<int>> todas;
  do {
    std::vector<int> c;
    for (int i = 0; i < N; ++i)
      if (elegido[static_cast<std::size_t>(i)]) c.push_back(i + 1);
    todas.push_back(c);
  } while (std::prev_permutation(elegido.begin(), elegido.end()));
  return todas;
}

class MuestrasDeUnaPoblacion : public ::testing::Test {
 protected:
  // Counts and enumerates as the form does: the count shown, then the samples.
  void Obtener(std::vector<double> y, TOpcionesMuestrasPosibles o) {
    e.FijarPoblacion(std::move(y));
    e.Recontar(e.TextoDelConteo(o.tamanio, o.sistematico));
    e.ObtenerMuestras(o);
  }
  std::vector<std::vector<int>> Filas() const {
    std::vector<std::vector<int>> filas;
    const auto& E = e.Resultados();
    for (int i = 0; i < e.Filas(); ++i)
      filas.emplace_back(E.begin() + i * e.Columnas(), E.begin() + (i + 1) * e.Columnas());
    return filas;
  }
  static TOpcionesMuestrasPosibles Opciones(int k, R r, bool sistematico = false) {
    TOpcionesMuestrasPosibles o;
    o.tamanio = k;
    o.resultado = r;
    o.sistematico = sistematico;
    return o;
  }

  prueba::UiDePrueba ui;
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  TEnumeracionDeMuestras e;
};

TEST_F(MuestrasDeUnaPoblacion, SimpleRandomSamplesComeInCombnOrderWithTheirResults) {
  const std::vector<double> y = {3, 7, 1, 9, 5};
  Obtener(y, Opciones(2, R::Indices));
  EXPECT_EQ(Filas(), referencia::kConjuntos52);

  Obtener(y, Opciones(2, R::Valores));
  std::vector<std::vector<int>> valores;
  for (const auto& c : referencia::kConjuntos52) valores.push_back({int(y[c[0] - 1]), int(y[c[1] - 1])});
  EXPECT_EQ(Filas(), valores);

  Obtener(y, Opciones(2, R::Media));
  EXPECT_EQ(e.Resultados(), referencia::kMedias52);
  EXPECT_DOUBLE_EQ(e.MediaPoblacional(), referencia::kMediaPoblacional);

  Obtener(y, Opciones(2, R::VarianzaCorregida));
  ASSERT_EQ(e.Filas(), 10);
  for (int i = 0; i < 10; ++i)
    EXPECT_NEAR(e.Resultados()[i], referencia::kVarianzasCorregidas52[i], 1e-12) << i;
  const double media = std::accumulate(e.Resultados().begin(), e.Resultados().end(), 0.0) / 10;
  EXPECT_NEAR(media, referencia::kVarianzaPoblacional, 1e-12);
  EXPECT_DOUBLE_EQ(e.VarianzaPoblacional(), referencia::kVarianzaPoblacional);

  Obtener(y, Opciones(2, R::Total));
  EXPECT_DOUBLE_EQ(e.Resultados()[0], 25);  // mean 5 of {3, 7} times N
  Obtener(y, Opciones(2, R::Varianza));
  EXPECT_DOUBLE_EQ(e.Resultados()[0], 8);  // {3, 7}, divisor k - 1
}

TEST_F(MuestrasDeUnaPoblacion, SuccessesCountTheThresholdItself) {
  TOpcionesMuestrasPosibles o = Opciones(2, R::Proporcion);
  o.umbral = "3";
  Obtener({3, 5, 1}, o);
  EXPECT_EQ(e.Resultados(), (std::vector<double>{1, 0.5, 0.5}));

  // A threshold that is no number: the conversion error, nothing recorded.
  o.umbral = "tres";
  EXPECT_THROW(Obtener({3, 5, 1}, o), ErrorDeConversion);
  EXPECT_EQ(e.Filas(), 0);
}

TEST_F(MuestrasDeUnaPoblacion, SystematicSamplesAndSizesAboveThePopulation) {
  e.FijarPoblacion(Secuencia(6));
  EXPECT_EQ(e.TextoDelConteo(2, true), "3");
  Obtener(Secuencia(6), Opciones(2, R::Indices, true));
  EXPECT_EQ(Filas(), (std::vector<std::vector<int>>{{1, 4}, {2, 5}, {3, 6}}));

  // A size of 10 shows no possible sample and enumerates the six samples of size 5.
  EXPECT_EQ(e.TextoDelConteo(10, false), "0");
  Obtener(Secuencia(6), Opciones(10, R::Indices));
  EXPECT_EQ(e.TamanioEnumerado(), 5);
  EXPECT_EQ(Filas(), Combinaciones(6, 5));

  // Samples of one value have no variance: missing, not 0/0.
  Obtener(Secuencia(4), Opciones(1, R::Varianza));
  ASSERT_EQ(e.Filas(), 4);
  for (const double v : e.Resultados()) EXPECT_FALSE(EsValido(v));

  // A population of one value leaves no size below it.
  Obtener({4}, Opciones(1, R::Media));
  EXPECT_EQ(e.Filas(), 0);
}

TEST_F(MuestrasDeUnaPoblacion, TheNoticeIsShownOnceUntilTheCountFallsOrAnEnumerationEnds) {
  e.FijarPoblacion(Secuencia(30));
  e.Recontar("10000");
  EXPECT_FALSE(e.Muestrear);
  EXPECT_TRUE(ui.ui.mensajes.empty());
  e.Recontar("10001");
  EXPECT_TRUE(e.Muestrear);
  EXPECT_EQ(e.tamanosubmuestra, 10001);  // P = 1
  e.Recontar("10001");
  ASSERT_EQ(ui.ui.mensajes.size(), 1u);
  EXPECT_EQ(ui.ui.mensajes[0].texto,
            "El numero de muestras posibles (10001) excede (10000). Corvana, hará un submuestreo "
            "sistemático con arranque aleatorio de tamaño 10001");
  e.Recontar("10000");
  e.Recontar("10001");
  EXPECT_EQ(ui.ui.mensajes.size(), 2u);

  // Still above 10000: silent; an enumeration lets the next count show it again.
  ui.ui.mensajes.clear();
  e.Recontar(e.TextoDelConteo(5, false));
  EXPECT_TRUE(ui.ui.mensajes.empty());
  e.ObtenerMuestras(Opciones(5, R::Media));
  e.Recontar(e.TextoDelConteo(5, false));
  e.Recontar(e.TextoDelConteo(5, false));
  ASSERT_EQ(ui.ui.mensajes.size(), 1u);
  EXPECT_EQ(ui.ui.mensajes[0].texto,
            "El numero de muestras posibles (142506) excede (10000). Corvana, hará un submuestreo "
            "sistemático con arranque aleatorio de tamaño 10179");
}

TEST_F(MuestrasDeUnaPoblacion, LargeCountsKeepEveryPthSetFromARandomStart) {
  const auto todas = Combinaciones(30, 5);
  ASSERT_EQ(static_cast<std::int64_t>(todas.size()), referencia::kC30_5);
  std::vector<std::int64_t> arranques;
  for (const std::uint32_t semilla : {1u, 2024u}) {
    PlatformRandom::FijarSemilla(semilla);
    Obtener(Secuencia(30), Opciones(5, R::Indices));
    EXPECT_EQ(e.configuraciones, referencia::kC30_5);
    ASSERT_EQ(e.Filas(), referencia::kSubmuestra30_5);
    // The sets whose enumeration number j (from 0) has (j - Arranque) mod 14 = 0.
    std::vector<std::vector<int>> esperadas;
    for (std::int64_t j = 0; j < referencia::kC30_5; ++j)
      if ((j - e.Arranque) % 14 == 0) esperadas.push_back(todas[static_cast<std::size_t>(j)]);
    EXPECT_EQ(Filas(), esperadas);
    arranques.push_back(e.Arranque);
  }
  EXPECT_NE(arranques[0], arranques[1]);

  // 15504 sets: P = 1, every set is kept although the notice announces a subsample.
  Obtener(Secuencia(20), Opciones(5, R::Media));
  EXPECT_TRUE(e.Muestrear);
  EXPECT_EQ(e.Filas(), referencia::kC20_5);
}

TEST_F(MuestrasDeUnaPoblacion, ACountAboveTheIntegerRangeFailsAfterItIsShown) {
  e.FijarPoblacion(Secuencia(44));
  const std::string conteo = e.TextoDelConteo(10, false);
  EXPECT_EQ(conteo, referencia::kC44_10);
  try {
    e.Recontar(conteo);
    FAIL() << "no conversion error";
  } catch (const ErrorDeConversion& error) {
    EXPECT_STREQ(error.what(), "'2481256778' is not a valid integer value");
  }
  // The samples are not enumerated with the count read before.
  EXPECT_THROW(e.ObtenerMuestras(Opciones(10, R::Media)), ErrorDeConversion);
  EXPECT_EQ(e.Filas(), 0);
}

class TablaDeMuestras : public MuestrasDeUnaPoblacion {
 protected:
  prueba::VentanaPrincipalDeTablasNuevas principal;
};

TEST_F(TablaDeMuestras, EachPressWritesANewTableNamedByTheResult) {
  TOpcionesMuestrasPosibles o = Opciones(2, R::Media);
  Obtener({3, 7, 1, 9, 5}, o);
  EscribirTablaDeMuestras(e, o);
  o.resultado = R::Indices;
  Obtener({3, 7, 1, 9, 5}, o);
  EscribirTablaDeMuestras(e, o);
  ASSERT_EQ(principal.ventanas.size(), 2u);

  TGrilla& medias = principal.Tabla(0);
  EXPECT_EQ(principal.Nombre(0), "Media muestral");
  EXPECT_EQ(medias.LeerNroCampos(), 1);
  EXPECT_EQ(medias.LeerEtiqueta(1), "Media(n=2)");
  EXPECT_EQ(principal.Columna(0, 1), (Textos{"5", "2", "6", "4", "4", "8", "6", "5", "3", "7"}));

  TGrilla& indices = principal.Tabla(1);
  EXPECT_EQ(principal.Nombre(1), "Indice de los valores muestreados");
  ASSERT_EQ(indices.LeerNroCampos(), 2);
  EXPECT_EQ(indices.LeerEtiqueta(1), "I1");
  EXPECT_EQ(indices.LeerEtiqueta(2), "I2");
  EXPECT_EQ(indices.LeerTipoDato(1), tdEntero);
  EXPECT_EQ(indices.LeerTipoDato(2), tdEntero);
  EXPECT_EQ(principal.Columna(1, 2), (Textos{"2", "3", "4", "5", "3", "4", "5", "4", "5", "5"}));

  o.resultado = R::Valores;
  Obtener({3, 7.5, 1}, o);
  EscribirTablaDeMuestras(e, o);
  EXPECT_EQ(principal.Tabla(2).LeerEtiqueta(2), "Y2");
  EXPECT_EQ(principal.Columna(2, 2), (Textos{"7.5", "1", "1"}));

  // Headings carry the spin value, also above the population; a missing result is empty.
  o = Opciones(1, R::VarianzaCorregida);
  Obtener({3, 7, 1}, o);
  EscribirTablaDeMuestras(e, o);
  EXPECT_EQ(principal.Tabla(3).LeerEtiqueta(1), "VarianzaC(n=1)");
  EXPECT_EQ(principal.Columna(3, 1), (Textos{"", "", ""}));
  o = Opciones(9, R::Proporcion);
  Obtener({3, 7, 1}, o);
  EscribirTablaDeMuestras(e, o);
  EXPECT_EQ(principal.Tabla(4).LeerEtiqueta(1), "Proporción(n=9)");
  EXPECT_EQ(principal.Tabla(4).LeerNroRegistros(), 3);
}

}  // namespace all_possible_samples_test
}  // namespace corvana

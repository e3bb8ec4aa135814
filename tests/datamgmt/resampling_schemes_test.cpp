// The resampling tool's four schemes and its statistics: the jackknife's statistics against
// R, the bootstrap's draws against R's copy of the run-time generator, the sizes and counts
// of the samples of each scheme, and the statistics that cannot be computed.
#include "datamgmt/resampling_schemes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/numeric/real_vector.h"
#include "core/platform/platform_random.h"
#include "datamgmt/resampling_statistics.h"
#include "tests/datamgmt/resampling_reference.h"

namespace corvana {
namespace resampling_schemes_test {

namespace ref = prueba::referencia_remuestreo;
using Numeros = std::vector<double>;

// NaN for a missing value, as R's NA in the reference.
double ComoR(double x) { return EsValido(x) ? x : ref::NA; }

// Every sample a scheme hands over, as R-style numbers.
struct Muestras {
  // Both vectors grow by one entry per call of the receiver, so index k in each describes the same
  // sample.
  std::vector<int> numeros;
  std::vector<Numeros> valores;
  // The returned function holds a pointer to this object, so the object must stay alive and in
  // place while a scheme runs. Values are read from position 1 and stored from index 0, and a
  // missing one becomes NaN, so the tests can look for it with isnan.
  TRecibirMuestra Receptor() {
    return [this](int numero, const TvectorReal& m) {
      numeros.push_back(numero);
      Numeros v;
      for (int i = 1; i <= m.Count(); ++i) v.push_back(ComoR(m.Getvalue(i)));
      valores.push_back(v);
    };
  }
};

// The inverse of ComoR: the reference marks a missing value with NaN, while the schemes expect
// MissingValue. It works on a copy, so the reference arrays stay as they are.
Numeros ComoPrograma(const double* x, int n) {
  Numeros v(x, x + n);
  for (double& e : v)
    if (std::isnan(e)) e = MissingValue;
  return v;
}

// The tolerance is relative above magnitude 1 and absolute below it: an expected 2500 allows
// 2.5e-9, an expected 0.001 allows 1e-12. A NaN obtained where a number is expected also fails,
// because no comparison with NaN holds.
void EsperarCercano(double esperado, double obtenido, const std::string& donde) {
  // NaN differs from everything, itself included, so a missing expected value needs its own check
  // before the subtraction.
  if (std::isnan(esperado)) {
    EXPECT_TRUE(std::isnan(obtenido)) << donde << ": " << obtenido;
    return;
  }
  EXPECT_NEAR(obtenido, esperado, 1e-12 * std::max(1.0, std::fabs(esperado))) << donde;
}

// The item is a zero-based position in the list and is not checked against its size, so callers
// keep it below NumeroDeItemsGuardar.
std::string TextoDeItem(int item) {
  return std::string(TextoDe(ItemsDeGuardar()[static_cast<std::size_t>(item)]));
}

// The statistics of every jackknife sample of the group against R's, item by item.
template <std::size_t N>
void CompararJackknife(const double (&grupo)[N], const double (&esperados)[N][26],
                       const char* nombre) {
  // One row per sample, in the order the scheme hands them over, which has to be the row order of
  // the reference table.
  std::vector<Numeros> obtenidos;
  obtenermuestrasJackNiffe(ComoPrograma(grupo, N), [&](int, const TvectorReal& m) {
    Numeros fila;
    // Item 0 is the entry "Muestras" and has no column in the reference, so the loop starts at 1
    // and item k lands in column k - 1. The 26 columns match items 1 to 26; a new item needs a new
    // reference column too.
    for (int item = 1; item < NumeroDeItemsGuardar; ++item)
      fila.push_back(ComoR(EstadisticoDeMuestra(item, m)));
    obtenidos.push_back(fila);
  });
  // The fatal check keeps the loop below from indexing rows that were never delivered. It leaves
  // only this function, so the test goes on with its next group.
  ASSERT_EQ(obtenidos.size(), N) << nombre;
  for (std::size_t a = 0; a < N; ++a)
    for (int item = 1; item < NumeroDeItemsGuardar; ++item)
      EsperarCercano(
          esperados[a][item - 1], obtenidos[a][static_cast<std::size_t>(item - 1)],
          std::string(nombre) + " sample " + std::to_string(a + 1) + " item " + TextoDeItem(item));
}

// Replays the generator's state change without drawing: unsigned arithmetic wraps modulo 2^32, as
// the recurrence needs. From state 0, one step gives 1 and two steps give 134775814.
std::uint32_t Avanzada(std::uint32_t s, int pasos) {
  for (int k = 0; k < pasos; ++k) s = s * 134775813u + 1u;
  return s;
}

TEST(EsquemasDeRemuestreo, LasEstadisticasDelJackknifeSonLasDeR) {
  CompararJackknife(ref::Uno, ref::JackknifeUno, "Uno");
  CompararJackknife(ref::Dos, ref::JackknifeDos, "Dos");
}

TEST(EsquemasDeRemuestreo, ElBootstrapSorteaComoElGeneradorCopiadoEnR) {
  // The expected draws hold only from this state, so nothing may draw between setting the seed and
  // calling the scheme.
  PlatformRandom::FijarSemilla(2024);
  Muestras m;
  obtenermuestrasbootstrap(ComoPrograma(ref::Uno, std::size(ref::Uno)), 3, m.Receptor());
  ASSERT_EQ(m.valores.size(), 3u);
  for (std::size_t a = 0; a < 3; ++a) {
    // A bootstrap sample is as long as its group, and the fatal check protects the indexing by k
    // below.
    ASSERT_EQ(m.valores[a].size(), std::size(ref::Uno));
    for (std::size_t k = 0; k < std::size(ref::Uno); ++k)
      EsperarCercano(ref::BootstrapUno[a][k], m.valores[a][k],
                     "sample " + std::to_string(a + 1) + " value " + std::to_string(k + 1));
  }
  EXPECT_EQ(m.numeros, (std::vector<int>{1, 2, 3}));
}

TEST(EsquemasDeRemuestreo, ElJackknifeDejaFueraUnValorPorMuestra) {
  Muestras m;
  obtenermuestrasJackNiffe({1, 2, 3, 4, 5}, m.Receptor());
  ASSERT_EQ(m.valores.size(), 5u);
  EXPECT_EQ(m.numeros, (std::vector<int>{1, 2, 3, 4, 5}));
  for (std::size_t a = 0; a < 5; ++a) {
    Numeros validos;
    for (double x : m.valores[a])
      if (!std::isnan(x)) validos.push_back(x);
    EXPECT_EQ(validos.size(), 4u);
    // The value left out is marked missing at its own position instead of being removed: sample 2
    // has its second value missing and four valid ones.
    EXPECT_TRUE(std::isnan(m.valores[a][a])) << "sample " << a + 1;
  }
}

// Without replacement: each shuffle of the ten values makes three disjoint samples, so
// seven samples take three shuffles of ten draws each.
TEST(EsquemasDeRemuestreo, SinReposicionCortaCadaBarajadoEnBloquesDisjuntos) {
  const Numeros valores{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  PlatformRandom::FijarSemilla(77);
  Muestras m;
  obtenerMuestrasAletoriasDeTamanioArbitrariosr(valores, 7, 3, m.Receptor());
  ASSERT_EQ(m.valores.size(), 7u);
  // Comparing the final state with the seed advanced 30 steps counts the draws. A shuffle that
  // saved its last draw would take 27 in all and end in another state.
  EXPECT_EQ(PlatformRandom::Semilla(), Avanzada(77, 30));
  // Only the first two shuffles yield three samples each, samples 1 to 3 and 4 to 6. The seventh
  // comes alone from the third shuffle, so it has no partner to compare with.
  for (std::size_t barajado = 0; barajado < 2; ++barajado) {
    std::set<double> juntos;
    for (std::size_t a = 3 * barajado; a < 3 * barajado + 3; ++a) {
      EXPECT_EQ(m.valores[a].size(), 3u);
      juntos.insert(m.valores[a].begin(), m.valores[a].end());
    }
    // The input has no repeated values, so a value shared by two samples would leave fewer than
    // nine in the set.
    EXPECT_EQ(juntos.size(), 9u) << "shuffle " << barajado + 1;
  }
}

// The size is cut to the group's: asking for 9 out of 4 values gives samples of 4. No seed is set
// because the checks do not depend on the order drawn.
TEST(EsquemasDeRemuestreo, UnTamanioMayorQueElGrupoDaBarajadosEnteros) {
  const Numeros valores{4, 1, 3, 2};
  Muestras m;
  obtenerMuestrasAletoriasDeTamanioArbitrariosr(valores, 3, 9, m.Receptor());
  ASSERT_EQ(m.valores.size(), 3u);
  // Each sample is taken by value, so sorting away the random order leaves the recorded samples
  // alone.
  for (Numeros v : m.valores) {
    std::sort(v.begin(), v.end());
    EXPECT_EQ(v, (Numeros{1, 2, 3, 4}));
  }
}

// N and m below 1, one table of cases: with replacement m < 1 gives empty samples, without
// replacement none; N < 1 draws nothing in either.
TEST(EsquemasDeRemuestreo, NumerosYTamaniosMenoresQueUno) {
  struct Caso {
    bool conReposicion;
    int N, m;
    std::size_t muestras, tamanio;
  };
  // The first case is an ordinary one for comparison, and the last has a size equal to the
  // group's.
  const Caso casos[] = {
      {true, 4, 2, 4, 2},  {true, 4, 0, 4, 0},  {true, 0, 2, 0, 0},
      {false, 4, 0, 0, 0}, {false, 0, 2, 0, 0}, {true, 1, 3, 1, 3},
  };
  const Numeros valores{1, 2, 3};
  for (const Caso& c : casos) {
    Muestras m;
    if (c.conReposicion)
      obtenerMuestrasAletoriasDeTamanioArbitrario(valores, c.N, c.m, m.Receptor());
    else
      obtenerMuestrasAletoriasDeTamanioArbitrariosr(valores, c.N, c.m, m.Receptor());
    ASSERT_EQ(m.valores.size(), c.muestras) << c.conReposicion << " N " << c.N << " m " << c.m;
    for (const Numeros& v : m.valores) EXPECT_EQ(v.size(), c.tamanio);
  }
}

// Two schemes run after one seed, so the second pair of samples agrees only if the bootstrap also
// used up the same number of draws both times. The values hold no missing ones, since NaN would
// make equal samples compare as different.
TEST(EsquemasDeRemuestreo, LaMismaSemillaDaLasMismasMuestras) {
  const Numeros valores{1, 2, 3, 4, 5, 6};
  Muestras a, b;
  PlatformRandom::FijarSemilla(2024);
  obtenermuestrasbootstrap(valores, 4, a.Receptor());
  obtenerMuestrasAletoriasDeTamanioArbitrariosr(valores, 4, 2, a.Receptor());
  PlatformRandom::FijarSemilla(2024);
  obtenermuestrasbootstrap(valores, 4, b.Receptor());
  obtenerMuestrasAletoriasDeTamanioArbitrariosr(valores, 4, 2, b.Receptor());
  EXPECT_EQ(a.valores, b.valores);
}

// Statistics that cannot be computed are missing: one valid value (variance 0, no
// kurtosis or skewness), no valid value at all, and a zero mean for the CV.
TEST(EstadisticosDeRemuestreo, LosQueNoSePuedenCalcularFaltan) {
  // The vector is sized before it is filled from position 1. An empty input skips the filling and
  // leaves a vector of size 0.
  const auto estadistico = [](const Numeros& x, int item) {
    TvectorReal v;
    v.dim(static_cast<int>(x.size()));
    if (!x.empty()) v.SetValores(1, x);
    return EstadisticoDeMuestra(item, v);
  };
  const Numeros uno{MissingValue, 4.5, MissingValue};
  // Missing values are passed over, so the mean is the single valid value.
  EXPECT_EQ(estadistico(uno, 1), 4.5);
  EXPECT_EQ(estadistico(uno, 6), 0);
  EXPECT_FALSE(EsValido(estadistico(uno, 25)));
  EXPECT_FALSE(EsValido(estadistico(uno, 26)));
  const Numeros ninguno{MissingValue, MissingValue};
  for (int item = 1; item < NumeroDeItemsGuardar; ++item) {
    EXPECT_FALSE(EsValido(estadistico(ninguno, item))) << TextoDeItem(item);
    EXPECT_FALSE(EsValido(estadistico({}, item))) << TextoDeItem(item);
  }
  // The four values add up to 0, so the CV would divide by a zero mean.
  EXPECT_FALSE(EsValido(estadistico({-1, 1, -2, 2}, 9)));
  // The zero mean spoils the CV alone: the squares add up to 10, and dividing by 4 - 1 gives the
  // variance under the root.
  EXPECT_NEAR(estadistico({-1, 1, -2, 2}, 7), std::sqrt(10.0 / 3), 1e-15);
}

// The order matters as much as the texts: the tests above address statistics by bare number, such
// as 1 for the mean, 9 for the CV and 25 for the kurtosis, and the reference columns follow the
// same order.
TEST(EstadisticosDeRemuestreo, LaListaTieneLosTextosDeLaParte) {
  const std::vector<std::string> esperados{"Muestras",
                                           "Media",
                                           "Mediana",
                                           "Mínimo",
                                           "Máximo",
                                           "Rango",
                                           "Varianza",
                                           "D.E.",
                                           "Error Estándar",
                                           "CV",
                                           "Suma",
                                           "Suma de Cuadrados",
                                           "Suma de cuadrados corregida",
                                           "Lbl_MAD",
                                           "P01",
                                           "P05",
                                           "P10",
                                           "P20",
                                           "P25",
                                           "P50",
                                           "P75",
                                           "P80",
                                           "P90",
                                           "P95",
                                           "P99",
                                           "Kurtosis",
                                           "Asimetría"};
  std::vector<std::string> textos;
  for (int item = 0; item < NumeroDeItemsGuardar; ++item) textos.push_back(TextoDeItem(item));
  EXPECT_EQ(textos, esperados);
}

}  // namespace resampling_schemes_test
}  // namespace corvana

// Accuracy of the mean and the standard deviation on the reference data sets of
// numerical accuracy for univariate summary statistics (NumAcc1 to NumAcc4), whose
// values are exact decimals with certified mean and standard deviation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/numeric/real_vector.h"

namespace corvana {
namespace real_vector_accuracy_test {

struct Conjunto {
  const char* nombre;
  std::vector<std::string> datos;
  double media;   // certified
  double desvio;  // certified
  // The standard deviation of the data as binary doubles, computed exactly in rational
  // arithmetic. With nine significant digits in the data, the nearest doubles already
  // differ from the decimals in the ninth digit of the deviations, so no program reading
  // doubles can give the certified value there; this is the value to be exact against.
  double desvioBinario;
};

// NumAcc2 to NumAcc4: the middle value, then the lower and upper values alternating
// 500 times each (1001 observations).
std::vector<std::string> Alternados(const std::string& entero) {
  std::vector<std::string> d = {entero + ".2"};
  for (int i = 0; i < 500; ++i) {
    d.push_back(entero + ".1");
    d.push_back(entero + ".3");
  }
  return d;
}

// Log relative error: the number of correct significant digits.
double DigitosCorrectos(double calculado, double exacto) {
  if (calculado == exacto) return 17;
  return -std::log10(std::fabs(calculado - exacto) / std::fabs(exacto));
}

TEST(TvectorRealExactitud, MeanAndStandardDeviationOfTheReferenceSets) {
  const Conjunto conjuntos[] = {
      {"NumAcc1", {"10000001", "10000003", "10000002"}, 10000002, 1, 1},
      {"NumAcc2", Alternados("1"), 1.2, 0.1, 0.099999999999999977795539507496869},
      {"NumAcc3", Alternados("1000000"), 1000000.2, 0.1, 0.10000000003492459654809736807114},
      {"NumAcc4", Alternados("10000000"), 10000000.2, 0.1, 0.10000000055879354477361958556452},
  };
  for (const Conjunto& c : conjuntos) {
    TvectorReal v;
    int i = 0;
    for (const std::string& texto : c.datos) v.Setvalue(++i, std::strtod(texto.c_str(), nullptr));
    EXPECT_GE(DigitosCorrectos(v.Media(), c.media), 12) << c.nombre;
    EXPECT_GE(DigitosCorrectos(v.Desvio(), c.desvioBinario), 14) << c.nombre;
    // Against the certified value, as far as binary data allow.
    EXPECT_GE(DigitosCorrectos(v.Desvio(), c.desvio),
              std::min(12.0, DigitosCorrectos(c.desvioBinario, c.desvio) - 0.5))
        << c.nombre;
  }
}

}  // namespace real_vector_accuracy_test
}  // namespace corvana

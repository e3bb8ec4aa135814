// The triangle of the centred-sum kinds, measured a band of pairs at a time, against the
// same pairs measured one by one (calculardistancia on the same copied data): the same bits
// for value, p-value and pair count, on rows with missing values, ties, a constant row, a
// row without values, a row of one value, complete rows and a large offset, across more
// positions than one stretch, and on no positions and one.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/missing_value.h"
#include "core/numeric/stat_matrix.h"
#include "stats/multivariate/distance_matrix.h"

namespace corvana {
namespace centred_pair_sums_test {

using T = TTipoDistancia;

constexpr T kTipos[] = {T::Pearson, T::Covarianza, T::concordancia, T::sumadecuadrados};

// Records x variables; variable v of record i (both from 1) as the cases below say.
TStatMatrix Datos(int registros) {
  constexpr int kVariables = 9;
  TStatMatrix m;
  m.dim(registros, kVariables);
  for (int i = 1; i <= registros; ++i) {
    const double base = static_cast<double>((i * 7919) % 1009) / 7;
    const double valores[kVariables] = {
        base,                                                    // complete
        base * 0.5 + static_cast<double>((i * 31) % 17),         // complete
        i % 13 == 0 ? MissingValue : std::floor(base / 10),      // ties, missing
        i % 29 == 3 ? MissingValue : 1e9 + base / 1000,          // a large offset
        4.25,                                                    // constant
        MissingValue,                                            // no value
        i == 2 ? 7.5 : MissingValue,                             // one value
        i % 5 == 0 || i > registros - 3 ? MissingValue : -base,  // missing at the end
        static_cast<double>((i * 104729) % 1000003) / 1000,      // complete
    };
    for (int v = 1; v <= kVariables; ++v) m.Setvalue(i, v, valores[v - 1]);
  }
  m.ResetearFlags();
  return m;
}

void ComoPorPares(int registros) {
  const TStatMatrix datos = Datos(registros);
  std::vector<int> filas;
  for (int i = 1; i <= registros; ++i) filas.push_back(i);
  for (T tipo : kTipos) {
    TDistancia banda, uno;
    banda.Tipo = uno.Tipo = tipo;
    banda.ejecutarsilenciosamente = true;
    banda.executeEntreColumnas(datos, filas);
    uno.PrepararEntreColumnas(datos, filas);
    for (int i = 1; i <= datos.GetColumns(); ++i)
      for (int j = 1; j <= i; ++j) {
        const Tdist esperado = uno.calculardistancia(tipo, i, j);
        const Tdist t = banda.getelemento(i, j);
        const std::string donde = NombreDelTipo(tipo) + " (" + std::to_string(i) + "," +
                                  std::to_string(j) + ") of " + std::to_string(registros);
        EXPECT_EQ(t.value, esperado.value) << donde;
        if (!RequierePvaloryN(tipo)) continue;  // nothing else is stored
        EXPECT_EQ(t.p, esperado.p) << donde;
        EXPECT_EQ(t.n, esperado.n) << donde;
      }
  }
}

TEST(SumasCentradasPorPares, LasMismasQuePorParesSobreVariosTramos) { ComoPorPares(5003); }

TEST(SumasCentradasPorPares, LasMismasQuePorParesConPocosRegistros) {
  for (int registros : {0, 1, 2, 3}) ComoPorPares(registros);
}

}  // namespace centred_pair_sums_test
}  // namespace corvana

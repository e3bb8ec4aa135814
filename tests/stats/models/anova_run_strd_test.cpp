// NIST's one-way analysis-of-variance reference data sets through the whole run: the F, both
// sums of squares and R² that the tables print, against the certified values; on SmLs07-09,
// whose decimal data are no doubles, the F against the exact F of the doubles read.
#include <gtest/gtest.h>

#include <algorithm>
#include <iomanip>
#include <iostream>

#include "stats/models/anova_run.h"
#include "tests/stats/inference/test_run_fixture.h"
#include "tests/stats/models/linear_model_test_support.h"
#include "tests/stats/models/strd_anova_data.h"

namespace corvana {
namespace anova_run_strd_test {

using prueba::LRE;
using prueba::Numero;
using prueba::strd::ConjuntoAnova;

// Figures read back from the printed tables; one whose row is not found stays 0.
struct Impreso {
  double f = 0, entre = 0, dentro = 0, r2 = 0;
};

class AnavaStRD : public prueba::CorridaDePrueba {
 protected:
  // 18009 is 9 × 2001, the observations in the largest sets (SmLs03, SmLs06, SmLs09).
  AnavaStRD() : CorridaDePrueba(18009) { anava.ConfigurarOperador(op); }

  // Loads one set as factor g and response y, runs the one-way model and picks the figures out of
  // the result by the first cell of each row, so the order of the tables does not matter.
  Impreso Correr(const ConjuntoAnova& c) {
    Columna(1, "g", tdCategoria, c.grupo);
    Columna(2, "y", tdReal, c.y);
    s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::X, {"g"}}};
    anava.opciones.Memo1 = {"g"};
    // The qualified name is needed because this overload hides the fixture's Correr(). EXPECT, not
    // ASSERT, since a function that returns a value cannot use ASSERT.
    EXPECT_TRUE(CorridaDePrueba::Correr()) << op.ErrorMessage;
    Impreso r;
    for (const prueba::Filas& t : prueba::TablasDe(*op.Resultado)) {
      for (const prueba::Textos& fila : t) {
        if (fila.empty()) continue;
        // Text cells carry a leading "C", so this is the row of term g: sum of squares in cell 1,
        // F in cell 4.
        if (fila[0] == "Cg") {
          r.entre = Numero(fila[1]);
          r.f = Numero(fila[4]);
        } else if (fila[0] == "CError") {
          r.dentro = Numero(fila[1]);
        } else if (fila[0] == "Cy") {
          // The summary table's row for y, with R² after the label and N.
          r.r2 = Numero(fila[2]);
        }
      }
    }
    return r;
  }

  TAnava anava;
};

TEST_F(AnavaStRD, CertifiedValuesToNineDigits) {
  for (const ConjuntoAnova& c :
       {prueba::strd::SiRstv(), prueba::strd::SmLs("SmLs01", 21, "1"),
        prueba::strd::SmLs("SmLs02", 201, "1"), prueba::strd::SmLs("SmLs03", 2001, "1"),
        prueba::strd::SmLs("SmLs04", 21, "1000000"), prueba::strd::SmLs("SmLs05", 201, "1000000"),
        prueba::strd::SmLs("SmLs06", 2001, "1000000"), prueba::strd::AtmWtAg()}) {
    const Impreso r = Correr(c);
    // The worst of the four figures decides; an LRE of 9 means a relative error near 1e-9.
    const double lre = std::min(
        {LRE(r.f, c.f), LRE(r.entre, c.scEntre), LRE(r.dentro, c.scDentro), LRE(r.r2, c.r2)});
    std::cout << std::fixed << std::setprecision(1) << c.nombre << ": " << lre << '\n';
    EXPECT_GE(lre, 9) << c.nombre;
  }
}

TEST_F(AnavaStRD, TwelveDigitOffsetsReachTheirDoublesExactF) {
  // Near 1e12 doubles lie 2^-13, about 0.00012, apart, so the decimals are rounded on reading and
  // the exact F moves, for SmLs07 from the certified 21 to 21.0008.
  const std::vector<std::pair<ConjuntoAnova, double>> conjuntos = {
      {prueba::strd::SmLs("SmLs07", 21, "1000000000000"), 21.00081188781877},
      {prueba::strd::SmLs("SmLs08", 201, "1000000000000"), 201.01300409594845},
      {prueba::strd::SmLs("SmLs09", 2001, "1000000000000"), 2001.1349262209505}};
  for (const auto& [c, exacta] : conjuntos) {
    const Impreso r = Correr(c);
    std::cout << c.nombre << ": F " << std::fixed << std::setprecision(1) << LRE(r.f, exacta)
              << " against the doubles\n";
    EXPECT_GE(LRE(r.f, exacta), 9) << c.nombre;
  }
}

}  // namespace anova_run_strd_test
}  // namespace corvana

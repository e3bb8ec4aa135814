// The two efficiency indices of an insecticide trial against R's arithmetic of the same
// formulas, and the run over a small trial: the control's header, the two tables of the
// non-control treatments by later date, a single date, two treatments and counts summed over
// valid values only.
#include "stats/ecology/pesticide_efficiency.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/missing_value.h"
#include "tests/stats/inference/test_run_fixture.h"

namespace corvana {
namespace pesticide_efficiency_test {

using prueba::Textos;

// R (ht and abb written as the formulas, NA for undefined):
//   ht <- function(Ta,Td,Ca,Cd) { if (Ta*Cd <= 0 || Td < 0 || Ca < 0) return(NA)
//                                 max((1-(Td*Ca)/(Ta*Cd))*100, 0) }
//   abb <- function(Ta,Td,Ca,Cd) { if (Cd <= 0 || Td < 0) return(NA); max((1-Td/Cd)*100, 0) }
struct CasoDeIndice {
  double Ta, Td, Ca, Cd, henderson, abbott;
};
constexpr double NA = std::numeric_limits<double>::quiet_NaN();
constexpr CasoDeIndice kCasos[] = {
    {50, 10, 40, 60, 86.6666666667, 83.3333333333},
    {50, 0, 40, 60, 100, 100},           // every insect eliminated
    {30, 45, 30, 20, 0, 0},              // a negative efficiency
    {50, 10, 40, 0, NA, NA},             // no insects in the control
    {0, 10, 40, 60, NA, 83.3333333333},  // Ta·Cd <= 0
    {50, -1, 40, 60, NA, NA},            // a negative count
    {50, 10, -4, 60, NA, 83.3333333333},
    {37, 12, 45, 51, 71.3831478537, 76.4705882353},
    {MissingValue, 10, 40, MissingValue, NA, NA},  // two missing codes multiply to > 0
};

void IgualAR(double obtenido, double r, const std::string& que) {
  if (std::isnan(r))
    EXPECT_EQ(obtenido, MissingValue) << que;
  else
    EXPECT_NEAR(obtenido, r, 1e-8) << que;
}

TEST(IndicesDeEficiencia, MatchRsFormulasAndTheirUndefinedCases) {
  for (const CasoDeIndice& c : kCasos) {
    const std::string que = std::to_string(c.Ta) + "," + std::to_string(c.Td) + "," +
                            std::to_string(c.Ca) + "," + std::to_string(c.Cd);
    IgualAR(HendersonTiltonIndex(c.Ta, c.Td, c.Ca, c.Cd), c.henderson, "HT " + que);
    IgualAR(AbbottIndex(c.Ta, c.Td, c.Ca, c.Cd), c.abbott, "Abbott " + que);
  }
}

class Ensayo : public prueba::CorridaDePrueba {
 protected:
  Ensayo() {
    algoritmo = [this](TOperGen& o) {
      o.IdentificarTratamientosyGenerarIndices();
      IndicesDeEficiencia(o, control);
      o.AlgoritmoEjecutado = true;
    };
    Columna(1, "Trat", tdCategoria, {"T1", "T1", "T2", "T2", "T3", "T3"});
    Columna(2, "d0", tdReal, {"20", "25", "30", "", "18", "22"});
    Columna(3, "d1", tdReal, {"30", "35", "5", "4", "40", "50"});
    Columna(4, "d2", tdReal, {"40", "38", "0", "2", "10", "12"});
  }
  void Fechas(const Textos& fechas) {
    s.roles = {{TCajaDeRol::X, {"Trat"}}, {TCajaDeRol::Y, fechas}};
  }
  bool Contiene(const std::string& linea) const {
    for (const std::string& l : op.Resultado->Lineas())
      if (l == linea) return true;
    return false;
  }
  int control = 0;
};

// R: d <- data.frame(trat=c("T1","T1","T2","T2","T3","T3"), d0=c(20,25,30,NA,18,22),
//        d1=c(30,35,5,4,40,50), d2=c(40,38,0,2,10,12))
//    M <- aggregate(cbind(d0,d1,d2) ~ trat, d, function(v) sum(v, na.rm=TRUE), na.action=na.pass)
//    then ht and abb (above) of each non-control treatment against T1 at d1 and d2.
TEST_F(Ensayo, TablesOfTheOtherTreatmentsByLaterDateAgainstR) {
  Fechas({"d0", "d1", "d2"});
  ASSERT_TRUE(Correr());
  EXPECT_TRUE(Contiene("Testigo:T1")) << "the control, compacted";
  const auto tablas = prueba::TablasDe(*op.Resultado);
  ASSERT_EQ(tablas.size(), 2u);
  const double esperado[2][2][2] = {{{79.2307692308, 96.1538461538}, {0, 68.2692307692}},
                                    {{86.1538461538, 97.4358974359}, {0, 71.7948717949}}};
  for (int t = 0; t < 2; ++t) {
    const auto& filas = tablas[static_cast<std::size_t>(t)];
    ASSERT_EQ(filas.size(), 3u);
    EXPECT_EQ(filas[0][1], "Cd1");
    EXPECT_EQ(filas[0][2], "Cd2");
    EXPECT_EQ(filas[1][0], "CT2");
    EXPECT_EQ(filas[2][0], "CT3");
    for (int i = 0; i < 2; ++i)
      for (int g = 0; g < 2; ++g)
        EXPECT_NEAR(
            prueba::Numero(filas[static_cast<std::size_t>(i + 1)][static_cast<std::size_t>(g + 1)]),
            esperado[t][i][g], 1e-3)
            << "table " << t << " row " << i << " date " << g;
  }
  EXPECT_TRUE(Contiene("Henderson - Tilton"));
  EXPECT_TRUE(Contiene("Abbott"));
}

TEST_F(Ensayo, SingleDateWritesNoTablesAndTwoTreatmentsOneRow) {
  Fechas({"d0"});
  ASSERT_TRUE(Correr());
  EXPECT_TRUE(prueba::TablasDe(*op.Resultado).empty());
  EXPECT_FALSE(Contiene("Abbott"));

  Columna(1, "Trat", tdCategoria, {"T1", "T1", "T2", "T2", "T2", "T2"});
  control = 1;
  Fechas({"d0", "d1"});
  ASSERT_TRUE(Correr());
  const auto tablas = prueba::TablasDe(*op.Resultado);
  ASSERT_EQ(tablas.size(), 2u);
  ASSERT_EQ(tablas[0].size(), 2u);
  EXPECT_EQ(tablas[0][1][0], "CT1");
}

}  // namespace pesticide_efficiency_test
}  // namespace corvana

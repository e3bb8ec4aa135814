// The fillers of the distribution functions, their inverses and the densities against R's
// values (distribution_fillers_reference.R), and every condition that leaves a cell empty,
// with the integer or real text each filler writes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/missing_value.h"
#include "data/table/grilla.h"
#include "data/window/distribution_fillers.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/data/window/distribution_fillers_reference.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace distribution_fillers_test {

// Builds a filler from its class name, which lets the tests be tables of texts. The macro list
// expands into one comparison per class, so a filler added to the list can be created here without
// further change, and a name outside it gives null. Llenar uses this to fill a single cell and
// hands back the text; one test compares that text with R's number, another only its kind.
std::unique_ptr<TFiller> Crear(std::string_view clase) {
#define CORVANA_CREAR(Clase) \
  if (clase == #Clase) return std::make_unique<Clase>();
  CORVANA_RELLENOS_DE_DISTRIBUCION(CORVANA_CREAR)
#undef CORVANA_CREAR
  return nullptr;
}

// The text a filler writes into a one-cell table holding `celda`, with seed 5.
class UnaCelda : public ::testing::Test {
 protected:
  // FillSelection takes no table, so the one-cell table is made reachable through lastdata and its
  // only cell is selected. The cell's starting text matters: many fillers evaluate their function
  // at that value and replace it with the result.
  std::string Llenar(std::string_view clase, const std::vector<std::string>& parametros,
                     const std::string& celda) {
    prueba::TablaDePrueba t(1, 1);
    lastdata = t.tabla.get();
    prueba::LlenarColumna(*t, 1, tdReal, {celda});
    t->Setselection({1, 1, 1, 1});
    std::unique_ptr<TFiller> f = Crear(clase);
    EXPECT_TRUE(f) << clase;
    // The expectation above has already recorded the failure; returning here avoids calling
    // through a null pointer.
    if (!f) return "?";
    // The seed goes first and the parameters follow, so {"1", "3"} reaches the filler as {"5",
    // "1", "3"} and P1 sits at index 1. Fillers that draw nothing get the seed as well.
    ParametrosDeRelleno lista{"5"};
    lista.insert(lista.end(), parametros.begin(), parametros.end());
    f->FillSelection("Prueba", lista);
    // Cleared before t is destroyed on return, so the global never points to a table that is gone.
    lastdata = nullptr;
    return prueba::Columna(*t, 1)[0];
  }

  prueba::UiDePrueba ui_;
  // Fixes the decimal point whatever the machine's settings. The parameters and cells are written
  // as "2.5", and both std::stod and Clase below expect a point in the result.
  prueba::ConfiguracionRegionalDePrueba regional_{prueba::ConSeparadorDecimal('.')};
};

// Some rows use arguments that differ from R's on purpose. TFillTStudentDF gets 3.7 and is
// compared with 4 degrees of freedom, while TFillChiSquareDF gets 3.7 and is compared with 3. In
// that chi-square row the point is the third parameter, 5, and the 9 in the cell plays no part in
// R's expression.
TEST_F(UnaCelda, CadaRellenoDaElValorDeR) {
  for (const auto& r : prueba::referencia_rellenos::Tabla) {
    SCOPED_TRACE(std::string(r.clase) + ": " + r.expresionR);
    // All four parameters are passed, with empty texts for the unused ones, so the filler receives
    // five entries counting the seed. The table of conditions further down passes only those it
    // names.
    const std::vector<std::string> p(std::begin(r.parametros), std::end(r.parametros));
    const std::string texto = Llenar(r.clase, p, r.celda);
    // std::stod throws on an empty text, so an unexpectedly empty cell has to stop the test here,
    // with the trace naming the row.
    ASSERT_FALSE(texto.empty());
    // The tolerance is absolute and belongs to the row. A tolerance of 0 asks for the exact
    // number, as for the discrete inverses: qpois(0.8, 2.5) has to give 4.
    EXPECT_NEAR(std::stod(texto), r.deR, r.tolerancia) << texto;
  }
  EXPECT_TRUE(ui_.ui.mensajes.empty());
}

// The macro turns each class of the list into one increment, so the total is the length of the
// list. Adding or removing a filler means changing the number here.
TEST_F(UnaCelda, CadaRellenoExiste) {
  int clases = 0;
#define CORVANA_CONTAR(Clase) ++clases;
  CORVANA_RELLENOS_DE_DISTRIBUCION(CORVANA_CONTAR)
#undef CORVANA_CONTAR
  EXPECT_EQ(clases, 68);
}

// What a filler writes: an empty cell, a whole number, or a real (a text with a decimal
// point or an exponent).
enum class Escrito { Vacio, Entero, Real };

// Judges by characters alone and doesn't check that the text is a number: "3" is whole, "0.75" and
// "1E-5" are real. Only a capital E counts as an exponent, so "1e-5" would be taken for a whole
// number.
Escrito Clase(const std::string& s) {
  if (s.empty()) return Escrito::Vacio;
  return s.find_first_of(".E") == std::string::npos ? Escrito::Entero : Escrito::Real;
}

TEST_F(UnaCelda, LasCondicionesDejanLaCeldaVaciaYLosEnterosSonEnteros) {
  const struct {
    const char* clase;
    std::vector<std::string> parametros;
    // Text in the cell before the fill. Where it isn't empty and Vacio is expected, the filler has
    // to erase it, not merely leave the cell alone. Draws start from an empty cell and still write
    // a value.
    const char* celda;
    Escrito esperado;
  } casos[] = {
      // Draws.
      {"TFillUniform", {"0", "1"}, "", Escrito::Real},
      {"TFillTStudent", {"0.9"}, "", Escrito::Vacio},
      {"TFillTStudent", {"1"}, "", Escrito::Real},
      {"TFillChiSquare", {"0.5", "0"}, "", Escrito::Vacio},  // the law's missing result
      {"TFillFSnedecor", {"0.5", "5", "0"}, "", Escrito::Vacio},
      {"TFillFSnedecor", {"5", "0.5", "0"}, "", Escrito::Vacio},
      {"TFillFSnedecor", {"5", "5", "-1"}, "", Escrito::Vacio},
      {"TFillFSnedecor", {"5", "5", "0"}, "", Escrito::Real},
      {"TFillGamma", {"0", "2"}, "", Escrito::Vacio},
      {"TFillGamma", {"0.5", "0"}, "", Escrito::Vacio},
      {"TFillBeta", {"5", "-1"}, "", Escrito::Vacio},
      {"TFillWeibull", {"0", "2"}, "", Escrito::Vacio},
      {"TFillLogistica", {"1", "0"}, "", Escrito::Vacio},
      {"TFillPareto", {"1", "0"}, "", Escrito::Vacio},
      {"TFillGumbel", {"0.5", "0"}, "", Escrito::Vacio},
      {"TFillPoisson", {"2000.5"}, "", Escrito::Entero},
      {"TFillBinomial", {"100", "0.5"}, "", Escrito::Entero},
      {"TFillGeometrica", {"1"}, "", Escrito::Vacio},
      {"TFillGeometrica", {"0.001"}, "", Escrito::Entero},
      {"TFillHipergeometrica", {"50", "10", "5"}, "", Escrito::Entero},  // n < k is valid
      {"TFillHipergeometrica", {"5", "10", "3"}, "", Escrito::Vacio},
      {"TFillNegativeBinomial", {"300", "2"}, "", Escrito::Entero},
      {"TFillNegativeBinomial", {"3", "0"}, "", Escrito::Vacio},
      // Distribution functions; an empty cell stays empty.
      {"TFillNormalDF", {"0", "1"}, "", Escrito::Vacio},
      {"TFillGammaDF", {"0.5", "2"}, "", Escrito::Vacio},
      {"TFillPoissonDF", {"2"}, "", Escrito::Vacio},
      {"TFillUniformDF", {"3", "1"}, "2", Escrito::Vacio},
      {"TFillNormalDF", {"0", "0"}, "1", Escrito::Vacio},
      {"TFillTStudentDF", {"0.4"}, "1", Escrito::Vacio},
      {"TFillChiSquareDF", {"0.9", "0", "3"}, "", Escrito::Vacio},
      {"TFillChiSquareDF", {"2", "-1", "3"}, "", Escrito::Vacio},
      {"TFillFSnedecorDF", {"5", "5", "0", "-1"}, "", Escrito::Vacio},
      {"TFillFSnedecorDF", {"0.9", "5", "0", "1"}, "", Escrito::Vacio},
      {"TFillGammaDF", {"0.5", "0"}, "1", Escrito::Vacio},
      {"TFillBetaDF", {"0", "5"}, "0.5", Escrito::Vacio},
      {"TFillWeibullDF", {"1", "0"}, "1", Escrito::Vacio},
      {"TFillLogisticaDF", {"1", "0"}, "1", Escrito::Vacio},
      {"TFillParetoDF", {"1", "0"}, "2", Escrito::Vacio},
      {"TFillGumbelDF", {"1", "0"}, "1", Escrito::Vacio},
      {"TFillPoissonDF", {"0"}, "1", Escrito::Vacio},
      {"TFillBinomialDF", {"0", "0.5"}, "1", Escrito::Vacio},
      {"TFillGeometricaDF", {"1"}, "1", Escrito::Vacio},
      {"TFillHipergeometricaDF", {"5", "10", "3"}, "1", Escrito::Vacio},
      {"TFillNegativeBinomialDF", {"3", "0"}, "1", Escrito::Vacio},
      // Inverse distribution functions.
      {"TFillInverseNormalDF", {"0", "1"}, "1", Escrito::Vacio},
      {"TFillInverseTStudentDF", {"0"}, "0.5", Escrito::Vacio},
      {"TFillInverseChiSquareDF", {"0", "0", "0.5"}, "", Escrito::Vacio},
      {"TFillInverseFSnedecorDF", {"3", "10", "0", "1"}, "", Escrito::Vacio},
      {"TFillInverseFSnedecorDF", {"3", "10", "-1", "0.5"}, "", Escrito::Vacio},
      {"TFillInverseGammaDF", {"0.5", "2"}, "1", Escrito::Vacio},
      {"TFillInverseGammaDF", {"0.5", "2"}, "0", Escrito::Vacio},
      {"TFillInverseBetaDF", {"2", "5"}, "1.5", Escrito::Vacio},
      {"TFillInverseWeibullDF", {"1.5", "2"}, "0", Escrito::Vacio},
      {"TFillInverseLogisticaDF", {"1", "1"}, "1", Escrito::Vacio},
      {"TFillInverseParetoDF", {"1", "3"}, "0", Escrito::Vacio},
      {"TFillInverseGumbelDF", {"1", "1"}, "1", Escrito::Vacio},
      {"TFillInversePoissonDF", {"2.5"}, "", Escrito::Vacio},
      {"TFillInversePoissonDF", {"2.5"}, "1", Escrito::Entero},  // ends
      {"TFillInverseBinomialDF", {"10", "0.3"}, "0.5", Escrito::Entero},
      {"TFillInverseGeometricaDF", {"0", "0.5"}, "0.5", Escrito::Vacio},
      {"TFillInverseGeometricaDF", {"0.3"}, "1", Escrito::Vacio},
      {"TFillInverseHipergeometricaDF", {"50", "10", "5"}, "1", Escrito::Vacio},
      {"TFillInverseHipergeometricaDF", {"5", "10", "3"}, "0.5", Escrito::Vacio},
      {"TFillInverseNegativeBinomialDF", {"3", "2"}, "0.5", Escrito::Entero},
      // Densities and probabilities.
      {"TFillUniformDensityF", {"1", "1"}, "1", Escrito::Vacio},
      {"TFillUniformDensityF", {"1", "3"}, "", Escrito::Vacio},
      {"TFillNormalDensityF", {"0", "0"}, "1", Escrito::Vacio},
      {"TFillTStudentDensityF", {"0"}, "1", Escrito::Vacio},
      {"TFillChiSquareDensityF", {"0.4", "0"}, "1", Escrito::Vacio},
      {"TFillChiSquareDensityF", {"2", "-0.5"}, "1", Escrito::Vacio},
      {"TFillFSnedecorDensityF", {"5", "10", "-0.5"}, "1", Escrito::Vacio},
      {"TFillFSnedecorDensityF", {"5", "0.4", "0"}, "1", Escrito::Vacio},
      {"TFillExponentialDensityF", {"0"}, "1", Escrito::Vacio},
      {"TFillGammaDensityF", {"0", "1"}, "1", Escrito::Vacio},
      {"TFillBetaDensityF", {"1", "0"}, "0.5", Escrito::Vacio},
      {"TFillWeibullDensityF", {"0", "1"}, "1", Escrito::Vacio},
      {"TFillLogisticaDensityF", {"0", "0"}, "1", Escrito::Vacio},
      {"TFillParetoDensityF", {"0", "1"}, "2", Escrito::Vacio},
      {"TFillGumbelDensityF", {"0", "0"}, "1", Escrito::Vacio},
      {"TFillPoissonDensityF", {"0"}, "1", Escrito::Vacio},
      {"TFillBinomialDensityF", {"0.4", "0.5"}, "1", Escrito::Vacio},
      {"TFillBinomialDensityF", {"10", "1.5"}, "1", Escrito::Vacio},
      {"TFillGeometricaDensityF", {"1.5"}, "1", Escrito::Vacio},
      {"TFillHipergeometricaDensityF", {"5", "10", "3"}, "1", Escrito::Vacio},
      {"TFillNegativeBinomialDensityF", {"0", "2"}, "1", Escrito::Vacio},
  };
  for (const auto& c : casos) {
    std::string lista;
    for (const auto& p : c.parametros) lista += " " + p;
    SCOPED_TRACE(std::string(c.clase) + lista + " on \"" + c.celda + "\"");
    const std::string texto = Llenar(c.clase, c.parametros, c.celda);
    // Only the kind of text is compared, so the draws don't tie the test to the numbers the
    // generator yields for the seed.
    EXPECT_EQ(Clase(texto), c.esperado) << texto;
  }
}

}  // namespace distribution_fillers_test
}  // namespace corvana

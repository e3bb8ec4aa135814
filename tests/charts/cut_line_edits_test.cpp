// The tools window's edits of an axis's cut lines, without the window: which typed lines
// Apply keeps, how the axis's list follows them, the lines at every tick and the pens a
// restyling reaches.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "charts/axis.h"
#include "charts/cut_line_edits.h"
#include "charts/cut_lines.h"
#include "charts/palette.h"
#include "tests/charts/axes_fixture.h"
#include "tests/charts/graph_window_double.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace cut_line_edits_test {

using prueba::ConfiguracionRegionalDePrueba;
using prueba::ConSeparadorDecimal;

// The colour passed to AplicarLineasDeCorte for new bands; PaletaDeCortes below ties it to the
// palette entry, so a change to either shows up there.
constexpr TColor kBanda = 0xDDDDDD;

TEST(LineasDeCorteEscritas, SeQuedanLasLegibles) {
  const ConfiguracionRegionalDePrueba punto{ConSeparadorDecimal('.')};
  struct Caso {
    const char* linea;
    bool queda;
  };
  // A blank line counts as readable here. Empty fields are skipped, a bad third field does no harm
  // ("1;2;x"), but a semicolon calls for two readable values, so "5;" and "1;x" fail. Figure
  // prefixes must be in capitals, and what follows them is not checked ("E=cualquier"). With '.'
  // as the separator "2,5" is refused.
  const Caso casos[] = {
      {"3", true},
      {" 2.5 ", true},
      {"2,5", false},
      {"01/02/2020", true},
      {"", true},
      {"   ", true},
      {"1;2", true},
      {";1;;2", true},
      {"1;01/02/2020", true},
      {"1;2;x", true},
      {"5;", false},
      {"1;x", false},
      {"RS=1;1;2;2", true},
      {"rs=1;1;2;2", false},
      {"E=cualquier", true},
      {"abc", false},
  };
  for (const Caso& c : casos) EXPECT_EQ(LineaDeCorteLegible(c.linea), c.queda) << c.linea;
}

class ListaDeCortes : public ::testing::Test {
 protected:
  std::vector<std::string> Textos() const {
    std::vector<std::string> t;
    for (int i = 0; i < lista().Count(); ++i) t.push_back(lista().Strings(i));
    return t;
  }
  TPuntosDeCorte& lista() const { return *g.x.PuntosDeCorte; }

  // Built in this order and destroyed in reverse: the decimal point is in force before the graph
  // exists and until it is gone.
  ConfiguracionRegionalDePrueba regional{ConSeparadorDecimal('.')};
  prueba::VentanaDeGraficosDePrueba ventana;
  prueba::GraficoConEjes g;
};

TEST_F(ListaDeCortes, LasLineasNuevasEntranDeLaUltimaALaPrimera) {
  // "abc" is dropped, and the memo returned keeps the typed order. The list takes new lines from
  // the last to the first, so "1;2" gets index 0 with the band's colour and "3" index 1 with the
  // line's colour.
  const auto memo = AplicarLineasDeCorte({"3", "1;2", "abc"}, lista(), kBanda);
  EXPECT_EQ(memo, (std::vector<std::string>{"3", "1;2"}));
  ASSERT_EQ(Textos(), (std::vector<std::string>{"1;2", "3"}));
  EXPECT_EQ(lista().Objeto(0)->Color, kBanda);
  EXPECT_EQ(lista().Objeto(1)->Color, kColorDeLineaNueva);
  EXPECT_EQ(lista().Objeto(0)->Width, 1);
  EXPECT_EQ(lista().Objeto(1)->Width, 1);

  // Emptied first because an entry already listed keeps its place, and "3" would then not count as
  // new.
  lista().Clear();
  AplicarLineasDeCorte({"1", "2", "3"}, lista(), kBanda);
  EXPECT_EQ(Textos(), (std::vector<std::string>{"3", "2", "1"}));
}

TEST_F(ListaDeCortes, LaListaGuardaLoQueElMemoNombraSinMirarMayusculas) {
  // Pens unlike the defaults, so that a kept entry can be told from one removed and added again.
  // "7" is missing from the memo and must go.
  lista().Add("5", std::make_unique<TPen>(TPen{0x123456, 3, psDot}));
  lista().Add("RS=1;1;2;2", std::make_unique<TPen>(TPen{0x654321, 2, psSolid}));
  lista().Add("7", std::make_unique<TPen>());
  const auto memo = AplicarLineasDeCorte({"Rs=1;1;2;2", "  ", "5", "", "8"}, lista(), kBanda);
  EXPECT_EQ(memo, (std::vector<std::string>{"Rs=1;1;2;2", "5", "8"}));
  // The list keeps its own spelling "RS" while the memo returns the typed "Rs"; the new "8" goes
  // after the kept entries, and blank lines reach neither.
  ASSERT_EQ(Textos(), (std::vector<std::string>{"5", "RS=1;1;2;2", "8"}));
  // Entries kept keep their pens.
  EXPECT_EQ(lista().Objeto(0)->Color, 0x123456);
  EXPECT_EQ(lista().Objeto(0)->Style, psDot);
  EXPECT_EQ(lista().Objeto(1)->Color, 0x654321);

  AplicarLineasDeCorte({}, lista(), kBanda);
  EXPECT_EQ(lista().Count(), 0);
}

TEST(PaletaDeCortes, LasBandasNuevasTomanElColorCincoDeLaPaleta) {
  const TPaleta paleta;
  EXPECT_EQ(paleta.Getcolor(kColorDeBandaNueva), kBanda);
}

TEST_F(ListaDeCortes, LineasEnTodosLosTicksMenosElPrimero) {
  prueba::GraficoConEjes::Rango(g.x, 0, 10);
  // Five ticks on 0 .. 10 lie 10 / 4 = 2.5 apart: 0, 2.5, 5, 7.5 and 10, and leaving out the first
  // gives four lines. With two ticks only 10 remains.
  g.x.FTicks = 5;
  g.x.LaEscala->SetDecimales(1);
  EXPECT_EQ(LineasEnLosTicks(g.x), (std::vector<std::string>{"2.500", "5.000", "7.500", "10.000"}));
  {
    // Holds for this block only; the check after it expects the point again.
    const ConfiguracionRegionalDePrueba coma{ConSeparadorDecimal(',')};
    EXPECT_EQ(LineasEnLosTicks(g.x),
              (std::vector<std::string>{"2,500", "5,000", "7,500", "10,000"}));
  }
  g.x.FTicks = 2;
  EXPECT_EQ(LineasEnLosTicks(g.x), (std::vector<std::string>{"10.000"}));
}

TEST_F(ListaDeCortes, UnRestiloAlcanzaCadaEntradaDeLaLinea) {
  // Far beyond the first 256 entries as well.
  for (int i = 0; i < 300; ++i) lista().Add(std::to_string(i), std::make_unique<TPen>());
  // A second "2" at index 300, after 0 .. 299, so both it and index 2 must be found. The pointers
  // are compared, as a restyling has to change the list's own pens.
  lista().Add("2", std::make_unique<TPen>());
  const std::vector<TPen*> plumas = PlumasDeLinea(lista(), "2");
  ASSERT_EQ(plumas.size(), 2u);
  EXPECT_EQ(plumas[0], lista().Objeto(2));
  EXPECT_EQ(plumas[1], lista().Objeto(300));
  EXPECT_EQ(PlumasDeLinea(lista(), "299").front(), lista().Objeto(299));
  EXPECT_TRUE(PlumasDeLinea(lista(), "no aplicada").empty());
}

}  // namespace cut_line_edits_test
}  // namespace corvana

// Renaming a category of a categorical X axis: the items it labels in every series, the
// axis's own entry, date categories, and the graphs that follow the graph's format. Day
// numbers are R's (cut_lines_reference.R).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "charts/axis.h"
#include "charts/category_renaming.h"
#include "charts/graph.h"
#include "charts/plot_frame.h"
#include "charts/series.h"
#include "core/services/date_helpers.h"
#include "tests/charts/axes_fixture.h"
#include "tests/charts/graph_window_double.h"
#include "tests/charts/test_points.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace category_renaming_test {

using prueba::GraficoConEjes;

class GraficoDeCategorias {
 public:
  // One series per list of item labels; the axis holds `categorias`.
  GraficoDeCategorias(std::vector<std::string> categorias,
                      const std::vector<std::vector<std::string>>& series) {
    GraficoConEjes::Categorico(g.x, std::move(categorias));
    for (const auto& rotulos : series) {
      auto serie = std::make_unique<TSerie>(&g.grafico);
      for (const std::string& r : rotulos) prueba::Punto(*serie, 0, 1)->SetXlabel(r);
      g.grafico.AddSerie(std::move(serie));
    }
  }
  std::vector<std::string> Rotulos(int s) const {
    std::vector<std::string> r;
    const TSerie& serie = *g.grafico.getSerie(s);
    for (int i = 0; i < serie.Count(); ++i) r.push_back(serie.GetItem(i)->GetXlabel());
    return r;
  }
  std::vector<std::string>& Categorias() { return g.x.ListaCategorias; }

  GraficoConEjes g;
};

using Lista = std::vector<std::string>;

class RenombrarCategorias : public ::testing::Test {
 protected:
  prueba::ConfiguracionRegionalDePrueba regional{prueba::ConSeparadorDecimal('.')};
  prueba::VentanaDeGraficosDePrueba ventana;
};

TEST_F(RenombrarCategorias, CadaItemDeLaCategoriaEnCadaSerieYElEje) {
  // The category's items are in the first series only: the axis still follows them.
  GraficoDeCategorias a({"A", "B"}, {{"A", "B", "A"}, {"B"}});
  EXPECT_TRUE(RenombrarCategoria(a.g.grafico, 0, "Z"));
  EXPECT_EQ(a.Rotulos(0), (Lista{"Z", "B", "Z"}));
  EXPECT_EQ(a.Rotulos(1), (Lista{"B"}));
  EXPECT_EQ(a.Categorias(), (Lista{"Z", "B"}));
  EXPECT_EQ(a.g.grafico.getSerie(0)->GetItem(0)->getxx(), 0);

  EXPECT_FALSE(RenombrarCategoria(a.g.grafico, 2, "W"));
  EXPECT_EQ(a.Categorias(), (Lista{"Z", "B"}));
}

TEST_F(RenombrarCategorias, UnaFechaSoloTomaOtraFecha) {
  const std::string febrero = EmpaquetarFecha(43862.0);
  GraficoDeCategorias a({febrero, "B"}, {{febrero, "B"}});
  a.g.x.LaEscala->SetTipo(tdfecha);
  EXPECT_EQ(TextoDeCategoriaParaRenombrar(a.g.grafico, 0), "01/02/2020");
  EXPECT_EQ(TextoDeCategoriaParaRenombrar(a.g.grafico, 1), "B");

  EXPECT_FALSE(RenombrarCategoria(a.g.grafico, 0, "marzo"));
  EXPECT_EQ(a.Rotulos(0), (Lista{febrero, "B"}));
  EXPECT_EQ(a.Categorias(), (Lista{febrero, "B"}));

  EXPECT_TRUE(RenombrarCategoria(a.g.grafico, 0, "15/03/2020"));
  const std::string marzo = EmpaquetarFecha(43905.0);
  EXPECT_EQ(a.Rotulos(0), (Lista{marzo, "B"}));
  EXPECT_EQ(a.Categorias(), (Lista{marzo, "B"}));
}

TEST_F(RenombrarCategorias, LosSeguidoresSiguenConAmbosLimitesDelEjeX) {
  GraficoDeCategorias lider({"A", "B"}, {{"A", "B"}});
  GraficoDeCategorias seguidor({"C", "A"}, {{"C", "A"}});
  GraficoDeCategorias corto({"Q"}, {{"Q"}});
  seguidor.g.grafico.SubsCribirAlFormatoDe(&lider.g.grafico);
  corto.g.grafico.SubsCribirAlFormatoDe(&lider.g.grafico);

  struct Caso {
    std::vector<std::string> marcadas;
    bool siguen;
  };
  const Caso casos[] = {
      {{"CbEjeX_Minimo"}, false},
      {{"CbEjeX_Maximo"}, false},
      {{"CbEjeX_Minimo", "CbEjeX_Maximo"}, true},
  };
  for (const Caso& c : casos) {
    seguidor.Categorias() = {"C", "A"};
    seguidor.g.grafico.getSerie(0)->GetItem(1)->SetXlabel("A");
    lider.Categorias() = {"A", "B"};
    lider.g.grafico.HerenciadeFormato.marcadas = c.marcadas;
    RenombrarCategoria(lider.g.grafico, 1, "N");
    EXPECT_EQ(lider.Categorias(), (Lista{"A", "N"}));
    // The follower renames its own category 1, whatever its text.
    EXPECT_EQ(seguidor.Categorias(), c.siguen ? (Lista{"C", "N"}) : (Lista{"C", "A"}));
    EXPECT_EQ(seguidor.Rotulos(0), c.siguen ? (Lista{"C", "N"}) : (Lista{"C", "A"}));
    // One without a category 1 is skipped.
    EXPECT_EQ(corto.Categorias(), (Lista{"Q"}));
  }

  // Not on an X axis of another kind.
  lider.g.x.LaEscala->SetTipo(tdReal);
  seguidor.Categorias() = {"C", "A"};
  RenombrarCategoria(lider.g.grafico, 1, "M");
  EXPECT_EQ(seguidor.Categorias(), (Lista{"C", "A"}));
}

}  // namespace category_renaming_test
}  // namespace corvana

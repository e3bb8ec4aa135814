// The generic biplot headless: its markers for the three shares of the singular values
// against svd(scale(x)) (values in principal_coordinates_reference.h, made by the R script
// beside it), the axis titles without percentages, the number of graphs, a missing summary
// taken as its column's mean and a group without any value left out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/movable_text.h"
#include "charts/plot_frame.h"
#include "charts/plotted_item.h"
#include "charts/series.h"
#include "stats/multivariate/generic_biplot.h"
#include "tests/stats/inference/test_run_fixture.h"
#include "tests/stats/multivariate/principal_components_reference.h"
#include "tests/stats/multivariate/principal_coordinates_reference.h"

namespace corvana {
namespace generic_biplot_test {

namespace ref = prueba::referencia_acoorp;
using prueba::Textos;

const Textos kVariablesDelBiplot = {"Murder", "Assault", "UrbanPop", "Rape"};

class CorridaDeBiplotGenerico : public prueba::CorridaDePrueba {
 protected:
  CorridaDeBiplotGenerico() : CorridaDePrueba(60) {
    algoritmo = [this](TOperGen& o) {
      if (!o.AlgoritmoEjecutado) o.Estado = 0;
      BiplotGenerico(o, opciones, &graficos);
    };
    for (int j = 1; j <= 4; ++j) {
      std::vector<double> v;
      for (int i = 0; i < 50; ++i)
        v.push_back(prueba::referencia_acp::Arrestos[static_cast<std::size_t>(i * 4 + j - 1)]);
      Columna(j, kVariablesDelBiplot[static_cast<std::size_t>(j - 1)], tdReal, prueba::Celdas(v));
    }
    s.roles = {{TCajaDeRol::Y, kVariablesDelBiplot}};
  }
  // The row points (series 0) and the column points (series 1) of graph g, axes a and c,
  // against R's row-by-row markers of four columns.
  void MarcadoresComoR(int g, int a, int c, const std::vector<double>& filas,
                       const std::vector<double>& columnas, int n) const {
    const TGrafico& G = *graficos.GetGrafico(g);
    ASSERT_EQ(G.Count(), 2);
    const TSerie& puntos = *G.getSerie(0);
    const TSerie& variables = *G.getSerie(1);
    ASSERT_EQ(puntos.Count(), n);
    ASSERT_EQ(variables.Count(), 4);
    const auto cerca = [](double x, double r) {
      EXPECT_NEAR(x, r, 1e-12 * std::max(1.0, std::abs(r)));
    };
    for (int r = 0; r < n; ++r) {
      cerca(puntos.GetItem(r)->getxx(), filas[static_cast<std::size_t>(r * 4 + a - 1)]);
      cerca(puntos.GetItem(r)->GetYY(), filas[static_cast<std::size_t>(r * 4 + c - 1)]);
    }
    for (int r = 0; r < 4; ++r) {
      cerca(variables.GetItem(r)->getxx(), columnas[static_cast<std::size_t>(r * 4 + a - 1)]);
      cerca(variables.GetItem(r)->GetYY(), columnas[static_cast<std::size_t>(r * 4 + c - 1)]);
    }
  }

  TOpcionesBiplotGenerico opciones;
  TGraficos graficos;
};

TEST_F(CorridaDeBiplotGenerico, MarkersShareTheSingularValuesAsAlfaSays) {
  const struct {
    double alfa;
    const std::vector<double>& filas;
    const std::vector<double>& columnas;
  } casos[] = {{1, ref::BiplotUnoFilas, ref::BiplotUnoColumnas},
               {0, ref::BiplotCeroFilas, ref::BiplotCeroColumnas},
               {0.5, ref::BiplotMedioFilas, ref::BiplotMedioColumnas}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.alfa);
    graficos.Clear();
    opciones.alfa = c.alfa;
    opciones.numeroEjes = 4;
    op.AlgoritmoEjecutado = false;
    ASSERT_TRUE(Correr());
    ASSERT_EQ(graficos.Count(), 6);
    MarcadoresComoR(0, 1, 2, c.filas, c.columnas, 50);
    MarcadoresComoR(5, 3, 4, c.filas, c.columnas, 50);
    EXPECT_TRUE(op.GraphicMethod);
  }
  const TGrafico& g = *graficos.GetGrafico(0);
  EXPECT_EQ(g.coordenadas->EjeX->etiqueta->FText, "Eje 1");
  EXPECT_EQ(g.coordenadas->PrimerEjeY().etiqueta->FText, "Eje 2");
}

// A group lacking one variable keeps its row at that column's mean; a group without any
// value leaves; two variables give one graph.
TEST_F(CorridaDeBiplotGenerico, MissingSummariesAndFewVariables) {
  tabla->GrabarCelda(Row{3}, Col{1}, "");
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 1);
  MarcadoresComoR(0, 1, 2, ref::BiplotFaltanteMedioFilas, ref::BiplotFaltanteMedioColumnas, 50);

  // Record 50 without any value: 49 rows.
  for (int j = 1; j <= 4; ++j) tabla->GrabarCelda(Row{50}, Col{j}, "");
  graficos.Clear();
  op.AlgoritmoEjecutado = false;
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.GetGrafico(0)->getSerie(0)->Count(), 49);

  s.roles = {{TCajaDeRol::Y, {"Murder", "Assault"}}};
  opciones.numeroEjes = 2;
  graficos.Clear();
  op.AlgoritmoEjecutado = false;
  ASSERT_TRUE(Correr());
  EXPECT_EQ(graficos.Count(), 1);
}

TEST_F(CorridaDeBiplotGenerico, NoRecordsIsAnError) {
  TOperGen vacio;
  BiplotGenerico(vacio, opciones, &graficos);
  EXPECT_TRUE(vacio.Error);
  EXPECT_EQ(vacio.ErrorMessage, "No hay datos para el conjunto seleccionado");
  EXPECT_EQ(graficos.Count(), 0);
}

}  // namespace generic_biplot_test
}  // namespace corvana

// The biplots of a principal components run and TBiplot on its own: one graph per pair of
// axes, the row series (one per colour group, the last record of a group deciding its colour)
// and the variables series with their scale, axis titles with and without shares in either
// decimal separator, the label quadrants, square symmetric limits, the spanning-tree overlay,
// the projection on the mean vector and the partition title.
#include "stats/multivariate/biplot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "charts/axis.h"
#include "charts/biplot_series.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "core/services/number_conversion.h"
#include "stats/multivariate/spanning_tree_series.h"
#include "tests/stats/multivariate/principal_components_fixture.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace biplot_test {

using prueba::Textos;
namespace ref = prueba::referencia_acp;

Textos EtiquetasDeSeries(const TGrafico& g) {
  Textos e;
  for (int s = 0; s < g.Count(); ++s) e.push_back(g.getSerie(s)->getetiqueta());
  return e;
}

const TEje& EjeX(const TGrafico& g) { return *g.coordenadas->EjeX; }
const TEje& EjeY(const TGrafico& g) { return g.coordenadas->PrimerEjeY(); }

// Both axes share one range, symmetric about the origin, in whole units.
void Cuadrado(const TGrafico& g) {
  EXPECT_EQ(EjeX(g).FMin, -EjeX(g).FMax);
  EXPECT_EQ(EjeY(g).FMin, EjeX(g).FMin);
  EXPECT_EQ(EjeY(g).FMax, EjeX(g).FMax);
  EXPECT_EQ(EjeX(g).FMax, std::round(EjeX(g).FMax));
}

std::string Titulo(int eje, double proporcion) {
  return "CP " + std::to_string(eje) + " (" + RtlFormat::EscribirFijo(100 * proporcion, 1, '.') +
         "%)";
}

class BiplotDeACP : public prueba::CorridaDeACP {
 protected:
  BiplotDeACP() {
    Arrestos();
    opciones.biplot = true;
    opciones.numeroEjes = 3;
    opciones.guardarEjes = false;
  }
  static double S(int r, int c) {
    return ref::EstandarizadoS[static_cast<std::size_t>((r - 1) * 4 + c - 1)];
  }
  static double V(int v, int c) {
    return ref::EstandarizadoV[static_cast<std::size_t>((v - 1) * 4 + c - 1)];
  }
  static double L(int c) { return ref::EstandarizadoLambda[static_cast<std::size_t>(c - 1)]; }
};

// prcomp(USArrests, scale. = TRUE) with three axes: graphs (1,2), (1,3) and (2,3); the row
// points at the scores, the variables at V 3 sqrt((λi + λj)/2) with arrows from the origin.
TEST_F(BiplotDeACP, UnGraficoPorParDeEjes) {
  ASSERT_TRUE(Correr());
  EXPECT_TRUE(op.GraphicMethod);
  ASSERT_EQ(graficos.Count(), 3);
  const std::pair<int, int> pares[] = {{1, 2}, {1, 3}, {2, 3}};
  for (int k = 0; k < 3; ++k) {
    const auto [i, j] = pares[k];
    const TGrafico& g = *graficos.GetGrafico(k);
    const std::string nombre = "Biplot(" + std::to_string(i) + "," + std::to_string(j) + ")";
    ASSERT_EQ(EtiquetasDeSeries(g), (Textos{nombre, nombre + " - Variables"}));
    EXPECT_EQ(EjeX(g).etiqueta->FText, Titulo(i, ref::EstandarizadoProporcion[i - 1]));
    EXPECT_EQ(EjeY(g).etiqueta->FText, Titulo(j, ref::EstandarizadoProporcion[j - 1]));
    EXPECT_TRUE(EjeX(g).etiqueta->FEditado);
    EXPECT_TRUE(EjeY(g).etiqueta->FEditado);
    Cuadrado(g);

    const TSerie& filas = *g.getSerie(0);
    EXPECT_EQ(filas.FTipo, StScatterPlotVectores);
    EXPECT_EQ(filas.FVectores.Pen.Style, psDot);
    EXPECT_EQ(filas.Fbrush.Color, TSerie::getpaleta(1));
    EXPECT_EQ(filas.FIdentificador.Tipo, idalfa);
    ASSERT_EQ(filas.Count(), 50);
    for (int r = 1; r <= 50; ++r) {
      const TItemGrafico& p = *filas.GetItem(r - 1);
      EXPECT_NEAR(p.getxx(), S(r, i), 1e-9);
      EXPECT_NEAR(p.GetYY(), S(r, j), 1e-9);
      EXPECT_EQ(p.FCasos.Getvalue(1), r);
      EXPECT_EQ(p.GetRotulo(), std::to_string(r));
    }

    const auto* variables = dynamic_cast<const TSerieGraficaBiplot*>(g.getSerie(1));
    ASSERT_NE(variables, nullptr);
    EXPECT_EQ(variables->FTipo, stbiplot);
    EXPECT_EQ(variables->Fbrush.Color, TSerie::getpaleta(2));
    EXPECT_TRUE(variables->FConnector.FVisible);
    const double escala = 3 * std::sqrt((L(i) + L(j)) / 2);
    ASSERT_EQ(variables->Count(), 4);
    for (int v = 1; v <= 4; ++v) {
      const TItemGrafico& p = *variables->GetItem(v - 1);
      EXPECT_NEAR(p.getxx(), V(v, i) * escala, 1e-9);
      EXPECT_NEAR(p.GetYY(), V(v, j) * escala, 1e-9);
      EXPECT_EQ(p.GetRotulo(), prueba::kVariablesDeArrestos[static_cast<std::size_t>(v - 1)]);
      EXPECT_EQ(p.vector.Direccion.x, 0);
      EXPECT_EQ(p.vector.Direccion.y, 0);
    }
    // The smallest size is every series' one, and the frame's shifts.
    EXPECT_EQ(filas.FSize, variables->FSize);
    EXPECT_EQ(g.coordenadas->FShiftLeft, filas.GetItem(0)->GetSize());
    EXPECT_EQ(g.coordenadas->FShiftBottom, filas.GetItem(0)->GetSize());
  }
}

// With a colour variable one row series per colour, labelled with ":" and the key, each point
// with its arrow to its colour group's centroid.
TEST_F(BiplotDeACP, UnaSeriePorColorConVectoresAlCentroide) {
  Textos zonas;
  for (int r = 1; r <= 50; ++r) zonas.push_back(r % 2 ? " norte " : "sur");
  Columna(5, "zona", tdCategoria, zonas);
  s.roles = {{TCajaDeRol::Y, prueba::kVariablesDeArrestos}, {TCajaDeRol::Color, {"zona"}}};
  opciones.numeroEjes = 2;
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 1);
  const TGrafico& g = *graficos.GetGrafico(0);
  ASSERT_EQ(EtiquetasDeSeries(g),
            (Textos{"Biplot(1,2):norte", "Biplot(1,2):sur", "Biplot(1,2) - Variables"}));
  EXPECT_EQ(g.getSerie(1)->Fbrush.Color, TSerie::getpaleta(2));
  EXPECT_EQ(g.getSerie(2)->Fbrush.Color, TSerie::getpaleta(3));
  for (int c = 0; c < 2; ++c) {
    const TSerie& serie = *g.getSerie(c);
    ASSERT_EQ(serie.Count(), 25);
    double mx = 0, my = 0;
    for (int r = 1 + c; r <= 50; r += 2) {
      mx += S(r, 1) / 25;
      my += S(r, 2) / 25;
    }
    for (int q = 0; q < 25; ++q) {
      const TItemGrafico& p = *serie.GetItem(q);
      EXPECT_EQ(p.FCasos.Getvalue(1), 2 * q + 1 + c);
      EXPECT_NEAR(p.vector.Direccion.x, mx, 1e-9);
      EXPECT_NEAR(p.vector.Direccion.y, my, 1e-9);
    }
  }
}

// A group's colour is that of its last record: ten groups whose last records are all "b".
TEST_F(BiplotDeACP, ElColorDeUnGrupoEsElDeSuUltimoRegistro) {
  std::vector<double> grupos;
  Textos colores;
  for (int r = 1; r <= 50; ++r) {
    grupos.push_back((r - 1) % 10 + 1);
    colores.push_back(r <= 40 ? "a" : "b");
  }
  Columna(5, "grupo", tdEntero, prueba::Celdas(grupos));
  Columna(6, "color", tdCategoria, colores);
  s.roles = {{TCajaDeRol::Y, prueba::kVariablesDeArrestos},
             {TCajaDeRol::X, {"grupo"}},
             {TCajaDeRol::Color, {"color"}}};
  opciones.numeroEjes = 2;
  ASSERT_TRUE(Correr());
  const TGrafico& g = *graficos.GetGrafico(0);
  ASSERT_EQ(EtiquetasDeSeries(g),
            (Textos{"Biplot(1,2):a", "Biplot(1,2):b", "Biplot(1,2) - Variables"}));
  EXPECT_EQ(g.getSerie(0)->Count(), 0);
  ASSERT_EQ(g.getSerie(1)->Count(), 10);
  // Each point names the five records of its group.
  const TItemGrafico& primero = *g.getSerie(1)->GetItem(0);
  EXPECT_EQ(primero.FCasos.Count(), 5);
  EXPECT_EQ(primero.FCasos.Getvalue(5), 41);
}

// The tree overlay comes first, joins the points over all components, and its size 0 becomes
// every series' size.
TEST_F(BiplotDeACP, ElArbolSuperpuestoDaTamanioCeroATodas) {
  opciones.numeroEjes = 2;
  opciones.arbol = true;
  ASSERT_TRUE(Correr());
  const TGrafico& g = *graficos.GetGrafico(0);
  ASSERT_EQ(g.Count(), 3);
  const auto* arbol = dynamic_cast<const TMSpanningTree*>(g.getSerie(0));
  ASSERT_NE(arbol, nullptr);
  EXPECT_EQ(arbol->Count(), 50);
  EXPECT_EQ(arbol->P.Count(), 49);
  for (int s = 0; s < 3; ++s) EXPECT_EQ(g.getSerie(s)->FSize, 0);
  EXPECT_EQ(EjeX(g).etiqueta->FText, Titulo(1, ref::EstandarizadoProporcion[0]));
}

// Projected, each point's arrow ends at its projection on the mean vector of the variables,
// which a last series draws across the plot.
TEST_F(BiplotDeACP, ProyeccionSobreElVectorMedio) {
  opciones.numeroEjes = 2;
  opciones.proyectar = true;
  ASSERT_TRUE(Correr());
  const TGrafico& g = *graficos.GetGrafico(0);
  ASSERT_EQ(EtiquetasDeSeries(g),
            (Textos{"Biplot(1,2)", "Biplot(1,2) - Variables", "Vector medio(Variables)"}));
  double mx = 0, my = 0;
  for (int v = 1; v <= 4; ++v) {
    mx += V(v, 1) / 4;
    my += V(v, 2) / 4;
  }
  const TSerie& filas = *g.getSerie(0);
  EXPECT_TRUE(filas.FVectores.visible);
  for (int r = 1; r <= 50; ++r) {
    const TItemGrafico& p = *filas.GetItem(r - 1);
    const TDireccion d = p.vector.Direccion;
    // On the line of the mean vector, and the rest orthogonal to it.
    EXPECT_NEAR(d.x * my - d.y * mx, 0, 1e-12);
    EXPECT_NEAR((p.getxx() - d.x) * mx + (p.GetYY() - d.y) * my, 0, 1e-12);
  }
  const TSerie& media = *g.getSerie(2);
  EXPECT_EQ(media.FVectores.Pen.Style, psSolid);
  EXPECT_TRUE(media.FVectores.visible);
  ASSERT_EQ(media.Count(), 1);
  const TItemGrafico& linea = *media.GetItem(0);
  EXPECT_NEAR(linea.GetYY(), my / mx * linea.getxx(), 1e-12);
  EXPECT_NEAR(linea.vector.Direccion.y, my / mx * linea.vector.Direccion.x, 1e-12);
  // The item is at the end the mean vector points to.
  EXPECT_EQ(linea.getxx() > linea.vector.Direccion.x, mx > 0);
}

// Each partition's graphs are titled with its key.
TEST_F(BiplotDeACP, ElTituloEsElDeLaParticion) {
  Textos lotes;
  for (int r = 1; r <= 50; ++r) lotes.push_back(r <= 25 ? "A" : "B");
  Columna(5, "lote", tdCategoria, lotes);
  tabla->GrabarCategorias(5, {"A", "B"});
  s.roles = {{TCajaDeRol::Y, prueba::kVariablesDeArrestos}, {TCajaDeRol::By, {"lote"}}};
  opciones.numeroEjes = 2;
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 2);
  EXPECT_EQ(graficos.GetGrafico(0)->Titulo->FText, "lote = A");
  EXPECT_EQ(graficos.GetGrafico(1)->Titulo->FText, "lote = B");
}

// --- TBiplot on its own, as other analyses fill it.

class BiplotSuelto : public ::testing::Test {
 protected:
  BiplotSuelto() {
    b.Graficos = &graficos;
    b.cp.dim(3, 2);
    const double puntos[3][2] = {{1, 2}, {-1, 0.5}, {0.5, -1.5}};
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 2; ++c) b.cp.Setvalue(r + 1, c + 1, puntos[r][c]);
    b.w.dim(2);
    b.w.Setvalue(1, 1);
    b.w.Setvalue(2, 1);
    b.etiquetasfilas = {" a ", "b", "c"};
    b.etiquetascolumnas = {"x", "y"};
  }
  void Variables(std::initializer_list<std::pair<double, double>> v) {
    b.av.dim(static_cast<int>(v.size()), 2);
    int r = 1;
    for (const auto& [x, y] : v) {
      b.av.Setvalue(r, 1, x);
      b.av.Setvalue(r++, 2, y);
    }
  }
  const TGrafico& Ultimo() const { return *graficos.GetGrafico(graficos.Count() - 1); }

  TGraficos graficos;
  TBiplot b;
};

// The label place by the quadrant of the point.
TEST(Cuadrantes, PosicionDeLaEtiquetaSegunElCuadrante) {
  TGrafico g;
  TSerie serie(&g);
  const struct {
    double x, y;
    int posicion;
  } casos[] = {{1, 1, 1}, {0, 0, 1}, {2, -1, 7}, {-1, 3, -1}, {-1, -1, 5}};
  for (const auto& c : casos) {
    TItemGrafico* p = TItemGrafico::Create<TScatterplotItem>(&serie);
    p->setXX(c.x);
    p->FDatos.Setvalue(1, c.y);
    TBiplot::optimazarposiciondelosrotulos(*p);
    EXPECT_EQ(p->posicionrelativaEtiqueta, c.posicion) << c.x << " " << c.y;
  }
}

// Negative shares leave the percentages out; "Eje" titles in the locale's decimal comma.
TEST_F(BiplotSuelto, TitulosDeLosEjes) {
  Variables({{1, 1}, {-0.5, 1}});
  b.show(1, 2, -1, 0.3);
  EXPECT_EQ(EjeX(Ultimo()).etiqueta->FText, "CP 1");
  EXPECT_EQ(EjeY(Ultimo()).etiqueta->FText, "CP 2");
  prueba::ConfiguracionRegionalDePrueba coma{prueba::ConSeparadorDecimal(',')};
  b.graficoparacomponentesprincipales = false;
  b.show(1, 2, 0.452, 0.3);
  EXPECT_EQ(EjeX(Ultimo()).etiqueta->FText, "Eje 1 (45,2%)");
  EXPECT_EQ(EjeY(Ultimo()).etiqueta->FText, "Eje 2 (30,0%)");
  // The caller's labels, trimmed; without colours the arrows of the rows are not set.
  const TSerie& filas = *Ultimo().getSerie(0);
  EXPECT_EQ(filas.GetItem(0)->GetRotulo(), "a");
  EXPECT_EQ(Ultimo().getSerie(1)->GetItem(1)->GetRotulo(), "y");
  Cuadrado(Ultimo());
}

// A mean vector at the origin gives neither projections nor its series; one along the
// vertical axis draws that axis, its item at the end the vector points to.
TEST_F(BiplotSuelto, VectorMedioEnElOrigenOVertical) {
  b.proyect2averageENV = true;
  Variables({{1, 1}, {-1, -1}});
  b.show(1, 2, 0.5, 0.5);
  EXPECT_EQ(Ultimo().Count(), 2);
  EXPECT_FALSE(Ultimo().getSerie(0)->FVectores.visible);

  Variables({{1, 1}, {-1, 1}});
  b.show(1, 2, 0.5, 0.5);
  ASSERT_EQ(Ultimo().Count(), 3);
  const TItemGrafico& linea = *Ultimo().getSerie(2)->GetItem(0);
  EXPECT_EQ(linea.getxx(), 0);
  EXPECT_EQ(linea.vector.Direccion.x, 0);
  EXPECT_GT(linea.GetYY(), linea.vector.Direccion.y);
  // Projections on the vertical axis keep their height.
  const TItemGrafico& a = *Ultimo().getSerie(0)->GetItem(0);
  EXPECT_EQ(a.vector.Direccion.x, 0);
  EXPECT_EQ(a.vector.Direccion.y, 2);
}

}  // namespace biplot_test
}  // namespace corvana

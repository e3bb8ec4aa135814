// The minimum spanning tree series against vegan's spantree (links, lengths, total and the
// sum of squared link lengths in the drawn plane) on USArrests, on a 300 x 3 set drawn on two
// of its columns and on a tree measured on another matrix with rows missing in either; the
// rules R does not share (Prim from the last row, the first row winning a tie, equal lengths
// kept in row order), large and overflowing distances, the series' items, segments, captions
// and drawing, and a tree read back from a graph file.
#include "stats/multivariate/spanning_tree_series.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "charts/axis.h"
#include "charts/canvas.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/series_factory.h"
#include "core/errors.h"
#include "core/missing_value.h"
#include "core/ui/qt_color.h"
#include "tests/charts/axes_fixture.h"
#include "tests/charts/graph_window_double.h"
#include "tests/stats/multivariate/spanning_tree_reference.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace spanning_tree_series_test {

namespace ref = prueba::referencia_arbol;

constexpr double kNA = -1;  // in the fixtures' value lists: a missing cell
// 2^100, about 1.27e30: its multiples and their differences are exact.
const double kGrande = std::ldexp(1.0, 100);

// The values given row by row, each row's case its number; kNA cells missing.
TStatMatrix Matriz(const std::vector<double>& filaPorFila, int columnas) {
  const int filas = static_cast<int>(filaPorFila.size()) / columnas;
  TStatMatrix m;
  m.dim(filas, columnas);
  for (int i = 1; i <= filas; ++i)
    for (int j = 1; j <= columnas; ++j) {
      const double v = filaPorFila[static_cast<std::size_t>((i - 1) * columnas + j - 1)];
      m.Setvalue(i, j, v == kNA ? MissingValue : v);
      m.SetCaso(i, j, i);
    }
  return m;
}

// A link as the case numbers of its two points, the smaller first.
using Enlace = std::pair<int, int>;

int CasoDe(const TMSpanningTree& t, int fila) {
  return static_cast<int>(t.GetItem(fila - 1)->FCasos.Getvalue(1));
}

std::vector<Enlace> EnlacesDe(const TMSpanningTree& t) {
  std::vector<Enlace> enlaces;
  for (int k = 1; k <= t.Q.Count(); ++k) {
    const int a = CasoDe(t, t.Q.Getvalue(k));
    const int b = CasoDe(t, t.P.Getvalue(k));
    enlaces.emplace_back(std::min(a, b), std::max(a, b));
  }
  std::sort(enlaces.begin(), enlaces.end());
  return enlaces;
}

std::vector<Enlace> EnlacesDe(const std::vector<int>& a, const std::vector<int>& b) {
  std::vector<Enlace> enlaces;
  for (std::size_t k = 0; k < a.size(); ++k) enlaces.emplace_back(a[k], b[k]);
  return enlaces;
}

std::vector<int> Enteros(const TVectorEntero& v) {
  return {v.Elementos().begin(), v.Elementos().end()};
}
std::vector<double> Reales(const TvectorReal& v) {
  std::vector<double> x;
  for (int i = 1; i <= v.Count(); ++i) x.push_back(v.Getvalue(i));
  return x;
}

class ArbolDePrueba : public ::testing::Test {
 protected:
  // The tree of the data over columns I and J (measured on X when given), in the graph.
  TMSpanningTree& Arbol(const TStatMatrix& datos, int I, int J, const Tmatriz* X = nullptr) {
    auto arbol = std::make_unique<TMSpanningTree>(&g.grafico);
    arbol->Datos = &datos;
    arbol->EtiquetaEjeX = "horizontal";
    arbol->EtiquetaEjeY = "vertical";
    return X ? TMSpanningTree::execute(std::move(arbol), I, J, *X)
             : TMSpanningTree::execute(std::move(arbol), I, J);
  }

  prueba::UiDePrueba ui;
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::VentanaDeGraficosDePrueba ventana;
  prueba::GraficoConEjes g;
};

// The links of R's tree, as pairs of row numbers, with its lengths and sums.
struct ArbolDeR {
  const std::vector<int>& a;
  const std::vector<int>& b;
  const std::vector<double>& longitudes;
  double total, cuadrados;
  const char* subtitulo;
};

TEST_F(ArbolDePrueba, LosArbolesDeRSusLongitudesYSumasEnElPlanoDibujado) {
  struct Caso {
    const char* nombre;
    const std::vector<double>& datos;
    int columnas, I, J;
    // The matrix the distances come from, when not the data itself.
    const std::vector<double>* medidas;
    int columnasMedidas;
    // Cells (row, column) made missing in the data and in the measured matrix.
    std::vector<std::pair<int, int>> faltanDatos, faltanMedidas;
    ArbolDeR r;
  };
  const Caso casos[] = {
      {"USArrests",
       ref::Arrestos,
       2,
       1,
       2,
       nullptr,
       0,
       {},
       {},
       {ref::ArrestosA, ref::ArrestosB, ref::ArrestosLongitudes, ref::ArrestosTotal,
        ref::ArrestosCuadrados, ref::ArrestosSubtitulo}},
      // Measured on the three columns, drawn on the first and the third.
      {"300 x 3",
       ref::Azar,
       3,
       1,
       3,
       nullptr,
       0,
       {},
       {},
       {ref::AzarA, ref::AzarB, ref::AzarLongitudes, ref::AzarTotal, ref::AzarCuadrados,
        ref::AzarSubtitulo}},
      {"another matrix",
       ref::Azar,
       3,
       1,
       2,
       &ref::Otra,
       2,
       {},
       {},
       {ref::OtraA, ref::OtraB, ref::OtraLongitudes, ref::OtraTotal, ref::OtraCuadrados,
        ref::OtraSubtitulo}},
      // Row 30 lacks a drawn value, rows 5 and 17 a measured one: all three leave both.
      {"rows missing in either",
       ref::Azar,
       3,
       1,
       2,
       &ref::Otra,
       2,
       {{30, 2}},
       {{5, 1}, {17, 2}},
       {ref::OtraSinFaltantesA, ref::OtraSinFaltantesB, ref::OtraSinFaltantesLongitudes,
        ref::OtraSinFaltantesTotal, ref::OtraSinFaltantesCuadrados,
        ref::OtraSinFaltantesSubtitulo}},
  };
  for (const Caso& c : casos) {
    TStatMatrix datos = Matriz(c.datos, c.columnas);
    for (const auto& [i, j] : c.faltanDatos) datos.Setvalue(i, j, MissingValue);
    TStatMatrix medidas;
    if (c.medidas) {
      medidas = Matriz(*c.medidas, c.columnasMedidas);
      for (const auto& [i, j] : c.faltanMedidas) medidas.Setvalue(i, j, MissingValue);
    }
    const TMSpanningTree& t = Arbol(datos, c.I, c.J, c.medidas ? &medidas : nullptr);
    const int n = static_cast<int>(c.r.a.size()) + 1;
    ASSERT_EQ(t.Count(), n) << c.nombre;
    ASSERT_EQ(t.T.Count(), n - 1) << c.nombre;
    EXPECT_EQ(EnlacesDe(t), EnlacesDe(c.r.a, c.r.b)) << c.nombre;
    double total = 0;
    for (int k = 1; k <= n - 1; ++k) {
      const double esperada = c.r.longitudes[static_cast<std::size_t>(k - 1)];
      EXPECT_NEAR(t.T.Getvalue(k), esperada, 1e-13 * esperada) << c.nombre << " " << k;
      total += t.T.Getvalue(k);
    }
    EXPECT_NEAR(total, c.r.total, 1e-12 * c.r.total) << c.nombre;
    EXPECT_NEAR(t.distanciacuadratica, c.r.cuadrados, 1e-12 * c.r.cuadrados) << c.nombre;
    EXPECT_EQ(g.grafico.SubTitulo->FText, c.r.subtitulo) << c.nombre;
    // The points are the drawn columns of the rows kept.
    for (int r = 0; r < n; ++r) {
      const int caso = static_cast<int>(t.GetItem(r)->FCasos.Getvalue(1));
      EXPECT_EQ(t.GetItem(r)->getxx(), datos.Getvalue(caso, c.I)) << c.nombre;
      EXPECT_EQ(t.GetItem(r)->GetYY(), datos.Getvalue(caso, c.J)) << c.nombre;
    }
    // The working storage is released; the links stay.
    EXPECT_EQ(t.Data.GetColumns(), 0) << c.nombre;
    EXPECT_EQ(t.D, nullptr) << c.nombre;
  }
  EXPECT_EQ(g.grafico.Count(), 4);
}

// Hand fixtures on a line or a square (y = 0 unless given): Prim starts from the last row,
// a row's best length changes only on a strictly shorter one, the first row wins a tie of
// candidates, and the links are sorted by length keeping equal lengths in row order.
TEST_F(ArbolDePrueba, PrimDesdeLaUltimaFilaConSusReglasDeEmpates) {
  struct Caso {
    const char* nombre;
    std::vector<double> puntos;  // x, y row by row
    std::vector<int> Q, P;
    std::vector<double> T;
  };
  const Caso casos[] = {
      // From (10, 0): 3 joins at 6, 2 at 1 from 3, 1 at 3 from 2; sorted by length.
      {"sorted", {0, 0, 3, 0, 4, 0, 10, 0}, {2, 1, 3}, {3, 2, 4}, {1, 3, 6}},
      // Rows attach in the order 2, 3, 1, all at 1: the links stay in row order.
      {"equal lengths", {0, 0, 2, 0, 1, 0, 3, 0}, {1, 2, 3}, {3, 4, 2}, {1, 1, 1}},
      // The unit square from (1, 1): rows 2 and 3 tie and row 2 wins; row 3 keeps row 4 as
      // its parent when row 1 is as near.
      {"square", {0, 0, 1, 0, 0, 1, 1, 1}, {1, 2, 3}, {2, 4, 4}, {1, 1, 1}},
      // Distances of 1e30 and more are links like any other.
      {"large", {0, 0, kGrande, 0, 3 * kGrande, 0}, {1, 2}, {2, 3}, {kGrande, 2 * kGrande}},
  };
  for (const Caso& c : casos) {
    const TStatMatrix datos = Matriz(c.puntos, 2);
    const TMSpanningTree& t = Arbol(datos, 1, 2);
    EXPECT_EQ(Enteros(t.Q), c.Q) << c.nombre;
    EXPECT_EQ(Enteros(t.P), c.P) << c.nombre;
    EXPECT_EQ(Reales(t.T), c.T) << c.nombre;
  }
}

// One point per complete row, its segment ending at its parent's point and the root's (the
// last row) at its own; the kind, name, colour and labels of the series; the captions.
TEST_F(ArbolDePrueba, LaSerieSusPuntosSegmentosYRotulos) {
  auto previa = CrearSerieGrafica(stScatterPlot, &g.grafico);
  g.grafico.AddSerie(std::move(previa));
  // Row 3 lacks its y: left out of tree and drawing.
  const TStatMatrix datos = Matriz({0, 0, 3, 0, 5, kNA, 4, 0, 10, 0}, 2);
  const TMSpanningTree& t = Arbol(datos, 1, 2);
  ASSERT_EQ(g.grafico.Count(), 2);
  EXPECT_EQ(g.grafico.getSerie(1), &t);
  EXPECT_EQ(t.FTipo, stMSTPlot);
  EXPECT_EQ(t.getetiqueta(), "ARM");
  EXPECT_EQ(t.Fbrush.Color, TSerie::getpaleta(2));
  EXPECT_FALSE(t.FSuavizable);
  EXPECT_TRUE(t.FVectores.visible);
  EXPECT_EQ(t.FIdentificador.Tipo, idalfa);
  ASSERT_EQ(t.Count(), 4);
  const int casos[] = {1, 2, 4, 5};
  const double xs[] = {0, 3, 4, 10};
  // Each point's segment ends at its parent: 1 -> 2, 2 -> 4, 4 -> 5, 5 at itself.
  const double hasta[] = {3, 4, 10, 10};
  for (int i = 0; i < 4; ++i) {
    const TItemGrafico& p = *t.GetItem(i);
    EXPECT_NE(dynamic_cast<const TScatterplotItem*>(&p), nullptr) << i;
    EXPECT_EQ(p.FCasos.Getvalue(1), casos[i]) << i;
    EXPECT_EQ(p.getxx(), xs[i]) << i;
    EXPECT_EQ(p.GetYY(), 0) << i;
    EXPECT_EQ(p.vector.Direccion.x, hasta[i]) << i;
    EXPECT_EQ(p.vector.Direccion.y, 0) << i;
    EXPECT_EQ(p.GetRotulo(), "") << i;
  }
  // 3^2 + 1^2 + 6^2.
  EXPECT_EQ(t.distanciacuadratica, 46);
  EXPECT_EQ(g.grafico.Titulo->FText, "Árbol de recorrido mínimo");
  EXPECT_EQ(g.grafico.SubTitulo->FText, "SC(ARM)=46.000");
  EXPECT_EQ(t.FEjeY->etiqueta->FText, "Eje Coordenadovertical");
  EXPECT_EQ(g.grafico.coordenadas->EjeX->etiqueta->FText, "horizontal");
}

// Fewer than two complete rows draw their points without links; no complete row, no point.
TEST_F(ArbolDePrueba, MenosDeDosFilasCompletasSoloPuntos) {
  const TStatMatrix una = Matriz({1, kNA, 2, 5, kNA, 3}, 2);
  const TMSpanningTree& t = Arbol(una, 1, 2);
  ASSERT_EQ(t.Count(), 1);
  EXPECT_EQ(t.GetItem(0)->FCasos.Getvalue(1), 2);
  EXPECT_EQ(t.GetItem(0)->vector.Direccion.x, 2);
  EXPECT_EQ(t.GetItem(0)->vector.Direccion.y, 5);
  EXPECT_EQ(t.P.Count(), 0);
  EXPECT_EQ(t.Q.Count(), 0);
  EXPECT_EQ(t.T.Count(), 0);
  EXPECT_EQ(g.grafico.SubTitulo->FText, "SC(ARM)=0.000");
  const TStatMatrix ninguna = Matriz({kNA, 1}, 2);
  EXPECT_EQ(Arbol(ninguna, 1, 2).Count(), 0);
  EXPECT_EQ(g.grafico.Count(), 2);
}

// Distances whose arithmetic overflows attach no row: the run fails and the series does not
// join the graph.
TEST_F(ArbolDePrueba, DistanciasQueDesbordanFallanSinAgregarLaSerie) {
  const TStatMatrix datos = Matriz({0, 0, 1e200, 0, 3e200, 1e200}, 2);
  EXPECT_THROW(Arbol(datos, 1, 2), FloatingPointError);
  EXPECT_EQ(g.grafico.Count(), 0);
}

// Matrices of different rows: said so, and the points are drawn without links.
TEST_F(ArbolDePrueba, OtraMatrizDeOtrasFilasDibujaSoloLosPuntos) {
  const TStatMatrix datos = Matriz({0, 0, 1, 1, 2, kNA}, 2);
  const TStatMatrix medidas = Matriz({0, 1}, 1);
  const TMSpanningTree& t = Arbol(datos, 1, 2, &medidas);
  EXPECT_EQ(t.Count(), 2);
  EXPECT_EQ(t.Q.Count(), 0);
  EXPECT_EQ(ui.ui.mensajes.size(), 1u);
}

// Drawing hides the connector line and the envelope and draws the links with the
// connector's pen.
TEST_F(ArbolDePrueba, DibujaLosEnlacesConLaPlumaDelConector) {
  const TStatMatrix datos = Matriz({0.1, 0.5, 0.9, 0.5}, 2);
  TMSpanningTree& t = Arbol(datos, 1, 2);
  prueba::GraficoConEjes::Rango(g.x, 0, 1);
  prueba::GraficoConEjes::Rango(g.y, 0, 1);
  t.FConnector.SetVisible(true);
  t.FConnector.Pen = {0x00FF00, 1, psSolid};
  t.FEnvelope.FVisible = true;
  TCanvas canvas(g.grafico.LaImagen, 1);
  t.Show(canvas);
  EXPECT_FALSE(t.FConnector.FVisible);
  EXPECT_FALSE(t.FEnvelope.FVisible);
  EXPECT_EQ(t.FVectores.Pen.Color, TColor(0x00FF00));
  const TPoint medio = t.GetItem(0)->FitToCoord(0.5, 0.5);
  EXPECT_EQ(g.En(medio.X, medio.Y), TColor(0x00FF00));
}

// Saved and opened again, the tree is a plain series of its kind, of this class, redrawn from
// its stored items.
TEST_F(ArbolDePrueba, LeidoDeUnArchivoEsUnaSerieDeSuTipo) {
  RegistrarFabricaDeSerie(stMSTPlot, [](TGrafico* owner) -> std::unique_ptr<TSerie> {
    return std::make_unique<TMSpanningTree>(owner);
  });
  prueba::CarpetasDePrueba carpeta;
  TGraficos graficos;
  auto grafico = std::make_unique<TGrafico>();
  const TStatMatrix datos = Matriz({0, 0, 3, 0, 4, 1, 10, 2}, 2);
  auto arbol = std::make_unique<TMSpanningTree>(grafico.get());
  arbol->Datos = &datos;
  const TMSpanningTree& t = TMSpanningTree::execute(std::move(arbol), 1, 2);
  graficos.AddGrafico(std::move(grafico));
  graficos.filename = carpeta.Ruta("arbol.cgb");
  graficos.guardar();

  TGraficos leidos;
  leidos.cargar(graficos.filename);
  RegistrarFabricaDeSerie(stMSTPlot, nullptr);
  ASSERT_EQ(leidos.Count(), 1);
  auto* leido = dynamic_cast<TMSpanningTree*>(leidos.GetGrafico(0)->getSerie(0));
  ASSERT_NE(leido, nullptr);
  EXPECT_EQ(leido->FTipo, stMSTPlot);
  EXPECT_EQ(leido->getetiqueta(), "ARM");
  EXPECT_TRUE(leido->FVectores.visible);
  EXPECT_EQ(leido->Q.Count(), 0);
  ASSERT_EQ(leido->Count(), t.Count());
  for (int i = 0; i < t.Count(); ++i) {
    EXPECT_EQ(leido->GetItem(i)->getxx(), t.GetItem(i)->getxx()) << i;
    EXPECT_EQ(leido->GetItem(i)->GetYY(), t.GetItem(i)->GetYY()) << i;
    EXPECT_EQ(leido->GetItem(i)->vector.Direccion.x, t.GetItem(i)->vector.Direccion.x) << i;
    EXPECT_EQ(leido->GetItem(i)->vector.Direccion.y, t.GetItem(i)->vector.Direccion.y) << i;
  }
  EXPECT_EQ(leidos.GetGrafico(0)->SubTitulo->FText, "SC(ARM)=48.000");
}

}  // namespace spanning_tree_series_test
}  // namespace corvana

// Principal coordinates analysis headless, on the local road: the eigenvalues, shares,
// coordinates and relative contributions against cmdscale and eigen (values in
// principal_coordinates_reference.h, made by the R script beside it), the signed eigenvalues
// of a measure that is not Euclidean, the listing's stop and footnote, the options, the graphs
// and the saved columns; and the R commands of the R road.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/movable_text.h"
#include "charts/plot_frame.h"
#include "charts/plotted_item.h"
#include "charts/series.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "stats/multivariate/distance_matrix.h"
#include "stats/multivariate/principal_coordinates.h"
#include "stats/multivariate/principal_coordinates_run.h"
#include "tests/stats/inference/test_run_fixture.h"
#include "tests/stats/multivariate/principal_components_reference.h"
#include "tests/stats/multivariate/principal_coordinates_reference.h"

namespace corvana {
namespace principal_coordinates_run_test {

namespace ref = prueba::referencia_acoorp;
using prueba::Numero;
using prueba::Textos;

const Textos kArrestos = {"Murder", "Assault", "UrbanPop", "Rape"};

TMiDistancia Medida(TTipoDistancia tipo) { return TMiDistancia(NombreDelTipo(tipo), tipo); }

void Cercano(double x, double esperado, double relativo) {
  EXPECT_NEAR(x, esperado, relativo * std::max(1.0, std::abs(esperado)));
}

class CorridaDeACoorP : public prueba::CorridaDePrueba {
 protected:
  CorridaDeACoorP() : CorridaDePrueba(60) {
    algoritmo = [this](TOperGen& o) {
      if (!o.AlgoritmoEjecutado) o.Estado = 0;
      AnalisisDeCoordenadasPrincipales(o, opciones, distancias, &graficos);
    };
    opciones.medidas = {Medida(TTipoDistancia::Euclidean)};
  }

  // USArrests (or its first `filas` rows) in columns 1 to 4.
  void Arrestos(int filas = 50) {
    for (int j = 1; j <= 4; ++j) {
      std::vector<double> v;
      for (int i = 0; i < filas; ++i)
        v.push_back(prueba::referencia_acp::Arrestos[static_cast<std::size_t>(i * 4 + j - 1)]);
      Columna(j, kArrestos[static_cast<std::size_t>(j - 1)], tdReal, prueba::Celdas(v));
    }
    s.roles = {{TCajaDeRol::Y, kArrestos}};
  }
  // A row-by-row matrix of `columnas` columns as columns 1 on, labelled x1, x2, ...
  void Matriz(const std::vector<double>& valores, int columnas) {
    Textos nombres;
    while (tabla->LeerNroCampos() < columnas) tabla->AsignarColumna(tabla->LeerNroCampos() + 1);
    const int filas = static_cast<int>(valores.size()) / columnas;
    for (int j = 1; j <= columnas; ++j) {
      std::vector<double> v;
      for (int i = 0; i < filas; ++i)
        v.push_back(valores[static_cast<std::size_t>(i * columnas + j - 1)]);
      nombres.push_back("x" + std::to_string(j));
      Columna(j, nombres.back(), tdReal, prueba::Celdas(v));
    }
    s.roles = {{TCajaDeRol::Y, nombres}};
  }
  Textos Bloques(const std::string& marca) const {
    Textos t;
    const std::vector<std::string>& l = op.Resultado->Lineas();
    for (std::size_t i = 0; i + 1 < l.size(); ++i)
      if (l[i] == marca) t.push_back(l[i + 1]);
    return t;
  }
  int ColumnaDe(const std::string& etiqueta) const { return tabla.tabla->IndiceDe(etiqueta, 2); }
  double Celda(int fila, int columna) const {
    const std::string c = tabla.tabla->LeerCelda(Row{fila}, Col{columna});
    return c.empty() ? std::nan("") : RtlFormat::TextoAReal(c, '.').value_or(std::nan(""));
  }
  // The rows of the eigenvalue table (the last table of a measure's block).
  prueba::Filas Autovalores(std::size_t tabla = 0) const {
    return prueba::TablasDe(*op.Resultado)[tabla];
  }
  // Column v of a saved coordinate or contribution against R's row-by-row values.
  void ColumnaComoR(const std::string& etiqueta, const std::vector<double>& r, int columnas, int v,
                    int filas, double relativo) {
    const int j = ColumnaDe(etiqueta);
    ASSERT_GT(j, 0) << etiqueta;
    for (int i = 1; i <= filas; ++i)
      Cercano(Celda(i, j), r[static_cast<std::size_t>((i - 1) * columnas + v - 1)], relativo);
  }

  TOpcionesACoorP opciones;
  TDistancia distancias;
  TGraficos graficos;
};

TEST_F(CorridaDeACoorP, EuclideanDistancesGiveCmdscale) {
  Arrestos();
  opciones.numeroEjes = 4;
  opciones.guardarEjes = true;
  opciones.cri = true;
  ASSERT_TRUE(Correr());
  const Textos titulos = Bloques("<H1>");
  EXPECT_NE(std::find(titulos.begin(), titulos.end(), "Distancia: (Euclidea)"), titulos.end());
  EXPECT_NE(std::find(titulos.begin(), titulos.end(), "Autovalores"), titulos.end());
  const prueba::Filas t = Autovalores();
  ASSERT_EQ(t.size(), 5u);
  EXPECT_EQ(t[0], (Textos{"CLambda", "CValor", "CProporción", "CProp Acum"}));
  double acumulada = 0;
  for (std::size_t c = 1; c <= 4; ++c) {
    EXPECT_EQ(t[c][0], "I" + std::to_string(c));
    const double l = ref::EuclideaLambda[c - 1];
    acumulada += l;
    Cercano(Numero(t[c][1]), l, 1e-10);
    Cercano(Numero(t[c][2]), l / ref::EuclideaSuma[0], 1e-10);
    Cercano(Numero(t[c][3]), acumulada / ref::EuclideaSuma[0], 1e-10);
  }
  EXPECT_EQ(Bloques("<FN>"), (Textos{"46 Autovalores no mostrados"}));
  for (int v = 1; v <= 4; ++v) {
    SCOPED_TRACE(v);
    ColumnaComoR("PCO_" + std::to_string(v), ref::EuclideaQ, 4, v, 50, 1e-10);
    ColumnaComoR("CRI_" + std::to_string(v), ref::EuclideaCRI, 4, v, 50, 1e-8);
  }
  // Every pair of the four axes, each titled with its share.
  ASSERT_EQ(graficos.Count(), 6);
  const TGrafico& g = *graficos.GetGrafico(0);
  EXPECT_EQ(g.coordenadas->EjeX->etiqueta->FText, "CP 1 (62.0%)");
  EXPECT_EQ(g.coordenadas->PrimerEjeY().etiqueta->FText, "CP 2 (24.7%)");
  EXPECT_EQ(g.SubTitulo->FText, "Distancia: (Euclidea)");
  ASSERT_EQ(g.Count(), 1);
  EXPECT_EQ(g.getSerie(0)->getetiqueta(), "PcooA[1,2]");
  ASSERT_EQ(g.getSerie(0)->Count(), 50);
  Cercano(g.getSerie(0)->GetItem(0)->getxx(), ref::EuclideaQ[0], 1e-10);
  EXPECT_EQ(graficos.GetGrafico(5)->coordenadas->EjeX->etiqueta->FText, "CP 3 (8.9%)");
  EXPECT_TRUE(op.GraphicMethod);
}

// Fault mended: Manhattan distances make a double-centred matrix with negative eigenvalues;
// the decomposition's singular values are their magnitudes, so each is signed and they go
// in decreasing order, the negative ones last and out of the listing and the shares.
TEST_F(CorridaDeACoorP, NonEuclideanMeasureKeepsTheSignedEigenvalues) {
  Arrestos();
  opciones.medidas = {Medida(TTipoDistancia::Manhattan)};
  ASSERT_TRUE(Correr());
  const prueba::Filas t = Autovalores();
  double suma = 0;
  for (double l : ref::ManhattanLambda) suma += l;
  ASSERT_GE(t.size(), 5u);
  for (std::size_t c = 1; c < t.size(); ++c) {
    Cercano(Numero(t[c][1]), ref::ManhattanLambda[c - 1], 1e-9);
    Cercano(Numero(t[c][2]), ref::ManhattanLambda[c - 1] / suma, 1e-9);
  }
  EXPECT_EQ(Bloques("<FN>"), (Textos{std::to_string(51 - t.size()) + " Autovalores no mostrados"}));

  // The run leaves the double-centred matrix in the distances: all its eigenvalues.
  TStatMatrix B;
  distancias.CopiarEn(B);
  TDescomposicionACoorP d;
  DescomponerLocalmente(B, d);
  ASSERT_EQ(d.Positivos(), static_cast<int>(ref::ManhattanLambda.size()));
  for (int c = 1; c <= d.Positivos(); ++c)
    Cercano(d.lambda.Getvalue(c), ref::ManhattanLambda[static_cast<std::size_t>(c - 1)], 1e-9);
  Cercano(d.lambda.Getvalue(50), -ref::ManhattanSingulares[2], 1e-9);
}

// The listing ends with the eigenvalue that brings the cumulative share above 0.98; the
// inner products 1 / (1 + D) are decomposed alike; a supplied square matrix is itself the
// distance matrix, a matrix that is not square is refused.
TEST_F(CorridaDeACoorP, ListingStopsAfterTheShareAndTheOtherInputs) {
  Matriz(ref::Diez, 4);
  opciones.estandarizar = false;
  opciones.mostrarDistancias = true;
  ASSERT_TRUE(Correr());
  prueba::Filas t = Autovalores(1);
  ASSERT_EQ(t.size(), 4u);
  for (std::size_t c = 1; c <= 3; ++c) Cercano(Numero(t[c][3]), ref::DiezAcumulada[c - 1], 1e-10);
  EXPECT_EQ(Bloques("<FN>"), (Textos{"7 Autovalores no mostrados"}));
  // The distance table: a header of names, the lower triangle, blanks above it.
  const prueba::Filas D = Autovalores(0);
  ASSERT_EQ(D.size(), 11u);
  EXPECT_EQ(D[0].size(), 11u);
  EXPECT_EQ(D[0][0], "C");
  EXPECT_EQ(Numero(D[1][1]), 0);
  EXPECT_EQ(D[1][2], "C");
  EXPECT_NEAR(Numero(D[2][1]), std::sqrt(18 * 18 + 3 * 3 + 0.01 * 0.01), 1e-12);
  EXPECT_NE(std::find(ui.ui.progreso.begin(), ui.ui.progreso.end(),
                      "FijarTitulo(Escalando matriz de disimilaridad...)"),
            ui.ui.progreso.end());

  // The same points' distances supplied as the matrix: the same eigenvalues.
  std::vector<double> d;
  for (int i = 0; i < 10; ++i)
    for (int j = 0; j < 10; ++j) {
      double s2 = 0;
      for (int c = 0; c < 4; ++c) {
        const double x = ref::Diez[static_cast<std::size_t>(i * 4 + c)] -
                         ref::Diez[static_cast<std::size_t>(j * 4 + c)];
        s2 += x * x;
      }
      d.push_back(std::sqrt(s2));
    }
  Matriz(d, 10);
  opciones.columnas = true;
  opciones.matrizProvista = true;
  opciones.mostrarDistancias = false;
  opciones.medidas = {TMiDistancia("Provista por el usuario", TTipoDistancia::Leida)};
  op.AlgoritmoEjecutado = false;
  ASSERT_TRUE(Correr());
  t = Autovalores();
  ASSERT_EQ(t.size(), 4u);
  for (std::size_t c = 1; c <= 3; ++c) Cercano(Numero(t[c][3]), ref::DiezAcumulada[c - 1], 1e-10);

  // Ten rows of three columns are no square matrix: nothing is produced.
  s.roles = {{TCajaDeRol::Y, {"x1", "x2", "x3"}}};
  const int columnas = tabla->LeerNroCampos();
  opciones.guardarEjes = true;
  op.AlgoritmoEjecutado = false;
  EXPECT_FALSE(Correr());
  EXPECT_EQ(op.ErrorMessage, "La matriz de distancias provista no es cuadrada");
  EXPECT_EQ(tabla->LeerNroCampos(), columnas);

  // Mij = 1 / (1 + Dij) of the standardised USArrests.
  Arrestos();
  opciones = {};
  opciones.medidas = {Medida(TTipoDistancia::Euclidean)};
  opciones.inversa = true;
  opciones.guardarEjes = true;
  opciones.graficar = false;
  op.AlgoritmoEjecutado = false;
  ASSERT_TRUE(Correr());
  t = Autovalores();
  ASSERT_GE(t.size(), 5u);
  for (std::size_t c = 1; c <= 4; ++c) {
    Cercano(Numero(t[c][1]), ref::InversaLambda[c - 1], 1e-10);
    Cercano(Numero(t[c][2]), ref::InversaLambda[c - 1] / ref::InversaSuma[0], 1e-9);
  }
  for (int v = 1; v <= 2; ++v)
    ColumnaComoR("PCO_" + std::to_string(v), ref::InversaQ, 2, v, 50, 1e-9);
}

// "Columnas": the variables are the points, coloured by their columns' display colours; only
// as many records as there are variables receive coordinates, also when there are fewer
// records than variables.
TEST_F(CorridaDeACoorP, VariablesAsPointsWithTheirColumnColours) {
  Arrestos();
  for (int j = 1; j <= 4; ++j) tabla->LeerColumnas(j)->Atributos->color = j <= 2 ? clRed : clBlue;
  opciones.columnas = true;
  opciones.guardarEjes = true;
  ASSERT_TRUE(Correr());
  const prueba::Filas t = Autovalores();
  for (std::size_t c = 1; c < t.size(); ++c)
    Cercano(Numero(t[c][1]), ref::ColumnasLambda[c - 1], 1e-10);
  for (int v = 1; v <= 2; ++v)
    ColumnaComoR("PCO_" + std::to_string(v), ref::ColumnasQ, 2, v, 4, 1e-10);
  for (int i = 5; i <= 50; ++i) EXPECT_TRUE(std::isnan(Celda(i, ColumnaDe("PCO_1")))) << i;
  ASSERT_EQ(graficos.Count(), 1);
  const TGrafico& g = *graficos.GetGrafico(0);
  ASSERT_EQ(g.Count(), 2);
  EXPECT_EQ(g.getSerie(0)->getetiqueta(), "PcooA[1,2]:" + std::to_string(clRed));
  EXPECT_EQ(g.getSerie(0)->Fbrush.Color, clRed);
  EXPECT_EQ(g.getSerie(1)->Fbrush.Color, clBlue);
  ASSERT_EQ(g.getSerie(1)->Count(), 2);
  EXPECT_EQ(g.getSerie(1)->GetItem(0)->Rotulo(), "UrbanPop");
  EXPECT_EQ(g.getSerie(1)->GetItem(0)->FCasos.Getvalue(1), 0);

  Arrestos(3);
  op.AlgoritmoEjecutado = false;
  ASSERT_TRUE(Correr());
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(std::isfinite(Celda(i, ColumnaDe("PCO_1")))) << i;
}

// Groups coloured by a colour variable: one series per colour group, keyed, for every pair of
// three axes. With one positive eigenvalue there is no graph, but tables and columns.
TEST_F(CorridaDeACoorP, GraphsPerColourGroupAndTooFewEigenvalues) {
  Arrestos();
  Columna(5, "zona", tdCategoria, [] {
    Textos z;
    for (int i = 0; i < 50; ++i) z.push_back(i < 25 ? "A" : "B");
    return z;
  }());
  s.roles = {{TCajaDeRol::Y, kArrestos}, {TCajaDeRol::Color, {"zona"}}};
  opciones.numeroEjes = 3;
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 3);
  const TGrafico& g = *graficos.GetGrafico(2);
  EXPECT_EQ(g.coordenadas->EjeX->etiqueta->FText, "CP 2 (24.7%)");
  EXPECT_EQ(g.coordenadas->PrimerEjeY().etiqueta->FText, "CP 3 (8.9%)");
  ASSERT_EQ(g.Count(), 2);
  EXPECT_EQ(g.getSerie(0)->getetiqueta(), "PcooA[2,3]:A");
  EXPECT_EQ(g.getSerie(1)->getetiqueta(), "PcooA[2,3]:B");
  EXPECT_EQ(g.getSerie(0)->Count(), 25);
  EXPECT_EQ(g.getSerie(0)->GetItem(0)->FCasos.Getvalue(1), 1);

  // Three records on a line: one positive eigenvalue.
  Matriz({1, 2, 2, 4, 3, 6}, 2);
  opciones = {};
  opciones.medidas = {Medida(TTipoDistancia::Euclidean)};
  opciones.estandarizar = false;
  opciones.guardarEjes = true;
  graficos.Clear();
  op.AlgoritmoEjecutado = false;
  ASSERT_TRUE(Correr());
  EXPECT_EQ(graficos.Count(), 0);
  EXPECT_FALSE(op.GraphicMethod);
  EXPECT_EQ(
      ui.ui.Textos(),
      (Textos{
          "No se presenta el gráfico porque el número de autovalores no nulos es menor que 2"}));
  EXPECT_EQ(Autovalores().size(), 2u);
  EXPECT_NEAR(std::abs(Celda(1, ColumnaDe("PCO_1"))), std::sqrt(5.0), 1e-12);
  EXPECT_EQ(ColumnaDe("PCO_2"), -1);
}

// "ARM": the tree over the graph, its subtitle before the measure's, decomposed locally.
TEST_F(CorridaDeACoorP, SpanningTreeOverlay) {
  Arrestos();
  opciones.arbol = true;
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 1);
  const TGrafico& g = *graficos.GetGrafico(0);
  ASSERT_EQ(g.Count(), 2);
  EXPECT_EQ(g.getSerie(1)->Fbrush.Color, TSerie::getpaleta(2));
  const std::string sub = g.SubTitulo->FText;
  EXPECT_EQ(sub.rfind("SC(ARM)=", 0), 0u) << sub;
  EXPECT_EQ(sub.substr(sub.size() - 22), "-Distancia: (Euclidea)");
  EXPECT_EQ(g.coordenadas->EjeX->etiqueta->FText, "CP 1 (62.0%)");
}

// Two checked measures: the second overwrites the first's columns when "Sobrescribir" is on
// and adds its own otherwise; a reused column loses the cell of a record left out.
TEST_F(CorridaDeACoorP, ColumnsOverTwoMeasuresWithAndWithoutOverwriting) {
  Arrestos();
  opciones.medidas = {Medida(TTipoDistancia::Euclidean), Medida(TTipoDistancia::Manhattan)};
  opciones.guardarEjes = true;
  opciones.cri = true;
  opciones.graficar = false;
  // First overwriting (four new columns, the second measure's over the first's), then not.
  for (const auto& [sobrescribir, nuevas] : {std::pair{true, 4}, std::pair{false, 8}}) {
    SCOPED_TRACE(sobrescribir);
    const int antes = tabla->LeerNroCampos();
    opciones.sobrescribir = sobrescribir;
    op.AlgoritmoEjecutado = false;
    ASSERT_TRUE(Correr());
    EXPECT_EQ(tabla->LeerNroCampos() - antes, nuevas);
  }
  // The overwritten PCO_1 holds the Euclidean coordinates of the first measure no more.
  EXPECT_GT(std::abs(std::abs(Celda(1, ColumnaDe("PCO_1"))) - std::abs(ref::EuclideaQ[0])), 1e-3);

  opciones.medidas = {Medida(TTipoDistancia::Euclidean)};
  opciones.sobrescribir = true;
  tabla->GrabarCelda(Row{7}, Col{2}, "");
  op.AlgoritmoEjecutado = false;
  ASSERT_TRUE(Correr());
  for (const char* c : {"PCO_1", "PCO_2", "CRI_1"}) {
    EXPECT_TRUE(std::isnan(Celda(7, ColumnaDe(c)))) << c;
    EXPECT_TRUE(std::isfinite(Celda(8, ColumnaDe(c)))) << c;
  }
}

TEST_F(CorridaDeACoorP, NoRecordsIsAnError) {
  TOperGen vacio;
  AnalisisDeCoordenadasPrincipales(vacio, opciones, distancias, &graficos);
  EXPECT_TRUE(vacio.Error);
  EXPECT_EQ(vacio.ErrorMessage, "No hay datos para el conjunto seleccionado");
  EXPECT_FALSE(vacio.AlgoritmoEjecutado);
}

TEST(CodigoRDeCoordenadasPrincipales, EigenThenTheSignOfEachVector) {
  EXPECT_EQ(CodigoRSVD(3),
            (std::vector<std::string>{
                "e <- eigen(as.matrix(miMatrizDeDistancias), symmetric = TRUE)",
                "misvd <- list(d = e$values, u = e$vectors[, 1:3, drop = FALSE])", "rm(e)",
                "for (i in (1:ncol(misvd$u))) if (abs(min(misvd$u[,i]))>abs(max(misvd$u[,i]))) "
                "misvd$u[,i]<-misvd$u[,i]*(-1)"}));
}

}  // namespace principal_coordinates_run_test
}  // namespace corvana

// The cluster analysis run through the analysis frame, checked against R on USArrests
// (cluster_analysis_reference.R): the saved partitions of hclust cut by cutree, with and
// without "Solo %d conglomerados", the distance and ultrametric tables, the table of pairs, the
// pivot, k-means on the data and on the distances, variables clustered, several measures,
// partitions, and the refused runs that save nothing.
#include "stats/multivariate/cluster_analysis_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/plot_frame.h"
#include "charts/series.h"
#include "data/table/grilla.h"
#include "stats/multivariate/distance_matrix.h"
#include "tests/charts/graph_window_double.h"
#include "tests/stats/inference/test_run_fixture.h"
#include "tests/stats/multivariate/cluster_analysis_reference.h"
#include "tests/stats/sampling/new_table_windows.h"

namespace corvana {
namespace cluster_analysis_run_test {

namespace ref = prueba::referencia_analisis_de_conglomerados;
using prueba::FilasDeTabla;
using prueba::Numero;
using prueba::Textos;

const Textos kVariables{"Murder", "Assault", "UrbanPop", "Rape"};

TMiDistancia Medida(TTipoDistancia tipo) { return TMiDistancia(NombreDelTipo(tipo), tipo); }

class CorridaDeConglomerados : public prueba::CorridaDePrueba {
 protected:
  CorridaDeConglomerados() : prueba::CorridaDePrueba(60) {
    Graficos = std::make_unique<TGraficos>();
    algoritmo = [this](TOperGen& o) {
      if (!o.AlgoritmoEjecutado) o.Estado = 0;
      AnalisisDeConglomerados(o, opciones, distancias, *Graficos);
    };
    distancias.ejecutarsilenciosamente = true;
    opciones.medidas = {Medida(TTipoDistancia::Euclidean)};
  }
  ~CorridaDeConglomerados() override { Graficos.reset(); }

  // USArrests with the states as the classification: one group per state, in their order.
  void Arrestos() {
    Textos estados = ref::Estados;
    Columna(1, "estado", tdCategoria, estados);
    for (int j = 0; j < 4; ++j) {
      std::vector<double> v;
      for (std::size_t i = 0; i < estados.size(); ++i) v.push_back(ref::Arrestos[i * 4 + j]);
      Columna(j + 2, kVariables[static_cast<std::size_t>(j)], tdReal, prueba::Celdas(v));
    }
    s.roles = {{TCajaDeRol::Y, kVariables}, {TCajaDeRol::X, {"estado"}}};
  }
  int ColumnaLlamada(const std::string& etiqueta) { return tabla->IndiceDe(etiqueta, 2); }
  std::vector<int> Enteros(int j, int filas) {
    std::vector<int> v;
    for (int i = 1; i <= filas; ++i) {
      const double x = tabla->LeerValor(Row{i}, Col{j});
      v.push_back(EsValido(x) ? static_cast<int>(x) : 0);
    }
    return v;
  }
  std::vector<std::string> Titulos() const {
    std::vector<std::string> t;
    const auto& lineas = op.Resultado->Lineas();
    for (std::size_t i = 0; i + 1 < lineas.size(); ++i)
      if (lineas[i] == "<H1>" && lineas[i + 1] != op.MethodTitle) t.push_back(lineas[i + 1]);
    return t;
  }
  std::vector<std::string> Subtitulos() const {
    std::vector<std::string> t;
    const auto& lineas = op.Resultado->Lineas();
    for (std::size_t i = 0; i + 1 < lineas.size(); ++i)
      if (lineas[i] == "<H2>") t.push_back(lineas[i + 1]);
    return t;
  }

  prueba::VentanaDeGraficosDePrueba ventanaDeGraficos;
  TDistancia distancias;
  TOpcionesConglomerados opciones;
};

// The same partition up to the numbering of its groups.
::testing::AssertionResult MismaParticion(const std::vector<int>& a, const std::vector<int>& b) {
  if (a.size() != b.size()) return ::testing::AssertionFailure() << "sizes differ";
  std::map<int, int> ab, ba;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto [x, nuevoA] = ab.try_emplace(a[i], b[i]);
    const auto [y, nuevoB] = ba.try_emplace(b[i], a[i]);
    if (x->second != b[i] || y->second != a[i])
      return ::testing::AssertionFailure() << "object " << i + 1 << " differs";
  }
  return ::testing::AssertionSuccess();
}

// Ward on the scaled data cut into four: R's partition, with the description of the column.
TEST_F(CorridaDeConglomerados, WardEnCuatroEsElCutreeDeR) {
  Arrestos();
  opciones.metodo = 6;
  opciones.k = 4;
  opciones.guardarClasificacion = true;
  ASSERT_TRUE(Correr());
  const int j = ColumnaLlamada("Conglomerado");
  ASSERT_GE(j, 1);
  EXPECT_EQ(tabla->LeerTipoDato(j), tdEntero);
  EXPECT_TRUE(MismaParticion(Enteros(j, 50), ref::Ward4));
  EXPECT_EQ(tabla->leerDescripcion(j),
            "Método=Ward\r\nDistancia = Euclidea\r\nVariables estandarizadas\r\nCasos leidos "
            "50\r\nCasos omitidos 0\r\n\r\nVariables\r\nMurder\r\nAssault\r\nUrbanPop\r\nRape\r\n"
            "\r\nCriterios de clasificación\r\nestado\r\n");
  EXPECT_EQ(Titulos(), (Textos{"Ward"}));
  EXPECT_TRUE(op.GraphicMethod);
  EXPECT_EQ(Graficos->Count(), 1);
  // Run again overwriting: the same column, no new one.
  const int columnas = tabla->LeerNroCampos();
  ASSERT_TRUE(Correr());
  EXPECT_EQ(tabla->LeerNroCampos(), columnas);
}

// Every k from 2: one tree cut twice, each cut with its own dendrogram, header and column.
TEST_F(CorridaDeConglomerados, SinSoloKCadaCorteConSusResultados) {
  Arrestos();
  opciones.k = 3;
  opciones.soloK = false;
  opciones.guardarClasificacion = true;
  opciones.sobrescribir = false;
  ASSERT_TRUE(Correr());
  const std::string promedio = "Promedio (Average linkage)";
  EXPECT_EQ(Titulos(), (Textos{promedio, promedio}));
  EXPECT_EQ(Graficos->Count(), 2);
  const int j2 = ColumnaLlamada("Conglomerado2");
  const int j3 = ColumnaLlamada("Conglomerado3");
  ASSERT_GE(j2, 1);
  ASSERT_GE(j3, 1);
  EXPECT_TRUE(MismaParticion(Enteros(j2, 50), ref::Promedio2));
  EXPECT_TRUE(MismaParticion(Enteros(j3, 50), ref::Promedio3));
  // The second dendrogram draws three groups, the first two (and the black series).
  EXPECT_EQ(Graficos->GetGrafico(0)->Count(), 3);
  EXPECT_EQ(Graficos->GetGrafico(1)->Count(), 4);
}

// k = 1 and every k from 2: no k to cut at, nothing produced.
TEST_F(CorridaDeConglomerados, KUnoSinSoloKNoProduceNada) {
  Arrestos();
  opciones.k = 1;
  opciones.soloK = false;
  opciones.guardarClasificacion = true;
  const int columnas = tabla->LeerNroCampos();
  ASSERT_TRUE(Correr());
  EXPECT_TRUE(Titulos().empty());
  EXPECT_EQ(Graficos->Count(), 0);
  EXPECT_EQ(tabla->LeerNroCampos(), columnas);
}

// R's index of the pair p < q in dist's order.
std::size_t IndiceDeR(int n, int p, int q) {
  return static_cast<std::size_t>(n * (p - 1) - p * (p - 1) / 2 + (q - p) - 1);
}

// The lower triangles of the distances and of the ultrametric ones, as dist and cophenetic.
TEST_F(CorridaDeConglomerados, MatricesDeDistanciasYUltrametricasComoR) {
  Arrestos();
  opciones.mostrarDistancias = true;
  opciones.dendrograma = false;
  ASSERT_TRUE(Correr());
  EXPECT_EQ(Titulos(), (Textos{"Promedio (Average linkage)", "Euclidea",
                               "Matriz de distancias ultramétricas"}));
  const std::vector<FilasDeTabla> tablas = prueba::TablasDe(*op.Resultado);
  ASSERT_EQ(tablas.size(), 2u);
  for (int t = 0; t < 2; ++t) {
    const FilasDeTabla& m = tablas[static_cast<std::size_t>(t)];
    const std::vector<double>& esperado = t == 0 ? ref::Distancias : ref::Cofeneticas;
    ASSERT_EQ(m.size(), 51u);
    EXPECT_EQ(m[0][1], "C" + ref::Estados[0]);
    for (int q = 1; q <= 50; ++q) {
      const auto& fila = m[static_cast<std::size_t>(q)];
      ASSERT_EQ(fila.size(), 51u);
      EXPECT_EQ(fila[0], "C" + ref::Estados[static_cast<std::size_t>(q - 1)]);
      EXPECT_EQ(Numero(fila[static_cast<std::size_t>(q)]), 0);
      for (int p = 1; p < q; ++p)
        EXPECT_NEAR(Numero(fila[static_cast<std::size_t>(p)]), esperado[IndiceDeR(50, p, q)], 1e-12)
            << t << " " << p << " " << q;
      if (q < 50) {
        EXPECT_EQ(fila[50], "C");
      }
    }
  }
  EXPECT_FALSE(op.GraphicMethod);
  EXPECT_EQ(Graficos->Count(), 0);
}

// "Tabla Dist- Dist Cofenetica": a new table of the 1225 pairs in the order q, then p < q.
TEST_F(CorridaDeConglomerados, TablaDeParesEnOrden) {
  prueba::VentanaPrincipalDeTablasNuevas principal;
  Arrestos();
  opciones.tablaDistancias = true;
  ASSERT_TRUE(Correr());
  ASSERT_EQ(principal.ventanas.size(), 1u);
  TGrilla& pares = principal.Tabla(0);
  EXPECT_EQ(principal.Nombre(0), "Dist. originales y ultrametricas");
  ASSERT_EQ(pares.LeerNroCampos(), 4);
  EXPECT_EQ((Textos{pares.LeerEtiqueta(1), pares.LeerEtiqueta(2), pares.LeerEtiqueta(3),
                    pares.LeerEtiqueta(4)}),
            (Textos{"Gi", "Gj", "Euclidea", "DCofenética"}));
  ASSERT_EQ(pares.LeerNroRegistros(), 1225);
  int fila = 0;
  for (int q = 1; q <= 50; ++q)
    for (int p = 1; p < q; ++p) {
      ++fila;
      ASSERT_EQ(pares.LeerCelda(Row{fila}, Col{1}), ref::Estados[static_cast<std::size_t>(p - 1)]);
      ASSERT_EQ(pares.LeerCelda(Row{fila}, Col{2}), ref::Estados[static_cast<std::size_t>(q - 1)]);
      ASSERT_NEAR(pares.LeerValor(Row{fila}, Col{3}), ref::Distancias[IndiceDeR(50, p, q)], 1e-12);
      ASSERT_NEAR(pares.LeerValor(Row{fila}, Col{4}), ref::Cofeneticas[IndiceDeR(50, p, q)], 1e-12);
    }
}

// The pivot's row and column come first, the group heads the list, the title names it; the
// table keeps the group order of the records.
TEST_F(CorridaDeConglomerados, PivotePrimeroYEnElTitulo) {
  Arrestos();
  opciones.metodo = 1;
  opciones.pivote = "Texas";
  opciones.mostrarDistancias = true;
  opciones.k = 2;
  opciones.guardarClasificacion = true;
  ASSERT_TRUE(Correr());
  const Textos titulos = Titulos();
  ASSERT_FALSE(titulos.empty());
  EXPECT_EQ(titulos[0], "Encadenamiento Completo (Complete linkage)(Pivote:Texas)");
  const std::vector<FilasDeTabla> tablas = prueba::TablasDe(*op.Resultado);
  ASSERT_EQ(tablas.size(), 2u);
  EXPECT_EQ(tablas[0][0][1], "CTexas");
  EXPECT_EQ(tablas[0][1][0], "CTexas");
  EXPECT_EQ(tablas[0][2][0], "CAlabama");
  // Texas (record 43) to Alabama.
  EXPECT_NEAR(Numero(tablas[0][2][1]), ref::Distancias[IndiceDeR(50, 1, 43)], 1e-12);
  // The saved column is written by record, whatever the order of the groups.
  const int j = ColumnaLlamada("Conglomerado");
  ASSERT_GE(j, 1);
  for (int i = 1; i <= 50; ++i) EXPECT_GE(tabla->LeerValor(Row{i}, Col{j}), 1);
}

// Three clouds: k-means on the data (no silhouettes) and on the squared Euclidean distances
// (with them) both find R's partition.
TEST_F(CorridaDeConglomerados, KmeansSobreDatosYSobreDistanciasComoR) {
  const int n = 12;
  std::vector<double> x, y;
  for (int i = 0; i < n; ++i) {
    x.push_back(ref::Nubes[static_cast<std::size_t>(2 * i)]);
    y.push_back(ref::Nubes[static_cast<std::size_t>(2 * i + 1)]);
  }
  Columna(1, "x", tdReal, prueba::Celdas(x));
  Columna(2, "y", tdReal, prueba::Celdas(y));
  s.roles = {{TCajaDeRol::Y, {"x", "y"}}};
  for (int principio : {1, 0}) {
    SCOPED_TRACE(principio);
    opciones.jerarquico = false;
    opciones.principio = principio;
    opciones.estandarizar = false;
    opciones.k = 3;
    opciones.configuracionesIniciales = 25;
    opciones.medidas = {Medida(TTipoDistancia::SquaredEuclidean)};
    ASSERT_TRUE(Correr());
    const FilasDeTabla t = prueba::FilasDeLaTabla(*op.Resultado);
    Textos cabecera{"CConglomerado", "CSSCD", "CN"};
    if (principio == 0) cabecera.push_back("CSilueta");
    ASSERT_EQ(t.size(), 5u);
    EXPECT_EQ(t[0], cabecera);
    std::vector<double> criterios;
    for (int c = 1; c <= 3; ++c) {
      criterios.push_back(Numero(t[static_cast<std::size_t>(c)][1]));
      EXPECT_EQ(t[static_cast<std::size_t>(c)][2], "I4");
    }
    std::vector<double> esperados = ref::NubesWithinss;
    std::sort(criterios.begin(), criterios.end());
    std::sort(esperados.begin(), esperados.end());
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(criterios[static_cast<std::size_t>(c)], esperados[static_cast<std::size_t>(c)],
                  1e-9);
    EXPECT_EQ(t[4][0], "CTotal");
    EXPECT_NEAR(Numero(t[4][1]), ref::NubesTotal[0], 1e-9);
    EXPECT_EQ(t[4][2], "I12");
    const Textos sub = Subtitulos();
    const auto distancia = std::find(sub.begin(), sub.end(), "Distancia: (Euclidea^2)");
    ASSERT_NE(distancia, sub.end());
    ASSERT_NE(distancia + 1, sub.end());
    EXPECT_EQ(*(distancia + 1), "Variables no estandarizadas");
    EXPECT_FALSE(op.GraphicMethod);
  }
}

// Five records with k = 8: k runs from 2 to 5, each with its table; the dot plot of the
// criteria; overwriting saves only k = 8, which never comes.
TEST_F(CorridaDeConglomerados, KmeansHastaLosRegistrosConSuGrafico) {
  Columna(1, "x", tdReal, {"1", "2", "4", "8", "16"});
  s.roles = {{TCajaDeRol::Y, {"x"}}};
  opciones.jerarquico = false;
  opciones.k = 8;
  opciones.soloK = false;
  opciones.guardarClasificacion = true;
  opciones.sobrescribir = true;
  opciones.medidas = {Medida(TTipoDistancia::SquaredEuclidean)};
  const int columnas = tabla->LeerNroCampos();
  ASSERT_TRUE(Correr());
  const std::vector<FilasDeTabla> tablas = prueba::TablasDe(*op.Resultado);
  ASSERT_EQ(tablas.size(), 4u);
  for (int k = 2; k <= 5; ++k) EXPECT_EQ(tablas[static_cast<std::size_t>(k - 2)].size(), k + 2u);
  EXPECT_EQ(tabla->LeerNroCampos(), columnas);
  EXPECT_TRUE(op.GraphicMethod);
  ASSERT_EQ(Graficos->Count(), 1);
  const TGrafico& g = *Graficos->GetGrafico(0);
  ASSERT_EQ(g.Count(), 1);
  const TSerie& serie = *g.getSerie(0);
  EXPECT_EQ(serie.getetiqueta(), "Kmeans");
  ASSERT_EQ(serie.Count(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(serie.Item(i)->getxx(), i + 2);
    EXPECT_NEAR(serie.Item(i)->GetYY(), Numero(tablas[static_cast<std::size_t>(i)].back()[1]),
                1e-9);
  }
  EXPECT_EQ(g.coordenadas->EjeX->etiqueta->FText, "conglomerados");
  EXPECT_EQ(g.coordenadas->EjeX->FTicks, 5);
  EXPECT_EQ(g.coordenadas->PrimerEjeY().etiqueta->FText, "Heterogeneidad dentro de grupo");
  // Not overwriting, every k gets its own column.
  opciones.sobrescribir = false;
  ASSERT_TRUE(Correr());
  for (int k = 2; k <= 5; ++k) EXPECT_GE(ColumnaLlamada("Conglomerado" + std::to_string(k)), 1);
}

// "Kmeans para grandes muestras" drops the incomplete records whatever the box says, and
// describes the squared Euclidean distance.
TEST_F(CorridaDeConglomerados, GrandesMuestrasDejaFueraLosIncompletos) {
  Columna(1, "x", tdReal, {"1", "2", "", "10", "11", "12"});
  Columna(2, "y", tdReal, {"1", "1", "5", "10", "10", "11"});
  s.roles = {{TCajaDeRol::Y, {"x", "y"}}};
  opciones.jerarquico = false;
  opciones.principio = 1;
  opciones.soloRegistrosCompletos = false;
  opciones.estandarizar = false;
  opciones.k = 2;
  opciones.guardarClasificacion = true;
  opciones.medidas = {Medida(TTipoDistancia::SquaredEuclidean)};
  ASSERT_TRUE(Correr());
  const FilasDeTabla t = prueba::FilasDeLaTabla(*op.Resultado);
  EXPECT_EQ(t.back()[2], "I5");
  const int j = ColumnaLlamada("Conglomerado");
  ASSERT_GE(j, 1);
  EXPECT_EQ(tabla->LeerCelda(Row{3}, Col{j}), "");
  EXPECT_EQ(tabla->LeerValor(Row{1}, Col{j}), tabla->LeerValor(Row{2}, Col{j}));
  EXPECT_NE(tabla->LeerValor(Row{1}, Col{j}), tabla->LeerValor(Row{4}, Col{j}));
  EXPECT_EQ(tabla->leerDescripcion(j).rfind(
                "Método=Kmeans para grandes muestras\r\nDistancia = Euclidea^2\r\n", 0),
            0u);
  EXPECT_NE(Subtitulos().end(),
            std::find(Subtitulos().begin(), Subtitulos().end(), "Casos omitidos 1"));
}

// Variables clustered: "Variables" and "VConglomerado" by row, rows appended to a shorter
// table; the variables' partition is the one of their transposed values.
TEST_F(CorridaDeConglomerados, ColumnasAgrupaVariables) {
  Columna(1, "a", tdReal, {"1", "2", "3"});
  Columna(2, "b", tdReal, {"1.1", "2.1", "3.2"});
  Columna(3, "c", tdReal, {"9", "0", "7"});
  Columna(4, "d", tdReal, {"8.8", "0.2", "7.1"});
  Columna(5, "e", tdReal, {"1", "2.2", "2.9"});
  s.roles = {{TCajaDeRol::Y, {"a", "b", "c", "d", "e"}}};
  tabla->GrabarNroRegistros(3);
  opciones.columnas = true;
  opciones.estandarizar = false;
  opciones.k = 2;
  opciones.guardarClasificacion = true;
  ASSERT_TRUE(Correr());
  const int jv = ColumnaLlamada("Variables");
  const int jc = ColumnaLlamada("VConglomerado");
  ASSERT_GE(jv, 1);
  ASSERT_GE(jc, 1);
  EXPECT_EQ(tabla->LeerTipoDato(jv), tdCategoria);
  EXPECT_EQ(tabla->LeerNroRegistros(), 5);
  Textos nombres;
  for (int i = 1; i <= 5; ++i) nombres.push_back(tabla->LeerCelda(Row{i}, Col{jv}));
  EXPECT_EQ(nombres, (Textos{"a", "b", "c", "d", "e"}));
  EXPECT_TRUE(MismaParticion(Enteros(jc, 5), {1, 1, 2, 2, 1}));
}

// A supplied matrix that is not square once its empty rows are gone: the message, no output,
// nothing saved. A square one is clustered as given.
TEST_F(CorridaDeConglomerados, MatrizProvistaCuadradaONo) {
  Columna(1, "p", tdReal, {"0", "1", "5", ""});
  Columna(2, "q", tdReal, {"1", "0", "4", ""});
  Columna(3, "r", tdReal, {"5", "4", "0", "2"});
  s.roles = {{TCajaDeRol::Y, {"p", "q", "r"}}};
  opciones.columnas = true;
  opciones.matrizProvista = true;
  opciones.estandarizar = false;
  opciones.soloRegistrosCompletos = false;
  opciones.k = 2;
  opciones.guardarClasificacion = true;
  opciones.medidas = {TMiDistancia("Provista por el usuario", TTipoDistancia::Leida)};
  const int columnas = tabla->LeerNroCampos();
  EXPECT_FALSE(Correr());
  EXPECT_EQ(ui.ui.Textos(), (Textos{"La matriz de distancias provista no es cuadrada"}));
  EXPECT_EQ(tabla->LeerNroCampos(), columnas);
  EXPECT_EQ(Graficos->Count(), 0);

  Columna(3, "r", tdReal, {"5", "4", "0", ""});
  ASSERT_TRUE(Correr());
  const int jc = ColumnaLlamada("VConglomerado");
  ASSERT_GE(jc, 1);
  EXPECT_TRUE(MismaParticion(Enteros(jc, 3), {1, 1, 2}));
}

// Two checked measures: two complete sets of results, in list order.
TEST_F(CorridaDeConglomerados, DosMedidasDosAnalisisEnOrden) {
  Arrestos();
  opciones.medidas = {Medida(TTipoDistancia::Euclidean), Medida(TTipoDistancia::Manhattan)};
  ASSERT_TRUE(Correr());
  Textos distancias;
  for (const std::string& s : Subtitulos())
    if (s.rfind("Distancia:", 0) == 0) distancias.push_back(s);
  EXPECT_EQ(distancias, (Textos{"Distancia: (Euclidea)", "Distancia: (Manhattan)"}));
  EXPECT_EQ(Graficos->Count(), 2);
}

// Mahalanobis on group means: groups of one record leave no degree of freedom (the message,
// nothing saved); groups of several records cluster.
TEST_F(CorridaDeConglomerados, MahalanobisConGrupos) {
  Columna(1, "g", tdCategoria, {"A", "B", "C", "A", "B", "C", "A", "B", "C"});
  Columna(2, "x", tdReal, {"1", "5", "9", "2", "6", "10", "1.5", "4", "9.5"});
  Columna(3, "y", tdReal, {"2", "1", "7", "3", "2", "6", "2", "1.5", "8"});
  Columna(4, "solo", tdCategoria, {"1", "2", "3", "4", "5", "6", "7", "8", "9"});
  opciones.medidas = {Medida(TTipoDistancia::Mahalanobis)};
  opciones.estandarizar = false;
  opciones.k = 2;
  opciones.guardarClasificacion = true;
  const int columnas = tabla->LeerNroCampos();
  s.roles = {{TCajaDeRol::Y, {"x", "y"}}, {TCajaDeRol::X, {"solo"}}};
  EXPECT_FALSE(Correr());
  EXPECT_EQ(ui.ui.Textos(), (Textos{"No hay grados de libertad suficientes para la estimación"}));
  EXPECT_EQ(tabla->LeerNroCampos(), columnas);

  s.roles = {{TCajaDeRol::Y, {"x", "y"}}, {TCajaDeRol::X, {"g"}}};
  ASSERT_TRUE(Correr());
  const int j = ColumnaLlamada("Conglomerado");
  ASSERT_GE(j, 1);
  const std::vector<int> grupos = Enteros(j, 9);
  EXPECT_EQ(grupos[0], grupos[3]);
  EXPECT_EQ(grupos[1], grupos[4]);
  EXPECT_EQ(grupos[0], grupos[1]);
  EXPECT_NE(grupos[0], grupos[2]);
  EXPECT_NE(Subtitulos().end(),
            std::find(Subtitulos().begin(), Subtitulos().end(), "Distancia: (Mahalanobis)"));
}

// Each partition clusters its own records: its header, its dendrogram, its cells.
TEST_F(CorridaDeConglomerados, CadaParticionConSusResultados) {
  Columna(1, "x", tdReal, {"1", "2", "10", "11", "1", "5", "6", "20"});
  Columna(2, "lote", tdCategoria, {"a", "a", "a", "a", "b", "b", "b", "b"});
  s.roles = {{TCajaDeRol::Y, {"x"}}, {TCajaDeRol::By, {"lote"}}};
  opciones.estandarizar = false;
  opciones.k = 2;
  opciones.guardarClasificacion = true;
  ASSERT_TRUE(Correr());
  EXPECT_EQ(Graficos->Count(), 2);
  Textos leidos;
  for (const std::string& s : Subtitulos())
    if (s.rfind("Casos leidos", 0) == 0) leidos.push_back(s);
  EXPECT_EQ(leidos, (Textos{"Casos leidos 4", "Casos leidos 4"}));
  const int j = ColumnaLlamada("Conglomerado");
  ASSERT_GE(j, 1);
  const std::vector<int> g = Enteros(j, 8);
  EXPECT_TRUE(MismaParticion({g[0], g[1], g[2], g[3]}, {1, 1, 2, 2}));
  EXPECT_TRUE(MismaParticion({g[4], g[5], g[6], g[7]}, {1, 1, 1, 2}));
}

// An empty partition is refused with the Part's message.
TEST(AnalisisDeConglomeradosSinRegistros, MensajeYNada) {
  TOperGen op;
  op.Resultado = std::make_unique<TResultado>();
  TDistancia d;
  TGraficos graficos;
  AnalisisDeConglomerados(op, TOpcionesConglomerados{}, d, graficos);
  EXPECT_TRUE(op.Error);
  EXPECT_EQ(op.ErrorMessage, "No hay datos para el conjunto seleccionado");
  EXPECT_FALSE(op.AlgoritmoEjecutado);
}

}  // namespace cluster_analysis_run_test
}  // namespace corvana

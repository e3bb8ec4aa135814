// Classification and regression trees: the first cuts against rpart, whole node tables against
// a plain transcription of the search in R (regression_tree_reference.R), the stop rules in
// their order, the cut values and their texts, the ties, the columns of the node table by the
// response's type, the drawing, records with missing values, and a tree as deep as its table.
#include "stats/multivariate/regression_tree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/plot_frame.h"
#include "charts/plotted_item.h"
#include "charts/scale.h"
#include "charts/series.h"
#include "stats/multivariate/regression_tree_run.h"
#include "tests/stats/inference/test_run_fixture.h"
#include "tests/stats/multivariate/regression_tree_reference.h"

namespace corvana {
namespace regression_tree_test {

namespace ref = prueba::referencia_arbol_cr;
using prueba::Filas;
using prueba::Numero;
using prueba::Textos;

// A tree on the columns of row-major data: the response, then the regressors (1-based).
std::unique_ptr<TRegressionTree> Arbol(const std::vector<double>& filas, int columnas,
                                       int respuesta, const std::vector<int>& regresoras, int tipo,
                                       int minimo, double umbral = 0) {
  auto arbol = std::make_unique<TRegressionTree>();
  TNodoArboldeClasificacion& raiz = *arbol->nodoinicial;
  const int n = static_cast<int>(filas.size()) / columnas;
  raiz.datos.dim(n, static_cast<int>(regresoras.size()) + 1);
  for (int i = 1; i <= n; ++i) {
    const auto fila = static_cast<std::size_t>((i - 1) * columnas);
    raiz.datos.Setvalue(i, 1, filas[fila + static_cast<std::size_t>(respuesta - 1)]);
    for (std::size_t k = 0; k < regresoras.size(); ++k)
      raiz.datos.Setvalue(i, static_cast<int>(k) + 2,
                          filas[fila + static_cast<std::size_t>(regresoras[k] - 1)]);
  }
  raiz.DiversidadTipo = tipo;
  raiz.MaximoTamanoMinimo = minimo;
  raiz.UmbralDeDiversidad = umbral;
  arbol->Execute();
  return arbol;
}

// Data of one regressor x and a response y, row by row.
std::vector<double> Pares(const std::vector<double>& x, const std::vector<double>& y) {
  std::vector<double> filas;
  for (std::size_t i = 0; i < x.size(); ++i) {
    filas.push_back(x[i]);
    filas.push_back(y[i]);
  }
  return filas;
}

// rpart's first split, with its own stopping rules off, is the tree's first cut: the sum of
// squares on trees, the deviance on iris, where Petal.Length and Petal.Width both split off
// the 50 setosas and the earlier regressor keeps the cut.
TEST(ArbolDeClasificacionRegresion, ElPrimerCorteEsElDeRpart) {
  struct Caso {
    const char* nombre;
    const std::vector<double>& datos;
    int columnas, respuesta;
    std::vector<int> regresoras;
    int tipo, variable;
    double corte;
    int primero, segundo;
  };
  const Caso casos[] = {
      {"trees",
       ref::Arboles,
       3,
       3,
       {1, 2},
       1,
       ref::ArbolesVariable,
       ref::ArbolesCorte,
       ref::ArbolesPrimero,
       ref::ArbolesSegundo},
      {"iris",
       ref::Lirios,
       5,
       5,
       {1, 2, 3, 4},
       0,
       ref::LiriosVariable,
       ref::LiriosCorte,
       ref::LiriosPrimero,
       ref::LiriosSegundo},
  };
  for (const Caso& c : casos) {
    const auto arbol = Arbol(c.datos, c.columnas, c.respuesta, c.regresoras, c.tipo, 1);
    const TNodoArboldeClasificacion& raiz = *arbol->nodoinicial;
    EXPECT_EQ(raiz.Variabledecorte, c.variable) << c.nombre;
    EXPECT_NEAR(raiz.Valordecorte, c.corte, 1e-12) << c.nombre;
    ASSERT_TRUE(raiz.mihijo1 && raiz.mihijo2) << c.nombre;
    EXPECT_EQ(raiz.mihijo1->datos.GetRows(), c.primero) << c.nombre;
    EXPECT_EQ(raiz.mihijo2->datos.GetRows(), c.segundo) << c.nombre;
    EXPECT_DOUBLE_EQ(raiz.MinimaMedidaDeDiversidad, raiz.OptD1 + raiz.OptD2) << c.nombre;
    // An internal node keeps only its response.
    EXPECT_EQ(raiz.datos.GetColumns(), 1) << c.nombre;
  }
}

// The stop rules in their order, on one regressor: every regressor constant, the response
// constant, both halves of the parent's split within the threshold, the minimum size.
TEST(ArbolDeClasificacionRegresion, ReglasDeTerminacion) {
  struct Caso {
    const char* nombre;
    std::vector<double> x, y;
    int minimo;
    double umbral;
    int nodos;
  };
  const Caso casos[] = {
      {"regresora constante", {2, 2, 2, 2}, {1, 2, 3, 4}, 1, 0, 1},
      {"respuesta constante", {1, 2, 3, 4}, {5, 5, 5, 5}, 1, 0, 1},
      // Cut at 4.5: SC 2 + 8; with a threshold above both halves the children stop.
      {"umbral alcanzado", {1, 2, 3, 4, 5, 6}, {0, 1, 2, 10, 12, 14}, 1, 8, 3},
      {"umbral sobrepasado", {1, 2, 3, 4, 5, 6}, {0, 1, 2, 10, 12, 14}, 1, 7.9, 7},
      // With 0 only pure halves stop the children: one pure half lets the other go on.
      {"umbral 0, mitades puras", {1, 2, 3, 4}, {0, 0, 7, 7}, 1, 0, 3},
      {"umbral 0, una mitad pura", {1, 2, 3, 4, 5}, {0, 0, 7, 8, 20}, 1, 0, 7},
      {"5 registros y mínimo 5", {1, 2, 3, 4, 5}, {1, 2, 3, 4, 9}, 5, 0, 1},
      {"6 registros y mínimo 5", {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 9, 12}, 5, 0, 3},
  };
  for (const Caso& c : casos) {
    const auto arbol = Arbol(Pares(c.x, c.y), 2, 2, {1}, 1, c.minimo, c.umbral);
    EXPECT_EQ(arbol->count(), c.nodos) << c.nombre;
  }
}

// Ties: the first regressor, then the smaller cut, for both measures.
TEST(ArbolDeClasificacionRegresion, EmpatesEntreRegresorasYEntreCortes) {
  for (int tipo : {0, 1}) {
    // x1 and x2 split the records alike.
    const auto iguales = Arbol({1, 10, 0, 2, 20, 0, 3, 30, 5, 4, 40, 5}, 3, 3, {2, 1}, tipo, 1);
    EXPECT_EQ(iguales->nodoinicial->Variabledecorte, 1) << tipo;
    EXPECT_DOUBLE_EQ(iguales->nodoinicial->Valordecorte, 25) << tipo;
    // y 0, 1, 0: cutting off either end gives the same sum.
    const auto cortes = Arbol(Pares({1, 2, 3}, {0, 1, 0}), 2, 2, {1}, tipo, 1);
    EXPECT_DOUBLE_EQ(cortes->nodoinicial->Valordecorte, 1.5) << tipo;
  }
}

// A regressor that peels off one record per level grows a tree as deep as its table (here
// two classes in turn: the first record goes off alone each time); growing, walking,
// numbering and freeing it use no call per level.
TEST(ArbolDeClasificacionRegresion, UnArbolTanProfundoComoSusRegistros) {
  constexpr int n = 1500;
  std::vector<double> x, y;
  for (int i = 1; i <= n; ++i) {
    x.push_back(i);
    y.push_back(i % 2);
  }
  auto arbol = Arbol(Pares(x, y), 2, 2, {1}, 0, 1);
  EXPECT_EQ(arbol->count(), 2 * n - 1);
  int profundidad = 0;
  for (const TNodoArboldeClasificacion* nodo : EnPreorden(*arbol->nodoinicial))
    profundidad = std::max(profundidad, nodo->nivel);
  EXPECT_EQ(profundidad, n - 1);
  int terminales = 0;
  arbol->nodoinicial->numerarlosnodosterminales(terminales);
  EXPECT_EQ(terminales, n);
  // Terminal nodes 0 .. n - 1 from left to right: the root sits between its first child (0)
  // and the mean of the rest.
  EXPECT_GT(arbol->nodoinicial->posicionX(), 0);
}

// --- Through the analysis frame ----------------------------------------------------------------

class CorridaDeArboles : public prueba::CorridaDePrueba {
 protected:
  CorridaDeArboles() : CorridaDePrueba(40) {
    algoritmo = [this](TOperGen& o) { ArbolesDeClasificacionRegresion(o, opciones, &graficos); };
    op.SetYlabel("Variables dependientes");
    op.SetZlabel("Regresoras");
    op.OpcionesSelector = TopcionesSelector{TOpSel::YaceptaClasificatorias, TOpSel::YAceptaFechas,
                                            TOpSel::ZaceptaClasificatorias};
  }
  void Roles(const Textos& respuestas, const Textos& regresoras) {
    s.roles = {{TCajaDeRol::Y, respuestas}, {TCajaDeRol::Z, regresoras}};
  }
  std::vector<Filas> Tablas() const { return prueba::TablasDe(*op.Resultado); }

  TGraficos graficos;
  TOpcionesArbolesCR opciones;
};

// Cells of a column of the node table, without their type letters.
Textos ColumnaDeTabla(const Filas& tabla, std::size_t j) {
  Textos c;
  for (std::size_t i = 1; i < tabla.size(); ++i) c.push_back(tabla[i].at(j).substr(1));
  return c;
}

void CercaDe(const Filas& tabla, std::size_t j, const std::vector<double>& esperados,
             const char* que) {
  ASSERT_EQ(tabla.size(), esperados.size() + 1) << que;
  for (std::size_t i = 0; i < esperados.size(); ++i) {
    if (std::isnan(esperados[i])) {
      EXPECT_EQ(tabla[i + 1].at(j), "C") << que << " " << i;
      continue;
    }
    const double x = Numero(tabla[i + 1].at(j));
    EXPECT_NEAR(x, esperados[i], 1e-12 * std::max(1.0, std::fabs(esperados[i]))) << que << " " << i;
  }
}

// The whole regression tree of the fixture, as the transcription grows it: records 15 (no y)
// and 16 (no x2) left out, the sum of squares, minimum size 3.
TEST_F(CorridaDeArboles, ArbolDeRegresionComoLaTranscripcionDeR) {
  Columna(1, "x1", tdEntero, prueba::Celdas(ref::RegresionX1));
  Columna(2, "x2", tdReal, prueba::Celdas(ref::RegresionX2));
  Columna(3, "y", tdReal, prueba::Celdas(ref::RegresionY));
  tabla->GrabarDecimales(1, 0);
  tabla->GrabarDecimales(2, 1);
  Roles({"y"}, {"x1", "x2"});
  opciones = {.tipo = 1, .umbral = 0, .tamanoMinimo = 3};
  ASSERT_TRUE(Correr());
  const std::vector<Filas> tablas = Tablas();
  ASSERT_EQ(tablas.size(), 1u);
  const Filas& t = tablas[0];
  EXPECT_EQ(t[0], (Textos{"CNodo", "CFormación", "CH", "CPredicción", "Cn", "CMedia", "CVarianza",
                          "CMínimo", "CMáximo"}));
  EXPECT_EQ(ColumnaDeTabla(t, 0), ref::RegresionNombres);
  EXPECT_EQ(ColumnaDeTabla(t, 1), ref::RegresionFormaciones);
  CercaDe(t, 2, ref::RegresionH, "H");
  std::vector<double> predicciones = ref::RegresionMedias;
  predicciones[0] = std::nan("");
  CercaDe(t, 3, predicciones, "predicción");
  Textos n;
  for (int k : ref::RegresionN) n.push_back(std::to_string(k));
  EXPECT_EQ(ColumnaDeTabla(t, 4), n);
  CercaDe(t, 5, ref::RegresionMedias, "media");
  CercaDe(t, 6, ref::RegresionVarianzas, "varianza");
  CercaDe(t, 7, ref::RegresionMinimos, "mínimo");
  CercaDe(t, 8, ref::RegresionMaximos, "máximo");
  EXPECT_NE(std::find(op.Resultado->Lineas().begin(), op.Resultado->Lineas().end(),
                      "H= Suma de cuadrados corregida"),
            op.Resultado->Lineas().end());
}

// The whole classification tree of the fixture: a category response and a category
// regressor, the deviance, minimum size 2; counts and proportions in category order, the
// first of two equal counts predicted.
TEST_F(CorridaDeArboles, ArbolDeClasificacionComoLaTranscripcionDeR) {
  Columna(1, "clase", tdCategoria, ref::ClaseTextos);
  Columna(2, "zona", tdCategoria, ref::ZonaTextos);
  Columna(3, "edad", tdEntero, prueba::Celdas(ref::Edad));
  tabla->GrabarDecimales(3, 0);
  Roles({"clase"}, {"zona", "edad"});
  opciones = {.tipo = 0, .umbral = 0, .tamanoMinimo = 2};
  ASSERT_TRUE(Correr());
  const Filas t = Tabla();
  ASSERT_EQ(t.size(), ref::ClaseNombres.size() + 1);
  EXPECT_EQ(t[0], (Textos{"CNodo", "CFormación", "CH", "CPredicción", "Cn", "Calto", "Cbajo",
                          "Cmedio", "Cp(alto)", "Cp(bajo)", "Cp(medio)"}));
  EXPECT_EQ(ColumnaDeTabla(t, 0), ref::ClaseNombres);
  EXPECT_EQ(ColumnaDeTabla(t, 1), ref::ClaseFormaciones);
  CercaDe(t, 2, ref::ClaseH, "H");
  Textos predicciones = ref::ClasePredicciones;
  predicciones[0] = "";
  EXPECT_EQ(ColumnaDeTabla(t, 3), predicciones);
  for (std::size_t k = 0; k < ref::ClaseN.size(); ++k) {
    const int n = ref::ClaseN[k];
    const std::vector<std::string>& fila = t.at(k + 1);
    EXPECT_EQ(fila.at(4), "I" + std::to_string(n));
    for (std::size_t c = 0; c < 3; ++c) {
      const int cuenta = ref::ClaseCuentas[3 * k + c];
      EXPECT_EQ(fila.at(5 + c), "I" + std::to_string(cuenta)) << k;
      EXPECT_NEAR(Numero(fila.at(8 + c)), static_cast<double>(cuenta) / n, 1e-12) << k;
    }
  }
}

// The cut of each regressor type and its text: midpoints for integer, real and date
// regressors (the date in the short format, numbers with the column's decimals + 1), the
// category's own index for a category regressor, shown by name, its rows with index ≤ the
// cut in the first child.
TEST_F(CorridaDeArboles, CortesPorTipoDeRegresora) {
  struct Caso {
    TTipoDato tipo;
    int decimales;
    Textos x;
    Textos formaciones;
  };
  const Caso casos[] = {
      {tdEntero, 0, {"3", "8"}, {"x(<=5.5)", "x(>5.5)"}},
      {tdReal, 2, {"1.25", "2.5"}, {"x(<=1.875)", "x(>1.875)"}},
      {tdfecha, 0, {"01/03/2020", "05/03/2020"}, {"x(<=03/03/2020)", "x(>03/03/2020)"}},
      // Categories sorted azul, rojo: the cut is azul's index 0.
      {tdCategoria, 0, {"rojo", "azul"}, {"x(<=azul)", "x(>azul)"}},
  };
  for (const Caso& c : casos) {
    Columna(1, "x", c.tipo, c.x);
    tabla->GrabarDecimales(1, c.decimales);
    Columna(2, "y", tdReal, {"10", "0"});
    Roles({"y"}, {"x"});
    opciones = {.tipo = 1, .umbral = 0, .tamanoMinimo = 1};
    ASSERT_TRUE(Correr());
    const Filas t = Tabla();
    ASSERT_EQ(t.size(), 4u) << c.x[0];
    EXPECT_EQ(ColumnaDeTabla(t, 1), (Textos{"", c.formaciones[0], c.formaciones[1]})) << c.x[0];
    // The first child holds the smaller value's record.
    const double primero = c.tipo == tdCategoria ? 0 : 10;
    EXPECT_EQ(Numero(t[2].at(5)), primero) << c.x[0];
  }
}

// The count columns: an integer response counts as categories even with the sum of squares,
// in order of first appearance; with the deviance the categories are sorted; a date response
// counts under its day numbers.
TEST_F(CorridaDeArboles, ColumnasDeCuentasPorTipoDeRespuesta) {
  struct Caso {
    TTipoDato tipo;
    Textos y;
    int medida;
    Textos categorias;
  };
  const Caso casos[] = {
      {tdEntero, {"3", "1", "3", "2"}, 1, {"3", "1", "2"}},
      {tdEntero, {"3", "1", "3", "2"}, 0, {"1", "2", "3"}},
      {tdCategoria, {"oeste", "este", "oeste", "norte"}, 1, {"oeste", "este", "norte"}},
      {tdCategoria, {"oeste", "este", "oeste", "norte"}, 0, {"este", "norte", "oeste"}},
      // as.numeric(as.Date("2020-01-01") - as.Date("1899-12-30")) is 43831.
      {tdfecha, {"02/01/2020", "01/01/2020", "02/01/2020", "01/01/2020"}, 0, {"43831", "43832"}},
  };
  for (const Caso& c : casos) {
    Columna(1, "x", tdReal, {"1", "2", "3", "4"});
    Columna(2, "y", c.tipo, c.y);
    tabla->GrabarDecimales(2, 0);
    Roles({"y"}, {"x"});
    opciones = {.tipo = c.medida, .umbral = 0, .tamanoMinimo = 10};
    ASSERT_TRUE(Correr());
    const Filas t = Tabla();
    ASSERT_EQ(t.size(), 2u);
    Textos cabecera = {"CNodo", "CFormación", "CH", "CPredicción", "Cn"};
    for (const std::string& k : c.categorias) cabecera.push_back("C" + k);
    for (const std::string& k : c.categorias) cabecera.push_back("Cp(" + k + ")");
    EXPECT_EQ(t[0], cabecera) << c.y[0] << c.medida;
    EXPECT_EQ(t[1].at(0), "CRaiz");
    EXPECT_EQ(t[1].at(4), "I4");
  }
}

// The drawing: terminal nodes numbered from the left, an internal node midway between its
// children, y = -depth, segments to the parent, the labels and their positions, the X axis
// from -1 to the terminal count, everything of the axes hidden; one graph per response, each
// with its own table.
TEST_F(CorridaDeArboles, DibujoDelArbol) {
  Columna(1, "x", tdEntero, {"1", "2", "3", "4"});
  Columna(2, "y", tdReal, {"0", "0", "10", "30"});
  Columna(3, "z", tdReal, {"1", "1", "1", "2"});
  tabla->GrabarDecimales(1, 0);
  Roles({"y", "z"}, {"x"});
  opciones = {.tipo = 1, .umbral = 0, .tamanoMinimo = 1};
  ASSERT_TRUE(Correr());
  EXPECT_EQ(Tablas().size(), 2u);
  ASSERT_EQ(graficos.Count(), 2);
  EXPECT_TRUE(op.GraphicMethod);
  const TGrafico& g = *graficos.GetGrafico(0);
  ASSERT_EQ(g.Count(), 1);
  const TSerie& serie = *g.getSerie(0);
  EXPECT_EQ(serie.FTipo, stTreePlot);
  EXPECT_EQ(serie.getetiqueta(), "y");
  EXPECT_EQ(serie.Fbrush.Color, TSerie::getpaleta(1));
  EXPECT_TRUE(serie.FVectores.visible);
  EXPECT_EQ(serie.FIdentificador.Tipo, idalfa);
  EXPECT_TRUE(serie.FIdentificador.FVisible);
  // Raiz, 1 (x <= 3.5), 1.1 (x <= 2.5), 1.2, 2.
  struct Punto {
    double x, y, px, py;
    std::string rotulo;
    int posicion;
  };
  const Punto puntos[] = {{1.25, 0, 1.25, 0, "(n=4)", 1},
                          {0.5, -1, 1.25, 0, "x(<=3.5; n=3)", 9},
                          {0, -2, 0.5, -1, "x(<=2.5; n=2)", 9},
                          {1, -2, 0.5, -1, "x(>2.5; n=1)", 2},
                          {2, -1, 1.25, 0, "x(>3.5; n=1)", 2}};
  ASSERT_EQ(serie.Count(), 5);
  for (int i = 0; i < 5; ++i) {
    const TItemGrafico& item = *serie.Item(i);
    const Punto& p = puntos[i];
    EXPECT_DOUBLE_EQ(item.getxx(), p.x) << i;
    EXPECT_DOUBLE_EQ(item.GetYY(), p.y) << i;
    EXPECT_DOUBLE_EQ(item.vector.Direccion.x, p.px) << i;
    EXPECT_DOUBLE_EQ(item.vector.Direccion.y, p.py) << i;
    EXPECT_EQ(item.GetRotulo(), p.rotulo) << i;
    if (i > 0) {
      EXPECT_EQ(item.posicionrelativaEtiqueta, p.posicion) << i;
    }
  }
  const TEjeX& ejeX = *g.coordenadas->EjeX;
  EXPECT_EQ(ejeX.FMin, -1);
  EXPECT_EQ(ejeX.FMax, 3);
  for (const TEje* eje : std::initializer_list<const TEje*>{&ejeX, &g.coordenadas->PrimerEjeY()}) {
    EXPECT_FALSE(eje->FVisible);
    EXPECT_FALSE(eje->etiqueta->GetVisible());
    EXPECT_FALSE(eje->LaEscala->GetVisible());
  }
  EXPECT_EQ(g.SubTitulo->FText, "H= Suma de cuadrados corregida");
  EXPECT_EQ(graficos.GetGrafico(1)->getSerie(0)->getetiqueta(), "z");
}

// With a partition each graph is titled with the heading and the key, and the result names
// the partition before its table.
TEST_F(CorridaDeArboles, ParticionesTitulanSusGraficos) {
  Columna(1, "x", tdReal, {"1", "2", "3", "4"});
  Columna(2, "y", tdReal, {"1", "5", "2", "9"});
  Columna(3, "g", tdCategoria, {"A", "A", "B", "B"});
  s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::Z, {"x"}}, {TCajaDeRol::By, {"g"}}};
  opciones = {.tipo = 1, .umbral = 0, .tamanoMinimo = 1};
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 2);
  EXPECT_EQ(graficos.GetGrafico(0)->Titulo->FText, "g = A");
  EXPECT_EQ(graficos.GetGrafico(1)->Titulo->FText, "g = B");
  const std::vector<std::string>& lineas = op.Resultado->Lineas();
  EXPECT_NE(std::find(lineas.begin(), lineas.end(), "g = B"), lineas.end());
}

// Records missing a response or a regressor take no part; when none is left the table is
// the single row "Raiz" with n 0, drawn as one point.
TEST_F(CorridaDeArboles, SinRegistrosCompletosQuedaLaRaiz) {
  Columna(1, "x", tdReal, {"", "2", "", "4"});
  Columna(2, "y", tdReal, {"1", "", "2", ""});
  Roles({"y"}, {"x"});
  ASSERT_TRUE(Correr());
  const Filas t = Tabla();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[1].at(0), "CRaiz");
  EXPECT_EQ(t[1].at(4), "I0");
  ASSERT_EQ(graficos.Count(), 1);
  EXPECT_EQ(graficos.GetGrafico(0)->getSerie(0)->Count(), 1);
  EXPECT_EQ(graficos.GetGrafico(0)->getSerie(0)->Item(0)->GetRotulo(), "(n=0)");
}

}  // namespace regression_tree_test
}  // namespace corvana

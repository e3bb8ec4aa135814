// The feature filter through the analysis frame: the weights of R's rule for every checked
// measure (the hand fixture with a categorical column of numeric-looking codes, iris with
// the Gower and Euclidean distances), the constant variable reported and never listed, a
// record without class dropped, the retained share and the result lines.
#include "stats/genomics/feature_filter_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "stats/multivariate/distance_matrix.h"
#include "tests/stats/genomics/relieff_reference.h"
#include "tests/stats/inference/test_run_fixture.h"

namespace corvana::feature_filter_run_test {

namespace ref = prueba::referencia_relieff;
using prueba::Celdas;
using prueba::Filas;
using prueba::Numero;
using prueba::Textos;

Textos Subtitulos(const TResultado& r) {
  Textos t;
  const Textos& l = r.Lineas();
  for (std::size_t i = 0; i + 1 < l.size(); ++i)
    if (l[i] == "<H2>") t.push_back(l[i + 1]);
  return t;
}

// The expected rows of one table: the N largest of the weights (given in column order) with
// their names, largest first.
void CompararTabla(const Filas& t, const Textos& nombres, const std::vector<double>& pesos,
                   std::size_t N) {
  std::vector<std::size_t> orden(pesos.size());
  for (std::size_t a = 0; a < orden.size(); ++a) orden[a] = a;
  std::stable_sort(orden.begin(), orden.end(),
                   [&pesos](std::size_t i, std::size_t j) { return pesos[i] > pesos[j]; });
  ASSERT_EQ(N + 1, t.size());
  EXPECT_EQ((Textos{"CVariables", "CRelevancia"}), t[0]);
  for (std::size_t q = 0; q < N; ++q) {
    ASSERT_EQ(2u, t[q + 1].size());
    EXPECT_EQ("C" + nombres[orden[q]], t[q + 1][0]);
    EXPECT_NEAR(pesos[orden[q]], Numero(t[q + 1][1]), 1e-12) << nombres[orden[q]];
  }
}

class CorridaFiltros : public prueba::CorridaDePrueba {
 protected:
  CorridaFiltros() : prueba::CorridaDePrueba(160) {
    op.SetXlabel("Criterios de clasificación");
    algoritmo = [this](TOperGen& o) {
      o.ListaTratamientos.SetSorted(false);
      FiltrosSeleccionDeAtributos(o, opciones, lineas);
    };
  }
  TMiDistancia Medida(TTipoDistancia tipo) const {
    return distancias.ListaDistancias[static_cast<std::size_t>(distancias.indecedeladistancia(tipo))];
  }

  TOpcionesFiltros opciones;
  TDistancia distancias;
  std::vector<std::string> lineas;
};

TEST_F(CorridaFiltros, IrisConDosMedidasUnaConstanteYUnRegistroSinClase) {
  const Textos nombres{"Sepal.Length", "Sepal.Width", "Petal.Length", "Petal.Width"};
  const Textos especies{"setosa", "versicolor", "virginica"};
  for (std::size_t v = 0; v < 4; ++v) {
    std::vector<double> x;
    for (std::size_t i = v; i < ref::Iris.size(); i += 4) x.push_back(ref::Iris[i]);
    x.push_back(100);  // the record without class
    Columna(static_cast<int>(v) + 1, nombres[v], tdReal, Celdas(x));
  }
  Columna(5, "k", tdReal, Celdas(std::vector<double>(151, 3)));
  Textos clase;
  for (int e : ref::IrisEspecie) clase.push_back(especies[static_cast<std::size_t>(e)]);
  clase.push_back("");
  Columna(6, "Species", tdCategoria, clase);
  Textos y = nombres;
  y.insert(y.begin() + 2, "k");
  s.roles = {{TCajaDeRol::Y, y}, {TCajaDeRol::X, {"Species"}}};
  opciones.medidas = {Medida(TTipoDistancia::DDGOWER), Medida(TTipoDistancia::Euclidean)};
  opciones.porcentaje = 50;
  ASSERT_TRUE(Correr());
  const std::vector<Filas> tablas = prueba::TablasDe(*op.Resultado);
  ASSERT_EQ(2u, tablas.size());
  CompararTabla(tablas[0], nombres, ref::IrisGower, 2);
  CompararTabla(tablas[1], nombres, ref::IrisEuclidea, 2);
  const Textos sub = Subtitulos(*op.Resultado);
  EXPECT_EQ(1, std::count(sub.begin(), sub.end(), "La variable k se omitió por ser constante"));
  EXPECT_EQ(2, std::count_if(sub.begin(), sub.end(),
                             [](const std::string& t) { return t.rfind("Distancia: ", 0) == 0; }));
  EXPECT_EQ((std::vector<std::string>{"Petal.Width Petal.Length", "Petal.Width Petal.Length"}), lineas);
}

TEST_F(CorridaFiltros, CategoriaConCodigosNumericosYParteRetenida) {
  const std::vector<double> mano = {1.0, 2.5, 10, 2.0, 0.5, 20, 1.5, 3.0, 10,
                                    4.0, 1.0, 30, 5.5, 2.0, 20, 4.5, 0.0, 10};
  const Textos nombres{"x1", "x2", "codigo"};
  for (std::size_t v = 0; v < 3; ++v) {
    std::vector<double> x;
    for (std::size_t i = v; i < mano.size(); i += 3) x.push_back(mano[i]);
    Columna(static_cast<int>(v) + 1, nombres[v], v == 2 ? tdCategoria : tdReal, Celdas(x));
  }
  Columna(4, "g", tdCategoria, {"a", "a", "a", "b", "b", "b"});
  op.OpcionesSelector = TopcionesSelector{TOpSel::YaceptaClasificatorias};
  s.roles = {{TCajaDeRol::Y, nombres}, {TCajaDeRol::X, {"g"}}};
  opciones.medidas = {Medida(TTipoDistancia::Euclidean)};
  // 5 % of 3 variables rounds to 0 and is raised to 1; 100 % lists all three.
  for (const auto& [pct, N] : {std::pair{5.0, std::size_t{1}}, std::pair{100.0, std::size_t{3}}}) {
    SCOPED_TRACE(pct);
    opciones.porcentaje = pct;
    lineas.clear();
    ASSERT_TRUE(Correr());
    const std::vector<Filas> tablas = prueba::TablasDe(*op.Resultado);
    ASSERT_EQ(1u, tablas.size());
    // The codes read are the category positions; their difference is 0 or 1.
    CompararTabla(tablas[0], nombres, ref::ManoCategorias, N);
    ASSERT_EQ(1u, lineas.size());
    EXPECT_EQ(N == 1 ? "x1" : "x1 codigo x2", lineas[0]);
  }
}

}  // namespace corvana::feature_filter_run_test

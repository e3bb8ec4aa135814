// The multivariate descriptive statistics through the analysis frame, against R on iris by
// Species (multivariate_descriptives_reference.R): the counts and mean vectors, the twelve
// matrices with every computation in the report's order, the spectral and the data
// reconstructions, the run without classification, a partition without data and the run
// without within-group degrees of freedom.
#include "stats/multivariate/multivariate_descriptives_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/stats/inference/test_run_fixture.h"
#include "tests/stats/multivariate/multivariate_descriptives_reference.h"

namespace corvana {
namespace multivariate_descriptives_run_test {

using prueba::Filas;
using prueba::Numero;
using prueba::Textos;
namespace ref = prueba::referencia_descriptiva;

const Textos kMedidas = {"Sepal.Length", "Sepal.Width", "Petal.Length", "Petal.Width"};
const Textos kCabecera = {"C", "CSepal.Length", "CSepal.Width", "CPetal.Length", "CPetal.Width"};

class CorridaDescriptiva : public prueba::CorridaDePrueba {
 protected:
  CorridaDescriptiva() : CorridaDePrueba(150) {
    algoritmo = [this](TOperGen& o) {
      if (!o.AlgoritmoEjecutado) o.Estado = 0;
      DescriptivaMultivariada(o, opciones);
    };
    for (int j = 1; j <= 4; ++j) {
      std::vector<double> v;
      for (int i = 0; i < 150; ++i) v.push_back(ref::Iris[static_cast<std::size_t>(i * 4 + j - 1)]);
      Columna(j, kMedidas[static_cast<std::size_t>(j - 1)], tdReal, prueba::Celdas(v));
    }
    Textos especies;
    for (const char* e : {"setosa", "versicolor", "virginica"})
      for (int i = 0; i < 50; ++i) especies.emplace_back(e);
    Columna(5, "Species", tdCategoria, especies);
    s.roles = {{TCajaDeRol::Y, kMedidas}, {TCajaDeRol::X, {"Species"}}};
  }

  // The titles, subtitles and warnings of the document after its header (the method's title
  // and an empty subtitle), each as its marker and text, with "T" for each table.
  Textos Estructura() const {
    Textos t;
    const std::vector<std::string>& l = op.Resultado->Lineas();
    int cabecera = 2;
    for (std::size_t i = 0; i + 1 < l.size(); ++i) {
      if (l[i] == "<H1>" || l[i] == "<H2>" || l[i] == "<W1>") {
        if (cabecera == 0) t.push_back(l[i].substr(1, 2) + " " + l[i + 1]);
        cabecera = std::max(0, cabecera - 1);
      } else if (l[i] == "<TBL>") {
        t.emplace_back("T");
      }
    }
    return t;
  }

  TOpcionesDescriptivaMultivariada opciones;
};

// The numbers of the rows from row 1, each from cell `desde` on.
std::vector<double> Numeros(const Filas& t, std::size_t desde = 1) {
  std::vector<double> v;
  for (std::size_t i = 1; i < t.size(); ++i)
    for (std::size_t j = desde; j < t[i].size(); ++j) v.push_back(Numero(t[i][j]));
  return v;
}

// Against R, within relativo of the largest magnitude of r.
void Cerca(const std::vector<double>& nuestros, const std::vector<double>& r, double relativo,
           const std::string& que) {
  ASSERT_EQ(nuestros.size(), r.size()) << que;
  double escala = 0;
  for (double x : r) escala = std::max(escala, std::abs(x));
  for (std::size_t i = 0; i < r.size(); ++i)
    EXPECT_NEAR(nuestros[i], r[i], relativo * escala) << que << " " << i;
}

// The first `columnas` of every 4 columns given by rows, each column turned to the sign of R's.
std::vector<double> ColumnasConSignoDeR(const std::vector<double>& nuestros,
                                        const std::vector<double>& r, int columnas) {
  std::vector<double> v;
  for (std::size_t i = 0; i < nuestros.size(); ++i) {
    const std::size_t k = i % 4;
    if (static_cast<int>(k) >= columnas) continue;
    double producto = 0;
    for (std::size_t f = k; f < r.size(); f += 4) producto += nuestros[f] * r[f];
    v.push_back(producto < 0 ? -nuestros[i] : nuestros[i]);
  }
  return v;
}

std::vector<double> Primeras(const std::vector<double>& r, int columnas) {
  std::vector<double> v;
  for (std::size_t i = 0; i < r.size(); ++i)
    if (static_cast<int>(i % 4) < columnas) v.push_back(r[i]);
  return v;
}

struct Referencia {
  const char* nombre;
  const char* titulo;
  const std::vector<double>& matriz;
  const std::vector<double>& valores;
  const std::vector<double>& vectores;
  const std::vector<double>& raiz;
  const std::vector<double>& inversa;
  double traza, determinante;
  // The between-group matrices have rank G - 1 = 2: only their first two vectors are defined.
  int vectoresDefinidos;
};

#define CORVANA_REFERENCIA(N, T, V)                                                           \
  Referencia {                                                                                \
#N, T, ref::N, ref::N##Autovalores, ref::N##Autovectores, ref::N##Raiz, ref::N##GInversa, \
        ref::N##Traza, ref::N##Determinante, V                                                \
  }

const std::vector<Referencia>& Referencias() {
  static const std::vector<Referencia> r = {
      CORVANA_REFERENCIA(CovCN, "Matriz de covarianzas común (máximo-verosímil)", 4),
      CORVANA_REFERENCIA(CovCN1, "Matriz de covarianzas común  (insesgada)", 4),
      CORVANA_REFERENCIA(CovBG, "Matriz de covarianzas entre (máximo-verosímil)", 2),
      CORVANA_REFERENCIA(CovBG1, "Matriz de covarianzas entre  (insesgada)", 2),
      CORVANA_REFERENCIA(CovTN, "Matriz de covarianzas total (máximo-verosímil)", 4),
      CORVANA_REFERENCIA(CovTN1, "Matriz de covarianzas total (insesgada)", 4),
      CORVANA_REFERENCIA(RC, "Matriz de correlación común", 4),
      CORVANA_REFERENCIA(RB, "Matriz de correlación entre grupos", 2),
      CORVANA_REFERENCIA(RT, "Matriz de correlación total", 4),
      CORVANA_REFERENCIA(SCC, "Matriz de suma de cuadrados y productos cruzados común", 4),
      CORVANA_REFERENCIA(SCB, "Matriz de suma de cuadrados y productos cruzados entre", 2),
      CORVANA_REFERENCIA(SCT, "Matriz de suma de cuadrados y productos cruzados total", 4)};
  return r;
}

#undef CORVANA_REFERENCIA

// The counts by Species with the total, and the mean vectors, as R's colMeans().
TEST_F(CorridaDescriptiva, ConteosYVectoresMedios) {
  opciones.vectorMedio = true;
  opciones.matrices.fill(false);
  ASSERT_TRUE(Correr());
  EXPECT_EQ(Estructura(), (Textos{"H2 ", "H1 Número de observaciones por variable", "T", "H2 ",
                                  "H1 Vector medio total", "T", "H2 ",
                                  "H1 Vectores medios por grupo", "T", "H2 "}));
  const auto tablas = prueba::TablasDe(*op.Resultado);
  ASSERT_EQ(tablas.size(), 3u);
  Textos cabecera = kCabecera;
  cabecera[0] = "CSpecies";
  EXPECT_EQ(tablas[0], (Filas{cabecera,
                              {"Csetosa", "I50", "I50", "I50", "I50"},
                              {"Cversicolor", "I50", "I50", "I50", "I50"},
                              {"Cvirginica", "I50", "I50", "I50", "I50"},
                              {"CTotal", "I150", "I150", "I150", "I150"}}));
  EXPECT_EQ(tablas[1][0], Textos(kCabecera.begin() + 1, kCabecera.end()));
  Cerca(Numeros(tablas[1], 0), ref::MediaTotal, 1e-14, "media total");
  EXPECT_EQ(tablas[2][0], cabecera);
  EXPECT_EQ(tablas[2][3][0], "Cvirginica");
  Cerca(Numeros(tablas[2]), ref::MediasPorGrupo, 1e-14, "medias por grupo");
}

// Every matrix with every computation: the titles and subtitles in the Part's order, the
// numbers as R's eigen(), MASS::ginv(), the trace and det().
TEST_F(CorridaDescriptiva, MatricesYSusCalculosComoR) {
  opciones.matrices.fill(true);
  opciones.vectoresMediosPorGrupo = false;
  opciones.autovalores = opciones.autovectores = opciones.raiz = opciones.inversa = true;
  opciones.traza = opciones.determinante = true;
  ASSERT_TRUE(Correr());
  const Textos estructura = Estructura();
  const auto tablas = prueba::TablasDe(*op.Resultado);
  ASSERT_EQ(tablas.size(), 1u + 12u * 6u);
  ASSERT_EQ(estructura.size(), 4u + 12u * 18u);
  for (std::size_t k = 0; k < 12; ++k) {
    const Referencia& r = Referencias()[k];
    const std::string t = r.titulo;
    const Textos esperada = {"H1 " + t,
                             "T",
                             "H2 ",
                             "H2 " + t + ":Autovalores",
                             "T",
                             "H2 ",
                             "H2 " + t + ":Autovectores",
                             "T",
                             "H2 ",
                             "H1 " + t + ":Raíz cuadrada",
                             "T",
                             "H2 ",
                             "H1 " + t + ":G-Inversa",
                             "T",
                             "H2 ",
                             "H2 " + t,
                             "T",
                             "H2 "};
    const auto desde = static_cast<std::ptrdiff_t>(4 + k * 18);
    EXPECT_EQ(Textos(estructura.begin() + desde, estructura.begin() + desde + 18), esperada)
        << r.nombre;
    const std::size_t i = 1 + k * 6;
    EXPECT_EQ(tablas[i][0], kCabecera) << r.nombre;
    EXPECT_EQ(tablas[i][4][0], "CPetal.Width") << r.nombre;
    Cerca(Numeros(tablas[i]), r.matriz, 1e-12, std::string(r.nombre) + " matriz");
    // Orden, Autovalor, % de la suma.
    EXPECT_EQ(tablas[i + 1][0], (Textos{"COrden", "CAutovalor", "C% de la suma"}));
    EXPECT_EQ(tablas[i + 1][4][0], "I4");
    double suma = 0;
    for (double v : r.valores) suma += v;
    std::vector<double> valores;
    for (double v : r.valores) {
      valores.push_back(v);
      valores.push_back(100 * v / suma);
    }
    Cerca(Numeros(tablas[i + 1]), valores, 1e-10, std::string(r.nombre) + " autovalores");
    EXPECT_EQ(tablas[i + 2][0], (Textos{"C", "C1", "C2", "C3", "C4"}));
    EXPECT_EQ(tablas[i + 2][2][0], "I2");
    const int v = r.vectoresDefinidos;
    Cerca(ColumnasConSignoDeR(Numeros(tablas[i + 2]), r.vectores, v), Primeras(r.vectores, v), 1e-9,
          std::string(r.nombre) + " autovectores");
    Cerca(ColumnasConSignoDeR(Numeros(tablas[i + 3]), r.raiz, v), Primeras(r.raiz, v), 1e-9,
          std::string(r.nombre) + " raiz");
    EXPECT_EQ(tablas[i + 4][0], (Textos{"C", "C1", "C2", "C3", "C4"}));
    Cerca(Numeros(tablas[i + 4]), r.inversa, 1e-8, std::string(r.nombre) + " G-inversa");
    EXPECT_EQ(tablas[i + 5][0], (Textos{"CTraza", "CDeterminante"}));
    Cerca(Numeros(tablas[i + 5], 0), {r.traza, r.determinante}, 1e-10,
          std::string(r.nombre) + " traza");
  }
}

// The spectral reconstruction of order p gives the matrix back; with the intermediate steps
// every order is written, without them only the last; "Traza" alone has one column.
TEST_F(CorridaDescriptiva, ReconstruccionEspectralYTrazaSola) {
  opciones.matrices.fill(false);
  opciones.matrices[8] = true;  // RT
  opciones.vectoresMediosPorGrupo = false;
  opciones.espectral = true;
  opciones.traza = true;
  opciones.ordenEspectral = 4;
  const std::string t = "Matriz de correlación total";
  for (bool pasos : {true, false}) {
    opciones.pasosIntermedios = pasos;
    ASSERT_TRUE(Correr());
    Textos esperada = {
        "H1 " + t, "T", "H2 ", "H2 " + t, "T", "H2 ", "H2 " + t + ":Descomposición espectral",
        "H2 "};
    for (int orden = pasos ? 1 : 4; orden <= 4; ++orden)
      for (const std::string& b : {"H2 Reconstrucción de orden" + std::to_string(orden) + "/4",
                                   std::string("T"), std::string("H2 ")})
        esperada.push_back(b);
    const Textos estructura = Estructura();
    EXPECT_EQ(Textos(estructura.begin() + 4, estructura.end()), esperada) << pasos;
    const auto tablas = prueba::TablasDe(*op.Resultado);
    EXPECT_EQ(tablas[2], (Filas{{"CTraza"}, {"R4"}}));
    EXPECT_EQ(tablas.back()[0], kCabecera);
    EXPECT_EQ(tablas.back()[1][0], "CSepal.Length");
    Cerca(Numeros(tablas.back()), ref::RT, 1e-12, "reconstruida");
  }
  // Of order 1: lambda_1 v_1 v_1'.
  opciones.ordenEspectral = 1;
  ASSERT_TRUE(Correr());
  const auto tablas = prueba::TablasDe(*op.Resultado);
  std::vector<double> primera;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      primera.push_back(ref::RTAutovalores[0] *
                        ref::RTAutovectores[static_cast<std::size_t>(i * 4)] *
                        ref::RTAutovectores[static_cast<std::size_t>(j * 4)]);
  Cerca(Numeros(tablas.back()), primera, 1e-12, "orden 1");
  EXPECT_EQ(Estructura()[Estructura().size() - 3], "H2 Reconstrucción de orden1/4");
}

// The decomposition of the data matrix: svd(x)$d with its shares, U and V from the largest
// value down, and the data given back by the reconstruction of order p.
TEST_F(CorridaDescriptiva, DescomposicionDeLosDatos) {
  opciones.matrices.fill(false);
  opciones.vectoresMediosPorGrupo = false;
  opciones.svd = true;
  opciones.ordenDatos = 4;
  ASSERT_TRUE(Correr());
  const Textos estructura = Estructura();
  EXPECT_EQ(Textos(estructura.begin() + 4, estructura.end()),
            (Textos{"H1 Descomposición en valor singular de la matriz de datos",
                    "H2 Autovalores (W) de la descomposición por valor singular de Y (Y=UWV)", "T",
                    "H2 ", "H2 Matriz U de la descomposición por valor singular de Y (Y=UWV)", "T",
                    "H2 ", "H2 Matriz V de la descomposición por valor singular de Y (Y=UWV)", "T",
                    "H2 ", "H2 Reconstrucción de la matriz original de datos", "H2 ",
                    "H2 Reconstrucción de orden4/4", "T", "H2 "}));
  const auto tablas = prueba::TablasDe(*op.Resultado);
  ASSERT_EQ(tablas.size(), 5u);
  double suma = 0;
  for (double d : ref::ValoresSingulares) suma += d;
  std::vector<double> valores;
  for (double d : ref::ValoresSingulares) {
    valores.push_back(d);
    valores.push_back(100 * d / suma);
  }
  Cerca(Numeros(tablas[1]), valores, 1e-12, "valores singulares");
  EXPECT_EQ(tablas[2].size(), 151u);
  EXPECT_EQ(tablas[2][0], (Textos{"C", "C1", "C2", "C3", "C4"}));
  EXPECT_EQ(tablas[2][150][0], "I150");
  EXPECT_EQ(tablas[3].size(), 5u);
  // U W V' is the data: each V column has unit length and the first one the largest value.
  const std::vector<double> v = Numeros(tablas[3]);
  for (int k = 0; k < 4; ++k) {
    double norma = 0;
    for (int i = 0; i < 4; ++i)
      norma += v[static_cast<std::size_t>(i * 4 + k)] * v[static_cast<std::size_t>(i * 4 + k)];
    EXPECT_NEAR(norma, 1, 1e-12);
  }
  Textos cabecera = kCabecera;
  cabecera[0] = "CCaso";
  EXPECT_EQ(tablas[4][0], cabecera);
  EXPECT_EQ(tablas[4][150][0], "I150");
  Cerca(Numeros(tablas[4]), ref::Iris, 1e-12, "datos reconstruidos");

  opciones.ordenDatos = 1;
  ASSERT_TRUE(Correr());
  EXPECT_EQ(Estructura()[Estructura().size() - 3], "H2 Reconstrucción de orden1/4");
}

// Without classification variables every record is in one group: the counts table has an
// empty first header cell, one empty row and the total.
TEST_F(CorridaDescriptiva, SinClasificacion) {
  s.roles = {{TCajaDeRol::Y, kMedidas}};
  opciones.matrices.fill(false);
  opciones.matrices[5] = true;  // CovTN1
  opciones.vectoresMediosPorGrupo = false;
  ASSERT_TRUE(Correr());
  const auto tablas = prueba::TablasDe(*op.Resultado);
  ASSERT_EQ(tablas.size(), 2u);
  EXPECT_EQ(tablas[0], (Filas{kCabecera, {"<EMPTR>"}, {"CTotal", "I150", "I150", "I150", "I150"}}));
  Cerca(Numeros(tablas[1]), ref::CovTN1, 1e-12, "CovTN1");
}

// A partition whose records hold no value: its key and the warning, and the next partition
// is still analysed. One record per group leaves no within-group degrees of freedom: the run
// fails with the engine's message and writes nothing of the partition.
TEST_F(CorridaDescriptiva, ParticionSinDatosYSinGradosDeLibertad) {
  Textos lote(150, "a");
  for (int i = 0; i < 50; ++i) {
    lote[static_cast<std::size_t>(i)] = "b";
    for (int j = 1; j <= 4; ++j) tabla->grabarceldadirecta(Row{i + 1}, Col{j}, "");
  }
  Columna(6, "Lote", tdCategoria, lote);
  s.roles = {{TCajaDeRol::Y, kMedidas}, {TCajaDeRol::X, {"Species"}}, {TCajaDeRol::By, {"Lote"}}};
  opciones.matrices.fill(false);
  opciones.vectoresMediosPorGrupo = false;
  ASSERT_TRUE(Correr());
  EXPECT_TRUE(ui.ui.mensajes.empty());
  const Textos estructura = Estructura();
  const Textos esperada = {
      "H2 ", "H1 Lote = a", "H1 Número de observaciones por variable",      "T",
      "H2 ", "H1 Lote = b", "W1 No hay datos para el conjunto seleccionado"};
  ASSERT_GE(estructura.size(), esperada.size());
  EXPECT_EQ(
      Textos(estructura.end() - static_cast<std::ptrdiff_t>(esperada.size()), estructura.end()),
      esperada);

  std::vector<double> caso;
  for (int i = 1; i <= 150; ++i) caso.push_back(i);
  Columna(6, "Caso", tdEntero, prueba::Celdas(caso));
  s.roles = {{TCajaDeRol::Y, kMedidas}, {TCajaDeRol::X, {"Caso"}}};
  EXPECT_FALSE(Correr());
  ASSERT_FALSE(ui.ui.mensajes.empty());
  EXPECT_EQ(ui.ui.mensajes.back().texto,
            "No hay grados de libertad suficientes para la estimación");
  EXPECT_TRUE(prueba::TablasDe(*op.Resultado).empty());
}

}  // namespace multivariate_descriptives_run_test
}  // namespace corvana

// Linear discriminant analysis through the analysis frame against MASS::lda on iris (the
// eigenvalues, coefficients under the sign rule, scores, centroids, predict()'s classes with
// equal priors), Box's M written out in R, aov's univariate tests and the between-group and
// pooled matrices; records outside the groups or missing a value; a singular group matrix; two
// groups and one variable; the order of the texts with and without partitions; and the stops.
#include "stats/multivariate/linear_discriminant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "tests/stats/inference/test_run_fixture.h"
#include "tests/stats/multivariate/linear_discriminant_reference.h"

namespace corvana {
namespace linear_discriminant_test {

namespace ref = prueba::referencia_discriminante;
using prueba::Celdas;
using prueba::Filas;
using prueba::Numero;
using prueba::Textos;

const Textos kVariables{"SL", "SW", "PL", "PW"};
const Textos kEspecies{"setosa", "versicolor", "virginica"};

// Within a relative 1e-10 of R's value (absolute near 0).
void Cerca(double x, double r, const std::string& donde) {
  EXPECT_NEAR(x, r, 1e-10 * std::max(1e-2, std::abs(r))) << donde;
}

// The headings of the document (titles and subtitles), in order.
Textos Encabezados(const TResultado& r) {
  Textos t;
  const Textos& l = r.Lineas();
  for (std::size_t i = 0; i + 1 < l.size(); ++i)
    if (l[i] == "<H1>" || l[i] == "<H2>") t.push_back(l[i + 1]);
  return t;
}

// The table that follows the last title with that text; none fails the test.
Filas TablaTitulada(const TResultado& r, const std::string& titulo) {
  const Textos& l = r.Lineas();
  std::size_t desde = l.size();
  for (std::size_t i = 0; i + 1 < l.size(); ++i)
    if (l[i] == "<H1>" && l[i + 1] == titulo) desde = i;
  EXPECT_LT(desde, l.size()) << titulo;
  if (desde == l.size()) return {};
  TResultado parte;
  parte.Clear();
  for (std::size_t i = desde + 3; i < l.size(); ++i) {
    parte.Add(l[i]);
    if (l[i] == "</TBL>") break;
  }
  const std::vector<Filas> tablas = prueba::TablasDe(parte);
  return tablas.empty() ? Filas{} : tablas.front();
}

// The numbers of a table's cells from column `desde` on, row by row after the header.
std::vector<double> Numeros(const Filas& t, std::size_t desde, std::size_t filaDesde = 1) {
  std::vector<double> v;
  for (std::size_t i = filaDesde; i < t.size(); ++i)
    for (std::size_t j = desde; j < t[i].size(); ++j) v.push_back(Numero(t[i][j]));
  return v;
}

void CercaTodos(const std::vector<double>& x, const std::vector<double>& r,
                const std::string& donde) {
  ASSERT_EQ(x.size(), r.size()) << donde;
  for (std::size_t i = 0; i < x.size(); ++i) Cerca(x[i], r[i], donde + " " + std::to_string(i));
}

// Column c (0-based) of a row-major reference with `columnas` columns.
std::vector<double> ColumnaDe(const std::vector<double>& v, int columnas, int c) {
  std::vector<double> r;
  for (std::size_t i = static_cast<std::size_t>(c); i < v.size();
       i += static_cast<std::size_t>(columnas))
    r.push_back(v[i]);
  return r;
}

class CorridaDiscriminante : public prueba::CorridaDePrueba {
 protected:
  CorridaDiscriminante() : prueba::CorridaDePrueba(160) {
    op.SetXlabel("Criterios de agrupamiento");
    algoritmo = [this](TOperGen& o) {
      TDiscriminanteLineal::IdentificarGrupos(o);
      d = std::make_unique<TDiscriminanteLineal>(o);
      d->execute(opciones);
    };
  }

  // iris in columns 1 to 5 (the species last), with the extra records after it.
  void Iris(const std::vector<std::vector<double>>& extra = {}, const Textos& especiesExtra = {},
            const std::vector<double>& datos = ref::Iris) {
    for (int v = 0; v < 4; ++v) {
      std::vector<double> x = ColumnaDe(datos, 4, v);
      for (const std::vector<double>& fila : extra) x.push_back(fila[static_cast<std::size_t>(v)]);
      Columna(v + 1, kVariables[static_cast<std::size_t>(v)], tdReal, Celdas(x));
    }
    Textos especies;
    for (int e : ref::IrisEspecie) especies.push_back(kEspecies[static_cast<std::size_t>(e - 1)]);
    especies.insert(especies.end(), especiesExtra.begin(), especiesExtra.end());
    Columna(5, "Especie", tdCategoria, especies);
  }
  void Roles(const Textos& y = kVariables) {
    s.roles = {{TCajaDeRol::Y, y}, {TCajaDeRol::X, {"Especie"}}};
  }

  TOpcionesDiscriminanteLineal opciones;
  std::unique_ptr<TDiscriminanteLineal> d;
};

// One case of MASS::lda: its reference values.
struct Referencia {
  std::vector<double> mu, O, constante, Q, scores, centroides;
  std::vector<int> clases, confusion;
};

// The eigenvalue, coefficient and centroid tables and what the run leaves, against R.
void CompararConR(const TResultado& r, const TDiscriminanteLineal& d, const Referencia& ref,
                  const Textos& grupos, const std::vector<int>& filas) {
  const int p = d.p, f = d.f;
  double suma = 0;
  for (double x : ref.mu) suma += x;
  Filas t = TablaTitulada(r, "Autovalores de Inv(E)H");
  ASSERT_EQ(t.size(), static_cast<std::size_t>(f) + 1);
  EXPECT_EQ(t[0], (Textos{"CAutovalores", "C%", "C% acumulado"}));
  double acumulado = 0;
  for (int j = 1; j <= f; ++j) {
    const double mu = ref.mu[static_cast<std::size_t>(j - 1)];
    acumulado += mu;
    Cerca(Numero(t[static_cast<std::size_t>(j)][0]), mu, "mu");
    Cerca(Numero(t[static_cast<std::size_t>(j)][1]), 100 * mu / suma, "%");
    Cerca(Numero(t[static_cast<std::size_t>(j)][2]), 100 * acumulado / suma, "% acumulado");
  }
  Textos encabezado{"C"};
  for (int j = 1; j <= f; ++j) encabezado.push_back("C" + std::to_string(j));
  t = TablaTitulada(r, "Funciones discriminantes canónicas");
  ASSERT_EQ(t.size(), static_cast<std::size_t>(p) + 2);
  EXPECT_EQ(t[0], encabezado);
  EXPECT_EQ(t[1][0], "CConstante");
  CercaTodos(
      Numeros(t, 1, 1),
      [&] {
        std::vector<double> v = ref.constante;
        v.insert(v.end(), ref.O.begin(), ref.O.end());
        return v;
      }(),
      "O");
  t = TablaTitulada(r, "Funciones discriminantes - datos estandarizados con las varianzas comunes");
  EXPECT_EQ(t[0], encabezado);
  CercaTodos(Numeros(t, 1), ref.Q, "Q");
  // Unit pooled within-group variance: O'(W/nuW)O = I.
  for (int i = 1; i <= f; ++i)
    for (int j = 1; j <= f; ++j) {
      long double s = 0;
      for (int u = 1; u <= p; ++u)
        for (int v = 1; v <= p; ++v)
          s += d.O.Getvalue(u, i) * d.W.Getvalue(u, v) / d.nuW * d.O.Getvalue(v, j);
      EXPECT_NEAR(static_cast<double>(s), i == j ? 1 : 0, 1e-12);
    }
  t = TablaTitulada(r, "Centroides en el espacio discriminante");
  Textos ejes{"CGrupo"};
  for (int j = 1; j <= f; ++j) ejes.push_back("CEje " + std::to_string(j));
  EXPECT_EQ(t[0], ejes);
  ASSERT_EQ(t.size(), grupos.size() + 1);
  for (std::size_t g = 0; g < grupos.size(); ++g) EXPECT_EQ(t[g + 1][0], "C" + grupos[g]);
  CercaTodos(Numeros(t, 1), ref.centroides, "centroides");
  // Scores and classes of the given records (1-based in the partition) against R's rows.
  for (std::size_t k = 0; k < filas.size(); ++k) {
    for (int j = 1; j <= f; ++j)
      Cerca(d.scores.Getvalue(filas[k], j), ref.scores[k * static_cast<std::size_t>(f) + j - 1],
            "score " + std::to_string(filas[k]));
    EXPECT_EQ(d.asignado[static_cast<std::size_t>(filas[k])], ref.clases[k]) << filas[k];
  }
}

// Box's test and the univariate analyses of variance against R. The p-values are 1 less the
// distribution function, as every test of the program has them: R's tiny ones read as 0, and
// the distribution functions hold about 1e-9 absolute.
void CompararBoxYAnavas(const TResultado& r, const Textos& variables, int G, int N,
                        const std::vector<double>& box, const std::vector<double>& anava) {
  const auto pValor = [](const std::string& celda, double esperado, const std::string& donde) {
    EXPECT_EQ(celda[0], 'P') << donde;
    EXPECT_NEAR(Numero(celda), esperado, 1e-9) << donde;
  };
  Filas t = TablaTitulada(r, "Prueba de Homogeneidad de Matrices de Covarianzas");
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0], (Textos{"CGrupos", "CN", "CEstadístico", "Cgl", "Cp-valor"}));
  EXPECT_EQ((Textos{t[1][0], t[1][1], t[1][3]}),
            (Textos{"I" + std::to_string(G), "I" + std::to_string(N),
                    "I" + std::to_string(static_cast<int>(box[1]))}));
  Cerca(Numero(t[1][2]), box[0], "chi");
  pValor(t[1][4], box[2], "Box");

  t = TablaTitulada(r, "Análisis de la varianza univariados");
  ASSERT_EQ(t.size(), variables.size() + 1);
  EXPECT_EQ(t[0], (Textos{"CVariable", "CSC Trat", "Cgl Grupo", "CCM Grupo", "CCM Error",
                          "Cgl Error", "CF", "Cp-valor"}));
  for (std::size_t v = 0; v < variables.size(); ++v) {
    const Textos& fila = t[v + 1];
    EXPECT_EQ(
        (Textos{fila[0], fila[2], fila[5]}),
        (Textos{"C" + variables[v], "I" + std::to_string(G - 1), "I" + std::to_string(N - G)}));
    const auto a = [&](std::size_t k) { return anava[5 * v + k]; };
    Cerca(Numero(fila[1]), a(0), "SC");
    Cerca(Numero(fila[3]), a(1), "CM Grupo");
    Cerca(Numero(fila[4]), a(2), "CM Error");
    Cerca(Numero(fila[6]), a(3), "F");
    pValor(fila[7], a(4), variables[v]);
  }
}

std::vector<int> Primeras(int n, int desde = 1) {
  std::vector<int> v;
  for (int i = 0; i < n; ++i) v.push_back(desde + i);
  return v;
}

Filas Confusion(const Textos& grupos, const std::vector<int>& c, const std::string& error) {
  const std::size_t G = grupos.size();
  Filas t{{"CGrupo"}};
  for (const std::string& g : grupos) t[0].push_back("C" + g);
  t[0].insert(t[0].end(), {"CTotal", "CError(%)"});
  std::vector<int> columnas(G, 0);
  int total = 0;
  for (std::size_t i = 0; i < G; ++i) {
    Textos fila{"C" + grupos[i]};
    int n = 0;
    for (std::size_t j = 0; j < G; ++j) {
      fila.push_back("I" + std::to_string(c[i * G + j]));
      n += c[i * G + j];
      columnas[j] += c[i * G + j];
    }
    total += n;
    fila.push_back("I" + std::to_string(n));
    fila.push_back("R" + Celdas({100.0 * (n - c[i * G + i]) / n})[0]);
    t.push_back(fila);
  }
  Textos ultima{"CTotal"};
  for (int n : columnas) ultima.push_back("I" + std::to_string(n));
  ultima.push_back("I" + std::to_string(total));
  ultima.push_back("R" + error);
  t.push_back(ultima);
  return t;
}

TEST_F(CorridaDiscriminante, IrisAgainstMASS) {
  Iris();
  Roles();
  opciones = {true, true, true, true, true, true, true, 2};
  ASSERT_TRUE(Correr());
  const TResultado& r = *op.Resultado;
  ASSERT_EQ(d->f, 2);
  CompararConR(r, *d,
               {ref::IrisMu, ref::IrisO, ref::IrisConstante, ref::IrisQ, ref::IrisScores,
                ref::IrisCentroides, ref::IrisClases, ref::IrisConfusion},
               kEspecies, Primeras(150));
  // The percentages are over all four eigenvalues, two of them 0.
  CercaTodos({d->mu.Getvalue(3), d->mu.Getvalue(4)}, {0, 0}, "mu 3 y 4");

  CompararBoxYAnavas(r, kVariables, 3, 150, {ref::IrisBoxChi, ref::IrisBoxGl, ref::IrisBoxP},
                     ref::IrisAnava);

  // The optional matrices, each with the variables' labels on both sides.
  const std::pair<const char*, const std::vector<double>*> matrices[] = {
      {"Matriz de covarianzas entre grupos", &ref::IrisCovEntre},
      {"Matriz de suma de cuadrados entre grupos", &ref::IrisSCEntre},
      {"Matriz de covarianzas residual (común)", &ref::IrisCovComun},
      {"Matriz de correlación parcial", &ref::IrisCorParcial},
      {"Matriz de suma de cuadrados residual (común)", &ref::IrisSCComun}};
  for (const auto& [titulo, valores] : matrices) {
    const Filas t = TablaTitulada(r, titulo);
    ASSERT_EQ(t.size(), 5u) << titulo;
    EXPECT_EQ(t[0], (Textos{"C", "CSL", "CSW", "CPL", "CPW"})) << titulo;
    for (std::size_t v = 0; v < 4; ++v) EXPECT_EQ(t[v + 1][0], "C" + kVariables[v]) << titulo;
    CercaTodos(Numeros(t, 1), *valores, titulo);
  }

  EXPECT_EQ(TablaTitulada(r, "Tabla de clasificación cruzada (tasa de error aparente)"),
            Confusion(kEspecies, ref::IrisConfusion, "2"));
}

// Every text in the Part's order: the optional matrices before the analysis' subtitles, the
// variable lists, then the tables; unchecked boxes leave theirs out.
TEST_F(CorridaDiscriminante, TheTextsInTheirOrder) {
  Iris();
  Roles();
  const Textos tablas{"Prueba de Homogeneidad de Matrices de Covarianzas", "Autovalores de Inv(E)H",
                      "Funciones discriminantes canónicas",
                      "Funciones discriminantes - datos estandarizados con las varianzas comunes",
                      "Centroides en el espacio discriminante"};
  const Textos subtitulos{"Análisis discriminante lineal", "", "Casos leidos 150", "", "Variables",
                          "Variables de clasificación",    ""};
  opciones = {true, true, true, true, true, true, true, 2};
  ASSERT_TRUE(Correr());
  Textos esperados{"Matriz de covarianzas entre grupos", "Matriz de suma de cuadrados entre grupos",
                   "Matriz de covarianzas residual (común)", "Matriz de correlación parcial",
                   "Matriz de suma de cuadrados residual (común)"};
  esperados.insert(esperados.end(), subtitulos.begin(), subtitulos.end());
  esperados.push_back("Análisis de la varianza univariados");
  esperados.insert(esperados.end(), tablas.begin(), tablas.end());
  esperados.push_back("Tabla de clasificación cruzada (tasa de error aparente)");
  Textos vistos = Encabezados(*op.Resultado);
  ASSERT_GE(vistos.size(), esperados.size());
  EXPECT_EQ(Textos(vistos.end() - static_cast<std::ptrdiff_t>(esperados.size()), vistos.end()),
            esperados);

  opciones = {};
  opciones.cbMClasificacion = false;
  ASSERT_TRUE(Correr());
  esperados = subtitulos;
  esperados.insert(esperados.end(), tablas.begin(), tablas.end());
  vistos = Encabezados(*op.Resultado);
  ASSERT_GE(vistos.size(), esperados.size());
  EXPECT_EQ(Textos(vistos.end() - static_cast<std::ptrdiff_t>(esperados.size()), vistos.end()),
            esperados);
  // The variable lists name the variables by their labels.
  EXPECT_EQ(TablaTitulada(*op.Resultado, "Variables de clasificación"),
            (Filas{{"C"}, {"CEspecie"}}));
}

// Each partition opens with an empty subtitle and its heading, then its own analysis.
TEST_F(CorridaDiscriminante, EachPartitionHasItsHeadingAndItsTables) {
  Iris();
  Textos lotes;
  for (int i = 1; i <= 150; ++i) lotes.push_back(i % 2 == 0 ? "par" : "impar");
  Columna(6, "Lote", tdCategoria, lotes);
  tabla->GrabarCategorias(6, {"impar", "par"});
  s.roles = {{TCajaDeRol::Y, kVariables}, {TCajaDeRol::X, {"Especie"}}, {TCajaDeRol::By, {"Lote"}}};
  opciones.cbMClasificacion = false;
  ASSERT_TRUE(Correr());
  const Textos vistos = Encabezados(*op.Resultado);
  for (const std::string clave : {"impar", "par"}) {
    const Textos abre{"", "Lote = " + clave, "Análisis discriminante lineal", "",
                      "Casos leidos 75"};
    EXPECT_NE(std::search(vistos.begin(), vistos.end(), abre.begin(), abre.end()), vistos.end())
        << clave;
  }
  EXPECT_EQ(std::count(vistos.begin(), vistos.end(), "Autovalores de Inv(E)H"), 2);
}

// Three records without a species are scored and classified but not tallied, as R's predict
// classifies them; two with a missing value get neither and leave N and the fit as they were.
TEST_F(CorridaDiscriminante, RecordsOutsideTheGroupsOrMissingAValue) {
  const double X = std::nan("");
  std::vector<std::vector<double>> extra;
  for (int k = 0; k < 3; ++k)
    extra.push_back(
        std::vector<double>(ref::Fuera.begin() + 4 * k, ref::Fuera.begin() + 4 * k + 4));
  extra.push_back({5.0, X, 1.4, 0.2});
  extra.push_back({6.0, 3.0, 4.5, X});
  Iris(extra, {"", "", "", "setosa", "virginica"});
  Roles();
  ASSERT_TRUE(Correr());
  const TResultado& r = *op.Resultado;
  EXPECT_EQ(d->Nr, 155);
  EXPECT_EQ(d->N, 150);
  CompararConR(r, *d,
               {ref::IrisMu, ref::IrisO, ref::IrisConstante, ref::IrisQ, ref::FueraScores,
                ref::IrisCentroides, ref::FueraClases, ref::IrisConfusion},
               kEspecies, {151, 152, 153});
  for (int w : {154, 155}) {
    EXPECT_FALSE(EsValido(d->scores.Getvalue(w, 1))) << w;
    EXPECT_FALSE(EsValido(d->scores.Getvalue(w, 2))) << w;
    EXPECT_EQ(d->asignado[static_cast<std::size_t>(w)], 0) << w;
  }
  const Textos h = Encabezados(r);
  EXPECT_NE(std::find(h.begin(), h.end(), "Casos leidos 155"), h.end());
  EXPECT_EQ(TablaTitulada(r, "Prueba de Homogeneidad de Matrices de Covarianzas")[1][1], "I150");
  EXPECT_EQ(TablaTitulada(r, "Tabla de clasificación cruzada (tasa de error aparente)"),
            Confusion(kEspecies, ref::IrisConfusion, "2"));
}

// Setosa's petal width made constant: its SSCP matrix has determinant 0, so the group table
// replaces Box's test, with an empty ln(Det) cell; the analysis goes on.
TEST_F(CorridaDiscriminante, ASingularGroupMatrixReplacesBoxsTest) {
  std::vector<double> datos = ref::Iris;
  for (std::size_t i = 0; i < 50; ++i) datos[4 * i + 3] = 0.2;
  Iris({}, {}, datos);
  Roles();
  ASSERT_TRUE(Correr());
  const TResultado& r = *op.Resultado;
  const Textos h = Encabezados(r);
  EXPECT_EQ(std::find(h.begin(), h.end(), "Prueba de Homogeneidad de Matrices de Covarianzas"),
            h.end());
  const Filas t = TablaTitulada(r, "Alguna matriz de covarianzas dentro es singular");
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0], (Textos{"CGrupo", "Cn", "CRango", "Cln(Det)"}));
  EXPECT_EQ(t[1], (Textos{"Csetosa", "I50", "I" + std::to_string(ref::SingularRango[0]), "C"}));
  for (std::size_t g = 1; g < 3; ++g) {
    EXPECT_EQ((Textos{t[g + 1][0], t[g + 1][1], t[g + 1][2]}),
              (Textos{"C" + kEspecies[g], "I50", "I" + std::to_string(ref::SingularRango[g])}));
    Cerca(Numero(t[g + 1][3]), ref::SingularLnDet[g - 1], "ln det");
  }
  CompararConR(
      r, *d,
      {ref::SingularMu, ref::SingularO, ref::SingularConstante, ref::SingularQ, ref::SingularScores,
       ref::SingularCentroides, ref::SingularClases, ref::SingularConfusion},
      kEspecies, Primeras(150));
}

// Two groups and one variable each give one function: one eigenvalue row at 100 %, one
// coefficient column whatever the spinner says. Of two groups' function the largest
// coefficient is positive already and stays so (iris's first is flipped). Box's test and the
// univariate tests of two groups' sepals have p-values far from 0.
TEST_F(CorridaDiscriminante, TwoGroupsOrOneVariableGiveOneFunction) {
  std::vector<double> dos(ref::Iris.begin() + 200, ref::Iris.end());
  Textos especies;
  for (std::size_t i = 50; i < 150; ++i)
    especies.push_back(kEspecies[static_cast<std::size_t>(ref::IrisEspecie[i] - 1)]);
  for (int v = 0; v < 4; ++v)
    Columna(v + 1, kVariables[static_cast<std::size_t>(v)], tdReal, Celdas(ColumnaDe(dos, 4, v)));
  Columna(5, "Especie", tdCategoria, especies);
  Roles();
  opciones.funciones = 2;
  ASSERT_TRUE(Correr());
  EXPECT_EQ(d->f, 1);
  EXPECT_EQ(d->a, 1);
  const Textos versicolorYVirginica{"versicolor", "virginica"};
  CompararConR(*op.Resultado, *d,
               {ref::DosGruposMu, ref::DosGruposO, ref::DosGruposConstante, ref::DosGruposQ,
                ref::DosGruposScores, ref::DosGruposCentroides, ref::DosGruposClases,
                ref::DosGruposConfusion},
               versicolorYVirginica, Primeras(100));
  Filas t = TablaTitulada(*op.Resultado, "Autovalores de Inv(E)H");
  EXPECT_EQ((Textos{t[1][1], t[1][2]}), (Textos{"R100", "R100"}));
  EXPECT_EQ(TablaTitulada(*op.Resultado, "Tabla de clasificación cruzada (tasa de error aparente)"),
            Confusion(versicolorYVirginica, ref::DosGruposConfusion, "3"));

  // The sepals of the same two: p-values away from 0.
  Roles({"SL", "SW"});
  opciones.cbAnavasUnivariados = true;
  ASSERT_TRUE(Correr());
  CompararBoxYAnavas(*op.Resultado, {"SL", "SW"}, 2, 100,
                     {ref::SepalosBoxChi, ref::SepalosBoxGl, ref::SepalosBoxP}, ref::SepalosAnava);

  Iris();
  Roles({"SL"});
  ASSERT_TRUE(Correr());
  EXPECT_EQ(d->f, 1);
  CompararConR(*op.Resultado, *d,
               {ref::UnaVariableMu, ref::UnaVariableO, ref::UnaVariableConstante, ref::UnaVariableQ,
                ref::UnaVariableScores, ref::UnaVariableCentroides, ref::UnaVariableClases,
                ref::UnaVariableConfusion},
               kEspecies, Primeras(150));
  t = TablaTitulada(*op.Resultado, "Autovalores de Inv(E)H");
  EXPECT_EQ((Textos{t[1][1], t[1][2]}), (Textos{"R100", "R100"}));
}

// A variable constant in every record: its partial correlations are written as 0, every group
// matrix is singular (all ln(Det) cells empty), and the analysis of the others goes on.
TEST_F(CorridaDiscriminante, AConstantVariableHasZeroPartialCorrelations) {
  Iris();
  Columna(6, "C", tdReal, Textos(150, "1"));
  Roles({"SL", "SW", "PL", "PW", "C"});
  opciones.cbMCorParcial = true;
  ASSERT_TRUE(Correr());
  const Filas t = TablaTitulada(*op.Resultado, "Matriz de correlación parcial");
  ASSERT_EQ(t.size(), 6u);
  EXPECT_EQ(t[5], (Textos{"CC", "R0", "R0", "R0", "R0", "R0"}));
  for (std::size_t v = 1; v <= 4; ++v) {
    EXPECT_EQ(t[v][5], "R0") << v;
    Cerca(Numero(t[v][v]), 1, "diagonal");
  }
  const Filas g = TablaTitulada(*op.Resultado, "Alguna matriz de covarianzas dentro es singular");
  ASSERT_EQ(g.size(), 4u);
  for (std::size_t k = 1; k < 4; ++k) EXPECT_EQ(g[k][3], "C") << k;
  CercaTodos({d->mu.Getvalue(1), d->mu.Getvalue(2)}, {ref::IrisMu[0], ref::IrisMu[1]}, "mu");
  for (int w = 1; w <= 150; ++w)
    EXPECT_EQ(d->asignado[static_cast<std::size_t>(w)],
              ref::IrisClases[static_cast<std::size_t>(w - 1)]);
}

// The stops, each shown once as an error box with nothing of the analysis written; a division
// by zero (the univariate F of a variable without within-group variation) ends the run with
// the generic error.
TEST_F(CorridaDiscriminante, TheStopsAndTheirMessages) {
  struct Caso {
    const char* nombre;
    Textos grupo, x, y;
    bool univariados;
    std::string mensaje;
  };
  const std::string pocos = "Algún grupo tiene menos de 2 observaciones";
  const std::string sinGl = "No hay grados de libertad suficientes para la estimación";
  const Caso casos[] = {
      {"a group with one complete record",
       {"a", "a", "b", "b", "b"},
       {"1", "2", "3", "", ""},
       {"1", "3", "2", "5", "4"},
       false,
       pocos},
      {"a group without a complete record",
       {"a", "a", "a", "b", "b"},
       {"1", "2", "3", "4", "5"},
       {"1", "3", "2", "", ""},
       false,
       pocos},
      {"no complete record at all",
       {"a", "a", "b", "b", ""},
       {"", "2", "", "4", "5"},
       {"1", "", "2", "", "6"},
       false,
       pocos},
      {"a single group",
       {"a", "a", "a", "a", ""},
       {"1", "2", "3", "4", "5"},
       {"1", "3", "2", "5", "6"},
       false,
       sinGl},
      {"y constant within the groups",
       {"a", "a", "b", "b", "b"},
       {"1", "2", "3", "4", "6"},
       {"1", "1", "2", "2", "2"},
       true,
       "Ha ocurrido un error inespecífico"},
  };
  for (const Caso& c : casos) {
    Columna(1, "g", tdCategoria, c.grupo);
    Columna(2, "x", tdReal, c.x);
    Columna(3, "y", tdReal, c.y);
    s.roles = {{TCajaDeRol::Y, {"x", "y"}}, {TCajaDeRol::X, {"g"}}};
    opciones = {};
    opciones.cbAnavasUnivariados = c.univariados;
    ui.ui.mensajes.clear();
    EXPECT_FALSE(Correr()) << c.nombre;
    EXPECT_EQ(ui.ui.Textos(), Textos{c.mensaje}) << c.nombre;
    if (c.univariados) continue;  // the division comes after the first tables
    const Textos h = Encabezados(*op.Resultado);
    EXPECT_EQ(std::find(h.begin(), h.end(), "Análisis discriminante lineal"), h.end()) << c.nombre;
  }
}

}  // namespace linear_discriminant_test
}  // namespace corvana

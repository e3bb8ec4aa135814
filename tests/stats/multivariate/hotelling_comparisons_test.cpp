// Hotelling comparisons of mean vectors: iris by species against R's distances, F statistics
// and quantiles (multivariate_linear_model_reference.R), Bonferroni's level with three and
// with two means, an error term's cross products in place of the residual's; the letter
// groups as a table of cases (a mean that differs from none, one that differs from all,
// the order by membership pattern, 27 groups, 256 means); the texts of both forms and the
// decoder of level numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "stats/models/model_terms.h"
#include "stats/multivariate/choice_list.h"
#include "stats/multivariate/hotelling_comparisons.h"
#include "stats/multivariate/multivariate_linear_model.h"
#include "tests/analysis/result_tables.h"
#include "tests/stats/models/method_group_double.h"
#include "tests/stats/models/result_reading.h"
#include "tests/stats/multivariate/multivariate_linear_model_reference.h"
#include "tests/stats/multivariate/multivariate_model_fixture.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace hotelling_comparisons_test {

namespace ref = prueba::referencia_modelo_multivariado;
using prueba::Celdas;
using Textos = std::vector<std::string>;

class ListaSinVentana : public ListaDesplegable {
 public:
  void Llenar(const std::vector<std::string>& textos) override {
    items = textos;
    indice = -1;
  }
  int Count() const override { return static_cast<int>(items.size()); }
  std::string Texto(int i) const override { return items[static_cast<std::size_t>(i)]; }
  int ItemIndex() const override { return indice; }
  void SetItemIndex(int i) override { indice = i; }
  std::vector<std::string> items;
  int indice = -1;
};

// The letters of each row of a list table, blanks dropped; `desde` is the first letter cell.
Textos LetrasDeLaLista(const prueba::FilasDeTabla& t, std::size_t desde) {
  Textos letras;
  for (std::size_t f = 1; f < t.size(); ++f) {
    std::string s;
    for (std::size_t j = desde; j < t[f].size(); ++j)
      for (char ch : t[f][j].substr(1))
        if (ch != ' ') s += ch;
    letras.push_back(s);
  }
  return letras;
}

// iris (its first `filas` records) fitted by species, compared by the method chosen.
class HotellingIris : public prueba::CorridaMultivariada {
 protected:
  void Iris(std::size_t filas = 150) {
    const auto primeras = [filas](const std::vector<double>& v) {
      return Celdas(std::vector<double>(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(filas)));
    };
    Columna(1, "Especie", tdCategoria,
            Textos(ref::IrisEspecie.begin(),
                   ref::IrisEspecie.begin() + static_cast<std::ptrdiff_t>(filas)));
    Columna(2, "SL", tdReal, primeras(ref::IrisSL));
    Columna(3, "SW", tdReal, primeras(ref::IrisSW));
    Columna(4, "PL", tdReal, primeras(ref::IrisPL));
    Columna(5, "PW", tdReal, primeras(ref::IrisPW));
    s.roles = {{TCajaDeRol::Y, {"SL", "SW", "PL", "PW"}}, {TCajaDeRol::X, {"Especie"}}};
  }
  // Fits the lines, compares the means of `termino` and hands over the comparisons.
  void Comparar(const std::vector<std::string>& lineas, const std::string& termino, int metodo,
                const std::function<void(TComparacionesMultiplesMultivariadas&,
                                         TMultivariateLinearModel&)>& ver) {
    Ajustar(lineas, [&](TMultivariateLinearModel& m) {
      prueba::GrupoDeMetodos grupo;
      ListaSinVentana efectos;
      TComparacionesMultiplesMultivariadas c(&grupo, &m, &efectos);
      grupo.indice = metodo;
      c.NombreDelEfecto = termino;
      m.CalcularMediasyVarianzas(termino);
      c.execute();
      ver(c, m);
    });
  }

  prueba::GrupoDeMetodos grupo_;  // a method group that outlives a comparison's own
};

TEST_F(HotellingIris, DistancesAndDecisionsAgainstR) {
  Iris();
  for (int metodo : {mhHotelling, mhHotellingBonferroni}) {
    Comparar({"Especie"}, "Especie", metodo,
             [metodo](TComparacionesMultiplesMultivariadas& c, TMultivariateLinearModel&) {
               ASSERT_EQ(c.GetRows(), 3);
               for (int i = 1; i <= 3; ++i) {
                 EXPECT_EQ(c.Getvalue(i, i), 0);
                 for (int j = 1; j < i; ++j) {
                   const double d2 = ref::IrisD2[static_cast<std::size_t>((j - 1) * 3 + i - 1)];
                   EXPECT_NEAR(c.Getvalue(i, j), d2, 1e-9 * d2);
                   // Every F (105 to 1098) is far above the quantile: all pairs differ.
                   EXPECT_EQ(c.Getvalue(j, i), 1);
                 }
               }
               EXPECT_NEAR(c.Getvalue(2, 1), 89.86419, 1e-5);
               const double q = metodo == mhHotelling ? ref::IrisQF : ref::IrisQFBonferroni;
               EXPECT_NEAR(c.dms, q, 1e-6);
             });
  }
}

// Without a method the distances fill both triangles and no pair is judged.
TEST_F(HotellingIris, NoMethodKeepsDistancesOnly) {
  Iris();
  Comparar({"Especie"}, "Especie", mhNinguna,
           [](TComparacionesMultiplesMultivariadas& c, TMultivariateLinearModel&) {
             EXPECT_NEAR(c.Getvalue(1, 2), ref::IrisD2[1], 1e-9 * ref::IrisD2[1]);
             EXPECT_EQ(c.dms, 0);
           });
}

// Two means: Bonferroni's level is the level itself. qf(0.95, 4, 95) = 2.4674936234496454.
TEST_F(HotellingIris, TwoMeansWithBonferroni) {
  Iris(100);
  Comparar({"Especie"}, "Especie", mhHotellingBonferroni,
           [](TComparacionesMultiplesMultivariadas& c, TMultivariateLinearModel&) {
             ASSERT_EQ(c.GetRows(), 2);
             EXPECT_NEAR(c.dms, 2.4674936234496454, 1e-6);
             EXPECT_EQ(c.Getvalue(1, 2), 1);
           });
}

// Sex tested against the interaction: S is the interaction's cross products over its two
// degrees of freedom, as the run stores them on the term.
TEST_F(HotellingIris, ErrorTermInPlaceOfTheResidual) {
  Columna(1, "Sexo", tdCategoria, ref::EncSexo);
  Columna(2, "Ejercicio", tdCategoria, ref::EncEjercicio);
  Columna(3, "Altura", tdReal, Celdas(ref::EncAltura));
  Columna(4, "Mano", tdReal, Celdas(ref::EncMano));
  s.roles = {{TCajaDeRol::Y, {"Altura", "Mano"}}, {TCajaDeRol::X, {"Sexo", "Ejercicio"}}};
  Ajustar({"Sexo\\Sexo*Ejercicio", "Ejercicio", "Sexo*Ejercicio"},
          [&](TMultivariateLinearModel& m) {
            ASSERT_EQ(m.FEfectos.getterminodeerror(0), "Sexo*Ejercicio");
            TStatMatrix C;
            C.dim(2, 6);
            C.SetToZero();
            C.Setvalue(1, 5, 1);
            C.Setvalue(2, 6, 1);
            TStatMatrix Q;
            int gl = 0;
            m.Hipotesis(C, m.A, m.FBeta, nullptr, m.FInvXprimaX, Q, gl);
            m.FEfectos.setmss(2, Q);
            m.FEfectos.setgradosdelibertad(2, gl);
            prueba::GrupoDeMetodos grupo;
            TComparacionesMultiplesMultivariadas c(&grupo, &m, nullptr);
            grupo.indice = mhHotelling;
            c.NombreDelEfecto = "Sexo";
            m.CalcularMediasyVarianzas("Sexo");
            c.execute();
            EXPECT_NEAR(c.Getvalue(2, 1), ref::EncD2SexoConErrorInteraccion,
                        1e-9 * ref::EncD2SexoConErrorInteraccion);
            op.Resultado->Clear();
            c.show();
            const Textos sub = prueba::BloquesDe(*op.Resultado, "<H2>");
            ASSERT_FALSE(sub.empty());
            EXPECT_EQ(sub.front(), "Error: Matriz de covarianzas gl: 2");
          });
}

// The list form on iris: title, error line, header with the responses' labels (or "BA(j)"
// when A is not the identity), one letter per species, the closing note.
TEST_F(HotellingIris, ListTexts) {
  Iris();
  Comparar(
      {"Especie"}, "Especie", mhHotellingBonferroni,
      [this](TComparacionesMultiplesMultivariadas& c, TMultivariateLinearModel& m) {
        op.Resultado->Clear();
        c.show();
        EXPECT_EQ(prueba::BloquesDe(*op.Resultado, "<H1>"),
                  (Textos{"Prueba de Hotelling con nivel corregido por Bonferroni Alfa=0.05", ""}));
        EXPECT_EQ(prueba::BloquesDe(*op.Resultado, "<H2>"),
                  (Textos{"Error: Matriz de covarianzas común gl: 147",
                          "Medias con una letra común no son significativamente diferentes "
                          "(p > 0.05)"}));
        const prueba::FilasDeTabla t = prueba::FilasDeLaTabla(*op.Resultado);
        ASSERT_EQ(t.size(), 4u);
        EXPECT_EQ(t[0], (Textos{"CEspecie", "CSL", "CSW", "CPL", "CPW", "Cn", "C", "C", "C"}));
        EXPECT_EQ(t[1][5], "I50");
        EXPECT_EQ(LetrasDeLaLista(t, 6).size(), 3u);
        for (const std::string& l : LetrasDeLaLista(t, 6)) EXPECT_EQ(l.size(), 1u);

        TStatMatrix A;
        A.dim(4, 2);
        A.SetToZero();
        A.Setvalue(1, 1, 1);
        A.Setvalue(2, 2, 1);
        A.CopiarEn(m.A);
        c.alfa = 0.1;
        grupo_.indice = mhHotelling;
        c.RgMetodo = &grupo_;
        c.execute();
        op.Resultado->Clear();
        c.show();
        EXPECT_EQ(prueba::BloquesDe(*op.Resultado, "<H1>").front(), "Prueba Hotelling Alfa=0.10");
        const prueba::FilasDeTabla u = prueba::FilasDeLaTabla(*op.Resultado);
        ASSERT_FALSE(u.empty());
        EXPECT_EQ(u[0][1], "CBA(1)");
        EXPECT_EQ(u[0][2], "CBA(2)");
        EXPECT_EQ(u[0][3], "Cn");
      });
}

TEST_F(HotellingIris, MatrixTexts) {
  Iris();
  Comparar({"Especie"}, "Especie", mhHotelling,
           [this](TComparacionesMultiplesMultivariadas& c, TMultivariateLinearModel&) {
             c.Visualizacion = TVisualizacion::tvMatriz;
             op.Resultado->Clear();
             c.show();
             EXPECT_EQ(
                 prueba::BloquesDe(*op.Resultado, "<H1>"),
                 (Textos{"Matriz de D² ", "Comparación de: Especie. Nivel de significación=0.05"}));
             EXPECT_EQ(prueba::BloquesDe(*op.Resultado, "<H2>"),
                       (Textos{"Los * indican diferencias significativas para el nivel elegido"}));
             const prueba::FilasDeTabla t = prueba::FilasDeLaTabla(*op.Resultado);
             ASSERT_EQ(t.size(), 4u);
             EXPECT_EQ(t[0], (Textos{"CEspecie", "C1", "C2", "C3"}));
             EXPECT_EQ(t[1][0], "Csetosa(1)");
             EXPECT_EQ(t[2][0], "Cversicolor(2)");
             EXPECT_EQ(t[1][1], "C");
             EXPECT_EQ(t[1][2], "C*");
             EXPECT_EQ(t[3][1].front(), 'R');
             EXPECT_NEAR(prueba::Numero(t[2][1]), ref::IrisD2[1], 1e-3);
           });
}

// Level numbers to level names: mixed radix over the fields' categories, the last fastest.
TEST_F(HotellingIris, DecoderOfLevelNumbers) {
  Columna(1, "A", tdCategoria, {"a1", "a2", "a1", "a2", "a1", "a2"});
  Columna(2, "B", tdCategoria, {"b1", "b2", "b3", "b1", "b2", "b3"});
  Columna(3, "y", tdReal, {"1", "2", "3", "4", "5", "6"});
  s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::X, {"A", "B"}}};
  algoritmo = [](TOperGen& o) {
    TMultivariateLinearModel m(&o);
    TEfectos campos;
    m.IdentificarCampos("A*B", campos);
    const std::vector<std::pair<int, Textos>> casos = {{1, {"a1", "b1"}},
                                                       {2, {"a1", "b2"}},
                                                       {3, {"a1", "b3"}},
                                                       {4, {"a2", "b1"}},
                                                       {6, {"a2", "b3"}}};
    for (const auto& [k, nombres] : casos) {
      Textos lista;
      F(k, campos, o, lista);
      EXPECT_EQ(lista, nombres) << k;
    }
  };
  ASSERT_TRUE(Correr());
}

// The letter groups on means, sizes and decisions that the test sets.
class Letras : public ::testing::Test {
 protected:
  Letras() {
    op.Resultado = std::make_unique<TResultado>();
    grupo.indice = mhHotelling;
  }
  // k means of one column (or of the rows given), each of 5 records; the pairs that differ.
  Textos Lista(const std::vector<std::vector<double>>& medias,
               const std::vector<std::pair<int, int>>& distintas) {
    const int k = static_cast<int>(medias.size());
    const int columnas = static_cast<int>(medias.front().size());
    c.M.dim(k, columnas);
    modelo.Fn.dim(k);
    c.Tratamiento.clear();
    for (int i = 1; i <= k; ++i) {
      for (int j = 1; j <= columnas; ++j)
        c.M.Setvalue(i, j,
                     medias[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)]);
      modelo.Fn.Setvalue(i, 5);
      c.Tratamiento.push_back("T" + std::to_string(i));
    }
    modelo.A.SetToIdentity(columnas);
    c.dim(k, k);
    c.SetToZero();
    for (const auto& [i, j] : distintas) c.Setvalue(std::min(i, j), std::max(i, j), 1);
    op.Resultado->Clear();
    c.generarpresentacionenlista(TEfectos{});
    tabla = prueba::FilasDeLaTabla(*op.Resultado);
    Textos filas;
    const Textos letras = LetrasDeLaLista(tabla, static_cast<std::size_t>(columnas) + 2);
    for (std::size_t f = 1; f < tabla.size(); ++f)
      filas.push_back(tabla[f][0].substr(1) + ":" + letras[f - 1]);
    return filas;
  }
  static std::vector<std::vector<double>> Una(const std::vector<double>& v) {
    std::vector<std::vector<double>> m;
    for (double x : v) m.push_back({x});
    return m;
  }

  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  TOperGen op;
  TMultivariateLinearModel modelo{&op};
  prueba::GrupoDeMetodos grupo;
  TComparacionesMultiplesMultivariadas c{&grupo, &modelo, nullptr};
  prueba::FilasDeTabla tabla;
};

TEST_F(Letras, GroupsAsATableOfCases) {
  struct Caso {
    const char* nombre;
    std::vector<std::vector<double>> medias;
    std::vector<std::pair<int, int>> distintas;
    Textos filas;  // label and letters, in the list's order
  };
  const std::vector<Caso> casos = {
      {"none differ", Una({3, 1, 2}), {}, {"T2:A", "T3:A", "T1:A"}},
      {"overlapping groups", Una({1, 2, 3, 4}), {{1, 4}}, {"T1:B", "T2:AB", "T3:AB", "T4:A"}},
      {"one differs from all", Una({1, 2, 10}), {{1, 3}, {2, 3}}, {"T1:B", "T2:B", "T3:A"}},
      {"one differs from none", Una({1, 2, 3}), {{2, 3}}, {"T1:AB", "T2:B", "T3:A"}},
      // Two columns: by the pattern of membership, not by the first column's mean.
      {"by membership", {{5, 0}, {1, 0}, {3, 0}}, {{1, 2}}, {"T3:AB", "T1:A", "T2:B"}},
  };
  for (const Caso& caso : casos)
    EXPECT_EQ(Lista(caso.medias, caso.distintas), caso.filas) << caso.nombre;
}

// A chain of 28 means, each like its neighbours only: 27 groups, the last past "Z".
TEST_F(Letras, MoreThan26Groups) {
  std::vector<double> v;
  std::vector<std::pair<int, int>> distintas;
  for (int i = 1; i <= 28; ++i) {
    v.push_back(i);
    for (int j = 1; j + 1 < i; ++j) distintas.emplace_back(j, i);
  }
  const Textos filas = Lista(Una(v), distintas);
  ASSERT_EQ(tabla.front().size(), 3u + 27u);
  std::string todas;
  for (const std::string& f : filas) todas += f.substr(f.find(':') + 1);
  for (char letra = 'A'; letra <= '['; ++letra)
    EXPECT_NE(todas.find(letra), std::string::npos) << letra;
}

// Indices above 255 belong to no group: the 256th mean has no letter.
TEST_F(Letras, MeansAbove255HaveNoLetter) {
  std::vector<double> v;
  for (int i = 1; i <= 256; ++i) v.push_back(i);
  const Textos filas = Lista(Una(v), {});
  ASSERT_EQ(filas.size(), 256u);
  EXPECT_EQ(filas.front(), "T1:A");
  EXPECT_EQ(filas[254], "T255:A");
  EXPECT_EQ(filas.back(), "T256:");
}

TEST(HotellingMetodos, CreationFillsTheMethodGroup) {
  TOperGen op;
  TMultivariateLinearModel modelo(&op);
  prueba::GrupoDeMetodos grupo({"x"});
  ListaSinVentana efectos;
  TComparacionesMultiplesMultivariadas c(&grupo, &modelo, &efectos);
  EXPECT_EQ(grupo.items, (Textos{"Ninguna", "Hotelling", "Hotelling (Bonferroni)"}));
  EXPECT_EQ(c.ComboBoxEfecto, &efectos);
  EXPECT_EQ(c.Metodo, &op);
  EXPECT_EQ(c.alfa, 0.05);
}

}  // namespace hotelling_comparisons_test
}  // namespace corvana

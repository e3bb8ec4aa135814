// The Kaplan-Meier survival table and log-rank test against R's survfit and survdiff (the
// statistic as sum((O - E)^2 / E)): the rules of censoring and codes one case at a time, ties
// across groups, groups without records or without expected deaths, the run's subtitle and
// table through the analysis frame, and the graph of the curves on the headless chart model.
#include "stats/inference/kaplan_meier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "charts/graph_collection.h"
#include "charts/plot_frame.h"
#include "stats/inference/kaplan_meier_run.h"
#include "tests/stats/inference/kaplan_meier_reference.h"
#include "tests/stats/inference/test_run_fixture.h"

namespace corvana {
namespace kaplan_meier_test {

namespace ref = prueba::referencia_kaplan_meier;
using prueba::Filas;
using prueba::Numero;
using prueba::Textos;

// One row of the survival table; case NaN on a starting row.
struct Fila {
  // The position in time order of the last record the row takes in, counted within the group.
  double caso;
  double t;
  // At risk just before the deaths of the step, and the deaths in it.
  int n, d;
  // The survival after the step's deaths and its standard error. A NaN error in an expected row
  // asks for a missing value in the table.
  double s, ee;
  // Counted from 0, as in the program's table. The default lets expected rows of a single group
  // leave it out.
  int grupo = 0;
};

// NaN is unequal even to itself, so expected rows holding it are checked with isnan before any
// comparison of values.
const double NaN = std::nan("");

// Greenwood's standard error S sqrt(sum d / (n (n - d))) over the steps (at risk, deaths) so
// far, as survfit's std.err; NaN once the survival is 0, where survfit leaves it undefined.
double Greenwood(double s, std::initializer_list<std::pair<int, int>> pasos) {
  // For S = 0.75 after one death among 4 the sum is 1 / (4 * 3) = 0.08333, and the error is 0.75 *
  // 0.28868 = 0.2165. Each step needs n > d, as the divisor is 0 otherwise.
  double suma = 0;
  for (const auto& [n, d] : pasos) suma += static_cast<double>(d) / (n * (n - d));
  return s > 0 ? s * std::sqrt(suma) : NaN;
}

// Times and codes in parallel: c must have at least as many elements as t, since Calcular reads
// c[i] for each t[i].
struct Grupo {
  std::vector<double> t, c;
};

// Builds the input matrix and runs the table. LogRankTest is left to the caller, because it is a
// separate call made on the finished object.
TKaplanMeier Calcular(const std::vector<Grupo>& grupos) {
  TKaplanMeier km;
  // Two columns per group and no rows yet: the columns are filled one value at a time because
  // groups differ in length. A group without records keeps its pair of columns, so the groups
  // after it keep their numbers.
  km.datos.dim(0, 2 * static_cast<int>(grupos.size()));
  for (std::size_t g = 0; g < grupos.size(); ++g)
    for (std::size_t i = 0; i < grupos[g].t.size(); ++i) {
      // Rows and columns count from 1. Group g, counted from 0, puts its times in column 2g + 1
      // and its codes in column 2g + 2, so the second group uses columns 3 and 4.
      const int k = static_cast<int>(i) + 1;
      km.datos.GetCol(2 * static_cast<int>(g) + 1).Setvalue(k, grupos[g].t[i]);
      km.datos.GetCol(2 * static_cast<int>(g) + 2).Setvalue(k, grupos[g].c[i]);
    }
  km.execute();
  return km;
}

// Turns the program's table into rows that Comparar can set against expected ones, in the table's
// own order.
std::vector<Fila> FilasDe(const TKaplanMeier& km) {
  std::vector<Fila> filas;
  const TStatMatrix& m = km.TablaActuarial;
  for (int i = 1; i <= m.GetRows(); ++i) {
    const double caso = m.Getvalue(i, TKaplanMeier::kmCaso);
    // A starting row has no valid case, and the program's missing value becomes NaN here so that
    // Comparar and the count of starting rows can use isnan. The standard error is copied as it
    // stands, which is why Comparar tests it with EsValido instead.
    filas.push_back({EsValido(caso) ? caso : std::nan(""), m.Getvalue(i, TKaplanMeier::kmTiempo),
                     static_cast<int>(m.Getvalue(i, TKaplanMeier::kmExpuestos)),
                     static_cast<int>(m.Getvalue(i, TKaplanMeier::kmMuertos)),
                     m.Getvalue(i, TKaplanMeier::kmSobrevida),
                     m.Getvalue(i, TKaplanMeier::kmErrorEstandar),
                     static_cast<int>(m.Getvalue(i, TKaplanMeier::kmGrupo))});
  }
  return filas;
}

// Times and counts must match exactly, while survival and standard error may differ by rounding.
// The text in caso says which data set failed, as many of them pass through here.
void Comparar(const std::vector<Fila>& obtenidas, const std::vector<Fila>& esperadas,
              const std::string& caso) {
  // A different number of rows ends this function before the loop could index past the shorter
  // list. ASSERT returns from here only, so the calling test goes on with its next case.
  ASSERT_EQ(obtenidas.size(), esperadas.size()) << caso;
  for (std::size_t i = 0; i < esperadas.size(); ++i) {
    const Fila& o = obtenidas[i];
    const Fila& e = esperadas[i];
    if (std::isnan(e.caso))
      EXPECT_TRUE(std::isnan(o.caso)) << caso << " row " << i;
    else
      EXPECT_EQ(o.caso, e.caso) << caso << " row " << i;
    EXPECT_EQ(o.t, e.t) << caso << " row " << i;
    EXPECT_EQ(o.n, e.n) << caso << " row " << i;
    EXPECT_EQ(o.d, e.d) << caso << " row " << i;
    EXPECT_NEAR(o.s, e.s, 1e-14) << caso << " row " << i;
    // The missing error gets its own branch, because EXPECT_NEAR fails whenever one of its values
    // is NaN.
    if (std::isnan(e.ee))
      EXPECT_FALSE(EsValido(o.ee)) << caso << " row " << i;
    else
      EXPECT_NEAR(o.ee, e.ee, 1e-14) << caso << " row " << i;
    EXPECT_EQ(o.grupo, e.grupo) << caso << " row " << i;
  }
}

// R's rows at the death times.
std::vector<Fila> FilasDeR(std::span<const int> grupo, std::span<const int> caso,
                           std::span<const int> t, std::span<const int> n, std::span<const int> d,
                           std::span<const double> s, std::span<const double> ee) {
  // The length of t sets the number of rows, so the other spans must be at least as long.
  std::vector<Fila> filas;
  for (std::size_t i = 0; i < t.size(); ++i)
    filas.push_back({static_cast<double>(caso[i]), static_cast<double>(t[i]), n[i], d[i], s[i],
                     ee[i], grupo[i]});
  return filas;
}

// The rows with deaths: those R's summary of survfit lists.
std::vector<Fila> ConMuertes(const std::vector<Fila>& filas) {
  // Drops the rows with d = 0, that is, the starting rows and any closing row of a last censoring.
  // R's lists have neither, so without this step the sizes would never agree.
  std::vector<Fila> con;
  std::ranges::copy_if(filas, std::back_inserter(con), [](const Fila& f) { return f.d > 0; });
  return con;
}

// The groups of a data set of R's, its groups numbered from 1.
std::vector<Grupo> Grupos(std::span<const double> t, std::span<const double> c,
                          std::span<const int> g) {
  // The highest group number fixes how many groups there are, so the input must not be empty. A
  // number that no record uses would leave an empty group in its place.
  std::vector<Grupo> grupos(static_cast<std::size_t>(*std::ranges::max_element(g)));
  for (std::size_t i = 0; i < t.size(); ++i) {
    // Records keep their input order within a group, so unsorted data reaches the calculation
    // unsorted.
    grupos[static_cast<std::size_t>(g[i] - 1)].t.push_back(t[i]);
    grupos[static_cast<std::size_t>(g[i] - 1)].c.push_back(c[i]);
  }
  return grupos;
}

// The smallest full comparison: two records share time 2, one a death and the other censored.
TEST(TKaplanMeier, OneGroupAgainstSurvfit) {
  const TKaplanMeier km = Calcular({{{1, 2, 2, 3}, {1, 1, 2, 1}}});
  EXPECT_TRUE(km.TablaCalculada);
  // R lists only death times, so the starting row is put in front by hand: time 0, all 4 at risk,
  // no deaths and survival 1.
  std::vector<Fila> esperadas{{NaN, 0, 4, 0, 1, 0}};
  for (const Fila& f : FilasDeR(ref::UnoGrupo, ref::UnoCaso, ref::UnoTiempo, ref::UnoExpuestos,
                                ref::UnoMuertos, ref::UnoSobrevida, ref::UnoErrorEstandar))
    esperadas.push_back(f);
  Comparar(FilasDe(km), esperadas, "1, 2, 2, 3");
}

// Each case is a single group small enough to work out by hand. The expected rows fix which step a
// record falls in and when it stops being at risk.
TEST(TKaplanMeier, CensoringAndCodes) {
  struct Caso {
    const char* nombre;
    // The records as times followed by their codes, in the order in which they are handed to the
    // calculation.
    Grupo grupo;
    std::vector<Fila> filas;
  };
  // The place of a censoring decides the result. With times 1, 2, 2.5, 3 the censoring at 2.5 has
  // left before the deaths of step 2, so 2 are at risk and survival is 0.75 * 1/2 = 0.375. At
  // exactly 2 it is still there, so 3 are at risk and survival is 0.75 * 2/3 = 0.5. A closing row
  // has no deaths and repeats the last survival. Deaths at 0 and 0.5 both fall in step 0, so 2 of
  // 4 die and the table opens at 0.5.
  const Caso casos[] = {
      {"a time 2.5 is a time 2",
       {{1, 2.5, 3}, {1, 1, 1}},
       {{NaN, 0, 3, 0, 1, 0},
        {1, 1, 3, 1, 2.0 / 3, Greenwood(2.0 / 3, {{3, 1}})},
        {2, 2, 2, 1, 1.0 / 3, Greenwood(1.0 / 3, {{3, 1}, {2, 1}})},
        {3, 3, 1, 1, 0, NaN}}},
      {"a censoring at 2.5 leaves before the deaths at 2",
       {{1, 2, 2.5, 3}, {1, 1, 2, 1}},
       {{NaN, 0, 4, 0, 1, 0},
        {1, 1, 4, 1, 0.75, Greenwood(0.75, {{4, 1}})},
        {3, 2, 2, 1, 0.375, Greenwood(0.375, {{4, 1}, {2, 1}})},
        {4, 3, 1, 1, 0, NaN}}},
      {"a censoring at exactly 2 leaves after them",
       {{1, 2, 2, 3}, {1, 1, 2, 1}},
       {{NaN, 0, 4, 0, 1, 0},
        {1, 1, 4, 1, 0.75, ref::UnoErrorEstandar[0]},
        {3, 2, 3, 1, 0.5, ref::UnoErrorEstandar[1]},
        {4, 3, 1, 1, 0, NaN}}},
      {"code 0 stays at risk to the end",
       {{1, 2, 3}, {1, 0, 1}},
       {{NaN, 0, 3, 0, 1, 0},
        {1, 1, 3, 1, 2.0 / 3, Greenwood(2.0 / 3, {{3, 1}})},
        {3, 3, 2, 1, 1.0 / 3, Greenwood(1.0 / 3, {{3, 1}, {2, 1}})}}},
      {"a last censoring with records left adds a closing row",
       {{1, 2, 3, 4}, {1, 1, 0, 2}},
       {{NaN, 0, 4, 0, 1, 0},
        {1, 1, 4, 1, 0.75, Greenwood(0.75, {{4, 1}})},
        {2, 2, 3, 1, 0.5, Greenwood(0.5, {{4, 1}, {3, 1}})},
        {4, 4, 1, 0, 0.5, Greenwood(0.5, {{4, 1}, {3, 1}})}}},
      {"codes by their integer part: 1.7 a death, 3 at risk",
       {{1, 2}, {1.7, 3}},
       {{NaN, 0, 2, 0, 1, 0},
        {1, 1, 2, 1, 0.5, Greenwood(0.5, {{2, 1}})},
        {2, 2, 1, 0, 0.5, Greenwood(0.5, {{2, 1}})}}},
      {"deaths at time 0 take the starting row's place",
       {{0, 0.5, 1, 2}, {1, 1, 1, 2}},
       {{2, 0, 4, 2, 0.5, Greenwood(0.5, {{4, 2}})},
        {3, 1, 2, 1, 0.25, Greenwood(0.25, {{4, 2}, {2, 1}})}}},
      {"the records in any order",
       {{3, 2, 1, 2}, {1, 2, 1, 1}},
       {{NaN, 0, 4, 0, 1, 0},
        {1, 1, 4, 1, 0.75, ref::UnoErrorEstandar[0]},
        {3, 2, 3, 1, 0.5, ref::UnoErrorEstandar[1]},
        {4, 3, 1, 1, 0, NaN}}},
      {"a group without records", {{}, {}}, {{NaN, 0, 0, 0, 1, 0}}},
  };
  // The braces wrap the one group in a list, so its rows all carry group 0, the default of the
  // expected rows.
  for (const Caso& c : casos) Comparar(FilasDe(Calcular({c.grupo})), c.filas, c.nombre);
}

// Runs both stages for each data set: the table first, against survfit, then the log-rank test on
// the same object.
TEST(TKaplanMeier, GroupsAndLogRankAgainstSurvfitAndSurvdiff) {
  struct Caso {
    const char* nombre;
    std::vector<Grupo> grupos;
    std::vector<Fila> filas;
    // Views into the reference arrays, which are namespace constants and so outlive the cases.
    std::span<const double> observadas, esperadas;
    // The statistic as the sum of (O - E)^2 / E, not survdiff's chisq, which is larger for these
    // reference sets.
    double chi, p;
  };
  const Caso casos[] = {
      {"two groups", Grupos(ref::DosTiempos, ref::DosCodigos, ref::DosGrupos),
       FilasDeR(ref::DosGrupo, ref::DosCaso, ref::DosTiempo, ref::DosExpuestos, ref::DosMuertos,
                ref::DosSobrevida, ref::DosErrorEstandar),
       ref::DosObservadas, ref::DosEsperadas, ref::DosChi, ref::DosP},
      {"deaths and censorings at the same times in both groups",
       Grupos(ref::EmpatesTiempos, ref::EmpatesCodigos, ref::EmpatesGrupos),
       FilasDeR(ref::EmpatesGrupo, ref::EmpatesCaso, ref::EmpatesTiempo, ref::EmpatesExpuestos,
                ref::EmpatesMuertos, ref::EmpatesSobrevida, ref::EmpatesErrorEstandar),
       ref::EmpatesObservadas, ref::EmpatesEsperadas, ref::EmpatesChi, ref::EmpatesP},
      {"three groups", Grupos(ref::TresTiempos, ref::TresCodigos, ref::TresGrupos),
       FilasDeR(ref::TresGrupo, ref::TresCaso, ref::TresTiempo, ref::TresExpuestos,
                ref::TresMuertos, ref::TresSobrevida, ref::TresErrorEstandar),
       ref::TresObservadas, ref::TresEsperadas, ref::TresChi, ref::TresP},
      // survival's aml by maintenance and lung by sex: Greenwood's standard error, as
      // summary(survfit())$std.err (S sqrt((1 - S) / n) was 5 to 10 % off).
      {"aml", Grupos(ref::AmlTiempos, ref::AmlCodigos, ref::AmlGrupos),
       FilasDeR(ref::AmlGrupo, ref::AmlCaso, ref::AmlTiempo, ref::AmlExpuestos, ref::AmlMuertos,
                ref::AmlSobrevida, ref::AmlErrorEstandar),
       ref::AmlObservadas, ref::AmlEsperadas, ref::AmlChi, ref::AmlP},
      {"lung", Grupos(ref::LungTiempos, ref::LungCodigos, ref::LungGrupos),
       FilasDeR(ref::LungGrupo, ref::LungCaso, ref::LungTiempo, ref::LungExpuestos,
                ref::LungMuertos, ref::LungSobrevida, ref::LungErrorEstandar),
       ref::LungObservadas, ref::LungEsperadas, ref::LungChi, ref::LungP},
  };
  for (const Caso& c : casos) {
    // Not const, unlike in the first test, because LogRankTest stores its results in the object.
    TKaplanMeier km = Calcular(c.grupos);
    const std::vector<Fila> filas = FilasDe(km);
    // Only the program's rows are filtered, since R's already hold nothing but death times. The
    // unfiltered list is kept for the count of starting rows below.
    Comparar(ConMuertes(filas), c.filas, c.nombre);
    // Every group starts with its starting row.
    EXPECT_EQ(std::ranges::count_if(filas, [](const Fila& f) { return std::isnan(f.caso); }),
              static_cast<long>(c.grupos.size()))
        << c.nombre;
    km.LogRankTest();
    // Checked with ASSERT because the loop below reads one observed and one expected value for
    // each group.
    ASSERT_EQ(km.Observadas.Count(), static_cast<int>(c.grupos.size())) << c.nombre;
    for (std::size_t g = 0; g < c.grupos.size(); ++g) {
      // Observed deaths are whole numbers and must match exactly. Expected ones are sums of
      // fractions, so they get a tolerance.
      EXPECT_EQ(km.Observadas.Getvalue(static_cast<int>(g) + 1), c.observadas[g]) << c.nombre;
      EXPECT_NEAR(km.Esperadas.Getvalue(static_cast<int>(g) + 1), c.esperadas[g], 1e-12)
          << c.nombre;
    }
    EXPECT_NEAR(km.chi, c.chi, 1e-12) << c.nombre;
    // The program's chi-square distribution function agrees with pchisq to about 1e-8.
    EXPECT_NEAR(km.p, c.p, 2e-8) << c.nombre;
    // Here each group has expected deaths, so the degrees of freedom are one less than the number
    // of groups.
    EXPECT_EQ(km.gl, static_cast<int>(c.grupos.size()) - 1) << c.nombre;
  }
  // survdiff's own variance-based statistic is another one.
  EXPECT_GT(std::abs(ref::DosChisqDeSurvdiff - ref::DosChi), 0.5);
}

// A group with no expected deaths would add (0 - 0)^2 / 0 to the statistic. The cases add such
// groups to the two-group data and require the same chi and p as without them.
TEST(TKaplanMeier, GroupsWithoutExpectedDeathsStayOutOfTheTest) {
  const std::vector<Grupo> dos = Grupos(ref::DosTiempos, ref::DosCodigos, ref::DosGrupos);
  struct Caso {
    const char* nombre;
    std::vector<Grupo> grupos;
    // One less than the number of groups that have expected deaths, not than the number of groups
    // given.
    int gl;
  };
  // The first deaths of the two-group data come at time 1. A group whose records are censored at 0
  // and 0.5 has nobody at risk by then, and the empty group is placed in the middle to show that
  // its position does not matter.
  const Caso casos[] = {
      {"a group without records", {dos[0], {}, dos[1]}, 1},
      {"a group censored before the first death", {dos[0], dos[1], {{0, 0.5}, {2, 2}}}, 1},
      // Censored inside the step of the first deaths (time 1), so before them.
      {"a group censored at 1.5", {dos[0], dos[1], {{1.5}, {2}}}, 1},
      {"one group with expected deaths", {dos[0], {}}, 0},
  };
  for (const Caso& c : casos) {
    TKaplanMeier km = Calcular(c.grupos);
    km.LogRankTest();
    EXPECT_EQ(km.gl, c.gl) << c.nombre;
    // With one usable group there are 0 degrees of freedom and nothing to compare, so both results
    // must be missing values rather than numbers.
    if (c.gl == 0) {
      EXPECT_FALSE(EsValido(km.chi)) << c.nombre;
      EXPECT_FALSE(EsValido(km.p)) << c.nombre;
    } else {
      // The same reference values as for the two groups alone, which shows that the extra group
      // changed nothing.
      EXPECT_NEAR(km.chi, ref::DosChi, 1e-12) << c.nombre;
      EXPECT_NEAR(km.p, ref::DosP, 2e-8) << c.nombre;
    }
  }
}

// The run through the analysis frame: time, code, group and block columns.
class CorridaDeKaplanMeier : public prueba::CorridaDePrueba {
 protected:
  CorridaDeKaplanMeier() {
    // The lambda reads graficos through this when a run calls it, so the member, constructed after
    // the constructor body's base but before the body itself, is ready by then.
    algoritmo = [this](TOperGen& o) { SobrevidaDeKaplanMeier(o, &graficos); };
    // Makes the classification variable optional. The tests of a single group and of partitions
    // run without an X role.
    op.OpcionesSelector = TopcionesSelector{TOpSel::Xoptativas};
    op.SetYlabel("Tiempo de sobrevida");
    op.SetZlabel("Codigo de censura");
    op.SetXlabel("Criterio de clasificación (opcional)");
  }
  // R's two groups as "A" and "B", then the extra records (time, code, group; "" missing).
  void DosGrupos(const std::vector<Textos>& extra = {}) {
    // The reference numbers become text cells, since the fixture's columns are filled from text.
    Textos t = prueba::Celdas({std::begin(ref::DosTiempos), std::end(ref::DosTiempos)});
    Textos c = prueba::Celdas({std::begin(ref::DosCodigos), std::end(ref::DosCodigos)});
    Textos g;
    // The reference numbers these groups 1 and 2, so anything other than 1 is "B".
    for (int k : ref::DosGrupos) g.push_back(k == 1 ? "A" : "B");
    // Each extra record must have its three texts, the missing ones as "". Appending keeps the
    // three columns equally long.
    for (const Textos& r : extra) {
      t.push_back(r[0]);
      c.push_back(r[1]);
      g.push_back(r[2]);
    }
    Columna(1, "tiempo", tdReal, t);
    Columna(2, "codigo", tdEntero, c);
    Columna(3, "grupo", tdCategoria, g);
    s.roles = {
        {TCajaDeRol::Y, {"tiempo"}}, {TCajaDeRol::Z, {"codigo"}}, {TCajaDeRol::X, {"grupo"}}};
  }
  // Looks for a whole output line equal to the text. Part of a line does not count, so a subtitle
  // must be given complete.
  bool Tiene(const std::string& linea) const {
    return std::ranges::find(op.Resultado->Lineas(), linea) != op.Resultado->Lineas().end();
  }
  // R's rows of two groups "A" and "B" as the table writes them.
  static Filas FilasDeR(std::span<const int> grupo, std::span<const int> caso,
                        std::span<const int> t, std::span<const int> n, std::span<const int> d,
                        std::span<const double> s, std::span<const double> ee) {
    Filas filas{{"Cgrupo", "CCaso", "CTiempo", "CExpuestos", "CMuertos", "CSobrevida", "CE.E."}};
    for (std::size_t i = 0; i < t.size(); ++i) {
      // Result rows count groups from 0, so 0 is "A" here, whereas in DosGrupos the "A" group is
      // number 1.
      filas.push_back({grupo[i] == 0 ? "CA" : "CB", "I" + std::to_string(caso[i]),
                       "I" + std::to_string(t[i]), "I" + std::to_string(n[i]),
                       "I" + std::to_string(d[i]), "R" + RtlFormat::EscribirGeneral(s[i], '.'),
                       "R" + RtlFormat::EscribirGeneral(ee[i], '.')});
    }
    return filas;
  }
  static Filas FilasDeDosGrupos() {
    return FilasDeR(ref::DosGrupo, ref::DosCaso, ref::DosTiempo, ref::DosExpuestos, ref::DosMuertos,
                    ref::DosSobrevida, ref::DosErrorEstandar);
  }
  // Needs expected cells that are not empty, since it looks at the first letter of each to choose
  // the comparison.
  void CompararTabla(const Filas& esperadas) const {
    const Filas t = Tabla();
    ASSERT_EQ(t.size(), esperadas.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
      ASSERT_EQ(t[i].size(), esperadas[i].size()) << i;
      for (std::size_t j = 0; j < t[i].size(); ++j) {
        // The missing real comes first: in the next branch a NaN would fail against any value.
        // Other reals allow for rounding, while text and integers must be equal.
        if (esperadas[i][j][0] == 'R' && std::isnan(Numero(esperadas[i][j])))
          EXPECT_TRUE(std::isnan(Numero(t[i][j]))) << i << "," << j << ": " << t[i][j];
        else if (esperadas[i][j][0] == 'R')
          EXPECT_NEAR(Numero(t[i][j]), Numero(esperadas[i][j]), 1e-13) << i << "," << j;
        else
          EXPECT_EQ(t[i][j], esperadas[i][j]) << i << "," << j;
      }
    }
  }

  // Receives the graphs of a run, one for each partition, and the tests read them back from here.
  TGraficos graficos;
};

// Without a classification variable the table has no group column, and no log-rank line may appear
// anywhere in the output.
TEST_F(CorridaDeKaplanMeier, OneGroupWritesTheTableWithoutTest) {
  Columna(1, "tiempo", tdReal, {"1", "2", "2", "3"});
  Columna(2, "codigo", tdEntero, {"1", "1", "2", "1"});
  s.roles = {{TCajaDeRol::Y, {"tiempo"}}, {TCajaDeRol::Z, {"codigo"}}};
  ASSERT_TRUE(Correr());
  const Filas t = Tabla();
  // The heading and the three death times. The starting row is not among them, so the raw lines
  // are checked for it at the end.
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0], (Textos{"CCaso", "CTiempo", "CExpuestos", "CMuertos", "CSobrevida", "CE.E."}));
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(t[i + 1][0], "I" + std::to_string(ref::UnoCaso[i]));
    EXPECT_EQ(t[i + 1][1], "I" + std::to_string(ref::UnoTiempo[i]));
    EXPECT_EQ(t[i + 1][2], "I" + std::to_string(ref::UnoExpuestos[i]));
    EXPECT_EQ(t[i + 1][3], "I" + std::to_string(ref::UnoMuertos[i]));
    EXPECT_NEAR(Numero(t[i + 1][4]), ref::UnoSobrevida[i], 1e-15);
    if (std::isnan(ref::UnoErrorEstandar[i]))
      EXPECT_TRUE(std::isnan(Numero(t[i + 1][5]))) << t[i + 1][5];
    else
      EXPECT_NEAR(Numero(t[i + 1][5]), ref::UnoErrorEstandar[i], 1e-15);
  }
  for (const std::string& l : op.Resultado->Lineas())
    EXPECT_EQ(l.find("log rank"), std::string::npos) << l;
  // The starting row: an empty row right after the heading.
  const std::vector<std::string>& lineas = op.Resultado->Lineas();
  // The last cell of the heading. Two row marks following it with no cell between them are the
  // empty starting row.
  const auto cabeza = std::ranges::find(lineas, "CE.E.");
  ASSERT_NE(cabeza, lineas.end());
  EXPECT_EQ(*(cabeza + 1), "<P>");
  EXPECT_EQ(*(cabeza + 2), "<P>");
}

// The three added records each lack one of the values, so the results must stay those of the 20
// complete ones.
TEST_F(CorridaDeKaplanMeier, TwoGroupsWriteTheLogRankSubtitleAndTheGroupColumn) {
  // A record without group, one without time and one without code are left out.
  DosGrupos({{"1", "1", ""}, {"", "1", "A"}, {"4", "", "B"}});
  for (const char separador : {'.', ','}) {
    // Lives for one turn of the loop, so each run formats its numbers with its own separator.
    prueba::ConfiguracionRegionalDePrueba regional{prueba::ConSeparadorDecimal(separador)};
    ASSERT_TRUE(Correr());
    // R: sum((O - E)^2 / E) = 2.64258, p = 0.1040345 (survdiff's chisq is 3.272).
    const std::string esperado = separador == '.'
                                     ? "grupo Chi-cuadrado para el log rank test=2.643 p=0.104034"
                                     : "grupo Chi-cuadrado para el log rank test=2,643 p=0,104034";
    EXPECT_TRUE(Tiene(esperado)) << separador;
  }
  // Run again after the loop, when neither regional object is alive, because the expected cells
  // are written with a decimal point.
  ASSERT_TRUE(Correr());
  CompararTabla(FilasDeDosGrupos());
  // Each group's empty starting row comes before its rows: after the heading and between A
  // and B.
  const std::vector<std::string>& lineas = op.Resultado->Lineas();
  std::vector<std::string> antesDeCadaGrupo;
  // Two row marks in a row are an empty row, and the line after them is the first cell of the next
  // row. Collecting those cells gives "CA" and "CB" only if there is one empty row before each
  // group.
  for (std::size_t i = 2; i < lineas.size(); ++i)
    if (lineas[i - 2] == "<P>" && lineas[i - 1] == "<P>") antesDeCadaGrupo.push_back(lineas[i]);
  EXPECT_EQ(antesDeCadaGrupo, (Textos{"CA", "CB"}));
}

// aml with R's own codes, 0 censored and 1 death: a code that is neither 1 nor 2 is no death
// and no censoring of the program's, so its records are left out and counted in a warning
// that names the two codes (they stayed at risk to the end and raised the curve), and the
// table is survfit's of the deaths alone.
TEST_F(CorridaDeKaplanMeier, RecordsWithAnotherCodeAreLeftOutAndCounted) {
  // Group 1 of the data becomes "A" and the other "B", the names that FilasDeR writes for its
  // groups 0 and 1.
  Textos g;
  for (int k : ref::AmlGrupos) g.push_back(k == 1 ? "A" : "B");
  Columna(1, "tiempo", tdReal,
          prueba::Celdas({std::begin(ref::AmlTiempos), std::end(ref::AmlTiempos)}));
  Columna(2, "codigo", tdEntero,
          prueba::Celdas({std::begin(ref::AmlCodigosDeR), std::end(ref::AmlCodigosDeR)}));
  Columna(3, "grupo", tdCategoria, g);
  s.roles = {{TCajaDeRol::Y, {"tiempo"}}, {TCajaDeRol::Z, {"codigo"}}, {TCajaDeRol::X, {"grupo"}}};
  ASSERT_TRUE(Correr());
  // The full text of the warning, count included, because Tiene compares whole lines.
  const std::string aviso =
      std::to_string(static_cast<int>(ref::AmlCodigosAjenos)) +
      " registros con código de censura distinto de 1 (muerte) y 2 (censura) no se usaron";
  EXPECT_TRUE(Tiene(aviso));
  CompararTabla(FilasDeR(ref::AmlSoloMuertesGrupo, ref::AmlSoloMuertesCaso,
                         ref::AmlSoloMuertesTiempo, ref::AmlSoloMuertesExpuestos,
                         ref::AmlSoloMuertesMuertos, ref::AmlSoloMuertesSobrevida,
                         ref::AmlSoloMuertesErrorEstandar));

  // Recoded to 1 and 2, every record counts and no warning is written.
  Columna(2, "codigo", tdEntero,
          prueba::Celdas({std::begin(ref::AmlCodigos), std::end(ref::AmlCodigos)}));
  ASSERT_TRUE(Correr());
  for (const std::string& l : op.Resultado->Lineas())
    EXPECT_EQ(l.find("registros con"), std::string::npos) << l;
  const Filas t = Tabla();
  ASSERT_GE(t.size(), 2u);
  // The number at risk in the first row. It is cell 3 counted from 0, since the group name takes
  // cell 0, and it must include the records left out in the first run.
  EXPECT_EQ(t[1][3], "I" + std::to_string(ref::AmlExpuestos[0]));
}

// Such a group must change neither the statistic nor the rows of the other two.
TEST_F(CorridaDeKaplanMeier, AGroupWithoutRecordsGivesOnlyItsStartingRow) {
  // Group C's records all lack a time: the test is that of A and B, and C adds an empty row.
  DosGrupos({{"", "1", "C"}, {"", "2", "C"}});
  ASSERT_TRUE(Correr());
  EXPECT_TRUE(Tiene("grupo Chi-cuadrado para el log rank test=2.643 p=0.104034"));
  CompararTabla(FilasDeDosGrupos());
  const std::vector<std::string>& lineas = op.Resultado->Lineas();
  // The table's closing mark. A row mark right before it means that the last row, the starting row
  // of C, was opened and got no cells.
  const auto fin = std::ranges::find(lineas, "</TBL>");
  ASSERT_NE(fin, lineas.end());
  EXPECT_EQ(*(fin - 1), "<P>");
  // Only one group with records: nothing to compare.
  Columna(1, "tiempo", tdReal, {"1", "2", "", ""});
  Columna(2, "codigo", tdEntero, {"1", "1", "1", "2"});
  Columna(3, "grupo", tdCategoria, {"A", "A", "C", "C"});
  ASSERT_TRUE(Correr());
  // The heading and A's deaths at times 1 and 2. The two records of C have no time, so they add no
  // rows with cells.
  EXPECT_EQ(Tabla().size(), 3u);
  for (const std::string& l : op.Resultado->Lineas())
    EXPECT_EQ(l.find("log rank"), std::string::npos) << l;
}

// The first block repeats the single-group data, and the second has a death at 1 and a censoring
// at 4. One run must give a table and a graph for each.
TEST_F(CorridaDeKaplanMeier, PartitionsGetTheirSubtitleTableAndGraph) {
  Columna(1, "tiempo", tdReal, {"1", "2", "2", "3", "1", "4"});
  Columna(2, "codigo", tdEntero, {"1", "1", "2", "1", "1", "2"});
  Columna(4, "bloque", tdEntero, {"1", "1", "1", "1", "2", "2"});
  s.roles = {
      {TCajaDeRol::Y, {"tiempo"}}, {TCajaDeRol::Z, {"codigo"}}, {TCajaDeRol::By, {"bloque"}}};
  ASSERT_TRUE(Correr());
  EXPECT_EQ(prueba::TablasDe(*op.Resultado).size(), 2u);
  ASSERT_EQ(graficos.Count(), 2);
  for (int b = 0; b < 2; ++b) {
    // The graph's subtitle must name the block variable and its value, and the same text must
    // stand as a line of the output, so that a graph can be matched to its table.
    const std::string subtitulo = graficos.GetGrafico(b)->SubTitulo->FText;
    EXPECT_NE(subtitulo.find("bloque = "), std::string::npos) << subtitulo;
    EXPECT_NE(subtitulo.find(std::to_string(b + 1)), std::string::npos) << subtitulo;
    EXPECT_TRUE(Tiene(subtitulo)) << subtitulo;
  }
}

// The points of a series as (x, y, case).
struct Punto {
  // The position on the chart: time across and survival upwards.
  double x, y;
  // The record the point stands for. It is 0 for the first point of a curve and for the upper
  // corner of a step, which belong to no record.
  int caso;
  // Compares the coordinates exactly, so it suits points read twice or values without rounding.
  // Against R's decimals the test compares y with a tolerance instead.
  bool operator==(const Punto&) const = default;
};
// Reads the points in the order in which the series holds them. That order matters, since it is
// the path the connecting line takes.
std::vector<Punto> PuntosDe(const TSerie& serie) {
  std::vector<Punto> puntos;
  for (int i = 0; i < serie.Count(); ++i) {
    const TItemGrafico& item = *serie.Item(i);
    // Items count from 0 but the cases of an item from 1, so this is the first case.
    puntos.push_back({item.getxx(), item.GetYY(), static_cast<int>(item.FCasos.Getvalue(1))});
  }
  return puntos;
}

TEST_F(CorridaDeKaplanMeier, TheGraphDrawsOneStepCurvePerGroup) {
  DosGrupos();
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 1);
  TGrafico& g = *graficos.GetGrafico(0);
  // After the run the global G must point at the graph just made.
  EXPECT_EQ(G, &g);
  EXPECT_EQ(g.Titulo->FText, "Curvas de sobrevida (Kaplan-Meier)");
  EXPECT_EQ(g.coordenadas->EjeX->etiqueta->FText, "Tiempo de sobrevida");
  EXPECT_EQ(g.coordenadas->PrimerEjeY().etiqueta->FText, "Sobrevida");
  EXPECT_EQ(g.SubTitulo->FText, "");
  ASSERT_EQ(g.Count(), 2);
  for (int k = 0; k < 2; ++k) {
    const TSerie& serie = *g.getSerie(k);
    EXPECT_EQ(serie.FTipo, stScatterPlot);
    EXPECT_EQ(serie.getetiqueta(), k == 0 ? "A" : "B");
    // Series count from 0 and the palette from 1, so the first curve takes colour 1.
    EXPECT_EQ(serie.Fbrush.Color, TSerie::getpaleta(k + 1));
    EXPECT_EQ(serie.FIdentificador.Tipo, idalfa);
    EXPECT_TRUE(serie.FConnector.FVisible);
    // With points of size 0 the connecting line alone draws the curve.
    EXPECT_EQ(serie.FSize, 0);
    // From (0, 1), at each death time the survival before the deaths, then after them.
    std::vector<Punto> esperados{{0, 1, 0}};
    double antes = 1;
    // Two points for each death time make the step. For "A" the path runs (0, 1), (2, 1), (2,
    // 0.9), (3, 0.9), (3, 0.8). Censored times such as 7 add no point.
    for (std::size_t i = 0; i < std::size(ref::DosTiempo); ++i) {
      if (ref::DosGrupo[i] != k) continue;
      esperados.push_back({static_cast<double>(ref::DosTiempo[i]), antes, 0});
      esperados.push_back(
          {static_cast<double>(ref::DosTiempo[i]), ref::DosSobrevida[i], ref::DosCaso[i]});
      // Must come after both points are added, as the next step's upper corner starts from this
      // survival.
      antes = ref::DosSobrevida[i];
    }
    std::vector<Punto> puntos = PuntosDe(serie);
    ASSERT_EQ(puntos.size(), esperados.size()) << k;
    for (std::size_t i = 0; i < puntos.size(); ++i) {
      EXPECT_EQ(puntos[i].x, esperados[i].x) << k << " point " << i;
      EXPECT_NEAR(puntos[i].y, esperados[i].y, 1e-14) << k << " point " << i;
      EXPECT_EQ(puntos[i].caso, esperados[i].caso) << k << " point " << i;
    }
    // Item 2 is the third point, the foot of the first step and the first one that stands for a
    // record.
    EXPECT_EQ(serie.Item(2)->GetRotulo(), serie.getetiqueta());
  }
  // Drawing keeps the steps' order, which the connector follows.
  const std::vector<Punto> antes = PuntosDe(*g.getSerie(1));
  // A sort by time while drawing could swap the two points that share a time and spoil the steps,
  // so the order is compared before and after.
  g.Show();
  EXPECT_EQ(PuntosDe(*g.getSerie(1)), antes);
}

// The times 0 and 0.5 both fall in step 0, so there is no starting row at survival 1 for the curve
// to begin from.
TEST_F(CorridaDeKaplanMeier, OneGroupCurveIsSobrevidaAndDeathsAtZeroStartLow) {
  Columna(1, "tiempo", tdReal, {"0", "0.5", "1", "2"});
  Columna(2, "codigo", tdEntero, {"1", "1", "1", "2"});
  s.roles = {{TCajaDeRol::Y, {"tiempo"}}, {TCajaDeRol::Z, {"codigo"}}};
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 1);
  const TGrafico& g = *graficos.GetGrafico(0);
  ASSERT_EQ(g.Count(), 1);
  EXPECT_EQ(g.getSerie(0)->getetiqueta(), "Sobrevida");
  // Two of 4 die in step 0, so the curve opens at 0.5. At time 1 one of the remaining 2 dies,
  // giving the corner (1, 0.5) and the foot (1, 0.25) with case 3. The censoring at 2 adds no
  // point. Both survivals are exact in binary, so == is enough.
  EXPECT_EQ(PuntosDe(*g.getSerie(0)), (std::vector<Punto>{{0, 0.5, 0}, {1, 0.5, 0}, {1, 0.25, 3}}));
}

}  // namespace kaplan_meier_test
}  // namespace corvana

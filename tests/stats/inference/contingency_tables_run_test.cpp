// The contingency-table run through the analysis frame: counting with frequencies, the
// eight displays and their margins, the statistics of 2 x 2 and larger tables, strata with
// the Cochran-Mantel-Haenszel block, tables of pairs and partitions. Numbers come from R
// (contingency_tables_reference.R and contingency_statistics_reference.R).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "stats/inference/contingency_tables_run.h"
#include "tests/stats/inference/contingency_statistics_reference.h"
#include "tests/stats/inference/contingency_tables_reference.h"
#include "tests/stats/inference/test_run_fixture.h"

namespace corvana {
namespace contingency_tables_run_test {

namespace ref = prueba::referencia_tablas;
namespace ref2 = prueba::referencia_contingencia;
using prueba::Filas;
using prueba::Numero;
using prueba::Textos;

// The cell the run writes where a display has no value to show. Tests compare it as text, so a
// change in how many digits the document writes breaks them as well.
const std::string Faltante = "R-1.26765060022823E30";

// A table of the document with the non-empty titles and subtitles written since the
// previous table.
struct Bloque {
  Textos titulos;
  Filas filas;
};

// Runs the contingency tables on a small data table and reads the result back out of the
// document's lines. Tests fill columns and roles, set opciones, call Correr and then look tables
// up by position or by title.
class CorridaTablas : public prueba::CorridaDePrueba {
 protected:
  // The lambda captures the fixture and reads opciones when it is called, so a test can change an
  // option and call Correr again without installing the algorithm anew.
  CorridaTablas() {
    op.SetXlabel("Estratos (opcional)");
    algoritmo = [this](TOperGen& o) { TablasDeContingencia(o, opciones); };
  }

  // Walks the document's lines once and pairs the n-th "<TBL>" line with the n-th table that
  // TablasDe parsed. A title is the line right after its "<H1>" or "<H2>"; if that line is empty
  // or starts with '<', the heading had no text.
  std::vector<Bloque> Bloques() const {
    const std::vector<Filas> tablas = prueba::TablasDe(*op.Resultado);
    const Textos& l = op.Resultado->Lineas();
    std::vector<Bloque> b;
    Textos titulos;
    for (std::size_t i = 0; i < l.size(); ++i) {
      // The document's own heading (the method's title) is left out.
      if ((l[i] == "<H1>" || l[i] == "<H2>") && i + 1 < l.size() && !l[i + 1].empty() &&
          l[i + 1][0] != '<' && l[i + 1] != op.MethodTitle)
        titulos.push_back(l[i + 1]);
      else if (l[i] == "<TBL>") {
        // b.size() is read before the push, so it is the index of the table being added. If
        // TablasDe found fewer tables than there are "<TBL>" lines, at() throws instead of pairing
        // titles with the wrong table.
        b.push_back({titulos, tablas.at(b.size())});
        titulos.clear();
      }
    }
    // Titles still pending here have no table after them and are dropped, so Titulos() does not
    // list them either.
    return b;
  }
  // Every non-empty title and subtitle, in order.
  Textos Titulos() const {
    Textos t;
    for (const Bloque& b : Bloques()) t.insert(t.end(), b.titulos.begin(), b.titulos.end());
    return t;
  }
  // The first table whose titles include `titulo`.
  Filas TablaTras(const std::string& titulo) const {
    // The title must match whole, not as a prefix. When several tables carry it, as with strata or
    // partitions, the first in document order is returned; a missing title records a failure and
    // gives an empty table.
    for (const Bloque& b : Bloques())
      if (std::ranges::find(b.titulos, titulo) != b.titulos.end()) return b.filas;
    ADD_FAILURE() << "no table after " << titulo;
    return {};
  }
  // The row of the statistics whose first cell is the label.
  static Textos Fila(const Filas& t, const std::string& rotulo) {
    // The label is looked up with the C of a text cell in front. An absent label gives an empty
    // row, which tests use to show that a statistic was left out; where they read it through at(),
    // the absence throws.
    for (const Textos& f : t)
      if (!f.empty() && f[0] == "C" + rotulo) return f;
    return {};
  }

  // One record per cell with its count as the frequency: rows, columns, counts.
  void Celdas(const Textos& filas, const Textos& columnas, const Textos& n) {
    // The three lists run in parallel, one entry per record. A (row, column) pair may occur more
    // than once, and its frequencies then add up in the cell.
    Columna(1, "Fila", tdCategoria, filas);
    Columna(2, "Col", tdCategoria, columnas);
    Columna(3, "n", tdReal, n);
    // Role Y takes the classification variables and F the frequency. Which of the Y variables are
    // rows and which are columns is settled by opciones, so both places must name the same
    // columns.
    s.roles = {{TCajaDeRol::Y, {"Fila", "Col"}}, {TCajaDeRol::F, {"n"}}};
    opciones.filas = {"Fila"};
    opciones.columnas = {"Col"};
  }
  // The 2 x 3 table 5 3 2 / 4 6 10.
  void DosPorTres() {
    Celdas({"r1", "r1", "r1", "r2", "r2", "r2"}, {"c1", "c2", "c3", "c1", "c2", "c3"},
           {"5", "3", "2", "4", "6", "10"});
  }
  // The 2 x 2 table a = 10, b = 20, c = 30, d = 40.
  void DosPorDos() { Celdas({"1", "1", "2", "2"}, {"1", "2", "1", "2"}, {"10", "20", "30", "40"}); }

  // Starts from the defaults of the type, and several tests count on them: the absolute
  // frequencies, the chi-square rows and the odds ratios appear without being asked for.
  TOpcionesTablas opciones;
};

// The tolerance is relative above 1 and absolute below it: 3e-11 for an expected 30, 1e-12 for
// 0.5. The floor matters for an expected 0, where a purely relative tolerance would demand exact
// equality. The fatal check on an empty cell leaves this helper, not the calling test.
void Cerca(const std::string& celda, double esperado, const std::string& donde) {
  SCOPED_TRACE(donde);
  ASSERT_FALSE(celda.empty());
  EXPECT_NEAR(Numero(celda), esperado, 1e-12 * std::max(1.0, std::abs(esperado))) << celda;
}

// The cells of a display, row by row with its margin, then the totals row: as the
// references list them.
void IgualA(const Filas& t, const double* ref, bool enteros, const std::string& nombre) {
  // Heading, two rows and the totals row. The helper fits 2 x 3 tables alone, as the loops below
  // also run over fixed bounds.
  ASSERT_EQ(t.size(), 4u) << nombre;
  std::size_t k = 0;
  // Row 0 is the heading and cell 0 of a row its label, so both loops start at 1, while k runs on
  // through the 12 reference values: row 2, column 1 is k = 4.
  for (std::size_t i = 1; i <= 3; ++i)
    for (std::size_t j = 1; j <= 4; ++j, ++k) {
      const std::string& celda = t[i].at(j);
      // Counts are compared as exact text, so 30 must be written "I30" and not as a real number.
      if (enteros) {
        EXPECT_EQ(celda, "I" + std::to_string(static_cast<int>(ref[k]))) << nombre;
      } else {
        // Real displays keep the R even where the value is whole, as with the expected frequency 3
        // in the first cell.
        EXPECT_EQ(celda[0], 'R') << nombre;
        Cerca(celda, ref[k], nombre + " " + std::to_string(i) + "," + std::to_string(j));
      }
    }
}

TEST_F(CorridaTablas, TheEightDisplaysOfATwoByThreeTableAgreeWithR) {
  DosPorTres();
  // Asks for every display at once, whatever the defaults are.
  opciones.tablas.fill(true);
  ASSERT_TRUE(Correr());
  const Textos heading{"CFila", "Cc1", "Cc2", "Cc3", "CTotal"};
  // Seven of the eight displays have margins and fit IgualA. The standardized deviations have none
  // and are checked apart, below.
  const struct {
    const char* titulo;
    const double* ref;
    bool enteros;
  } casos[] = {
      {"Frecuencias absolutas", ref::Absolutas, true},
      {"Frecuencias relativas por filas", ref::PorFila, false},
      {"Frecuencias relativas por columnas", ref::PorColumna, false},
      {"Frecuencias relativas al total", ref::AlTotal, false},
      {"Frecuencias esperadas bajo independencia", ref::Esperadas, false},
      {"Desviaciones respecto de lo esperado bajo independencia", ref::Desvios, false},
      {"Residuos ajustados", ref::Ajustados, false},
  };
  for (const auto& c : casos) {
    const Filas t = TablaTras(c.titulo);
    ASSERT_FALSE(t.empty()) << c.titulo;
    EXPECT_EQ(t[0], heading) << c.titulo;
    EXPECT_EQ(t[1][0], "Cr1");
    EXPECT_EQ(t[3][0], "CTotal");
    IgualA(t, c.ref, c.enteros, c.titulo);
  }
  // Standardized deviations: cells only, every margin missing.
  const Filas e = TablaTras("Desviaciones de lo esperado bajo indep., estandarizadas");
  // This reference lists the six cells without margins, hence rows of 3 and not of 4. Row r2,
  // column c3 is index 1 * 3 + 2 = 5: (10 - 8) / sqrt(8) = 0.7071.
  ASSERT_EQ(e.size(), 4u);
  for (std::size_t i = 0; i < 2; ++i)
    for (std::size_t j = 0; j < 3; ++j)
      Cerca(e[i + 1][j + 1], ref::Estandarizados[i * 3 + j], "estandarizados");
  EXPECT_EQ(e[1][4], Faltante);
  EXPECT_EQ(e[3], (Textos{"CTotal", Faltante, Faltante, Faltante, Faltante}));

  // Above every display its caption and the column variables; above the first, the
  // frequency variable.
  const std::vector<Bloque> b = Bloques();
  // Eight displays and one table of statistics. A 2 x 3 table gets no odds ratios, so no tenth
  // block follows.
  ASSERT_EQ(b.size(), 9u);
  EXPECT_EQ(b[0].titulos, (Textos{"Frecuencias: n", "Frecuencias absolutas", "En columnas:Col"}));
  EXPECT_EQ(b[4].titulos, (Textos{"Frecuencias esperadas bajo independencia", "En columnas:Col"}));

  // A 2 x 3 table has no 2 x 2 measures: chi-square rows, Cramér and Pearson.
  const Filas p = b[8].filas;
  EXPECT_EQ(p[0], (Textos{"CEstadístico", "CValor", "Cgl", "Cp"}));
  // The heading, two chi-square rows and two coefficients.
  ASSERT_EQ(p.size(), 5u);
  // Degrees of freedom are (2 - 1)(3 - 1) = 2.
  EXPECT_EQ(Fila(p, "Chi Cuadrado Pearson")[2], "I2");
  // The statistic is the sum of the squared standardized deviations: 4/3 + 0 + 1 + 2/3 + 0 + 1/2 =
  // 3.5.
  Cerca(Fila(p, "Chi Cuadrado Pearson")[1], ref::Chi2x3, "chi");
  // The p-value comes from a distribution function and gets a wider tolerance than the statistic,
  // which is plain arithmetic on the counts.
  EXPECT_NEAR(Numero(Fila(p, "Chi Cuadrado Pearson")[3]), ref::PChi2x3, 1e-7);
  EXPECT_EQ(Fila(p, "Coef.Conting.Cramer").size(), 4u);
  // A coefficient has no degrees of freedom, yet its row keeps the four cells of the heading; the
  // unused one holds a bare blank.
  EXPECT_EQ(Fila(p, "Coef.Conting.Cramer")[2], " ");
  // Phi is reported for 2 x 2 tables, and kappa needs as many rows as columns; here both rows must
  // be missing, not blank.
  EXPECT_TRUE(Fila(p, "Coeficiente Phi").empty());
  EXPECT_TRUE(Fila(p, "Kappa (Cohen)").empty());
}

TEST_F(CorridaTablas, PercentagesChangeTheRelativeDisplaysOnly) {
  DosPorTres();
  opciones.tablas.fill(true);
  opciones.comoPorcentajes = true;
  ASSERT_TRUE(Correr());
  // The suffix follows the title with no space between them, and the lookup below compares whole
  // titles, so adding one would make it fail.
  const std::string sufijo = "(expresadas como porcentajes)";
  const struct {
    const char* titulo;
    const double* ref;
  } relativas[] = {{"Frecuencias relativas por filas", ref::PorFila},
                   {"Frecuencias relativas por columnas", ref::PorColumna},
                   {"Frecuencias relativas al total", ref::AlTotal}};
  for (const auto& c : relativas) {
    const Filas t = TablaTras(c.titulo + sufijo);
    ASSERT_EQ(t.size(), 4u) << c.titulo;
    // The reference is flat with four values a row. Row 2, column 3 is index (2 - 1) * 4 + 3 - 1 =
    // 6, the proportion 0.5, which must be shown as 50. Margins are scaled too, so a margin of 1
    // becomes 100.
    for (std::size_t i = 1; i <= 3; ++i)
      for (std::size_t j = 1; j <= 4; ++j)
        Cerca(t[i][j], 100 * c.ref[(i - 1) * 4 + j - 1], c.titulo);
  }
  // Counts and expected frequencies as they were.
  IgualA(TablaTras("Frecuencias absolutas"), ref::Absolutas, true, "absolutas");
  IgualA(TablaTras("Frecuencias esperadas bajo independencia"), ref::Esperadas, false, "FE");
  const Textos t = Titulos();
  // Three titles and no more carry the suffix, so a fourth display turned into percentages would
  // be caught here.
  EXPECT_EQ(std::ranges::count_if(t, [&](const std::string& s) { return s.ends_with(sufijo); }), 3);
}

TEST_F(CorridaTablas, FrequenciesRoundHalvesToEvenAndEmptyLevelsLeave) {
  // Cell (x, u): 2.4 + 2.6 = 2 + 3; cell (y, u): 2.5 + 3.5 = 2 + 4; level z only with
  // frequency 0.3 (rounded to 0) and column w only with a negative frequency.
  Celdas({"x", "x", "y", "y", "x", "z", "y"}, {"u", "u", "u", "u", "v", "v", "w"},
         {"2.4", "2.6", "2.5", "3.5", "1", "0.3", "-4"});
  // Rounding is done record by record. Rounding halves up would make cell (y, u) 3 + 4 = 7, and
  // cutting the decimals off would make (x, u) 2 + 2 = 4; the expected counts are 6 and 5.
  ASSERT_TRUE(Correr());
  const Filas t = TablaTras("Frecuencias absolutas");
  // Heading, x, y and totals. A row for z would make five.
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0], (Textos{"CFila", "Cu", "Cv", "CTotal"}));
  EXPECT_EQ(t[1], (Textos{"Cx", "I5", "I1", "I6"}));
  // The record with frequency -4 belongs to y, but it neither lowers the row total nor leaves a
  // column w behind.
  EXPECT_EQ(t[2], (Textos{"Cy", "I6", "I0", "I6"}));
  EXPECT_EQ(t[3], (Textos{"CTotal", "I11", "I1", "I12"}));
}

TEST_F(CorridaTablas, LevelOrderAndLetterCase) {
  Columna(1, "Fila", tdCategoria, {"b", "a", "B", "c", "A"});
  Columna(2, "Col", tdCategoria, {"z", "y", "z", "y", "y"});
  s.roles = {{TCajaDeRol::Y, {"Fila", "Col"}}};
  opciones.filas = {"Fila"};
  opciones.columnas = {"Col"};
  // Case-sensitive, in the order of first occurrence.
  opciones.ordenAlfabetico = false;
  ASSERT_TRUE(Correr());
  Filas t = TablaTras("Frecuencias absolutas");
  // Heading, five levels and totals: b and B count as different levels, and so do a and A.
  ASSERT_EQ(t.size(), 7u);
  EXPECT_EQ(t[0], (Textos{"CFila", "Cz", "Cy", "CTotal"}));
  const Textos orden{t[1][0], t[2][0], t[3][0], t[4][0], t[5][0]};
  EXPECT_EQ(orden, (Textos{"Cb", "Ca", "CB", "Cc", "CA"}));

  // Not case-sensitive: "a" takes "A" in, "b" takes "B"; the first spelling names the level.
  tabla->LeerColumnas(1)->Atributos->SetCaseSensitive(false);
  // The new setting applies to the row variable alone. The records b and B both fall in column z,
  // giving 2 and 0; a and A both fall in y, giving 0 and 2. The columns are still in order of
  // occurrence, z before y.
  ASSERT_TRUE(Correr());
  t = TablaTras("Frecuencias absolutas");
  ASSERT_EQ(t.size(), 5u);
  EXPECT_EQ(t[1], (Textos{"Cb", "I2", "I0", "I2"}));
  EXPECT_EQ(t[2], (Textos{"Ca", "I0", "I2", "I2"}));
  EXPECT_EQ(t[3], (Textos{"Cc", "I0", "I1", "I1"}));

  // In ascending order.
  opciones.ordenAlfabetico = true;
  ASSERT_TRUE(Correr());
  t = TablaTras("Frecuencias absolutas");
  ASSERT_EQ(t.size(), 5u);
  // The order option governs the columns as well as the rows: y now comes before z.
  EXPECT_EQ(t[0], (Textos{"CFila", "Cy", "Cz", "CTotal"}));
  // Each level under whichever spelling the ascending order meets first.
  for (std::size_t i = 1; i <= 3; ++i) {
    const std::string nivel(1, static_cast<char>('a' + i - 1));
    EXPECT_TRUE(t[i][0] == "C" + nivel ||
                t[i][0] == "C" + std::string(1, static_cast<char>(std::toupper(nivel[0]))))
        << t[i][0];
  }
}

TEST_F(CorridaTablas, TheTwoByTwoStatisticsAgreeWithR) {
  DosPorDos();
  opciones.riesgoRelativo = true;
  ASSERT_TRUE(Correr());
  const std::vector<Bloque> b = Bloques();
  // Counts, statistics and ratios. The third block exists because the table is 2 x 2.
  ASSERT_EQ(b.size(), 3u);
  const Filas& p = b[1].filas;
  EXPECT_EQ(p[0], (Textos{"CEstadístico", "CValor", "Cgl", "Cp"}));
  Textos rotulos;
  for (std::size_t i = 1; i < p.size(); ++i) rotulos.push_back(p[i][0]);
  // The whole list is compared, so an added, missing or moved row fails here before values are
  // looked up by label.
  EXPECT_EQ(rotulos, (Textos{"CChi Cuadrado Pearson", "CChi Cuadrado MV-G2",
                             "CIrwin-Fisher bilateral", "CCoef.Conting.Cramer", "CKappa (Cohen)",
                             "CCoef.Conting.Pearson", "CCoeficiente Phi"}));
  const auto valor = [&](const char* r) { return Fila(p, r).at(1); };
  Cerca(valor("Chi Cuadrado Pearson"), ref2::Chi2x2, "chi");
  EXPECT_NEAR(Numero(Fila(p, "Chi Cuadrado Pearson")[3]), ref2::PChi2x2, 1e-7);
  EXPECT_EQ(Fila(p, "Chi Cuadrado Pearson")[2], "I1");
  Cerca(valor("Chi Cuadrado MV-G2"), ref2::G2x2, "G2");
  EXPECT_NEAR(Numero(Fila(p, "Chi Cuadrado MV-G2")[3]), ref2::PG2x2, 1e-7);
  // The value shown beside Fisher's exact test is the difference between the proportions of column
  // 1 in the two rows: 10/30 - 30/70 = -0.0952. The test itself gives just the p-value.
  Cerca(valor("Irwin-Fisher bilateral"), 10.0 / 30 - 30.0 / 70, "diferencia");
  EXPECT_EQ(Fila(p, "Irwin-Fisher bilateral")[2], " ");
  EXPECT_NEAR(Numero(Fila(p, "Irwin-Fisher bilateral")[3]), ref2::Fisher2x2, 1e-9);
  Cerca(valor("Coef.Conting.Cramer"), ref2::Cramer2x2, "Cramér");
  Cerca(valor("Kappa (Cohen)"), ref2::Kappa2x2, "kappa");
  Cerca(valor("Coef.Conting.Pearson"), ref2::Pearson2x2, "Pearson");
  Cerca(valor("Coeficiente Phi"), ref2::Phi2x2, "phi");
  // Phi has neither degrees of freedom nor a p-value, so both cells are blank.
  EXPECT_EQ(Fila(p, "Coeficiente Phi"),
            (Textos{"CCoeficiente Phi", valor("Coeficiente Phi"), " ", " "}));

  EXPECT_EQ(b[2].titulos, Textos{"Cocientes de chance (odds ratio) y riesgos relativos"});
  const Filas& r = b[2].filas;
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(r[0], (Textos{"CEstadístico", "CEstim", "CLI 95%", "CLS 95%"}));
  // Turning a ratio round also swaps its limits: an interval from 0.5 to 2.5 for 1/2 becomes 1/2.5
  // = 0.4 to 1/0.5 = 2 for 2/1. Hence the lower limit of each reversed row is built from the upper
  // limit of the direct one.
  const struct {
    const char* rotulo;
    double e, li, ls;
  } filas[] = {
      {"Odds Ratio 1/2", ref2::OddsRatio2x2, ref2::LIOR2x2, ref2::LSOR2x2},
      {"Odds Ratio 2/1", 1 / ref2::OddsRatio2x2, 1 / ref2::LSOR2x2, 1 / ref2::LIOR2x2},
      {"R. Relat.(Col 1 1/2)", ref2::RR2x2, ref2::LIRR2x2, ref2::LSRR2x2},
      {"R. Relat.(Col 1 2/1)", 1 / ref2::RR2x2, 1 / ref2::LSRR2x2, 1 / ref2::LIRR2x2},
  };
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(r[i + 1][0], std::string("C") + filas[i].rotulo);
    Cerca(r[i + 1][1], filas[i].e, filas[i].rotulo);
    Cerca(r[i + 1][2], filas[i].li, filas[i].rotulo);
    Cerca(r[i + 1][3], filas[i].ls, filas[i].rotulo);
  }

  // Odds ratios alone: the shorter title, no relative risks.
  opciones.riesgoRelativo = false;
  ASSERT_TRUE(Correr());
  // The heading and the two odds ratios. As TablaTras compares whole titles, the longer title used
  // with relative risks would not be found here.
  EXPECT_EQ(TablaTras("Cocientes de chance (odds ratio)").size(), 3u);
}

TEST_F(CorridaTablas, McNemarReplacesTheTestsOfTheTwoByTwoTable) {
  DosPorDos();
  // As the dialog leaves them when "Mc Nemar" is checked.
  opciones.mcNemar = true;
  // chiCuadrado is left at its default, which elsewhere yields the chi-square rows. Their absence
  // below is therefore the effect of mcNemar and not of a cleared box.
  opciones.oddsRatio = opciones.phi = opciones.irwinFisher = opciones.riesgoRelativo = false;
  ASSERT_TRUE(Correr());
  const std::vector<Bloque> b = Bloques();
  // Without odds ratios the 2 x 2 table ends after its counts and statistics.
  ASSERT_EQ(b.size(), 2u);
  const Filas& p = b[1].filas;
  // No row has degrees of freedom to show, so the "gl" column goes and p moves to index 2.
  EXPECT_EQ(p[0], (Textos{"CEstadístico", "CValor", "Cp"}));
  ASSERT_EQ(p.size(), 5u);
  EXPECT_EQ(p[1][0], "CMc Nemar");
  Cerca(p[1][1], ref2::McNemar2x2, "McNemar");
  EXPECT_NEAR(Numero(p[1][2]), ref2::PMcNemar2x2, 1e-9);
  EXPECT_TRUE(Fila(p, "Chi Cuadrado Pearson").empty());
  EXPECT_TRUE(Fila(p, "Irwin-Fisher bilateral").empty());
  EXPECT_EQ(Fila(p, "Coef.Conting.Pearson").size(), 3u);
}

TEST_F(CorridaTablas, LargerTableWithoutChiSquareKeepsItsCoefficientsInATable) {
  Celdas({"a", "a", "a", "b", "b", "b", "c", "c", "c"},
         {"a", "b", "c", "a", "b", "c", "a", "b", "c"},
         {"8", "2", "3", "1", "9", "2", "4", "3", "7"});
  // With no test left, the coefficients must still come out as a table with its own heading, not
  // as loose lines.
  opciones.chiCuadrado = false;
  ASSERT_TRUE(Correr());
  const std::vector<Bloque> b = Bloques();
  ASSERT_EQ(b.size(), 2u);
  const Filas& p = b[1].filas;
  EXPECT_EQ(p[0], (Textos{"CEstadístico", "CValor", "Cp"}));
  ASSERT_EQ(p.size(), 4u);
  Cerca(Fila(p, "Coef.Conting.Cramer").at(1), ref::Cramer3x3, "Cramér");
  // Kappa compares rows and columns level by level. The diagonal holds 24 of 39 records, 0.6154;
  // the margins predict (13 * 13 + 12 * 14 + 14 * 12) / 39^2 = 0.3320; so kappa is (0.6154 -
  // 0.3320) / (1 - 0.3320) = 0.4242.
  Cerca(Fila(p, "Kappa (Cohen)").at(1), ref::Kappa3x3, "kappa");
  Cerca(Fila(p, "Coef.Conting.Pearson").at(1), ref::Pearson3x3, "Pearson");
  EXPECT_EQ(Fila(p, "Kappa (Cohen)")[2], " ");
}

// Cramér's coefficient is sqrt(chi^2 / (N (min(r, c) - 1))): 0.279 on HairEyeColor summed
// over Sex (R: sqrt(chisq.test(t)$statistic / (sum(t) * (min(dim(t)) - 1)))), not the 0.242
// that dividing by min(r, c) gave.
TEST_F(CorridaTablas, CramersCoefficientOfHairAndEyeColour) {
  Textos pelo, ojos, cuentas;
  for (std::size_t i = 0; i < std::size(ref::CuentaDeCelda); ++i) {
    pelo.emplace_back(ref::PeloDeCelda[i]);
    ojos.emplace_back(ref::OjosDeCelda[i]);
    // The cast gives "68" where std::to_string on the double would give "68.000000".
    cuentas.push_back(std::to_string(static_cast<int>(ref::CuentaDeCelda[i])));
  }
  Celdas(pelo, ojos, cuentas);
  ASSERT_TRUE(Correr());
  const std::vector<Bloque> b = Bloques();
  ASSERT_EQ(b.size(), 2u);
  // The table is 4 x 4, so the divisor uses 4 - 1 = 3. Using 4 would shrink the result by
  // sqrt(3/4), from 0.279 to 0.242, far outside the tolerance.
  Cerca(Fila(b[1].filas, "Coef.Conting.Cramer").at(1), ref::CramerPeloOjos, "Cramér");
}

TEST_F(CorridaTablas, OneVariableInRowsGivesTheOneWayDisplay) {
  Columna(1, "Color", tdCategoria,
          {"rojo", "rojo", "rojo", "azul", "azul", "azul", "azul", "azul", "verde", "verde"});
  s.roles = {{TCajaDeRol::Y, {"Color"}}};
  opciones.filas = {"Color"};
  ASSERT_TRUE(Correr());
  const Filas t = TablaTras("Frecuencias absolutas");
  ASSERT_EQ(t.size(), 5u);
  EXPECT_EQ(t[0], (Textos{"CColor", "CTotal", "CPorcentaje"}));
  // Label and count checked in one go. "azul" comes first although "rojo" is the first record,
  // since levels are in ascending order by default.
  EXPECT_EQ(t[1][0] + t[1][1], "CazulI5");
  Cerca(t[1][2], 50, "azul");
  Cerca(t[3][2], 20, "verde");
  EXPECT_EQ(t[4], (Textos{"CTotal", "I10", "R100"}));
  // No "En columnas:" without column variables.
  for (const std::string& s : Titulos()) EXPECT_FALSE(s.starts_with("En columnas:"));
  const Filas p = Bloques().back().filas;
  // Without columns the counts are tested against equal frequencies, 10/3 for each level: (9 + 25
  // + 4) / (10/3) - 10 = 1.4, with 3 - 1 = 2 degrees of freedom.
  Cerca(Fila(p, "Chi Cuadrado Pearson").at(1), ref::ChiUna, "chi");
  EXPECT_EQ(Fila(p, "Chi Cuadrado Pearson")[2], "I2");
  EXPECT_NEAR(Numero(Fila(p, "Chi Cuadrado Pearson")[3]), ref::PChiUna, 1e-7);
}

TEST_F(CorridaTablas, OnlyColumnVariablesGiveABlankHeadingAndAnEmptyRowLabel) {
  Columna(1, "Color", tdCategoria, {"rojo", "azul", "azul"});
  s.roles = {{TCajaDeRol::Y, {"Color"}}};
  opciones.columnas = {"Color"};
  ASSERT_TRUE(Correr());
  const std::vector<Bloque> b = Bloques();
  ASSERT_FALSE(b.empty());
  EXPECT_EQ(b[0].titulos, (Textos{"Frecuencias absolutas", "En columnas:Color"}));
  const Filas& t = b[0].filas;
  ASSERT_EQ(t.size(), 3u);
  // The first heading cell is a bare blank with no type letter, while the row below starts with
  // "C", a text cell whose text is empty. The two are not interchangeable.
  EXPECT_EQ(t[0], (Textos{" ", "Cazul", "Crojo", "CTotal"}));
  EXPECT_EQ(t[1], (Textos{"C", "I2", "I1", "I3"}));
  EXPECT_EQ(t[2], (Textos{"CTotal", "I2", "I1", "I3"}));
}

TEST_F(CorridaTablas, ATableWithoutCountsHasItsHeadingsAndTotalsOnly) {
  Celdas({"x", "y"}, {"u", "v"}, {"0", "0"});
  ASSERT_TRUE(Correr());
  const Filas t = TablaTras("Frecuencias absolutas");
  // Frequencies of 0 drop every level of both variables. The run still succeeds and writes a
  // heading and a totals row, which is one cell shorter than the heading.
  EXPECT_EQ(t, (Filas{{"CFila", "CFA", "C(%)"}, {"CTotal", "R100"}}));
}

TEST_F(CorridaTablas, PackedDatesAsLevelsAreWrittenAsDates) {
  Columna(1, "Lote", tdCategoria, {"L1", "L1", "L2"});
  Columna(2, "Dia", tdfecha, {"45000", "45001", "45000"});
  s.roles = {{TCajaDeRol::Y, {"Lote", "Dia"}}};
  opciones.filas = {"Lote"};
  opciones.columnas = {"Dia"};
  ASSERT_TRUE(Correr());
  // The cells hold consecutive day numbers, 45000 and 45001, and the headings must show
  // consecutive dates, not the numbers.
  EXPECT_EQ(TablaTras("Frecuencias absolutas")[0],
            (Textos{"CLote", "C15/03/2023", "C16/03/2023", "CTotal"}));
  // As rows too.
  opciones.filas = {"Dia"};
  opciones.columnas = {"Lote"};
  ASSERT_TRUE(Correr());
  EXPECT_EQ(TablaTras("Frecuencias absolutas")[1][0], "C15/03/2023");
}

// Two strata variables A and B; the strata (s, 1) and (s, 2) hold the 2 x 2 tables
// (10, 20, 30, 40) and (15, 10, 5, 20).
class CorridaTablasEstratificadas : public CorridaTablas {
 protected:
  // Sets up the eight records, four to a stratum. particion, when given, needs one entry per
  // record and becomes a By variable; left empty, there is no partition.
  void Estratos(const Textos& particion = {}) {
    Columna(1, "Fila", tdCategoria, {"1", "1", "2", "2", "1", "1", "2", "2"});
    Columna(2, "Col", tdCategoria, {"1", "2", "1", "2", "1", "2", "1", "2"});
    Columna(3, "n", tdReal, {"10", "20", "30", "40", "15", "10", "5", "20"});
    // A has a single level, so the strata differ in B alone. It is there to show that the key
    // joins both variables, as in "s:1".
    Columna(4, "A", tdCategoria, {"s", "s", "s", "s", "s", "s", "s", "s"});
    Columna(5, "B", tdCategoria, {"1", "1", "1", "1", "2", "2", "2", "2"});
    s.roles = {
        {TCajaDeRol::Y, {"Fila", "Col"}}, {TCajaDeRol::X, {"A", "B"}}, {TCajaDeRol::F, {"n"}}};
    if (!particion.empty()) {
      Columna(6, "Sitio", tdCategoria, particion);
      s.roles.push_back({TCajaDeRol::By, {"Sitio"}});
    }
    opciones.filas = {"Fila"};
    opciones.columnas = {"Col"};
  }
  // Checks the two adjusted tables. The first has no label column: the statistic itself stands
  // under "Estadístico", so its degrees of freedom are at index 1 and its p-value at 2.
  void CochranMantelHaenszel(const Filas& cmh, const Filas& mh) {
    ASSERT_EQ(cmh.size(), 2u);
    EXPECT_EQ(cmh[0], (Textos{"CEstadístico", "Cgl", "Cp"}));
    Cerca(cmh[1][0], ref2::M2CMH2x2x2, "CMH");
    EXPECT_EQ(cmh[1][1], "I1");
    EXPECT_NEAR(Numero(cmh[1][2]), ref2::PCMH2x2x2, 1e-7);
    ASSERT_EQ(mh.size(), 3u);
    EXPECT_EQ(mh[1][0], "CMH Odds Ratio(1/2)");
    // The common ratio is the sum of ad/n over the sum of bc/n: (400/100 + 300/50) / (600/100 +
    // 50/50) = 10/7 = 1.4286.
    Cerca(mh[1][1], ref2::ORMH2x2x2, "ORMH");
    // R takes the normal quantile itself where the limits take 1.96.
    EXPECT_NEAR(Numero(mh[1][2]), ref2::LIORMH2x2x2, 1e-4);
    EXPECT_NEAR(Numero(mh[1][3]), ref2::LSORMH2x2x2, 1e-4);
    EXPECT_EQ(mh[2][0], "CMH Odds Ratio(2/1)");
    Cerca(mh[2][1], 1 / ref2::ORMH2x2x2, "1/ORMH");
    // The limits of 2/1 are the reciprocals of those of 1/2 with their places exchanged, so each
    // product crosses lower with upper. This holds whatever quantile was used, hence the tight
    // tolerance.
    EXPECT_NEAR(Numero(mh[2][2]) * Numero(mh[1][3]), 1, 1e-12);
    EXPECT_NEAR(Numero(mh[2][3]) * Numero(mh[1][2]), 1, 1e-12);
  }
};

TEST_F(CorridaTablasEstratificadas, WithoutPartialBoxesOnlyTheMarginalThenTheAdjustedStatistics) {
  Estratos();
  ASSERT_TRUE(Correr());
  const std::vector<Bloque> b = Bloques();
  // Counts, statistics and odds ratios of the marginal table, then the two adjusted tables.
  // Nothing is written for the single strata.
  ASSERT_EQ(b.size(), 5u);
  EXPECT_EQ(b[0].titulos, (Textos{"Frecuencias: n", "Criterio de Estratificación: A:B",
                                  "Tabla Marginal", "Frecuencias absolutas", "En columnas:Col"}));
  // The marginal table adds the strata cell by cell: 10 + 15 = 25 and 20 + 10 = 30.
  EXPECT_EQ(b[0].filas[1], (Textos{"C1", "I25", "I30", "I55"}));
  EXPECT_EQ(b[1].titulos, Textos{"Estadísticos para la tabla marginal"});
  EXPECT_EQ(b[3].titulos, (Textos{"Estadísticos corregidos por efecto de estrato",
                                  "Prueba de Cochran-Mantel-Haenszel"}));
  EXPECT_EQ(b[4].titulos, Textos{"Cocientes de chance (odds ratio) de Mantel-Haenszel"});
  CochranMantelHaenszel(b[3].filas, b[4].filas);
}

TEST_F(CorridaTablasEstratificadas, PartialBoxesWriteEachStratum) {
  Estratos();
  opciones.tablasParciales = opciones.pruebasParciales = true;
  ASSERT_TRUE(Correr());
  const Textos t = Titulos();
  const Textos esperados{"Tablas para el estrato:s:1",
                         "Estadisticos para el estrato: s:1",
                         "Tablas para el estrato:s:2",
                         "Estadisticos para el estrato: s:2",
                         "Tabla Marginal",
                         "Estadísticos para la tabla marginal",
                         "Estadísticos corregidos por efecto de estrato"};
  // The search resumes from the last match, so the titles must occur in this order while others
  // may stand between them. Looking each one up from the start would not prove the order.
  auto desde = t.begin();
  for (const std::string& e : esperados) {
    desde = std::find(desde, t.end(), e);
    ASSERT_NE(desde, t.end()) << e;
  }
  EXPECT_EQ(TablaTras("Tablas para el estrato:s:2")[1], (Textos{"C1", "I15", "I10", "I25"}));
  // The stratum's own statistics: the second 2 x 2 table's odds ratio 15 * 20 / (10 * 5).
  const Filas razones = Bloques().at(5).filas;
  EXPECT_EQ(razones[1][0], "COdds Ratio 1/2");
  Cerca(razones[1][1], 6, "OR del estrato");
}

TEST_F(CorridaTablasEstratificadas, EveryPartitionKeepsItsStrata) {
  // The partition coincides with B: N holds the records of stratum s:1 and S those of s:2.
  Estratos({"N", "N", "N", "N", "S", "S", "S", "S"});
  ASSERT_TRUE(Correr());
  const Textos t = Titulos();
  EXPECT_EQ(std::ranges::count(t, "Sitio = N"), 1);
  EXPECT_EQ(std::ranges::count(t, "Sitio = S"), 1);
  EXPECT_EQ(std::ranges::count(t, "Criterio de Estratificación: A:B"), 2);
  // The frequency variable is named in the first partition only.
  EXPECT_EQ(std::ranges::count(t, "Frecuencias: n"), 1);
  // Each partition holds one stratum, still adjusted for it.
  EXPECT_EQ(std::ranges::count(t, "Estadísticos corregidos por efecto de estrato"), 2);
  // The partition key leads every row of the displays.
  std::vector<Filas> displays;
  for (const Bloque& b : Bloques())
    if (b.filas[0][0] == "CSitio") displays.push_back(b.filas);
  // The size also shows that no table of statistics opens with the partition key.
  ASSERT_EQ(displays.size(), 2u);
  const Filas& segunda = displays[1];
  EXPECT_EQ(segunda[0], (Textos{"CSitio", "CFila", "C1", "C2", "CTotal"}));
  // Partition S contains its own stratum's counts, 15 and 10, with nothing carried over from N.
  EXPECT_EQ(segunda[1], (Textos{"CS", "C1", "I15", "I10", "I25"}));
  EXPECT_EQ(segunda[3], (Textos{"CS", "CTotal", "I20", "I30", "I50"}));
}

TEST_F(CorridaTablas, PairsRunEveryRowWithEveryColumn) {
  Columna(1, "F1", tdCategoria, {"a", "b", "a"});
  Columna(2, "F2", tdCategoria, {"x", "x", "y"});
  Columna(3, "K", tdCategoria, {"u", "v", "v"});
  s.roles = {{TCajaDeRol::Y, {"F1", "F2", "K"}}};
  opciones.filas = {"F1", "F2"};
  opciones.columnas = {"K"};
  opciones.todosLosPares = true;
  ASSERT_TRUE(Correr());
  const std::vector<Bloque> b = Bloques();
  // Two 2 x 2 tables, each with its counts, statistics and odds ratios.
  ASSERT_EQ(b.size(), 6u);
  // Each pair takes three consecutive blocks, so the second pair starts at 3. The rows variable
  // changes while K stays in the columns.
  EXPECT_EQ(b[0].filas[0], (Textos{"CF1", "Cu", "Cv", "CTotal"}));
  EXPECT_EQ(b[3].filas[0], (Textos{"CF2", "Cu", "Cv", "CTotal"}));
  // The expected captions use the names the table reports, not the literals given to Columna.
  const std::string nombre1 = tabla->LeerNombre(1), nombre2 = tabla->LeerNombre(2),
                    nombre3 = tabla->LeerNombre(3);
  const Textos& p = ui.ui.progreso;
  for (const std::string& par : {nombre1, nombre2}) {
    const std::string titulo =
        "FijarTitulo(Tablas de contingencia de a pares en progreso(" + par + " - " + nombre3 + "))";
    EXPECT_NE(std::ranges::find(p, titulo), p.end()) << titulo;
  }
  // Without row variables: one pass, the caption alone.
  opciones.filas.clear();
  // Captions of the previous run are removed so that the search below sees this run's alone.
  ui.ui.progreso.clear();
  ASSERT_TRUE(Correr());
  EXPECT_EQ(Bloques().size(), 2u);
  EXPECT_NE(std::ranges::find(ui.ui.progreso,
                              "FijarTitulo(Tablas de contingencia de a pares en progreso)"),
            ui.ui.progreso.end());
}

}  // namespace contingency_tables_run_test
}  // namespace corvana

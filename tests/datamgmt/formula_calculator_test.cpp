// The calculator's command runner on tables without a window: where a command writes, what
// the rows receive (against R), quoted dates, the three failures, undo steps, command lists,
// column ranges, user functions and the highlighter's word lists.
#include "datamgmt/formula_calculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/formula/catalogue_rows.h"
#include "core/missing_value.h"
#include "core/platform/folders.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "data/table/undo.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/datamgmt/formula_calculator_reference.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace formula_calculator_test {

namespace ref = prueba::referencia_calculadora;
using Textos = std::vector<std::string>;
using R = ResultadoDelComando;
// Compared as a whole string, so any change to the program's wording must be made here too.
const std::string kErrorEnLaFormula =
    "Error en la formula (no utilice símbolos especiales o espacios para nombrar variables)";

// Seventeen significant digits are enough for a double to survive the trip through cell text
// unchanged, which the comparison with R relies on. A NaN becomes an empty cell.
std::string Texto17(double x) {
  if (std::isnan(x)) return {};
  char b[40];
  std::snprintf(b, sizeof b, "%.17g", x);
  return b;
}

// Five real columns labelled A, B, C, c4 and E over four rows, the third row inactive.
class Calculadora : public ::testing::Test {
 protected:
  // Each cell holds 10 * column + row, so a value tells where it came from: 23 is column 2, row 3.
  // In the expected lists an untouched cell is recognised that way.
  explicit Calculadora(int columnas = 5, int filas = 4)
      : regional(prueba::ConSeparadorDecimal('.')), tabla(columnas, filas) {
    lastdata = tabla.tabla.get();
    const Textos etiquetas{"A", "B", "C", "c4", "E"};
    for (int j = 1; j <= columnas && j <= 5; ++j) {
      tabla->GrabarEtiqueta(j, etiquetas[static_cast<std::size_t>(j - 1)]);
      Textos v;
      for (int i = 1; i <= filas; ++i) v.push_back(std::to_string(10 * j + i));
      prueba::LlenarColumna(*tabla, j, tdReal, v);
    }
    // Commands skip this row: an existing target keeps its old cell there, and a new column stays
    // empty.
    tabla->SetFilaSeleccionada(3, false);
  }
  ~Calculadora() override { lastdata = nullptr; }

  R Correr(const std::string& comando) { return calc.calcular(comando, Listadas()); }
  // Built again for every command, so columns made by earlier commands are included. It reads the
  // fixture's own table and not lastdata, which lets Correr work even while lastdata is another
  // table or null.
  Textos Listadas() const {
    Textos l;
    for (int j : ColumnasDeLaCalculadora(*tabla.tabla)) l.push_back(tabla.tabla->LeerEtiqueta(j));
    return l;
  }
  Textos Columna(int j) const { return prueba::Columna(*tabla.tabla, j); }

  prueba::ConfiguracionRegionalDePrueba regional;
  prueba::UiDePrueba ui;
  prueba::TablaDePrueba tabla;
  TCalculadoraDeFormulas calc;
};

TEST_F(Calculadora, TheTargetNamesTheColumnWrittenOrTheLabelOfANewOne) {
  struct Caso {
    std::string comando;
    int columna;           // the column written
    std::string etiqueta;  // its label afterwards
    int columnas;          // the table's columns afterwards
    Textos celdas;         // rows 1 to 4; row 3 is inactive
  };
  // Labels match without regard to letter case, so C4 writes c4. "%3" means column 3, but %0, %6
  // and %9 lie outside 1 to 5 and become labels of new columns. In the first case row 1 gets 11 +
  // 21 = 32, while inactive row 3 keeps 43.
  const std::vector<Caso> casos{
      {"C4 = C1 + C2", 4, "c4", 5, {"32", "34", "43", "38"}},
      {"%9 = 1", 6, "%9", 6, {"1", "1", "", "1"}},
      {"%3 = 1", 3, "C3", 5, {"1", "1", "33", "1"}},
      {"%0 = 1", 6, "%0", 6, {"1", "1", "", "1"}},
      {"%6 = 1", 6, "%6", 6, {"1", "1", "", "1"}},
      {"  nueva  = [C1]*2", 6, "nueva", 6, {"22", "24", "", "28"}},
      // The case-number column holds no data: a column of that label is made.
      {"Caso = 7", 6, "Caso", 6, {"7", "7", "", "7"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.comando);
    // A new table for each case, since most commands add a column and the expected positions
    // assume five to begin with.
    prueba::TablaDePrueba fresca(5, 4);
    lastdata = fresca.tabla.get();
    for (int j = 1; j <= 5; ++j) {
      fresca->GrabarEtiqueta(j, j == 4 ? "c4" : "C" + std::to_string(j));
      Textos v;
      for (int i = 1; i <= 4; ++i) v.push_back(std::to_string(10 * j + i));
      prueba::LlenarColumna(*fresca, j, tdReal, v);
    }
    fresca->SetFilaSeleccionada(3, false);
    EXPECT_EQ(calc.calcular(c.comando, {"C1", "C2", "C3", "c4", "C5"}), R::Escrito);
    EXPECT_EQ(fresca->LeerNroCampos(), c.columnas);
    EXPECT_EQ(fresca->LeerEtiqueta(c.columna), c.etiqueta);
    EXPECT_EQ(prueba::Columna(*fresca, c.columna), c.celdas);
    EXPECT_TRUE(fresca->getvisible(c.columna));
    // The stored formula is everything after the first "=", including the blank that follows it.
    EXPECT_EQ(fresca->GetFormula(c.columna), c.comando.substr(c.comando.find('=') + 1));
    // fresca is destroyed at the end of this iteration, so the global must go back to the
    // fixture's table first.
    lastdata = tabla.tabla.get();
  }
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

TEST_F(Calculadora, ALaterCommandFindsTheCaseColumnByItsLabel) {
  ASSERT_EQ(Correr("Caso = 7"), R::Escrito);
  // Column 6 exists by now, so the target and [Caso] both resolve to it: 7 + 1 = 8, with no
  // seventh column.
  ASSERT_EQ(Correr("Caso = [Caso] + 1"), R::Escrito);
  EXPECT_EQ(tabla->LeerNroCampos(), 6);
  EXPECT_EQ(Columna(6), (Textos{"8", "8", "", "8"}));
}

TEST_F(Calculadora, TheTargetTakesTheResultTypeAndANewIntegerColumnNoDecimals) {
  tabla->LeerColumnas(5)->setTipoDato(tdfecha);
  ASSERT_EQ(Correr("mes = MES([E])"), R::Escrito);
  EXPECT_EQ(tabla->LeerTipoDato(6), tdEntero);
  EXPECT_EQ(tabla->LeerDecimales(6), 0);
  // Row 1 gives 11 / 4 = 2.75 and row 4 gives 14 / 4 = 3.5; row 3 is inactive and keeps 23.
  ASSERT_EQ(Correr("B = [A] / 4"), R::Escrito);
  EXPECT_EQ(tabla->LeerTipoDato(2), tdReal);
  EXPECT_EQ(Columna(2), (Textos{"2.75", "3", "23", "3.5"}));
}

TEST_F(Calculadora, HiddenTargetsAreShown) {
  // Hiding B also drops it from the list Correr passes, so the target has to be found in the table
  // itself.
  tabla->SetVisible(2, false);
  ASSERT_EQ(Correr("B = 0"), R::Escrito);
  EXPECT_TRUE(tabla->getvisible(2));
}

TEST_F(Calculadora, CellsTakeTheGeneralFormatWithTheProgramsSeparatorAndEmptyForNoValue) {
  // Overrides the fixture's decimal point for the rest of this test.
  prueba::ConfiguracionRegionalDePrueba coma(prueba::ConSeparadorDecimal(','));
  tabla->LeerColumnas(1)->SetString(2, "");
  tabla->LeerColumnas(2)->SetString(4, "0");
  // Adding [A] * 0 changes no number but carries a missing A into the result. Row 1 is 1 / 21, row
  // 2 has no A, row 3 is inactive and row 4 divides by zero; the last three end up empty.
  ASSERT_EQ(Correr("x = 1 / [B] + [A] * 0"), R::Escrito);
  // R: format(1/21, digits = 15) is "0.0476190476190476"
  EXPECT_EQ(Columna(6), (Textos{"0,0476190476190476", "", "", ""}));
}

TEST_F(Calculadora, TheRowsEqualRsValuesOnAFixtureWithMissingValues) {
  prueba::TablaDePrueba t(5, ref::Filas);
  lastdata = t.tabla.get();
  const std::vector<std::pair<std::string, const double*>> columnas{
      {"peso", ref::Peso}, {"altura", ref::Altura}, {"a", ref::A}, {"b", ref::B}, {"c", ref::C}};
  for (int j = 1; j <= 5; ++j) {
    const auto& [etiqueta, valores] = columnas[static_cast<std::size_t>(j - 1)];
    t->GrabarEtiqueta(j, etiqueta);
    Textos v;
    for (int i = 0; i < ref::Filas; ++i) v.push_back(Texto17(valores[i]));
    prueba::LlenarColumna(*t, j, tdReal, v);
  }
  // The reference covers the edge cases. In row 7 altura is 0, so IMC has no value, while y is
  // still a number. MEDIA leaves missing cells out: row 1 is (1.5 + 2.75) / 2 = 2.125, and row 5,
  // with all three missing, has no mean.
  const std::vector<std::pair<std::string, const double*>> comandos{
      {"IMC = [peso]/([altura]^2)", ref::Imc},
      {"y = LN([peso]) + RAIZ([altura])", ref::Y},
      {"m = MEDIA([a]:[c])", ref::M},
  };
  for (const auto& [comando, esperado] : comandos) {
    SCOPED_TRACE(comando);
    ASSERT_EQ(calc.calcular(comando, {"peso", "altura", "a", "b", "c"}), R::Escrito);
    // Each command makes a new column at the end, so the last column is always the one just
    // computed.
    const int j = t->LeerNroCampos();
    for (int i = 1; i <= ref::Filas; ++i) {
      SCOPED_TRACE(i);
      const double x = t->LeerValor(Row{i}, Col{j});
      if (std::isnan(esperado[i - 1])) {
        EXPECT_FALSE(EsValido(x));
      } else {
        ASSERT_TRUE(EsValido(x));
        // The tolerance is relative to the expected value: for 23.02 it allows about 2.3e-13.
        EXPECT_NEAR(x, esperado[i - 1], 1e-14 * std::fabs(esperado[i - 1]));
      }
    }
  }
  lastdata = tabla.tabla.get();
}

TEST_F(Calculadora, QuotedDatesStandForTheirDayNumbers) {
  // R: as.numeric(as.Date("2020-02-01") - as.Date("1899-12-30")) is 43862
  ASSERT_EQ(Correr("d = \"01/02/2020\" + 1"), R::Escrito);
  EXPECT_EQ(Columna(6), (Textos{"43863", "43863", "", "43863"}));
  // Dates are read day first, and dashes and single digits are accepted too: from 1 January to 1
  // February 2020 is 31 days.
  ASSERT_EQ(Correr("dif = \"01/02/2020\" - \"1-1-2020\""), R::Escrito);
  EXPECT_EQ(Columna(7), (Textos{"31", "31", "", "31"}));
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

TEST_F(Calculadora, FailuresShowTheirMessageAndWriteNothingOrKeepTheRowsBefore) {
  struct Caso {
    std::string comando;
    R resultado;
    Textos mensajes;
  };
  // An unknown function shows the text of the call first and then the general message. A quoted
  // text that is no date gives its own message and result code instead.
  const std::vector<Caso> casos{
      {"x = \"abc\" + 1", R::NoEsFecha, {"abc no es una fecha"}},
      {"x = 1 +* (", R::ErrorDeSintaxis, {kErrorEnLaFormula}},
      {"x = [no existe] + 1", R::ErrorDeSintaxis, {kErrorEnLaFormula}},
      {"x = NOHAY(1)", R::ErrorDeSintaxis, {"NOHAY(1)", kErrorEnLaFormula}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.comando);
    ui.ui.mensajes.clear();
    EXPECT_EQ(Correr(c.comando), c.resultado);
    EXPECT_EQ(ui.ui.Textos(), c.mensajes);
    // A failed command must not leave an empty column x behind.
    EXPECT_EQ(tabla->LeerNroCampos(), 5);
  }
  for (const prueba::MensajeRegistrado& m : ui.ui.mensajes) EXPECT_EQ(m.tipo, TipoMensaje::Error);
}

TEST_F(Calculadora, AnErrorAtALaterRowKeepsTheRowsAlreadyWritten) {
  // Row 1 gives 11 * 1E300 = 1.1E301, which fits in a double. Row 2 gives 1E600, which overflows
  // and stops the command, so rows 2 to 4 keep their old cells and row 1 is not rolled back.
  tabla->LeerColumnas(1)->SetString(2, "1E300");
  ASSERT_EQ(Correr("B = [A] * 1E300"), R::ErrorEnFila);
  EXPECT_EQ(ui.ui.Textos(), Textos{kErrorEnLaFormula});
  EXPECT_EQ(Columna(2), (Textos{"1.1E301", "22", "23", "24"}));
}

TEST_F(Calculadora, EachCommandIsOneUndoStep) {
  tabla->LeerColumnas(2)->setTipoDato(tdEntero);
  // Taken as a baseline because the steps already in the list are not this test's concern; only
  // the difference of two is checked.
  const int pasos = tabla->UndobufferList->Count();
  ASSERT_EQ(Correr("B = [A] / 4"), R::Escrito);
  ASSERT_EQ(Correr("B = 0"), R::Escrito);
  EXPECT_EQ(tabla->UndobufferList->Count(), pasos + 2);
  tabla->Undo();
  EXPECT_EQ(Columna(2), (Textos{"2.75", "3", "23", "3.5"}));
  // The second undo brings back the column type along with the cells, so both belong to the same
  // step.
  tabla->Undo();
  EXPECT_EQ(Columna(2), (Textos{"21", "22", "23", "24"}));
  EXPECT_EQ(tabla->LeerTipoDato(2), tdEntero);
}

TEST_F(Calculadora, ALineWithoutAssignmentIsOnlyEvaluatedButAComparisonMakesAColumn) {
  EXPECT_EQ(Correr("[A] + 1"), R::SoloEvaluado);
  EXPECT_EQ(tabla->LeerNroCampos(), 5);
  // Split at the "=" of ">=": the text before it, "x >", labels a new column.
  EXPECT_EQ(Correr("x >= 3"), R::Escrito);
  EXPECT_EQ(tabla->LeerEtiqueta(6), "x >");
  // What is evaluated is only the 3 to the right of the "=", so the rows receive that number and
  // not a truth value.
  EXPECT_EQ(Columna(6), (Textos{"3", "3", "", "3"}));
}

TEST_F(Calculadora, ARangeRunsOverTheListedColumns) {
  // Columns A, B and C are added row by row: 11 + 21 + 31 = 63 in row 1 and 14 + 24 + 34 = 72 in
  // row 4.
  ASSERT_EQ(Correr("S = SUMA([A]:[C])"), R::Escrito);
  EXPECT_EQ(Columna(6), (Textos{"63", "66", "", "72"}));
  // Only the columns the list shows enter a range.
  ASSERT_EQ(calc.calcular("T = SUMA([A]:[C])", {"A", "C", "c4"}), R::Escrito);
  EXPECT_EQ(Columna(7), (Textos{"42", "44", "", "48"}));
}

TEST_F(Calculadora, UserFunctionsServeTheCommandsAndABadHeaderShowsTheParsersError) {
  // A user function may call another one, and arguments are separated by semicolons. Row 1 is 11 +
  // 21 + DOBLE(1) + DOBLE(31) = 32 + 2 + 62 = 96.
  calc.FFunctions = {"DOBLE(X)=X*2", "SUMA3(X;Y;Z)=X+Y+DOBLE(Z)"};
  ASSERT_EQ(Correr("u = SUMA3([A];[B];1) + DOBLE([C])"), R::Escrito);
  EXPECT_EQ(Columna(6), (Textos{"96", "100", "", "108"}));
  // A parameter must be a name, not an expression. The functions are read before the command, so
  // even "v = 1", which calls none of them, fails and creates no column.
  calc.FFunctions = {"DOBLE(X+1)=X*2"};
  EXPECT_EQ(Correr("v = 1"), R::ErrorEnFunciones);
  ASSERT_EQ(ui.ui.mensajes.size(), 1u);
  EXPECT_NE(ui.ui.mensajes[0].texto, kErrorEnLaFormula);
  EXPECT_EQ(tabla->LeerNroCampos(), 6);
}

// The runner looks up lastdata at each call instead of keeping a table. The command changes only
// otra, the fixture's column A keeps its values, and a null lastdata gives SinTabla.
TEST_F(Calculadora, TheActiveTableAtTheMomentOfTheCommandIsWritten) {
  prueba::TablaDePrueba otra(1, 2);
  otra->GrabarEtiqueta(1, "A");
  prueba::LlenarColumna(*otra, 1, tdReal, {"5", "6"});
  lastdata = otra.tabla.get();
  ASSERT_EQ(Correr("A = [A] * 10"), R::Escrito);
  EXPECT_EQ(prueba::Columna(*otra, 1), (Textos{"50", "60"}));
  lastdata = tabla.tabla.get();
  EXPECT_EQ(Columna(1), (Textos{"11", "12", "13", "14"}));
  lastdata = nullptr;
  EXPECT_EQ(Correr("A = 1"), R::SinTabla);
}

TEST(ListaDeLaCalculadora, TheListShowsVisibleTypedColumnsAndCommandsDropBlankLines) {
  prueba::TablaDePrueba t(6, 1);
  const TTipoDato tipos[] = {tdEntero, tdReal, tdIndefinido, tdCategoria, tdfecha, tdReal};
  for (int j = 1; j <= 6; ++j) t->LeerColumnas(j)->setTipoDato(tipos[j - 1]);
  t->SetVisible(6, false);
  // Column 3 drops out because its type is undefined and column 6 because it is hidden.
  EXPECT_EQ(ColumnasDeLaCalculadora(*t), (std::vector<int>{1, 2, 4, 5}));
  // A line holding only blanks and a carriage return counts as blank, and the carriage return at
  // the end of a command is removed.
  EXPECT_EQ(ComandosDeLaLista("a = 1\n\n  \r\nb = 2\r\n"), (Textos{"a = 1", "b = 2"}));
}

// The highlighter's word files must match the catalogue exactly in both directions: a function
// added to or removed from the catalogue needs the same change in the file. Sets make line order
// and repeated lines irrelevant.
TEST(ListaDeLaCalculadora, TheWordListsHoldTheCatalogueNamesAndTheOperatorWords) {
  // A file that cannot be opened yields an empty set, so the comparisons below fail instead of
  // passing unnoticed.
  const auto leer = [](const std::string& nombre) {
    std::ifstream archivo(carpetas::Programa() + "recursos/" + nombre);
    std::set<std::string> leidas;
    for (std::string l; std::getline(archivo, l);)
      if (!l.empty()) leidas.insert(l);
    return leidas;
  };
  std::set<std::string> catalogo;
  for (auto filas : {formula::FilasMatematicas(), formula::FilasEstadisticas(),
                     formula::FilasDeDistribuciones(), formula::FilasDeFechas()})
    for (const formula::FilaDelCatalogo& f : filas)
      for (std::string_view n : f.nombres)
        if (!n.empty()) catalogo.emplace(n);
  EXPECT_EQ(leer("syncCorvaFormulasKEYWORDS.txt"), catalogo);
  EXPECT_EQ(leer("syncCorvaFormulasNONKEYWORDS.txt"), (std::set<std::string>{"AND", "OR", "NOT"}));
}

}  // namespace formula_calculator_test
}  // namespace corvana

// Frequency tables run through the analysis frame on a table with a scripted dialog: the
// header and cells by type, counts over the range limit, negative count marks, categories
// with and without marks, dates, frequencies, custom classes, partitions, the reuse of the
// first dialog's options, and the variables skipped or cancelled.
#include "stats/descriptive/frequency_tables_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "analysis/variable_selector.h"
#include "core/services/date_conversion.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "data/table/category_list.h"
#include "data/table/grid_column.h"
#include "stats/descriptive/frequency_fit.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/analysis/result_tables.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace frequency_tables_run_test {

using Textos = std::vector<std::string>;
using Filas = prueba::FilasDeTabla;

// Answers the run as the dialog would: records what it was told, answers each showing from
// a script (OK when the script is empty) and gives fixed options.
class DialogoDePrueba final : public TDialogoDeFrecuencias {
 public:
  // Keeps a copy of each proposal, so a test can still read it after the run. Shown or not, a
  // variable counts as proposed once this is called.
  void Proponer(const TVariableDeFrecuencias& v) override { propuestas.push_back(v); }
  // Takes the variable's name from the last proposal, so Proponer must have run first: back() on
  // an empty vector is undefined. The answers are used up from the front, and once they run out
  // each further showing is accepted.
  bool Mostrar() override {
    mostradas.push_back(propuestas.back().NombreVariable);
    if (respuestas.empty()) return true;
    const bool r = respuestas.front();
    respuestas.pop_front();
    return r;
  }
  // Returned by value at the time of the call, so a test changes the next run by editing the
  // public field between two runs.
  TOpcionesTablaDeFrecuencias Opciones() const override { return opciones; }

  TOpcionesTablaDeFrecuencias opciones;
  std::deque<bool> respuestas;
  std::vector<TVariableDeFrecuencias> propuestas;
  Textos mostradas;
};

// Holds one table, one operator and one scripted dialog for a test. A test fills columns, sets
// dialogo.opciones and calls Correr as often as it needs; columns, options and the dialog's
// records carry over from one run to the next within the test.
class CorridaDeFrecuencias : public ::testing::Test {
 protected:
  CorridaDeFrecuencias() {
    // The global points at a table this fixture owns, so the destructor must clear it or it would
    // dangle into the next test.
    lastdata = tabla.tabla.get();
    op.setFuenteDatos(tabla.tabla.get());
    op.SetSelector(&s);
    op.MethodTitle = "Tablas de frecuencias";
    op.OpcionesSelector = TopcionesSelector{TOpSel::YaceptaClasificatorias, TOpSel::YAceptaFechas,
                                            TOpSel::Foptativas};
    op.SetYlabel("Variables");
    op.SetFLabel("Frecuencia (solo una)");
    // Captures this, so the run reads the dialog as it stands when Ejecutar is called, not as it
    // was at construction.
    op.Algoritmo = [this](TOperGen& o) { TablasDeFrecuencias(o, dialogo); };
  }
  ~CorridaDeFrecuencias() override { lastdata = nullptr; }

  void Columna(int j, const std::string& etiqueta, TTipoDato tipo, const Textos& valores) {
    tabla->GrabarEtiqueta(j, etiqueta);
    prueba::LlenarColumna(*tabla, j, tipo, valores);
  }

  // Replaces the roles left by the previous run, adds By and F only when given, and runs the
  // operator. Success goes to exito, while the return value holds the tables: row 0 is the header
  // and each cell starts with a type letter.
  std::vector<Filas> Correr(const std::vector<std::string>& variables,
                            const std::vector<std::string>& por = {},
                            const std::vector<std::string>& frecuencia = {}) {
    s.roles = {{TCajaDeRol::Y, variables}};
    if (!por.empty()) s.roles.push_back({TCajaDeRol::By, por});
    if (!frecuencia.empty()) s.roles.push_back({TCajaDeRol::F, frecuencia});
    exito = op.Ejecutar();
    return prueba::TablasDe(*op.Resultado);
  }

  prueba::UiDePrueba ui;
  prueba::VentanaPrincipalDePrueba ventana;
  // Fixes the point as decimal separator, which the texts such as "0.5" in the tests rely on
  // whatever the machine's settings are.
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::TablaDePrueba tabla{6, 8};
  prueba::SelectorQueElige s;
  TOperGen op;
  DialogoDePrueba dialogo;
  bool exito = false;
};

// The cells of a row without their type letters.
Textos Sin(const std::vector<std::string>& fila) {
  Textos t;
  // A cell must hold at least its letter: substr(1) gives an empty text for a lone letter but
  // throws on an empty cell.
  for (const std::string& c : fila) t.push_back(c.substr(1));
  return t;
}

// Joins the first character of each cell, giving one letter per column. In "CILMRIRIR" the third
// and fourth letters belong to LI and LS: L and N mark a closed and an open lower limit, M and O a
// closed and an open upper one.
std::string Letras(const std::vector<std::string>& fila) {
  std::string l;
  for (const std::string& c : fila) l += c.front();
  return l;
}

// Column j of the rows after the header, without type letters.
Textos ColumnaDe(const Filas& t, std::size_t j) {
  Textos v;
  // Starts at 1 to leave out the header, so index 0 of the result is table row 1. at() makes a
  // missing column throw instead of reading past the row.
  for (std::size_t i = 1; i < t.size(); ++i) v.push_back(t[i].at(j).substr(1));
  return v;
}

TEST_F(CorridaDeFrecuencias, RealVariableHeaderCellsAndClosures) {
  Columna(1, "x", tdReal, {"0", "0.5", "2", "2", "4", "6", "9.5", "10"});
  dialogo.opciones.FAA = dialogo.opciones.FRA = true;
  std::vector<Filas> tablas = Correr({"x"});
  ASSERT_TRUE(exito);
  ASSERT_EQ(tablas.size(), 1u);
  const Filas& t = tablas[0];
  EXPECT_EQ(Sin(t[0]), (Textos{"Variable", "Clase", "LI", "LS", "MC", "FA", "FR", "FAA", "FRA"}));
  // 8 values: 3 classes of width 10/3. The first lower limit is closed, the last upper one
  // closed, the inner ones closed on the right.
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(Letras(t[1]), "CILMRIRIR");
  EXPECT_EQ(Letras(t[2]), "CINMRIRIR");
  EXPECT_EQ(Letras(t[3]), "CINMRIRIR");
  EXPECT_EQ(ColumnaDe(t, 1), (Textos{"1", "2", "3"}));
  // The inner limits are 3.33 and 6.67: 0, 0.5, 2 and 2 fall in the first class, 4 and 6 in the
  // second, 9.5 and 10 in the third. The running sums 4, 6, 8 are the FAA column.
  EXPECT_EQ(ColumnaDe(t, 5), (Textos{"4", "2", "2"}));
  EXPECT_EQ(ColumnaDe(t, 7), (Textos{"4", "6", "8"}));
  EXPECT_EQ(op.Estado, 0);

  // Closed on the left: inner lower limits closed, inner upper limits open, the last closed.
  dialogo.opciones.cerradosPorDerecha = false;
  // No value lies on an inner limit, so changing the closed side moves no record and only the
  // letters of the limits can differ.
  tablas = Correr({"x"});
  ASSERT_EQ(tablas.size(), 1u);
  EXPECT_EQ(Letras(tablas[0][1]), "CILORIRIR");
  EXPECT_EQ(Letras(tablas[0][2]), "CILORIRIR");
  EXPECT_EQ(Letras(tablas[0][3]), "CILMRIRIR");

  // Each table between two empty subtitles.
  const std::vector<std::string>& l = op.Resultado->Lineas();
  // Both searches stop at the first match, so this looks at the first table only. The check that
  // both were found must come before the neighbouring lines are read.
  const auto tbl = std::find(l.begin(), l.end(), "<TBL>");
  const auto fin = std::find(l.begin(), l.end(), "</TBL>");
  ASSERT_TRUE(tbl != l.end() && fin != l.end());
  EXPECT_EQ(*(tbl - 1), "</H2>");
  EXPECT_EQ(*(fin + 1), "<H2>");
}

TEST_F(CorridaDeFrecuencias, IntegerCountsWithoutLimitsAndWithIntegerMarks) {
  Columna(1, "n", tdEntero, {"2", "3", "3", "5"});
  std::vector<Filas> tablas = Correr({"n"});
  ASSERT_EQ(tablas.size(), 1u);
  const Filas& t = tablas[0];
  EXPECT_EQ(Sin(t[0]), (Textos{"Variable", "Clase", "MC", "FA", "FR"}));
  // The range 2 to 5 gives one class per integer, so 4 has its own row with a count of 0 although
  // no record holds it.
  EXPECT_EQ(ColumnaDe(t, 2), (Textos{"2", "3", "4", "5"}));
  EXPECT_EQ(ColumnaDe(t, 3), (Textos{"1", "2", "0", "1"}));
  EXPECT_EQ(Letras(t[1]), "CIIIR");

  // Without the count option the integers are continuous data with limits.
  dialogo.opciones.enterosComoConteos = false;
  tablas = Correr({"n"});
  ASSERT_EQ(tablas.size(), 1u);
  EXPECT_EQ(Sin(tablas[0][0]), (Textos{"Variable", "Clase", "LI", "LS", "MC", "FA", "FR"}));
  // The limits are 2, 3.5 and 5: the values 2, 3 and 3 go to the first class and 5 to the second.
  EXPECT_EQ(ColumnaDe(tablas[0], 5), (Textos{"3", "1"}));  // 2 classes of width 1.5
}

TEST_F(CorridaDeFrecuencias, CountsOverTheRangeLimitAndNegativeMarks) {
  // A range of 150: equal-width classes (log2(5) = 2), still without limits, marks rounded.
  Columna(1, "n", tdEntero, {"0", "10", "150", "20"});
  // Marks -2, -1, 0, 1: the negative ones are missing cells.
  Columna(2, "m", tdEntero, {"-2", "1", "-1", "0"});
  const std::vector<Filas> tablas = Correr({"n", "m"});
  ASSERT_EQ(tablas.size(), 2u);
  EXPECT_EQ(Sin(tablas[0][0]), (Textos{"Variable", "Clase", "MC", "FA", "FR"}));
  EXPECT_EQ(ColumnaDe(tablas[0], 2), (Textos{"38", "112"}));  // 37.5 and 112.5, halves to even
  // The classes are 75 wide, so 0, 10 and 20 are in the first and 150 in the second.
  EXPECT_EQ(ColumnaDe(tablas[0], 3), (Textos{"3", "1"}));
  const Filas& m = tablas[1];
  // Row 1 has the mark -2, shown as a real missing cell (R), while row 3 has the mark 0 and stays
  // an integer (I). The records behind the negative marks are still counted, as the last check
  // shows.
  EXPECT_EQ(Letras(m[1]), "CIRIR");
  EXPECT_EQ(Letras(m[3]), "CIIIR");
  EXPECT_EQ(ColumnaDe(m, 2)[2], "0");
  EXPECT_EQ(ColumnaDe(m, 2)[3], "1");
  EXPECT_EQ(ColumnaDe(m, 3), (Textos{"1", "1", "1", "1"}));
}

TEST_F(CorridaDeFrecuencias, CategoriesInOrdinalOrderWithMarksAndListOrderWithout) {
  Columna(1, "c", tdCategoria, {"b", "A", "a", "b", "a", "b"});
  // The expected three categories depend on this: without it "A" and "a" would merge, as the end
  // of the test shows.
  ASSERT_TRUE(tabla->LeerColumnas(1)->Atributos->getCaseSensitive());
  std::vector<Filas> tablas = Correr({"c"});
  ASSERT_EQ(tablas.size(), 1u);
  EXPECT_EQ(Sin(tablas[0][0]), (Textos{"Variable", "Clase", "Categorías", "FA", "FR"}));
  EXPECT_EQ(ColumnaDe(tablas[0], 2), (Textos{"A", "a", "b"}));
  EXPECT_EQ(ColumnaDe(tablas[0], 3), (Textos{"1", "2", "3"}));
  EXPECT_EQ(dialogo.propuestas.back().DatoTipo, tdCategoria);
  EXPECT_EQ(dialogo.propuestas.back().yMAXIMO, 2);

  dialogo.opciones.FAA = true;
  // For a categorical variable the MC option governs the column of category names. Without it FA
  // moves from index 3 to index 2, which the next checks use.
  dialogo.opciones.MC = false;
  tablas = Correr({"c"});
  ASSERT_EQ(tablas.size(), 1u);
  EXPECT_EQ(Sin(tablas[0][0]), (Textos{"Variable", "Clase", "FA", "FR", "FAA"}));
  // The locale's order of the texts, as a category list sorts them.
  ListaDeCategorias lista;
  // The expected order is built through the list itself, so the test does not depend on how a
  // given locale places "A" and "a". The map only looks up the count of each text.
  lista.Add("b");
  lista.Add("A");
  lista.Add("a");
  const std::map<std::string, std::string> cuenta = {{"A", "1"}, {"a", "2"}, {"b", "3"}};
  Textos fa;
  for (const std::string& c : lista.Textos()) fa.push_back(cuenta.at(c));
  EXPECT_EQ(ColumnaDe(tablas[0], 2), fa);

  // A column blind to letter case has two categories.
  tabla->LeerColumnas(1)->Atributos->SetCaseSensitive(false);
  dialogo.opciones.MC = true;
  tablas = Correr({"c"});
  ASSERT_EQ(tablas.size(), 1u);
  ASSERT_EQ(tablas[0].size(), 3u);
  EXPECT_EQ(ColumnaDe(tablas[0], 3), (Textos{"3", "3"}));
  // FAA is still checked from the run before, so it is column 5 once the names are back. "A" and
  // "a" together make 3 records and "b" makes 3, hence 3 and 6.
  EXPECT_EQ(ColumnaDe(tablas[0], 5), (Textos{"3", "6"}));
}

TEST_F(CorridaDeFrecuencias, ACellOfBlanksIsNoCategory) {
  Columna(1, "c", tdCategoria, {"x", "   ", "x", "y"});
  const std::vector<Filas> tablas = Correr({"c"});
  ASSERT_EQ(tablas.size(), 1u);
  EXPECT_EQ(ColumnaDe(tablas[0], 2), (Textos{"x", "y"}));
  EXPECT_EQ(ColumnaDe(tablas[0], 3), (Textos{"2", "1"}));
}

TEST_F(CorridaDeFrecuencias, DatesInChronologicalOrder) {
  const double d1 = RtlFormat::CodificarFecha(2021, 1, 15),
               d2 = RtlFormat::CodificarFecha(2020, 3, 1),
               d3 = RtlFormat::CodificarFecha(2019, 2, 20);
  // The column is filled with the day number as text; f below formats the same numbers with the
  // program's settings, so the expected texts follow those settings.
  const auto t = [](double d) { return std::to_string(static_cast<int>(d)); };
  Columna(1, "dia", tdfecha, {t(d1), t(d2), t(d3), t(d2)});
  const std::vector<Filas> tablas = Correr({"dia"});
  ASSERT_EQ(tablas.size(), 1u);
  EXPECT_EQ(Sin(tablas[0][0]), (Textos{"Variable", "Clase", "Fecha", "FA", "FR"}));
  const auto f = [](double d) { return RtlFormat::FechaATexto(d, MisFormatingSettings); };
  EXPECT_EQ(ColumnaDe(tablas[0], 2), (Textos{f(d3), f(d2), f(d1)}));
  EXPECT_EQ(ColumnaDe(tablas[0], 3), (Textos{"1", "2", "1"}));
}

TEST_F(CorridaDeFrecuencias, FrequencyVariableWeighsRecords) {
  Columna(1, "n", tdEntero, {"1", "2", "2", "3", "3"});
  Columna(2, "f", tdEntero, {"3", "1", "-4", "", "2"});
  const std::vector<Filas> tablas = Correr({"n"}, {}, {"f"});
  ASSERT_EQ(tablas.size(), 1u);
  // Value 1 weighs 3. Value 2 weighs 1, since the record with -4 is left out, and value 3 weighs
  // 2, since the one with a blank frequency is left out. The proposed Yn is the sum of the weights
  // used, 3 + 1 + 2 = 6, not the number of records.
  EXPECT_EQ(ColumnaDe(tablas[0], 3), (Textos{"3", "1", "2"}));
  EXPECT_EQ(dialogo.propuestas.back().Yn, 6);
}

TEST_F(CorridaDeFrecuencias, CustomClassesUseTheTypedCountAndRange) {
  Columna(1, "x", tdReal, {"1", "3", "5", "7"});
  Columna(2, "k", tdReal, {"2", "2", "2", "2"});
  dialogo.opciones.automatico = false;
  dialogo.opciones.nclases = 4;
  dialogo.opciones.minimo = 0;
  dialogo.opciones.maximo = 8;
  dialogo.opciones.usarCalculoAutomaticoEnTodos = false;
  const std::vector<Filas> tablas = Correr({"x", "k"});
  ASSERT_EQ(tablas.size(), 2u);
  // From 0 to 8 in 4 classes the width is 2, and 1, 3, 5 and 7 fall one in each. The limits come
  // from the typed range, not from the data's 1 to 7.
  EXPECT_EQ(ColumnaDe(tablas[0], 2), (Textos{"0", "2", "4", "6"}));
  EXPECT_EQ(ColumnaDe(tablas[0], 5), (Textos{"1", "1", "1", "1"}));
  // All values equal: one class whatever was asked.
  ASSERT_EQ(tablas[1].size(), 2u);
  EXPECT_EQ(ColumnaDe(tablas[1], 5), Textos{"4"});
}

TEST_F(CorridaDeFrecuencias, ProposalNamesTheVariableWithItsRoundedRange) {
  Columna(1, "x", tdReal, {"0.30000000000000004", "", "2.5"});
  Correr({"x"});
  ASSERT_EQ(dialogo.propuestas.size(), 1u);
  const TVariableDeFrecuencias& v = dialogo.propuestas[0];
  EXPECT_EQ(v.NombreVariable, "x");
  EXPECT_EQ(v.DatoTipo, tdReal);
  EXPECT_EQ(v.Yn, 2);
  // Compared exactly on purpose: the stored 0.30000000000000004 must reach the dialog as 0.3. The
  // blank cell does not count, so Yn is 2.
  EXPECT_EQ(v.yMINIMO, 0.3);
  EXPECT_EQ(v.yMAXIMO, 2.5);
}

TEST_F(CorridaDeFrecuencias, AutomaticForAllShowsOnlyTheFirstDialog) {
  Columna(1, "sitio", tdCategoria, {"N", "N", "S", "S", "N", "S"});
  Columna(2, "x", tdReal, {"1", "2", "3", "4", "5", "6"});
  Columna(3, "c", tdCategoria, {"u", "v", "u", "u", "v", "v"});
  std::vector<Filas> tablas = Correr({"x", "c"}, {"sitio"});
  ASSERT_TRUE(exito);
  EXPECT_EQ(dialogo.mostradas, Textos{"x"});
  // Each of the two variables is proposed in each of the two partitions, even when the dialog is
  // not shown again.
  EXPECT_EQ(dialogo.propuestas.size(), 4u);
  ASSERT_EQ(tablas.size(), 4u);
  EXPECT_EQ(Sin(tablas[0][0]).front(), "sitio");
  EXPECT_EQ(tablas[0][1].front(), "CN");
  EXPECT_EQ(tablas[3][1].front(), "CS");
  // The partition adds a leading column, so FA is at index 4. The tables go partition by
  // partition, x then c, so the last is c in S: records 3, 4 and 6 hold u, u and v.
  EXPECT_EQ(ColumnaDe(tablas[3], 4), (Textos{"2", "1"}));  // u, v in S

  // Unchecked: one dialog per variable and partition.
  dialogo.opciones.usarCalculoAutomaticoEnTodos = false;
  // The double adds to this list in every run, so it is cleared to see only the showings of the
  // next one.
  dialogo.mostradas.clear();
  tablas = Correr({"x", "c"}, {"sitio"});
  EXPECT_EQ(dialogo.mostradas, (Textos{"x", "c", "x", "c"}));
  EXPECT_EQ(tablas.size(), 4u);
}

TEST_F(CorridaDeFrecuencias, EmptyAndCancelledVariablesAreSkippedOnly) {
  Columna(1, "vacia", tdReal, {"", "", ""});
  Columna(2, "x", tdReal, {"1", "2", "3"});
  Columna(3, "y", tdReal, {"4", "5", "7"});
  dialogo.opciones.usarCalculoAutomaticoEnTodos = false;
  // The empty variable shows no dialog and so uses up no answer: false goes to x and true to y.
  dialogo.respuestas = {false, true};
  std::vector<Filas> tablas = Correr({"vacia", "x", "y"});
  EXPECT_TRUE(exito);
  EXPECT_EQ(dialogo.mostradas, (Textos{"x", "y"}));
  ASSERT_EQ(tablas.size(), 1u);
  EXPECT_EQ(tablas[0][1][0], "Cy");

  // Cancelling the last dialog keeps the tables already written.
  dialogo.mostradas.clear();
  dialogo.respuestas = {true, false};
  tablas = Correr({"x", "y"});
  EXPECT_TRUE(exito);
  EXPECT_EQ(op.Estado, 0);
  ASSERT_EQ(tablas.size(), 1u);
  EXPECT_EQ(tablas[0][1][0], "Cx");

  // Every dialog cancelled: the run ends without a table and without a message.
  dialogo.respuestas = {false, false};
  tablas = Correr({"x", "y"});
  // Unlike the run above, which wrote one table and succeeded, a run that writes none reports
  // failure.
  EXPECT_FALSE(exito);
  EXPECT_TRUE(tablas.empty());
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

// The title line written just before a table's empty subtitle, if any.
std::string TituloAntesDeLaTabla(const std::vector<std::string>& l) {
  const auto tbl = std::find(l.begin(), l.end(), "<TBL>");
  // The lines before a table are the title, "</H1>", then three lines of the empty subtitle ending
  // in "</H2>". The title is thus five lines back, and the length check keeps both look-backs
  // inside the vector.
  if (tbl == l.end() || tbl - l.begin() < 5 || *(tbl - 4) != "</H1>") return {};
  return *(tbl - 5);
}

// The text of a missing number in a real cell. Dropping its "R" and putting "P" in front gives the
// missing p cell.
const std::string kFaltante = "R" + RtlFormat::EscribirGeneral(MissingValue, '.');

TEST_F(CorridaDeFrecuencias, FitColumnsFollowTheirBoxesAndPStandsOnTheLastRow) {
  Columna(1, "x", tdReal, {"0", "0.5", "2", "2", "4", "6", "9.5", "10"});
  TOpcionesTablaDeFrecuencias& o = dialogo.opciones;
  o.distribucion = normal;
  // With estimation off, the mean 5 and variance 10 in pts are used and named in the title,
  // instead of values computed from the data.
  o.estimar = false;
  o.pts = {5, 10};
  o.EFA = o.EFRA = true;
  o.escribirP = true;
  std::vector<Filas> tablas = Correr({"x"});
  ASSERT_EQ(tablas.size(), 1u);
  Filas t = tablas[0];
  EXPECT_EQ(Sin(t[0]), (Textos{"Variable", "Clase", "LI", "LS", "MC", "FA", "FR", "E(FA)", "E(FRA)",
                               "Chi-Cuadrado", "p"}));
  EXPECT_EQ(TituloAntesDeLaTabla(op.Resultado->Lineas()),
            "Ajuste a una  Normal con  media= 5.00000 y varianza= 10.00000");
  ASSERT_EQ(t.size(), 4u);
  // The p column is an ordinary text cell (C) except on the last row, where it becomes a P cell
  // holding the number.
  EXPECT_EQ(Letras(t[1]), "CILMRIRRRRC");
  EXPECT_EQ(Letras(t[3]), "CINMRIRRRRP");
  EXPECT_EQ(ColumnaDe(t, 8)[2], "1");  // E(FRA) with both tails open
  const double p = std::stod(t[3][10].substr(1));
  EXPECT_TRUE(p > 0 && p < 1) << p;

  // G: its caption; without "p" no p column.
  o.test = PruebaG;
  o.escribirP = false;
  tablas = Correr({"x"});
  ASSERT_EQ(tablas.size(), 1u);
  // With p unchecked the statistic is the last column, so back() reads its caption.
  EXPECT_EQ(Sin(tablas[0][0]).back(), "Estadístico MV (G)");
}

TEST_F(CorridaDeFrecuencias, ADroppedFitIsSilentAndKeepsItsTitle) {
  Columna(1, "x", tdReal, {"0", "0.5", "2", "2", "4", "6", "9.5", "10"});
  TOpcionesTablaDeFrecuencias& o = dialogo.opciones;
  o.EFA = true;
  o.escribirP = true;
  const struct {
    const char* que;
    int distribucion;
    bool estimar, numeros;
    const char* titulo;
  } casos[] = {
      // The exponential needs positive values; lambda = 1 / mean is still the title's.
      {"failed estimate", Exponencial, true, true,
       "Ajuste: Exponencial con estimación de parámetros: lambda= 0.23529"},
      {"boxes without numbers", normal, false, false,
       "Ajuste a una  Normal con  media= 0.00000 y varianza= 0.00000"},
  };
  // The options object is shared by the cases, so each field that differs is set anew and pts is
  // emptied. The values sum to 34 over 8 records, a mean of 4.25, which gives the 0.23529 in the
  // first title.
  for (const auto& c : casos) {
    o.distribucion = c.distribucion;
    o.estimar = c.estimar;
    o.parametrosNumericos = c.numeros;
    o.pts = {};
    const std::vector<Filas> tablas = Correr({"x"});
    ASSERT_EQ(tablas.size(), 1u) << c.que;
    const Filas& t = tablas[0];
    EXPECT_EQ(TituloAntesDeLaTabla(op.Resultado->Lineas()), c.titulo) << c.que;
    EXPECT_EQ(Sin(t[0]), (Textos{"Variable", "Clase", "LI", "LS", "MC", "FA", "FR", "E(FA)",
                                 "Chi-Cuadrado", "p"}))
        << c.que;
    // The columns asked for stay in the header, but each row holds the missing number in both
    // E(FA) and the statistic.
    for (std::size_t i = 1; i < t.size(); ++i) {
      EXPECT_EQ(t[i][7], kFaltante) << c.que;
      EXPECT_EQ(t[i][8], kFaltante) << c.que;
    }
    EXPECT_EQ(t.back()[9], "P" + kFaltante.substr(1)) << c.que;
  }
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

TEST_F(CorridaDeFrecuencias, NoFitColumnsWithoutSpreadButTheTitleStays) {
  Columna(1, "x", tdReal, {"3", "3", "3"});
  TOpcionesTablaDeFrecuencias& o = dialogo.opciones;
  o.distribucion = normal;
  // Every expected column is asked for, so their absence below comes from the data having no
  // spread and not from unchecked boxes.
  o.EFA = o.EFR = o.EFAA = o.EFRA = true;
  o.escribirP = true;
  const std::vector<Filas> tablas = Correr({"x"});
  ASSERT_EQ(tablas.size(), 1u);
  EXPECT_EQ(Sin(tablas[0][0]), (Textos{"Variable", "Clase", "LI", "LS", "MC", "FA", "FR"}));
  EXPECT_EQ(TituloAntesDeLaTabla(op.Resultado->Lineas()),
            "Ajuste: Normal con estimación de parámetros: Media= 3.00000 y varianza= 0.00000");

  // Without a distribution chosen (which unchecks the expected boxes) there is no title line
  // and no fit column.
  o.distribucion = ninguna;
  o.EFA = o.EFR = o.EFAA = o.EFRA = false;
  // These values do spread, so this time the missing fit columns are due to the absent
  // distribution alone.
  Columna(1, "x", tdReal, {"3", "4", "6"});
  const std::vector<Filas> sin = Correr({"x"});
  ASSERT_EQ(sin.size(), 1u);
  EXPECT_EQ(Sin(sin[0][0]), (Textos{"Variable", "Clase", "LI", "LS", "MC", "FA", "FR"}));
  // rfind with position 0 matches only at the start of the text, so npos means the line is not a
  // fit title; an empty result passes too.
  EXPECT_EQ(TituloAntesDeLaTabla(op.Resultado->Lineas()).rfind("Ajuste", 0), std::string::npos);
}

}  // namespace frequency_tables_run_test
}  // namespace corvana

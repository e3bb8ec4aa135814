// The multinomial goodness-of-fit calculator without its form: reading the typed classes,
// the statistic, degrees of freedom and p-value against R
// (multinomial_goodness_of_fit_reference.R), the messages of unusable values, the enabled state,
// and the copy and paste texts.
#include "stats/models/multinomial_goodness_of_fit.h"

#include <gtest/gtest.h>

#include "core/missing_value.h"
#include "core/services/number_conversion.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace multinomial_goodness_of_fit_test {

using Filas = std::vector<TPruebaMultinomial::Fila>;

// The fresh grid's 100 classes with the typed ones first.
Filas Grilla(const Filas& tipeadas) {
  // The remaining classes stay as blank rows. At most 100 typed rows may be passed, because the
  // copy does not enlarge f.
  Filas f(100);
  std::copy(tipeadas.begin(), tipeadas.end(), f.begin());
  return f;
}

// Rounds R's full-precision value as the result fields show it, with a point whatever the locale:
// 0.269820056384687 becomes "0.2698".
std::string Fijo4(double x) { return RtlFormat::EscribirFijo(x, 4, '.'); }

// With 100 observations the expected counts are 25, 50 and 25, so the statistic is 49/25 + 25/50 +
// 4/25 = 1.96 + 0.5 + 0.16 = 2.62.
const Filas Ejemplo = {{"18", "1/4"}, {"55", "1/2"}, {"27", "1/4"}};

TEST(PruebaMultinomial, ProportionsExampleAndItsCorrectedDegreesOfFreedom) {
  prueba::UiDePrueba ui;
  TPruebaMultinomial t;
  // The last argument is taken off the degrees of freedom: three classes give 3 - 1 - 0 = 2 here,
  // then 1 and 0 in the later calls. The 97 blank rows of the grid do not count as classes.
  t.Calcular(Grilla(Ejemplo), ProporcionesEsperadas, 0);
  EXPECT_TRUE(ui.ui.mensajes.empty());
  EXPECT_DOUBLE_EQ(t.s, 100);
  EXPECT_EQ(t.campos.SumaO, "100");
  EXPECT_EQ(t.campos.SumaE, "1");
  // R: chisq.test(c(18, 55, 27), p = c(1/4, 1/2, 1/4)): 2.62, 2, 0.269820056384687.
  EXPECT_EQ(t.campos.ChiCuadrado, "2.6200");
  EXPECT_EQ(t.campos.gl, "2");
  EXPECT_EQ(t.campos.pvalor, Fijo4(0.269820056384687));
  EXPECT_EQ(t.campos.pvalor, "0.2698");

  // R: pchisq(2.62, 1, lower.tail = FALSE) = 0.105524440795053.
  t.Calcular(Grilla(Ejemplo), ProporcionesEsperadas, 1);
  EXPECT_EQ(t.campos.gl, "1");
  EXPECT_EQ(t.campos.pvalor, Fijo4(0.105524440795053));

  // No degrees of freedom are left. The same object is reused, so the blank fields show that the
  // results of the previous call were cleared, and the single message shows that the earlier calls
  // added none.
  t.Calcular(Grilla(Ejemplo), ProporcionesEsperadas, 2);
  EXPECT_EQ(ui.ui.Textos(), std::vector<std::string>{
                                "No hay suficientes grados para realizar la prueba chi-cuadrado"});
  EXPECT_EQ(t.campos.ChiCuadrado, "");
  EXPECT_EQ(t.campos.pvalor, "");
  EXPECT_EQ(t.campos.gl, "0");
}

TEST(PruebaMultinomial, StatisticsAgainstR) {
  struct Caso {
    const char* nombre;
    Filas filas;
    ModoTeorico modo;
    double chi, p;  // R's values
    std::vector<std::string> mensajes;
  };
  // In the first case the expected counts are 20, 30 and 50, so 100/20 + 25/30 + 25/50 = 6.3333.
  // The second divides by the typed frequencies, 25/25 + 25/45 + 25/25 = 2.5556, and unequal sums
  // bring a warning but do not stop the calculation. In the last one the scale of 55 gives
  // expected counts of 13.75, 27.5 and 13.75, although the 5 observed in the blank class adds no
  // term.
  const std::vector<Caso> casos = {
      // chisq.test(c(10, 35, 55), p = c(0.2, 0.3, 0.5)); either separator, a fraction.
      {"proportions typed three ways",
       {{"10", "0,2"}, {"35", "3/10"}, {"55", " 0.5 "}},
       ProporcionesEsperadas,
       6.33333333333333,
       0.0421438435092764,
       {}},
      // sum((o - e)^2 / e) with the expected frequencies as typed (their sum is 95).
      {"frequencies with unequal sums",
       {{"30", "25"}, {"40", "45"}, {"30", "25"}},
       FrecuenciasEsperadas,
       2.55555555555556,
       0.278655848141531,
       {"Advertencia: las sumas de frecuencias observadas y esperadas no coinciden-esto puede "
        "no ser un error"}},
      // chisq.test(c(12, 20, 18), p = c(.25, .5, .25)): the class expecting 0 is left out.
      {"a class expecting 0",
       {{"12", "0.25"}, {"20", "0.5"}, {"0", "0"}, {"18", "0.25"}},
       ProporcionesEsperadas,
       3.44,
       0.179066147911493,
       {}},
      // The class with no expected value is left out; the scale is still every count (55).
      {"a class with no expected value",
       {{"12", "0.25"}, {"20", "0.5"}, {"5", ""}, {"18", "0.25"}},
       ProporcionesEsperadas,
       3.58181818181818,
       0.16680845666552,
       {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    prueba::UiDePrueba ui;
    TPruebaMultinomial t;
    t.Calcular(Grilla(c.filas), c.modo, 0);
    EXPECT_EQ(ui.ui.Textos(), c.mensajes);
    EXPECT_EQ(t.campos.ChiCuadrado, Fijo4(c.chi));
    // Each case ends with three usable classes, so 2 holds throughout; a typed class that expects
    // 0 or nothing must not raise it to 3.
    EXPECT_EQ(t.campos.gl, "2");
    EXPECT_EQ(t.campos.pvalor, Fijo4(c.p));
  }
}

TEST(PruebaMultinomial, UnusableValuesGiveTheirMessageAndEmptyResults) {
  const std::string proporciones =
      "Se espera que los valores teóricos estén expresados en proporciones (ejemplo: 0.20) o "
      "alternativamente como fracciones (ejemplo: 1/3) y además que sumen 1";
  const std::string negativas =
      "Las frecuencias observadas y esperadas deben ser mayores o iguales que cero";
  struct Caso {
    const char* nombre;
    Filas filas;
    ModoTeorico modo;
    std::vector<std::string> mensajes;
    std::string sumaO, sumaE;
  };
  // The messages are compared in order. With a negative count the sums, -15 against 10, differ
  // first and bring the warning, then the negative value stops the calculation; the observed sum
  // is left blank while the expected one still shows 10. A single class passes the proportion
  // check but leaves 1 - 1 = 0 degrees of freedom.
  const std::vector<Caso> casos = {
      {"proportions summing to 0.999",
       {{"18", "0.25"}, {"55", "0.5"}, {"27", "0.249"}},
       ProporcionesEsperadas,
       {proporciones},
       "100",
       "0.999"},
      {"an empty grid", {}, ProporcionesEsperadas, {proporciones}, "0", "0"},
      {"a negative observed count",
       {{"-20", "5"}, {"5", "5"}},
       FrecuenciasEsperadas,
       {"Advertencia: las sumas de frecuencias observadas y esperadas no coinciden-esto puede "
        "no ser un error",
        negativas},
       "",
       "10"},
      {"one class",
       {{"7", "1"}},
       ProporcionesEsperadas,
       {"No hay suficientes grados para realizar la prueba chi-cuadrado"},
       "7",
       "1"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    prueba::UiDePrueba ui;
    TPruebaMultinomial t;
    // Old text is planted so that the blanks expected below can come only from Calcular clearing
    // the fields.
    t.campos.ChiCuadrado = t.campos.pvalor = "old";
    t.Calcular(Grilla(c.filas), c.modo, 0);
    EXPECT_EQ(ui.ui.Textos(), c.mensajes);
    EXPECT_EQ(t.campos.ChiCuadrado, "");
    EXPECT_EQ(t.campos.pvalor, "");
    EXPECT_EQ(t.campos.gl, "0");
    EXPECT_EQ(t.campos.SumaO, c.sumaO);
    EXPECT_EQ(t.campos.SumaE, c.sumaE);
  }
}

TEST(PruebaMultinomial, NoObservedCountStopsInsteadOfDividingByZero) {
  prueba::UiDePrueba ui;
  TPruebaMultinomial t;
  // The proportions add up to 1 and pass that check, but a total of 0 makes both expected counts
  // 0, and each term would be 0/0.
  t.Calcular(Grilla({{"0", "0.5"}, {"0", "0.5"}}), ProporcionesEsperadas, 0);
  EXPECT_EQ(ui.ui.Textos(), std::vector<std::string>{"Ha ocurrido un error inespecífico"});
  EXPECT_EQ(t.campos.ChiCuadrado, "");
  EXPECT_EQ(t.campos.gl, "0");
}

TEST(PruebaMultinomial, EnabledStateFollowsTheLastReading) {
  prueba::UiDePrueba ui;
  struct Caso {
    const char* nombre;
    Filas filas;
    ModoTeorico modo;
    bool habilitado;
  };
  // Proportions must add up to 1, so 0.999 and an empty grid, which adds up to 0, disable the
  // calculation. Frequencies need only be free of negative values: unequal sums are a matter for a
  // warning and leave it enabled.
  const std::vector<Caso> casos = {
      {"0.999", {{"1", "0.25"}, {"1", "0.5"}, {"1", "0.249"}}, ProporcionesEsperadas, false},
      {"0.2 0.3 0.5", {{"1", "0.2"}, {"1", "0.3"}, {"1", "0.5"}}, ProporcionesEsperadas, true},
      {"thirds", {{"1", "1/3"}, {"1", "1/3"}, {"1", "1/3"}}, ProporcionesEsperadas, true},
      {"empty, proportions", {}, ProporcionesEsperadas, false},
      // Empty cells are no values, so a fresh grid holds no negative frequency.
      {"empty, frequencies", {}, FrecuenciasEsperadas, true},
      {"negative expected", {{"1", "2"}, {"1", "-1"}}, FrecuenciasEsperadas, false},
      {"unequal sums", {{"3", "2"}, {"1", "1"}}, FrecuenciasEsperadas, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    TPruebaMultinomial t;
    // The reading stores the state that CalculoHabilitado then consults, so it must come first and
    // with the same mode. Its result is false for enabled and disabled cases alike and does not
    // tell them apart; the last argument asks for silence.
    EXPECT_FALSE(t.actualizargrilla(Grilla(c.filas), c.modo, true));
    EXPECT_EQ(t.CalculoHabilitado(c.modo), c.habilitado);
  }
  EXPECT_TRUE(ui.ui.mensajes.empty());  // a silent reading shows nothing
}

TEST(PruebaMultinomial, CellValues) {
  TPruebaMultinomial t;
  EXPECT_DOUBLE_EQ(t.ValorDeCelda("1/3"), 1.0 / 3);
  EXPECT_DOUBLE_EQ(t.ValorDeCelda("0,25"), 0.25);
  EXPECT_DOUBLE_EQ(t.ValorDeCelda(" 2*(3+1) "), 8);
  // Blank, unreadable or unfinished text and a division by zero give MissingValue, not 0. The
  // difference matters: a 0 would count as a typed value in the frequency checks, whereas a blank
  // is no value.
  for (const char* nada : {"", "   ", "abc", "1/", "1/0", "((2"}) {
    SCOPED_TRACE(nada);
    EXPECT_EQ(t.ValorDeCelda(nada), MissingValue);
  }
}

TEST(PruebaMultinomial, CommaLocaleReadsAndWritesCommas) {
  prueba::ConfiguracionRegionalDePrueba coma(prueba::ConSeparadorDecimal(','));
  prueba::UiDePrueba ui;
  TPruebaMultinomial t;
  // Point, comma and fraction are all read under the comma locale; the separator chosen there
  // changes how the results are written.
  t.Calcular(Grilla({{"18", "0.25"}, {"55", "0,5"}, {"27", "1/4"}}), ProporcionesEsperadas, 0);
  EXPECT_TRUE(ui.ui.mensajes.empty());
  EXPECT_EQ(t.campos.ChiCuadrado, "2,6200");
  EXPECT_EQ(t.campos.pvalor, "0,2698");
  EXPECT_EQ(t.campos.SumaE, "1");
}

// An empty cell keeps its tab, so "55" is followed by a tab and the line end and the columns stay
// aligned when pasted. The last row also ends in CR LF.
TEST(PruebaMultinomial, CopyTextHasOneTabSeparatedLinePerRow) {
  EXPECT_EQ(TextoDeCopiaMultinomial(
                {{"Frecuencias observadas", "Proporciones teóricas"}, {"18", "1/4"}, {"55", ""}}),
            "Frecuencias observadas\tProporciones teóricas\r\n18\t1/4\r\n55\t\r\n");
}

TEST(PruebaMultinomial, PastedTextFillsCellsFromTheSelection) {
  using Celdas = std::vector<std::tuple<int, int, std::string>>;
  struct Caso {
    const char* nombre;
    std::string texto;
    int fila, columna;
    Celdas celdas;
  };
  // A tab anywhere makes tabs the separators; without one, a run of blanks counts as a single
  // separator. CR LF, a lone LF and a lone CR each end one row, and a final line end opens no
  // further row. An empty field or a blank line still yields a cell with empty text. Each new line
  // returns to the starting column, so from (100, 2) the 8 falls outside and the 9 lands at (101,
  // 2).
  const std::vector<Caso> casos = {
      {"five spreadsheet lines",
       "18\t0.25\r\n55\t0.5\r\n27\t0.25\r\n4\t1/3\r\n9\t0\r\n",
       1,
       1,
       {{1, 1, "18"},
        {1, 2, "0.25"},
        {2, 1, "55"},
        {2, 2, "0.5"},
        {3, 1, "27"},
        {3, 2, "0.25"},
        {4, 1, "4"},
        {4, 2, "1/3"},
        {5, 1, "9"},
        {5, 2, "0"}}},
      {"a run of blanks without a tab, lone LF and CR",
       "18   0.25\n55 0.5\r27",
       3,
       1,
       {{3, 1, "18"}, {3, 2, "0.25"}, {4, 1, "55"}, {4, 2, "0.5"}, {5, 1, "27"}}},
      {"with a tab, blanks stay inside a field and are trimmed",
       " 1 8 \t x\r\n",
       1,
       1,
       {{1, 1, "1 8"}, {1, 2, "x"}}},
      {"fields beyond the third column are left out",
       "1\t2\t3\t4\r\n5\t6\t7\t8",
       1,
       1,
       {{1, 1, "1"}, {1, 2, "2"}, {2, 1, "5"}, {2, 2, "6"}}},
      {"started in the second column", "7\t8\r\n9", 100, 2, {{100, 2, "7"}, {101, 2, "9"}}},
      {"an empty field and a blank line",
       "1\t\t\r\n\r\n2\t3",
       1,
       1,
       {{1, 1, "1"}, {1, 2, ""}, {2, 1, ""}, {3, 1, "2"}, {3, 2, "3"}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Celdas obtenidas;
    // The 3 is the grid's column count with columns numbered from 0, so column 2 is the last one
    // filled. No row count is passed, which is why row 101 can come back; the caller has to deal
    // with rows past its grid.
    for (const CeldaPegada& p : CeldasDelTextoPegado(c.texto, c.fila, c.columna, 3))
      obtenidas.emplace_back(p.fila, p.columna, p.texto);
    EXPECT_EQ(obtenidas, c.celdas);
  }
}

TEST(PruebaMultinomial, FieldSplitterReportsWhatEndedEachField) {
  std::size_t posicion = 0;
  char fin = 'x';
  const std::string_view texto = "a  b\r\nc";
  // Both blanks after "a" are consumed at once while fin reports a single one; otherwise the next
  // call would return an empty field instead of "b".
  EXPECT_EQ(ProximoCampo(texto, posicion, false, fin), "a");
  EXPECT_EQ(fin, ' ');
  EXPECT_EQ(ProximoCampo(texto, posicion, false, fin), "b");
  EXPECT_EQ(fin, '\r');
  // CR and LF are reported by separate calls with an empty field between them, so a caller must
  // treat the pair as one line end.
  EXPECT_EQ(ProximoCampo(texto, posicion, false, fin), "");
  EXPECT_EQ(fin, '\n');
  EXPECT_EQ(ProximoCampo(texto, posicion, false, fin), "c");
  // A fin of 0 marks the end of the text, with posicion at its size; a loop over the fields can
  // stop there.
  EXPECT_EQ(fin, 0);
  EXPECT_EQ(posicion, texto.size());
  // The position belongs to the caller and must be reset before another text is read. With the
  // third argument true, a blank is part of the field and the tab ends it.
  posicion = 0;
  EXPECT_EQ(ProximoCampo("a b\tc", posicion, true, fin), "a b");
  EXPECT_EQ(fin, '\t');
}

}  // namespace multinomial_goodness_of_fit_test
}  // namespace corvana

/*
 * Checks the recognition of dates in typed text, and day numbers packed between two ÿ inside
 * longer keys. Both depend on MisFormatingSettings, which is shared, so every test first builds a
 * regional configuration and changes single settings only after that. EsUnaFecha rewrites its
 * argument in place, while FechaEmpaquetada2Fecha returns a new text with the packed dates spelled
 * out.
 */
#include "core/services/date_helpers.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/services/date_conversion.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace date_helpers_test {

// The locale writes dates dd/mm/yyyy with "/" and the given decimal separator.
prueba::ConfiguracionRegionalDePrueba Regional(char decimal = '.') {
  return prueba::ConfiguracionRegionalDePrueba(prueba::ConSeparadorDecimal(decimal));
}

TEST(EsUnaFecha, TriesTheCurrentSeparatorThenSlashThenDash) {
  auto regional = Regional();
  const struct {
    const char* texto;
    char separadorActual;
    bool esFecha;
    const char* resultado;
  } casos[] = {
      {"25/12/2019", '/', true, "25/12/2019"},
      {"1/2/2020", '/', true, "01/02/2020"},
      {"1.2.2020", '.', true, "01/02/2020"},  // the program's own separator first
      {"1-2-2020", '/', true, "01/02/2020"},  // the third attempt
      {"1-2-2020", '.', true, "01/02/2020"},
      {"1/2/20", '/', true, "01/02/2020"},  // a 6-character date
      {"1/2/3", '/', false, "1/2/3"},       // a 5-character date is no date
      {"31/02/2020", '/', false, "31/02/2020"},
      {"1.2.2020", '/', false, "1.2.2020"},  // no separator of the three
      {"abc/def", '/', false, "abc/def"},
      {"2020 1 2", '/', false, "2020 1 2"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    // Has to be set again for every row, because EsUnaFecha leaves the locale's separator behind.
    MisFormatingSettings.DateSeparator = c.separadorActual;
    std::string texto = c.texto;
    // The text is rewritten only when it is a date: "1/2/2020" becomes "01/02/2020", and "1/2/3"
    // stays as it was.
    EXPECT_EQ(EsUnaFecha(texto), c.esFecha);
    EXPECT_EQ(texto, c.resultado);
    // Every attempt leaves the locale's separator in force again.
    EXPECT_EQ(MisFormatingSettings.DateSeparator, '/');
  }
}

TEST(EsUnaFecha, WritesTheLocalesSeparatorAfterAnotherOneMatched) {
  RtlFormat::FormatSettings fs;
  fs.DateSeparator = '.';
  prueba::ConfiguracionRegionalDePrueba regional(fs);
  std::string texto = "1-2-2020";
  // The dashes match only after '.' and '/' have failed, yet the date is written back with the
  // locale's '.'.
  ASSERT_TRUE(EsUnaFecha(texto));
  EXPECT_EQ(texto, "01.02.2020");
  EXPECT_EQ(MisFormatingSettings.DateSeparator, '.');
}

TEST(FechaEmpaquetada, RoundTripsDayNumbersInsideKeys) {
  for (const char decimal : {'.', ','}) {
    auto regional = Regional(decimal);
    EXPECT_EQ(EmpaquetarFecha(43831), "ÿ43831ÿ");
    EXPECT_EQ(EmpaquetarFecha("01/01/2020"), "ÿ01/01/2020ÿ");
    EXPECT_EQ(FechaEmpaquetada2Fecha(EmpaquetarFecha(43831)), "01/01/2020");
    // The half day is dropped, and the number must unpack under either decimal separator.
    EXPECT_EQ(FechaEmpaquetada2Fecha(EmpaquetarFecha(43831.5)), "01/01/2020");
    // The text before a packed date loses its outer blanks: " A :" becomes "A :" and ": B "
    // becomes ": B". The rest after the last date keeps its blank.
    EXPECT_EQ(FechaEmpaquetada2Fecha(" A :" + EmpaquetarFecha(43831) + ": B " +
                                     EmpaquetarFecha(43832) + " C"),
              "A :01/01/2020: B02/01/2020 C");
    // In UTF-8 ñ and ÿ share their first byte (C3 B1 and C3 BF), so the mark must be matched by
    // both bytes.
    EXPECT_EQ(FechaEmpaquetada2Fecha("sin fecha : año"), "sin fecha : año");
  }
}

TEST(FechaEmpaquetada, UsesTheProgramsShortDateFormat) {
  auto regional = Regional();
  // Set after the regional configuration is built, to show that unpacking uses the program's
  // current settings.
  MisFormatingSettings.ShortDateFormat = "yyyy/mm/dd";
  MisFormatingSettings.DateSeparator = '-';
  EXPECT_EQ(FechaEmpaquetada2Fecha("x" + EmpaquetarFecha(43831)), "x2020-01-01");
}

TEST(FechaEmpaquetada, APackedTextThatIsNoNumberRaises) {
  auto regional = Regional();
  // Packing takes any text, but unpacking reads what lies between the marks as a number.
  EXPECT_THROW(FechaEmpaquetada2Fecha(EmpaquetarFecha("01/01/2020")), ErrorDeConversion);
  // A single mark with nothing after it raises too; it is not kept as plain text.
  EXPECT_THROW(FechaEmpaquetada2Fecha("a ÿ"), ErrorDeConversion);
}

}  // namespace date_helpers_test
}  // namespace corvana

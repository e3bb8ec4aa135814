/*
 * Checks the way between calendar dates, day numbers counted from 30 December 1899, and text.
 * CodificarFecha and DecodificarFecha convert between date and number; TextoAFecha reads text into
 * a number, and FechaATexto and FormatearFecha write one out. Reading and writing follow a
 * FormatSettings, which is either built by Con or translated from a Qt locale by DesdeLocale.
 */
#include "core/services/date_conversion.h"

#include <gtest/gtest.h>

#include <QtCore/QDate>
#include <QtCore/QLocale>

#include "core/errors.h"

namespace corvana::RtlFormat {
namespace date_conversion_test {

// The "/" in the pattern stands for whatever DateSeparator holds: "yyyy/mm/dd" with '-' reads
// 2019-12-25. The other settings keep their defaults.
FormatSettings Con(const char* corto, char separador = '/') {
  FormatSettings fs;
  fs.ShortDateFormat = corto;
  fs.DateSeparator = separador;
  return fs;
}

TEST(DiaNumero, MatchesTheDayCountOfR) {
  // R: as.numeric(as.Date(c("2020-01-01","1900-03-01","2000-02-29","0001-01-01",
  //    "9999-12-31")) - as.Date("1899-12-30"))
  const struct {
    int y, m, d;
    double serial;
  } casos[] = {{2020, 1, 1, 43831}, {1900, 3, 1, 61},        {2000, 2, 29, 36585},
               {1, 1, 1, -693593},  {9999, 12, 31, 2958465}, {1899, 12, 30, 0}};
  for (const auto& c : casos) {
    EXPECT_EQ(CodificarFecha(c.y, c.m, c.d), c.serial);
    // The time of day is ignored; before day 0 it counts away from zero (-1.25 is 29
    // December 1899 at 6:00), as day numbers always have.
    const FechaCivil f = DecodificarFecha(c.serial + (c.serial < 0 ? -0.75 : 0.75));
    EXPECT_EQ(f.anio, c.y);
    EXPECT_EQ(f.mes, c.m);
    EXPECT_EQ(f.dia, c.d);
  }
  EXPECT_EQ(DecodificarFecha(43831).diaDeLaSemana, 3);  // R: weekdays(as.Date("2020-01-01"))
  // 2958465 is 31 December 9999, the last day that can be decoded; one more raises.
  EXPECT_THROW(DecodificarFecha(2958466), ErrorDeConversion);
  // A number far beyond the integer types must raise as well, not overflow on its way to a day
  // count.
  EXPECT_THROW(DecodificarFecha(-0x1p100), ErrorDeConversion);
}

TEST(FechaValida, ChecksMonthLengthsAndLeapYears) {
  EXPECT_TRUE(FechaValida(2024, 2, 29));
  EXPECT_FALSE(FechaValida(2023, 2, 29));
  // 1900 divides by 100 but not by 400, so it is no leap year; 2000 divides by 400 and is one.
  EXPECT_FALSE(FechaValida(1900, 2, 29));
  EXPECT_TRUE(FechaValida(2000, 2, 29));
  EXPECT_FALSE(FechaValida(2020, 4, 31));
  EXPECT_FALSE(FechaValida(2020, 13, 1));
  // Years run from 1 to 9999, so this and the next line lie just outside.
  EXPECT_FALSE(FechaValida(0, 1, 1));
  EXPECT_FALSE(FechaValida(10000, 1, 1));
}

TEST(TextoAFecha, ReadsFieldsInThePatternsOrder) {
  const double navidad = CodificarFecha(2019, 12, 25);
  const struct {
    const char* texto;
    FormatSettings fs;
    // Empty when the text is no date: TextoAFecha reports that through its result and does not
    // throw.
    std::optional<double> fecha;
  } casos[] = {
      {"25/12/2019", Con("dd/mm/yyyy"), navidad},
      {"12/25/2019", Con("m/d/yyyy"), navidad},
      {"2019-12-25", Con("yyyy/mm/dd", '-'), navidad},
      {" 25 / 12 / 2019 ", Con("dd/mm/yyyy"), navidad},
      {"25.12.2019", Con("dd/mm/yyyy", '.'), navidad},
      {"25-12-2019", Con("dd/mm/yyyy"), std::nullopt},  // not the separator in force
      {"31/04/2019", Con("dd/mm/yyyy"), std::nullopt},
      {"12/25/2019", Con("dd/mm/yyyy"), std::nullopt},
      {"25/12/2019x", Con("dd/mm/yyyy"), std::nullopt},
      {"25/12/", Con("dd/mm/yyyy"), std::nullopt},
      {"25/12/20190", Con("dd/mm/yyyy"), std::nullopt},
      {"abc", Con("dd/mm/yyyy"), std::nullopt},
      {"", Con("dd/mm/yyyy"), std::nullopt},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(TextoAFecha(c.texto, c.fs), c.fecha);
  }
}

TEST(TextoAFecha, TwoDigitYearsFallInTheCenturyWindowAndAMissingYearIsThisOne) {
  // With a window of 50 years, 99 lies in the past century and 10 in this one.
  EXPECT_EQ(TextoAFecha("1/2/99", Con("d/m/yy")), CodificarFecha(1999, 2, 1));
  EXPECT_EQ(TextoAFecha("1/2/10", Con("d/m/yy")), CodificarFecha(2010, 2, 1));
  // A year written with four digits is taken as it stands.
  EXPECT_EQ(TextoAFecha("1/2/0099", Con("d/m/yy")), CodificarFecha(99, 2, 1));
  // Taken from the clock, since a missing year is filled in with the current one.
  const int este = QDate::currentDate().year();
  // The year may be missing only together with its separator; "25/12/" in the table above is
  // refused.
  EXPECT_EQ(TextoAFecha("3/4", Con("d/m/yyyy")), CodificarFecha(este, 4, 3));
  EXPECT_EQ(TextoAFecha("3/4", Con("m/d/yyyy")), CodificarFecha(este, 3, 4));
}

TEST(FormatearFecha, WritesEveryPatternElement) {
  const double d = CodificarFecha(2020, 1, 5);
  FormatSettings fs = Con("dd/mm/yyyy", '-');
  // The "/" of the short pattern comes out as the separator in force, '-'.
  EXPECT_EQ(FechaATexto(d, fs), "05-01-2020");
  EXPECT_EQ(FormatearFecha("d/m/yy", d, fs), "5-1-20");
  // The length of a run picks its form: d is the number, ddd the short name and dddd the full one.
  // Quoted text is copied as it stands, so the d of 'de' is not read as a day.
  EXPECT_EQ(FormatearFecha("dddd d 'de' mmmm, ddd mmm", d, fs), "domingo 5 de enero, dom ene");
  // A quoted "/" is plain text and stays a slash although the separator is '-'.
  EXPECT_EQ(FormatearFecha("\"/\"yyyy", d, fs), "/2020");
}

TEST(DesdeLocale, TranslatesTheLocalesPatterns) {
  const FormatSettings ar = DesdeLocale(QLocale(QLocale::Spanish, QLocale::Argentina));
  EXPECT_EQ(ar.DecimalSeparator, ',');
  EXPECT_EQ(ar.DateSeparator, '/');
  // Qt writes months with a capital M, while the patterns here use a small one, so no capital may
  // be left over.
  EXPECT_EQ(ar.ShortDateFormat.find('M'), std::string::npos);
  EXPECT_EQ(ar.LongMonthNames[0], "enero");
  // Day names start on Sunday here, whereas Qt numbers the days from Monday.
  EXPECT_EQ(ar.LongDayNames[0], "domingo");

  const FormatSettings de = DesdeLocale(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(de.DecimalSeparator, ',');
  EXPECT_EQ(de.DateSeparator, '.');
  // The dots of the German pattern turn into "/", and the real separator is kept apart in
  // DateSeparator.
  EXPECT_EQ(de.ShortDateFormat, "dd/mm/yy");
  EXPECT_EQ(TextoAFecha("25.12.19", de), CodificarFecha(2019, 12, 25));
  EXPECT_EQ(FechaATexto(CodificarFecha(2019, 12, 25), de), "25.12.19");

  const FormatSettings us = DesdeLocale(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(us.DecimalSeparator, '.');
  EXPECT_EQ(TextoAFecha("12/25/2019", us), CodificarFecha(2019, 12, 25));
}

}  // namespace date_conversion_test
}  // namespace corvana::RtlFormat

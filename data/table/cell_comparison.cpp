#include "data/table/cell_comparison.h"

#include <QtCore/QCollator>
#include <QtCore/QLocale>
#include <QtCore/QString>

#include "core/services/number_conversion.h"

namespace corvana {

namespace {

int Signo(int x) { return (x > 0) - (x < 0); }

// A sort compares the same pair of locales millions of times: keep the collation of the
// locale in force and make a new one only when the locale changes.
QCollator Colacion(const QLocale& locale) {
  QCollator c(locale);
  c.setCaseSensitivity(Qt::CaseSensitive);
  return c;
}

int CompararTextos(std::string_view a, std::string_view b) {
  thread_local QLocale locale;
  thread_local QCollator colacion = Colacion(locale);
  if (QLocale() != locale) {
    locale = QLocale();
    colacion = Colacion(locale);
  }
  return Signo(colacion.compare(QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size())),
                                QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size()))));
}

}  // namespace

int CompareNumber(double a, double b) {
  if (a < b) return -1;
  if (a > b) return 1;
  return 0;
}

int CompareValues(std::string_view s1, std::string_view s2, bool ascendente) {
  const auto x1 = RtlFormat::TextoAReal(s1, '.');
  const auto x2 = x1 ? RtlFormat::TextoAReal(s2, '.') : std::nullopt;
  const int r = x1 && x2 ? CompareNumber(*x1, *x2) : CompararTextos(s1, s2);
  return ascendente ? r : -r;
}

}  // namespace corvana

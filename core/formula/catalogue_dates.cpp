// The date functions of the formula catalogue. Dates are day numbers (days since 30 December
// 1899, the fraction the time of day); an impossible date is an error, so the row gives
// MissingValue.
#include <cmath>

#include "core/errors.h"
#include "core/formula/catalogue_rows.h"
#include "core/missing_value.h"
#include "core/platform/time_of_day.h"
#include "core/services/date_conversion.h"

namespace corvana::formula {

namespace {

using RtlFormat::DecodificarFecha;

// The day number of round(dia)/round(mes)/anio.
double Fecha(double dia, double mes, int anio) {
  const int d = RedondeoEntero(dia);
  const int m = RedondeoEntero(mes);
  if (!RtlFormat::FechaValida(anio, m, d))
    throw ErrorDeConversion("Invalid argument to date encode");
  return RtlFormat::CodificarFecha(anio, m, d);
}

int AnioDe(double fecha) { return DecodificarFecha(fecha).anio; }

// The day of the date within the yearly cycle that starts on day/month: of the given year
// (the date's own when none is given), or of the year before when the date comes earlier.
// A cycle that still starts after the date is taken from the year after the date's.
double DiaDelCiclo(Valores x) {
  const double fecha = x[0];
  const int anio = x.size() >= 4 ? RedondeoEntero(x[3]) : AnioDe(fecha);
  double inicio = Fecha(x[1], x[2], anio);
  if (fecha < inicio) inicio = Fecha(x[1], x[2], anio - 1);
  double resultado = MissingValue;
  if (fecha > 0) resultado = fecha - inicio + 1;
  if (!(resultado > 0)) {
    inicio = Fecha(x[1], x[2], AnioDe(fecha) + 1);
    resultado = fecha - inicio + 1;
  }
  return resultado;
}

double FechaDelDiaDelCiclo(Valores x) {
  if (!(x[0] > 0)) return MissingValue;
  const int anio = x.size() >= 4 ? RedondeoEntero(x[3]) : AnioDe(FechaYHoraActual());
  return Fecha(x[1], x[2], anio) + x[0] - 1;
}

double DiaJuliano(Valores x) {
  if (!(x[0] > 0)) return MissingValue;
  return std::floor(x[0]) - RtlFormat::CodificarFecha(AnioDe(x[0]), 1, 1) + 1;
}
double Anio(Valores x) { return x[0] > 0 ? AnioDe(x[0]) : MissingValue; }
double Mes(Valores x) { return x[0] > 0 ? DecodificarFecha(x[0]).mes : MissingValue; }
double Dia(Valores x) { return x[0] > 0 ? DecodificarFecha(x[0]).dia : MissingValue; }
double FechaDeDiaMesAnio(Valores x) {
  return x[0] > 0 ? Fecha(x[0], x[1], RedondeoEntero(x[2])) : MissingValue;
}

constexpr FilaDelCatalogo kFilasDeFechas[] = {
    {{"DIADELCICLO"}, 3, Validez::Leidos, tdEntero, DiaDelCiclo},
    {{"FECHADELDIADELCICLO"}, 3, Validez::Leidos, tdfecha, FechaDelDiaDelCiclo},
    {{"DIAJULIANO", "JULIANDAY"}, 1, Validez::Leidos, tdEntero, DiaJuliano},
    {{"YEAR", "AÑO"}, 1, Validez::Leidos, tdEntero, Anio},
    {{"MES", "MONTH"}, 1, Validez::Leidos, tdEntero, Mes},
    {{"DIA", "DAY"}, 1, Validez::Leidos, tdEntero, Dia},
    {{"FECHA", "DATE"}, 3, Validez::Leidos, tdfecha, FechaDeDiaMesAnio},
};

}  // namespace

std::span<const FilaDelCatalogo> FilasDeFechas() { return kFilasDeFechas; }

}  // namespace corvana::formula

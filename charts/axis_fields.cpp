#include "charts/axis_fields.h"

#include <algorithm>

#include "charts/scale.h"
#include "core/errors.h"
#include "core/missing_value.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/number_text.h"
#include "data/table/cell_text.h"

namespace corvana {

namespace {

double LeerTexto(const std::string& texto) {
  try {
    return StrToFloat(texto);
  } catch (const ErrorDeConversion&) {
    return MissingValue;
  }
}

}  // namespace

std::string TextoDeLimite(const TEscala& escala, double valor) {
  return TextoDeEscala(valor, escala.FFormato, escala.GetDigSig(),
                       std::max(escala.GetDecimales() + 1, 2),
                       ConfiguracionRegional.DecimalSeparator);
}

std::string TextoDeFechaDeLimite(const TEscala& escala, double dia) {
  if (auto fecha = celda::FechaCorta(dia, MisFormatingSettings)) return *fecha;
  return TextoDeLimite(escala, dia);
}

std::string TextoDePotencia(const TEscala& escala) {
  return RtlFormat::EscribirGeneral(escala.potencia, ConfiguracionRegional.DecimalSeparator);
}

std::optional<double> LeerLimite(std::string& texto, bool fechas) {
  if (EsUnNumero(texto)) {
    try {
      return StrToFloat(texto);
    } catch (const ErrorDeConversion&) {
      return std::nullopt;
    }
  }
  if (!fechas) return std::nullopt;
  std::string fecha = texto;
  const std::optional<double> dia = celda::DiaDeFecha(fecha);
  if (dia) texto = fecha;
  return dia;
}

bool DigitosSeparanLimites(const TEscala& escala, double hi, double lo, int digitos) {
  const char separador = ConfiguracionRegional.DecimalSeparator;
  const double a =
      LeerTexto(TextoDeEscala(hi, escala.FFormato, escala.GetDigSig(), digitos, separador));
  const double b =
      LeerTexto(TextoDeEscala(lo, escala.FFormato, escala.GetDigSig(), digitos, separador));
  return a != MissingValue && b != MissingValue && a - b > 0;
}

}  // namespace corvana

#include "core/services/date_helpers.h"

#include <algorithm>

#include "core/errors.h"
#include "core/platform/utf8.h"
#include "core/services/date_conversion.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/number_text.h"
#include "core/services/text_helpers.h"

namespace corvana {

namespace {

// Inside this module a mark is the single byte 255, which no UTF-8 text holds, so that the
// key can be cut with proximocampo.
constexpr char kMarcaInterna = '\xFF';

}  // namespace

bool EsUnaFecha(std::string& texto) {
  const char actual = MisFormatingSettings.DateSeparator;
  if (utf8::Largo(texto) < 6) return false;
  if (texto.find_first_of(std::string{'/', '-', actual}) == std::string::npos) return false;
  const char separadores[] = {actual, '/', '-'};
  for (int intento = 0; intento < 3; ++intento) {
    MisFormatingSettings.DateSeparator = separadores[intento];
    const auto fecha = RtlFormat::TextoAFecha(texto, MisFormatingSettings);
    MisFormatingSettings.DateSeparator = ConfiguracionRegional.DateSeparator;
    if (!fecha) continue;
    texto = RtlFormat::FechaATexto(*fecha, ConfiguracionRegional);
    if (intento > 0)
      std::replace(texto.begin(), texto.end(), separadores[intento],
                   ConfiguracionRegional.DateSeparator);
    return true;
  }
  return false;
}

std::string EmpaquetarFecha(const std::string& texto) {
  return std::string(MarcaDeFechaEmpaquetada) + texto + std::string(MarcaDeFechaEmpaquetada);
}

std::string EmpaquetarFecha(double diaNumero) {
  return EmpaquetarFecha(
      RtlFormat::EscribirGeneral(diaNumero, ConfiguracionRegional.DecimalSeparator));
}

std::string FechaEmpaquetada2Fecha(const std::string& clave) {
  if (clave.find(MarcaDeFechaEmpaquetada) == std::string::npos) return clave;
  std::string resto = clave;
  for (std::size_t p = resto.find(MarcaDeFechaEmpaquetada); p != std::string::npos;
       p = resto.find(MarcaDeFechaEmpaquetada, p + 1))
    resto.replace(p, MarcaDeFechaEmpaquetada.size(), 1, kMarcaInterna);
  const ConjuntoDeCaracteres marca{static_cast<unsigned char>(kMarcaInterna)};
  std::string out;
  while (!resto.empty()) {
    std::string antes;
    if (resto.front() != kMarcaInterna) antes = proximocampo(resto, marca);
    const std::string numero = proximocampo(resto, marca);
    antes += RtlFormat::FechaATexto(StrToFloat(numero), MisFormatingSettings);
    antes += proximocampo(resto, marca);  // the text after the date
    out += SacarEspacio(antes);
  }
  return out;
}

std::string FechasDesempaquetadas(const std::string& texto) {
  try {
    return FechaEmpaquetada2Fecha(texto);
  } catch (const ErrorDeConversion&) {
    return texto;
  }
}

}  // namespace corvana

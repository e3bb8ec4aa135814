#include "core/services/preferences.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include "core/platform/text_file.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/number_text.h"
#include "core/services/text_helpers.h"

namespace corvana {

namespace {

CodificacionDeTexto g_codificacion = CodificacionDeTexto::PaginaDeCodigos;
bool g_cargadas = false;

std::string Recortar(const std::string& s) {
  const auto inicio = s.find_first_not_of(' ');
  if (inicio == std::string::npos) return {};
  const auto fin = s.find_last_not_of(' ');
  return s.substr(inicio, fin - inicio + 1);
}

bool IgualesSinMayusculas(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) ==
                  std::toupper(static_cast<unsigned char>(y));
         });
}

std::string Mayusculas(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Rounds halves to even (the default rounding mode), saturating outside the int range.
int RedondearAEntero(double x) {
  const double r = std::nearbyint(x);
  if (r >= 2147483647.0) return 2147483647;
  if (r <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(r);
}

// The lines of a description block end at a line holding the single character 0.
const std::string kFinDeBloque(1, '\0');

}  // namespace

std::string ArchivoDePreferencias() { return RutaMisPreferencias + "preferencias.txt"; }

void leerpreferencias() {
  if (!g_cargadas) {
    preferencias.clear();
    g_codificacion = CodificacionDeTexto::PaginaDeCodigos;
    g_cargadas = true;
  }
  if (auto archivo = LeerArchivoDeTexto(ArchivoDePreferencias())) {
    preferencias = std::move(archivo->lineas);
    g_codificacion = archivo->codificacion;
  }
}

bool GrabarPreferencias() {
  if (!g_cargadas) return true;
  const bool escrito =
      EscribirArchivoDeTexto(ArchivoDePreferencias(), ArchivoDeTexto{preferencias, g_codificacion});
  preferencias.clear();
  g_cargadas = false;
  return escrito;
}

int IndiceDeNombre(const std::vector<std::string>& lista, const std::string& nombre,
                   char separador) {
  for (std::size_t i = 0; i < lista.size(); ++i) {
    const auto pos = lista[i].find(separador);
    // The name is compared in place: a line can be megabytes long.
    if (pos != std::string::npos &&
        IgualesSinMayusculas(std::string_view(lista[i]).substr(0, pos), nombre))
      return static_cast<int>(i);
  }
  return -1;
}

void ActualizarLista(std::vector<std::string>& lista, const std::string& nombre,
                     const std::string& valor, char separador) {
  std::string linea = Recortar(nombre);
  linea += separador;
  linea += Recortar(valor);
  const int i = IndiceDeNombre(lista, nombre, separador);
  if (i >= 0)
    lista[static_cast<std::size_t>(i)] = std::move(linea);
  else
    lista.push_back(std::move(linea));
}

void ActualizarPreferencias(const std::string& nombre, const std::string& valor) {
  ActualizarLista(preferencias, nombre, valor);
}

void ActualizarPreferencias(const std::string& nombre, const char* valor) {
  ActualizarLista(preferencias, nombre, valor);
}

void ActualizarPreferencias(const std::string& nombre, bool valor) {
  ActualizarLista(preferencias, nombre, valor ? "1" : "0");
}

void ActualizarPreferencias(const std::string& nombre, int valor) {
  ActualizarLista(preferencias, nombre, std::to_string(valor));
}

void ActualizarPreferencias(const std::string& nombre, double valor) {
  ActualizarLista(preferencias, nombre, RtlFormat::EscribirGeneral(valor, currentdecimalseparator));
}

TRegistroParametrosDatos BuscarEnListaparametros(const std::vector<std::string>& lista,
                                                 const std::string& nombre, char separador) {
  TRegistroParametrosDatos r;
  r.Descripcion = nombre;
  r.indice = IndiceDeNombre(lista, nombre, separador);
  if (r.indice < 0) return r;
  const std::string& linea = lista[static_cast<std::size_t>(r.indice)];
  std::string valor = linea.substr(linea.find(separador) + 1);
  const std::string campo = proximocampo(valor, ConjuntoDeCaracteres{';'});
  const std::string reparado = convertirnumeromalescrito(campo);
  if (EsUnNumero(reparado)) {
    r.Valor = StrToFloat(reparado);
    r.Entero = RedondearAEntero(r.Valor);
    r.Verdadero = r.Entero > 0;
    r.Rotulo = campo;
    return r;
  }
  r.Rotulo = Recortar(campo);
  r.Verdadero = Mayusculas(r.Rotulo) == "TRUE";
  if (nombre == "DataDescription") {
    // A block that is never closed ends with the list rather than failing.
    for (std::size_t i = static_cast<std::size_t>(r.indice) + 1;
         i < lista.size() && lista[i] != kFinDeBloque; ++i)
      r.Rotulo += "\r\n" + lista[i];
  }
  return r;
}

bool PreferenciaMarcada(const std::string& nombre, bool siFalta) {
  const TRegistroParametrosDatos r = BuscarEnListaparametros(preferencias, nombre);
  return r.indice >= 0 ? r.Entero == 1 : siFalta;
}

}  // namespace corvana

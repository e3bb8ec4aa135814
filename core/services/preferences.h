// The program-wide list of name=value preferences, its file, and the name=value lookup that
// table-file headers and add-on script headers share.
#pragma once

#include <string>
#include <vector>

#include "core/missing_value.h"

namespace corvana {

// The result of a name=value lookup.
struct TRegistroParametrosDatos {
  std::string Descripcion;      // the name looked up
  double Valor = MissingValue;  // the value as a number, else MissingValue
  int Entero = 0;               // the number rounded (halves to even), else 0
  std::string Rotulo;           // the value text; empty when the name is absent
  int indice = -1;              // index of the name's line, -1 when absent
  bool Verdadero = false;       // the value as a boolean
};

// The preferences list: lines "name=value" in the order they were first added. It lives
// in memory for the whole run; nothing reaches the file before GrabarPreferencias.
inline std::vector<std::string> preferencias;

// The preferences file: RutaMisPreferencias + "preferencias.txt".
std::string ArchivoDePreferencias();

// Starts the list and loads the preferences file into it when the file exists.
void leerpreferencias();

// Writes the list to the preferences file, in the encoding it was read in (a new file in
// the code page), and ends it. False when the file could not be written.
bool GrabarPreferencias();

// Index of the line whose name (the text before the first separator) equals `nombre`
// without regard to case; -1 when there is none.
int IndiceDeNombre(const std::vector<std::string>& lista, const std::string& nombre,
                   char separador = '=');

// Stores trimmed(name) + separator + trimmed(value): replaces the line of that name (any
// letter case) or appends one.
void ActualizarLista(std::vector<std::string>& lista, const std::string& nombre,
                     const std::string& valor, char separador = '=');

// Store into the preferences list: a text as it is, a boolean as "1"/"0", an integer in
// decimal, a real in general format (15 significant digits, the locale's separator).
void ActualizarPreferencias(const std::string& nombre, const std::string& valor);
void ActualizarPreferencias(const std::string& nombre, const char* valor);
void ActualizarPreferencias(const std::string& nombre, bool valor);
void ActualizarPreferencias(const std::string& nombre, int valor);
void ActualizarPreferencias(const std::string& nombre, double valor);

// The lookup of a name in a list of name=value lines.
TRegistroParametrosDatos BuscarEnListaparametros(const std::vector<std::string>& lista,
                                                 const std::string& nombre, char separador = '=');

// A yes/no preference of the program's list ("1" is yes), or siFalta when the list lacks it.
bool PreferenciaMarcada(const std::string& nombre, bool siFalta);

}  // namespace corvana

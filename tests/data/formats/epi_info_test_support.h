// Epi Info files made for tests: dictionary lines with the fields in their columns.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace corvana::prueba {

struct CampoEpi {
  std::string nombre;
  int tipo;
  int ancho;
  std::string pregunta;
};

// "#", the name in characters 2 to 11, five screen numbers, the type in 33 to 36, the width
// in 37 to 40, a colour, and the question from 46 on.
inline std::string LineaDeCampo(const CampoEpi& c) {
  char numeros[64];
  std::snprintf(numeros, sizeof numeros, "%4d%4d%4d%4d%4d%4d%4d%4d", 1, 1, 15, 20, 1, c.tipo,
                c.ancho, 15);
  std::string nombre = c.nombre;
  nombre.resize(10, ' ');
  return "#" + nombre + " " + numeros + " " + c.pregunta;
}

inline std::string ArchivoEpi(const std::vector<CampoEpi>& campos,
                              const std::vector<std::string>& datos) {
  std::string s = std::to_string(campos.size()) + " 1\r\n";
  for (const CampoEpi& c : campos) s += LineaDeCampo(c) + "\r\n";
  for (const std::string& d : datos) s += d + "\r\n";
  return s;
}

}  // namespace corvana::prueba

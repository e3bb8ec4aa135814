#include "data/window/table_names.h"

#include <algorithm>

namespace corvana {

namespace {

bool ContieneNombre(const std::vector<std::string>& lista, const std::string& nombre) {
  return std::find(lista.begin(), lista.end(), nombre) != lista.end();
}

}  // namespace

std::string NombreDeTablaDe(const std::string& archivo) {
  const std::size_t barra = archivo.find_last_of("/\\");
  std::string nombre = barra == std::string::npos ? archivo : archivo.substr(barra + 1);
  const std::size_t punto = nombre.rfind('.');
  if (punto == std::string::npos) return nombre;
  return nombre.substr(0, nombre.find(nombre.substr(punto)));
}

std::string NombreLibre(const std::string& nombre, const std::vector<std::string>& abiertas,
                        bool tablaConNombre) {
  if (tablaConNombre || !ContieneNombre(abiertas, nombre)) return nombre;
  for (int i = 1;; ++i) {
    std::string candidato = nombre + "_" + std::to_string(i);
    if (!ContieneNombre(abiertas, candidato)) return candidato;
  }
}

void RenombrarEnLista(std::vector<std::string>& abiertas, const std::string& anterior,
                      const std::string& nuevo) {
  const auto it = std::find(abiertas.begin(), abiertas.end(), anterior);
  if (!anterior.empty() && it != abiertas.end())
    *it = nuevo;
  else
    abiertas.push_back(nuevo);
}

void QuitarDeLista(std::vector<std::string>& lista, const std::string& nombre) {
  const auto it = std::find(lista.begin(), lista.end(), nombre);
  if (it != lista.end()) lista.erase(it);
}

void LlevarAlFrente(std::vector<std::string>& lista, const std::string& nombre) {
  QuitarDeLista(lista, nombre);
  lista.insert(lista.begin(), nombre);
}

}  // namespace corvana

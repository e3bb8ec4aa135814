#include "data/window/new_data_table.h"

#include <optional>

#include "data/main_window_services.h"
#include "data/table/grilla.h"
#include "data/window/window_table.h"

namespace corvana {

TGrilla* AbrirTablaNueva(const std::string& nombre) {
  TGrilla* tabla = AbrirTablaNuevaOculta();
  if (!tabla) return nullptr;
  if (tabla->LeerNroCampos() > 1) tabla->EliminarColumna(2);
  NombrarTabla(*tabla, nombre);
  return tabla;
}

}  // namespace corvana

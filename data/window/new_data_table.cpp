#include "data/window/new_data_table.h"

#include <optional>

#include "data/main_window_services.h"
#include "data/table/grilla.h"
#include "data/window/window_table.h"

namespace corvana {

TGrilla* AbrirTablaNueva(const std::string& nombre) {
  ServiciosDeVentanaPrincipal* principal = CorvaMainForm();
  if (!principal) return nullptr;
  const TGrilla* anterior = lastdata;
  principal->AbrirTabla(std::nullopt);
  TGrilla* tabla = lastdata;
  if (!tabla || tabla == anterior) return nullptr;
  if (tabla->LeerNroCampos() > 1) tabla->EliminarColumna(2);
  NombrarTabla(*tabla, nombre);
  tabla->hide();
  return tabla;
}

}  // namespace corvana

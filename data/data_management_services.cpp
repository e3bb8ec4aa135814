#include "data/data_management_services.h"

namespace corvana {

namespace {

struct Guardados {
  std::unique_ptr<VentanaCalculadora> calculadora;
  std::unique_ptr<DialogoBuscarReemplazar> busqueda;
  std::unique_ptr<DialogoModal> administracion;
};

Guardados& Kept() {
  static Guardados guardados;
  return guardados;
}

}  // namespace

RegistroDeGestionDeDatos& RegistroDeGestion() {
  static RegistroDeGestionDeDatos registro;
  return registro;
}

VentanaCalculadora* CalcularDialog() { return Kept().calculadora.get(); }

VentanaCalculadora* CrearCalcularDialog() {
  if (!Kept().calculadora && RegistroDeGestion().TCalcularDialog)
    Kept().calculadora = RegistroDeGestion().TCalcularDialog();
  return Kept().calculadora.get();
}

DialogoModal* AdministracionDeVariables() {
  if (!Kept().administracion && RegistroDeGestion().TFAdministracionDeVariablesDialog)
    Kept().administracion = RegistroDeGestion().TFAdministracionDeVariablesDialog();
  return Kept().administracion.get();
}

DialogoBuscarReemplazar* BuscarReemplazar() {
  if (!Kept().busqueda && RegistroDeGestion().TBuscarReemplazar)
    Kept().busqueda = RegistroDeGestion().TBuscarReemplazar();
  return Kept().busqueda.get();
}

void LiberarDialogosDeGestion() {
  Kept().calculadora.reset();
  Kept().busqueda.reset();
  Kept().administracion.reset();
}

}  // namespace corvana

#include "data/main_window_services.h"

#include "data/table/grilla.h"

namespace corvana {

namespace {
ServiciosDeVentanaPrincipal* g_ventanaPrincipal = nullptr;
}  // namespace

ServiciosDeVentanaPrincipal* CorvaMainForm() { return g_ventanaPrincipal; }

void InstalarCorvaMainForm(ServiciosDeVentanaPrincipal* ventana) { g_ventanaPrincipal = ventana; }

TGrilla* AbrirTablaNuevaOculta() {
  ServiciosDeVentanaPrincipal* principal = CorvaMainForm();
  if (!principal) return nullptr;
  const TGrilla* anterior = lastdata;
  principal->AbrirTabla(std::nullopt);
  TGrilla* tabla = lastdata;
  if (!tabla || tabla == anterior) return nullptr;
  tabla->hide();
  return tabla;
}

}  // namespace corvana

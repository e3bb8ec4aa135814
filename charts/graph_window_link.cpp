/*
 * Holds the window's link and its maker in two globals, with a headless link standing in while
 * none is installed, so that callers need no null check.
 */
#include "charts/graph_window_link.h"

namespace corvana {

namespace {

class VentanaDeGraficosAusente final : public EnlaceConVentanaDeGraficos {
 public:
  int AgregarPestana(const std::string&) override { return pestanas_++; }
  void HabilitarVentanaDeGraficos() override {}
  void LimpiarHerramientas() override {}
  void HabilitarHerramientas() override {}
  TLienzo* Lienzo() override { return nullptr; }
  void FijarTextoDePestanaActual(const std::string&) override {}
  void HabilitarPestanas() override {}
  void RepintarListaDeSeries() override {}

 private:
  int pestanas_ = 0;
};

// Not owned: whoever installed the link must install nullptr before destroying it.
EnlaceConVentanaDeGraficos* g_enlace = nullptr;
std::function<void()> g_crear;

}  // namespace

EnlaceConVentanaDeGraficos& VentanaDeGraficosEnlazada() {
  static VentanaDeGraficosAusente ausente;
  return g_enlace ? *g_enlace : ausente;
}

void InstalarVentanaDeGraficosEnlazada(EnlaceConVentanaDeGraficos* enlace) { g_enlace = enlace; }

void InstalarCreadorDeVentanaDeGraficos(std::function<void()> crear) { g_crear = std::move(crear); }

EnlaceConVentanaDeGraficos& VentanaDeGraficosCreada() {
  // The maker returns nothing; the window links itself while being made, and the lookup below then
  // finds it, or the headless link if it did not.
  if (!g_enlace && g_crear) g_crear();
  return VentanaDeGraficosEnlazada();
}

}  // namespace corvana

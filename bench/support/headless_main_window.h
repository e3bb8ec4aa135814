// The main window of a benchmark that opens new tables: each new table lives on a grid
// without a window and becomes the active one; it is kept until the next one opens.
#pragma once

#include <QtWidgets/QMenu>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/main_window_services.h"
#include "data/table/headless_grid.h"
#include "data/window/window_table.h"

namespace corvana::banco {

class VentanaPrincipalSinVentanas final : public ServiciosDeVentanaPrincipal {
 public:
  void FijarTitulo(const std::string&) override {}
  std::vector<std::string>& TablasAbiertas() override { return abiertas_; }
  std::vector<std::string>& UltimosArchivosAbiertos() override { return recientes_; }
  QMenu* MenuArchivo() override { return nullptr; }
  void EscribirEnEdit1(const std::string&) override {}
  QSize TamanioDeVentana() const override { return {1200, 800}; }
  void AbrirTabla(const std::optional<std::string>&) override {
    // The previous table goes only after the new one is active, so the two never share an
    // address, which would read as no new table.
    auto nueva = std::make_unique<Ventana>();
    nueva->datos.SetFileName("Nueva tabla");
    nueva->datos.AbrirTabla(nueva->datos.GetFileName());
    nueva->datos.Activar();
    ventana_ = std::move(nueva);
  }
  void ActualizarListadeArchivosUsados() override {}
  void ActualizarLastMenu(QAction*) override {}
  void ApplicationEvents1Deactivate() override {}
  void abrirtablapordobleclic(const std::string&) override {}

 private:
  struct Ventana {
    GrillaSinVentana grilla;
    TablaDeVentana datos{grilla};
  };
  std::unique_ptr<Ventana> ventana_;
  std::vector<std::string> abiertas_, recientes_;
};

}  // namespace corvana::banco

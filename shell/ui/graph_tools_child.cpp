#include "shell/ui/graph_tools_child.h"

#include <QtCore/QPointer>

#include "charts/ui/graph_tools_window.h"
#include "shell/child_windows.h"

namespace corvana {

namespace {

class HijaDeHerramientasGraficas final : public VentanaDeHerramientasGraficas {
 public:
  HijaDeHerramientasGraficas() : ventana_(new TGraphToolsForm) {}
  // The window may already be gone with its subwindow.
  ~HijaDeHerramientasGraficas() override { delete ventana_.data(); }

  QWidget* Widget() override { return ventana_; }
  // Closing minimises the window; it stays for the program's run.
  bool ConsultarCierre() override {
    if (ventana_) ventana_->Cerrar();
    return false;
  }

 private:
  QPointer<TGraphToolsForm> ventana_;
};

}  // namespace

void RegistrarHerramientasDeGraficos() {
  RegistroDeVentanas().crearHerramientasDeGraficos = [] {
    return std::make_unique<HijaDeHerramientasGraficas>();
  };
}

}  // namespace corvana

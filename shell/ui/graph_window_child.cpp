/*
 * Wraps a TGraphForm so that the main window can drive it through the VentanaDeGraficos interface,
 * and puts the factory for that wrapper in the window registry. Most calls go straight to the
 * form, while the collection's file name and changed mark are read from the global Graficos, which
 * may be null. CrearVentanaGrafica runs the factory and the main window then owns the wrapper.
 */
#include "shell/ui/graph_window_child.h"

#include <QtCore/QPointer>
#include <QtWidgets/QTabBar>

#include "charts/graph_collection.h"
#include "charts/ui/graph_window.h"
#include "shell/child_windows.h"
#include "shell/ui/graph_tools_child.h"

namespace corvana {

namespace {

class HijaDeGraficos final : public VentanaDeGraficos {
 public:
  HijaDeGraficos() : ventana_(new TGraphForm) {}
  // The window may already be gone with its subwindow.
  ~HijaDeGraficos() override { delete ventana_.data(); }

  QWidget* Widget() override { return ventana_; }
  void Copiar() override { ventana_->ItemGraficosCopiarClick(); }
  void Pegar() override { ventana_->ItemGraficosPegarClick(); }
  void Deshacer() override { ventana_->ItemDeshacerClick(); }
  void Imprimir() override { ventana_->ItemImprimirClick(); }
  // Closing minimises the window; it stays for the program's run.
  bool ConsultarCierre() override { return ventana_->FormClose(); }

  void CargarArchivo(const std::string& archivo) override { ventana_->CargarArchivo(archivo); }
  void AbrirGrafico(const std::string& archivo) override { ventana_->CargarArchivo(archivo); }
  void ItemCargarClick() override { ventana_->ItemCargarClick(); }
  void Guardar() override { ventana_->ItemGraficosGuardarClick(); }
  // The main window's "save as" item runs the save as its sender, which always asks.
  void GuardarComo() override { ventana_->ItemGraficosGuardarClick("ItemGuardarGraficoComo"); }
  std::string ArchivoDeLaColeccion() const override {
    // With no collection the name is empty, the same answer as for a collection that has no name.
    return Graficos ? Graficos->filename : std::string();
  }
  bool ColeccionModificada() const override { return Graficos && Graficos->modificado; }
  void EliminarTodos() override { ventana_->ItemBorrartodosClick(); }
  int CantidadDePestanas() const override { return ventana_->TabSet->count(); }
  void Activar() override { ventana_->Activar(); }

 private:
  // Becomes null by itself when Qt destroys the form first, so the delete in the destructor then
  // acts on null and does nothing.
  QPointer<TGraphForm> ventana_;
};

}  // namespace

void RegistrarVentanaDeGraficos() {
  RegistroDeVentanas().crearVentanaDeGraficos = [] { return std::make_unique<HijaDeGraficos>(); };
  RegistrarHerramientasDeGraficos();
}

}  // namespace corvana

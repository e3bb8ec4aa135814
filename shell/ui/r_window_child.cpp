#include "shell/ui/r_window_child.h"

#include <Qsci/qsciscintilla.h>

#include <QtCore/QPointer>
#include <memory>

#include "r/console/ui/r_script_window.h"
#include "shell/child_windows.h"
#include "shell/file_kinds.h"

namespace corvana {

namespace {

class HijaR final : public VentanaR {
 public:
  HijaR() : ventana_(new TFEjecutarComandoSR) {
    ventana_->filtrosDeApertura = FiltrosDeApertura;
    ventana_->copiarTablaPendiente = [](TGrilla& tabla) {
      if (const auto& copiar = RegistroDeVentanas().copytoclipboarbuffer) copiar(tabla);
    };
  }
  // The window may already be gone with its subwindow.
  ~HijaR() override { delete ventana_.data(); }

  QWidget* Widget() override { return ventana_; }
  std::vector<QMenu*> MenusPropios() override { return {ventana_->MenuR}; }
  void Cortar() override { ventana_->MemoR->cut(); }
  void Copiar() override { ventana_->MemoR->copy(); }
  void Pegar() override { ventana_->MemoR->paste(); }
  void Deshacer() override { ventana_->MemoR->undo(); }
  void SeleccionarTodo() override { ventana_->MemoR->selectAll(); }
  void Imprimir() override { ventana_->PrintDlg1Execute(); }
  bool ConsultarCierre() override { return ventana_->FormClose(); }

  void CargarPrograma(const std::string& archivo) override {
    ventana_->CargarPrograma(archivo, TScriptType::Rscript);
  }
  void cargarEspacioDeTrabajo(const std::string& archivo) override {
    ventana_->cargarEspacioDeTrabajo(archivo);
  }

 private:
  QPointer<TFEjecutarComandoSR> ventana_;
};

}  // namespace

void RegistrarVentanaR() {
  RegistroDeVentanas().crearVentanaR = [] { return std::make_unique<HijaR>(); };
}

}  // namespace corvana

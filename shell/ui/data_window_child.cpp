#include "shell/ui/data_window_child.h"

#include <QtCore/QPointer>

#include "data/formats/array_files_reader.h"
#include "data/formats/epi_info_reader.h"
#include "data/formats/excel_table_reader.h"
#include "data/table/clipboard.h"
#include "data/ui/data_window.h"
#include "data/ui/table_converter_dialog.h"
#include "shell/child_windows.h"

namespace corvana {

namespace {

class HijaDeDatos final : public VentanaDeDatos {
 public:
  HijaDeDatos() : ventana_(new TDatos) {}
  // The window may already be gone with its subwindow.
  ~HijaDeDatos() override { delete ventana_.data(); }

  QWidget* Widget() override { return ventana_; }
  std::vector<QMenu*> MenusPropios() override { return {ventana_->MenuDatos}; }
  void Cortar() override {
    ventana_->LaTabla()->CopyToClipboard();
    ventana_->LaTabla()->MarcarParaCortar();
  }
  void Copiar() override { ventana_->LaTabla()->CopyToClipboard(); }
  void Pegar() override { ventana_->LaTabla()->PasteFromClipboard(); }
  void Deshacer() override { ventana_->LaTabla()->Undo(); }
  void Imprimir() override { ventana_->LaTabla()->Print(); }
  bool ConsultarCierre() override { return ventana_->FormClose(); }
  bool ConsultarCierreSinOmitir() override { return ventana_->FormClose(false); }

  void SetFileName(const std::string& nombre) override { ventana_->SetFileName(nombre); }
  std::string GetFileName() const override { return ventana_->GetFileName(); }
  int AbrirTabla(const std::string& nombre) override { return ventana_->AbrirTabla(nombre); }
  std::string MotivoDelFallo() const override { return ventana_->MotivoDelFallo(); }
  void FormActivate() override { ventana_->FormActivate(); }
  void ActualizarBarraEstado() override { ventana_->ActualizarBarraEstado(); }
  TGrilla* LaTabla() override { return ventana_->LaTabla(); }
  bool TablaImportadaONueva() const override {
    const int tipo = ventana_->FTipoTabla();
    return EsTablaImportada(tipo) || tipo == NewTable;
  }
  void GuardarTabla() override { ventana_->GuardarTabla(); }
  void GuardarTablaComo() override { ventana_->GuardarTablaComo(); }
  void AjustarAnchoVentana() override { ventana_->LaTabla()->AjustarAnchoVentana(); }

 private:
  QPointer<TDatos> ventana_;
};

}  // namespace

void RegistrarVentanaDeDatos() {
  RegistroDeVentanas().crearVentanaDeDatos = [] { return std::make_unique<HijaDeDatos>(); };
  RegistroDeVentanas().copytoclipboarbuffer = [](TGrilla& tabla) { copytoclipboarbuffer(tabla); };
  RegistroDeVentanas().LeerArchivosGAL = LeerArchivosGAL;
  RegistroDeVentanas().LeerArchivosMEV = LeerArchivosMEV;
  RegistroDeVentanas().mostrarConvertidorDeTablas = MostrarConvertidorDeTablas;
  RegistrarTablasEpiInfo();
  RegistrarTablasExcel();
}

}  // namespace corvana

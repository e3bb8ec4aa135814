// TFRemuestreoDialog: the dialog of "Remuestreo" (caption "FRemuestreoDialog"). The program
// keeps one for the whole run, so its choices persist; it owns the operator that the data
// window runs with the data-tool selector, shows itself modally each time the algorithm runs
// and hands its choices to the resampling run.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

#include "analysis/analysis_operator.h"
#include "data/data_management_services.h"
#include "datamgmt/resampling_options.h"

class QGroupBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;

namespace corvana {

class FormularioQt;
class GrupoDeRadio;

class TFRemuestreoDialog final : public QDialog, public DialogoDeOperador {
  Q_OBJECT

 public:
  explicit TFRemuestreoDialog(QWidget* parent = nullptr);
  ~TFRemuestreoDialog() override;

  TOperGen& Metodo() override { return *FMetodo; }
  void Cerrar() override { close(); }
  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  TOpcionesRemuestreo Opciones() const;

  // The boxes each scheme needs; the random schemes take the smallest group's size.
  void RgTipoRemuestreoClick(int item);
  // "Muestras" and the statistics exclude each other.
  void CheckListGuardarClickCheck(QListWidgetItem* item);
  void SeleccionarTodos();
  void LimpiarTodos();

  GrupoDeRadio* RgTipoRemuestreo;
  QGroupBox* gbNumeroDeMuestras;
  QLineEdit* EdMuestrasBootstrap;
  QGroupBox* gbTamanioMuestral;
  QLineEdit* edTamanoMuestral;
  QLineEdit* edSemilla;
  QGroupBox* gbGuardar;
  QListWidget* CheckListGuardar;
  QMenu* PopupGuardar;

 protected:
  // FormShow: the groups of the criterion and the smallest one's size.
  void showEvent(QShowEvent* evento) override;

 private:
  void ConfigurarMetodo();
  void Marcar(int item, bool marcado);

  FormularioQt* formulario_ = nullptr;
  std::unique_ptr<TOperGen> FMetodo;
  int tamaniomuestralmaximoparamuestreosinreposicion = 0;
};

}  // namespace corvana

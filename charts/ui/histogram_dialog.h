// THistogramaDialog: the options form of "Histograma". It owns the analysis operator and is
// never shown: a run reads the options from its controls, which keep their designed values
// (relative frequencies, automatic classes, no polygon, no fit); every later choice is made
// in the graph tools window.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

#include "charts/histogram_run.h"

class QCheckBox;
class QSpinBox;
class QTabWidget;

namespace corvana {

class FormularioQt;
class GrupoDeRadio;
class TOperGen;

class THistogramaDialog : public QDialog {
  Q_OBJECT

 public:
  explicit THistogramaDialog(QWidget* parent = nullptr);
  ~THistogramaDialog() override;

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  // The choices of the controls as they stand.
  TOpcionesHistograma Opciones() const;

  QTabWidget* PageControl1;
  GrupoDeRadio* RgFrecuencias;
  GrupoDeRadio* rgNIntervalos;
  QSpinBox* SpinEdit1;
  QCheckBox* cbPoligono;
  GrupoDeRadio* rgAjuste;
  std::unique_ptr<TOperGen> Metodo;

 private:
  FormularioQt* formulario_ = nullptr;
};

}  // namespace corvana

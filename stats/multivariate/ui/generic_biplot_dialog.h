// TFbiPlotDialog: the form "Bi-Plot" of the generic biplot. It owns the analysis operator,
// shows itself modally on the first partition of a run and reads its choices into the
// options of the run (stats/multivariate/generic_biplot.h). The track bar shares the singular
// values between the row and the column markers; the text under its thumb shows the share.
// The main window keeps it for the whole program run.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

#include "stats/multivariate/generic_biplot.h"

class QCheckBox;
class QLineEdit;
class QShowEvent;
class QSlider;
class QSpinBox;

namespace corvana {

class FormularioQt;
class TOperGen;

class TFbiPlotDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TFbiPlotDialog(QWidget* parent = nullptr);
  ~TFbiPlotDialog() override;

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  // The choices of the form as they stand.
  TOpcionesBiplotGenerico Opciones() const;

  void FormShow();
  // edalfa shows position / maximum and stands centred under the thumb.
  void TrackBar1Change();

  QCheckBox* cbDatosEstandarizados;
  QSlider* TrackBar1;
  QLineEdit* edalfa;
  QLineEdit* Edit1;
  QCheckBox* cbMST;
  QSpinBox* seNumeroDeEjes;

  std::unique_ptr<TOperGen> Metodo;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void FormCreate();

  FormularioQt* formulario_ = nullptr;
};

}  // namespace corvana

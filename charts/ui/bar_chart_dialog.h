// TFBarChartDialogForm: the options dialog of the bar, box, dot and dot-density charts. The
// calling command chooses the kind; the dialog owns the analysis operator, asks on the
// run's first partition for the representation, the error measure and the layout options,
// and builds every partition's series with the first answers.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

#include "charts/bar_chart_options.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QSpinBox;

namespace corvana {

class FormularioQt;
class GrupoDeRadio;
class TOperGen;

class TFBarChartDialogForm : public QDialog {
  Q_OBJECT

 public:
  explicit TFBarChartDialogForm(QWidget* parent = nullptr);
  ~TFBarChartDialogForm() override;

  // The calling command's presets for a kind (0 bars, 1 boxes, 2 dots, 3 dot density): the
  // kind, the operator's title, the caption, the F role caption, the help document and the
  // representation.
  void PrepararComando(int tipo);

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  // Fills the lists and lays the dialog out for its kind.
  void FormShow();
  // The error measures, the constant and the level show only while "Media" is chosen.
  void ComboBoxRepresentacionChange();
  // The choices as the controls hold them.
  TOpcionesDiagramaDeBarras Opciones() const;

  GrupoDeRadio* rgDiagramaTipo;
  QComboBox* ComboBoxRepresentacion;
  GrupoDeRadio* rgErrores;
  QSpinBox* seIntervalo;
  QLineEdit* edConstante;
  QCheckBox* cbEjeXCategorico;
  QCheckBox* cbParEnMismoGrafico;
  QFrame* Bevel1;
  // The shared graph's place in the collection; -1 until the run's first partition.
  int TagParEnMismoGrafico = -1;
  std::unique_ptr<TOperGen> Metodo;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void LlenarRepresentacion();
  void ConfigurarMetodo();

  FormularioQt* formulario_ = nullptr;
  // The dialog's own caption, which the operator's run replaces by the method's title.
  QString caption_;
};

}  // namespace corvana

// TStarPlotForm: the options form of the star plots. It owns the analysis operator and the
// run's graphs. The menu command runs it without showing it: the run reads its check boxes,
// which keep their designed values (open stars, with end marks).
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

#include "stats/descriptive/partition_graphs.h"
#include "stats/descriptive/star_plot_run.h"

class QCheckBox;
class QLabel;
class QSpinBox;

namespace corvana {

class FormularioQt;
class TOperGen;

class TStarPlotForm : public QDialog {
  Q_OBJECT

 public:
  explicit TStarPlotForm(QWidget* parent = nullptr);
  ~TStarPlotForm() override;

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  // The check boxes as they stand.
  TOpcionesEstrellas Opciones() const;

  QSpinBox* SpinEdit1;
  QLabel* Label1;
  QCheckBox* cbEstrellaCerrada;
  QCheckBox* CbEstrellaConTerminales;
  QLabel* Image1;
  std::unique_ptr<TOperGen> Metodo;
  TGraficosDeLaCorrida Corrida;

 private:
  void ConfigurarMetodo();

  FormularioQt* formulario_ = nullptr;
};

}  // namespace corvana

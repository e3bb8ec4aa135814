// TStackBarPlotForm: the dialog of the stacked bar chart, shown once per run to choose what
// the bars stack and whether the X axis is categorical. It owns the analysis operator and
// the run's graphs; the main window makes it for each run.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

#include "stats/descriptive/partition_graphs.h"
#include "stats/descriptive/stacked_bar_run.h"

class QCheckBox;

namespace corvana {

class FormularioQt;
class GrupoDeRadio;
class TOperGen;

class TStackBarPlotForm : public QDialog {
  Q_OBJECT

 public:
  explicit TStackBarPlotForm(QWidget* parent = nullptr);
  ~TStackBarPlotForm() override;

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  // The choices as they stand.
  TOpcionesBarrasApiladas Opciones() const;

  GrupoDeRadio* RgRepresentacion;
  QCheckBox* cbEjeXCategorico;
  std::unique_ptr<TOperGen> Metodo;
  TGraficosDeLaCorrida Corrida;

 private:
  void ConfigurarMetodo();

  FormularioQt* formulario_ = nullptr;
};

}  // namespace corvana

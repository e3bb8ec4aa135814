// TDistribucionEmpiricaDialog: the dialog of "Gráfico de la distribución empírica". It owns
// the analysis operator and the run's graphs; it is shown only when by-variables are chosen,
// to say whether the partitions share the graph. The main window makes it for each run, so
// its choice starts from its default every time.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

#include "stats/descriptive/empirical_distribution_run.h"
#include "stats/descriptive/partition_graphs.h"

class QCheckBox;

namespace corvana {

class FormularioQt;
class TOperGen;

class TDistribucionEmpiricaDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TDistribucionEmpiricaDialog(QWidget* parent = nullptr);
  ~TDistribucionEmpiricaDialog() override;

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  // The choice of the dialog as it stands.
  TOpcionesDistribucionEmpirica Opciones() const;

  QCheckBox* cbParEnMismoGrafico;
  std::unique_ptr<TOperGen> Metodo;
  // The graphs of the run, with the tag of cbParEnMismoGrafico.
  TGraficosDeLaCorrida Corrida;

 private:
  void ConfigurarMetodo();

  FormularioQt* formulario_ = nullptr;
};

}  // namespace corvana

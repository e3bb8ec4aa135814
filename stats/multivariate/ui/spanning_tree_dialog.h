// TFMST: the form of "Árbol de recorrido mínimo (MST)". It owns the analysis operator and the
// run's graph; it is shown only when by-variables are chosen, to say whether the partitions
// share the graph. The main window makes it for each run, so its choice starts unchecked.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

#include "stats/descriptive/partition_graphs.h"
#include "stats/multivariate/spanning_tree_run.h"

class QCheckBox;

namespace corvana {

class FormularioQt;
class TOperGen;

class TFMST : public QDialog {
  Q_OBJECT

 public:
  explicit TFMST(QWidget* parent = nullptr);
  ~TFMST() override;

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  // The choice of the form as it stands.
  TOpcionesArbol Opciones() const;

  QCheckBox* cbParEnMismoGrafico;
  std::unique_ptr<TOperGen> Metodo;
  // The graph of the run, with the tag of cbParEnMismoGrafico.
  TGraficosDeLaCorrida Corrida;

 private:
  void FormCreate();

  FormularioQt* formulario_ = nullptr;
};

}  // namespace corvana

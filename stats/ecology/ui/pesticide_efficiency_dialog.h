// TFEnsayosdepesticidasdialog: the choice of the control treatment of "Indices de eficiencia
// de pesticidas", shown for every partition of a run; created for each run, so the choice
// carries over only between the partitions of one run.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

class QGroupBox;
class QListWidget;

namespace corvana {

class FormularioQt;
class TOperGen;

class TFEnsayosdepesticidasdialog : public QDialog {
  Q_OBJECT

 public:
  explicit TFEnsayosdepesticidasdialog(QWidget* parent = nullptr);
  ~TFEnsayosdepesticidasdialog() override;

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  void lbGrupoControlClick();

  QGroupBox* GroupBox1;
  QListWidget* lbGrupoControl;

  std::unique_ptr<TOperGen> Metodo;

 private:
  int indicedelcontrol = 0;
  FormularioQt* formulario_ = nullptr;
};

}  // namespace corvana

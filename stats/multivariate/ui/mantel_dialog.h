// TFMantelDialog: the form of "Prueba de Mantel". It has no options and is never shown: it
// holds the operator, whose run goes from the variable selector straight to the results and
// the graphs. The main window makes it for each use.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

namespace corvana {

class TOperGen;

class TFMantelDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TFMantelDialog(QWidget* parent = nullptr);
  ~TFMantelDialog() override;

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);

  std::unique_ptr<TOperGen> Metodo;

 private:
  void FormCreate();
};

}  // namespace corvana

// TFSTGrafSeries: the form of "Graficar series". It has no options and is never shown: it
// owns the analysis operator, whose run goes from the variable selector straight to the
// graph. The main window creates it once and keeps it for the program's run.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

namespace corvana {

class FormularioQt;
class TOperGen;

class TFSTGrafSeries : public QDialog {
  Q_OBJECT

 public:
  explicit TFSTGrafSeries(QWidget* parent = nullptr);
  ~TFSTGrafSeries() override;

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);

  std::unique_ptr<TOperGen> Metodo;

 private:
  FormularioQt* formulario_ = nullptr;
};

}  // namespace corvana

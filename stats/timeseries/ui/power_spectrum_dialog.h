// TFSTEspectroPotDlg: the form of "Espectro de potencia". It has no options and is never
// shown: it owns the analysis operator, whose run goes from the variable selector straight
// to the tables and the graph, and the result headings. The main window creates it once and
// keeps it for the program's run.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>
#include <string>
#include <vector>

namespace corvana {

class FormularioQt;
class TOperGen;

class TFSTEspectroPotDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TFSTEspectroPotDlg(QWidget* parent = nullptr);
  ~TFSTEspectroPotDlg() override;

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);

  std::unique_ptr<TOperGen> Metodo;
  std::vector<std::string> ResultsHeading;

 private:
  FormularioQt* formulario_ = nullptr;
};

}  // namespace corvana

// TDescEstatDialog: the options dialog of "Medidas resumen". It owns the analysis operator,
// shows itself modally on the first call of a run, and keeps its choices from run to run
// while the program runs (the main window creates it once).
#pragma once

#include <QtWidgets/QDialog>
#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/radio_group.h"
#include "stats/descriptive/summary_measures.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace corvana {

class FormularioQt;
class TOperGen;

class TDescEstatDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TDescEstatDialog(QWidget* parent = nullptr);
  ~TDescEstatDialog() override;

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  // Rebuilds LP from the further-percentiles edit.
  void obtenerlistadepercentiles();
  // The choices of the dialog as they stand.
  TOpcionesMedidasResumen Opciones() const;

  // "Todos": checks every box; "Típico": the basic set only.
  void Button1Click();
  void Button2Click();

  std::array<QCheckBox*, NumeroDeCasillas> Casillas{};
  GrupoDeRadio* cbPercentilTipo;
  GrupoDeRadio* rgPresentacion;
  QLabel* lbOtrosPercentiles;
  QLineEdit* edPercentiles;
  QPushButton* Button1;
  QPushButton* Button2;

  std::unique_ptr<TOperGen> Metodo;
  // The further percentile arguments of the current run, as typed texts.
  std::vector<std::string> LP;

 private:
  GrupoDeRadio* GrupoDeOpciones(const char* nombre, IdTexto titulo, std::initializer_list<IdTexto> items,
                               int columnas);
  // Configures the operator for this analysis.
  void ConfigurarMetodo();

  FormularioQt* formulario_ = nullptr;
};

}  // namespace corvana

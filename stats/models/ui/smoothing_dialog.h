// TFRegresionNoParametrica: the dialog of "Suavizados y ajustes". It owns the operator and
// the run's graphs, is shown on the first partition of a request, and offers the nine
// smoothers with their parameters, the overwrite of saved columns and the graph's options.
// The main window makes it for each request.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

#include "stats/descriptive/partition_graphs.h"
#include "stats/models/smoothing_options.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace corvana {

class FormularioQt;
class GrupoDeRadio;
class TOperGen;

class TFRegresionNoParametrica : public QDialog {
  Q_OBJECT

 public:
  explicit TFRegresionNoParametrica(QWidget* parent = nullptr);
  ~TFRegresionNoParametrica() override;

  // The span proposed for the partition's cases, and which graph options are offered.
  void FormShow();
  // The labels, controls and values of the chosen method.
  void rgSuavizadosClick();
  // "Particiones en el mismo gráfico" and "Incluir serie original" offered with the graph.
  void cbGenerarGraficoClick();
  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  // The choices as the controls stand; the first real parameter validated.
  TOpcionesSuavizado Opciones() const;
  bool GenerarGrafico() const;

  GrupoDeRadio* rgSuavizados;
  QLabel* Label1;
  QSpinBox* seLag;
  QLineEdit* edF;
  QLabel* Label2;
  QLineEdit* edF2;
  QCheckBox* cbsobreescribir;
  QCheckBox* cbGenerarGrafico;
  QCheckBox* cbParticionesenelMismoGraficco;
  QCheckBox* cbIncluirSerieOriginal;
  std::unique_ptr<TOperGen> Metodo;
  // The graphs the run made, by ordering variable, which later partitions draw into when
  // they share them.
  TGraficosDeLaCorrida ListaDeGraficos;
  // A column was added in this request and the selector is still to list it.
  bool ColumnasNuevas = false;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void ConfigurarMetodo();

  FormularioQt* formulario_ = nullptr;
};

// The dialog of the request in course.
inline TFRegresionNoParametrica* FRegresionNoParametrica = nullptr;

}  // namespace corvana

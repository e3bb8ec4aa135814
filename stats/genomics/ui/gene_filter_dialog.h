// TFMicroarreglosFiltradoDialog: the form of "Selección de genes por filtrado": the frame of
// replicate groups of the selected arrays, whether the relevances are saved in the table
// (and over an existing column) or the most relevant share of the genes is listed. The main
// window keeps it for the whole session.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

#include "stats/genomics/gene_filter_run.h"

class QCheckBox;
class QLabel;
class QSpinBox;

namespace corvana {

class FormularioQt;
class TIndentificadorGruposVariables;
class TOperGen;

class TFMicroarreglosFiltradoDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TFMicroarreglosFiltradoDialog(QWidget* parent = nullptr);
  ~TFMicroarreglosFiltradoDialog() override;

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  TOpcionesGenes Opciones() const;
  // Whether the run's result document goes to the output window.
  bool MuestraResultados() const;

  // "Aceptar": refused, with the message, while no group is formed.
  void OKBtnClick();
  void FormShow();
  void cbGuardarRelevanciasClick();
  void sePorcentajeChange();

  TIndentificadorGruposVariables* idgrupos;
  QCheckBox* cbGuardarRelevancias;
  QCheckBox* cbSobreEscribir;
  QSpinBox* sePorcentaje;
  QLabel* lbMostrarPorcentaje;
  std::unique_ptr<TOperGen> Metodo;

 private:
  void FormCreate();

  FormularioQt* formulario_ = nullptr;
};

}  // namespace corvana

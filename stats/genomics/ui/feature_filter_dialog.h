// TFFiltrosDialog: the form of "Filtros (selección de atributos)". It owns the operator and
// the distance matrix whose measure list, transformations and standardisation box it binds,
// collects the share of variables to retain and, with by-variables, whether the retained
// names of every partition go to a text file. The main window keeps it for the whole session
// and writes ListaResultados after a run when "Guardar" is checked.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>
#include <string>
#include <vector>

#include "core/ui_services.h"
#include "stats/genomics/feature_filter_run.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QSpinBox;

namespace corvana {

class CasillaDeVerificacionQt;
class FormularioQt;
class TDistancia;
class TOperGen;

class TFFiltrosDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TFFiltrosDialog(QWidget* parent = nullptr);
  ~TFFiltrosDialog() override;

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  TOpcionesFiltros Opciones() const;
  // Writes ListaResultados, one line each, to the file chosen for "Guardar"; does nothing
  // when the box is unchecked. False, with an error box, when the file could not be written.
  bool GuardarListaResultados();

  void sePorcentajeChange();
  void cbGuardarClick();
  void FormShow();

  QListWidget* CheckListDistancias;
  QGroupBox* rgListaTransforamaciones;
  QCheckBox* cbEstandarizar;
  QSpinBox* sePorcentaje;
  QLabel* Label1;
  QCheckBox* cbGuardar;
  QCheckBox* cbMostrarDistancias;
  // The save dialog's settings, and the file it gave.
  PedidoDeArchivo SaveDialog1;
  std::string ArchivoElegido;
  std::vector<std::string> ListaResultados;
  std::unique_ptr<TOperGen> Metodo;

 private:
  void FormCreate();
  void PrepararSaveDialog1();

  std::unique_ptr<TDistancia> distancias_;
  std::unique_ptr<CasillaDeVerificacionQt> casilla_;
  FormularioQt* formulario_ = nullptr;
};

}  // namespace corvana
